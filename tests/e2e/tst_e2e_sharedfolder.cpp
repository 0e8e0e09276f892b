// The portable game in a family's games folder (root:games, 2775), played to a record by one
// member of the group while another member has planted something at a name the game once used
// for its lock. The game must neither hang on it nor touch it, store the record, and go on
// answering.

#include "gamewindow.h"
#include "recordentry.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFile::Permissions Open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther;
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

class TestE2eSharedFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gameAnswersPastWhatAnotherMemberPlanted_data();
    void gameAnswersPastWhatAnotherMemberPlanted();

private:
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

void TestE2eSharedFolder::gameAnswersPastWhatAnotherMemberPlanted_data()
{
    QTest::addColumn<QString>("plant");
    QTest::newRow("a pipe at the lock's name") << "fifo";
    QTest::newRow("a link to /dev/zero at the lock's name") << "zeros";
}

void TestE2eSharedFolder::gameAnswersPastWhatAnotherMemberPlanted()
{
    QFETCH(QString, plant);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QFile::setPermissions(root.path(), Open));
    const QString folder = root.filePath(QStringLiteral("games"));
    QVERIFY(QDir().mkdir(folder));
    const QByteArray folderName = QFile::encodeName(folder);
    QVERIFY(chown(folderName.constData(), 0, m_games) == 0);
    QVERIFY(chmod(folderName.constData(), 02775) == 0);
    const QString binary = QDir(folder).filePath(QStringLiteral("zembrit"));
    QVERIFY(QFile::copy(QStringLiteral(ZEMBRIT_BINARY), binary));

    const QByteArray lock =
        QFile::encodeName(QDir(folder).filePath(QStringLiteral("zembrit.rec.lock")));
    if (plant == u"fifo")
        QVERIFY(mkfifo(lock.constData(), 0666) == 0);
    else
        QVERIFY(symlink("/dev/zero", lock.constData()) == 0);
    QVERIFY(lchown(lock.constData(), m_other.pw_uid, m_games) == 0);

    // The player's home, with the X server's key.
    const QString home = root.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(home, OwnerOnly));
    QVERIFY(chown(QFile::encodeName(home).constData(), m_player.pw_uid, m_player.pw_gid) == 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith(u"XDG_"))
            env.remove(name);
    env.insert(QStringLiteral("HOME"), home);
    const QString authority = qEnvironmentVariable("XAUTHORITY");
    if (!authority.isEmpty()) {
        const QString copy = QDir(home).filePath(QStringLiteral(".Xauthority"));
        QVERIFY(QFile::copy(authority, copy));
        QVERIFY(chown(QFile::encodeName(copy).constData(), m_player.pw_uid, m_player.pw_gid) == 0);
        env.insert(QStringLiteral("XAUTHORITY"), copy);
    }

    Game game(binary,
              {m_setpriv, QStringLiteral("--reuid=%1").arg(m_player.pw_uid),
               QStringLiteral("--regid=%1").arg(m_player.pw_gid),
               QStringLiteral("--groups=%1").arg(m_games)},
              env);
    QVERIFY2(game.start(), "the game's window did not come up");
    playToARecord(game, QStringLiteral("Olya"), folder, m_player.pw_uid);
    if (QTest::currentTestFailed())
        return;

    // Still answering: the start key deals a new column.
    QVERIFY(focusAndPress(game.window(), {"g"}));
    QVERIFY2(game.waitFor([](const Screen& s) { return !s.isWhite(WellEntryColumn, 1); }),
             qPrintable(describe(game.last())));
    QVERIFY(game.process().state() == QProcess::Running);

    // What was planted is there as it was, and the game made nothing but its records file.
    struct stat planted{};
    QVERIFY(lstat(lock.constData(), &planted) == 0);
    QVERIFY(plant == u"fifo" ? S_ISFIFO(planted.st_mode) : S_ISLNK(planted.st_mode));
    QCOMPARE(planted.st_uid, m_other.pw_uid);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot),
             QStringList({"zembrit", "zembrit.rec", "zembrit.rec.lock"}));
}

QTEST_MAIN(TestE2eSharedFolder)
#include "tst_e2e_sharedfolder.moc"
