// The game state's records port against a real records book in a scratch folder: which ends of
// the record entry end the program.

#include "fakes/fakes.h"
#include "fixtures/folderlock.h"
#include "fixtures/recordsfixture.h"
#include "wiring/recordsbookport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace recordsfixture;

namespace {

// The exact message the scripted dialogs must have shown when the port could not store the record.
// The last check compares the whole message list, so any other or extra message fails the row.
const QString CannotWrite = QStringLiteral("Не могу записать файл рекордов!");

} // namespace

class TestRecordsBookPort : public QObject {
    Q_OBJECT
private slots:
    void recordEntryEndsTheProgramOnlyWhereNoRecordsFileCanBeWritten_data();
    void recordEntryEndsTheProgramOnlyWhereNoRecordsFileCanBeWritten();
};

void TestRecordsBookPort::recordEntryEndsTheProgramOnlyWhereNoRecordsFileCanBeWritten_data()
{
    // "<folder>" creates a directory named zembrit.rec in the scratch folder before the book
    // opens. An empty string leaves the folder with no records at all.
    QTest::addColumn<QString>("before"); // the records' plain text, or a folder at the name
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("lockHeld"); // by another game, all along
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("told");
    // The expected outcome travels as an int because the column is declared int. The test casts
    // saveRecord's result the same way before comparing.
    const int goOn = int(AfterRecord::Continue);
    const int end = int(AfterRecord::EndProgram);
    QTest::newRow("a record stored") << "Вася == 50\n" << "60" << false << goOn << false;
    QTest::newRow("no record") << "Вася == 50\n" << "40" << false << goOn << false;
    QTest::newRow("the first record") << "" << "40" << false << goOn << false;
    QTest::newRow("a record lost to a lock held all along: told, the game goes on")
        << "Вася == 50\n"
        << "60" << true << goOn << true;
    QTest::newRow("no records file can be made: told, the program ends")
        << "<folder>" << "60" << false << end << true;
}

void TestRecordsBookPort::recordEntryEndsTheProgramOnlyWhereNoRecordsFileCanBeWritten()
{
    QFETCH(QString, before);
    QFETCH(QString, score);
    QFETCH(bool, lockHeld);
    QFETCH(int, after);
    QFETCH(bool, told);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (before == u"<folder>")
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("zembrit.rec")));
    else if (!before.isEmpty())
        QVERIFY(writePlainText(folder.path(), before));
    // The lock exists only in lockHeld rows. held() must be true, or the row fails before the port
    // runs.
    std::optional<FolderLock> lock;
    if (lockHeld)
        QVERIFY(lock.emplace(folder.path()).held());

    RecordsBook book(folder.path(), QString());
    ScriptedDialogs dialogs;
    // The single scripted answer gives a name if the port asks for one.
    dialogs.answers = {QStringLiteral("Оля")};
    CountingWaiter waiter;
    RecordsBookPort port(book, dialogs, waiter);
    QCOMPARE(int(port.saveRecord(score)), after);
    // The lock is released only after saveRecord returns, so it is held throughout the port's
    // attempt. It is released before the messages are checked.
    lock.reset();
    QCOMPARE(dialogs.messages, told ? QStringList{CannotWrite} : QStringList());
}

QTEST_GUILESS_MAIN(TestRecordsBookPort)
#include "tst_recordsbookport.moc"
