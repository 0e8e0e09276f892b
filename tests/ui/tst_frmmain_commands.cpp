// The commands of the main window as the player gives them: clicks on the menu bar and keys
// on the well, on the offscreen platform.

#include "fakes/fakewindow.h"
#include "fixtures/mainwindowfixture.h"
#include "fixtures/recordsfixture.h"
#include "fixtures/whenmodal.h"
#include "platform/language.h"
#include "support/cellpictures.h"
#include "ui/wellview.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Deals grey, blue, lime and cyan from the top, and shows the window; the records are those of
// the folder given.
struct MainWindowGame : MainWindowFixture {
    explicit MainWindowGame(const QString& recordsFolder = QString())
        : MainWindowFixture(recordsFolder, {0.0, 0.25, 0.5, 0.75})
    {
        window.show();
    }

    // A left click in the middle of the item on the menu bar.
    bool click(Command item)
    {
        QMenuBar* bar = window.menuBar();
        const QRect box = bar->actionGeometry(window.menuAction(item));
        if (box.isEmpty() || !bar->rect().contains(box))
            return false; // not shown on the bar itself
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, box.center());
        return true;
    }

    // The colour shown in the middle of a cell of the well.
    QRgb cell(int x, int y) const { return window.well()->pixelAt(cellBox(x, y, 1).center()); }

    // Whether the well shows the dealt column with its top in row y of column x.
    bool showsColumn(int x, int y, ColumnColors colours = {8, 9, 10, 11}) const
    {
        for (int i = 0; i < 4; ++i)
            if (cell(x, y + i) != paletteRgb(colours[static_cast<std::size_t>(i)]))
                return false;
        return true;
    }

    QString menuStates() const
    {
        return menuStatesText(
            [this](Command item) { return window.menuAction(item)->isEnabled(); });
    }

    // Presses the item as assistive technology does: through its accessible interface on the
    // menu bar, by its name there.
    bool pressThroughAccessibility(const QString& name)
    {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window.menuBar());
        for (int i = 0; bar && i < bar->childCount(); ++i) {
            QAccessibleInterface* item = bar->child(i);
            if (item && item->text(QAccessible::Name) == name && item->actionInterface()) {
                item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                return true;
            }
        }
        return false;
    }

    // Gives one command as the player or assistive technology does: "item:О программе" presses
    // the item through its accessible interface, anything else is a key typed on the well.
    bool give(const QString& input)
    {
        if (input.startsWith(u"item:"))
            return pressThroughAccessibility(input.mid(5));
        const QKeyCombination key = QKeySequence(input)[0];
        if (key.key() == Qt::Key_unknown)
            return false;
        // The typed text as the keyboard gives it: a lower-case letter, Cyrillic included.
        const QString text = input.size() == 1 ? input.toLower() : QString();
        QTest::sendKeyEvent(QTest::Click, window.well(), key.key(), text, Qt::NoModifier);
        return true;
    }
};

// The modal windows that come while it lives, each noted as it is seen open, then hidden:
// its class, whether the command that opened it had returned by then, and where the falling
// column stood.
struct WindowWatch {
    struct Sighting {
        QString window;
        bool afterReturn;
        int columnX;
    };

    WindowWatch(const bool& returned, const Ml& ml)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, &returned, &ml] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            seen.push_back({QString::fromLatin1(w->metaObject()->className()), returned,
                            ml.CurColumn() ? ml.CurColumn()->X() : 0});
            w->hide();
        });
        timer.start(10);
    }

    QTimer timer;
    std::vector<Sighting> seen;
};

// A records folder that holds one record, so that the records command opens its window.
struct OneRecord {
    QTemporaryDir folder;
    bool written = folder.isValid() &&
                   recordsfixture::writePlainText(folder.path(), QStringLiteral("Вася == 50\n"));
};

// Long enough for a loaded machine; a window that comes ends the wait at once.
constexpr int WindowWaitMs = 30000;

} // namespace

