#pragma once

// The records probe, copied where the user nobody can run it whatever the build folder's
// permissions. Root ignores the permissions under test, so as root the probe runs through
// setpriv as nobody; as any other user it runs as that user.

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

struct ProbeCopy {
    // From initTestCase, and nothing after it there: skips the whole test as root without
    // setpriv, fails it when the copy cannot be made.
    void prepare(const QString& builtProbe)
    {
        if (geteuid() == 0) {
            setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("running as root without setpriv: file permissions cannot be tested");
        }
        constexpr QFile::Permissions ReadAndEnter = QFile::ReadOwner | QFile::ReadGroup |
                                                    QFile::ReadOther | QFile::ExeOwner |
                                                    QFile::ExeGroup | QFile::ExeOther;
        bin = std::make_unique<QTemporaryDir>();
        QVERIFY(bin->isValid());
        QVERIFY(QFile::setPermissions(bin->path(), ReadAndEnter | QFile::WriteOwner));
        path = bin->filePath(QStringLiteral("recordsprobe"));
        QVERIFY(QFile::copy(builtProbe, path));
        QVERIFY(QFile::setPermissions(path, ReadAndEnter));
    }

    std::unique_ptr<QTemporaryDir> bin;
    QString path;    // the copy
    QString setpriv; // empty: the probe runs as the user running the test
};
