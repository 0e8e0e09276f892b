// The built game in a real X window, driven by real key and mouse events (XTEST) and watched
// through screenshots of its well.

#include "fixtures/recordsfixture.h"
#include "plannedrun.h"
#include "xkeys.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// The middle of an item of the menu bar, found by its ink: «Пуск» is the first group and
// «Рекорды» the last but one; «О программе» starts at the third (its words may count as two).
std::optional<QPoint> menuItemPoint(Game& game, int fromStart, int fromEnd = -1)
{
    const QImage bar = game.look().menuBar;
    const QList<Ink> ink = menuInk(bar);
    if (ink.size() < 5) {
        qWarning("the menu bar shows %lld items", qlonglong(ink.size()));
        return std::nullopt;
    }
    const Ink& item = fromEnd >= 0 ? ink[ink.size() - 1 - fromEnd] : ink[fromStart];
    return QPoint((item.left + item.right) / 2, bar.height() / 2);
}

// Waits until the game shows the main window and exactly one other; that one's id, or 0.
quint64 waitForSecondWindow(Game& game, quint64 notThisOne = 0)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ReactionMs) {
        const QList<quint64> windows = visibleWindows(game);
        if (windows.size() == 2 && windows.contains(game.window())) {
            const quint64 other = windows[0] == game.window() ? windows[1] : windows[0];
            if (other != notThisOne)
                return other;
        }
        QTest::qWait(50);
    }
    return 0;
}

// A box of a window given in twips, from the left and top of its client area, in pixels.
QRect twipsBox(int left, int top, int width, int height)
{
    return {left / WellTwipsPerPixel, top / WellTwipsPerPixel, width / WellTwipsPerPixel,
            height / WellTwipsPerPixel};
}

// The box of the pixels in which two pictures differ; empty when they agree or differ in size.
QRect changedBox(const QImage& one, const QImage& other)
{
    QRect box;
    if (one.size() != other.size())
        return box;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            if (one.pixel(x, y) != other.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Waits until the window's picture differs from `rest` and the change satisfies the condition.
template <typename Condition>
bool waitForChange(quint64 window, const QImage& rest, Condition condition)
{
    return QTest::qWaitFor(
        [&] {
            const QRect changed = changedBox(grabWindow(window), rest);
            return !changed.isEmpty() && condition(changed);
        },
        ReactionMs);
}

bool waitUntilClosed(const Game& game, quint64 window)
{
    return QTest::qWaitFor([&] { return !visibleWindows(game).contains(window); }, ReactionMs);
}

QString boxText(const QRect& box)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

} // namespace

class TestE2eCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startKeyDealsAColumnAtTheTop_data();
    void startKeyDealsAColumnAtTheTop();
    void arrowsMoveTheColumnSideways();
    void arrowsRotateTheColours();
    void spaceDropsTheColumnToTheFloor();
    void pauseKeyStopsAndResumesTheFall();
    void exitKeyEndsTheProgram_data();
    void exitKeyEndsTheProgram();
    void idleGameUsesNoProcessorTime_data();
    void idleGameUsesNoProcessorTime();
    void startItemRestartsOnlyAGameStartedFromTheMenu_data();
    void startItemRestartsOnlyAGameStartedFromTheMenu();
    void menuCommandsHeldBackInOneFlashOpenOneWindowAtATime();
    void secondaryWindowsGoByKeyboardAndRestAsTheyLook();
    void aLinkHeldDownOpensOnce();
    void qtOptionsAreHandedToQt_data();
    void qtOptionsAreHandedToQt();

private:
    // Starts a game with the start key and returns its first column, seen in column 5 as it
    // falls. With `varied`, deals again until the column has at least two colours, so that a
    // rotation shows and a drop makes no run.
    std::optional<SeenColumn> startGame(bool varied);

    QTemporaryDir m_dir;
    QString m_binary;
    std::unique_ptr<Game> m_game;
};

void TestE2eCommands::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    QVERIFY(mapCyrillicKeys());
    QVERIFY(m_dir.isValid());
    m_binary = copyOfGame(m_dir.path());
    QVERIFY(!m_binary.isEmpty());
}

