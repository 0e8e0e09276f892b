// Where the records file is kept: beside the portable program while the player may write
// there, else (and always for the installed game) in the player's data folder, which takes over
// the records the player could read beside the program. Root ignores permissions, so as root the
// choice and the record entry run in a helper process as the user nobody; as any other user
// they run as that user.

#include "fileidentity.h"
#include "fixtures/recordsfixture.h"
#include "probecopy.h"
#include "records/recordsfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

using namespace recordsfixture;

namespace {

const QString CannotWrite = QStringLiteral("Не могу записать файл рекордов!");
const QString OldLine = QStringLiteral("Вася == 50\n");
const QString NewLine = QStringLiteral("Оля == 999\n");

constexpr QFile::Permissions All = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions Enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
constexpr QFile::Permissions ReadWrite = (All & ~Enter);

enum class File { None, Writable, ReadOnly, Unreadable };
enum class Chosen { Program, Data };

// A file that is not there.
const QString NoFile = QStringLiteral("<no file>");

struct ProbeOutput {
    bool ok = false;
    QHash<QString, QStringList> lines; // the texts of each kind, in order
    QStringList all(const QString& kind) const { return lines.value(kind); }
};

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The user and group the probe runs as: nobody's when the test runs as root.
uid_t playerId()
{
    return geteuid() == 0 ? 65534 : getuid();
}

gid_t playerGroupId()
{
    return geteuid() == 0 ? 65534 : getgid();
}

} // namespace

class TestRecordsFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsGoWhereThePlayerMayWrite_data();
    void recordsGoWhereThePlayerMayWrite();
    void readableRecordsBesideTheProgramAreCarriedOver_data();
    void readableRecordsBesideTheProgramAreCarriedOver();
    void dataFolderFollowsTheBaseDirectoryRules_data();
    void dataFolderFollowsTheBaseDirectoryRules();
    void homeIsTheAccountsWhereHomeIsUnsetOrRelative_data();
    void homeIsTheAccountsWhereHomeIsUnsetOrRelative();

private:
    ProbeOutput runProbe(const QStringList& arguments);

    ProbeCopy m_probe;
};

void TestRecordsFolder::initTestCase()
{
    m_probe.prepare(QStringLiteral(RECORDS_PROBE));
}

ProbeOutput TestRecordsFolder::runProbe(const QStringList& arguments)
{
    QProcess process;
    if (m_probe.setpriv.isEmpty())
        process.start(m_probe.path, arguments);
    else
        process.start(m_probe.setpriv, QStringList{"--reuid=nobody", "--regid=nogroup",
                                                   "--clear-groups", m_probe.path} +
                                           arguments);
    ProbeOutput output;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("the probe failed: %s %s", qPrintable(process.errorString()),
                 process.readAllStandardError().constData());
        return output;
    }
    output.ok = true;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        const qsizetype colon = line.indexOf(u": ");
        if (colon > 0)
            output.lines[line.left(colon)].append(line.mid(colon + 2));
    }
    return output;
}

void TestRecordsFolder::recordsGoWhereThePlayerMayWrite_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<File>("file");
    QTest::addColumn<bool>("dataExists");
    QTest::addColumn<Chosen>("chosen");

    // The portable game: its folder, always, as before.
    QTest::newRow("writable folder, no file")
        << false << true << File::None << false << Chosen::Program;
    QTest::newRow("writable folder, writable file")
        << false << true << File::Writable << false << Chosen::Program;
    QTest::newRow("writable folder, read-only file (the game ends with the message)")
        << false << true << File::ReadOnly << false << Chosen::Program;
    // The portable game where the player may not write.
    QTest::newRow("read-only folder, no file")
        << false << false << File::None << false << Chosen::Data;
    QTest::newRow("read-only folder, no file, data folder there already")
        << false << false << File::None << true << Chosen::Data;
    QTest::newRow("read-only folder, a file the player may write")
        << false << false << File::Writable << false << Chosen::Program;
    QTest::newRow("read-only folder, a file the player may not write: carried over")
        << false << false << File::ReadOnly << false << Chosen::Data;
    // The installed game: the data folder even where the player may write, as root may.
    QTest::newRow("installed, a folder the player may write")
        << true << true << File::None << false << Chosen::Data;
    QTest::newRow("installed, a records file the player may write beside it: carried over")
        << true << false << File::Writable << false << Chosen::Data;
    QTest::newRow("installed, read-only folder")
        << true << false << File::None << true << Chosen::Data;
}

