// File permissions and interrupted writes. Root ignores permissions, so as root the record
// entry runs in a helper process as the user nobody; as any other user it runs as that user.

#include "recordsfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace recordsfixture;

namespace {

const QString CannotWrite = QStringLiteral("Не могу записать файл рекордов!");

constexpr QFile::Permissions ReadWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                         QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions WriteOnly = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions Enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

struct ProbeRun {
    bool crashed = false;
    QStringList prompts;
    QStringList messages;
    QString result; // "Done", "CannotWrite", or a listing's state
    QStringList lines;
};

// The game's folder. It starts writable so that the test can lay out its files, and can then
// be closed to new files for the user the probe runs as.
class GameFolder {
public:
    GameFolder() { setWritable(true); }
    ~GameFolder() { setWritable(true); }
    void setWritable(bool writable)
    {
        QFile::setPermissions(path(), (writable ? ReadWrite : ReadOnly) | Enter);
    }
    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }
    QStringList entries() const
    {
        return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
};

QString joinedOldLines(int count)
{
    QString plain;
    for (int i = 1; i <= count; ++i)
        plain += u"Игрок%1 == %2\n"_qs.arg(i).arg(i * 10);
    return plain;
}

} // namespace

class TestRecordsAccess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void fileThatCannotBeWrittenEndsEveryGameOver_data();
    void fileThatCannotBeWrittenEndsEveryGameOver();
    void fileThatCannotBeReadIsNotListed_data();
    void fileThatCannotBeReadIsNotListed();
    void firstRecordThatCannotBeWrittenLeavesNoFile_data();
    void firstRecordThatCannotBeWrittenLeavesNoFile();
    void recordIsWrittenOverTheFileWhenTheFolderTakesNoNewFile();
    void interruptedRewriteKeepsEveryStoredLine_data();
    void interruptedRewriteKeepsEveryStoredLine();

private:
    ProbeRun runProbe(const QStringList& arguments);

    std::unique_ptr<QTemporaryDir> m_bin;
    QString m_probe;
    QString m_setpriv;
};

void TestRecordsAccess::initTestCase()
{
    if (geteuid() == 0) {
        m_setpriv = QStandardPaths::findExecutable(u"setpriv"_qs);
        if (m_setpriv.isEmpty())
            QSKIP("running as root without setpriv: file permissions cannot be tested");
    }
    // A copy that the user nobody can reach whatever the build folder's permissions.
    m_bin = std::make_unique<QTemporaryDir>();
    QVERIFY(m_bin->isValid());
    QVERIFY(QFile::setPermissions(m_bin->path(), ReadOnly | Enter | QFile::WriteOwner));
    m_probe = m_bin->filePath(u"recordsprobe"_qs);
    QVERIFY(QFile::copy(QStringLiteral(RECORDS_PROBE), m_probe));
    QVERIFY(QFile::setPermissions(m_probe, ReadOnly | Enter));
}

ProbeRun TestRecordsAccess::runProbe(const QStringList& arguments)
{
    QProcess process;
    if (m_setpriv.isEmpty())
        process.start(m_probe, arguments);
    else
        process.start(m_setpriv,
                      QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", m_probe} +
                          arguments);
    ProbeRun run;
    if (!process.waitForFinished(30000)) {
        qWarning("the probe did not finish: %s", qPrintable(process.errorString()));
        run.crashed = true;
        return run;
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    const QByteArray errors = process.readAllStandardError();
    if (!errors.isEmpty())
        qInfo("probe: %s", errors.constData());
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        const qsizetype colon = line.indexOf(u": ");
        const QString kind = line.left(colon);
        const QString text = line.mid(colon + 2);
        if (kind == u"prompt")
            run.prompts << text;
        else if (kind == u"message")
            run.messages << text;
        else if (kind == u"result" || kind == u"state")
            run.result = text;
        else if (kind == u"line")
            run.lines << text;
    }
    return run;
}

void TestRecordsAccess::fileThatCannotBeWrittenEndsEveryGameOver_data()
{
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("score");
    QTest::newRow("read-only, no record") << int(ReadOnly) << "";
    QTest::newRow("read-only, below the best") << int(ReadOnly) << "40";
    QTest::newRow("read-only, a record") << int(ReadOnly) << "999";
    QTest::newRow("write-only, a record") << int(WriteOnly) << "999";
    QTest::newRow("no access, a record") << 0 << "999";
}

