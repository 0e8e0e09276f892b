// The built game as a native Wayland client: started by an ordinary user on a headless sway of
// its own (swayserver.sh), found in sway's tree by its process, driven by keys that wtype types
// and seen through grim's pictures of its window, cell by cell against the game's own rules.

#include "clearingplan.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Who the compositor's clients run as: the owner of its runtime folder.
struct Player {
    uid_t uid = 0;
    gid_t gid = 0;
    bool valid = false;
};

Player compositorOwner()
{
    struct stat info{};
    if (stat(qgetenv("XDG_RUNTIME_DIR").constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    return {info.st_uid, info.st_gid, true};
}

// setpriv for every client: as the player, and ending with the test should the test die.
QStringList launcher(const Player& player)
{
    QStringList command{QStringLiteral("setpriv")};
    if (geteuid() != player.uid)
        command << QStringLiteral("--reuid=%1").arg(player.uid)
                << QStringLiteral("--regid=%1").arg(player.gid) << QStringLiteral("--clear-groups");
    return command << QStringLiteral("--pdeathsig") << QStringLiteral("KILL")
                   << QStringLiteral("--");
}

// The real user of a process, from /proc; -1 when it cannot be read.
qint64 processUid(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Uid:"))
            return line.mid(4).simplified().split(' ').value(0).toLongLong();
    return -1;
}

// The graphics driver files a process has mapped: a vendor's EGL or GLX, Mesa's drivers, buffer
// manager and compiler, and Mesa's configuration. Not the vendor-neutral libEGL and libGLX that
// Qt's GUI library links, which load no driver by themselves.
QStringList mappedGraphicsDrivers(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(maps unreadable)")};
    static const QRegularExpression driver(
        QStringLiteral(R"((libEGL_|libGLX_|libgbm|_dri\.so|/dri/|libgallium|libLLVM|drirc))"));
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line).section(QLatin1Char(' '), 5).trimmed();
        if (path.contains(driver) && !found.contains(path))
            found << path;
    }
    return found;
}

