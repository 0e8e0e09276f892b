// The commands of the main window as the player gives them: clicks on the menu bar and keys
// on the well, on the offscreen platform.

#include "fakewindow.h"
#include "mainwindowfixture.h"
#include "platform/language.h"
#include "ui/wellview.h"
#include "whenmodal.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Deals grey, blue, lime and cyan from the top, and shows the window.
struct MainWindowGame : MainWindowFixture {
    MainWindowGame() : MainWindowFixture(QString(), {0.0, 0.25, 0.5, 0.75}) { window.show(); }

    // A left click in the middle of the item on the menu bar.
    bool click(MenuItem item)
    {
        QMenuBar* bar = window.menuBar();
        const QRect box = bar->actionGeometry(window.menuAction(item));
        if (box.isEmpty() || !bar->rect().contains(box))
            return false; // not shown on the bar itself
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, box.center());
        return true;
    }

    // The colour shown in a cell of the well.
    QRgb cell(int x, int y) const
    {
        return window.well()->pixelAt({(x - 1) * 30 + 15, (y - 1) * 30 + 15});
    }

    // Whether the well shows the dealt column with its top in row y of column x.
    bool showsColumn(int x, int y, std::array<ColorCode, 4> colours = {8, 9, 10, 11}) const
    {
        for (int i = 0; i < 4; ++i)
            if (cell(x, y + i) != paletteRgb(colours[static_cast<std::size_t>(i)]))
                return false;
        return true;
    }

    QString menuStates() const
    {
        return menuStatesText(
            [this](MenuItem item) { return window.menuAction(item)->isEnabled(); });
    }
};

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
    void menuMnemonicsWorkOnEitherKeyboardLayout_data();
    void menuMnemonicsWorkOnEitherKeyboardLayout();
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
        QVERIFY(g.click(MenuItem::Start));
    else
        QTest::keyClick(g.window.well(), Qt::Key_G);
    QVERIFY(g.showsColumn(5, 1));
    QCOMPARE(g.menuStates(), menuWhileRunning);
    QVERIFY(g.timer.fire());
    QVERIFY(g.showsColumn(5, 2));

    QVERIFY(g.click(MenuItem::Start));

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
    QVERIFY(g.click(MenuItem::Start));
    QVERIFY(g.window.well()->hasFocus());

    QVERIFY(g.click(MenuItem::Pause));
    QVERIFY(!g.timer.isEnabled());
    QCOMPARE(g.menuStates(),
             QStringLiteral("Start+ Pause+ About+ Rec+ Exit+")); // the same item resumes
    g.window.well()->clearFocus();
    QVERIFY(!g.window.well()->hasFocus());

    QVERIFY(g.click(MenuItem::Pause));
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

    QVERIFY(g.click(MenuItem::Pause));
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

    QVERIFY(g.click(MenuItem::Pause));

    QVERIFY(!g.timer.isEnabled());
    QVERIFY(!g.ml.CurColumn());
}

void TestFrmMainCommands::exitItemEndsAGameStartedByKey()
{
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QTest::keyClick(g.window.well(), Qt::Key_G);
    QCOMPARE(g.menuStates(), QStringLiteral("Start- Pause+ About- Rec- Exit+"));

    QVERIFY(g.click(MenuItem::Exit));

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

    std::array<ColorCode, 4> expected{};
    for (int i = 0; i < 4; ++i)
        expected[static_cast<std::size_t>(i)] = static_cast<ColorCode>(colours[i]);
    QVERIFY(g.showsColumn(x, 1, expected));
    if (x != 5)
        QCOMPARE(g.cell(5, 1), paletteRgb(EMPTY));
}

void TestFrmMainCommands::menuMnemonicsWorkOnEitherKeyboardLayout_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");      // as Qt hands it on with Alt
    QTest::addColumn<QString>("item"); // the item chosen; empty: none
    // Qt reads Alt with a letter key as the Latin letter of that key on either layout, so that
    // a Cyrillic underlined letter answers to the Latin one on its key as well (П is on G).
    const struct {
        const char* language;
        const char* name;
        int key;
        const char* item;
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
        {"en", "Alt+R", Qt::Key_R, "Rec"},
        {"en", "Alt+X", Qt::Key_X, "Exit"},
        {"en", "Alt+G, no item's", Qt::Key_G, ""},
    };
    for (const auto& row : rows)
        QTest::addRow("%s: %s", row.language, row.name)
            << QString::fromLatin1(row.language) << row.key << QString::fromLatin1(row.item);
}

void TestFrmMainCommands::menuMnemonicsWorkOnEitherKeyboardLayout()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(QString, item);
    const GameLanguage installed(language);
    MainWindowGame g;
    QVERIFY(QTest::qWaitForWindowExposed(&g.window));
    QVERIFY(g.click(MenuItem::Start)); // so that the pause item is enabled
    const struct {
        const char* name;
        MenuItem item;
    } items[] = {{"Start", MenuItem::Start},
                 {"Pause", MenuItem::Pause},
                 {"About", MenuItem::About},
                 {"Rec", MenuItem::Rec},
                 {"Exit", MenuItem::Exit}};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& i : items)
        spies.push_back(
            std::make_unique<QSignalSpy>(g.window.menuAction(i.item), &QAction::triggered));
    if (item == u"About")
        whenModal([](QWidget* about) {
            if (about) // none when the key did not reach the item
                about->hide();
        });

    QTest::sendKeyEvent(QTest::Click, g.window.well(), Qt::Key(key), QChar(key).toLower(),
                        Qt::AltModifier);

    QCoreApplication::processEvents();
    QString chosen;
    for (std::size_t i = 0; i < spies.size(); ++i)
        if (spies[i]->count() > 0)
            chosen += QString::fromLatin1(items[i].name);
    QCOMPARE(chosen, item);
}

QTEST_MAIN(TestFrmMainCommands)
#include "tst_frmmain_commands.moc"
