#include "control/ml.h"
#include "platform/appid.h"
#include "platform/commandline.h"
#include "platform/qt/qtgametimer.h"
#include "platform/qt/qtshell.h"
#include "platform/qt/qtsystem.h"
#include "platform/random.h"
#include "records/recordsfolder.h"
#include "records/saverecord.h"
#include "ui/frmmain.h"
#include "ui/wellview.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine options = parseCommandLine(arguments);
    if (options.exitCode) { // answered without a window, and without needing a display
        std::fputs(options.output.toLocal8Bit().constData(), stdout);
        std::fputs(options.errors.toLocal8Bit().constData(), stderr);
        return *options.exitCode;
    }

    QApplication app(argc, argv);
    // The player's data folder is ~/.local/share/zembrit, named like the package and the binary.
    QCoreApplication::setApplicationName(QStringLiteral("zembrit"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(applicationId));
    const QString folder =
        recordsFolder(QCoreApplication::applicationDirPath(),
                      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    QtShell shell;
    QtDialogs dialogs;
    frmMain window(folder, shell, dialogs, endProgramNow);
    dialogs.setParent(&window);
    window.well()->setPatterns(options.patterns);
    QtGameTimer timer;
    QtEventPump events;
    ThreadPause pause;
    SeededRandom random;
    Well well(window.surface(), timer, window.scoreBox(), events, pause);
    Ml ml(well, random, dialogs, window, [&](const QString& score) {
        return SaveRecord(folder, score, dialogs) == SaveResult::CannotWrite
                   ? AfterRecord::EndProgram
                   : AfterRecord::Continue;
    });
    window.attach(ml);
    ml.Load(SystemClock());

    window.show();
    return app.exec();
}
