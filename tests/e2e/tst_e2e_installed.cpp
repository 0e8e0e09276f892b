// The installed game: installed into a scratch prefix that belongs to root, as a package puts it
// under /usr, and played to a record by an ordinary user (nobody) with a home of its own, and by
// root. Each record must land in that player's data folder (and show in the records window), and
// nothing may be written into the prefix, which root could write.

#include "gamewindow.h"
#include "recordentry.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr QFile::Permissions Open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther;
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Every path below `root` with its size and time of change, to see that nothing changed.
QStringList snapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries << QStringLiteral("%1 %2 %3")
                       .arg(QDir(root).relativeFilePath(info.filePath()))
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

} // namespace

class TestE2eInstalled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recordOfAnInstalledGameGoesToThePlayersDataFolder();
    void rootsRecordGoesToRootsDataFolderNotBesideTheProgram();

private:
    QTemporaryDir m_root;
    QTemporaryDir m_home;
    QString m_prefix;
    passwd m_player{};
    QString m_setpriv;
};

void TestE2eInstalled::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    // As any other user the prefix would be the player's own, writable, and prove nothing.
    if (geteuid() != 0)
        QSKIP("needs root, to install into a prefix that the player may not write");
    m_setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    QVERIFY2(!m_setpriv.isEmpty(), "setpriv is missing");
    const passwd* nobody = getpwnam("nobody");
    QVERIFY(nobody);
    m_player = *nobody;

    QVERIFY(m_root.isValid() && m_home.isValid());
    QVERIFY(QFile::setPermissions(m_root.path(), Open));
    m_prefix = m_root.filePath(QStringLiteral("usr"));
    QByteArray output;
    QVERIFY(run(QStringLiteral(CMAKE_COMMAND),
                {"--install", QStringLiteral(BUILD_FOLDER), "--prefix", m_prefix}, &output,
                StartupMs));
    QVERIFY(QFileInfo(m_prefix + QStringLiteral("/games/zembrit")).isExecutable());
    // The manual page in Russian where man looks for it under a Russian locale.
    QFile russianPage(m_prefix + QStringLiteral("/share/man/ru/man6/zembrit.6"));
    QVERIFY2(russianPage.open(QIODevice::ReadOnly), qPrintable(russianPage.fileName()));
    QVERIFY(QString::fromUtf8(russianPage.readAll()).contains(QStringLiteral(".SH ОПИСАНИЕ")));

    // The player's home, and the X server's key that lets the player's programs in.
    QVERIFY(chown(QFile::encodeName(m_home.path()).constData(), m_player.pw_uid, m_player.pw_gid) ==
            0);
    const QString runtime = m_home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime, OwnerOnly));
    QVERIFY(chown(QFile::encodeName(runtime).constData(), m_player.pw_uid, m_player.pw_gid) == 0);
    const QString authority = qEnvironmentVariable("XAUTHORITY");
    if (!authority.isEmpty()) {
        const QString copy = m_home.filePath(QStringLiteral(".Xauthority"));
        QVERIFY(QFile::copy(authority, copy));
        QVERIFY(chown(QFile::encodeName(copy).constData(), m_player.pw_uid, m_player.pw_gid) == 0);
    }
}

