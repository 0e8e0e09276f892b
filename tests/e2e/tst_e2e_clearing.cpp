// A run cleared in the real window: the test learns the game's colour sequence from the clock
// second it was seeded with, plays four columns into a row of one colour, and watches the run
// flash yellow, vanish and the cells above it fall, exactly as the rules say.

#include "fakewell.h"
#include "game/cline.h"
#include "game/paint.h"
#include "game/well.h"
#include "gamewindow.h"
#include "xkeys.h"

#include <QTemporaryDir>
#include <QTime>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Colours = std::array<ColorCode, 4>;

struct Drop {
    Colours colours; // as dealt, top first
    int presses;     // of the Down arrow, each turning the colours one cell down
    int x;           // where it is dropped
};

struct Plan {
    std::vector<Drop> drops;
    Board before; // the well just before the last drop
    Board after;  // once the run is cleared
    int run[4];   // the run's x range and row: xL, xR, y, colour
};

std::vector<Colours> dealt(int seed, int count)
{
    SeededRandom random;
    random.seed(seed);
    std::vector<Colours> columns;
    for (int i = 0; i < count; ++i)
        columns.push_back(dealColors(random));
    return columns;
}

// Plays the drops with the game's own rules; the number of runs each landing cleared.
std::vector<int> simulate(const std::vector<Drop>& drops, Board& board, Board* beforeLast,
                          std::vector<RecordingSurface::Op>* lastPainting = nullptr)
{
    FakeWell fake;
    Well& well = fake.well;
    RecordingSurface& surface = fake.surface;
    FakeEventPump& events = fake.events;
    well.board.fill(EMPTY);
    std::vector<int> runs;
    for (const Drop& d : drops) {
        if (well.board(5, 4) != EMPTY)
            return {};
        if (beforeLast && &d == &drops.back())
            *beforeLast = well.board;
        cline column(well, d.colours);
        for (int i = 0; i < d.presses; ++i)
            column.repaint(1);
        while (column.X() > d.x)
            column.Move(Direction::Left);
        while (column.X() < d.x)
            column.Move(Direction::Right);
        const int points = events.count;
        surface.ops.clear();
        column.Fall();
        if (lastPainting)
            *lastPainting = surface.ops;
        runs.push_back((events.count - points) / 2);
    }
    board = well.board;
    return runs;
}

// Four columns that share a colour, each turned so that colour is at its bottom, dropped side
// by side at x 1..4; the columns dealt before them go to the right-hand side. Only plans in
// which nothing but that one row is ever cleared are taken.
std::optional<Plan> planRun(int seed)
{
    const std::vector<Colours> columns = dealt(seed, 12);
    for (int first = 0; first <= 6; ++first) {
        for (ColorCode c = 8; c <= 12; ++c) {
            Plan plan;
            for (int j = 0; j < first; ++j)
                plan.drops.push_back({columns[j], 0, 9 - j % 3});
            bool shared = true;
            for (int k = 0; k < 4 && shared; ++k) {
                const Colours& col = columns[first + k];
                const auto at = std::find(col.begin(), col.end(), c);
                shared = at != col.end();
                if (shared)
                    plan.drops.push_back({col, int(3 - (at - col.begin())), 1 + k});
            }
            if (!shared)
                continue;
            std::vector<RecordingSurface::Op> painting;
            const std::vector<int> runs = simulate(plan.drops, plan.after, &plan.before, &painting);
            if (runs.size() != plan.drops.size() || runs.back() != 1 ||
                std::count(runs.begin(), runs.end(), 0) != int(runs.size()) - 1)
                continue;
            // The one run must be the row, not a diagonal the stacked columns also make.
            const RecordingSurface::Op row{0, 15 * CELL, 4 * CELL, 16 * CELL, paletteRgb(FLASH)};
            if (std::find(painting.begin(), painting.end(), row) == painting.end())
                continue;
            plan.run[0] = 1;
            plan.run[1] = 4;
            plan.run[2] = 16;
            plan.run[3] = c;
            return plan;
        }
    }
    return std::nullopt;
}

