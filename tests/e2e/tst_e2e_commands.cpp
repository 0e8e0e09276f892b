// The built game in a real X window, driven by real key and mouse events (XTEST through
// xdotool) and watched through screenshots of its well.

#include "xkeys.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>
#include <unistd.h>

namespace {

// Generous, for a loaded two-core machine; waits end as soon as what they wait for is seen.
constexpr int StartupMs = 20000;
constexpr int ReactionMs = 8000;

constexpr int WindowWidth = 285;  // logical pixels
constexpr int ClientHeight = 526; // below the menu bar
constexpr int WellLeft = 8;
constexpr int CellPx = 30;
constexpr QRgb White = 0xffffffff;

// The well as seen on screen: the colour at the centre of each cell, and the menu bar.
struct Screen {
    std::array<QRgb, 9 * 16> cells{};
    QImage menuBar; // logical pixels
    bool valid = false;

    QRgb cell(int x, int y) const { return cells[static_cast<std::size_t>((y - 1) * 9 + x - 1)]; }
    bool isWhite(int x, int y) const { return cell(x, y) == White; }
    int nonWhiteCount() const
    {
        return static_cast<int>(std::count_if(cells.begin(), cells.end(),
                                              [](QRgb c) { return c != White; }));
    }
};

// A column as seen: four vertically adjacent coloured cells, top first.
struct SeenColumn {
    int x = 0;
    int y = 0;
    std::array<QRgb, 4> colours{};
    bool operator==(const SeenColumn&) const = default;
};

// The only column in an otherwise white well, if that is what the well shows.
std::optional<SeenColumn> loneColumn(const Screen& s)
{
    if (!s.valid || s.nonWhiteCount() != 4)
        return std::nullopt;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 13; ++y)
            if (!s.isWhite(x, y) && !s.isWhite(x, y + 1) && !s.isWhite(x, y + 2) &&
                !s.isWhite(x, y + 3))
                return SeenColumn{x, y, {s.cell(x, y), s.cell(x, y + 1), s.cell(x, y + 2),
                                         s.cell(x, y + 3)}};
    return std::nullopt;
}

bool uniform(const SeenColumn& c)
{
    return c.colours[0] == c.colours[1] && c.colours[1] == c.colours[2] &&
           c.colours[2] == c.colours[3];
}

QString describe(const Screen& s)
{
    if (!s.valid)
        return QStringLiteral("(no screenshot)");
    QString text;
    for (int y = 1; y <= 16; ++y) {
        text += QStringLiteral("\n  ");
        for (int x = 1; x <= 9; ++x)
            text += s.isWhite(x, y) ? u'.' : u'#';
    }
    return text;
}

// Runs a helper program to its end; true when it ended with code 0.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr,
         int timeoutMs = ReactionMs)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        qWarning("%s %s: no end within %d ms", qPrintable(program),
                 qPrintable(arguments.join(u' ')), timeoutMs);
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 p.readAllStandardError().constData());
        return false;
    }
    return true;
}

bool xdotool(const QStringList& arguments, QByteArray* output = nullptr)
{
    return run(QStringLiteral("xdotool"), arguments, output);
}

// CPU time (user + system) of a process so far, in milliseconds.
qint64 cpuMilliseconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold spaces; the fields are counted after it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong(); // 14, 15
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

// The text of the menu bar in groups of columns with ink, left to right: the first is "Пуск".
struct Ink {
    int left;
    int right;
    int darkest; // the lowest grey level of the group's ink
};

QList<Ink> menuInk(const QImage& bar)
{
    QList<Ink> groups;
    if (bar.isNull())
        return groups;
    const int background = qGray(bar.pixel(1, bar.height() / 2));
    int gap = 100;
    for (int x = 0; x < bar.width(); ++x) {
        int darkest = 255;
        for (int y = 2; y < bar.height() - 2; ++y)
            darkest = std::min(darkest, qGray(bar.pixel(x, y)));
        if (background - darkest < 40) {
            ++gap;
            continue;
        }
        if (gap >= 6 || groups.isEmpty())
            groups.append({x, x, darkest});
        groups.last().right = x;
        groups.last().darkest = std::min(groups.last().darkest, darkest);
        gap = 0;
    }
    return groups;
}

