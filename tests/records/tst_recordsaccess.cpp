// File permissions, shared files and folders, locks, interrupted writes and full disks. Root
// ignores permissions, so as root the record entry runs in a helper process as the user nobody,
// or as the players of a shared file; as any other user it runs as that user, and the tests of
// shared files and of a full disk are skipped.

#include "fileidentity.h"
#include "fixtures/folderlock.h"
#include "fixtures/recordsfixture.h"
#include "probecopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <tuple>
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
    bool finished = true; // else it was still running after a minute, and killed
    bool crashed = false;
    qint64 peakKiB = 0; // the most memory it held
    QStringList prompts;
    QStringList messages;
    QString result; // "Done", "CannotWrite", or a listing's state
    QStringList lines;
    QStringList waits; // the milliseconds waited by each pause for the records lock
    QString folder;    // where the game keeps the records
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

// A player the probe runs as: its user, primary group and further groups. The ids need no
// account behind them; known system accounts are taken where they exist, for readable listings.
struct Account {
    uid_t uid;
    gid_t gid;
    QList<gid_t> groups;
};

uid_t userId(const char* name, uid_t fallback)
{
    const passwd* entry = getpwnam(name);
    return entry ? entry->pw_uid : fallback;
}

gid_t groupId(const char* name, gid_t fallback)
{
    const group* entry = getgrnam(name);
    return entry ? entry->gr_gid : fallback;
}

QString joinedOldLines(int count)
{
    QString plain;
    for (int i = 1; i <= count; ++i)
        plain += QStringLiteral("Игрок%1 == %2\n").arg(i).arg(i * 10);
    return plain;
}

// Record lines of exactly `bytes` bytes (one byte a character), the last one's name padded.
QString oldLinesOfSize(qsizetype bytes)
{
    int count = 0;
    while (joinedOldLines(count + 1).size() + 40 < bytes)
        ++count;
    const QString plain = joinedOldLines(count);
    const QString end = QStringLiteral(" == %1\n").arg((count + 1) * 10);
    return plain + QString(bytes - plain.size() - end.size(), u'я') + end;
}

// Record lines of exactly `bytes` bytes, fast for a file as long as the longest read.
QString linesOfSize(qsizetype bytes)
{
    const QString line = QStringLiteral("Вася == 50\n"); // one byte a character
    const QString last = QStringLiteral(" == 60\n");
    const qsizetype count = (bytes - last.size() - 1) / line.size();
    return line.repeated(count) + QString(bytes - count * line.size() - last.size(), u'я') + last;
}

// How many names the file has.
int names(const QString& path)
{
    struct stat info{};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_nlink) : 0;
}

// The record stored on a file near the cap, above every score in it.
const QString CapScore = QStringLiteral("2000000000");
const QString CapLine = QStringLiteral("Оля == 2000000000\n");

