/*
 * Exercises the about window, frmAbout, through a FakeShell that records the documents it is
 * handed and ScriptedDialogs that record messages. The tests check its layout, label text, colours
 * and fonts, accessibility roles and actions, keyboard focus order and activation, held-key
 * handling, hover colours, and the link-to-shell path with its mapping of shell answers to
 * messages. The helpers in the anonymous namespace drive the pointer through the window's QWindow
 * handle. Tests that go through MainWindowFixture reach the modal window in whenModal or
 * whenCommandOpens callbacks, and every callback given a window leaves it hidden or closed.
 */
#include "fakes/fakes.h"
#include "fakes/fakeshell.h"
#include "fixtures/mainwindowfixture.h"
#include "fixtures/whenmodal.h"
#include "platform/version.h"
#include "ui/authorlinks.h"
#include "ui/frmabout.h"
#include "ui/wellview.h"
#include "windowchecks.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {

// Expected label colours. QColor equality is exact, so a shade that is off by a single unit fails
// the comparison.
const QColor blue(0, 0, 255);
const QColor darkBlue(0, 0, 192);
const QColor darkRed(128, 0, 0);
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);

// Labels are found by object name, "Label" followed by the number, so label(w, 10) looks for
// "Label10". The result is null when there is no such child, and colourOf dereferences it without
// a check.
QLabel* label(const QWidget& window, int number)
{
    return window.findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
}

// WindowText is the palette role a QLabel paints its text with, so the hover colour changes are
// read from here.
QColor colourOf(const QWidget& window, int number)
{
    return label(window, number)->palette().color(QPalette::WindowText);
}

// Where the pointer goes, in the window's own coordinates.
QPoint placeOf(const QWidget& window, const QString& target)
{
    // Any other target is taken as an object name, and the point is that widget's centre. The
    // frame starts at x = 8, so x = 3 lies on the bare window. Labels sit at x = 8 or 16 inside
    // the frame, so the frame point x = 4, y = 200 (height 337) is on its own surface.
    if (target == u"strip") // left of the frame, inside the window
        return QPoint(3, window.height() / 2);
    if (target == u"Frame1") // the frame's own surface left of every label
        return window.findChild<QFrame*>(QStringLiteral("Frame1"))->mapTo(&window, QPoint(4, 200));
    // findChild searches recursively, so the labels inside Frame1 are found too. mapTo then
    // carries their centre through the frame into window coordinates.
    const QWidget* widget = window.findChild<QWidget*>(target);
    return widget->mapTo(&window, widget->rect().center());
}

// A real pointer's path through the window system. A pointer that leaves the window brings
// no move, only the window's Leave, which Qt hands on to the widget that was under it.
void movePointer(QWidget& window, const QString& target)
{
    if (target == u"outside") {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window.windowHandle(), &leave);
        return;
    }
    // Moving on the QWindow rather than the widget lets Qt work out enter and leave between
    // widgets itself, as it would for a real pointer.
    QTest::mouseMove(window.windowHandle(), placeOf(window, target));
}

// The window system drops a move to where the pointer already is, and an earlier test may
// have left it over the same place: each test starts with the pointer away from the window.
void parkPointer(QWidget& window)
{
    // The coordinates are window-relative, so (-100, -100) lies above and left of the window's own
    // area.
    QTest::mouseMove(window.windowHandle(), QPoint(-100, -100));
}

// The pointer is parked only after show(), because a top-level widget's windowHandle() is created
// when it is shown. Returns false if the window never becomes exposed, and callers wrap the call
// in QVERIFY to stop the test.
bool showAway(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    parkPointer(window);
    return true;
}

// Shown and given the keyboard, the pointer away from it.
bool showActive(QWidget& window)
{
    // Short-circuits, so activation is waited for only once the window is exposed.
    return showAway(window) && QTest::qWaitForWindowActive(&window);
}

// Where the keyboard's focus is: a label's name, "window" for the window itself, empty for
// none in the window.
QString focusIn(const QWidget& window)
{
    // Focus held by another top-level window counts as none, so the rows of
    // keysReachTheLinksAndClose can only name places inside this window.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &window)
        return {};
    return focus == &window ? QStringLiteral("window") : focus->objectName();
}

// The box of the pixels in which two pictures of one size differ; empty when they agree.
QRect differingBox(const QImage& one, const QImage& other)
{
    // Each differing pixel is OR-ed in as a 1×1 rect, and OR-ing with an empty QRect yields the
    // other rect. For example, differences at (5,2) and (9,7) give the box at 5,2 sized 5×6. other
    // must be at least one's size.
    QRect box;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

void click(QWidget& window, const QString& target)
{
    // A press and release at one point in window coordinates, with no modifiers and no move before
    // it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, placeOf(window, target));
}

} // namespace

