// The game looks the same on every desktop. Started under the set-ups that the desktops of
// Debian hand to Qt programs (a platform theme with the desktop's colours, fonts and widget
// style), each of its windows and boxes shows the pixels of a bare run, read from the X server;
// under a scale factor, those of a bare run at the same scale. So does it under the locales
// whose language is Russian, as under the bare run's C locale.

#include "gamewindow.h"

#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int BlinkMs = 1300; // longer than a text cursor's on and off

// The windows a run shows, in the order it shows them.
enum class Shown { Main, NoRecords, GameOver, NameEntry, About };

QString nameOf(Shown shown)
{
    switch (shown) {
    case Shown::Main:
        return QStringLiteral("main window");
    case Shown::NoRecords:
        return QStringLiteral("no records message");
    case Shown::GameOver:
        return QStringLiteral("game over message");
    case Shown::NameEntry:
        return QStringLiteral("name entry");
    case Shown::About:
        return QStringLiteral("About window");
    }
    return {};
}

// Each window as a bare run shows it: every picture it showed (a text cursor blinks in the
// name entry).
using Look = std::map<Shown, QList<QImage>>;

// What a bare run showed and what it had loaded by then.
struct BareRun {
    Look look;
    QStringList libraries;
};

// Files of a home folder, by their path in it.
using HomeFiles = QMap<QString, QByteArray>;

// The variables through which a desktop session tells programs what it is and how it looks.
bool isDesktopVariable(const QString& name)
{
    static const QStringList prefixes = {QStringLiteral("XDG_"),    QStringLiteral("QT_"),
                                         QStringLiteral("KDE_"),    QStringLiteral("GTK_"),
                                         QStringLiteral("GNOME_"),  QStringLiteral("GDK_"),
                                         QStringLiteral("DESKTOP_")};
    for (const QString& prefix : prefixes)
        if (name.startsWith(prefix))
            return true;
    return name == u"DBUS_SESSION_BUS_ADDRESS" || name == u"SESSION_MANAGER";
}

// Waits for a visible window of the game with this title, other than those in `seen`.
quint64 waitForWindow(const Game& game, const QString& title, const QList<quint64>& seen = {})
{
    quint64 found = 0;
    (void)QTest::qWaitFor(
        [&] {
            for (const quint64 window : visibleWindows(game))
                if (!seen.contains(window) && windowName(window) == title)
                    found = window;
            return found != 0;
        },
        ReactionMs);
    return found;
}

bool waitUntilGone(quint64 window, const Game& game)
{
    return QTest::qWaitFor([&] { return !visibleWindows(game).contains(window); }, ReactionMs);
}

// The shared libraries a process has mapped, by file name.
QStringList mappedLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.contains(QStringLiteral(".so")))
            libraries << QFileInfo(path).fileName();
    }
    libraries.removeDuplicates();
    libraries.sort();
    return libraries;
}

// The entries of `list` that `other` lacks.
QStringList missingFrom(const QStringList& other, const QStringList& list)
{
    QStringList missing;
    for (const QString& entry : list)
        if (!other.contains(entry))
            missing << entry;
    return missing;
}

// Every settled picture that the window shows over a text cursor's blink.
QList<QImage> everyPicture(quint64 window)
{
    QList<QImage> pictures;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < BlinkMs) {
        const QImage picture = settledPicture(window);
        if (picture.isNull())
            return {};
        if (!pictures.contains(picture))
            pictures << picture;
    }
    return pictures;
}

// Waits until the window shows one of the pictures; the last picture seen otherwise.
QImage waitForOneOf(quint64 window, const QList<QImage>& pictures)
{
    QImage seen;
    (void)QTest::qWaitFor(
        [&] {
            seen = grabWindow(window);
            return !seen.isNull() && pictures.contains(seen);
        },
        ReactionMs);
    return seen;
}