// A small file system of the test's own that it can fill: a tmpfs in a mount namespace of the
// test process, so that nobody else sees it and it goes when the test does, however it ends.
class SmallFileSystem {
public:
    ~SmallFileSystem()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    // Empty when mounted, else why not.
    QString mount(int kibibytes)
    {
        if (geteuid() != 0)
            return QStringLiteral("mounting a file system to fill needs root");
        static const QString namespaceError = [] {
            if (unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return QStringLiteral("no mount namespace of the test's own: %1")
                    .arg(strerror(errno));
            return QString();
        }();
        if (!namespaceError.isEmpty())
            return namespaceError;
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
        if (!m_dir.isValid() || ::mount("zembrit-test", QFile::encodeName(m_dir.path()).constData(),
                                        "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            return QStringLiteral("cannot mount a tmpfs: %1").arg(strerror(errno));
        m_mounted = true;
        return {};
    }
    QString path() const { return m_dir.path(); }
    // Writes a file of its own until no block is left; true when the file system is full.
    bool fill() const
    {
        const QByteArray name = QFile::encodeName(m_dir.filePath(QStringLiteral("filler")));
        const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(512, 'x');
        while (write(fd, block.constData(), block.size()) > 0) {
        }
        const bool full = errno == ENOSPC;
        close(fd);
        struct statvfs info{};
        return full && statvfs(name.constData(), &info) == 0 && info.f_bavail == 0;
    }
    qsizetype blockSize() const
    {
        struct statvfs info{};
        return statvfs(QFile::encodeName(m_dir.path()).constData(), &info) == 0
                   ? qsizetype(info.f_bsize)
                   : 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Sets a file's time of change, as root may for any file.
bool setModified(const QString& path, std::time_t when)
{
    const timespec times[2] = {{when, 0}, {when, 0}};
    return utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// The names and bytes of every file in a folder, links as their targets: what a test compares
// to see that nothing was made, changed or followed there.
QStringList folderContents(const QString& folder)
{
    QStringList contents;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        QString line = entry.fileName();
        if (entry.isSymLink()) {
            line += QStringLiteral(" -> ") + entry.symLinkTarget();
        } else if (entry.isFile() && entry.size() < 1024 * 1024) {
            QFile file(entry.filePath());
            if (file.open(QIODevice::ReadOnly))
                line += QStringLiteral(": ") + QString::fromLatin1(file.readAll().toHex());
        } else {
            line += QStringLiteral(" (%1 bytes)").arg(entry.size());
        }
        contents << line + u' ' + identity(entry.filePath());
    }
    return contents;
}

// What another member of a shared folder may leave at a name the game uses there.
enum class Plant {
    LinkToPlayersFile,        // a link to a file of the player's own
    LinkToMissingPlayersFile, // a link to a file the player has not made yet
    HardLinkToPlayersFile,    // a second name of the player's own file
    LinkToZeros,              // a link to /dev/zero, which never ends
    Fifo,                     // a named pipe nobody writes to, open to all
    HugeSparseFile,           // 50 GiB that take no room on the disk
    StaleLockWithFifo,        // an old lock of a game that died, a pipe where Qt removes it
    Folder,                   // a folder, open to all
};

// A record stored by one player of a shared folder.
struct Turn {
    const char* who;
    Account account;
    const char* score;
    QString name;
};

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
    void fileOfAnotherPlayerInAStickyFolder_data();
    void fileOfAnotherPlayerInAStickyFolder();
    void writeOverAnotherPlayersFileIsSynced_data();
    void writeOverAnotherPlayersFileIsSynced();
    void groupSharedFileKeepsOwnerGroupAndMode();
    void lockLeftByAnotherPlayerDoesNotLoseTheRecord();
    void recordOnAFullDiskIsWrittenOverTheOldFile_data();
    void recordOnAFullDiskIsWrittenOverTheOldFile();
    void firstRecordInAGroupFolderIsTheGroups_data();
    void firstRecordInAGroupFolderIsTheGroups();
    void lockThatIsNotLetGoIsNotWrittenPast_data();
    void lockThatIsNotLetGoIsNotWrittenPast();
    void slowWriterHoldingTheLock_data();
    void slowWriterHoldingTheLock();
    void recordsReplacedWhileWrittenAreReadAgain();
    void newFilesAreNamedWhereNoneCanBeMadeWithoutOne();
    void recordsFileAtTheCap_data();
    void recordsFileAtTheCap();
    void secondNameOfTheRecordsFile_data();
    void secondNameOfTheRecordsFile();
    void lockOfAGameThatIsWritingIsWaitedFor();
    void whatAnotherPlayerPlantsTurnsNoGameAgainstItsPlayer_data();
    void whatAnotherPlayerPlantsTurnsNoGameAgainstItsPlayer();
    void linkToTheRecordsIsFollowedOnlyInThePlayersOwnFolder_data();
    void linkToTheRecordsIsFollowedOnlyInThePlayersOwnFolder();
    void familyRecipeSharesEveryPlayersRecords_data();
    void familyRecipeSharesEveryPlayersRecords();

private:
    // As nobody when root, else as the user running the test; or as the given account; with
    // the variables ("NAME=value") of `environment` besides the test's own.
    ProbeRun runProbe(const QStringList& arguments, const std::optional<Account>& as = {},
                      const QStringList& environment = {});
    void startAs(QProcess& process, const QString& program, const QStringList& arguments,
                 const std::optional<Account>& as);
    // Each turn's player stores a record in `folder`; after each, the file holds every line so
    // far after `expected`, keeps its owner, group and mode (`shared`) and is alone in the
    // folder.
    void storeInTurns(const GameFolder& folder, const std::vector<Turn>& turns,
                      const QString& shared, QString expected = QString());
    bool canSwitchUsers() const { return !m_probe.setpriv.isEmpty(); }
    // Runs a shell `script` as the player `as`, with `home` for its HOME; true when it succeeds.
    bool runShellAs(const Account& as, const QString& home, const QString& script);
    // Variables for the probe's environment that load fsshim and tell it `variables`.
    QStringList shimmed(const QStringList& variables);

    ProbeCopy m_probe;
};

void TestRecordsAccess::initTestCase()
{
    m_probe.prepare(QStringLiteral(RECORDS_PROBE));
}

QStringList TestRecordsAccess::shimmed(const QStringList& variables)
{
    const QString shim = QDir(m_probe.bin->path()).filePath(QStringLiteral("libfsshim.so"));
    if (!QFile::exists(shim) && !QFile::copy(QStringLiteral(FS_SHIM), shim))
        qWarning("cannot copy the file system shim");
    // The sanitizers' runtime need not come first where the shim does.
    return QStringList{QStringLiteral("LD_PRELOAD=") + shim,
                       QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0")} +
           variables;
}

void TestRecordsAccess::startAs(QProcess& process, const QString& program,
                                const QStringList& arguments, const std::optional<Account>& as)
{
    if (m_probe.setpriv.isEmpty() || (as && as->uid == 0)) {
        process.start(program, arguments);
    } else if (!as) {
        process.start(m_probe.setpriv,
                      QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program} +
                          arguments);
    } else {
        QStringList groups;
        for (gid_t g : as->groups)
            groups << QString::number(g);
        process.start(m_probe.setpriv,
                      QStringList{QStringLiteral("--reuid=%1").arg(as->uid),
                                  QStringLiteral("--regid=%1").arg(as->gid),
                                  groups.isEmpty()
                                      ? QStringLiteral("--clear-groups")
                                      : QStringLiteral("--groups=") + groups.join(u','),
                                  program} +
                          arguments);
    }
}

ProbeRun TestRecordsAccess::runProbe(const QStringList& arguments, const std::optional<Account>& as,
                                     const QStringList& environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : environment)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    process.setProcessEnvironment(env);
    startAs(process, m_probe.path, arguments, as);
    // Nothing is told on standard input: a wait with --told-waits is over at once.
    process.closeWriteChannel();
    ProbeRun run;
    // Nothing the game does with a records file takes more than a moment; a minute is a hang.
    if (!process.waitForFinished(60000)) {
        qWarning("the probe did not finish: %s", qPrintable(process.errorString()));
        process.kill();
        process.waitForFinished();
        run.finished = false;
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
        else if (kind == u"wait")
            run.waits << text;
        else if (kind == u"peak")
            run.peakKiB = text.toLongLong();
        else if (kind == u"folder")
            run.folder = text;
    }
    return run;
}

void TestRecordsAccess::storeInTurns(const GameFolder& folder, const std::vector<Turn>& turns,
                                     const QString& shared, QString expected)
{
    const QString path = recordsPath(folder.path());
    for (const Turn& turn : turns) {
        const ProbeRun run = runProbe({"save", folder.path(), turn.score, turn.name}, turn.account);
        QVERIFY2(!run.crashed, turn.who);
        QVERIFY2(
            run.result == u"Done" && run.messages.isEmpty(),
            qPrintable(
                QStringLiteral("%1: %2 %3").arg(turn.who, run.result, run.messages.join(u'/'))));
        expected += QStringLiteral("%1 == %2\n").arg(turn.name, turn.score);
        QCOMPARE(splitLines(plainText(folder.path())), splitLines(expected));
        QCOMPARE(plainText(folder.path()), expected);
        QVERIFY2(identity(path) == shared,
                 qPrintable(QStringLiteral("%1: %2").arg(turn.who, identity(path))));
        QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
    }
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
    QVERIFY(writePlainText(folder.path(), QStringLiteral("Вася == 50\n")));
    const QByteArray before = fileBytes(folder.path());
    QVERIFY(QFile::setPermissions(recordsPath(folder.path()), QFile::Permissions(permissions)));

    const ProbeRun run = runProbe({"save", folder.path(), score, "Оля"});
    QVERIFY(!run.crashed);
    QCOMPARE(run.result, QStringLiteral("CannotWrite"));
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
    QVERIFY(writePlainText(folder.path(), QStringLiteral("Вася == 50\n")));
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
    QTest::addColumn<bool>("killed");
    QTest::newRow("folder takes no new file") << false << QStringList() << false;
    QTest::newRow("disk full while written")
        << true << QStringList{"--file-size-limit", "3", "--ignore-file-size-signal"} << false;
    // Nothing half-made is left under any name.
    QTest::newRow("killed while written") << true << QStringList{"--file-size-limit", "3"} << true;
}

void TestRecordsAccess::firstRecordThatCannotBeWrittenLeavesNoFile()
{
    QFETCH(bool, folderWritable);
    QFETCH(QStringList, limits);
    QFETCH(bool, killed);
    GameFolder folder;
    folder.setWritable(folderWritable);
    const ProbeRun run = runProbe(limits + QStringList{"save", folder.path(), "", "Оля"});
    QCOMPARE(run.crashed, killed);
    QCOMPARE(run.prompts.size(), 1);
    if (!killed) {
        QCOMPARE(run.messages, QStringList{CannotWrite});
        QCOMPARE(run.result, QStringLiteral("CannotWrite"));
    }
    QVERIFY(folder.entries().isEmpty());
}

void TestRecordsAccess::recordIsWrittenOverTheFileWhenTheFolderTakesNoNewFile()
{
    GameFolder folder;
    const QString before = joinedOldLines(3);
    QVERIFY(writePlainText(folder.path(), before + QStringLiteral("обрывок")));
    QVERIFY(QFile::setPermissions(recordsPath(folder.path()), ReadWrite));
    folder.setWritable(false);
    const ProbeRun run = runProbe({"save", folder.path(), "31", "Оля"});
    QVERIFY(!run.crashed);
    QCOMPARE(run.result, QStringLiteral("Done"));
    QVERIFY(run.messages.isEmpty());
    // The unfinished old text is longer than the new line: nothing of it is left behind.
    QCOMPARE(plainText(folder.path()), before + QStringLiteral("Оля == 31\n"));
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
    // The player's own file, which a new file may replace.
    if (canSwitchUsers())
        QVERIFY(setIdentity(recordsPath(folder.path()), userId("nobody", 65534),
                            groupId("nogroup", 65534), 0666));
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
        // The record is lost and the player is told, but the stored ones are whole: no end.
        QCOMPARE(run.result, QStringLiteral("Done"));
        QCOMPARE(run.messages, QStringList{CannotWrite});
    }
    const QByteArray after = fileBytes(folder.path());
    QVERIFY(after.startsWith(oldBytes));
    QVERIFY(after.size() <= std::max(limit, oldBytes.size()));
    QCOMPARE(splitLines(plainText(folder.path())), splitLines(before));
    // A write that fails takes the file back to its old length; only a killed writer leaves
    // the new line's beginning behind.
    if (folderWritable || !killed)
        QCOMPARE(after, oldBytes);
    // A new file killed halfway has no name yet.
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::fileOfAnotherPlayerInAStickyFolder_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("rename refused: written over the old file") << false;
    // Neither a new file nor the old one can take the line: the player is told, the game goes
    // on, and every stored line is still there.
    QTest::newRow("and the disk full as well") << true;
}

void TestRecordsAccess::fileOfAnotherPlayerInAStickyFolder()
{
    QFETCH(bool, diskFull);
    const bool stored = !diskFull;
    if (!canSwitchUsers())
        QSKIP("needs root to run the game as two players");
    // Like /tmp: everyone may create files, only a file's owner may replace or remove it.
    const Account a{userId("daemon", 1), groupId("daemon", 1), {}};
    const Account b{userId("nobody", 65534), groupId("nogroup", 65534), {}};
    GameFolder folder;
    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0);
    const QString before = joinedOldLines(40);
    QVERIFY(writePlainText(folder.path(), before));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, a.uid, a.gid, 0666));
    const QString owned = identity(path);
    QStringList limits;
    if (diskFull) // the file may grow by a few bytes only: the limit falls in the new line
        limits << "--file-size-limit" << QString::number(fileBytes(folder.path()).size() + 3)
               << "--ignore-file-size-signal";

    const ProbeRun run = runProbe(limits + QStringList{"save", folder.path(), "999", "Оля"}, b);
    QVERIFY(!run.crashed);
    QCOMPARE(run.prompts.size(), 1);
    QCOMPARE(run.result, QStringLiteral("Done"));
    QCOMPARE(run.messages, stored ? QStringList() : QStringList{CannotWrite});
    QCOMPARE(splitLines(plainText(folder.path())),
             splitLines(before + (stored ? QStringLiteral("Оля == 999\n") : QString())));
    if (stored)
        QCOMPARE(plainText(folder.path()), before + QStringLiteral("Оля == 999\n"));
    QCOMPARE(identity(path), owned);
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});

    // The owner adds the next record: a new file may take the place of its own.
    const ProbeRun next = runProbe({"save", folder.path(), "1000", "Вася"}, a);
    QCOMPARE(next.result, QStringLiteral("Done"));
    QVERIFY(next.messages.isEmpty());
    QCOMPARE(plainText(folder.path()), before +
                                           (stored ? QStringLiteral("Оля == 999\n") : QString()) +
                                           QStringLiteral("Вася == 1000\n"));
    QCOMPARE(identity(path), owned);
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::writeOverAnotherPlayersFileIsSynced_data()
{
    QTest::addColumn<bool>("syncFails");
    QTest::newRow("synced before it counts as stored") << false;
    QTest::newRow("a sync that fails: not stored, and the player told") << true;
}

