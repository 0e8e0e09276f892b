#include "fixtures/mlgame.h"
#include "fixtures/player.h"
#include "replayedwell.h"

#include <functional>

// Painting is incremental: nothing ever redraws the well from the board. Whatever the player
// does, and whenever, the picture must still be the board plus the falling column.
class TestPicture : public QObject {
    Q_OBJECT
private slots:
    // The picture as the game painted it on its recording surface.
    void pictureFollowsTheBoardThroughRandomGames_data();
    void pictureFollowsTheBoardThroughRandomGames();
    // The same games on the real well in pattern mode, read back by colour and mark.
    void patternWellFollowsTheBoardThroughRandomGames_data();
    void patternWellFollowsTheBoardThroughRandomGames();

private:
    // Plays the games of the current row, comparing `picture` with the board after each step.
    void playRandomGames(const std::function<QStringList(const MlGame&)>& picture);
};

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
    playRandomGames([](const MlGame& g) { return g.picture(); });
}

void TestPicture::patternWellFollowsTheBoardThroughRandomGames_data()
{
    pictureFollowsTheBoardThroughRandomGames_data();
}

void TestPicture::patternWellFollowsTheBoardThroughRandomGames()
{
    ReplayedWell replayed;
    playRandomGames([&](const MlGame& g) { return replayed.picture(g.surface); });
}

void TestPicture::playRandomGames(const std::function<QStringList(const MlGame&)>& picture)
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

    int landings = 0;
    int runs = 0;
    int games = 0;
    g.ml.command(Command::Start);
    while (landings < 2000) {
        const bool wasLanded = g.well.Landed;
        const int messages = int(g.dialogs.messages.size());
        const int events = g.events.count;
        player.perform(g, player.pick(g, mashing || seed % 2 == 0));
        landings += !wasLanded && g.well.Landed;
        runs += (g.events.count - events) / 2;
        if (g.dialogs.messages.size() > messages) {
            ++games; // the game is over and the well white
            COMPARE_WELL(picture(g), emptyWell());
            g.ml.command(Command::Start);
            QVERIFY(g.timer.isEnabled());
        }
        COMPARE_WELL(picture(g), g.expectedPicture());
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d landings, %d runs, %d games, %d commands during clearing", landings, runs, games,
          commandsDuringClearing);
    QVERIFY(runs > 40); // the property was tested on real clearings
    QVERIFY(!mashing || commandsDuringClearing > 20);
    QVERIFY(games > 5);
}

// The real well is a widget.
QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
