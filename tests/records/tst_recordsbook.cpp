// The player's records book: the folder it keeps, and the records beside the program that start
// the player's own file the first time the book is read or written.

#include "fakes/fakes.h"
#include "fixtures/recordsfixture.h"
#include "records/recordsbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace recordsfixture;

namespace {

const QString OldLine = QStringLiteral("Вася == 50\n");
const QString OwnLine = QStringLiteral("Петя == 10\n");
const QString NoFile = QStringLiteral("<no file>");

QString plainOrNone(const QString& folder)
{
    return QFile::exists(recordsPath(folder)) ? plainText(folder) : NoFile;
}

} // namespace

class TestRecordsBook : public QObject {
    Q_OBJECT
private slots:
    void recordsBesideTheProgramStartThePlayersFile_data();
    void recordsBesideTheProgramStartThePlayersFile();
    void portableGameKeepsTheRecordsBesideItself();
};

void TestRecordsBook::recordsBesideTheProgramStartThePlayersFile_data()
{
    QTest::addColumn<QString>("beside");  // the records beside the program
    QTest::addColumn<QString>("own");     // the player's own, before
    QTest::addColumn<bool>("byGameOver"); // the book is first written, else read
    QTest::addColumn<QString>("after");   // the player's own, after

    QTest::newRow("read first: carried over, then listed") << OldLine << NoFile << false << OldLine;
    QTest::newRow("written first: carried over, the record after them")
        << OldLine << NoFile << true << OldLine + QStringLiteral("Оля == 999\n");
    QTest::newRow("the player's own file is never replaced")
        << OldLine << OwnLine << false << OwnLine;
    QTest::newRow("the player's own file takes the record")
        << OldLine << OwnLine << true << OwnLine + QStringLiteral("Оля == 999\n");
    QTest::newRow("nothing beside the program: nothing made by reading")
        << NoFile << NoFile << false << NoFile;
    QTest::newRow("nothing beside the program: the first record")
        << NoFile << NoFile << true << QStringLiteral("Оля == 999\n");
}

void TestRecordsBook::recordsBesideTheProgramStartThePlayersFile()
{
    QFETCH(QString, beside);
    QFETCH(QString, own);
    QFETCH(bool, byGameOver);
    QFETCH(QString, after);

    QTemporaryDir root;
    const QString program = installedLayout(root.path());
    QVERIFY(!program.isEmpty());
    const QString data = QDir(root.path()).filePath(QStringLiteral("home/.local/share/zembrit"));
    if (beside != NoFile)
        QVERIFY(writePlainText(program, beside));
    if (own != NoFile) {
        QVERIFY(QDir().mkpath(data));
        QVERIFY(writePlainText(data, own));
    }

    RecordsBook book(program, data);
    QCOMPARE(book.folder(), data);
    // Made only for a book that is used.
    QCOMPARE(plainOrNone(data), own);

    if (byGameOver) {
        ScriptedDialogs dialogs;
        CountingWaiter waiter;
        dialogs.answers = {QStringLiteral("Оля")};
        QCOMPARE(book.save(ScoreText(QStringLiteral("999")), dialogs, waiter), SaveResult::Done);
        QCOMPARE(dialogs.prompts.size(), 1);
        QVERIFY(dialogs.messages.isEmpty());
    } else {
        const RecordsListing listing = book.listing();
        QCOMPARE(listing.state,
                 after == NoFile ? RecordsListing::State::Absent : RecordsListing::State::Listed);
        QCOMPARE(listing.lines.size(), after == NoFile ? 0 : splitLines(after).size());
    }
    QCOMPARE(plainOrNone(data), after);
    if (after == NoFile)
        QVERIFY(!QFileInfo::exists(data));
    // The file beside the program is left as it was.
    QCOMPARE(plainOrNone(program), beside);
    // Carried over once: a second use finds the player's file.
    if (beside != NoFile && own == NoFile)
        QCOMPARE(RecordsBook(program, data).listing().lines.size(), splitLines(after).size());
}

void TestRecordsBook::portableGameKeepsTheRecordsBesideItself()
{
    // A folder the player may write: the records stay beside the program, and nothing is
    // carried anywhere.
    QTemporaryDir program;
    QTemporaryDir home;
    QVERIFY(writePlainText(program.path(), OldLine));
    const QString data = QDir(home.path()).filePath(QStringLiteral(".local/share/zembrit"));
    RecordsBook book(program.path(), data);
    QCOMPARE(book.folder(), program.path());
    QCOMPARE(book.listing().lines.size(), 1);
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = {QStringLiteral("Оля")};
    QCOMPARE(book.save(ScoreText(QStringLiteral("60")), dialogs, waiter), SaveResult::Done);
    QCOMPARE(plainText(program.path()), OldLine + QStringLiteral("Оля == 60\n"));
    QVERIFY(!QFileInfo::exists(data));
}

QTEST_GUILESS_MAIN(TestRecordsBook)
#include "tst_recordsbook.moc"