void TestRecordsAccess::writeOverAnotherPlayersFileIsSynced()
{
    QFETCH(bool, syncFails);
    if (!canSwitchUsers())
        QSKIP("needs root to run the game as two players");
    // Another player's file in a sticky folder can only be written over in place.
    const Account a{userId("daemon", 1), groupId("daemon", 1), {}};
    const Account b{userId("nobody", 65534), groupId("nogroup", 65534), {}};
    GameFolder folder;
    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0);
    const QString before = joinedOldLines(5);
    QVERIFY(writePlainText(folder.path(), before));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, a.uid, a.gid, 0666));
    const QString owned = identity(path);
    struct stat records{};
    QVERIFY(stat(QFile::encodeName(path).constData(), &records) == 0);
    GameFolder logFolder;
    QVERIFY(chmod(QFile::encodeName(logFolder.path()).constData(), 01777) == 0);
    const QString log = QDir(logFolder.path()).filePath(QStringLiteral("fsync.log"));
    QStringList shim{QStringLiteral("ZEMBRIT_FSYNC_LOG=") + log};
    if (syncFails)
        shim << QStringLiteral("ZEMBRIT_FSYNC_FAILS=1");

    const ProbeRun run = runProbe({"save", folder.path(), "999", "Оля"}, b, shimmed(shim));
    QVERIFY(!run.crashed);
    QCOMPARE(run.result, QStringLiteral("Done"));
    QFile synced(log); // none when nothing was synced at all
    const QStringList syncedFiles = synced.open(QIODevice::ReadOnly)
                                        ? QString::fromLatin1(synced.readAll()).split(u'\n')
                                        : QStringList();
    QVERIFY2(syncedFiles.contains(QString::number(records.st_ino)),
             "the records file was not synced");
    if (syncFails) {
        QCOMPARE(run.messages, QStringList{CannotWrite});
        QCOMPARE(plainText(folder.path()), before);
    } else {
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(plainText(folder.path()), before + QStringLiteral("Оля == 999\n"));
    }
    QCOMPARE(identity(path), owned);
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::groupSharedFileKeepsOwnerGroupAndMode()
{
    if (!canSwitchUsers())
        QSKIP("needs root to run the game as two players of one group");
    // A family's games folder: root's, writable by the group; the file is A's, shared with
    // the group. B may write it but may not give a new file A as its owner.
    const gid_t games = groupId("games", 60);
    const Account a{userId("daemon", 1), groupId("daemon", 1), {games}};
    const Account b{userId("nobody", 65534), groupId("nogroup", 65534), {games}};
    const Account root{0, 0, {}};
    GameFolder folder;
    QVERIFY(setIdentity(folder.path(), 0, games, 02775));
    QString expected = QStringLiteral("Вася == 50\nПетя == 80\n");
    QVERIFY(writePlainText(folder.path(), expected));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, a.uid, games, 0664));
    const QString shared = identity(path);
    QCOMPARE(shared, QStringLiteral("%1:%2 664").arg(a.uid).arg(games));

    std::vector<Turn> turns = {
        {"B, written over the file", b, "81", QStringLiteral("Оля")},
        {"A, the owner, by a new file", a, "90", QStringLiteral("Вася")},
        {"B again", b, "95", QStringLiteral("Оля")},
        {"root, by a new file given A and the group", root, "99", QStringLiteral("Админ")},
        {"A after root", a, "120", QStringLiteral("Вася")},
    };
    storeInTurns(folder, turns, shared, expected);
}

void TestRecordsAccess::lockLeftByAnotherPlayerDoesNotLoseTheRecord()
{
    if (!canSwitchUsers())
        QSKIP("needs root to leave a lock as another player");
    // An older game of A, which kept its lock in a file beside the records, died while it held
    // it, in a sticky folder: B may not remove the file, and passes it by.
    const Account a{userId("daemon", 1), groupId("daemon", 1), {}};
    GameFolder folder;
    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0);
    QVERIFY(writePlainText(folder.path(), QStringLiteral("Вася == 50\n")));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, a.uid, a.gid, 0666));
    QFile lock(path + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QVERIFY(lock.write("999999\nzembrit\n\n") > 0); // no such process
    lock.close();
    QVERIFY(setIdentity(lock.fileName(), a.uid, a.gid, 0644));

    const ProbeRun run = runProbe({"save", folder.path(), "60", "Оля"});
    QCOMPARE(run.result, QStringLiteral("Done"));
    QVERIFY(run.messages.isEmpty());
    QCOMPARE(plainText(folder.path()), QStringLiteral("Вася == 50\nОля == 60\n"));
    QCOMPARE(identity(path), QStringLiteral("%1:%2 666").arg(a.uid).arg(a.gid));
    QCOMPARE(folder.entries(), QStringList({"zembrit.rec", "zembrit.rec.lock"}));
}