// Where two pictures of one size differ, for the failure message.
QString difference(const QImage& expected, const QImage& seen)
{
    if (seen.isNull())
        return QStringLiteral("no picture");
    if (seen.size() != expected.size())
        return QStringLiteral("%1 x %2 px instead of %3 x %4")
            .arg(seen.width())
            .arg(seen.height())
            .arg(expected.width())
            .arg(expected.height());
    int count = 0;
    QRect area;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != expected.pixel(x, y)) {
                ++count;
                area |= QRect(x, y, 1, 1);
            }
    return QStringLiteral("%1 pixels differ, within (%2, %3) to (%4, %5)")
        .arg(count)
        .arg(area.left())
        .arg(area.top())
        .arg(area.right())
        .arg(area.bottom());
}

// Plays one run through all its windows, handing each to `see` as it is shown. Ends early
// when `see` fails the test.
void showEveryWindow(Game& game, const std::function<void(Shown, quint64)>& see)
{
    see(Shown::Main, game.window());
    if (QTest::currentTestFailed())
        return;

    // No records file: the records key shows the message instead of the window.
    QVERIFY(game.keys({"h"}));
    const quint64 noRecords = waitForWindow(game, QStringLiteral("Zembrit"), {game.window()});
    QVERIFY2(noRecords, "no message about the missing records");
    see(Shown::NoRecords, noRecords);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(focusAndPress(noRecords, {"Return"}));
    QVERIFY(waitUntilGone(noRecords, game));

    const quint64 gameOver = dropColumnsToTheEnd(game);
    QVERIFY2(gameOver, qPrintable(describe(game.last())));
    see(Shown::GameOver, gameOver);
    if (QTest::currentTestFailed())
        return;

    // After "Игра окончена!" the first record's name is asked; cancelling stores nothing.
    QVERIFY(focusAndPress(gameOver, {"Return"}));
    const quint64 nameEntry =
        waitForWindow(game, QStringLiteral("Zembrit"), {game.window(), gameOver});
    QVERIFY2(nameEntry, "the name was not asked");
    see(Shown::NameEntry, nameEntry);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(focusAndPress(nameEntry, {"Escape"}));
    QVERIFY(waitUntilGone(nameEntry, game));

    QVERIFY(focusAndPress(game.window(), {"j"}));
    const quint64 about = waitForWindow(game, QStringLiteral("О программе"));
    QVERIFY2(about, "the About window did not open");
    see(Shown::About, about);
}

} // namespace

class TestE2eDesktops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowsLookAsOnABareServer_data();
    void windowsLookAsOnABareServer();
    void programsTheGameStartsKeepThePlayersTheme();

private:
    // A run of its own: the game's own copy (its records folder) and home.
    struct Run {
        QTemporaryDir dir;
        QString binary;
        QString home;
        std::unique_ptr<Game> game;
    };
    // Starts the game in a bare session plus `variables`, with `files` in its home and
    // `arguments` on its command line.
    void start(Run& run, const QStringList& variables, const HomeFiles& files,
               const QStringList& arguments = {});
    // Records the windows of a bare run at this scale factor (empty: none set), once.
    void recordBareLook(const QString& scale);

    std::map<QString, BareRun> m_bare;
};

void TestE2eDesktops::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    // The desktop theme that an explicit QT_QPA_PLATFORMTHEME=gtk3 names, and that Qt picks
    // by itself under GNOME.
    const QString gtk3 = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platformthemes/libqgtk3.so");
    QVERIFY2(QFile::exists(gtk3), "qt6-gtk-platformtheme is missing");
    // A pointer over a window would light up what it hovers.
    QVERIFY(movePointer(0, 0));
}

void TestE2eDesktops::start(Run& run, const QStringList& variables, const HomeFiles& files,
                            const QStringList& arguments)
{
    QVERIFY(run.dir.isValid());
    run.binary = copyOfGame(run.dir.path());
    QVERIFY(!run.binary.isEmpty());
    run.home = run.dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(run.home));
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = run.home + u'/' + it.key();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(it.value()) == it.value().size());
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (isDesktopVariable(name))
            env.remove(name);
    env.insert(QStringLiteral("HOME"), run.home);
    for (const QString& variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));

    run.game = std::make_unique<Game>(run.binary, QStringList{}, env, arguments);
    QVERIFY2(run.game->start(), "the game window did not come up");
}