class TestFrmMainCommands : public QObject {
    Q_OBJECT
private slots:
    void startItemRestartsOnlyAGameStartedFromTheMenu_data();
    void startItemRestartsOnlyAGameStartedFromTheMenu();
    void pauseItemPausesAndResumesWithTheWellFocused();
    void pauseByKeyIsNotResumedFromTheMenu();
    void pauseItemIsDisabledAtProgramStart();
    void exitItemEndsAGameStartedByKey();
    void modifiersLeaveTheSteeringKeysAlone_data();
    void modifiersLeaveTheSteeringKeysAlone();
    void windowCommandsReturnBeforeTheirWindowOpens_data();
    void windowCommandsReturnBeforeTheirWindowOpens();
    void commandsBehindAWindowCommandWaitForItsWindow_data();
    void commandsBehindAWindowCommandWaitForItsWindow();
    void windowCommandsGivenInAClearingOpenOneAfterTheOther();
    void exitWaitsForNoWindowCommand_data();
    void exitWaitsForNoWindowCommand();
    void menuMnemonicsWorkOnEitherKeyboardLayout_data();
    void menuMnemonicsWorkOnEitherKeyboardLayout();
    void pauseAndResumeAreToldToAScreenReader_data();
    void pauseAndResumeAreToldToAScreenReader();
    void itemsPressedDuringTheGameOverDoNothing_data();
    void itemsPressedDuringTheGameOverDoNothing();
};

void TestFrmMainCommands::startItemRestartsOnlyAGameStartedFromTheMenu_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<QString>("menuWhileRunning"); // Start Pause About Rec Exit
    QTest::addColumn<bool>("restarts");

    QTest::newRow("started from the menu bar") << true << "Start+ Pause+ About+ Rec+ Exit+" << true;
    QTest::newRow("started with the start key")
        << false << "Start- Pause+ About- Rec- Exit+" << false;
}

void TestFrmMainCommands::startItemRestartsOnlyAGameStartedFromTheMenu()
{
    QFETCH(bool, fromMenu);
    QFETCH(QString, menuWhileRunning);
    QFETCH(bool, restarts);

    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    if (fromMenu)
        QVERIFY(g.click(Command::Start));
    else
        QTest::keyClick(g.window.well(), Qt::Key_G);
    QVERIFY(g.showsColumn(5, 1));
    QCOMPARE(g.menuStates(), menuWhileRunning);
    QVERIFY(g.timer.fire());
    QVERIFY(g.showsColumn(5, 2));

    QVERIFY(g.click(Command::Start));

    QCOMPARE(g.showsColumn(5, 1), restarts);
    QCOMPARE(g.showsColumn(5, 2), !restarts);
    QCOMPARE(g.cell(5, 5), restarts ? paletteRgb(EMPTY) : paletteRgb(11));
    QCOMPARE(int(g.ml.CurColumn()->Y()), restarts ? 1 : 2);
    QCOMPARE(g.menuStates(), menuWhileRunning);
}

void TestFrmMainCommands::pauseItemPausesAndResumesWithTheWellFocused()
{
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    QVERIFY(g.click(Command::Start));
    QVERIFY(g.window.well()->hasFocus());

    QVERIFY(g.click(Command::Pause));
    QVERIFY(!g.timer.isEnabled());
    QCOMPARE(g.menuStates(),
             QStringLiteral("Start+ Pause+ About+ Rec+ Exit+")); // the same item resumes
    g.window.well()->clearFocus();
    QVERIFY(!g.window.well()->hasFocus());

    QVERIFY(g.click(Command::Pause));
    QVERIFY(g.timer.isEnabled());
    QVERIFY(g.window.well()->hasFocus());
    QCOMPARE(g.menuStates(), QStringLiteral("Start+ Pause+ About+ Rec+ Exit+"));
}

void TestFrmMainCommands::pauseByKeyIsNotResumedFromTheMenu()
{
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QTest::keyClick(g.window.well(), Qt::Key_G);
    QTest::keyClick(g.window.well(), Qt::Key_F);
    QVERIFY(!g.timer.isEnabled());
    QCOMPARE(g.menuStates(), QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));

    QVERIFY(g.click(Command::Pause));
    QVERIFY(!g.timer.isEnabled());

    QTest::keyClick(g.window.well(), Qt::Key_F);
    QVERIFY(g.timer.isEnabled());
    QCOMPARE(g.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));
}

void TestFrmMainCommands::pauseItemIsDisabledAtProgramStart()
{
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QCOMPARE(g.menuStates(), QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));

    QVERIFY(g.click(Command::Pause));

    QVERIFY(!g.timer.isEnabled());
    QVERIFY(!g.ml.CurColumn());
}

void TestFrmMainCommands::exitItemEndsAGameStartedByKey()
{
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QTest::keyClick(g.window.well(), Qt::Key_G);
    QCOMPARE(g.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));

    QVERIFY(g.click(Command::Exit));

    QCOMPARE(g.ended, 1);
}