void TestRecordsAccess::recordOnAFullDiskIsWrittenOverTheOldFile_data()
{
    QTest::addColumn<bool>("roomInLastBlock");
    // A new file would need room for the whole text; written over the old one, the text needs
    // room for the new line only, which nearly always fits in the file's last block.
    QTest::newRow("room in the file's last block: stored") << true;
    QTest::newRow("the last block full as well: lost, the file as it was") << false;
}

void TestRecordsAccess::recordOnAFullDiskIsWrittenOverTheOldFile()
{
    QFETCH(bool, roomInLastBlock);
    SmallFileSystem disk;
    if (const QString why = disk.mount(64); !why.isEmpty())
        QSKIP(qPrintable(why));
    // The portable game in the player's own folder, on a disk that is full.
    const uid_t player = canSwitchUsers() ? userId("nobody", 65534) : getuid();
    const gid_t group = canSwitchUsers() ? groupId("nogroup", 65534) : getgid();
    const QString folder = QDir(disk.path()).filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(setIdentity(folder, player, group, 0755));
    const QString before = roomInLastBlock ? joinedOldLines(40) : oldLinesOfSize(disk.blockSize());
    QVERIFY(writePlainText(folder, before));
    const QString path = recordsPath(folder);
    QVERIFY(setIdentity(path, player, group, 0644));
    const QString owned = identity(path);
    const QByteArray oldBytes = fileBytes(folder);
    QVERIFY(disk.fill());

    const ProbeRun run = runProbe({"save", folder, "32000", "Оля"});
    QVERIFY(!run.crashed);
    QCOMPARE(run.prompts.size(), 1);
    QCOMPARE(run.result, QStringLiteral("Done"));
    if (roomInLastBlock) {
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(splitLines(plainText(folder)),
                 splitLines(before + QStringLiteral("Оля == 32000\n")));
        QCOMPARE(plainText(folder), before + QStringLiteral("Оля == 32000\n"));
    } else {
        QCOMPARE(run.messages, QStringList{CannotWrite});
        QCOMPARE(fileBytes(folder), oldBytes);
    }
    QCOMPARE(identity(path), owned);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"zembrit.rec"});
}

void TestRecordsAccess::firstRecordInAGroupFolderIsTheGroups_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("folderOfTheGroup"); // else the first player's own folder
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("fileMode");
    QTest::newRow("set-group-id folder of the group, umask 022") << 02775 << true << 022 << 0664;
    QTest::newRow("set-group-id folder of the group, umask 077") << 02775 << true << 077 << 0660;
    QTest::newRow("group's folder without set-group-id: given the folder's group")
        << 0775 << true << 022 << 0664;
    QTest::newRow("the player's own folder: the player's file") << 0755 << false << 022 << 0644;
}

void TestRecordsAccess::firstRecordInAGroupFolderIsTheGroups()
{
    QFETCH(int, folderMode);
    QFETCH(bool, folderOfTheGroup);
    QFETCH(int, mask);
    QFETCH(int, fileMode);
    if (!canSwitchUsers())
        QSKIP("needs root to run the game as two players of one group");
    // A family's games folder, root's and writable by the group: A stores the first record,
    // and B, of the same group, must be able to add the next one.
    const gid_t games = groupId("games", 60);
    const Account a{userId("daemon", 1), groupId("daemon", 1), {games}};
    const Account b{userId("nobody", 65534), groupId("nogroup", 65534), {games}};
    GameFolder folder;
    if (folderOfTheGroup)
        QVERIFY(setIdentity(folder.path(), 0, games, mode_t(folderMode)));
    else
        QVERIFY(setIdentity(folder.path(), a.uid, a.gid, mode_t(folderMode)));
    const Umask umask(static_cast<mode_t>(mask));
    const QString path = recordsPath(folder.path());
    const QString shared = QStringLiteral("%1:%2 %3")
                               .arg(a.uid)
                               .arg(folderOfTheGroup ? games : a.gid)
                               .arg(fileMode, 0, 8);

    std::vector<Turn> turns = {
        {"A, the first record", a, "50", QStringLiteral("Вася")},
        {"B, written over A's file", b, "80", QStringLiteral("Оля")},
        {"A, the owner, by a new file", a, "90", QStringLiteral("Вася")},
    };
    // B may not write in A's own folder, and is not meant to.
    if (!folderOfTheGroup)
        std::erase_if(turns, [&](const Turn& turn) { return turn.account.uid == b.uid; });
    storeInTurns(folder, turns, shared);
}

void TestRecordsAccess::lockThatIsNotLetGoIsNotWrittenPast_data()
{
    QTest::addColumn<bool>("alive"); // else A's game died while it held the lock
    // A game (or anyone who may read the folder) that holds the lock through the whole wait
    // costs B's record and a message, never A's record or one that B reports stored.
    QTest::newRow("a live game holding it throughout") << true;
    // The lock goes with the game that held it, however it ends: no lock is left to wait for.
    QTest::newRow("A's game died holding it") << false;
}

void TestRecordsAccess::lockThatIsNotLetGoIsNotWrittenPast()
{
    QFETCH(bool, alive);
    if (!canSwitchUsers())
        QSKIP("needs root to hold a lock as another player");
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("needs flock (util-linux) to hold a lock in a process of its own");
    const Account a{userId("daemon", 1), groupId("daemon", 1), {}};
    const Account b{userId("nobody", 65534), groupId("nogroup", 65534), {}};
    GameFolder folder;
    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0);
    const QString before = QStringLiteral("Вася == 50\n");
    QVERIFY(writePlainText(folder.path(), before));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, a.uid, a.gid, 0666));

    // A's game, holding the lock of the folder for as long as it lives.
    QProcess gameOfA;
    startAs(gameOfA, flock, {"--exclusive", "--no-fork", folder.path(), "sleep", "600"}, a);
    QVERIFY(gameOfA.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return !folderLockIsFree(folder.path()); }, 30000));
    if (!alive) {
        gameOfA.kill();
        QVERIFY(gameOfA.waitForFinished());
    }

    // B's waits pass at once, as far as the game can tell: its wait runs out.
    const ProbeRun run = runProbe({"--told-waits", "save", folder.path(), "60", "Оля"}, b);
    gameOfA.kill();
    gameOfA.waitForFinished();

    QVERIFY(!run.crashed);
    QCOMPARE(run.result, QStringLiteral("Done"));
    if (alive) {
        QVERIFY(!run.waits.isEmpty());
        QCOMPARE(run.messages, QStringList{CannotWrite});
        QCOMPARE(plainText(folder.path()), before);
    } else {
        QVERIFY(run.waits.isEmpty());
        QVERIFY(run.messages.isEmpty());
        QCOMPARE(plainText(folder.path()), before + QStringLiteral("Оля == 60\n"));
    }
    QCOMPARE(identity(path), QStringLiteral("%1:%2 666").arg(a.uid).arg(a.gid));
    QCOMPARE(folder.entries(), QStringList({"zembrit.rec"}));
}

void TestRecordsAccess::slowWriterHoldingTheLock_data()
{
    QTest::addColumn<bool>("letGoWhileWaited"); // else after B's game has given up
    QTest::newRow("A stores and lets go while B waits: both stored") << true;
    QTest::newRow("A holds on until B gives up: B's player told") << false;
}