void TestE2eInstalled::recordOfAnInstalledGameGoesToThePlayersDataFolder()
{
    const QStringList prefixBefore = snapshot(m_root.path());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith(u"XDG_"))
            env.remove(name);
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("USER"), QString::fromLocal8Bit(m_player.pw_name));
    env.insert(QStringLiteral("LOGNAME"), QString::fromLocal8Bit(m_player.pw_name));
    env.insert(QStringLiteral("XAUTHORITY"), m_home.filePath(QStringLiteral(".Xauthority")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
    // Where a package's icons would be, so that the window finds its installed theme icon.
    env.insert(QStringLiteral("XDG_DATA_DIRS"), m_prefix + QStringLiteral("/share:/usr/share"));
    const QString id = QString::number(m_player.pw_uid);
    Game game(m_prefix + QStringLiteral("/games/zembrit"),
              {m_setpriv, "--reuid=" + id, "--regid=" + QString::number(m_player.pw_gid),
               "--clear-groups"},
              env);
    QVERIFY2(game.start(), "the installed game's window did not come up");

    // The window shows the installed theme icon, which unlike the drawn one (32 px) comes in
    // the theme's sizes.
    const std::vector<int> icons = windowIconWidths(game.window());
    QString widths;
    for (const int width : icons)
        widths += QString::number(width) + u' ';
    qInfo("window icon widths: %s", qPrintable(widths));
    QVERIFY2(std::find(icons.begin(), icons.end(), 256) != icons.end(), qPrintable(widths));

    // No records yet: the records key shows the message instead of the window.
    QVERIFY(game.keys({"h"}));
    const quint64 noRecords = waitForNewWindow(game);
    QVERIFY2(noRecords, "no message about the missing records");
    QCOMPARE(windowName(noRecords), QStringLiteral("Zembrit"));
    QVERIFY(focusAndPress(noRecords, {"Return"}));
    QVERIFY(waitForOnlyMainWindow(game));

    // The record is the player's, in the player's data folder, made for the player alone.
    const QString data = m_home.filePath(QStringLiteral(".local/share/zembrit"));
    playToARecord(game, QStringLiteral("Nobody"), data, m_player.pw_uid);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QFileInfo(data).permissions() & (Open | QFile::WriteGroup | QFile::WriteOther),
             OwnerOnly);

    // The records window opens (it does only when it finds the file) and lists one line.
    QVERIFY(focusWindow(game.window()));
    QVERIFY(game.keys({"h"}));
    const quint64 records = waitForNewWindow(game);
    QVERIFY2(records, "the records window did not open");
    QCOMPARE(windowName(records), QStringLiteral("Рекорды"));
    const auto listInk = [&](QList<int>* rows) {
        const QImage image = grabWindow(records);
        const double scale = image.width() / 200.0;               // 3000 twips
        const QRect list = QRect(8 + 3, 8 + 3, 185 - 6, 142 - 6); // inside the list's frame
        for (int y = list.top(); y <= list.bottom(); ++y)
            for (int x = list.left(); x <= list.right(); ++x)
                if (qGray(image.pixel(QPoint(x, y) * scale)) < 100) {
                    rows->append(y - list.top());
                    break;
                }
    };
    QList<int> inkRows;
    QVERIFY(QTest::qWaitFor(
        [&] {
            inkRows.clear();
            listInk(&inkRows);
            return !inkRows.isEmpty();
        },
        ReactionMs));
    // One line of text at the top of the list.
    QVERIFY2(inkRows.first() < 6 && inkRows.last() < 20,
             qPrintable(
                 QStringLiteral("ink in rows %1 to %2").arg(inkRows.first()).arg(inkRows.last())));

    game.process().kill();
    QVERIFY(game.process().waitForFinished(ReactionMs));

    QCOMPARE(snapshot(m_root.path()), prefixBefore);
}

void TestE2eInstalled::rootsRecordGoesToRootsDataFolderNotBesideTheProgram()
{
    // Root may write beside the installed program, but no package owns a records file there and
    // removing the package would leave it behind. XDG_DATA_HOME is relative, as the base
    // directory rules say to ignore: else the records would follow the folder the game was
    // started in.
    const QStringList prefixBefore = snapshot(m_root.path());
    QTemporaryDir home;
    QTemporaryDir startedIn;
    QVERIFY(home.isValid() && startedIn.isValid());
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkdir(runtime, OwnerOnly));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith(u"XDG_"))
            env.remove(name);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_DATA_DIRS"), m_prefix + QStringLiteral("/share:/usr/share"));
    Game game(m_prefix + QStringLiteral("/games/zembrit"),
              {QStringLiteral("env"), QStringLiteral("--chdir=") + startedIn.path()}, env);
    QVERIFY2(game.start(), "the installed game's window did not come up");

    playToARecord(game, QStringLiteral("Root"),
                  home.filePath(QStringLiteral(".local/share/zembrit")), 0);
    if (QTest::currentTestFailed())
        return;

    game.process().kill();
    QVERIFY(game.process().waitForFinished(ReactionMs));

    QCOMPARE(
        QDir(startedIn.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    QCOMPARE(snapshot(m_root.path()), prefixBefore);
}

QTEST_MAIN(TestE2eInstalled)
#include "tst_e2e_installed.moc"
