#pragma once

// Records files in a test folder, written and read as plain text.

#include "platform/codepage.h"
#include "records/recordsfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace recordsfixture {

inline QByteArray fileBytes(const QString& folder)
{
    QFile file(recordsPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool writeFileBytes(const QString& folder, const QByteArray& bytes)
{
    QFile file(recordsPath(folder));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file's whole plain text, as the program reads it.
inline QString plainText(const QString& folder)
{
    return fromWindows1251(Scramble(fileBytes(folder)));
}

inline bool writePlainText(const QString& folder, const QString& plain)
{
    return writeFileBytes(folder, scrambledText(plain));
}

} // namespace recordsfixture