void TestRecordsAccess::slowWriterHoldingTheLock()
{
    QFETCH(bool, letGoWhileWaited);
    if (!canSwitchUsers())
        QSKIP("needs root to run the game as two players of one group");
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty())
        QSKIP("needs flock (util-linux) to hold a lock in a process of its own");
    // A's game writes slowly (a busy disk) and holds the folder's lock meanwhile: it has read
    // the records and renames its new file, the records with its own, over them when it is told.
    // B's game, given its name meanwhile, waits and then reads what A wrote; or, when A holds on
    // past B's wait, B stores nothing and says so. Either way no record is lost without a word.
    const gid_t games = groupId("games", 60);
    const Account a{userId("daemon", 1), groupId("daemon", 1), {games}};
    const Account b{userId("nobody", 65534), groupId("nogroup", 65534), {games}};
    GameFolder folder;
    QVERIFY(setIdentity(folder.path(), 0, games, 02775));
    const QString before = QStringLiteral("Вася == 50\n");
    const QString ofA = QStringLiteral("Петя == 60\n");
    QVERIFY(writePlainText(folder.path(), before));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, a.uid, games, 0664));
    const QString newOfA = QDir(folder.path()).filePath(QStringLiteral(".new-of-a"));
    {
        QFile file(newOfA);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(scrambledText(before + ofA)) > 0);
    }
    QVERIFY(setIdentity(newOfA, a.uid, games, 0664));

    QProcess gameOfA;
    startAs(gameOfA, flock,
            {"--exclusive", "--no-fork", folder.path(), "sh", "-c",
             "read go && mv -f \"$0\" \"$1\"", newOfA, path},
            a);
    QVERIFY(gameOfA.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return !folderLockIsFree(folder.path()); }, 30000));

    QProcess gameOfB;
    startAs(gameOfB, m_probe.path, {"--told-waits", "save", folder.path(), "70", "Оля"}, b);
    QVERIFY(gameOfB.waitForStarted());
    // B, given its name, waits for the lock: its first pause.
    QVERIFY(QTest::qWaitFor(
        [&] {
            gameOfB.waitForReadyRead(100);
            return gameOfB.peek(4096).contains("wait: ");
        },
        30000));
    const auto finishA = [&] {
        gameOfA.write("go\n");
        gameOfA.closeWriteChannel();
        return gameOfA.waitForFinished(30000) && gameOfA.exitCode() == 0;
    };
    if (letGoWhileWaited)
        QVERIFY(finishA());
    // B's pauses are over: it takes the lock, or its wait runs out.
    gameOfB.closeWriteChannel();
    QVERIFY(gameOfB.waitForFinished(30000));
    if (!letGoWhileWaited)
        QVERIFY(finishA());

    const QString output = QString::fromUtf8(gameOfB.readAllStandardOutput());
    QVERIFY2(output.contains(u"result: Done"), qPrintable(output));
    if (letGoWhileWaited) {
        QVERIFY2(!output.contains(u"message: "), qPrintable(output));
        QCOMPARE(plainText(folder.path()), before + ofA + QStringLiteral("Оля == 70\n"));
    } else {
        QVERIFY2(output.contains(QStringLiteral("message: ") + CannotWrite), qPrintable(output));
        QCOMPARE(plainText(folder.path()), before + ofA);
    }
    QCOMPARE(identity(path), QStringLiteral("%1:%2 664").arg(a.uid).arg(games));
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::recordsReplacedWhileWrittenAreReadAgain()
{
    if (!canSwitchUsers())
        QSKIP("needs root to run the game as two players of one group");
    // A game that writes without the lock (an older one that wrote past a held lock, or one on
    // a file system without locks) replaces the records while the player's game writes its new
    // file: at that file's sync. The player's game must not put its stale copy in their place,
    // nor write its line into the old file that no name holds any more; it reads again.
    const gid_t games = groupId("games", 60);
    const Account other{userId("daemon", 1), groupId("daemon", 1), {games}};
    const Account player{userId("nobody", 65534), groupId("nogroup", 65534), {games}};
    GameFolder folder;
    QVERIFY(setIdentity(folder.path(), 0, games, 02775));
    const QString before = QStringLiteral("Вася == 50\n");
    const QString others = QStringLiteral("Петя == 60\n");
    QVERIFY(writePlainText(folder.path(), before));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, player.uid, games, 0664));
    const QString newOfOther = QDir(folder.path()).filePath(QStringLiteral(".new-of-other"));
    {
        QFile file(newOfOther);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(scrambledText(before + others)) > 0);
    }
    QVERIFY(setIdentity(newOfOther, other.uid, games, 0664));
    const ProbeRun run = runProbe({"save", folder.path(), "70", "Оля"}, player,
                                  shimmed({QStringLiteral("ZEMBRIT_SWAP_FROM=") + newOfOther,
                                           QStringLiteral("ZEMBRIT_SWAP_TO=") + path}));
    QVERIFY(!run.crashed);
    QCOMPARE(run.result, QStringLiteral("Done"));
    QCOMPARE(run.messages, QStringList());
    QVERIFY2(!QFile::exists(newOfOther), "the other writer did not come");
    QCOMPARE(plainText(folder.path()), before + others + QStringLiteral("Оля == 70\n"));
    QCOMPARE(identity(path), QStringLiteral("%1:%2 664").arg(other.uid).arg(games));
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::newFilesAreNamedWhereNoneCanBeMadeWithoutOne()
{
    // A file system that makes no file without a name (as NFS): the first records file and its
    // replacement have a fresh name of their own beside the records from the start.
    GameFolder folder;
    if (canSwitchUsers())
        QVERIFY(
            setIdentity(folder.path(), userId("nobody", 65534), groupId("nogroup", 65534), 0755));
    const QStringList noNameless = shimmed({QStringLiteral("ZEMBRIT_NO_TMPFILE=1")});
    const ProbeRun first = runProbe({"save", folder.path(), "50", "Вася"}, {}, noNameless);
    const ProbeRun second = runProbe({"save", folder.path(), "60", "Оля"}, {}, noNameless);
    for (const ProbeRun* run : {&first, &second}) {
        QVERIFY(!run->crashed);
        QCOMPARE(run->result, QStringLiteral("Done"));
        QCOMPARE(run->messages, QStringList());
    }
    QCOMPARE(plainText(folder.path()), QStringLiteral("Вася == 50\nОля == 60\n"));
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::recordsFileAtTheCap_data()
{
    QTest::addColumn<int>("room"); // bytes below the cap, before the record
    QTest::addColumn<bool>("stored");
    const int line = int(toWindows1251(CapLine).size());
    QTest::newRow("at the cap: not stored, the player told") << 0 << false;
    QTest::newRow("a byte too little room: not stored") << line - 1 << false;
    QTest::newRow("room for the line: stored, up to the cap") << line << true;
}

void TestRecordsAccess::recordsFileAtTheCap()
{
    QFETCH(int, room);
    QFETCH(bool, stored);
    // The longest file read is the longest file written: a record that would take the file past
    // it is not written, and the records stay listed.
    GameFolder folder;
    if (canSwitchUsers())
        QVERIFY(
            setIdentity(folder.path(), userId("nobody", 65534), groupId("nogroup", 65534), 0755));
    const QString before = linesOfSize(MaxRecordsFileBytes - room);
    QVERIFY(writePlainText(folder.path(), before));
    if (canSwitchUsers())
        QVERIFY(setIdentity(recordsPath(folder.path()), userId("nobody", 65534),
                            groupId("nogroup", 65534), 0644));
    const QByteArray bytes = fileBytes(folder.path());
    QCOMPARE(bytes.size(), MaxRecordsFileBytes - room);

    const ProbeRun save = runProbe({"save", folder.path(), CapScore, "Оля"});
    const ProbeRun list = runProbe({"list", folder.path()});
    QVERIFY(!save.crashed && !list.crashed);
    QCOMPARE(save.prompts.size(), 1);
    QCOMPARE(save.result, QStringLiteral("Done"));
    QCOMPARE(list.result, QStringLiteral("Listed"));
    const qsizetype lines = splitLines(before).size();
    if (stored) {
        QVERIFY(save.messages.isEmpty());
        QCOMPARE(fileBytes(folder.path()).size(), MaxRecordsFileBytes);
        QCOMPARE(plainText(folder.path()), before + CapLine);
        QCOMPARE(list.lines.size(), lines + 1);
    } else {
        QCOMPARE(save.messages, QStringList{CannotWrite});
        QCOMPARE(fileBytes(folder.path()), bytes);
        QCOMPARE(list.lines.size(), lines);
    }
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::secondNameOfTheRecordsFile_data()
{
    QTest::addColumn<QString>("where"); // the folder that holds the records
    QTest::addColumn<QString>("outcome");
    // A backup (cp -al, rsync --link-dest) keeps a second name of the player's records: in the
    // player's own folder, nobody else can have made it. The record goes to a new file in the
    // records' place; the backup keeps what it held.
    QTest::newRow("the player's own folder: a new file takes the name") << "own" << "stored";
    // Never written in place through the backup's name.
    QTest::newRow("the player's own folder closed to new files: not written, told")
        << "own, closed" << "told";
    // Where others may write, a second name may be theirs: refused like a link.
    QTest::newRow("a group's folder: refused") << "group" << "refused";
}

void TestRecordsAccess::secondNameOfTheRecordsFile()
{
    QFETCH(QString, where);
    QFETCH(QString, outcome);
    if (!canSwitchUsers())
        QSKIP("needs root to run the game as a player of a group");
    const gid_t games = groupId("games", 60);
    const Account player{userId("nobody", 65534), groupId("nogroup", 65534), {games}};
    GameFolder folder;
    if (where == u"group")
        QVERIFY(setIdentity(folder.path(), 0, games, 02775));
    else
        QVERIFY(setIdentity(folder.path(), player.uid, player.gid, 0755));
    const QString before = QStringLiteral("Вася == 50\n");
    QVERIFY(writePlainText(folder.path(), before));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, player.uid, where == u"group" ? games : player.gid, 0664));
    const QString owned = identity(path);
    QTemporaryDir backup;
    QVERIFY(setIdentity(backup.path(), player.uid, player.gid, 0700));
    const QString backupName = QDir(backup.path()).filePath(QStringLiteral("zembrit.rec"));
    QVERIFY(link(QFile::encodeName(path).constData(), QFile::encodeName(backupName).constData()) ==
            0);
    const QByteArray bytes = fileBytes(folder.path());
    if (where == u"own, closed")
        QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 0555) == 0);

    const ProbeRun save = runProbe({"save", folder.path(), "60", "Оля"}, player);
    const ProbeRun list = runProbe({"list", folder.path()}, player);
    QVERIFY(!save.crashed && !list.crashed);
    QCOMPARE(list.result,
             outcome == u"refused" ? QStringLiteral("Unreadable") : QStringLiteral("Listed"));
    if (outcome == u"stored") {
        QCOMPARE(save.prompts.size(), 1);
        QCOMPARE(save.result, QStringLiteral("Done"));
        QVERIFY(save.messages.isEmpty());
        QCOMPARE(plainText(folder.path()), before + QStringLiteral("Оля == 60\n"));
        QCOMPARE(identity(path), owned);
        QCOMPARE(names(path), 1);
        QCOMPARE(list.lines.size(), 2);
    } else {
        QCOMPARE(fileBytes(folder.path()), bytes);
        QCOMPARE(names(path), 2);
        if (outcome == u"told") {
            QCOMPARE(save.prompts.size(), 1);
            QCOMPARE(save.result, QStringLiteral("Done"));
        } else {
            QVERIFY(save.prompts.isEmpty());
            QCOMPARE(save.result, QStringLiteral("CannotWrite"));
        }
        QCOMPARE(save.messages, QStringList{CannotWrite});
    }
    // The backup keeps what it held, under its own name.
    QFile kept(backupName);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), bytes);
    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0);
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::lockOfAGameThatIsWritingIsWaitedFor()
{
    if (!canSwitchUsers())
        QSKIP("needs root to hold a lock as another player");
    // A's game (this test) holds the lock over its read and write when B's game, given its
    // name, comes to store its own. B waits for it and then reads what A wrote: had B written
    // at once, A's write (of what A read before) would have removed B's record.
    const Account a{userId("daemon", 1), groupId("daemon", 1), {}};
    const Account b{userId("nobody", 65534), groupId("nogroup", 65534), {}};
    GameFolder folder;
    QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0);
    QVERIFY(writePlainText(folder.path(), QStringLiteral("Вася == 50\n")));
    const QString path = recordsPath(folder.path());
    QVERIFY(setIdentity(path, a.uid, a.gid, 0666));
    FolderLock lock(folder.path());
    QVERIFY(lock.held());
    const QString seenByA = plainText(folder.path());

    QProcess gameOfB;
    gameOfB.start(m_probe.setpriv,
                  {QStringLiteral("--reuid=%1").arg(b.uid), QStringLiteral("--regid=%1").arg(b.gid),
                   "--clear-groups", m_probe.path, "save", folder.path(), "70", "Оля"});
    // B asks for the name and goes straight on to the lock.
    QVERIFY(QTest::qWaitFor(
        [&] {
            gameOfB.waitForReadyRead(100);
            return gameOfB.peek(4096).contains("prompt: ");
        },
        30000));
    // Time for B to reach the lock; a slower B only reaches it later, and then finds it free.
    QThread::msleep(100);
    QVERIFY(writePlainText(folder.path(), seenByA + QStringLiteral("Петя == 60\n")));
    lock.unlock();
    QVERIFY(gameOfB.waitForFinished(30000));
    const QString output = QString::fromUtf8(gameOfB.readAllStandardOutput());
    QVERIFY2(output.contains(u"result: Done") && !output.contains(u"message: "),
             qPrintable(output));
    QCOMPARE(plainText(folder.path()), QStringLiteral("Вася == 50\nПетя == 60\nОля == 70\n"));
    QCOMPARE(identity(path), QStringLiteral("%1:%2 666").arg(a.uid).arg(a.gid));
    QCOMPARE(folder.entries(), QStringList{"zembrit.rec"});
}