void TestFrmMainCommands::modifiersLeaveTheSteeringKeysAlone_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("x");
    QTest::addColumn<QList<int>>("colours");

    const struct {
        const char* name;
        Qt::Key key;
        int x;
        QList<int> colours;
    } keys[] = {
        {"left", Qt::Key_Left, 4, {8, 9, 10, 11}},
        {"right", Qt::Key_Right, 6, {8, 9, 10, 11}},
        {"down", Qt::Key_Down, 5, {11, 8, 9, 10}},
        {"up", Qt::Key_Up, 5, {9, 10, 11, 8}},
    };
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
    } mods[] = {
        {"alone", Qt::NoModifier},
        {"with shift", Qt::ShiftModifier},
        {"with control", Qt::ControlModifier},
        {"with shift and control", Qt::ShiftModifier | Qt::ControlModifier},
        {"on the keypad", Qt::KeypadModifier},
    };
    for (const auto& k : keys)
        for (const auto& m : mods)
            QTest::addRow("%s %s", k.name, m.name)
                << int(k.key) << int(m.modifiers.toInt()) << k.x << k.colours;
}

void TestFrmMainCommands::modifiersLeaveTheSteeringKeysAlone()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, x);
    QFETCH(QList<int>, colours);

    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QTest::keyClick(g.window.well(), Qt::Key_G);

    QTest::keyClick(g.window.well(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    ColumnColors expected{};
    for (int i = 0; i < 4; ++i)
        expected[static_cast<std::size_t>(i)] = static_cast<ColorCode>(colours[i]);
    QVERIFY(g.showsColumn(x, 1, expected));
    if (x != 5)
        QCOMPARE(g.cell(5, 1), paletteRgb(EMPTY));
}

void TestFrmMainCommands::windowCommandsReturnBeforeTheirWindowOpens_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("window");

    QTest::newRow("«О программе» through assistive technology") << "item:О программе"
                                                                << "frmAbout";
    QTest::newRow("«Рекорды» through assistive technology") << "item:Рекорды"
                                                            << "frmRec";
    QTest::newRow("J on the well") << "J" << "frmAbout";
    QTest::newRow("Cyrillic o on the well") << QStringLiteral("О") << "frmAbout";
    QTest::newRow("H on the well") << "H" << "frmRec";
    QTest::newRow("Cyrillic er on the well") << QStringLiteral("Р") << "frmRec";
}

// A command that opens a window returns at once, and the window opens right after: a screen
// reader that presses the menu item over the accessibility bus gets its answer while the window
// is open.
void TestFrmMainCommands::windowCommandsReturnBeforeTheirWindowOpens()
{
    QFETCH(QString, input);
    QFETCH(QString, window);
    const OneRecord records;
    QVERIFY(records.written);
    MainWindowGame g(records.folder.path());
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    bool returned = false;
    WindowWatch watch(returned, g.ml);

    QVERIFY(g.give(input));
    returned = true;

    QTRY_VERIFY_WITH_TIMEOUT(!watch.seen.empty(), WindowWaitMs);
    QCOMPARE(watch.seen.size(), std::size_t(1));
    QCOMPARE(watch.seen[0].window, window);
    QVERIFY2(watch.seen[0].afterReturn, "the command returned only once its window had closed");
    QVERIFY(g.dialogs.messages.isEmpty());
}

void TestFrmMainCommands::commandsBehindAWindowCommandWaitForItsWindow_data()
{
    QTest::addColumn<QStringList>("inputs"); // given at once, in a game paused by key
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<int>("xWhileOpen"); // the column's, while the first window is open
    QTest::addColumn<int>("xAfterwards");
    QTest::addColumn<QString>("menuAfterwards");

    const QString paused = QStringLiteral("Start+ Pause- About+ Rec+ Exit+");
    const QString running = QStringLiteral("Start- Pause+ About- Rec- Exit+");
    QTest::newRow("an arrow after the About key")
        << QStringList{"J", "Left"} << QStringList{"frmAbout"} << 5 << 4 << paused;
    QTest::newRow("an arrow after «О программе»")
        << QStringList{"item:О программе", "Left"} << QStringList{"frmAbout"} << 5 << 4 << paused;
    QTest::newRow("an arrow after «Рекорды»")
        << QStringList{"item:Рекорды", "Right"} << QStringList{"frmRec"} << 5 << 6 << paused;
    // The pause key resumes the game, which disables «О программе»: the item pressed before
    // that is no longer chosen, as a disabled item cannot be.
    QTest::newRow("«О программе» after the pause key that disables it")
        << QStringList{"J", "F", "item:О программе"} << QStringList{"frmAbout"} << 5 << 5
        << running;
    QTest::newRow("the records key after the About key")
        << QStringList{"J", "H"} << QStringList{"frmAbout", "frmRec"} << 5 << 5 << paused;
}