// Each slot builds its own FakeShell, ScriptedDialogs and window, so recorded documents and
// messages start empty in every test.
class TestFrmAbout : public QObject {
    Q_OBJECT

private slots:
    void windowHasCaptionFixedClientAreaAndOnlyACloseBox()
    {
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        checkSecondaryWindow(window, QStringLiteral("О программе"), QSize(281, 342));
        // checkSecondaryWindow reports through QTest rather than a return value. The test
        // therefore asks whether the current test failed, and stops before probing the children.
        if (QTest::currentTestFailed())
            return;
        auto* frame = window.findChild<QFrame*>(QStringLiteral("Frame1"));
        QVERIFY(frame);
        // 8 + 265 = 273 leaves 8 pixels on each side of the 281-wide client area. The height of
        // 337 leaves 5 pixels below the frame.
        QCOMPARE(frame->geometry(), QRect(8, 0, 265, 337));
        for (int number = 1; number <= 11; ++number)
            QCOMPARE(label(window, number)->parentWidget(), frame);
    }

    void windowIsCentredOnTheScreen()
    {
        // The owner sits at the screen's corner, so a window centred on its owner would fail. Only
        // centring on the available screen area passes.
        QWidget owner;
        owner.setGeometry(0, 0, 100, 100);
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs, &owner);
        QVERIFY(showAway(window));
        const QPoint screenCentre = window.screen()->availableGeometry().center();
        // A tolerance of 4 in Manhattan length allows for the frame's rounding.
        QVERIFY((window.frameGeometry().center() - screenCentre).manhattanLength() <= 4);
    }

    void labelsHaveTheirPlaceTextColourFontAndAlignment_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("fixedPitch");
        QTest::addColumn<bool>("centred");

        // The straight double quotes are escaped in the source.
        // rulesQuoteTheDropWordWithAsciiQuotes checks them on their own.
        const QString rules = QStringLiteral("Вертикальные стрелки - тасовать цвета; "
                                             "горизонтальные - перемещать столбик; "
                                             "пробел - \"уронить\" столбик.");
        // The expected title is joined at compile time from the literal and the release macro's
        // string.
        QTest::newRow("Label1 title")
            << 1 << QRect(8, 16, 249, 25) << QStringLiteral("ZEMBRIT вер " ZEMBRIT_RELEASE) << blue
            << 15.75 << true << false << false << true;
        QTest::newRow("Label2 rules") << 2 << QRect(8, 48, 249, 49) << rules << darkBlue << 8.25
                                      << true << false << false << true;
        const char* keys[] = {"П (G) - Пуск игрушки;", "А (F) - Пауза/возобновление;",
                              "О (J) - О программе;", "Р (H) - Показать рекорды;",
                              "В (D) - Конец игры;"};
        // Rows Label3 to Label7 are 24 pixels apart: i = 0 gives y = 104, and i = 4 gives y = 200.
        // Each is fixed-pitch, left-aligned and not centred.
        for (int i = 0; i < 5; ++i)
            QTest::addRow("Label%d key", 3 + i)
                << 3 + i << QRect(8, 104 + 24 * i, 249, 17) << QString::fromUtf8(keys[i]) << darkRed
                << 9.75 << true << false << true << false;
        QTest::newRow("Label9 author")
            << 9 << QRect(8, 224, 249, 17) << QString::fromUtf8(AuthorLinks::authorLine) << darkBlue
            << 9.0 << true << false << false << true;
        QTest::newRow("Label10 mail")
            << 10 << QRect(16, 248, 233, 17) << AuthorLinks::mailLink.toString() << blue << 11.25
            << true << true << false << true;
        QTest::newRow("Label11 web")
            << 11 << QRect(16, 280, 233, 17) << AuthorLinks::webLink.toString() << blue << 11.25
            << true << true << false << true;
        // The close label is listed last but sits lowest, at y = 312, below both links.
        QTest::newRow("Label8 close") << 8 << QRect(88, 312, 97, 17) << QStringLiteral("Закрыть")
                                      << blue << 9.0 << true << false << false << true;
    }
    void labelsHaveTheirPlaceTextColourFontAndAlignment()
    {
        QFETCH(int, number);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QFETCH(bool, fixedPitch);
        QFETCH(bool, centred);

        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        QLabel* l = label(window, number);
        QVERIFY(l);
        QCOMPARE(l->geometry(), geometry);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
        // Point sizes such as 15.75 are compared exactly. QFontInfo reads the font that was
        // actually matched, so bold and fixed pitch are checked on the resolved face, while
        // underline is read from the requested font.
        QCOMPARE(l->font().pointSizeF(), pointSize);
        const QFontInfo info(l->font());
        QCOMPARE(info.bold(), bold);
        QCOMPARE(l->font().underline(), underline);
        QCOMPARE(info.fixedPitch(), fixedPitch);
        QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask,
                 centred ? Qt::AlignHCenter : Qt::AlignLeft);

        // The face is an installed one that has every letter of the text, and the text is
        // shown whole: one line, or for the rules the lines they wrap into.
        QVERIFY2(QFontDatabase::families(QFontDatabase::Cyrillic).contains(info.family()),
                 qPrintable(info.family()));
        const QFontMetrics metrics(l->font());
        // inFont is asked for every character, so one Cyrillic letter missing from the face fails
        // the row and prints that letter.
        for (QChar ch : text)
            QVERIFY2(metrics.inFont(ch), qPrintable(QString(ch)));
        // The label's own alignment is measured inside contentsRect, plus the wrap flag when it
        // wraps. A text needing more room than the label gives it fails, and the message shows the
        // size it needs.
        const QRect needed = metrics.boundingRect(
            l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), text);
        QVERIFY2(
            l->contentsRect().contains(needed),
            qPrintable(QStringLiteral("needs %1 x %2").arg(needed.width()).arg(needed.height())));
        // Only the rules label wraps. Needing at least two line spacings proves its text really
        // spans more than one line.
        QCOMPARE(l->wordWrap(), number == 2);
        if (number == 2)
            QVERIFY(needed.height() >= 2 * metrics.lineSpacing());
    }

    void rulesQuoteTheDropWordWithAsciiQuotes()
    {
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        // Straight ASCII quotes are required around the word, not typographic ones.
        QVERIFY(label(window, 2)->text().contains(QStringLiteral("пробел - \"уронить\" столбик.")));
    }

    void titleIsBuiltFromTheVersionNumbers_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("title");
        QTest::newRow("program's version")
            << programVersion.major << programVersion.minor << programVersion.revision
            << QStringLiteral("ZEMBRIT вер " ZEMBRIT_RELEASE);
        // Arbitrary numbers show the title is formatted from the VersionNumbers given, not fixed:
        // 3, 10, 0 gives "3.10.0". The first row ties the release macro to programVersion.
        QTest::newRow("other numbers") << 3 << 10 << 0 << QStringLiteral("ZEMBRIT вер 3.10.0");
    }
    void titleIsBuiltFromTheVersionNumbers()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, title);
        FakeShell shell;
        ScriptedDialogs dialogs;
        // The fourth constructor argument supplies the version; the owner is null.
        frmAbout window(shell, dialogs, nullptr, VersionNumbers{major, minor, revision});
        QCOMPARE(label(window, 1)->text(), title);
    }

    void onlyTheActiveLabelsShowAPointingHand()
    {
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        for (int number = 1; number <= 11; ++number) {
            const bool active = number == 8 || number == 10 || number == 11;
            // WA_SetCursor is set only once a cursor has been set on the widget. False therefore
            // means the label keeps the cursor it inherits, and only 8, 10 and 11 may set one.
            QCOMPARE(label(window, number)->testAttribute(Qt::WA_SetCursor), active);
            if (active)
                QCOMPARE(label(window, number)->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    void activeLabelsAreTheControlsTheyActAs_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pressable");
        QTest::newRow("Label8 close")
            << 8 << QAccessible::Button << QStringLiteral("Закрыть") << true;
        QTest::newRow("Label10 mail")
            << 10 << QAccessible::Link << AuthorLinks::mailLink.toString() << true;
        QTest::newRow("Label11 web")
            << 11 << QAccessible::Link << AuthorLinks::webLink.toString() << true;
        // The author line is plain static text: it takes no focus and offers no action.
        QTest::newRow("Label9 author, plain text")
            << 9 << QAccessible::StaticText << QString::fromUtf8(AuthorLinks::authorLine) << false;
    }
    // For assistive technology «Закрыть» is a button and the two links are links, each named by
    // its text, that take the keyboard's focus; pressing them does what a click does.
    void activeLabelsAreTheControlsTheyActAs()
    {
        QFETCH(int, number);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(bool, pressable);
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        // The window is shown before its accessible interfaces are asked for.
        QVERIFY(showAway(window));
        QLabel* l = label(window, number);
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(l);
        QVERIFY(seen);
        QCOMPARE(seen->role(), role);
        QCOMPARE(bool(seen->state().focusable), pressable);
        QCOMPARE(seen->text(QAccessible::Name), name);
        QAccessibleActionInterface* actions = seen->actionInterface();
        const QStringList pressing = {QAccessibleActionInterface::pressAction()};
        // Static text has no action interface at all, so a null one is compared as an empty list.
        QCOMPARE(actions ? actions->actionNames() : QStringList(),
                 pressable ? pressing : QStringList());
        if (!pressable)
            return;

        // Pressing close must hide the window and hand nothing to the shell. Pressing a link hands
        // the shell its accessible name and leaves the window shown, with no message when the
        // shell answers as the fake does here.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.isVisible(), number != 8);
        QCOMPARE(shell.documents, number == 8 ? QStringList() : QStringList{name});
        QVERIFY(dialogs.messages.isEmpty());
    }

    void keysReachTheLinksAndClose_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("answer");            // the shell's
        QTest::addColumn<QString>("focus");         // where it ends (focusIn); empty: hidden
        QTest::addColumn<QStringList>("documents"); // handed to the shell
        QTest::addColumn<QStringList>("messages");

        const QString mail = AuthorLinks::mailLink.toString();
        const QString web = AuthorLinks::webLink.toString();
        // Answer 42 lies above 32, which openLinkTellsEachShellAnswer shows opens silently. Answer
        // 2 stands for a failure with its own message. The rows show a Tab cycle mail → web →
        // close → mail that leaves the window itself out, so Shift+Tab from the mail link wraps
        // back to close.
        const struct {
            const char* name;
            QStringList keys;
            int answer;
            const char* focus;
            QStringList documents;
            QStringList messages;
        } rows[] = {
            // At rest the window itself has the keyboard: no control is marked, and a key
            // that presses one presses nothing.
            {"at rest", {}, 42, "window", {}, {}},
            {"return at rest", {"Return"}, 42, "window", {}, {}},
            {"space at rest", {"Space"}, 42, "window", {}, {}},
            {"tab to the mail link", {"Tab"}, 42, "Label10", {}, {}},
            {"tab to the web link", {"Tab", "Tab"}, 42, "Label11", {}, {}},
            {"tab to close", {"Tab", "Tab", "Tab"}, 42, "Label8", {}, {}},
            {"tab round to the mail link", {"Tab", "Tab", "Tab", "Tab"}, 42, "Label10", {}, {}},
            {"shift+tab to close", {"Shift+Tab"}, 42, "Label8", {}, {}},
            {"shift+tab back to the web link", {"Shift+Tab", "Shift+Tab"}, 42, "Label11", {}, {}},
            {"tab, then shift+tab back round to close", {"Tab", "Shift+Tab"}, 42, "Label8", {}, {}},
            {"return on the mail link opens it", {"Tab", "Return"}, 42, "Label10", {mail}, {}},
            {"space on the mail link opens it", {"Tab", "Space"}, 42, "Label10", {mail}, {}},
            {"keypad enter on the web link opens it",
             {"Tab", "Tab", "Num+Enter"},
             42,
             "Label11",
             {web},
             {}},
            {"return on the web link, the shell fails: told",
             {"Tab", "Tab", "Return"},
             2,
             "Label11",
             {web},
             {"Файл не найден!"}},
            {"return on close hides", {"Shift+Tab", "Return"}, 42, "", {}, {}},
            {"space on close hides", {"Shift+Tab", "Space"}, 42, "", {}, {}},
            {"keypad enter on close hides", {"Shift+Tab", "Num+Enter"}, 42, "", {}, {}},
            {"escape at rest hides", {"Esc"}, 42, "", {}, {}},
            {"escape on a link hides", {"Tab", "Esc"}, 42, "", {}, {}},
        };
        // A focus of "" becomes an empty QString, which the test reads as the window being hidden.
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.keys << r.answer << QString::fromUtf8(r.focus) << r.documents
                                  << r.messages;
    }
    void keysReachTheLinksAndClose()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, answer);
        QFETCH(QString, focus);
        QFETCH(QStringList, documents);
        QFETCH(QStringList, messages);
        FakeShell shell;
        // The fake returns this answer for every document it is handed in this test.
        shell.answer = answer;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        QVERIFY(showActive(window));

        typeKeys(window, keys);

        // A hidden window's focus is not asked about; only its visibility is checked.
        QCOMPARE(window.isVisible(), !focus.isEmpty());
        if (window.isVisible())
            QCOMPARE(focusIn(window), focus);
        QCOMPARE(shell.documents, documents);
        QCOMPARE(dialogs.messages, messages);
        // The keys change no colour: only the pointer does.
        for (int number : {8, 10, 11})
            QCOMPARE(colourOf(window, number), blue);
    }

    void aHeldKeyOpensALinkOnce_data()
    {
        QTest::addColumn<QString>("key");
        // What the focused mail link is sent, in order: "press" or "release", "@" the event's
        // time, and " repeat" where the event says it is the key's auto-repeat.
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("opens");

        // Held, the X server repeats a key as a release and a press at one time, which Qt
        // flags as auto-repeat only when it sees both at once; a compositor repeats presses.
        const QStringList flaggedPresses = {"press@1000", "press@1500 repeat", "press@1533 repeat",
                                            "press@1566 repeat", "release@1590"};
        // In flaggedPairs, the release and press at 1500 carry the repeat flag. unflaggedPairs has
        // the same timing without it, so the link itself must treat a release and a press sharing
        // one timestamp as a repeat; each of these rows expects one open.
        const QStringList flaggedPairs = {"press@1000",        "release@1500 repeat",
                                          "press@1500 repeat", "release@1533 repeat",
                                          "press@1533 repeat", "release@1590"};
        const QStringList unflaggedPairs = {"press@1000",   "release@1500", "press@1500",
                                            "release@1533", "press@1533",   "release@1590"};
        const QStringList twice = {"press@1000", "release@1100", "press@1300", "release@1400"};
        QTest::newRow("return held, presses repeated") << "Return" << flaggedPresses << 1;
        QTest::newRow("return held, pairs repeated") << "Return" << flaggedPairs << 1;
        QTest::newRow("return held, pairs repeated unflagged") << "Return" << unflaggedPairs << 1;
        QTest::newRow("space held, pairs repeated unflagged") << "Space" << unflaggedPairs << 1;
        QTest::newRow("keypad enter held, pairs repeated unflagged")
            << "Num+Enter" << unflaggedPairs << 1;
        QTest::newRow("space held, presses repeated") << "Space" << flaggedPresses << 1;
        QTest::newRow("return pressed twice") << "Return" << twice << 2;
        QTest::newRow("return held, then pressed again")
            << "Return" << unflaggedPairs + QStringList{"press@1800", "release@1850"} << 2;
        // Here the press at 1500 is for Space, another key, so it counts as a fresh press even
        // though its time matches the release. That makes two opens.
        QTest::newRow("return released and another key's press at one time")
            << "Return" << QStringList{"press@1000", "release@1500", "press@1500 Space"} << 2;
        // The key was held down before the link had the keyboard.
        QTest::newRow("return held from elsewhere")
            << "Return" << QStringList{"press@1500 repeat", "press@1533 repeat", "release@1590"}
            << 0;
    }
    void aHeldKeyOpensALinkOnce()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, events);
        QFETCH(int, opens);
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        QVERIFY(showActive(window));
        typeKeys(window, {"Tab"});
        QCOMPARE(focusIn(window), QStringLiteral("Label10"));

        // Group 1 is the event kind, 2 the time, 3 the repeat flag, and 4 an optional override
        // that sends Space instead of the row's key.
        static const QRegularExpression form(
            QStringLiteral("^(press|release)@(\\d+)( repeat)?( Space)?$"));
        for (const QString& event : events) {
            const QRegularExpressionMatch m = form.match(event);
            QVERIFY2(m.hasMatch(), qPrintable(event));
            // QKeySequence turns "Num+Enter" into Key_Enter with the keypad modifier, so the event
            // carries both.
            const QKeyCombination typed =
                QKeySequence(m.hasCaptured(4) ? QStringLiteral("Space") : key)[0];
            // Space carries " " as its text; Return and Enter carry "\r".
            QKeyEvent sent(m.captured(1) == u"press" ? QEvent::KeyPress : QEvent::KeyRelease,
                           typed.key(), typed.keyboardModifiers(),
                           typed.key() == Qt::Key_Space ? QStringLiteral(" ")
                                                        : QStringLiteral("\r"),
                           m.hasCaptured(3));
            sent.setTimestamp(m.captured(2).toULong());
            // Sent straight to the focused widget, bypassing the window system, so the test's own
            // timestamps and repeat flags reach the link unchanged.
            QApplication::sendEvent(QApplication::focusWidget(), &sent);
        }

        // QStringList(opens, s) holds opens copies of the mail link; for 0 it is empty.
        QCOMPARE(shell.documents, QStringList(opens, AuthorLinks::mailLink.toString()));
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(focusIn(window), QStringLiteral("Label10"));
    }

    void focusIsMarkedOnlyWhileTheKeyboardIsUsed_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("showAgain");
        QTest::addColumn<QString>("marked"); // the label whose box holds every change; empty: none

        QTest::newRow("at rest") << QStringList() << false << "";
        QTest::newRow("tab to the mail link") << QStringList{"Tab"} << false << "Label10";
        QTest::newRow("tab to the web link") << QStringList{"Tab", "Tab"} << false << "Label11";
        QTest::newRow("shift+tab to close") << QStringList{"Shift+Tab"} << false << "Label8";
        QTest::newRow("closed with return on close, shown again")
            << QStringList{"Shift+Tab", "Return"} << true << "";
        QTest::newRow("left with escape on a link, shown again")
            << QStringList{"Tab", "Esc"} << true << "";
    }
    // The window at rest shows what a window whose labels take no focus shows, whether fresh or
    // shown again after the keyboard was used in it; a focused control is marked inside its own
    // box only.
    void focusIsMarkedOnlyWhileTheKeyboardIsUsed()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, showAgain);
        QFETCH(QString, marked);
        FakeShell shell;
        ScriptedDialogs dialogs;
        // The reference picture comes from a window whose three active labels take no focus. Its
        // scope destroys that window before the real one is built.
        QImage plain;
        {
            frmAbout unfocusable(shell, dialogs);
            for (int number : {8, 10, 11})
                label(unfocusable, number)->setFocusPolicy(Qt::NoFocus);
            QVERIFY(showActive(unfocusable));
            plain = unfocusable.grab().toImage();
        }
        frmAbout window(shell, dialogs);
        QVERIFY(showActive(window));
        // A fresh window must match pixel for pixel, so nothing is marked before a key is used.
        QCOMPARE(window.grab().toImage(), plain);

        typeKeys(window, keys);
        // Close and Escape hide the window. Shown again, it must have lost any focus marking.
        if (showAgain) {
            QVERIFY(!window.isVisible());
            QVERIFY(showActive(window));
        }

        const QRect changed = differingBox(window.grab().toImage(), plain);
        if (marked.isEmpty()) {
            QCOMPARE(changed, QRect());
            return;
        }
        const QWidget* control = window.findChild<QWidget*>(marked);
        // The control's own box in window coordinates; every changed pixel must lie inside it.
        const QRect box(control->mapTo(&window, QPoint()), control->size());
        QVERIFY(!changed.isEmpty());
        QVERIFY2(box.contains(changed), qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                                       .arg(changed.x())
                                                       .arg(changed.y())
                                                       .arg(changed.width())
                                                       .arg(changed.height())));
    }

    void hoverColoursChangeOnlyOnTheirOwnMoves_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QColor>("mail");
        QTest::addColumn<QColor>("web");
        QTest::addColumn<QColor>("close");

        // Entering an active label colours it: red for a link, white for close. Only the bare
        // frame turns all three back to blue. Plain labels, the strip beside the frame and leaving
        // the window change nothing, so "link onto the other link" leaves both red.
        QTest::newRow("mail link turns red") << QStringList{"Label10"} << red << blue << blue;
        QTest::newRow("web link turns red") << QStringList{"Label11"} << blue << red << blue;
        QTest::newRow("close label turns white") << QStringList{"Label8"} << blue << blue << white;
        QTest::newRow("bare frame turns all three blue")
            << QStringList{"Label10", "Label11", "Label8", "Frame1"} << blue << blue << blue;
        QTest::newRow("link onto a plain label stays red")
            << QStringList{"Label10", "Label3"} << red << blue << blue;
        QTest::newRow("link onto the other link: both red")
            << QStringList{"Label10", "Label11"} << red << red << blue;
        QTest::newRow("link straight out of the window stays red")
            << QStringList{"Label11", "outside"} << blue << red << blue;
        QTest::newRow("strip beside the frame changes nothing")
            << QStringList{"Label10", "Label8", "strip"} << red << blue << white;
        QTest::newRow("title, rules, keys and author change nothing")
            << QStringList{"Label10", "Label1", "Label2", "Label7", "Label9"} << red << blue
            << blue;
        QTest::newRow("red again after the frame")
            << QStringList{"Label10", "Frame1", "Label10"} << red << blue << blue;
        QTest::newRow("back in from outside over a plain label")
            << QStringList{"Label8", "outside", "Label5"} << blue << blue << white;
    }
    void hoverColoursChangeOnlyOnTheirOwnMoves()
    {
        QFETCH(QStringList, path);
        QFETCH(QColor, mail);
        QFETCH(QColor, web);
        QFETCH(QColor, close);
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        QVERIFY(showAway(window));
        for (const QString& target : path)
            movePointer(window, target);
        QCOMPARE(colourOf(window, 10), mail);
        QCOMPARE(colourOf(window, 11), web);
        QCOMPARE(colourOf(window, 8), close);
        // Label1 is blue, Label3 dark red, and Label2 and Label9 dark blue, as in the layout rows.
        for (int number : {1, 2, 3, 9}) // the other labels never change
            QCOMPARE(colourOf(window, number), number == 1   ? blue
                                               : number == 3 ? darkRed
                                                             : darkBlue);
    }

    void clickOnALinkHandsItsOwnTextToTheShell_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("document");
        QTest::newRow("mail") << "Label10" << AuthorLinks::mailLink.toString();
        QTest::newRow("web") << "Label11" << AuthorLinks::webLink.toString();
    }
    void clickOnALinkHandsItsOwnTextToTheShell()
    {
        QFETCH(QString, link);
        QFETCH(QString, document);
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        QVERIFY(showAway(window));
        // The label's text is changed first, so the shell must receive what the label shows at
        // click time and not a stored link.
        window.findChild<QLabel*>(link)->setText(document + QStringLiteral("/x"));
        click(window, link);
        QCOMPARE(shell.documents, QStringList{document + QStringLiteral("/x")});
        QVERIFY(dialogs.messages.isEmpty());
        // Opening a link leaves the window shown.
        QVERIFY(window.isVisible());
    }

    void shellFailureIsToldAndTheWindowStaysAsItWas()
    {
        FakeShell shell;
        // Answer 31 is one of the failures with its own message.
        shell.answer = 31;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        QVERIFY(showAway(window));
        movePointer(window, QStringLiteral("Label11"));
        click(window, QStringLiteral("Label11"));
        QCOMPARE(dialogs.messages,
                 QStringList{QStringLiteral("Для расширения не найдено ассоциации!")});
        QVERIFY(window.isVisible());
        // The failure message leaves the hover colours as they were: the web link is still red
        // from the move, and the mail link is untouched.
        QCOMPARE(colourOf(window, 11), red);
        QCOMPARE(colourOf(window, 10), blue);
    }

    void releaseAwayFromTheLinkOpensNothing()
    {
        FakeShell shell;
        ScriptedDialogs dialogs;
        frmAbout window(shell, dialogs);
        QVERIFY(showAway(window));
        // The press lands on the mail link and the release on the bare frame. The link opens only
        // when the release is over it too.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {},
                          placeOf(window, QStringLiteral("Label10")));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {},
                            placeOf(window, QStringLiteral("Frame1")));
        QVERIFY(shell.documents.isEmpty());
    }

    void openLinkTellsEachShellAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message"); // empty: opened, no message

        const QString unknown = QStringLiteral("Неизвестная ошибка!");
        const struct {
            int answer;
            const char* message;
        } told[] = {
            {2, "Файл не найден!"},
            {3, "Путь не найден!"},
            {5, "Доступ запрещен!"},
            {8, "Не хватает памяти!"},
            {11, "Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!"},
            {26, "Произошло нарушение защиты для разд. ресурса!"},
            {27, "Неполная или неверная ассоциация для файла!"},
            {28, "Истек тайм-аут у сервера DDE!"},
            {29, "Неудачное завершение DDE-транзакции!"},
            {30, "Сервер DDE занят!"},
            {31, "Для расширения не найдено ассоциации!"},
            {32, "DLL не найдена!"},
        };
        // Answers listed with their own message get that message. Any other answer up to 32,
        // including 0, negatives and the smallest int, gets the unknown-error message. Answers
        // from 33 up to the largest int open with no message.
        for (const auto& row : told)
            QTest::addRow("%d told", row.answer) << row.answer << QString::fromUtf8(row.message);
        // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not
        // fit an int, and negating it would give a wider type.
        for (int answer : {0, 1, -1, -2147483647 - 1, 4, 6, 7, 9, 10})
            QTest::addRow("%d unknown", answer) << answer << unknown;
        for (int answer = 12; answer <= 25; ++answer)
            QTest::addRow("%d unknown", answer) << answer << unknown;
        for (int answer : {33, 34, 42, 2147483647})
            QTest::addRow("%d opened", answer) << answer << QString();
    }
    void openLinkTellsEachShellAnswer()
    {
        QFETCH(int, answer);
        QFETCH(QString, message);
        FakeShell shell;
        shell.answer = answer;
        ScriptedDialogs dialogs;
        const QString link = AuthorLinks::webLink.toString();
        // OpenLink is called without any window, so its mapping from answer to message is tested
        // on its own.
        OpenLink(shell, dialogs, link);
        QCOMPARE(shell.documents, QStringList{link});
        QCOMPARE(dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
    }

    void startDocReturnsTheShellAnswerUnchanged()
    {
        FakeShell shell;
        for (int answer : {-5, 0, 32, 33, 4711}) {
            shell.answer = answer;
            // StartDoc passes back whatever the shell answers, negatives and large values
            // included, without mapping them.
            QCOMPARE(StartDoc(shell, QStringLiteral("mailto:a@b")), answer);
        }
    }

    void closeLabelHidesAndTheWindowComesBackAsLeft()
    {
        MainWindowFixture f;
        QPointer<QWidget> first, second;
        whenModal([&](QWidget* w) {
            first = w;
            // A null window leaves first null, and the QVERIFY after showAbout fails.
            if (!w)
                return;
            parkPointer(*w);
            movePointer(*w, QStringLiteral("Label10"));
            // Moving from the mail link onto close leaves the mail link red and turns close white.
            movePointer(*w, QStringLiteral("Label8"));
            click(*w, QStringLiteral("Label8"));
            if (w->isVisible())
                w->hide();
        });
        f.window.showAbout();
        QVERIFY(first);
        // Hidden, not destroyed: the QPointer still holds the window.
        QVERIFY(!first->isVisible());

        whenModal([&](QWidget* w) {
            second = w;
            if (w)
                w->hide();
        });
        f.window.showAbout();
        // The same object comes back, with close still white and the mail link still red, so
        // hiding keeps the window and its state.
        QCOMPARE(second, first);
        QCOMPARE(colourOf(*first, 8), white);
        QCOMPARE(colourOf(*first, 10), red);
    }

    // Opened with J from the well, the window goes with Escape as with «Закрыть»: hidden, and
    // kept as it was left.
    void escapeHidesTheWindowOpenedByItsKey()
    {
        MainWindowFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QPointer<QWidget> first;
        bool hiddenByEscape = false;
        // J pressed on the well opens the about window.
        const auto aboutKey = [&] { QTest::keyClick(f.window.well(), Qt::Key_J); };
        whenCommandOpens(aboutKey, [&](QWidget* w) {
            first = w;
            if (!w)
                return;
            if (QTest::qWaitForWindowActive(w)) {
                parkPointer(*w);
                movePointer(*w, QStringLiteral("Label8"));
                QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
                // Recorded before the fallback hide below, so it reflects Escape alone.
                hiddenByEscape = !w->isVisible();
            }
            if (w->isVisible())
                w->hide();
        });
        QVERIFY(qobject_cast<frmAbout*>(first.data()));
        QVERIFY(hiddenByEscape);

        QPointer<QWidget> second;
        whenCommandOpens(aboutKey, [&](QWidget* w) {
            second = w;
            if (w)
                w->hide();
        });
        // The window opened by the key is the same one again, and close keeps the white it had
        // when Escape hid it.
        QCOMPARE(second, first);
        QCOMPARE(colourOf(*first, 8), white);
    }

    void closeBoxDiscardsTheWindowAndTheNextOneIsNew()
    {
        MainWindowFixture f;
        QPointer<QWidget> first;
        whenModal([&](QWidget* w) {
            first = w;
            if (!w)
                return;
            parkPointer(*w);
            movePointer(*w, QStringLiteral("Label8"));
            // close(), unlike hide(), discards the window.
            w->close();
        });
        f.window.showAbout();
        // A null QPointer means the window object is gone by the time showAbout returns, and no
        // frmAbout remains under the main window.
        QVERIFY(!first);
        QVERIFY(!f.window.findChild<frmAbout*>());

        QColor closeColour, mailColour;
        QString title;
        whenModal([&](QWidget* w) {
            if (!w)
                return;
            closeColour = colourOf(*w, 8);
            mailColour = colourOf(*w, 10);
            title = label(*w, 1)->text();
            w->hide();
        });
        f.window.showAbout();
        // A new window starts with every active label blue and the title built from the program's
        // version.
        QCOMPARE(closeColour, blue);
        QCOMPARE(mailColour, blue);
        QCOMPARE(title, QStringLiteral("ZEMBRIT вер " ZEMBRIT_RELEASE));
        QVERIFY(f.window.findChild<frmAbout*>());
    }

    void aboutCommandOfMainWindowOpensTheWindowModallyOverIt()
    {
        MainWindowFixture f;
        QPointer<QWidget> seen;
        QWidget* owner = nullptr;
        bool modal = false;
        // The About command's menu action must be enabled before it is triggered.
        QVERIFY(f.window.menuAction(Command::About)->isEnabled());
        whenCommandOpens([&] { f.window.menuAction(Command::About)->trigger(); },
                         [&](QWidget* w) {
                             seen = w;
                             if (!w)
                                 return;
                             owner = w->parentWidget();
                             modal = w->isModal();
                             click(*w, QStringLiteral("Label8"));
                             if (w->isVisible())
                                 w->hide();
                         });
        QVERIFY(qobject_cast<frmAbout*>(seen.data()));
        // The window's parent is the main window, and it is modal.
        QCOMPARE(owner, &f.window);
        QVERIFY(modal);
        QVERIFY(!seen->isVisible());
    }

    void linkOfTheMainWindowsAboutGoesToItsShell()
    {
        MainWindowFixture f;
        // Answer 2 makes the fixture's shell fail, so the message must come through the main
        // window's own dialogs.
        f.shell.answer = 2;
        whenModal([&](QWidget* w) {
            if (!w)
                return;
            if (QTest::qWaitForWindowExposed(w)) {
                parkPointer(*w);
                click(*w, QStringLiteral("Label11"));
            }
            w->hide();
        });
        f.window.showAbout();
        // The main window's about window uses the fixture's shell and dialogs, not new ones.
        QCOMPARE(f.shell.documents, QStringList{AuthorLinks::webLink.toString()});
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Файл не найден!")});
    }
};

// QTEST_MAIN builds the QApplication the widgets need. The .moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
