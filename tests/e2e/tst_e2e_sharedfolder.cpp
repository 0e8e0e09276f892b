// The portable game in a family's games folder (root:games, 2775), played to a record by one
// member of the group while another member has planted something beside it: at a name the game
// once used for its lock, at the names of Qt's configuration files, or Qt plugins. The game must
// neither hang on it, load it nor touch it, store the record, and go on answering. And one that
// holds the folder's records lock all along costs the record with a message, not a word less.

#include "fixtures/folderlock.h"
#include "gamewindow.h"
#include "recordentry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFile::Permissions Open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther;
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// The folders in which Qt looks for plugins of each kind.
const char* const PluginFolders[] = {"platforms", "platformthemes", "platforminputcontexts",
                                     "styles",    "imageformats",   "iconengines"};

// The files that a process has mapped (the program, its libraries and plugins) below `folder`.
QStringList mappedBelow(qint64 pid, const QString& folder)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no maps>")};
    QStringList files;
    const QString prefix = QDir(folder).canonicalPath() + u'/';
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        const QString file = slash < 0 ? QString() : QFile::decodeName(line.mid(slash));
        if (file.startsWith(prefix) && !files.contains(file))
            files << file;
    }
    return files;
}

} // namespace

class TestE2eSharedFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gameAnswersPastWhatAnotherMemberPlanted_data();
    void gameAnswersPastWhatAnotherMemberPlanted();
    void lockHeldThroughTheWaitCostsTheRecordWithAWord();

private:
    // The group's games folder in `root`, with the portable game in it; empty when it cannot be
    // made.
    QString gamesFolder(const QTemporaryDir& root);
    // The game in `folder`, started as the player, with a home of the player's in `root`.
    std::unique_ptr<Game> playersGame(const QTemporaryDir& root, const QString& folder);

    passwd m_player{};
    passwd m_other{};
    gid_t m_games = 0;
    QString m_setpriv;
};

void TestE2eSharedFolder::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    if (geteuid() != 0)
        QSKIP("needs root, to plant files as one player and play as another");
    m_setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    QVERIFY2(!m_setpriv.isEmpty(), "setpriv is missing");
    const passwd* nobody = getpwnam("nobody");
    const passwd* daemon = getpwnam("daemon");
    const group* games = getgrnam("games");
    QVERIFY(nobody && daemon && games);
    m_player = *nobody;
    m_other = *daemon;
    m_games = games->gr_gid;
}

QString TestE2eSharedFolder::gamesFolder(const QTemporaryDir& root)
{
    const QString folder = root.filePath(QStringLiteral("games"));
    const QByteArray folderName = QFile::encodeName(folder);
    if (!root.isValid() || !QFile::setPermissions(root.path(), Open) || !QDir().mkdir(folder) ||
        chown(folderName.constData(), 0, m_games) != 0 ||
        chmod(folderName.constData(), 02775) != 0 ||
        !QFile::copy(QStringLiteral(ZEMBRIT_BINARY),
                     QDir(folder).filePath(QStringLiteral("zembrit"))))
        return {};
    return folder;
}

std::unique_ptr<Game> TestE2eSharedFolder::playersGame(const QTemporaryDir& root,
                                                       const QString& folder)
{
    // The player's home, with the X server's key.
    const QString home = root.filePath(QStringLiteral("home"));
    if (!QDir().mkdir(home, OwnerOnly) ||
        chown(QFile::encodeName(home).constData(), m_player.pw_uid, m_player.pw_gid) != 0)
        return {};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith(u"XDG_"))
            env.remove(name);
    env.insert(QStringLiteral("HOME"), home);
    const QString authority = qEnvironmentVariable("XAUTHORITY");
    if (!authority.isEmpty()) {
        const QString copy = QDir(home).filePath(QStringLiteral(".Xauthority"));
        if (!QFile::copy(authority, copy) ||
            chown(QFile::encodeName(copy).constData(), m_player.pw_uid, m_player.pw_gid) != 0)
            return {};
        env.insert(QStringLiteral("XAUTHORITY"), copy);
    }
    auto game = std::make_unique<Game>(
        QDir(folder).filePath(QStringLiteral("zembrit")),
        QStringList{m_setpriv, QStringLiteral("--reuid=%1").arg(m_player.pw_uid),
                    QStringLiteral("--regid=%1").arg(m_player.pw_gid),
                    QStringLiteral("--groups=%1").arg(m_games)},
        env);
    if (!game->start())
        return {};
    return game;
}

void TestE2eSharedFolder::gameAnswersPastWhatAnotherMemberPlanted_data()
{
    QTest::addColumn<QString>("plant"); // a pipe, a link to /dev/zero, or Qt plugins
    QTest::addColumn<QString>("name");  // where, beside the program
    QTest::newRow("a pipe at the lock's name") << "fifo" << "zembrit.rec.lock";
    QTest::newRow("a link to /dev/zero at the lock's name") << "zeros" << "zembrit.rec.lock";
    QTest::newRow("a pipe at qt.conf") << "fifo" << "qt.conf";
    QTest::newRow("a link to /dev/zero at qt6.conf") << "zeros" << "qt6.conf";
    QTest::newRow("a theme plugin in every plugin folder") << "plugin" << "";
}