void TestE2eCommands::init()
{
    m_game = std::make_unique<Game>(m_binary);
    QVERIFY2(m_game->start(), "the game window did not come up");
}

void TestE2eCommands::cleanup()
{
    m_game.reset();
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("zembrit.rec"))));
}

std::optional<SeenColumn> TestE2eCommands::startGame(bool varied)
{
    for (int deal = 0; deal < 20; ++deal) {
        // The pause key first stops the running game, so that the start key deals anew.
        if (!m_game->keys(deal == 0 ? QStringList{"g"} : QStringList{"f", "g"}))
            return std::nullopt;
        std::optional<SeenColumn> first;
        const bool seen = m_game->waitFor([&](const Screen& s) {
            first = loneColumn(s);
            return first && first->x == WellEntryColumn;
        });
        if (!seen) {
            qWarning("no column in column 5:%s", qPrintable(describe(m_game->last())));
            return std::nullopt;
        }
        if (!varied || !uniform(*first))
            return first;
    }
    return std::nullopt;
}

void TestE2eCommands::startKeyDealsAColumnAtTheTop_data()
{
    QTest::addColumn<QString>("keysym");
    QTest::newRow("g") << "g";
    QTest::newRow("G") << "G";
    QTest::newRow("Cyrillic pe") << "Cyrillic_pe";
    QTest::newRow("Cyrillic PE") << "Cyrillic_PE";
}

void TestE2eCommands::startKeyDealsAColumnAtTheTop()
{
    QFETCH(QString, keysym);
    QElapsedTimer sinceKey;
    sinceKey.start();
    QVERIFY(m_game->keys({keysym}));
    std::optional<SeenColumn> column;
    QVERIFY2(m_game->waitFor([&](const Screen& s) { return (column = loneColumn(s)).has_value(); }),
             qPrintable(describe(m_game->last())));
    const qint64 seenAfter = sinceKey.elapsed();
    QCOMPARE(column->x, WellEntryColumn);
    // Its first step comes a full second after the key at the earliest: a look within that
    // second sees it where it was dealt.
    QVERIFY2(
        column->y == 1 || seenAfter >= 900,
        qPrintable(QStringLiteral("row %1, %2 ms after the key").arg(column->y).arg(seenAfter)));
}

void TestE2eCommands::arrowsMoveTheColumnSideways()
{
    const std::optional<SeenColumn> dealt = startGame(false);
    QVERIFY(dealt);
    const auto colours = dealt->colours;

    QVERIFY(m_game->keys({"Left"}));
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        const auto c = loneColumn(s);
        return c && c->x == WellEntryColumn - 1 && c->colours == colours;
    }),
             qPrintable(describe(m_game->last())));

    QVERIFY(m_game->keys({"Right", "Right"}));
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        const auto c = loneColumn(s);
        return c && c->x == WellEntryColumn + 1 && c->colours == colours;
    }),
             qPrintable(describe(m_game->last())));
}

void TestE2eCommands::arrowsRotateTheColours()
{
    const std::optional<SeenColumn> dealt = startGame(true);
    QVERIFY(dealt);
    const auto c = dealt->colours;

    QVERIFY(m_game->keys({"Down"}));
    const std::array<QRgb, 4> down = {c[3], c[0], c[1], c[2]};
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        const auto seen = loneColumn(s);
        return seen && seen->x == WellEntryColumn && seen->colours == down;
    }),
             qPrintable(describe(m_game->last())));

    QVERIFY(m_game->keys({"Up", "Up"}));
    const std::array<QRgb, 4> up = {c[1], c[2], c[3], c[0]};
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        const auto seen = loneColumn(s);
        return seen && seen->x == WellEntryColumn && seen->colours == up;
    }),
             qPrintable(describe(m_game->last())));
}

