#include "mlgame.h"
#ifdef PICTURE_IN_PATTERN_MODE
#include "ui/replayedwell.h"
#endif

#include <QElapsedTimer>
#include <random>

// Painting is incremental: nothing ever redraws the well from the board. Whatever the player
// does, and whenever, the picture must still be the board plus the falling column.
class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void pictureFollowsTheBoardThroughRandomGames_data();
    void pictureFollowsTheBoardThroughRandomGames();
};

namespace {

enum class Action { Tick, Toward, Up, Down, Drop, PauseKey, StartKey, MenuStart, MenuPause };

// A player who picks a place for each column, steers it there and drops it, with now and then
// a command that pauses or restarts.
struct Player {
    std::mt19937 rng;
    int target = 5;
    const cline* column = nullptr;

    Action pick(const MlGame& g, bool commands)
    {
        if (g.ml.CurColumn() != column) {
            column = g.ml.CurColumn();
            target = 1 + int(rng() % 9);
        }
        const double c = commands ? 1.0 : 0.0;
        std::discrete_distribution<int> weights({10, 20, 4, 4, 6, 1.5 * c, 1.5 * c, 0.3 * c, c});
        return static_cast<Action>(weights(rng));
    }

    void perform(MlGame& g, Action action)
    {
        const cline* col = g.ml.CurColumn();
        switch (action) {
        case Action::Tick:
            g.timer.fire();
            break;
        case Action::Toward:
            if (col && col->X() != target)
                g.ml.keyDown(col->X() < target ? Qt::Key_Right : Qt::Key_Left);
            break;
        case Action::Up:
            g.ml.keyDown(Qt::Key_Up);
            break;
        case Action::Down:
            g.ml.keyDown(Qt::Key_Down);
            break;
        case Action::Drop:
            if (!col || col->X() == target || rng() % 4 == 0)
                g.ml.keyDown(Qt::Key_Space);
            break;
        case Action::PauseKey:
            g.ml.keyPress(QStringLiteral("f"));
            break;
        case Action::StartKey:
            g.ml.keyPress(QStringLiteral("g"));
            break;
        case Action::MenuStart: // a disabled item cannot be chosen
            if (g.window.isMenuEnabled(MenuItem::Start))
                g.ml.menuClicked(MenuItem::Start);
            break;
        case Action::MenuPause:
            if (g.window.isMenuEnabled(MenuItem::Pause))
                g.ml.menuClicked(MenuItem::Pause);
            break;
        }
    }
};

} // namespace

void TestPicture::pictureFollowsTheBoardThroughRandomGames_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("mashing"); // commands also arrive while runs are being cleared
    QTest::newRow("steering only") << 1 << false;
    QTest::newRow("commands between landings") << 2 << false;
    QTest::newRow("commands during clearing") << 3 << true;
    QTest::newRow("more commands during clearing") << 4 << true;
}

void TestPicture::pictureFollowsTheBoardThroughRandomGames()
{
    QFETCH(int, seed);
    QFETCH(bool, mashing);
    SeededRandom colours;
    colours.seed(seed);
    MlGame g(&colours);
    Player player{std::mt19937(static_cast<std::uint32_t>(seed))};
    int commandsDuringClearing = 0;
    if (mashing) {
        g.events.onEvents = [&] {
            if (player.rng() % 2 == 0) {
                ++commandsDuringClearing;
                player.perform(g, player.pick(g, true));
            }
        };
    }

#ifdef PICTURE_IN_PATTERN_MODE
    // The same games on the real well in pattern mode, read back by colour and mark.
    ReplayedWell replayed;
    const auto picture = [&] { return replayed.picture(g.surface); };
#else
    const auto picture = [&] { return g.picture(); };
#endif
    int landings = 0;
    int runs = 0;
    int games = 0;
    QElapsedTimer clock;
    clock.start();
    g.ml.keyPress(QStringLiteral("g"));
    while (landings < 2000) {
        const bool wasLanded = g.well.Landed;
        const int messages = int(g.dialogs.messages.size());
        const int events = g.events.count;
        player.perform(g, player.pick(g, mashing || seed % 2 == 0));
        landings += !wasLanded && g.well.Landed;
        runs += (g.events.count - events) / 2;
        if (g.dialogs.messages.size() > messages) {
            ++games; // the game is over and the well white
            COMPARE_WELL(picture(), emptyWell());
            g.ml.keyPress(QStringLiteral("g"));
            QVERIFY(g.timer.isEnabled());
        }
        COMPARE_WELL(picture(), g.expectedPicture());
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d landings, %d runs, %d games, %d commands during clearing, in %lld ms", landings, runs,
          games, commandsDuringClearing, clock.elapsed());
    QVERIFY(runs > 40); // the property was tested on real clearings
    QVERIFY(!mashing || commandsDuringClearing > 20);
    QVERIFY(games > 5);
    QVERIFY2(clock.elapsed() < 2000, "2000 landings should take well under a second each 1000");
}

#ifdef PICTURE_IN_PATTERN_MODE
QTEST_MAIN(TestPicture)
#else
QTEST_GUILESS_MAIN(TestPicture)
#endif
#include "tst_picture.moc"