void TestE2eSharedFolder::gameAnswersPastWhatAnotherMemberPlanted()
{
    QFETCH(QString, plant);
    QFETCH(QString, name);
    QTemporaryDir root;
    const QString folder = gamesFolder(root);
    QVERIFY(!folder.isEmpty());
    const QString binary = QDir(folder).filePath(QStringLiteral("zembrit"));

    // What the other member plants, by its names beside the program.
    QStringList planted;
    if (plant == u"plugin") {
        for (const char* kind : PluginFolders) {
            const QString pluginFolder = QDir(folder).filePath(QString::fromLatin1(kind));
            QVERIFY(QDir().mkdir(pluginFolder));
            const QString plugin = QDir(pluginFolder).filePath(QStringLiteral("libplanted.so"));
            QVERIFY(QFile::copy(QStringLiteral(PLANTED_PLUGIN), plugin));
            QVERIFY(chown(QFile::encodeName(plugin).constData(), m_other.pw_uid, m_games) == 0);
            QVERIFY(chown(QFile::encodeName(pluginFolder).constData(), m_other.pw_uid, m_games) ==
                    0);
            planted << QString::fromLatin1(kind);
        }
    } else {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        if (plant == u"fifo")
            QVERIFY(mkfifo(path.constData(), 0666) == 0);
        else
            QVERIFY(symlink("/dev/zero", path.constData()) == 0);
        QVERIFY(lchown(path.constData(), m_other.pw_uid, m_games) == 0);
        planted << name;
    }

    const std::unique_ptr<Game> started = playersGame(root, folder);
    QVERIFY2(started, "the game's window did not come up");
    Game& game = *started;
    playToARecord(game, QStringLiteral("Olya"), folder, m_player.pw_uid);
    if (QTest::currentTestFailed())
        return;

    // Still answering: the start key deals a new column.
    QVERIFY(focusAndPress(game.window(), {"g"}));
    QVERIFY2(game.waitFor([](const Screen& s) { return !s.isWhite(WellEntryColumn, 1); }),
             qPrintable(describe(game.last())));
    QVERIFY(game.process().state() == QProcess::Running);

    // Nothing planted was loaded, what was planted is there as it was, and the game made
    // nothing but its records file.
    QCOMPARE(mappedBelow(game.pid(), folder), QStringList{QDir(binary).canonicalPath()});
    for (const QString& entry : planted) {
        struct stat info{};
        QVERIFY(lstat(QFile::encodeName(QDir(folder).filePath(entry)).constData(), &info) == 0);
        QVERIFY(plant == u"fifo"    ? S_ISFIFO(info.st_mode)
                : plant == u"zeros" ? S_ISLNK(info.st_mode)
                                    : S_ISDIR(info.st_mode));
        QCOMPARE(info.st_uid, m_other.pw_uid);
    }
    QStringList expected = planted + QStringList{"zembrit", "zembrit.rec"};
    expected.sort();
    QCOMPARE(QDir(folder).entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             expected);
}

void TestE2eSharedFolder::lockHeldThroughTheWaitCostsTheRecordWithAWord()
{
    // The other member holds the folder's records lock for as long as the game runs.
    QTemporaryDir root;
    const QString folder = gamesFolder(root);
    QVERIFY(!folder.isEmpty());
    QProcess holder;
    holder.start(m_setpriv, {QStringLiteral("--reuid=%1").arg(m_other.pw_uid),
                             QStringLiteral("--regid=%1").arg(m_other.pw_gid),
                             QStringLiteral("--groups=%1").arg(m_games), "flock", "--exclusive",
                             "--no-fork", folder, "sleep", "600"});
    QVERIFY(holder.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return !folderLockIsFree(folder); }, 30000));
    const std::unique_ptr<Game> started = playersGame(root, folder);
    QVERIFY2(started, "the game's window did not come up");
    Game& game = *started;

    const quint64 gameOver = dropColumnsToTheEnd(game);
    QVERIFY2(gameOver, qPrintable(describe(game.last())));
    QVERIFY(focusAndPress(gameOver, {"Return"}));
    const quint64 nameBox = waitForNewWindow(game, {gameOver});
    QVERIFY2(nameBox, "the name was not asked");
    QVERIFY(focusWindow(nameBox));
    QVERIFY(typeText(QStringLiteral("Olya")));
    QVERIFY(pressKeys({"Return"}));
    // The game waits for the lock now, with nothing over the well, which the game over cleared.
    // The pause key, which the menu still offers, must wait too: no command runs in the middle
    // of the game over.
    QVERIFY(waitForOnlyMainWindow(game));
    QVERIFY(focusAndPress(game.window(), {"f"}));

    // Five seconds of waiting (longer on a loaded machine), then the message; the game has
    // stored nothing, and goes on.
    const quint64 message = waitForNewWindow(game, {gameOver, nameBox}, 20000 + ReactionMs);
    QVERIFY2(message, "the player was not told");
    QVERIFY(focusAndPress(message, {"Return"}));
    QVERIFY(waitForOnlyMainWindow(game));
    // The well shows what the boxes covered once the game has painted it again, which a loaded
    // machine does late: white, as the game over left it. A game set going by the key would
    // deal a column within a tick.
    QVERIFY2(game.waitFor([](const Screen& s) { return s.nonWhiteCount() == 0; }),
             qPrintable(describe(game.last())));
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < 1500) {
        QVERIFY2(game.look().nonWhiteCount() == 0, qPrintable(describe(game.last())));
        QTest::qWait(100);
    }
    QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("zembrit.rec"))));
    QVERIFY(focusAndPress(game.window(), {"g"}));
    QVERIFY2(game.waitFor([](const Screen& s) { return !s.isWhite(WellEntryColumn, 1); }),
             qPrintable(describe(game.last())));
    QVERIFY(game.process().state() == QProcess::Running);
    holder.kill();
    holder.waitForFinished();
}

QTEST_MAIN(TestE2eSharedFolder)
#include "tst_e2e_sharedfolder.moc"