void TestRecordsFolder::recordsGoWhereThePlayerMayWrite()
{
    QFETCH(bool, installed);
    QFETCH(bool, folderWritable);
    QFETCH(File, file);
    QFETCH(bool, dataExists);
    QFETCH(Chosen, chosen);

    QTemporaryDir root;
    QTemporaryDir home;
    QVERIFY(root.isValid() && home.isValid());
    const QString program = installed ? installedLayout(root.path()) : root.path();
    QVERIFY(!program.isEmpty());
    if (installed) // the prefix, such as /usr
        QVERIFY(QFile::setPermissions(root.path(), ReadOnly | Enter | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(home.path(), All)); // the player's own
    const QString data = home.filePath(QStringLiteral(".local/share/zembrit"));
    if (dataExists) {
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::setPermissions(data, All));
    }
    if (file != File::None) {
        QVERIFY(writePlainText(program, OldLine));
        QVERIFY(QFile::setPermissions(recordsPath(program),
                                      file == File::Writable ? ReadWrite : ReadOnly));
    }
    const QByteArray programBytes = fileBytes(program);
    const QStringList programEntries = entries(program);
    QVERIFY(QFile::setPermissions(program, (folderWritable ? All : ReadOnly | Enter)));

    // As the game does: the folder at its start, and the records carried into it at their
    // first use.
    const ProbeOutput where = runProbe({"where", program, data});
    QVERIFY(where.ok);
    const QString folder = chosen == Chosen::Program ? program : data;
    QCOMPARE(where.all("folder"), QStringList{folder});
    const bool carried = chosen == Chosen::Data && file != File::None;
    QCOMPARE(where.all("carried"), QStringList{carried ? "yes" : "no"});

    // A record in the chosen folder, as the game stores it at game over.
    const ProbeOutput save = runProbe({"save", folder, "999", "Оля"});
    QVERIFY(save.ok);
    QVERIFY(QFile::setPermissions(program, All));
    if (chosen == Chosen::Program && file == File::ReadOnly) {
        QCOMPARE(save.all("message"), QStringList{CannotWrite});
        QCOMPARE(save.all("result"), QStringList{"CannotWrite"});
        QCOMPARE(fileBytes(program), programBytes);
    } else {
        QCOMPARE(save.all("message"), QStringList());
        QCOMPARE(save.all("result"), QStringList{"Done"});
        const QString before = file != File::None ? OldLine : "";
        QCOMPARE(plainText(folder), before + NewLine);
        // The records window reads the same file.
        const ProbeOutput list = runProbe({"list", folder});
        QVERIFY(list.ok);
        QCOMPARE(list.all("state"), QStringList{"Listed"});
        QVERIFY2(list.all("line").value(0).contains(u"Оля"),
                 qPrintable(list.all("line").join(u'|')));
    }

    if (chosen == Chosen::Data) {
        // Nothing beside the program changes; what the game made is the player's alone.
        QCOMPARE(fileBytes(program), programBytes);
        QCOMPARE(entries(program), programEntries);
        const auto modeOf = [](const QString& path) { return QFileInfo(path).permissions() & All; };
        const QFile::Permissions privateMode =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QCOMPARE(modeOf(data), dataExists ? All : privateMode);
        if (!dataExists)
            QCOMPARE(modeOf(home.filePath(QStringLiteral(".local"))), privateMode);
        QCOMPARE(QFileInfo(recordsPath(data)).ownerId(), playerId());
    } else {
        QVERIFY2(!QFileInfo::exists(home.filePath(QStringLiteral(".local"))),
                 "no data folder is made");
    }
}

void TestRecordsFolder::readableRecordsBesideTheProgramAreCarriedOver_data()
{
    QTest::addColumn<File>("file");          // beside the program, in a folder it may not write
    QTest::addColumn<QString>("dataBefore"); // the data folder's records file
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("after");

    // A portable copy moved where the player may not write, a read-only stick: the records
    // stay the player's, and a lower score is no first record.
    QTest::newRow("a lower score is no record")
        << File::ReadOnly << NoFile << "10" << false << OldLine;
    QTest::newRow("a higher score is added to the copy")
        << File::ReadOnly << NoFile << "999" << true << OldLine + NewLine;
    QTest::newRow("the data folder's own records are kept, nothing carried")
        << File::ReadOnly << QStringLiteral("Петя == 20\n") << "30" << true
        << QStringLiteral("Петя == 20\nОля == 30\n");
    QTest::newRow("a file the player may not read is not carried")
        << File::Unreadable << NoFile << "10" << true << QStringLiteral("Оля == 10\n");
}