void TestE2eDesktops::recordBareLook(const QString& scale)
{
    if (m_bare.count(scale))
        return;
    Run bare;
    start(bare,
          scale.isEmpty() ? QStringList{} : QStringList{QStringLiteral("QT_SCALE_FACTOR=") + scale},
          {});
    if (QTest::currentTestFailed())
        return;
    Look look;
    showEveryWindow(*bare.game, [&](Shown shown, quint64 window) {
        look[shown] =
            shown == Shown::NameEntry ? everyPicture(window) : QList{settledPicture(window)};
        QVERIFY2(
            !look[shown].isEmpty() && !look[shown].first().isNull(),
            qPrintable(QStringLiteral("no settled picture of the bare run's ") + nameOf(shown)));
    });
    if (QTest::currentTestFailed())
        return;
    if (!scale.isEmpty()) {
        // The scale factor is followed: the main window is larger by it.
        const int width = look[Shown::Main].first().width();
        QVERIFY2(
            qAbs(width - scale.toDouble() * WindowWidth) <= 1,
            qPrintable(QStringLiteral("main window %1 px wide at scale %2").arg(width).arg(scale)));
    }
    m_bare[scale] = {std::move(look), mappedLibraries(bare.game->pid())};
}

void TestE2eDesktops::windowsLookAsOnABareServer_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<HomeFiles>("files");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QStringList>("arguments");

    const QByteArray gtkFont = "[Settings]\ngtk-font-name=DejaVu Serif 13\n";
    const QByteArray breezeDark = "[General]\n"
                                  "ColorScheme=BreezeDark\n"
                                  "font=DejaVu Serif,13,-1,5,50,0,0,0,0,0\n"
                                  "menuFont=DejaVu Serif,13,-1,5,50,0,0,0,0,0\n"
                                  "[KDE]\n"
                                  "widgetStyle=Windows\n"
                                  "[Colors:Button]\n"
                                  "BackgroundNormal=49,54,59\n"
                                  "ForegroundNormal=252,252,252\n"
                                  "[Colors:Selection]\n"
                                  "BackgroundNormal=61,174,233\n"
                                  "ForegroundNormal=252,252,252\n"
                                  "[Colors:View]\n"
                                  "BackgroundNormal=27,30,32\n"
                                  "ForegroundNormal=252,252,252\n"
                                  "[Colors:Window]\n"
                                  "BackgroundNormal=42,46,50\n"
                                  "ForegroundNormal=252,252,252\n";
    const QStringList gnomeDark = {QStringLiteral("XDG_CURRENT_DESKTOP=GNOME"),
                                   QStringLiteral("GTK_THEME=Adwaita:dark")};

    QTest::newRow("GNOME, dark style") << gnomeDark << HomeFiles{} << QString() << QStringList();
    QTest::newRow("desktop font, platform theme named by the player")
        << QStringList{QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3")}
        << HomeFiles{{QStringLiteral(".config/gtk-3.0/settings.ini"), gtkFont}} << QString()
        << QStringList();
    QTest::newRow("GNOME, dark style, theme and style named on the command line")
        << gnomeDark << HomeFiles{} << QString()
        << QStringList{QStringLiteral("-platformtheme"), QStringLiteral("gtk3"),
                       QStringLiteral("--style=Windows")};
    QTest::newRow("another widget style")
        << QStringList{QStringLiteral("QT_STYLE_OVERRIDE=Windows")} << HomeFiles{} << QString()
        << QStringList();
    QTest::newRow("KDE Plasma, Breeze Dark colours, its fonts and style")
        << QStringList{QStringLiteral("XDG_CURRENT_DESKTOP=KDE"),
                       QStringLiteral("KDE_FULL_SESSION=true"),
                       QStringLiteral("KDE_SESSION_VERSION=6")}
        << HomeFiles{{QStringLiteral(".config/kdeglobals"), breezeDark}} << QString()
        << QStringList();
    // The game's texts are its Russian source texts wherever the player's language is Russian
    // or none is set (the bare run has the C locale), and Qt's own texts Russian with them.
    QTest::newRow("Russian locale") << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")}
                                    << HomeFiles{} << QString() << QStringList();
    QTest::newRow("POSIX locale") << QStringList{QStringLiteral("LC_ALL=POSIX")} << HomeFiles{}
                                  << QString() << QStringList();
    QTest::newRow("GNOME, dark style and desktop font, scale factor 1.25")
        << gnomeDark << HomeFiles{{QStringLiteral(".config/gtk-3.0/settings.ini"), gtkFont}}
        << QStringLiteral("1.25") << QStringList();
}