// The windows in a part of sway's tree, tiled and floating.
void collectWindows(const QJsonObject& node, QList<QJsonObject>& windows)
{
    if (node.contains(QStringLiteral("pid")))
        windows << node;
    for (const QString& key : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")})
        for (const QJsonValue child : node.value(key).toArray())
            collectWindows(child.toObject(), windows);
}

// One run of the game on the compositor: its process, its window in sway's tree, keys typed
// into it, its well seen.
class WaylandGame {
public:
    // Started through `launcher` (setpriv, as the player), then `wrapper` (pinnedClock).
    WaylandGame(const QString& binary, const QStringList& launcher, const QStringList& wrapper = {},
                const QProcessEnvironment& extra = {})
        : m_binary(binary), m_launcher(launcher), m_wrapper(wrapper), m_extra(extra)
    {
    }
    ~WaylandGame()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        if (const QByteArray output = messages(); !output.isEmpty())
            qDebug("the game wrote:\n%s", output.constData());
    }

    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(m_extra);
        m_process.setProcessEnvironment(env);
        // Its messages kept (and shown on a failure), as a player sees them in a terminal.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(m_launcher.first(), m_launcher.mid(1) + m_wrapper << m_binary);
        if (!m_process.waitForStarted(StartupMs))
            return false;
        m_pid = m_process.processId(); // setpriv has become the game
        // Mapped with the keyboard focus, then painted: an all-white well.
        const auto mapped = [&] {
            m_window = window();
            const QJsonObject content = m_window.value(QStringLiteral("window_rect")).toObject();
            return m_window.value(QStringLiteral("focused")).toBool() &&
                   content.value(QStringLiteral("width")).toInt() > 0;
        };
        if (!QTest::qWaitFor(mapped, StartupMs)) {
            qWarning("no focused window of process %lld in sway's tree", pid());
            return false;
        }
        return waitFor([](const Screen& s) { return s.valid && s.nonWhiteCount() == 0; },
                       StartupMs);
    }

    qint64 pid() const { return m_pid; }
    QProcess& process() { return m_process; }

    // What the game wrote to its standard error so far.
    QByteArray messages()
    {
        m_messages += m_process.readAllStandardError();
        return m_messages;
    }

    // A program run as the player, to its end.
    bool client(const QString& program, const QStringList& arguments,
                QByteArray* output = nullptr) const
    {
        return run(m_launcher.first(), m_launcher.mid(1) << program << arguments, output);
    }

    // The process's window as sway's tree shows it; empty while it has none.
    QJsonObject window() const
    {
        QByteArray tree;
        if (!client(QStringLiteral("swaymsg"),
                    {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")},
                    &tree))
            return {};
        QList<QJsonObject> windows;
        collectWindows(QJsonDocument::fromJson(tree).object(), windows);
        for (const QJsonObject& w : windows)
            if (w.value(QStringLiteral("pid")).toInteger() == pid())
                return w;
        return {};
    }
    // As sway showed it when the game started.
    const QJsonObject& startWindow() const { return m_window; }

    // Keys by their keysym names. Each call of wtype brings a virtual keyboard of its own to
    // the seat, and keys typed the moment it joins may be lost: it waits a little first.
    bool keys(const QStringList& keysyms)
    {
        QStringList arguments{QStringLiteral("-s"), QStringLiteral("300")};
        for (const QString& keysym : keysyms)
            arguments << QStringLiteral("-k") << keysym;
        return client(QStringLiteral("wtype"), arguments);
    }

    Screen look()
    {
        // The window floats without a border: its content is where sway placed it.
        const QJsonObject outer = m_window.value(QStringLiteral("rect")).toObject();
        const QJsonObject content = m_window.value(QStringLiteral("window_rect")).toObject();
        const QString region =
            QStringLiteral("%1,%2 %3x%4")
                .arg(outer[QStringLiteral("x")].toInt() + content[QStringLiteral("x")].toInt())
                .arg(outer[QStringLiteral("y")].toInt() + content[QStringLiteral("y")].toInt())
                .arg(content[QStringLiteral("width")].toInt())
                .arg(content[QStringLiteral("height")].toInt());
        QByteArray png;
        m_last = client(QStringLiteral("grim"), {QStringLiteral("-g"), region, QStringLiteral("-")},
                        &png)
                     ? readScreen(QImage::fromData(png, "PNG"))
                     : Screen{};
        return m_last;
    }

    template <typename Condition> bool waitFor(Condition condition, int timeoutMs = ReactionMs)
    {
        return waitForScreen([this] { return look(); }, condition, timeoutMs);
    }

    // What the last look saw.
    const Screen& last() const { return m_last; }

private:
    QString m_binary;
    QStringList m_launcher;
    QStringList m_wrapper;
    QProcessEnvironment m_extra;
    QProcess m_process;
    QByteArray m_messages;
    qint64 m_pid = 0;
    QJsonObject m_window;
    Screen m_last;
};

} // namespace

class TestE2eWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void windowIsANativeClientOfAnOrdinaryUser();
    void paintsWithoutAGraphicsDriver_data();
    void paintsWithoutAGraphicsDriver();
    void columnsLandAndClearAsTheRulesSay();
    void pauseKeyHoldsTheColumnUntilPressedAgain();
    void exitKeyEndsTheProgram_data();
    void exitKeyEndsTheProgram();

private:
    // A new run of the game; with a second, its clock pinned there.
    bool startGame(std::optional<int> second = std::nullopt);

    Player m_player;
    QStringList m_launcher;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_binary;
    std::unique_ptr<WaylandGame> m_game;
};

void TestE2eWayland::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                 !qEnvironmentVariableIsEmpty("SWAYSOCK"),
             "needs a sway of its own: run through tools/swayserver.sh");
    m_player = compositorOwner();
    QVERIFY(m_player.valid);
    m_launcher = launcher(m_player);

    // The game in a folder of the player's own, as a player keeps a portable copy.
    m_dir = std::make_unique<QTemporaryDir>(QDir::home().filePath(QStringLiteral("game-XXXXXX")));
    QVERIFY(m_dir->isValid());
    QVERIFY(chown(QFile::encodeName(m_dir->path()).constData(), m_player.uid, m_player.gid) == 0);
    m_binary = copyOfGame(m_dir->path());
    QVERIFY(!m_binary.isEmpty());
}

void TestE2eWayland::cleanup()
{
    m_game.reset();
    // No game here reaches its end, so none may have stored a record.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("zembrit.rec"))));
}

bool TestE2eWayland::startGame(std::optional<int> second)
{
    m_game = std::make_unique<WaylandGame>(m_binary, m_launcher,
                                           second ? pinnedClock(*second) : QStringList{});
    const bool started = m_game->start();
    if (second)
        releasePinnedClock(m_game->pid());
    return started;
}

