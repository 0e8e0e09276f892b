/*
 * Tests QtDialogs::askText against the real QInputDialog it opens. askText blocks in the dialog's
 * own event loop, so each test first queues a zero-delay callback. Once that loop runs, the
 * callback finds the active modal dialog, records what it shows, and types text into it. It then
 * accepts or rejects the dialog. After askText returns, the test compares its answer and the
 * recorded text, prompt or accessible descriptions with what was offered.
 */
#include "platform/qt/qtsystem.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs `act` on the name entry once it is open, from the entry's own event loop.
void whenAsked(std::function<void(QInputDialog&)> act)
{
    // A zero-delay single shot runs only once an event loop spins. Here that is inside askText's
    // modal loop, so the dialog is already the active modal widget.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // A failed QVERIFY here returns from this callback only. The failure is still recorded for
        // the running test.
        QVERIFY(dialog);
        act(*dialog);
    });
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void nameEntryOpensWithTheOfferedText_data();
    void nameEntryOpensWithTheOfferedText();
    void nameEntryDescribesItselfToAScreenReader();
};

void TestQtDialogs::nameEntryOpensWithTheOfferedText_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("typed"); // appended by the player; none: kept as it is
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("answer");
    // The answer is the offered text with the typed text appended, or empty when the dialog is
    // rejected.
    QTest::newRow("nothing offered, a name typed") << "" << "Оля" << true << "Оля";
    QTest::newRow("the plain form kept") << "Jose" << "" << true << "Jose";
    QTest::newRow("the plain form changed") << "Muller" << "x" << true << "Mullerx";
    // Rejecting gives an empty answer even though "Jose" stood in the entry.
    QTest::newRow("cancelled with a text offered: no name") << "Jose" << "" << false << "";
}

void TestQtDialogs::nameEntryOpensWithTheOfferedText()
{
    QFETCH(QString, offered);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, answer);
    QtDialogs dialogs;
    QString shownText;
    QString shownPrompt;
    whenAsked([&](QInputDialog& dialog) {
        auto* entry = dialog.findChild<QLineEdit*>();
        QVERIFY(entry);
        shownText = entry->text();
        shownPrompt = dialog.labelText();
        // Moves the cursor to the end without selecting anything, so the insert appends to the
        // offered text instead of replacing a selection of it.
        entry->end(false);
        entry->insert(typed);
        if (accepted)
            dialog.accept();
        else
            dialog.reject();
    });
    // The braced argument carries the prompt and the offered text. The callback queued above runs
    // while this call waits.
    QCOMPARE(dialogs.askText({QStringLiteral("Как Вас зовут?"), offered}), answer);
    QCOMPARE(shownText, offered);
    QCOMPARE(shownPrompt, QStringLiteral("Как Вас зовут?"));
}

// The name entry of a new record says so to a screen reader, on the entry that has the focus.
void TestQtDialogs::nameEntryDescribesItselfToAScreenReader()
{
    QtDialogs dialogs;
    QString entryDescription;
    QString dialogDescription;
    whenAsked([&](QInputDialog& dialog) {
        auto* entry = dialog.findChild<QLineEdit*>();
        QVERIFY(entry);
        // The interface may be null when no accessible interface exists for the entry, hence the
        // check before use.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(entry);
        QVERIFY(accessible);
        entryDescription = accessible->text(QAccessible::Description);
        dialogDescription =
            QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Description);
        dialog.reject();
    });
    // The third field is the description that both the entry and the dialog must report.
    dialogs.askText(
        {QStringLiteral("Как Вас зовут?"), QString(), QStringLiteral("Новый рекорд: 120 очков!")});
    QCOMPARE(entryDescription, QStringLiteral("Новый рекорд: 120 очков!"));
    QCOMPARE(dialogDescription, QStringLiteral("Новый рекорд: 120 очков!"));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