void TestRecordsAccess::fileThatCannotBeWrittenEndsEveryGameOver()
{
    QFETCH(int, permissions);
    QFETCH(QString, score);
    GameFolder folder;
    QVERIFY(folder.isValid());
    QVERIFY(writePlainText(folder.path(), u"Вася == 50\n"_qs));
    const QByteArray before = fileBytes(folder.path());
    QVERIFY(QFile::setPermissions(recordsPath(folder.path()), QFile::Permissions(permissions)));

    const ProbeRun run = runProbe({"save", folder.path(), score, "Оля"});
    QVERIFY(!run.crashed);
    QCOMPARE(run.result, u"CannotWrite"_qs);
    QCOMPARE(run.messages, QStringList{CannotWrite});
    QVERIFY2(run.prompts.isEmpty(), "the score is not looked at");
    QVERIFY(QFile::setPermissions(recordsPath(folder.path()), ReadWrite));
    QCOMPARE(fileBytes(folder.path()), before);
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::fileThatCannotBeReadIsNotListed_data()
{
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("lines");
    QTest::newRow("write-only") << int(WriteOnly) << "Unreadable" << 0;
    QTest::newRow("no access") << 0 << "Unreadable" << 0;
    QTest::newRow("read-only is listed") << int(ReadOnly) << "Listed" << 1;
}

void TestRecordsAccess::fileThatCannotBeReadIsNotListed()
{
    QFETCH(int, permissions);
    QFETCH(QString, state);
    QFETCH(int, lines);
    GameFolder folder;
    QVERIFY(writePlainText(folder.path(), u"Вася == 50\n"_qs));
    QVERIFY(QFile::setPermissions(recordsPath(folder.path()), QFile::Permissions(permissions)));
    const ProbeRun run = runProbe({"list", folder.path()});
    QVERIFY(!run.crashed);
    QCOMPARE(run.result, state);
    QCOMPARE(run.lines.size(), lines);
}

void TestRecordsAccess::firstRecordThatCannotBeWrittenLeavesNoFile_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QStringList>("limits");
    QTest::newRow("folder takes no new file") << false << QStringList();
    QTest::newRow("disk full while written")
        << true << QStringList{"--file-size-limit", "3", "--ignore-file-size-signal"};
}

void TestRecordsAccess::firstRecordThatCannotBeWrittenLeavesNoFile()
{
    QFETCH(bool, folderWritable);
    QFETCH(QStringList, limits);
    GameFolder folder;
    folder.setWritable(folderWritable);
    const ProbeRun run = runProbe(limits + QStringList{"save", folder.path(), "", "Оля"});
    QVERIFY(!run.crashed);
    QCOMPARE(run.prompts.size(), 1);
    QCOMPARE(run.messages, QStringList{CannotWrite});
    QCOMPARE(run.result, u"CannotWrite"_qs);
    QVERIFY(folder.entries().isEmpty());
}

void TestRecordsAccess::recordIsWrittenOverTheFileWhenTheFolderTakesNoNewFile()
{
    GameFolder folder;
    const QString before = joinedOldLines(3);
    QVERIFY(writePlainText(folder.path(), before + u"обрывок"_qs));
    QVERIFY(QFile::setPermissions(recordsPath(folder.path()), ReadWrite));
    folder.setWritable(false);
    const ProbeRun run = runProbe({"save", folder.path(), "31", "Оля"});
    QVERIFY(!run.crashed);
    QCOMPARE(run.result, u"Done"_qs);
    QVERIFY(run.messages.isEmpty());
    // The unfinished old text is longer than the new line: nothing of it is left behind.
    QCOMPARE(plainText(folder.path()), before + u"Оля == 31\n"_qs);
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::interruptedRewriteKeepsEveryStoredLine_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("killed");
    QTest::addColumn<bool>("halfway"); // else in the new line
    QTest::newRow("new file, killed halfway") << true << true << true;
    QTest::newRow("new file, disk full halfway") << true << false << true;
    QTest::newRow("new file, disk full in the new line") << true << false << false;
    QTest::newRow("over the old one, killed in the new line") << false << true << false;
    QTest::newRow("over the old one, disk full in the new line") << false << false << false;
    QTest::newRow("over the old one, disk full halfway") << false << false << true;
}

void TestRecordsAccess::interruptedRewriteKeepsEveryStoredLine()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, killed);
    QFETCH(bool, halfway);
    GameFolder folder;
    const QString before = joinedOldLines(40);
    QVERIFY(writePlainText(folder.path(), before));
    QVERIFY(QFile::setPermissions(recordsPath(folder.path()), ReadWrite));
    const QByteArray oldBytes = fileBytes(folder.path());
    folder.setWritable(folderWritable);

    // No file may grow past the limit, as on a full disk; past it the writer is killed unless
    // it ignores the signal.
    const qsizetype limit = halfway ? oldBytes.size() / 2 : oldBytes.size() + 3;
    QStringList arguments{"--file-size-limit", QString::number(limit)};
    if (!killed)
        arguments << "--ignore-file-size-signal";
    const ProbeRun run = runProbe(arguments + QStringList{"save", folder.path(), "999", "Оля"});

    QCOMPARE(run.crashed, killed);
    if (!killed) {
        QCOMPARE(run.result, u"Done"_qs);
        QVERIFY2(run.messages.isEmpty(), "no message is defined for this failure");
    }
    const QByteArray after = fileBytes(folder.path());
    QVERIFY(after.startsWith(oldBytes));
    QVERIFY(after.size() <= std::max(limit, oldBytes.size()));
    QCOMPARE(splitLines(plainText(folder.path())), splitLines(before));
    if (folderWritable)
        QCOMPARE(after, oldBytes);
    if (!killed)
        QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

QTEST_GUILESS_MAIN(TestRecordsAccess)
#include "tst_recordsaccess.moc"