void TestRecordsAccess::whatAnotherPlayerPlantsTurnsNoGameAgainstItsPlayer_data()
{
    QTest::addColumn<QString>("name"); // where it is planted
    QTest::addColumn<int>("plant");
    QTest::addColumn<bool>("sticky"); // a folder like /tmp, else a group's games folder
    // Else the game reads nothing and stores nothing, and says so: a record at game over ends
    // the program, as for any records file the player cannot write.
    QTest::addColumn<bool>("stored");

    const QString records = QStringLiteral("zembrit.rec");
    const QString lock = QStringLiteral("zembrit.rec.lock");
    QTest::newRow("link to the player's file at the records name")
        << records << int(Plant::LinkToPlayersFile) << false << false;
    QTest::newRow("link to a missing file of the player at the records name")
        << records << int(Plant::LinkToMissingPlayersFile) << false << false;
    QTest::newRow("link at the records name in a sticky folder")
        << records << int(Plant::LinkToPlayersFile) << true << false;
    QTest::newRow("second name of the player's file at the records name")
        << records << int(Plant::HardLinkToPlayersFile) << false << false;
    QTest::newRow("link to /dev/zero at the records name")
        << records << int(Plant::LinkToZeros) << false << false;
    QTest::newRow("pipe open to all at the records name")
        << records << int(Plant::Fifo) << false << false;
    QTest::newRow("50 GiB sparse records file")
        << records << int(Plant::HugeSparseFile) << false << false;
    QTest::newRow("folder at the records name") << records << int(Plant::Folder) << false << false;
    QTest::newRow("pipe at the lock's name") << lock << int(Plant::Fifo) << false << true;
    QTest::newRow("pipe at the lock's name in a sticky folder")
        << lock << int(Plant::Fifo) << true << true;
    QTest::newRow("link to /dev/zero at the lock's name")
        << lock << int(Plant::LinkToZeros) << false << true;
    QTest::newRow("link to the player's file at the lock's name")
        << lock << int(Plant::LinkToPlayersFile) << false << true;
    QTest::newRow("link to a missing file of the player at the lock's name")
        << lock << int(Plant::LinkToMissingPlayersFile) << true << true;
    QTest::newRow("pipe where an old lock is taken away")
        << lock << int(Plant::StaleLockWithFifo) << true << true;
}

