// Where the records file is kept: beside the program while the player may write there, else in
// the player's data folder. Root ignores permissions, so as root the choice and the record
// entry run in a helper process as the user nobody; as any other user they run as that user.

#include "probecopy.h"
#include "recordsfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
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

enum class File { None, Writable, ReadOnly };
enum class Chosen { Program, Data };

struct ProbeOutput {
    bool ok = false;
    QHash<QString, QStringList> lines; // the texts of each kind, in order
    QStringList all(const QString& kind) const { return lines.value(kind); }
};

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestRecordsFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recordsGoWhereThePlayerMayWrite_data();
    void recordsGoWhereThePlayerMayWrite();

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
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<File>("file");
    QTest::addColumn<bool>("dataExists");
    QTest::addColumn<Chosen>("chosen");

    // The portable game: its folder, always, as before.
    QTest::newRow("writable folder, no file") << true << File::None << false << Chosen::Program;
    QTest::newRow("writable folder, writable file")
        << true << File::Writable << false << Chosen::Program;
    QTest::newRow("writable folder, read-only file (the game ends with the message)")
        << true << File::ReadOnly << false << Chosen::Program;
    // The installed game.
    QTest::newRow("read-only folder, no file") << false << File::None << false << Chosen::Data;
    QTest::newRow("read-only folder, no file, data folder there already")
        << false << File::None << true << Chosen::Data;
    QTest::newRow("read-only folder, a file the player may write")
        << false << File::Writable << false << Chosen::Program;
    QTest::newRow("read-only folder, a file the player may not write")
        << false << File::ReadOnly << false << Chosen::Data;
}

void TestRecordsFolder::recordsGoWhereThePlayerMayWrite()
{
    QFETCH(bool, folderWritable);
    QFETCH(File, file);
    QFETCH(bool, dataExists);
    QFETCH(Chosen, chosen);

    QTemporaryDir program;
    QTemporaryDir home;
    QVERIFY(program.isValid() && home.isValid());
    QVERIFY(QFile::setPermissions(home.path(), All)); // the player's own
    const QString data = home.filePath(u".local/share/zembrit"_s);
    if (dataExists) {
        QVERIFY(QDir().mkpath(data));
        QVERIFY(QFile::setPermissions(data, All));
    }
    if (file != File::None) {
        QVERIFY(writePlainText(program.path(), OldLine));
        QVERIFY(QFile::setPermissions(recordsPath(program.path()),
                                      file == File::Writable ? ReadWrite : ReadOnly));
    }
    const QByteArray programBytes = fileBytes(program.path());
    QVERIFY(QFile::setPermissions(program.path(), (folderWritable ? All : ReadOnly | Enter)));

    const ProbeOutput where = runProbe({"where", program.path(), data});
    QVERIFY(where.ok);
    const QString folder = chosen == Chosen::Program ? program.path() : data;
    QCOMPARE(where.all("folder"), QStringList{folder});

    // A record in the chosen folder, as the game stores it at game over.
    const ProbeOutput save = runProbe({"save", folder, "999", "Оля"});
    QVERIFY(save.ok);
    QVERIFY(QFile::setPermissions(program.path(), All));
    if (chosen == Chosen::Program && file == File::ReadOnly) {
        QCOMPARE(save.all("message"), QStringList{CannotWrite});
        QCOMPARE(save.all("result"), QStringList{"CannotWrite"});
        QCOMPARE(fileBytes(program.path()), programBytes);
    } else {
        QCOMPARE(save.all("message"), QStringList());
        QCOMPARE(save.all("result"), QStringList{"Done"});
        const QString before = chosen == Chosen::Program && file != File::None ? OldLine : "";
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
        QCOMPARE(fileBytes(program.path()), programBytes);
        QCOMPARE(entries(program.path()),
                 file == File::None ? QStringList() : QStringList{"zembrit.rec"});
        const auto modeOf = [](const QString& path) { return QFileInfo(path).permissions() & All; };
        const QFile::Permissions privateMode =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QCOMPARE(modeOf(data), dataExists ? All : privateMode);
        if (!dataExists)
            QCOMPARE(modeOf(home.filePath(u".local"_s)), privateMode);
    } else {
        QVERIFY2(!QFileInfo::exists(home.filePath(u".local"_s)), "no data folder is made");
    }
}

QTEST_GUILESS_MAIN(TestRecordsFolder)
#include "tst_recordsfolder.moc"
