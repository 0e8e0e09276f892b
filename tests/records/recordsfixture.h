#pragma once

// Records files in a test folder, written and read as plain text.

#include "platform/codepage.h"
#include "records/recordsfile.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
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

// How many lines a long records file has.
constexpr int ManyLines = 20000;

// The plain text of ManyLines record lines in one of three orders of scores: "ascending", as the
// game writes them; "interleaved", two scores taking turns; "random", over the whole score range,
// the same draw every time.
inline QString manyRecordLines(const QString& shape)
{
    QRandomGenerator random(7);
    QString plain;
    for (int i = 0; i < ManyLines; ++i) {
        const int score = shape == u"ascending"     ? i
                          : shape == u"interleaved" ? (i % 2 ? 20 : 10)
                                                    : int(random.bounded(65536)) - 32768;
        plain += QStringLiteral("Игрок == %1\n").arg(score);
    }
    return plain;
}

} // namespace recordsfixture