// Commands given while one that opens a window waits are carried out after it, in order: they
// wait for its window as they would have waited on the window itself.
void TestFrmMainCommands::commandsBehindAWindowCommandWaitForItsWindow()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, windows);
    QFETCH(int, xWhileOpen);
    QFETCH(int, xAfterwards);
    QFETCH(QString, menuAfterwards);
    const OneRecord records;
    QVERIFY(records.written);
    MainWindowGame g(records.folder.path());
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QTest::keyClick(g.window.well(), Qt::Key_G);
    QTest::keyClick(g.window.well(), Qt::Key_F);
    QVERIFY(g.showsColumn(5, 1));
    bool returned = false;
    WindowWatch watch(returned, g.ml);

    for (const QString& input : inputs)
        QVERIFY(g.give(input));
    returned = true;

    QTRY_VERIFY_WITH_TIMEOUT(watch.seen.size() >= std::size_t(windows.size()), WindowWaitMs);
    QStringList seen;
    for (const auto& sighting : watch.seen)
        seen << sighting.window;
    QCOMPARE(seen, windows);
    QCOMPARE(watch.seen[0].columnX, xWhileOpen);
    QVERIFY(g.ml.CurColumn());
    QCOMPARE(int(g.ml.CurColumn()->X()), xAfterwards);
    QCOMPARE(g.menuStates(), menuAfterwards);
}

// «О программе» and «Рекорды» pressed while a landing is cleared, the first handed on by the
// event loop while the clearing goes on, the second only once it has ended: both wait for the
// clearing, and the records window for the About window.
void TestFrmMainCommands::windowCommandsGivenInAClearingOpenOneAfterTheOther()
{
    const OneRecord records;
    QVERIFY(records.written);
    MainWindowGame g(records.folder.path());
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    // From the menu bar, so that both items stay enabled while the game runs.
    QVERIFY(g.click(Command::Start));
    // Four equal columns side by side: the last one's landing clears four rows.
    for (int x = 1; x <= 4; ++x) {
        QVERIFY(g.showsColumn(5, 1));
        for (int step = 5; step > x; --step)
            QTest::keyClick(g.window.well(), Qt::Key_Left);
        if (x == 4) {
            g.events.onEvents = [&g, point = 0]() mutable {
                if (++point == 1) {
                    g.give(QStringLiteral("item:О программе"));
                    QCoreApplication::processEvents();
                } else if (point == 2) {
                    g.give(QStringLiteral("item:Рекорды"));
                }
            };
        }
        bool returned = false;
        WindowWatch watch(returned, g.ml);
        QTest::keyClick(g.window.well(), Qt::Key_Space);
        if (x < 4) {
            QVERIFY(g.timer.fire());
            continue;
        }
        g.events.onEvents = nullptr;
        returned = true;
        QTRY_VERIFY_WITH_TIMEOUT(watch.seen.size() >= 2, WindowWaitMs);
        QStringList seen;
        for (const auto& sighting : watch.seen)
            seen << sighting.window;
        QCOMPARE(seen, (QStringList{"frmAbout", "frmRec"}));
    }
    QVERIFY(g.events.count > 2);
}

void TestFrmMainCommands::exitWaitsForNoWindowCommand_data()
{
    QTest::addColumn<QStringList>("inputs"); // given at once, in a game paused by key
    QTest::addColumn<QString>("window");

    QTest::newRow("D after J") << QStringList{"J", "D"} << "frmAbout";
    QTest::newRow("Cyrillic ve after «Рекорды»")
        << QStringList{"item:Рекорды", QStringLiteral("В")} << "frmRec";
}