bool shows(const Screen& s, const Board& board)
{
    for (int y = 1; y <= 16; ++y)
        for (int x = 1; x <= 9; ++x)
            if (s.cell(x, y) != (paletteRgb(board(x, y)) | 0xff000000))
                return false;
    return true;
}

bool showsColumn(const Screen& s, const Colours& colours, int y = 1)
{
    for (int i = 0; i < 4; ++i)
        if (s.cell(5, y + i) != (paletteRgb(colours[static_cast<std::size_t>(i)]) | 0xff000000))
            return false;
    return true;
}

// Puts the pointer over the second item of the menu bar, «Пауза», found by its ink (the
// words of «О программе» may count as two).
bool pointAtPauseItem(Game& game)
{
    const QImage bar = game.look().menuBar;
    const QList<Ink> ink = menuInk(bar);
    if (ink.size() < 5) {
        qWarning("the menu bar shows %lld items", qlonglong(ink.size()));
        return false;
    }
    return xdotool({"search", "--onlyvisible", "--pid", QString::number(game.pid()), "--name",
                    "^Zembrit$", "mousemove", "--sync", "--window", "%1",
                    QString::number((ink[1].left + ink[1].right) / 2),
                    QString::number(bar.height() / 2)});
}

} // namespace

class TestE2eClearing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void runFlashesThenVanishesAndCellsFall_data();
    void runFlashesThenVanishesAndCellsFall();

private:
    QTemporaryDir m_dir;
    QString m_binary;
};

void TestE2eClearing::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    QVERIFY(mapCyrillicKeys());
    QVERIFY(m_dir.isValid());
    m_binary = copyOfGame(m_dir.path());
    QVERIFY(!m_binary.isEmpty());
}

void TestE2eClearing::runFlashesThenVanishesAndCellsFall_data()
{
    QTest::addColumn<QStringList>("mashed"); // keys pressed while the run is shown
    QTest::addColumn<bool>("pauseItem"); // the pause key and a click on «Пауза» with the drop
    QTest::newRow("left alone") << QStringList{} << false;
    // Held back until the clearing ends: the start key finds the timer on and starts nothing,
    // the steering keys find nothing to steer, the pause key then pauses the game.
    QTest::newRow("keys mashed during the flash")
        << QStringList{"g", "Left", "space", "Cyrillic_pe", "Down", "f"} << false;
    // Both wait for the clearing; the key pauses and disables the item, so the click that
    // waited behind it does nothing: the game stays paused with the menu as the key set it.
    QTest::newRow("pause key and pause item in one flash") << QStringList{} << true;
}

