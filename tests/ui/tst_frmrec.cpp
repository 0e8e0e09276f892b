/*
 * Checks the records window frmRec: its caption and fixed size, where its controls sit, their
 * fonts and captions, how fill replaces the list, and how the main window's showRecords opens,
 * reuses or discards it. Tests that show the window first register a whenModal callback, which
 * inspects the modal window and closes it. The assertions run only after showRecords returns. The
 * helpers below read the list, close by the button or the close box, and build Listed listings.
 * Listings that are not Listed, and a folder without a records file, must give a message and no
 * window.
 */
#include "fixtures/mainwindowfixture.h"
#include "fixtures/whenmodal.h"
#include "platform/qt/qtsystem.h"
#include "records/recordsfile.h"
#include "records/showrecords.h"
#include "ui/frmrec.h"
#include "windowchecks.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// Presses the button named Command1 when the window has one; if the window is still visible
// afterwards, it is hidden directly so the modal showing can end.
void clickClose(QWidget* window)
{
    if (auto* button = window->findChild<QPushButton*>(QStringLiteral("Command1")))
        QTest::mouseClick(button, Qt::LeftButton);
    if (window->isVisible()) // never leave the test waiting on a window that failed a check
        window->hide();
}

// Collects each row's text in list order; an empty list gives an empty QStringList.
QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Wraps lines in a Listed listing, the one state in which showRecords is expected to open the
// window.
RecordsListing listed(const QStringList& lines)
{
    return {RecordsListing::State::Listed, lines};
}

// Answers the next modal window as a records window: takes the items of its list (none when
// no window came), then closes it with its button. `window` keeps the window seen.
void readListThenClose(std::optional<QStringList>& items, QPointer<QWidget>* window = nullptr)
{
    // The lambda captures items by reference, so the caller's optional must outlive the modal
    // call; it stays empty when no window came, which callers check with QVERIFY(items).
    whenModal([&items, window](QWidget* w) {
        if (window)
            *window = w;
        if (!w)
            return;
        items = itemsOf(w->findChild<QListWidget*>(QStringLiteral("List1")));
        clickClose(w);
    });
}

// Answers the next modal window with its close box, as the title bar's would.
void closeByCloseBox(QPointer<QWidget>& window)
{
    // Calling close() delivers a close event as the title bar's box would, which the records
    // window answers differently from its button: closeBoxDiscardsTheWindow expects it deleted.
    whenModal([&window](QWidget* w) {
        window = w;
        if (w)
            w->close();
    });
}