// One run of the game: its process, its window, keys sent to it, its well seen.
class Game {
public:
    explicit Game(const QString& binary) : m_binary(binary) {}
    ~Game()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(m_binary, {});
        if (!m_process.waitForStarted(StartupMs))
            return false;
        QByteArray ids;
        if (!run(QStringLiteral("xdotool"),
                 {"search", "--sync", "--all", "--onlyvisible", "--pid",
                  QString::number(m_process.processId()), "--name", "^Zembrit$"},
                 &ids, StartupMs))
            return false;
        m_window = ids.split('\n').value(0).trimmed().toULongLong();
        if (m_window == 0)
            return false;
        // No window manager: the window gets the keyboard focus directly.
        if (!xdotool({"windowfocus", "--sync", QString::number(m_window)}))
            return false;
        // Painted and on screen: an all-white well.
        return waitFor([](const Screen& s) { return s.nonWhiteCount() == 0; }, StartupMs);
    }

    qint64 pid() const { return m_process.processId(); }
    QProcess& process() { return m_process; }

    bool keys(const QStringList& keysyms) { return xdotool(QStringList{"key"} + keysyms); }

    // A left click at a point of the menu bar, in logical pixels of the window.
    bool clickMenu(int x, int y)
    {
        return xdotool({"mousemove", "--window", QString::number(m_window), QString::number(x),
                        QString::number(y), "click", "1"});
    }

    Screen look()
    {
        Screen s;
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return s;
        const QImage image = screen->grabWindow(static_cast<WId>(m_window)).toImage();
        if (image.isNull() || image.width() < WindowWidth)
            return s;
        const double scale = double(image.width()) / WindowWidth;
        const int menuHeight = qRound(image.height() / scale) - ClientHeight;
        if (menuHeight < 0)
            return s;
        for (int y = 1; y <= 16; ++y)
            for (int x = 1; x <= 9; ++x) {
                const QPoint centre(WellLeft + (x - 1) * CellPx + CellPx / 2,
                                    menuHeight + (y - 1) * CellPx + CellPx / 2);
                s.cells[static_cast<std::size_t>((y - 1) * 9 + x - 1)] =
                    image.pixel(centre * scale) | 0xff000000;
            }
        s.menuBar = image.copy(0, 0, image.width(), qRound(menuHeight * scale))
                        .scaled(WindowWidth, menuHeight);
        s.valid = true;
        m_last = s;
        return s;
    }

    // Looks again and again until the well satisfies the condition or the time is up.
    template <typename Condition>
    bool waitFor(Condition condition, int timeoutMs = ReactionMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            if (condition(look()))
                return true;
            if (clock.elapsed() > timeoutMs)
                return false;
            QTest::qWait(15);
        }
    }

    // What the last look saw.
    const Screen& last() const { return m_last; }

private:
    QString m_binary;
    QProcess m_process;
    quint64 m_window = 0;
    Screen m_last;
};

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

private:
    // Starts a game with the start key and returns its first column, seen in rows 1..4 of
    // column 5. With `varied`, deals again until the column has at least two colours, so
    // that a rotation shows and a drop makes no run.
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
    // A copy of its own, so that no records file is ever written beside the build.
    m_binary = m_dir.filePath(QStringLiteral("zembrit"));
    QVERIFY(QFile::copy(QStringLiteral(ZEMBRIT_BINARY), m_binary));
    QVERIFY(QFile::setPermissions(m_binary, QFile::permissions(m_binary) | QFile::ExeOwner));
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
            return first && first->x == 5 && first->y == 1;
        });
        if (!seen) {
            qWarning("no column in rows 1..4 of column 5:%s", qPrintable(describe(m_game->last())));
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
    QVERIFY(m_game->keys({keysym}));
    std::optional<SeenColumn> column;
    QVERIFY2(m_game->waitFor([&](const Screen& s) { return (column = loneColumn(s)).has_value(); }),
             qPrintable(describe(m_game->last())));
    // Seen the moment it is dealt, before its first step a second later.
    QCOMPARE(column->x, 5);
    QCOMPARE(column->y, 1);
}