void TestE2eCommands::spaceDropsTheColumnToTheFloor()
{
    const std::optional<SeenColumn> dealt = startGame(true);
    QVERIFY(dealt);

    QVERIFY(m_game->keys({"space"}));
    constexpr int floorTop = WellRows - ColumnCells + 1;
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        for (int i = 0; i < ColumnCells; ++i)
            if (s.cell(WellEntryColumn, floorTop + i) !=
                dealt->colours[static_cast<std::size_t>(i)])
                return false;
        for (int y = ColumnCells + 1; y < floorTop; ++y)
            if (!s.isWhite(WellEntryColumn, y))
                return false;
        // A second later the next column comes at the top.
        if (s.nonWhiteCount() == 2 * ColumnCells) {
            for (int y = 1; y <= ColumnCells; ++y)
                if (s.isWhite(WellEntryColumn, y))
                    return false;
            return true;
        }
        return s.nonWhiteCount() == ColumnCells;
    }),
             qPrintable(describe(m_game->last())));
}

// Whenever the key comes, before or after a tick, the column stays where the window shows it
// once the window shows the pause.
void TestE2eCommands::pauseKeyStopsAndResumesTheFall()
{
    QVERIFY(startGame(false));
    QVERIFY(m_game->waitFor([](const Screen& s) { return startItemEnabled(s) == false; }));

    std::optional<SeenColumn> paused;
    const QString fault = pauseHoldsTheColumn(*m_game, paused);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    QElapsedTimer resumed;
    resumed.start();
    QVERIFY(m_game->keys({"Cyrillic_a"}));
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        const auto c = loneColumn(s);
        return c && c->x == paused->x && c->y > paused->y && c->colours == paused->colours;
    }),
             qPrintable(describe(m_game->last())));
    // A resume starts a full new second, which begins after the key was sent.
    QVERIFY2(resumed.elapsed() >= 970, qPrintable(QString::number(resumed.elapsed())));
}

void TestE2eCommands::exitKeyEndsTheProgram_data()
{
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<QString>("keysym");
    QTest::newRow("d at program start") << false << "d";
    QTest::newRow("Cyrillic ve at program start") << false << "Cyrillic_ve";
    QTest::newRow("D during a game") << true << "D";
    QTest::newRow("Cyrillic ve during a game") << true << "Cyrillic_ve";
}

void TestE2eCommands::exitKeyEndsTheProgram()
{
    QFETCH(bool, inGame);
    QFETCH(QString, keysym);
    if (inGame)
        QVERIFY(startGame(false));

    QElapsedTimer clock;
    clock.start();
    QVERIFY(m_game->keys({keysym}));
    QVERIFY2(m_game->process().waitForFinished(ReactionMs), "the game is still running");
    QCOMPARE(m_game->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_game->process().exitCode(), 0);
    qInfo("ended %lld ms after the key was sent", clock.elapsed());
}

void TestE2eCommands::idleGameUsesNoProcessorTime_data()
{
    QTest::addColumn<bool>("timerOn");
    QTest::newRow("at program start") << false;
    QTest::newRow("timer on at interval 0 (pause key at program start)") << true;
}

void TestE2eCommands::idleGameUsesNoProcessorTime()
{
    QFETCH(bool, timerOn);
    const QList<Ink> ink = menuInk(m_game->look().menuBar);
    QVERIFY2(!ink.isEmpty() && ink.first().darkest < 100, "the start item is not shown enabled");
    if (timerOn) {
        QVERIFY(m_game->keys({"f"}));
        // The key has acted when the start item turns grey.
        QVERIFY(m_game->waitFor([](const Screen& s) {
            const QList<Ink> now = menuInk(s.menuBar);
            return !now.isEmpty() && now.first().darkest >= 100;
        }));
    }
    QTest::qWait(300); // let the last paint settle

    const qint64 before = cpuMilliseconds(m_game->pid());
    QVERIFY(before >= 0);
    QTest::qWait(3000);
    const qint64 used = cpuMilliseconds(m_game->pid()) - before;
    qInfo("processor time over 3 s: %lld ms", used);
    QVERIFY2(used < 50, qPrintable(QString::number(used)));

    QCOMPARE(m_game->look().nonWhiteCount(), 0); // and nothing moved
}