// Lines are best score first; each name is right-aligned to 14 characters and each score to 8, so
// all three have the same length.
const QStringList threeRecords = {
    QStringLiteral("           Оля      81"),
    QStringLiteral("          Петя      80"),
    QStringLiteral("          Вася      50"),
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies rows to the slot of
// the same name, which reads them with QFETCH.
class TestFrmRec : public QObject {
    Q_OBJECT

private slots:
    void windowHasCaptionFixedClientAreaAndOnlyACloseBox()
    {
        frmRec window;
        checkSecondaryWindow(window, QStringLiteral("Рекорды"), QSize(200, 207));
        if (QTest::currentTestFailed())
            return;
    }

    void controlsSitAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // Both controls share x 8 and width 185; the list ends at y 150, 10 pixels above the
        // button, whose bottom at 201 stays inside the 207-high client area.
        QTest::newRow("List1") << QStringLiteral("List1") << QRect(8, 8, 185, 142);
        QTest::newRow("Command1") << QStringLiteral("Command1") << QRect(8, 160, 185, 41);
    }
    void controlsSitAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        frmRec window;
        auto* control = window.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    void closeButtonSaysClose()
    {
        frmRec window;
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
                 QStringLiteral("Закрыть"));
    }

    void fontsAreInstalledFacesWithCyrillic_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("fixedPitch");
        QTest::addColumn<QString>("sample");
        // The list row demands a fixed-pitch face and the button row a proportional one; each
        // sample lists characters whose glyphs must exist in the face.
        QTest::newRow("List1") << QStringLiteral("List1") << 8.25 << true
                               << QStringLiteral("ОляПетяВасяЖЩЁ == 0123456789");
        QTest::newRow("Command1") << QStringLiteral("Command1") << 9.0 << false
                                  << QStringLiteral("Закрыть");
    }
    void fontsAreInstalledFacesWithCyrillic()
    {
        QFETCH(QString, name);
        QFETCH(qreal, pointSize);
        QFETCH(bool, fixedPitch);
        QFETCH(QString, sample);
        frmRec window;
        const QFont font = window.findChild<QWidget*>(name)->font();
        // QFontInfo reports the face actually matched rather than the one requested, so family,
        // bold and pitch are checked on what the system resolved, while pointSizeF is read from
        // the request.
        const QFontInfo info(font);
        // The resolved family must be one the font database lists as supporting Cyrillic; on
        // failure the message names the family found.
        QVERIFY2(QFontDatabase::families(QFontDatabase::Cyrillic).contains(info.family()),
                 qPrintable(info.family()));
        QCOMPARE(font.pointSizeF(), pointSize);
        QVERIFY(info.bold());
        QCOMPARE(info.fixedPitch(), fixedPitch);
        const QFontMetrics metrics(font);
        // Each character is tried alone so that a failure names the missing glyph.
        for (QChar ch : sample)
            QVERIFY2(metrics.inFont(ch), qPrintable(QString(ch)));
    }

    void listLineFitsTheListWithoutScrolling()
    {
        frmRec window;
        window.fill(threeRecords);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* list = window.findChild<QListWidget*>(QStringLiteral("List1"));
        const QFontMetrics metrics(list->font());
        // Measured only after exposure, when layout has given the viewport its real width; the
        // first line stands for all three, which have equal length.
        QVERIFY(metrics.horizontalAdvance(threeRecords.first()) <= list->viewport()->width());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }

    void fillKeepsTheOrderGivenAndReplacesEarlierLines()
    {
        frmRec window;
        auto* list = window.findChild<QListWidget*>(QStringLiteral("List1"));
        // Unsorted input shows fill keeps the given order; the second call shows lines are
        // replaced, not appended, and the empty call clears the list.
        window.fill({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")});
        QCOMPARE(itemsOf(list), QStringList({"b", "c", "a"}));
        window.fill({QStringLiteral("z"), QStringLiteral("a")});
        QCOMPARE(itemsOf(list), QStringList({"z", "a"}));
        window.fill({});
        QCOMPARE(list->count(), 0);
    }

    void noListingShowsMessageAndNoWindow_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("no records file") << int(RecordsListing::State::Absent)
                                         << QStringLiteral("Нет таблицы рекордов. Играйте...");
        QTest::newRow("unreadable records file")
            << int(RecordsListing::State::Unreadable)
            << QStringLiteral("Не удалось прочитать таблицу рекордов!");
    }
    void noListingShowsMessageAndNoWindow()
    {
        QFETCH(int, state);
        QFETCH(QString, message);
        MainWindowFixture f;
        // Starts true so the later check also fails when no message ever arrives; the callback
        // records whether any modal window was up when the message came.
        bool windowUpDuringMessage = true;
        f.dialogs.onMessage = [&](const QString&) {
            windowUpDuringMessage = QApplication::activeModalWidget() != nullptr;
        };
        // The listing carries a line, so only its state can keep the window from opening.
        f.window.showRecords(RecordsListing{RecordsListing::State(state), {"x"}});
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QVERIFY(!windowUpDuringMessage);
        // findChild searches the main window's children, so a frmRec created and left hidden would
        // also be caught.
        QVERIFY(!f.window.findChild<frmRec*>());
    }

    void folderWithoutRecordsFileShowsMessageAndNoWindow()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // showRecords without a listing reads from the folder given to the fixture, which here
        // holds no records file.
        MainWindowFixture f(folder.path());
        f.window.showRecords();
        QCOMPARE(f.dialogs.messages, QStringList{frmRec::noRecordsMessage()});
        QVERIFY(!f.window.findChild<frmRec*>());
    }

    void listShowsModallyCentredOnItsOwnerUntilClosed()
    {
        MainWindowFixture f;
        f.window.move(300, 200);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QPointer<frmRec> seen;
        bool modal = false, visible = false;
        QStringList items;
        QPoint ownerCentre, windowCentre;
        // Values are taken inside the callback while the window is still up; after showRecords
        // returns it is hidden.
        whenModal([&](QWidget* w) {
            seen = qobject_cast<frmRec*>(w);
            if (!seen)
                return;
            modal = seen->isModal();
            visible = seen->isVisible();
            items = itemsOf(seen->findChild<QListWidget*>(QStringLiteral("List1")));
            ownerCentre = f.window.frameGeometry().center();
            windowCentre = seen->frameGeometry().center();
            clickClose(seen);
        });
        f.window.showRecords(listed(threeRecords));

        QVERIFY(seen);
        QVERIFY(modal);
        QVERIFY(visible);
        QCOMPARE(seen->parentWidget(), &f.window);
        QCOMPARE(items, threeRecords);
        // Centres may differ by at most 2 pixels summed over x and y: 1 off in each axis passes, 3
        // off in x alone fails.
        QVERIFY2((ownerCentre - windowCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                .arg(ownerCentre.x())
                                .arg(ownerCentre.y())
                                .arg(windowCentre.x())
                                .arg(windowCentre.y())));
        // seen is a QPointer and was still set above, so the button hid the window without
        // deleting it.
        QVERIFY(!seen->isVisible()); // hidden, not discarded
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void recordsFileIsListedBestFirst()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(recordsPath(folder.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Records are written worst first, so matching threeRecords shows the listing comes out
        // best first.
        file.write(scrambledText(u"Вася == 50\nПетя == 80\nОля == 81\n"));
        file.close();
        MainWindowFixture f(folder.path());
        std::optional<QStringList> items;
        readListThenClose(items);
        f.window.showRecords();
        QVERIFY(items);
        QCOMPARE(*items, threeRecords);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void emptyListingOpensAnEmptyList()
    {
        MainWindowFixture f;
        std::optional<QStringList> items;
        readListThenClose(items);
        // An empty Listed listing still opens the window, unlike the Absent state, which gives a
        // message.
        f.window.showRecords(listed({}));
        QVERIFY(items);
        QCOMPARE(*items, QStringList());
    }

    void listHasTheFocusAndTabMovesToTheButton()
    {
        MainWindowFixture f;
        QString first, second;
        whenModal([&](QWidget* w) {
            if (!w)
                return;
            // Focus is read only once the window is active; otherwise both names stay empty and
            // the comparisons fail, while the window is still closed.
            if (QTest::qWaitForWindowActive(w)) {
                first = QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QString();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                second = QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                     : QString();
            }
            clickClose(w);
        });
        f.window.showRecords(listed(threeRecords));
        QCOMPARE(first, QStringLiteral("List1"));
        QCOMPARE(second, QStringLiteral("Command1"));
    }

    void keysMoveTheFocusAndPressTheButton_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("focus"); // where the focus ends; empty: the window is hidden

        QTest::newRow("at rest on the list") << QStringList() << "List1";
        QTest::newRow("tab to the button") << QStringList{"Tab"} << "Command1";
        QTest::newRow("tab round to the list") << QStringList{"Tab", "Tab"} << "List1";
        QTest::newRow("shift+tab back to the button") << QStringList{"Shift+Tab"} << "Command1";
        // Return, keypad Enter and Space press the focused button, and Escape works from either
        // control; each hides the window, so no focus is expected.
        QTest::newRow("return on the button") << QStringList{"Tab", "Return"} << "";
        QTest::newRow("keypad enter on the button") << QStringList{"Tab", "Num+Enter"} << "";
        QTest::newRow("space on the button") << QStringList{"Tab", "Space"} << "";
        QTest::newRow("escape on the button") << QStringList{"Tab", "Esc"} << "";
        // The list is no button: Return there presses nothing.
        QTest::newRow("return on the list") << QStringList{"Return"} << "List1";
        QTest::newRow("keypad enter on the list") << QStringList{"Num+Enter"} << "List1";
        QTest::newRow("space on the list") << QStringList{"Space"} << "List1";
        QTest::newRow("escape on the list") << QStringList{"Esc"} << "";
    }
    void keysMoveTheFocusAndPressTheButton()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, focus);
        MainWindowFixture f;
        // visible starts true and focused starts empty, so a row expecting a hidden window passes
        // only if the keys really hid it.
        bool active = false, visible = true;
        QString focused;
        whenModal([&](QWidget* w) {
            if (!w)
                return;
            active = QTest::qWaitForWindowActive(w);
            if (active) {
                // Keys are named in the data rows and sent to the window in order.
                typeKeys(*w, keys);
                visible = w->isVisible();
                if (visible && QApplication::focusWidget())
                    focused = QApplication::focusWidget()->objectName();
            }
            clickClose(w);
        });
        f.window.showRecords(listed(threeRecords));
        QVERIFY(active);
        // An empty expected focus means the keys must have hidden the window.
        QCOMPARE(visible, !focus.isEmpty());
        QCOMPARE(focused, focus);
    }

    void escapeHidesTheWindowWhereverItsFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on the list") << QStringLiteral("List1");
        QTest::newRow("on the button") << QStringLiteral("Command1");
    }
    // Escape hides the window as its button does; the next showing reuses it.
    void escapeHidesTheWindowWhereverItsFocus()
    {
        QFETCH(QString, focus);
        MainWindowFixture f;
        QPointer<QWidget> first;
        bool hiddenByEscape = false;
        whenModal([&](QWidget* w) {
            first = w;
            if (!w)
                return;
            if (QTest::qWaitForWindowActive(w)) {
                // Focus is placed by hand so each row sends Escape from a different control; the
                // key goes to the window's QWindow handle.
                w->findChild<QWidget*>(focus)->setFocus();
                QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
                hiddenByEscape = !w->isVisible();
            }
            clickClose(w);
        });
        f.window.showRecords(listed(threeRecords));
        QVERIFY(first);
        QVERIFY(hiddenByEscape);

        QPointer<QWidget> second;
        std::optional<QStringList> items;
        readListThenClose(items, &second);
        f.window.showRecords(listed(threeRecords));
        // QPointers compare by address, and a deleted first would be null, so equality shows the
        // hidden window was shown again rather than replaced.
        QCOMPARE(second, first);
    }

    void hiddenWindowIsReusedAndListedOnceAgain()
    {
        MainWindowFixture f;
        QPointer<QWidget> first, second;
        std::optional<QStringList> firstItems, secondItems;
        // Each readListThenClose answers one modal window, so it is registered again before the
        // second showing.
        readListThenClose(firstItems, &first);
        f.window.showRecords(listed(threeRecords));
        readListThenClose(secondItems, &second);
        f.window.showRecords(listed(threeRecords));

        QVERIFY(first);
        QCOMPARE(first, second);
        QVERIFY(firstItems);
        QCOMPARE(*firstItems, threeRecords);
        QVERIFY(secondItems);
        QCOMPARE(*secondItems, threeRecords);
    }

    void closeBoxDiscardsTheWindow()
    {
        MainWindowFixture f;
        QPointer<QWidget> first;
        closeByCloseBox(first);
        f.window.showRecords(listed(threeRecords));
        // A QPointer clears itself when its object is destroyed, so a null first shows the close
        // box deleted the window rather than hiding it.
        QVERIFY(!first); // deleted
        QVERIFY(!f.window.findChild<frmRec*>());

        std::optional<QStringList> items;
        readListThenClose(items);
        // A listing different from the first one shows that the new window displays the new lines.
        f.window.showRecords(listed({QStringLiteral("again")}));
        QVERIFY(items);
        QCOMPARE(*items, QStringList{QStringLiteral("again")});
        // The new frmRec, closed by its button, stays a hidden child of the main window.
        QVERIFY(f.window.findChild<frmRec*>());
    }

    void twentyThousandLinesAreAllShown()
    {
        QStringList lines;
        lines.reserve(20000);
        for (int i = 0; i < 20000; ++i)
            lines << QStringLiteral("%1 %2").arg(QStringLiteral("Игрок"), 15).arg(20000 - i, 6);
        MainWindowFixture f;
        std::optional<QStringList> items;
        readListThenClose(items);
        f.window.showRecords(listed(lines));
        QVERIFY(items);
        // Only the count is compared: every one of the 20000 rows must reach the list.
        QCOMPARE(items->size(), 20000);
    }

    void recordsCommandOfMainWindowWithoutFileTellsThePlayer()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The program's own message boxes, as it wires them.
        FakeShell shell;
        QtDialogs dialogs;
        RecordsBook records(folder.path(), QString());
        frmMain main(records, shell, dialogs, [] {});
        dialogs.setParent(&main);
        QString text, title;
        whenModal([&](QWidget* w) {
            // Only a QMessageBox fills text and title; any other modal window is still closed so
            // showRecords returns, and the comparisons then fail.
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                text = box->text();
                title = box->windowTitle();
            }
            if (w)
                w->close();
        });
        main.showRecords();
        QCOMPARE(text, QStringLiteral("Нет таблицы рекордов. Играйте..."));
        QCOMPARE(title, QStringLiteral("Zembrit"));
        QVERIFY(!main.findChild<frmRec*>());
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs every slot; the moc include
// supplies Q_OBJECT's code for a class defined in a .cpp file.
QTEST_MAIN(TestFrmRec)
#include "tst_frmrec.moc"