void TestE2eCommands::arrowsMoveTheColumnSideways()
{
    const std::optional<SeenColumn> dealt = startGame(false);
    QVERIFY(dealt);
    const auto colours = dealt->colours;

    QVERIFY(m_game->keys({"Left"}));
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
                 const auto c = loneColumn(s);
                 return c && c->x == 4 && c->colours == colours;
             }),
             qPrintable(describe(m_game->last())));

    QVERIFY(m_game->keys({"Right", "Right"}));
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
                 const auto c = loneColumn(s);
                 return c && c->x == 6 && c->colours == colours;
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
                 return seen && seen->x == 5 && seen->colours == down;
             }),
             qPrintable(describe(m_game->last())));

    QVERIFY(m_game->keys({"Up", "Up"}));
    const std::array<QRgb, 4> up = {c[1], c[2], c[3], c[0]};
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
                 const auto seen = loneColumn(s);
                 return seen && seen->x == 5 && seen->colours == up;
             }),
             qPrintable(describe(m_game->last())));
}

void TestE2eCommands::spaceDropsTheColumnToTheFloor()
{
    const std::optional<SeenColumn> dealt = startGame(true);
    QVERIFY(dealt);

    QVERIFY(m_game->keys({"space"}));
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
                 for (int i = 0; i < 4; ++i)
                     if (s.cell(5, 13 + i) != dealt->colours[static_cast<std::size_t>(i)])
                         return false;
                 for (int y = 5; y <= 12; ++y)
                     if (!s.isWhite(5, y))
                         return false;
                 // A second later the next column comes at the top.
                 if (s.nonWhiteCount() == 8)
                     return !s.isWhite(5, 1) && !s.isWhite(5, 2) && !s.isWhite(5, 3) &&
                            !s.isWhite(5, 4);
                 return s.nonWhiteCount() == 4;
             }),
             qPrintable(describe(m_game->last())));
}

void TestE2eCommands::pauseKeyStopsAndResumesTheFall()
{
    QVERIFY(startGame(false));

    // Pause just after a step, so that the next one would be a second away.
    QVERIFY2(m_game->waitFor([](const Screen& s) {
                 const auto c = loneColumn(s);
                 return c && c->y == 2;
             }),
             qPrintable(describe(m_game->last())));
    QVERIFY(m_game->keys({"f"}));

    QElapsedTimer paused;
    paused.start();
    while (paused.elapsed() < 2500) {
        const auto c = loneColumn(m_game->look());
        QVERIFY2(c && c->y == 2, qPrintable(describe(m_game->last())));
        QTest::qWait(100);
    }

    QElapsedTimer resumed;
    resumed.start();
    QVERIFY(m_game->keys({"Cyrillic_a"}));
    QVERIFY2(m_game->waitFor([](const Screen& s) {
                 const auto c = loneColumn(s);
                 return c && c->y == 3;
             }),
             qPrintable(describe(m_game->last())));
    // A resume starts a full new second.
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
    QVERIFY2(m_game->waitFor([](const Screen& s) {
                 const auto c = loneColumn(s);
                 return c && c->x == 5 && c->y == 1;
             }),
             qPrintable(describe(m_game->last())));
    QVERIFY2(m_game->waitFor([](const Screen& s) {
                 const auto c = loneColumn(s);
                 return c && c->y == 2;
             }),
             qPrintable(describe(m_game->last())));

    // A start from the menu leaves its item enabled; the start key greys it out.
    const QList<Ink> inkNow = menuInk(m_game->look().menuBar);
    QVERIFY(!inkNow.isEmpty());
    QCOMPARE(inkNow.first().darkest < 100, restarts);

    QVERIFY(m_game->clickMenu(startItem.x(), startItem.y()));
    if (restarts) {
        QVERIFY2(m_game->waitFor([](const Screen& s) {
                     const auto c = loneColumn(s);
                     return c && c->x == 5 && c->y == 1;
                 }),
                 qPrintable(describe(m_game->last())));
    } else {
        // The item is disabled: the column goes on falling and never comes back up.
        QElapsedTimer clock;
        clock.start();
        int lowest = 2;
        while (clock.elapsed() < 2200) {
            const auto c = loneColumn(m_game->look());
            QVERIFY2(c && c->y >= lowest, qPrintable(describe(m_game->last())));
            lowest = c->y;
            QTest::qWait(50);
        }
        QVERIFY(lowest >= 3);
    }
}

QTEST_MAIN(TestE2eCommands)
#include "tst_e2e_commands.moc"