void TestRecordsFolder::readableRecordsBesideTheProgramAreCarriedOver()
{
    QFETCH(File, file);
    QFETCH(QString, dataBefore);
    QFETCH(QString, score);
    QFETCH(bool, asked);
    QFETCH(QString, after);

    const Umask mask(022);
    QTemporaryDir program;
    QTemporaryDir home;
    QVERIFY(program.isValid() && home.isValid());
    QVERIFY(QFile::setPermissions(home.path(), All));
    const QString data = home.filePath(QStringLiteral(".local/share/zembrit"));
    if (dataBefore != NoFile) {
        // The player's own, from an earlier game.
        QVERIFY(QDir().mkpath(data));
        QVERIFY(writePlainText(data, dataBefore));
        if (geteuid() == 0)
            for (const QString& path :
                 {home.filePath(QStringLiteral(".local")),
                  home.filePath(QStringLiteral(".local/share")), data, recordsPath(data)})
                QVERIFY(chown(QFile::encodeName(path).constData(), playerId(), playerGroupId()) ==
                        0);
    }
    QVERIFY(writePlainText(program.path(), OldLine));
    QVERIFY(QFile::setPermissions(recordsPath(program.path()),
                                  file == File::ReadOnly ? ReadOnly : QFile::Permissions()));
    QVERIFY(QFile::setPermissions(program.path(), ReadOnly | Enter));
    const QString programFile = identity(recordsPath(program.path()));
    const QByteArray programBytes = fileBytes(program.path());

    const ProbeOutput where = runProbe({"where", program.path(), data});
    QVERIFY(where.ok);
    QCOMPARE(where.all("folder"), QStringList{data});
    const bool carried = file == File::ReadOnly && dataBefore == NoFile;
    QCOMPARE(where.all("carried"), QStringList{carried ? "yes" : "no"});
    if (carried) {
        // The records window shows them before any game.
        const ProbeOutput list = runProbe({"list", data});
        QCOMPARE(list.all("state"), QStringList{"Listed"});
        QCOMPARE(list.all("line").size(), 1);
        QVERIFY(list.all("line").constFirst().contains(u"Вася"));
        // Once only: the next start finds the player's file.
        QCOMPARE(runProbe({"where", program.path(), data}).all("carried"), QStringList{"no"});
    }

    const ProbeOutput save = runProbe({"save", data, score, "Оля"});
    QVERIFY(save.ok);
    QCOMPARE(save.all("prompt").size(), asked ? 1 : 0);
    QCOMPARE(save.all("message"), QStringList());
    QCOMPARE(save.all("result"), QStringList{"Done"});
    QCOMPARE(splitLines(plainText(data)), splitLines(after));
    QCOMPARE(plainText(data), after);
    QCOMPARE(identity(recordsPath(data)),
             QStringLiteral("%1:%2 644").arg(playerId()).arg(playerGroupId()));
    QCOMPARE(entries(data), QStringList{"zembrit.rec"});
    // The file beside the program is left as it was.
    QCOMPARE(identity(recordsPath(program.path())), programFile);
    QCOMPARE(fileBytes(program.path()), programBytes);
    QCOMPARE(entries(program.path()), QStringList{"zembrit.rec"});
    QVERIFY(QFile::setPermissions(program.path(), All));
}

void TestRecordsFolder::dataFolderFollowsTheBaseDirectoryRules_data()
{
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QString>("folder");
    const QString home = QStringLiteral("/home/olya/.local/share/zembrit");
    QTest::newRow("absolute") << "/srv/games/data"
                              << "/srv/games/data/zembrit";
    QTest::newRow("absolute, with a final slash") << "/srv/games/data/"
                                                  << "/srv/games/data/zembrit";
    QTest::newRow("unset or empty") << "" << home;
    // A relative path is ignored, as the rules ask: else the records would follow the folder
    // the game was started in.
    QTest::newRow("relative") << "share" << home;
    QTest::newRow("relative to the working folder") << "./data" << home;
    QTest::newRow("a tilde, which no shell expanded") << "~/data" << home;
}

void TestRecordsFolder::dataFolderFollowsTheBaseDirectoryRules()
{
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, folder);
    QCOMPARE(playerDataFolder(xdgDataHome, QStringLiteral("/home/olya")), folder);
}

void TestRecordsFolder::homeIsTheAccountsWhereHomeIsUnsetOrRelative_data()
{
    QTest::addColumn<QString>("homeVariable");
    QTest::addColumn<bool>("account"); // else the variable's value
    QTest::newRow("absolute") << "/home/olya" << false;
    // Qt's home would be the root folder, and the records would go to /.local/share.
    QTest::newRow("unset or empty") << "" << true;
    QTest::newRow("relative") << "olya" << true;
}

void TestRecordsFolder::homeIsTheAccountsWhereHomeIsUnsetOrRelative()
{
    QFETCH(QString, homeVariable);
    QFETCH(bool, account);
    const passwd* entry = getpwuid(getuid());
    QVERIFY(entry && entry->pw_dir[0] == '/');
    const QString expected = account ? QFile::decodeName(entry->pw_dir) : homeVariable;
    QCOMPARE(playerHome(homeVariable), expected);
    QCOMPARE(playerDataFolder(QString(), playerHome(homeVariable)),
             QDir::cleanPath(expected + QStringLiteral("/.local/share/zembrit")));
    // Without any home, the portable game's folder is the only one.
    QCOMPARE(playerDataFolder(QString(), QString()), QString());
    QCOMPARE(recordsFolder(QStringLiteral("/opt/zembrit"), QString()),
             QStringLiteral("/opt/zembrit"));
}

QTEST_GUILESS_MAIN(TestRecordsFolder)
#include "tst_recordsfolder.moc"