void TestE2eCommands::startItemRestartsOnlyAGameStartedFromTheMenu_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("restarts");
    QTest::newRow("started from the menu") << true << true;
    QTest::newRow("started with the start key") << false << false;
}

void TestE2eCommands::startItemRestartsOnlyAGameStartedFromTheMenu()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, restarts);

    const QImage bar = m_game->look().menuBar;
    const QList<Ink> ink = menuInk(bar);
    QVERIFY(!ink.isEmpty());
    const QPoint startItem((ink.first().left + ink.first().right) / 2, bar.height() / 2);

    if (fromMenu)
        QVERIFY(m_game->clickMenu(startItem.x(), startItem.y()));
    else
        QVERIFY(m_game->keys({"g"}));
    // Two steps down: the start has been painted, the menu with it, and a column dealt anew
    // shows above this one for two seconds.
    int row = 0;
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        const auto c = loneColumn(s);
        row = c && c->x == WellEntryColumn ? c->y : 0;
        return row >= 3;
    }),
             qPrintable(describe(m_game->last())));

    // A start from the menu leaves its item enabled; the start key greys it out.
    const QList<Ink> inkNow = menuInk(m_game->look().menuBar);
    QVERIFY(!inkNow.isEmpty());
    QCOMPARE(inkNow.first().darkest < 100, restarts);

    QVERIFY(m_game->clickMenu(startItem.x(), startItem.y()));
    if (restarts) {
        QVERIFY2(m_game->waitFor([&](const Screen& s) {
            const auto c = loneColumn(s);
            return c && c->x == WellEntryColumn && c->y < row;
        }),
                 qPrintable(describe(m_game->last())));
    } else {
        // The item is disabled: the column goes on falling and never comes back up.
        QElapsedTimer clock;
        clock.start();
        int lowest = row;
        while (clock.elapsed() < 2200) {
            const auto c = loneColumn(m_game->look());
            QVERIFY2(c && c->y >= lowest, qPrintable(describe(m_game->last())));
            lowest = c->y;
            QTest::qWait(50);
        }
        QVERIFY(lowest > row);
    }
}

// «О программе» and «Рекорды» clicked in the flash of a run, in a game started from the menu,
// so that both items stay enabled and the game goes on behind the About window.
void TestE2eCommands::menuCommandsHeldBackInOneFlashOpenOneWindowAtATime()
{
    m_game.reset();
    std::optional<PlannedGame> planned = startPlannedGame(m_binary, [](Game& game) {
        const std::optional<QPoint> start = menuItemPoint(game, 0);
        return start && game.clickMenu(start->x(), start->y());
    });
    QVERIFY(planned);
    m_game = std::move(planned->game);
    QVERIFY(playUpToTheLastDrop(*m_game, planned->plan));

    const std::optional<QPoint> about = menuItemPoint(*m_game, 2);
    const std::optional<QPoint> records = menuItemPoint(*m_game, 0, 1);
    QVERIFY(about && records);
    QVERIFY(movePointer(m_game->window(), about->x(), about->y()));
    // The drop and both clicks go out at once, so that the clicks come while the run is shown.
    QVERIFY(pressKeys({"space"}));
    QVERIFY(clickButton(1));
    QVERIFY(movePointer(m_game->window(), records->x(), records->y()));
    QVERIFY(clickButton(1));

    const quint64 aboutWindow = waitForSecondWindow(*m_game);
    QVERIFY2(aboutWindow != 0, "the About window did not open");
    // The timer goes on behind the About window: the next column is dealt after a second and
    // steps down a second later. The records command waits all the same.
    QElapsedTimer open;
    open.start();
    while (open.elapsed() < 3500) {
        const QList<quint64> windows = visibleWindows(*m_game);
        QVERIFY2(windows.size() == 2,
                 qPrintable(QStringLiteral("%1 windows %2 ms after the About window opened")
                                .arg(windows.size())
                                .arg(open.elapsed())));
        QTest::qWait(100);
    }

    // «Закрыть», the About window's own close control, in its middle.
    QVERIFY(movePointer(aboutWindow, 144, 320));
    QVERIFY(clickButton(1));
    // Then the records command comes: with no records file, its message.
    const quint64 message = waitForSecondWindow(*m_game, aboutWindow);
    QVERIFY2(message != 0, "the records command did not follow the About window");
    QVERIFY(!visibleWindows(*m_game).contains(aboutWindow));

    QVERIFY(focusAndPress(message, {"Return"}));
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindows(*m_game).size() == 1, ReactionMs);
    QVERIFY(focusAndPress(m_game->window(), {"d"}));
    QVERIFY2(m_game->process().waitForFinished(ReactionMs), "the game is still running");
    QCOMPARE(m_game->process().exitCode(), 0);
}