void TestE2eWayland::windowIsANativeClientOfAnOrdinaryUser()
{
    QVERIFY2(startGame(), "the game window did not come up");
    const QJsonObject window = m_game->startWindow();
    // Named by its application id, so that the desktop finds its entry and icon.
    QCOMPARE(window.value(QStringLiteral("app_id")).toString(),
             QStringLiteral("org.example.zembrit"));
    QCOMPARE(window.value(QStringLiteral("shell")).toString(), QStringLiteral("xdg_shell"));
    QCOMPARE(window.value(QStringLiteral("name")).toString(), QStringLiteral("Zembrit"));
    const QJsonObject content = window.value(QStringLiteral("window_rect")).toObject();
    QCOMPARE(content.value(QStringLiteral("width")).toInt(), WindowWidth);
    QVERIFY(content.value(QStringLiteral("height")).toInt() > ClientHeight); // the menu bar above

    QCOMPARE(processUid(m_game->pid()), qint64(m_player.uid));
    if (geteuid() == 0)
        QVERIFY(m_player.uid != 0);

    // As on any desktop: a white well, and the menu with «Пуск» enabled and «Пауза» grey.
    const Screen s = m_game->last();
    QCOMPARE(s.nonWhiteCount(), 0);
    const QList<Ink> ink = menuInk(s.menuBar);
    QVERIFY2(ink.size() >= 5, qPrintable(QString::number(ink.size())));
    QVERIFY(ink[0].darkest < 100);
    QVERIFY(ink[1].darkest >= 100);
}

void TestE2eWayland::paintsWithoutAGraphicsDriver_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("driver");
    QTest::newRow("the game's choice") << QString() << QString() << false;
    // A player who names an integration gets it, and the driver with it.
    QTest::newRow("the player asks for EGL")
        << QStringLiteral("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") << QStringLiteral("wayland-egl")
        << true;
    // GNOME's compositor draws no window frames; Qt 6.4 draws them only with the integration.
    QTest::newRow("GNOME") << QStringLiteral("XDG_CURRENT_DESKTOP")
                           << QStringLiteral("ubuntu:GNOME") << true;
}

void TestE2eWayland::paintsWithoutAGraphicsDriver()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(bool, driver);
    QProcessEnvironment extra;
    if (!variable.isEmpty())
        extra.insert(variable, value);
    m_game = std::make_unique<WaylandGame>(m_binary, m_launcher, QStringList{}, extra);
    QVERIFY2(m_game->start(), "the game window did not come up");
    // The window is up and its first frame painted, white well and menu as ever.
    QCOMPARE(m_game->last().nonWhiteCount(), 0);
    QVERIFY(menuInk(m_game->last().menuBar).size() >= 5);

    const QStringList drivers = mappedGraphicsDrivers(m_game->pid());
    if (driver) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 maps no driver at start even where it is asked for one (seen in a fresh Debian
        // 13 with Mesa's EGL installed): there is nothing for the game to stand aside from.
        if (drivers.isEmpty())
            QSKIP("Qt maps no graphics driver at start here");
#endif
        // What the driver prints where it finds no hardware is its own.
    } else {
        QVERIFY2(drivers.isEmpty(), qPrintable(drivers.join(u'\n')));
        // Qt's report that it loaded no integration is not shown either.
        QVERIFY2(m_game->messages().isEmpty(), m_game->messages().constData());
    }
}