void TestE2eClearing::runFlashesThenVanishesAndCellsFall()
{
    QFETCH(QStringList, mashed);
    QFETCH(bool, pauseItem);
    // The game seeds its colours from the clock's second; a start that cannot be told apart
    // from another second, or whose colours make no clean run soon, is tried again.
    std::unique_ptr<Game> game;
    std::optional<Plan> plan;
    for (int attempt = 0; attempt < 12 && !plan; ++attempt) {
        game = std::make_unique<Game>(m_binary);
        const int before = QTime::currentTime().second();
        QVERIFY2(game->start(), "the game window did not come up");
        const int after = QTime::currentTime().second();
        QVERIFY(game->keys({"g"}));
        std::optional<SeenColumn> seen;
        QVERIFY(game->waitFor([&](const Screen& s) {
            seen = loneColumn(s);
            return seen && seen->x == 5;
        }));
        std::vector<int> seeds;
        for (int second = before;; second = (second + 1) % 60) {
            const Colours first = dealt(second, 1).front();
            bool same = true;
            for (int i = 0; i < 4; ++i)
                same = same && (paletteRgb(first[static_cast<std::size_t>(i)]) | 0xff000000) ==
                                   seen->colours[static_cast<std::size_t>(i)];
            if (same)
                seeds.push_back(second);
            if (second == after)
                break;
        }
        if (seeds.size() == 1)
            plan = planRun(seeds.front());
    }
    QVERIFY2(plan, "no start gave a clean run within a few columns");

    for (std::size_t i = 0; i < plan->drops.size(); ++i) {
        const Drop& d = plan->drops[i];
        QVERIFY2(
            game->waitFor([&](const Screen& s) {
                return showsColumn(s, d.colours, 1) || showsColumn(s, d.colours, 2);
            }),
            qPrintable(QStringLiteral("column %1 was not dealt:").arg(i) + describe(game->last())));
        QStringList keys;
        for (int p = 0; p < d.presses; ++p)
            keys << QStringLiteral("Down");
        for (int m = 5; m > d.x; --m)
            keys << QStringLiteral("Left");
        for (int m = 5; m < d.x; ++m)
            keys << QStringLiteral("Right");
        if (i + 1 == plan->drops.size()) {
            // Everything but the last drop is on screen as the rules left it.
            QVERIFY(game->keys(keys));
            QVERIFY(game->waitFor([&](const Screen& s) {
                Board withColumn = plan->before;
                Colours turned = d.colours;
                for (int p = 0; p < d.presses; ++p)
                    turned = {turned[3], turned[0], turned[1], turned[2]};
                for (int r = 1; r <= 13; ++r) {
                    withColumn = plan->before;
                    for (int k = 0; k < 4; ++k)
                        withColumn(d.x, r + k) = turned[static_cast<std::size_t>(k)];
                    if (shows(s, withColumn))
                        return true;
                }
                return false;
            }));
            // Watched from the moment the key goes out: the flash may be over before a
            // helper program that sent the key has even ended. The pause key and the click
            // go out right behind the drop, so both come while the run is shown.
            if (pauseItem)
                QVERIFY(pointAtPauseItem(*game));
            QVERIFY(QProcess::startDetached(
                QStringLiteral("xdotool"),
                pauseItem ? QStringList{"key", "space", "key", "f", "click", "1"}
                          : QStringList{"key", "space"}));
            break;
        }
        keys << QStringLiteral("space");
        QVERIFY(game->keys(keys));
    }

    // The run turns yellow, stays so for about 300 ms, then the cells above it fall.
    auto runIsYellow = [&](const Screen& s) {
        for (int x = plan->run[0]; x <= plan->run[1]; ++x)
            if (s.cell(x, plan->run[2]) != 0xffffff00)
                return false;
        return true;
    };
    QElapsedTimer sinceKey;
    sinceKey.start();
    QString trace;
    QVERIFY2(game->waitFor([&](const Screen& s) {
        trace += QStringLiteral("\n%1ms").arg(sinceKey.elapsed());
        for (int x = 1; x <= 5; ++x)
            trace += QStringLiteral(" %1").arg(s.cell(x, 16) & 0xffffff, 6, 16, QChar(u'0'));
        return runIsYellow(s);
    }),
             qPrintable(describe(game->last()) + trace.left(3000)));
    QElapsedTimer flash;
    flash.start();
    if (!mashed.isEmpty())
        QVERIFY(game->keys(mashed));
    QVERIFY(game->waitFor([&](const Screen& s) { return !runIsYellow(s); }));
    const qint64 shown = flash.elapsed();
    QVERIFY(game->waitFor([&](const Screen& s) { return shows(s, plan->after); }));
    qInfo("the run was yellow on screen for about %lld ms", shown);
    if (mashed.isEmpty() && !pauseItem) {
        QVERIFY2(shown >= 150 && shown <= 1500, qPrintable(QString::number(shown)));
        return;
    }
    // Paused by the held-back pause key: no column comes, the picture stays the board.
    QTest::qWait(1600);
    QVERIFY2(shows(game->look(), plan->after), qPrintable(describe(game->last())));
    if (pauseItem) {
        // As the pause key leaves it: «Пауза» grey, every other item enabled.
        const QList<Ink> ink = menuInk(game->last().menuBar);
        QString seen;
        bool asTheKeyLeftIt = ink.size() >= 5;
        for (qsizetype i = 0; i < ink.size(); ++i) {
            seen += QStringLiteral(" %1").arg(ink[i].darkest);
            asTheKeyLeftIt = asTheKeyLeftIt && (ink[i].darkest >= 100) == (i == 1);
        }
        QVERIFY2(asTheKeyLeftIt, qPrintable(u"darkest ink of each item:"_s + seen));
    }
}

QTEST_MAIN(TestE2eClearing)
#include "tst_e2e_clearing.moc"