void TestRecordsAccess::whatAnotherPlayerPlantsTurnsNoGameAgainstItsPlayer()
{
    QFETCH(QString, name);
    QFETCH(int, plant);
    QFETCH(bool, sticky);
    QFETCH(bool, stored);
    if (!canSwitchUsers())
        QSKIP("needs root to plant files as one player and play as another");
    // Two members of the group games: the other one plants, the player plays.
    const gid_t games = groupId("games", 60);
    const Account other{userId("daemon", 1), groupId("daemon", 1), {games}};
    const Account player{userId("nobody", 65534), groupId("nogroup", 65534), {games}};
    GameFolder folder;
    if (sticky)
        QVERIFY(chmod(QFile::encodeName(folder.path()).constData(), 01777) == 0);
    else
        QVERIFY(setIdentity(folder.path(), 0, games, 02775));
    const QString records = recordsPath(folder.path());
    const QString planted = QDir(folder.path()).filePath(name);
    const QByteArray plantedName = QFile::encodeName(planted);

    // The player's home, with a file of the player's own.
    QTemporaryDir home;
    QVERIFY(setIdentity(home.path(), player.uid, player.gid, 0700));
    const QString playersFile = QDir(home.path()).filePath(QStringLiteral(".bashrc"));
    QFile rc(playersFile);
    QVERIFY(rc.open(QIODevice::WriteOnly) && rc.write("alias ll='ls -l'\n") > 0);
    rc.close();
    QVERIFY(setIdentity(playersFile, player.uid, player.gid, 0644));
    const QString missingFile = QDir(home.path()).filePath(QStringLiteral(".bash_aliases"));

    // The group's records, where the plant is not at the records name: the player may add to
    // them.
    const QString before = QStringLiteral("Вася == 50\n");
    if (name != u"zembrit.rec") {
        QVERIFY(writePlainText(folder.path(), before));
        QVERIFY(setIdentity(records, other.uid, games, sticky ? 0666 : 0664));
    }

    switch (Plant(plant)) {
    case Plant::LinkToPlayersFile:
    case Plant::LinkToMissingPlayersFile:
    case Plant::LinkToZeros: {
        const QString target = Plant(plant) == Plant::LinkToPlayersFile ? playersFile
                               : Plant(plant) == Plant::LinkToZeros ? QStringLiteral("/dev/zero")
                                                                    : missingFile;
        QVERIFY(symlink(QFile::encodeName(target).constData(), plantedName.constData()) == 0);
        break;
    }
    case Plant::HardLinkToPlayersFile:
        QVERIFY(link(QFile::encodeName(playersFile).constData(), plantedName.constData()) == 0);
        break;
    case Plant::Fifo:
        QVERIFY(mkfifo(plantedName.constData(), 0666) == 0);
        QVERIFY(chmod(plantedName.constData(), 0666) == 0);
        break;
    case Plant::HugeSparseFile:
        QVERIFY(writePlainText(folder.path(), before));
        QVERIFY(truncate(plantedName.constData(), off_t(50) << 30) == 0);
        QVERIFY(chmod(plantedName.constData(), 0666) == 0);
        break;
    case Plant::Folder:
        QVERIFY(mkdir(plantedName.constData(), 0777) == 0);
        QVERIFY(chmod(plantedName.constData(), 0777) == 0);
        break;
    case Plant::StaleLockWithFifo: {
        QFile lock(planted);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QVERIFY(lock.write("999999\nzembrit\n\n") > 0);
        lock.close();
        QVERIFY(setModified(planted, std::time(nullptr) - 600));
        const QByteArray removal = plantedName + ".rmlock";
        QVERIFY(mkfifo(removal.constData(), 0666) == 0);
        QVERIFY(lchown(removal.constData(), other.uid, other.gid) == 0);
        break;
    }
    }
    if (Plant(plant) != Plant::HardLinkToPlayersFile)
        QVERIFY(lchown(plantedName.constData(), other.uid, other.gid) == 0);

    const QStringList homeBefore = folderContents(home.path());
    const QStringList folderBefore = folderContents(folder.path());

    const ProbeRun save = runProbe({"save", folder.path(), "60", "Оля"}, player);
    const ProbeRun list = runProbe({"list", folder.path()}, player);

    for (const ProbeRun* run : {&save, &list}) {
        QVERIFY2(run->finished, "the game hung");
        QVERIFY(!run->crashed);
        QVERIFY2(run->peakKiB > 0 && run->peakKiB < 200 * 1024,
                 qPrintable(QStringLiteral("%1 KiB").arg(run->peakKiB)));
    }
    // Nothing of the player's was read into the game, changed or made.
    QCOMPARE(folderContents(home.path()), homeBefore);
    if (stored) {
        QCOMPARE(save.prompts.size(), 1);
        QCOMPARE(save.result, QStringLiteral("Done"));
        QCOMPARE(save.messages, QStringList());
        QCOMPARE(plainText(folder.path()), before + QStringLiteral("Оля == 60\n"));
        QCOMPARE(list.result, QStringLiteral("Listed"));
        QCOMPARE(list.lines.size(), 2);
        // The plant is passed by, not removed or replaced.
        QStringList after = folderContents(folder.path());
        QStringList expected = folderBefore;
        after.removeIf([](const QString& entry) { return entry.startsWith(u"zembrit.rec:"); });
        expected.removeIf([](const QString& entry) { return entry.startsWith(u"zembrit.rec:"); });
        QCOMPARE(after, expected);
    } else {
        QVERIFY(save.prompts.isEmpty());
        // A records file too big to be one is read as a file that cannot be read: the game
        // goes on. Anything else at the name is a file the player cannot write.
        if (Plant(plant) == Plant::HugeSparseFile) {
            QCOMPARE(save.result, QStringLiteral("Done"));
            QCOMPARE(save.messages, QStringList());
        } else {
            QCOMPARE(save.result, QStringLiteral("CannotWrite"));
            QCOMPARE(save.messages, QStringList{CannotWrite});
        }
        QCOMPARE(list.result, QStringLiteral("Unreadable"));
        QVERIFY(list.lines.isEmpty());
        QCOMPARE(folderContents(folder.path()), folderBefore);
    }
}

void TestRecordsAccess::linkToTheRecordsIsFollowedOnlyInThePlayersOwnFolder_data()
{
    QTest::addColumn<bool>("ownFolder"); // else a group's games folder
    QTest::addColumn<bool>("followed");
    QTest::newRow("the player's link in the player's own folder") << true << true;
    QTest::newRow("the player's link in a folder the group may write") << false << false;
}