// J opens the About window with nothing marked; Tab marks the mail link, the web link and
// «Закрыть» in turn, each in its own box, and Return on «Закрыть» closes the window. H opens the
// records, Tab marks the button and Return closes them. Each window shown again, by key or by
// the menu, shows the very pixels it showed at first: a focus mark lasts only while the keyboard
// is used in it.
void TestE2eCommands::secondaryWindowsGoByKeyboardAndRestAsTheyLook()
{
    QVERIFY(recordsfixture::writePlainText(m_dir.path(), QStringLiteral("Вася == 50\n")));
    const auto removeRecords =
        qScopeGuard([this] { QFile::remove(m_dir.filePath(QStringLiteral("zembrit.rec"))); });
    // Away from where the windows open: a move over the About window's labels colours them.
    QVERIFY(movePointer(0, 0));

    QVERIFY(m_game->keys({"j"}));
    const quint64 about = waitForSecondWindow(*m_game);
    QVERIFY2(about, "the About window did not open");
    const QImage aboutAtRest = settledPicture(about);
    QVERIFY(!aboutAtRest.isNull());
    // The active labels' boxes in the frame (120 twips from the left), in the order of Tab.
    const struct {
        const char* name;
        QRect box;
    } controls[] = {
        {"mail link", twipsBox(120 + 240, 3720, 3495, 255)},
        {"web link", twipsBox(120 + 240, 4200, 3495, 255)},
        {"«Закрыть»", twipsBox(120 + 1320, 4680, 1455, 255)},
    };
    for (const auto& control : controls) {
        QVERIFY(focusAndPress(about, {"Tab"}));
        QRect changed;
        QVERIFY2(waitForChange(about, aboutAtRest,
                               [&](const QRect& box) {
                                   changed = box;
                                   return control.box.contains(box);
                               }),
                 qPrintable(QStringLiteral("%1 not marked; changed %2")
                                .arg(QString::fromUtf8(control.name), boxText(changed))));
    }
    QVERIFY(focusAndPress(about, {"Return"}));
    QVERIFY2(waitUntilClosed(*m_game, about), "Return on «Закрыть» left the window open");

    // Shown again by its key and from the menu: as at first. Escape closes it. (No window
    // manager hands the keyboard back to the main window.)
    QVERIFY(focusAndPress(m_game->window(), {"j"}));
    QCOMPARE(waitForSecondWindow(*m_game), about);
    QCOMPARE(settledPicture(about), aboutAtRest);
    QVERIFY(focusAndPress(about, {"Escape"}));
    QVERIFY(waitUntilClosed(*m_game, about));
    const std::optional<QPoint> aboutItem = menuItemPoint(*m_game, 2);
    QVERIFY(aboutItem);
    QVERIFY(m_game->clickMenu(aboutItem->x(), aboutItem->y()));
    QVERIFY(movePointer(0, 0));
    QCOMPARE(waitForSecondWindow(*m_game), about);
    QCOMPARE(settledPicture(about), aboutAtRest);
    QVERIFY(focusAndPress(about, {"Escape"}));
    QVERIFY(waitUntilClosed(*m_game, about));

    QVERIFY(focusAndPress(m_game->window(), {"h"}));
    const quint64 records = waitForSecondWindow(*m_game);
    QVERIFY2(records, "the records window did not open");
    QVERIFY(windowName(records) == u"Рекорды");
    const QImage recordsAtRest = settledPicture(records);
    QVERIFY(!recordsAtRest.isNull());
    QVERIFY(focusAndPress(records, {"Tab"}));
    const QRect button = twipsBox(120, 2400, 2775, 615);
    QVERIFY2(waitForChange(records, recordsAtRest,
                           [&](const QRect& box) { return box.intersects(button); }),
             "the button is not marked");
    QVERIFY(focusAndPress(records, {"Return"}));
    QVERIFY2(waitUntilClosed(*m_game, records), "Return on «Закрыть» left the window open");

    QVERIFY(focusAndPress(m_game->window(), {"h"}));
    QCOMPARE(waitForSecondWindow(*m_game), records);
    QCOMPARE(settledPicture(records), recordsAtRest);
    QVERIFY(focusAndPress(records, {"Escape"}));
    QVERIFY(waitUntilClosed(*m_game, records));
}