void TestE2eDesktops::windowsLookAsOnABareServer()
{
    QFETCH(QStringList, variables);
    QFETCH(HomeFiles, files);
    QFETCH(QString, scale);
    QFETCH(QStringList, arguments);

    recordBareLook(scale);
    if (QTest::currentTestFailed())
        return;
    const Look& bare = m_bare.at(scale).look;

    Run desktop;
    if (!scale.isEmpty())
        variables << QStringLiteral("QT_SCALE_FACTOR=") + scale;
    start(desktop, variables, files, arguments);
    if (QTest::currentTestFailed())
        return;
    showEveryWindow(*desktop.game, [&](Shown shown, quint64 window) {
        const QList<QImage>& expected = bare.at(shown);
        const QImage seen = waitForOneOf(window, expected);
        if (expected.contains(seen))
            return;
        // Both pictures beside the test, to look at.
        const QString name = QString::fromLatin1(QTest::currentDataTag()) + u' ' + nameOf(shown);
        QString file = name;
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), QStringLiteral("-"));
        expected.first().save(QStringLiteral("desktops-") + file + QStringLiteral("-bare.png"));
        seen.save(QStringLiteral("desktops-") + file + QStringLiteral("-seen.png"));
        QFAIL(qPrintable(nameOf(shown) + QStringLiteral(": ") + difference(expected.first(), seen) +
                         QStringLiteral(" (pictures in ") + QDir::currentPath() + u')'));
    });
    if (QTest::currentTestFailed())
        return;

    // No desktop theme was loaded to be overridden: the libraries are those of the bare run.
    const QStringList libraries = mappedLibraries(desktop.game->pid());
    QVERIFY(!libraries.isEmpty());
    const QStringList& bareLibraries = m_bare.at(scale).libraries;
    QVERIFY2(
        libraries == bareLibraries,
        qPrintable(QStringLiteral("more: ") + missingFrom(bareLibraries, libraries).join(u' ') +
                   QStringLiteral("; fewer: ") + missingFrom(libraries, bareLibraries).join(u' ')));
}

void TestE2eDesktops::programsTheGameStartsKeepThePlayersTheme()
{
    // The link handler that the game starts writes down the environment it got.
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    const QString handler = tools.filePath(QStringLiteral("xdg-open"));
    const QString seen = tools.filePath(QStringLiteral("environment"));
    QFile script(handler);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nenv > '" + QFile::encodeName(seen) + "'\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));

    Run run;
    start(run,
          {QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"), QStringLiteral("QT_STYLE_OVERRIDE=Windows"),
           QStringLiteral("PATH=") + tools.path() + u':' + qEnvironmentVariable("PATH")},
          {});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(run.game->keys({"j"}));
    const quint64 about = waitForWindow(*run.game, QStringLiteral("О программе"));
    QVERIFY2(about, "the About window did not open");
    // The centre of the web link: its label's box in the frame (120, 0), in twips.
    const QPoint link((120 + 240 + 3495 / 2) / WellTwipsPerPixel,
                      (4200 + 255 / 2) / WellTwipsPerPixel);
    QVERIFY(movePointer(about, link.x(), link.y()));
    QVERIFY(clickButton(1));
    QVERIFY(movePointer(0, 0));

    QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(seen).size() > 0; }, ReactionMs),
             "the link handler was not started");
    QFile environment(seen);
    QVERIFY(environment.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = environment.readAll().split('\n');
    QVERIFY(lines.contains("QT_QPA_PLATFORMTHEME=gtk3"));
    QVERIFY(lines.contains("QT_STYLE_OVERRIDE=Windows"));
}

QTEST_MAIN(TestE2eDesktops)
#include "tst_e2e_desktops.moc"
