// A run cleared in the real window: the test pins the clock second the game seeds its colours
// from, plays four columns into a row of one colour, and watches the run flash yellow, vanish
// and the cells above it fall, exactly as the rules say.

#include "plannedrun.h"
#include "xkeys.h"

#include <QTemporaryDir>

namespace {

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
    return movePointer(game.window(), (ink[1].left + ink[1].right) / 2, bar.height() / 2);
}

// The test's looks at the run from the moment the drop key went out: when the test had each
// picture (ms) and whether the run was yellow in it. A picture is taken after the look before
// it was had, so the screen showed it at some moment in (looks[i - 1].at, looks[i].at]; the
// first entry stands for the screen before the key, when the run cannot be yellow yet.
struct Look {
    qint64 at;
    bool yellow;
};

// What the looks can tell of how long the run was yellow on screen: more than `shortest`
// and less than `longest` milliseconds. Sparse looks give wide bounds, never wrong ones.
struct FlashBounds {
    qint64 shortest;
    qint64 longest;
};

// Bounds for the first yellow spell among the looks; none when no look saw the run yellow and
// then gone.
std::optional<FlashBounds> flashBounds(const QList<Look>& looks)
{
    const auto takenAfter = [&](qsizetype i) { return i == 0 ? 0 : looks[i - 1].at; };
    const qsizetype first =
        std::find_if(looks.begin(), looks.end(), [](const Look& l) { return l.yellow; }) -
        looks.begin();
    const qsizetype gone =
        std::find_if(looks.begin() + first, looks.end(), [](const Look& l) { return !l.yellow; }) -
        looks.begin();
    if (first == 0 || gone >= looks.size())
        return std::nullopt;
    // It began after the last look without it and was still there at the last look with it;
    // it had ended by the first look without it again.
    return FlashBounds{std::max<qint64>(0, takenAfter(gone - 1) - looks[first].at),
                       looks[gone].at - takenAfter(first - 1)};
}

// The longest time the screen may have gone unseen between two looks.
qint64 widestGap(const QList<Look>& looks)
{
    qint64 widest = 0;
    for (qsizetype i = 1; i < looks.size(); ++i)
        widest = std::max(widest, looks[i].at - (i >= 2 ? looks[i - 2].at : 0));
    return widest;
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
    QTest::addColumn<bool>("pauseItem");     // the pause key and a click on «Пауза» with the drop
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
    std::optional<PlannedGame> planned =
        startPlannedGame(m_binary, [](Game& game) { return game.keys({QStringLiteral("g")}); });
    QVERIFY(planned);
    Game* game = planned->game.get();
    const Plan* plan = &planned->plan;

    // Everything but the last drop is on screen as the rules left it.
    QVERIFY(playUpToTheLastDrop(*game, *plan));
    // Watched from the moment the key goes out. The pause key and the click go out right
    // behind the drop, so both come while the run is shown.
    if (pauseItem)
        QVERIFY(pointAtPauseItem(*game));
    QElapsedTimer sinceKey;
    sinceKey.start();
    QList<Look> looks{{0, false}};
    QVERIFY(pressKeys({"space"}));
    if (pauseItem)
        QVERIFY(pressKeys({"f"}) && clickButton(1));

    // The run turns yellow, stays so for about 300 ms, then the cells above it fall.
    auto runIsYellow = [&](const Screen& s) {
        for (int x = plan->run[0]; x <= plan->run[1]; ++x)
            if (s.cell(x, plan->run[2]) != 0xffffff00)
                return false;
        return true;
    };
    QString trace;
    const auto seen = [&](const Screen& s) {
        looks.append({sinceKey.elapsed(), runIsYellow(s)});
        trace += QStringLiteral("\n%1ms").arg(looks.last().at);
        for (int x = plan->run[0]; x <= plan->run[1] + 1; ++x)
            trace +=
                QStringLiteral(" %1").arg(s.cell(x, plan->run[2]) & 0xffffff, 6, 16, QChar(u'0'));
        return looks.last().yellow;
    };
    QVERIFY2(game->waitFor([&](const Screen& s) { return seen(s) || shows(s, plan->after); }),
             qPrintable(describe(game->last()) + trace.left(3000)));
    if (!looks.last().yellow) {
        // Gone before a look came: only looks that came often enough to catch a flash of half
        // its time say that there was none.
        QVERIFY2(widestGap(looks) > 150,
                 qPrintable(QStringLiteral("the run never turned yellow:") + trace.left(3000)));
        if (!mashed.isEmpty() || pauseItem)
            QSKIP("the looks came too far apart to see the flash, and to press keys into it");
        qInfo("the looks came too far apart to see the flash (%lld ms)", widestGap(looks));
        return;
    }
    if (!mashed.isEmpty())
        QVERIFY(game->keys(mashed));
    QVERIFY(game->waitFor([&](const Screen& s) { return !seen(s); }));
    QVERIFY(game->waitFor([&](const Screen& s) { return shows(s, plan->after); }));
    const std::optional<FlashBounds> flash = flashBounds(looks);
    QVERIFY(flash);
    qInfo("the run was yellow on screen for %lld to %lld ms", flash->shortest, flash->longest);
    if (mashed.isEmpty() && !pauseItem) {
        // Judged by what the looks can show: a flash surely shorter than half its time, or
        // surely longer than five times it, is a fault whatever the load.
        QVERIFY2(flash->longest >= 150 && flash->shortest <= 1500, qPrintable(trace.left(3000)));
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
        QVERIFY2(asTheKeyLeftIt, qPrintable(QStringLiteral("darkest ink of each item:") + seen));
    }
}

QTEST_MAIN(TestE2eClearing)
#include "tst_e2e_clearing.moc"