// The exit key, as the exit item, ends the program at once, also while a command that opens a
// window waits for the event loop.
void TestFrmMainCommands::exitWaitsForNoWindowCommand()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, window);
    const OneRecord records;
    QVERIFY(records.written);
    MainWindowGame g(records.folder.path());
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QTest::keyClick(g.window.well(), Qt::Key_G);
    QTest::keyClick(g.window.well(), Qt::Key_F);
    bool returned = false;
    WindowWatch watch(returned, g.ml);

    for (const QString& input : inputs)
        QVERIFY(g.give(input));
    returned = true;

    QCOMPARE(g.ended, 1);
    QVERIFY(watch.seen.empty());
    // The program's end is the test's to carry out: the window command still comes.
    QTRY_VERIFY_WITH_TIMEOUT(!watch.seen.empty(), WindowWaitMs);
    QCOMPARE(watch.seen[0].window, window);
}

void TestFrmMainCommands::menuMnemonicsWorkOnEitherKeyboardLayout_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");        // as Qt hands it on with Alt
    QTest::addColumn<QString>("item");   // the item chosen; empty: none
    QTest::addColumn<QString>("greyed"); // the item disabled before; empty: none
    // On a Latin layout Qt reads Alt with a letter key as the Latin letter, so that a Cyrillic
    // underlined letter answers to the Latin one on its key as well (П is on G); on a Russian
    // layout without a Latin group as the Cyrillic letter, so that a Latin underlined letter
    // answers to the Cyrillic one on its key (S is on Ы).
    const struct {
        const char* language;
        const char* name;
        int key;
        const char* item;
        const char* greyed = "";
    } rows[] = {
        {"ru", "Alt+G, П's key", Qt::Key_G, "Start"},
        {"ru", "Alt+П", 0x41F, "Start"},
        {"ru", "Alt+F, а's key", Qt::Key_F, "Pause"},
        {"ru", "Alt+А", 0x410, "Pause"},
        {"ru", "Alt+J, О's key", Qt::Key_J, "About"},
        {"ru", "Alt+H, Р's key", Qt::Key_H, "Rec"},
        {"ru", "Alt+Р", 0x420, "Rec"},
        {"ru", "Alt+D, В's key", Qt::Key_D, "Exit"},
        {"ru", "Alt+S, no item's", Qt::Key_S, ""},
        {"en", "Alt+S", Qt::Key_S, "Start"},
        {"en", "Alt+P", Qt::Key_P, "Pause"},
        {"en", "Alt+A", Qt::Key_A, "About"},
        {"en", "Alt+H", Qt::Key_H, "Rec"},
        {"en", "Alt+R, no item's", Qt::Key_R, ""},
        {"en", "Alt+X", Qt::Key_X, "Exit"},
        {"en", "Alt+G, no item's", Qt::Key_G, ""},
        {"en", "Alt+Ы, S's key", 0x42B, "Start"},
        {"en", "Alt+ы in lower case", 0x44B, "Start"},
        {"en", "Alt+З, P's key", 0x417, "Pause"},
        {"en", "Alt+Ф, A's key", 0x424, "About"},
        {"en", "Alt+Ч, X's key", 0x427, "Exit"},
        {"en", "Alt+П, no item's", 0x41F, ""},
        {"en", "Alt+З with the pause item greyed", 0x417, "", "Pause"},
        {"ru", "Alt+F with the pause item greyed", Qt::Key_F, "", "Pause"},
    };
    for (const auto& row : rows)
        QTest::addRow("%s: %s", row.language, row.name)
            << QString::fromLatin1(row.language) << row.key << QString::fromLatin1(row.item)
            << QString::fromLatin1(row.greyed);
}

void TestFrmMainCommands::menuMnemonicsWorkOnEitherKeyboardLayout()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(QString, item);
    QFETCH(QString, greyed);
    const GameLanguage installed(language);
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QVERIFY(g.click(Command::Start)); // so that the pause item is enabled
    if (greyed == u"Pause") {
        QVERIFY(g.give(QStringLiteral("F"))); // the pause key greys its item as it pauses
        QVERIFY(!g.window.menuAction(Command::Pause)->isEnabled());
    }
    const struct {
        const char* name;
        Command item;
    } items[] = {{"Start", Command::Start},
                 {"Pause", Command::Pause},
                 {"About", Command::About},
                 {"Rec", Command::Records},
                 {"Exit", Command::Exit}};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& i : items)
        spies.push_back(
            std::make_unique<QSignalSpy>(g.window.menuAction(i.item), &QAction::triggered));
    const auto press = [&] {
        QTest::sendKeyEvent(QTest::Click, g.window.well(), Qt::Key(key), QChar(key).toLower(),
                            Qt::AltModifier);
    };
    if (item == u"About")
        whenCommandOpens(press, [](QWidget* about) {
            if (about) // none when the key did not reach the item
                about->hide();
        });
    else
        press();

    QCoreApplication::processEvents();
    QString chosen;
    for (std::size_t i = 0; i < spies.size(); ++i)
        if (spies[i]->count() > 0)
            chosen += QString::fromLatin1(items[i].name);
    QCOMPARE(chosen, item);
}