void TestE2eWayland::columnsLandAndClearAsTheRulesSay()
{
    // The game seeds its colours from the clock's second, which is pinned.
    const std::optional<int> seed = plannedSecond();
    QVERIFY2(seed, "no second of the minute gives a clean run within a few columns");
    const std::optional<Plan> plan = planRun(*seed);
    QVERIFY2(startGame(seed), "the game window did not come up");
    QVERIFY(m_game->keys({QStringLiteral("g")}));
    const std::vector<ColumnColors> columns = dealt(*seed, int(plan->drops.size()) + 1);

    for (std::size_t i = 0; i < plan->drops.size(); ++i) {
        const Drop& d = plan->drops[i];
        const Board& board = plan->boards[i];
        const QString where = QStringLiteral("column %1:").arg(i);
        // Dealt at the top of the middle, over the well as the rules left it.
        QVERIFY2(m_game->waitFor([&](const Screen& s) {
            return columnRow(s, board, d.colours, 5).has_value();
        }),
                 qPrintable(where + describe(m_game->last())));
        if (i > 0) {
            // Pressed while the game runs, the start key starts nothing but greys its item.
            QVERIFY(m_game->keys({QStringLiteral("g")}));
            QVERIFY2(m_game->waitFor([](const Screen& s) { return startItemEnabled(s) == false; }),
                     qPrintable(where));
        }
        // Paused, the column stays in its row while it is turned and moved.
        QVERIFY(m_game->keys({QStringLiteral("f")}));
        std::optional<int> row;
        QVERIFY2(m_game->waitFor([&](const Screen& s) {
            row = columnRow(s, board, d.colours, 5);
            return startItemEnabled(s) == true && row;
        }),
                 qPrintable(where + describe(m_game->last())));

        QVERIFY(m_game->keys({QStringLiteral("Up")}));
        const ColumnColors up = {d.colours[1], d.colours[2], d.colours[3], d.colours[0]};
        QVERIFY2(
            m_game->waitFor([&](const Screen& s) { return columnRow(s, board, up, 5) == row; }),
            qPrintable(where + describe(m_game->last())));

        QStringList keys;
        for (int p = 0; p <= d.presses; ++p)
            keys << QStringLiteral("Down");
        for (int x = 5; x != d.x; x += d.x < 5 ? -1 : 1)
            keys << (d.x < 5 ? QStringLiteral("Left") : QStringLiteral("Right"));
        QVERIFY(m_game->keys(keys));
        const ColumnColors turned = turnedDown(d.colours, d.presses);
        QVERIFY2(m_game->waitFor(
                     [&](const Screen& s) { return columnRow(s, board, turned, d.x) == row; }),
                 qPrintable(where + describe(m_game->last())));

        // Dropped; the next iteration sees it landed, under the next column.
        QVERIFY(m_game->keys({QStringLiteral("space")}));
    }
    // The last drop completes the row: it vanishes and the cells above it fall, before or
    // after the next column comes.
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        return shows(s, plan->after) || columnRow(s, plan->after, columns.back(), 5);
    }),
             qPrintable(describe(m_game->last())));
}

void TestE2eWayland::pauseKeyHoldsTheColumnUntilPressedAgain()
{
    QVERIFY2(startGame(), "the game window did not come up");
    QVERIFY(m_game->keys({QStringLiteral("g")}));
    QVERIFY2(m_game->waitFor([](const Screen& s) {
        const auto c = loneColumn(s);
        return c && c->x == 5 && startItemEnabled(s) == false;
    }),
             qPrintable(describe(m_game->last())));

    std::optional<SeenColumn> paused;
    const QString fault = pauseHoldsTheColumn(*m_game, paused);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // The Cyrillic letter on the same key resumes, and the column falls on.
    QVERIFY(m_game->keys({QStringLiteral("Cyrillic_a")}));
    QVERIFY2(m_game->waitFor([&](const Screen& s) {
        const auto c = loneColumn(s);
        return c && c->x == paused->x && c->y > paused->y && c->colours == paused->colours &&
               startItemEnabled(s) == false;
    }),
             qPrintable(describe(m_game->last())));
}

void TestE2eWayland::exitKeyEndsTheProgram_data()
{
    QTest::addColumn<bool>("inGame");
    QTest::addColumn<QString>("keysym");
    QTest::newRow("d at program start") << false << QStringLiteral("d");
    QTest::newRow("D during a game") << true << QStringLiteral("D");
    QTest::newRow("Cyrillic ve during a game") << true << QStringLiteral("Cyrillic_ve");
}

void TestE2eWayland::exitKeyEndsTheProgram()
{
    QFETCH(bool, inGame);
    QFETCH(QString, keysym);
    QVERIFY2(startGame(), "the game window did not come up");
    if (inGame) {
        QVERIFY(m_game->keys({QStringLiteral("g")}));
        QVERIFY(m_game->waitFor([](const Screen& s) { return loneColumn(s).has_value(); }));
    }

    QVERIFY(m_game->keys({keysym}));
    QVERIFY2(m_game->process().waitForFinished(ReactionMs), "the game is still running");
    QCOMPARE(m_game->process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_game->process().exitCode(), 0);
    QVERIFY(QTest::qWaitFor([&] { return m_game->window().isEmpty(); }, ReactionMs));
}

QTEST_GUILESS_MAIN(TestE2eWayland)
#include "tst_e2e_wayland.moc"
