#include "mlgame.h"
#include "player.h"
#ifdef PICTURE_IN_PATTERN_MODE
#include "ui/replayedwell.h"
#endif

// Painting is incremental: nothing ever redraws the well from the board. Whatever the player
// does, and whenever, the picture must still be the board plus the falling column.
class TestPicture : public QObject {
    Q_OBJECT
private slots:
    void pictureFollowsTheBoardThroughRandomGames_data();
    void pictureFollowsTheBoardThroughRandomGames();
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
    qInfo("%d landings, %d runs, %d games, %d commands during clearing", landings, runs, games,
          commandsDuringClearing);
    QVERIFY(runs > 40); // the property was tested on real clearings
    QVERIFY(!mashing || commandsDuringClearing > 20);
    QVERIFY(games > 5);
}

#ifdef PICTURE_IN_PATTERN_MODE
QTEST_MAIN(TestPicture)
#else
QTEST_GUILESS_MAIN(TestPicture)
#endif
#include "tst_picture.moc"
