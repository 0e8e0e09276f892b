#include "catalogues/catalogues.h"
#include "control/ml.h"
#include "platform/appid.h"
#include "platform/commandline.h"
#include "platform/language.h"
#include "platform/qt/gamelook.h"
#include "platform/qt/graphicsdriver.h"
#include "platform/qt/pluginfolders.h"
#include "platform/qt/qtgametimer.h"
#include "platform/qt/qtlater.h"
#include "platform/qt/qtshell.h"
#include "platform/qt/qtsystem.h"
#include "platform/qt/qtwaiter.h"
#include "platform/random.h"
#include "records/recordsbook.h"
#include "records/recordsfolder.h"
#include "ui/frmmain.h"
#include "ui/wellview.h"
#include "wiring/recordsbookport.h"

#include <QApplication>
#include <clocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    // The player's language, read before any window system is touched: the command line's
    // answer speaks it too.
    GameLanguage language(playerLanguage(builtCatalogues()), GameLanguage::Install::Later);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine options = parseCommandLine(arguments, &language);
    if (options.exitCode) { // answered without a window, and without needing a display
        // The system's error texts in the player's language, as QApplication would set it.
        std::setlocale(LC_ALL, "");
        return writeAnswer(options, stdout, stderr, &language);
    }

    // The program's folder may be one that others write: Qt takes nothing from it.
    keepPluginsOutOfTheProgramsFolder();
    GameLook look;
    GraphicsDriver driver;
    // Qt's own options are still in argv: QApplication takes them from there, but for those
    // that would load a theme or a style over the game's own look.
    argc = setAsideLookOptions(argc, argv);
    QApplication app(argc, argv);
    driver.settle();
    look.apply();
    // Before the first window, whose texts are set as it is made.
    language.install();
    // The player's data folder is ~/.local/share/zembrit, named like the package and the binary.
    QCoreApplication::setApplicationName(QStringLiteral("zembrit"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(applicationId));
    RecordsBook records(QCoreApplication::applicationDirPath(),
                        playerDataFolder(qEnvironmentVariable("XDG_DATA_HOME"),
                                         playerHome(qEnvironmentVariable("HOME"))));

    QtShell shell;
    QtDialogs dialogs;
    frmMain window(records, shell, dialogs, endProgramNow);
    dialogs.setParent(&window);
    window.well()->setPatterns(options.patterns);
    QtGameTimer timer;
    QtEventPump events;
    ThreadPause pause;
    SeededRandom random;
    Well well(window.surface(), timer, window.scoreBox(), events, pause);
    QtWaiter waiter;
    RecordsBookPort recordsPort(records, dialogs, waiter);
    QtLater later;
    Ml ml(well, random, window, recordsPort, later);
    window.attach(ml);
    ml.Load(SystemClock());

    window.show();
    return app.exec();
}
