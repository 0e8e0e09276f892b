#include "control/ml.h"
#include "platform/qt/qtgametimer.h"
#include "platform/qt/qtshell.h"
#include "platform/qt/qtsystem.h"
#include "platform/random.h"
#include "records/saverecord.h"
#include "ui/frmmain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath();

    QtShell shell;
    QtDialogs dialogs;
    frmMain window(folder, shell, dialogs);
    dialogs.setParent(&window);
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