void TestFrmMainCommands::pauseAndResumeAreToldToAScreenReader_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("told");

    const QStringList russian = {QStringLiteral("Игра на паузе"),
                                 QStringLiteral("Игра продолжается")};
    const QStringList english = {"Game paused", "Game resumed"};
    QTest::newRow("ru: the pause key") << "ru" << QStringList{"G", "F", "F"} << russian;
    QTest::newRow("ru: Cyrillic a")
        << "ru" << QStringList{"G", QStringLiteral("А"), QStringLiteral("А")} << russian;
    QTest::newRow("ru: «Пауза» through assistive technology")
        << "ru"
        << QStringList{QStringLiteral("item:Пуск"), QStringLiteral("item:Пауза"),
                       QStringLiteral("item:Пауза")}
        << russian;
    // A new game is no resume, and the well no longer tells of the pause.
    QTest::newRow("ru: a pause and a new game")
        << "ru" << QStringList{"G", "F", "G"} << QStringList{russian[0], QString()};
    QTest::newRow("en: the pause key") << "en" << QStringList{"G", "F", "F"} << english;
    QTest::newRow("en: Pause through assistive technology")
        << "en" << QStringList{"item:Start", "item:Pause", "item:Pause"} << english;
}

// A pause and a resume change nothing that has the focus: the window tells of them, and the
// well keeps what it told for a screen reader that asks (the announcement itself goes out only
// while a screen reader listens).
void TestFrmMainCommands::pauseAndResumeAreToldToAScreenReader()
{
    QFETCH(QString, language);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, told);
    const GameLanguage installed(language);
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QAccessibleInterface* well = QAccessible::queryAccessibleInterface(g.window.well());
    QVERIFY(well);

    QStringList heard; // each change, none while empty at first
    QString was;
    for (const QString& input : inputs) {
        QVERIFY2(g.give(input), qPrintable(input));
        if (const QString now = well->text(QAccessible::Description); now != was)
            heard << (was = now);
    }

    QCOMPARE(heard, told);
}

void TestFrmMainCommands::itemsPressedDuringTheGameOverDoNothing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("ru") << "ru" << QStringLiteral("Игра окончена!");
    QTest::newRow("en") << "en" << "Game over!";
}

// While the game-over message is open, only the exit may be chosen: the other items, pressed
// through assistive technology, neither start a game over the one that ended nor pause it.
void TestFrmMainCommands::itemsPressedDuringTheGameOverDoNothing()
{
    QFETCH(QString, language);
    QFETCH(QString, message);
    const GameLanguage installed(language);
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QVERIFY(g.click(Command::Start)); // which leaves the start item enabled while it runs
    for (int y = 5; y <= Board::Height; ++y)
        g.well.board(5, y) = static_cast<ColorCode>(8 + y % 5); // no four alike
    QVERIFY(g.timer.fire());                                    // lands in rows 1..4
    g.window.scoreBox().setText(QStringLiteral("42"));

    QString menuWhileOver;
    g.dialogs.onMessage = [&](const QString&) {
        menuWhileOver = g.menuStates();
        for (const Command item :
             {Command::Start, Command::Pause, Command::About, Command::Records})
            QVERIFY(g.pressThroughAccessibility(g.window.menuAction(item)->text().remove(u'&')));
    };
    QVERIFY(g.timer.fire()); // finds row 4 of column 5 taken

    QCOMPARE(menuWhileOver, QStringLiteral("Start- Pause- About- Rec- Exit+"));
    QCOMPARE(g.dialogs.messages, QStringList{message});
    QCOMPARE(g.window.scoreBox().text(), QStringLiteral("42"));
    QVERIFY(!g.timer.isEnabled());
    QCOMPARE(g.menuStates(), QStringLiteral("Start+ Pause- About+ Rec+ Exit+"));
    QVERIFY(!g.timer.fire()); // and no second game over
    QCOMPARE(g.dialogs.messages.size(), 1);
}

QTEST_MAIN(TestFrmMainCommands)
#include "tst_frmmain_commands.moc"