// Return held down on a link opens it once, however often the X server repeats the key
// meanwhile: it repeats a held key as a release and a press at one time.
void TestE2eCommands::aLinkHeldDownOpensOnce()
{
    // The link handler that the game starts writes down each link it is handed.
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    const QString opened = tools.filePath(QStringLiteral("opened"));
    QFile script(tools.filePath(QStringLiteral("xdg-open")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$1\" >> '" + QFile::encodeName(opened) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
                       tools.path() + u':' + environment.value(QStringLiteral("PATH")));
    m_game = std::make_unique<Game>(m_binary, QStringList(), environment);
    QVERIFY2(m_game->start(), "the game window did not come up");
    QVERIFY(movePointer(0, 0));

    QVERIFY(m_game->keys({"j"}));
    const quint64 about = waitForSecondWindow(*m_game);
    QVERIFY2(about, "the About window did not open");
    QVERIFY(focusAndPress(about, {"Tab"}));
    // Held for two and a half seconds: the server starts repeating it after 660 ms, 25 times a
    // second, and Qt flags a pair as a repeat only where it reads both at once.
    const char* const held[] = {"Return"};
    QVERIFY(xhandKeys(lookDisplay(), held, 1, 5000));
    // Escape comes after every repeat: once the window is closed, the game has read them all.
    QVERIFY(focusAndPress(about, {"Escape"}));
    QVERIFY(waitUntilClosed(*m_game, about));
    QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(opened).size() > 0; }, ReactionMs),
             "the link handler was not started");
    // A second handler, were one started with the first, has written by now.
    QTest::qWait(500);
    QFile handed(opened);
    QVERIFY(handed.open(QIODevice::ReadOnly));
    QCOMPARE(handed.readAll(), QByteArray("mailto:zembrit@example.org\n"));
}

void TestE2eCommands::qtOptionsAreHandedToQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb"};
    // As X11 session management restarts the game after a login.
    QTest::newRow("-session") << QStringList{
        "-session", "10d7b3c4e9f2a000170523198300000012340000_1700000000_123456"};
    QTest::newRow("-style Fusion") << QStringList{"-style", "Fusion"};
    QTest::newRow("several, with --patterns")
        << QStringList{"-platform", "xcb", "--session", "abc", "-style=Fusion", "--patterns"};
}

// The window opens and the program ends normally.
void TestE2eCommands::qtOptionsAreHandedToQt()
{
    QFETCH(QStringList, arguments);
    m_game = std::make_unique<Game>(m_binary, arguments);
    QVERIFY2(m_game->start(), "the game window did not come up");
    // The game takes keys: a column comes (the marks of --patterns may leave some cells'
    // middles white).
    QVERIFY(m_game->keys({"g"}));
    QVERIFY(m_game->waitFor([](const Screen& s) { return s.nonWhiteCount() > 0; }));
    QVERIFY(m_game->keys({"d"}));
    QVERIFY2(m_game->process().waitForFinished(ReactionMs), "the game is still running");
    QCOMPARE(m_game->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_game->process().exitCode(), 0);
}

QTEST_MAIN(TestE2eCommands)
#include "tst_e2e_commands.moc"