void TestRecordsAccess::linkToTheRecordsIsFollowedOnlyInThePlayersOwnFolder()
{
    QFETCH(bool, ownFolder);
    QFETCH(bool, followed);
    if (!canSwitchUsers())
        QSKIP("needs root to play as a player of a group");
    // A player keeps the records elsewhere (a synchronised folder) and links to them from the
    // game's folder. Where no one else may write, nobody but the player can have made the link.
    const gid_t games = groupId("games", 60);
    const Account player{userId("nobody", 65534), groupId("nogroup", 65534), {games}};
    GameFolder folder;
    if (ownFolder)
        QVERIFY(setIdentity(folder.path(), player.uid, player.gid, 0755));
    else
        QVERIFY(setIdentity(folder.path(), 0, games, 02775));
    QTemporaryDir elsewhere;
    QVERIFY(setIdentity(elsewhere.path(), player.uid, player.gid, 0700));
    const QString before = QStringLiteral("Вася == 50\n");
    QVERIFY(writePlainText(elsewhere.path(), before));
    QVERIFY(setIdentity(recordsPath(elsewhere.path()), player.uid, player.gid, 0644));
    const QByteArray link = QFile::encodeName(recordsPath(folder.path()));
    QVERIFY(symlink(QFile::encodeName(recordsPath(elsewhere.path())).constData(),
                    link.constData()) == 0);
    QVERIFY(lchown(link.constData(), player.uid, player.gid) == 0);

    const ProbeRun list = runProbe({"list", folder.path()}, player);
    const ProbeRun save = runProbe({"save", folder.path(), "60", "Оля"}, player);
    QVERIFY(!list.crashed && !save.crashed);
    if (followed) {
        QCOMPARE(list.result, QStringLiteral("Listed"));
        QCOMPARE(save.messages, QStringList());
        QCOMPARE(plainText(elsewhere.path()), before + QStringLiteral("Оля == 60\n"));
        QCOMPARE(identity(recordsPath(elsewhere.path())),
                 QStringLiteral("%1:%2 644").arg(player.uid).arg(player.gid));
        QVERIFY(QFileInfo(QFile::decodeName(link)).isSymLink());
    } else {
        QCOMPARE(list.result, QStringLiteral("Unreadable"));
        QCOMPARE(save.messages, QStringList{CannotWrite});
        QCOMPARE(plainText(elsewhere.path()), before);
    }
    QCOMPARE(
        QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"zembrit.rec"});
}

bool TestRecordsAccess::runShellAs(const Account& as, const QString& home, const QString& script)
{
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(home);
    startAs(shell, QStringLiteral("/bin/sh"), {QStringLiteral("-ec"), script}, as);
    if (!shell.waitForFinished(60000)) {
        shell.kill();
        shell.waitForFinished();
        return false;
    }
    const QByteArray errors = shell.readAllStandardError();
    if (!errors.isEmpty())
        qInfo("sh: %s", errors.constData());
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

enum class Plays { Installed, PortableLinkBeside, PortableLinkInDataFolder };

void TestRecordsAccess::familyRecipeSharesEveryPlayersRecords_data()
{
    QTest::addColumn<int>("plays"); // how the second player plays
    QTest::addColumn<bool>("shared");
    QTest::newRow("both play the installed game, linked from the data folder")
        << int(Plays::Installed) << true;
    QTest::newRow("a portable copy in the player's own folder, linked beside the program")
        << int(Plays::PortableLinkBeside) << true;
    // The case the recipe names: the copy keeps its records beside itself.
    QTest::newRow("a portable copy in the player's own folder, linked from the data folder only")
        << int(Plays::PortableLinkInDataFolder) << false;
}

void TestRecordsAccess::familyRecipeSharesEveryPlayersRecords()
{
    QFETCH(int, plays);
    QFETCH(bool, shared);
    if (!canSwitchUsers())
        QSKIP("needs root to play as two players of a group");
    // The README's recipe, its commands run as each player with that player's home.
    const gid_t games = groupId("games", 60);
    const Account first{userId("daemon", 1), groupId("daemon", 1), {games}};
    const Account second{userId("nobody", 65534), groupId("nogroup", 65534), {games}};
    GameFolder family; // as root: the group's games folder
    QVERIFY(setIdentity(family.path(), 0, games, 02775));
    const QString familyFile = recordsPath(family.path());
    // The installed game: its desktop entry under share/ beside the program's folder.
    QTemporaryDir installed;
    const QString installedProgram = QDir(installed.path()).filePath(QStringLiteral("games"));
    QVERIFY(QDir(installed.path()).mkpath(QStringLiteral("games")));
    QVERIFY(QDir(installed.path()).mkpath(QStringLiteral("share/applications")));
    {
        QFile entry(QDir(installed.path())
                        .filePath(QStringLiteral("share/applications/%1.desktop").arg(APP_ID)));
        QVERIFY(entry.open(QIODevice::WriteOnly));
    }
    QVERIFY(chmod(QFile::encodeName(installed.path()).constData(), 0755) == 0);
    const QString dataLink = QStringLiteral("mkdir -p -m 700 ~/.local/share/zembrit\n"
                                            "ln -s %1 ~/.local/share/zembrit/zembrit.rec\n")
                                 .arg(familyFile);

    QTemporaryDir firstHome;
    QTemporaryDir secondHome;
    QVERIFY(setIdentity(firstHome.path(), first.uid, first.gid, 0755));
    QVERIFY(setIdentity(secondHome.path(), second.uid, second.gid, 0755));
    QVERIFY(runShellAs(first, firstHome.path(), dataLink));
    QString secondProgram = installedProgram;
    if (Plays(plays) == Plays::Installed) {
        QVERIFY(runShellAs(second, secondHome.path(), dataLink));
    } else {
        // The copy unpacked by the player as a system with a group for each user leaves it,
        // writable by the player's group.
        secondProgram = QDir(secondHome.path()).filePath(QStringLiteral("games/zembrit"));
        QVERIFY(runShellAs(second, secondHome.path(), "umask 002; mkdir -p ~/games/zembrit"));
        QVERIFY(runShellAs(second, secondHome.path(),
                           Plays(plays) == Plays::PortableLinkBeside
                               ? QStringLiteral("chmod go-w ~/games/zembrit\n"
                                                "ln -s %1 ~/games/zembrit/zembrit.rec\n")
                                     .arg(familyFile)
                               : dataLink));
    }

    const auto play = [this](const Account& player, const QString& program, const QString& home,
                             const QString& score, const QString& name) {
        const QString data = QDir(home).filePath(QStringLiteral(".local/share/zembrit"));
        const ProbeRun where = runProbe({"where", program, data}, player);
        const ProbeRun save = runProbe({"save", where.folder, score, name}, player);
        const ProbeRun list = runProbe({"list", where.folder}, player);
        return std::tuple{where.folder, save, list};
    };
    const auto [firstFolder, firstSave, firstList] =
        play(first, installedProgram, firstHome.path(), "50", "Вася");
    QCOMPARE(firstSave.result, QStringLiteral("Done"));
    QCOMPARE(firstSave.messages, QStringList());
    const auto [secondFolder, secondSave, secondList] =
        play(second, secondProgram, secondHome.path(), "60", "Оля");
    QCOMPARE(secondSave.result, QStringLiteral("Done"));
    QCOMPARE(secondSave.messages, QStringList());
    QCOMPARE(secondSave.prompts.size(), 1);
    if (shared) {
        QCOMPARE(plainText(family.path()), QStringLiteral("Вася == 50\nОля == 60\n"));
        QCOMPARE(secondList.lines.size(), 2);
    } else {
        // The record went to the copy's own file; the family's file never saw it.
        QCOMPARE(secondFolder, secondProgram);
        QCOMPARE(plainText(family.path()), QStringLiteral("Вася == 50\n"));
        QCOMPARE(plainText(secondProgram), QStringLiteral("Оля == 60\n"));
    }
    QCOMPARE(identity(familyFile), QStringLiteral("%1:%2 664").arg(first.uid).arg(games));
    QCOMPARE(family.entries(), QStringList{"zembrit.rec"});
}

QTEST_GUILESS_MAIN(TestRecordsAccess)
#include "tst_recordsaccess.moc"
