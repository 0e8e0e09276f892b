// One game process through many whole games: the real windows, message and name boxes and
// records file, driven as fast as the game's rules allow (the timer's ticks given by hand, the
// clearing's pause skipped). After each game it samples the process's resident and private
// dirty memory, descriptors, threads and Qt's pixmap cache; at the end it prints the slope
// after the first games. bench/run.sh runs it; it judges nothing.
//
//   bench_soak GAMES [SAMPLES.csv]

#include "control/ml.h"
#include "fakes/fakes.h"
#include "fakes/fakeshell.h"
#include "platform/qt/gamelook.h"
#include "platform/qt/graphicsdriver.h"
#include "platform/qt/qtlater.h"
#include "platform/qt/qtsystem.h"
#include "platform/qt/qtwaiter.h"
#include "platform/random.h"
#include "records/recordsbook.h"
#include "ui/frmmain.h"
#include "wiring/recordsbookport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
// Qt's own tests read how full its pixmap cache is; the library exports it.
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <random>

namespace {

// The clearing's 300 ms pause, skipped.
class Skip final : public Pause {
public:
    void sleep(int) override {}
};

struct Sample {
    int game = 0;
    double rssKb = 0;
    double privateDirtyKb = 0;
    int descriptors = 0;
    int threads = 0;
    int pixmapCacheMb = 0;
};

// The first number on the line of /proc/self/FILE that starts with `field`.
double procField(const char* file, const QByteArray& field)
{
    QFile f(QStringLiteral("/proc/self/%1").arg(QLatin1String(file)));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).simplified().split(' ').value(0).toDouble();
    return -1;
}

// What the pixmap cache holds, in whole MB (the cost in KB divided by 1024), where Qt exports
// totalUsed() for its own tests, as 6.4 does; -1 where it does not, as 6.8.
template <class Cache> int cacheUsedMb()
{
    if constexpr (requires { Cache::totalUsed(); })
        return Cache::totalUsed();
    else
        return -1;
}

Sample sample(int game)
{
    Sample s;
    s.game = game;
    s.rssKb = procField("status", "VmRSS:");
    s.threads = int(procField("status", "Threads:"));
    s.privateDirtyKb = procField("smaps_rollup", "Private_Dirty:");
    s.descriptors =
        int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
    s.pixmapCacheMb = cacheUsedMb<QPixmapCache>();
    return s;
}

// Least-squares slope of a measure over the samples from `from` on, per game.
double slope(const std::vector<Sample>& samples, int from, double Sample::* measure)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        if (s.game < from)
            continue;
        n += 1;
        sx += s.game;
        sy += s.*measure;
        sxx += double(s.game) * s.game;
        sxy += s.game * (s.*measure);
    }
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0;
}

// Answers the game's modal boxes as a player would, once each has been on screen a while (and
// painted): OK to the message, a name in the name box.
void answerBoxes()
{
    constexpr int ShownMs = 30;
    static QPointer<QWidget> seen;
    static QElapsedTimer since;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != seen) {
        seen = modal;
        since.start();
        return;
    }
    if (!modal || !modal->isVisible() || since.elapsed() < ShownMs)
        return;
    if (auto* name = qobject_cast<QInputDialog*>(modal)) {
        name->setTextValue(QStringLiteral("Игрок"));
        name->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->accept();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    GameLook look;
    GraphicsDriver driver;
    QApplication app(argc, argv);
    driver.settle();
    look.apply();
    const QStringList arguments = QCoreApplication::arguments();
    const int games = arguments.value(1).toInt();
    if (games < 2) {
        std::fprintf(stderr, "usage: bench_soak GAMES [SAMPLES.csv]\n");
        return 2;
    }
    constexpr int SettledAfter = 50; // games before the slope is taken
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;

    RecordsBook records(folder.path(), QString());
    FakeShell shell;
    QtDialogs dialogs;
    frmMain window(records, shell, dialogs, [] { std::_Exit(3); });
    dialogs.setParent(&window);
    ManualTimer timer;
    QtEventPump events;
    Skip pause;
    SeededRandom random;
    random.seed(7);
    Well well(window.surface(), timer, window.scoreBox(), events, pause);
    QtWaiter waiter;
    RecordsBookPort recordsPort(records, dialogs, waiter);
    QtLater later;
    Ml ml(well, random, window, recordsPort, later);
    window.attach(ml);
    window.show();
    QCoreApplication::processEvents();

    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, &answers, answerBoxes);
    answers.start(1);

    std::mt19937 moves(11);
    const QString recordsFile = QDir(folder.path()).filePath(QStringLiteral("zembrit.rec"));
    std::vector<Sample> samples;
    for (int game = 1; game <= games; ++game) {
        // With no records file every score is a record: the name box comes after four games
        // in five.
        if (game % 5 != 0)
            QFile::remove(recordsFile);
        ml.command(Command::Start, CommandSource::Menu);
        while (timer.isEnabled()) {
            for (int steps = int(moves() % 9) - 4; steps != 0; steps += steps < 0 ? 1 : -1)
                ml.command(steps < 0 ? Command::Left : Command::Right);
            for (unsigned turns = moves() % 4; turns > 0; --turns)
                ml.command(Command::CycleUp);
            ml.command(Command::Drop);
            QCoreApplication::processEvents();
            timer.fire(); // the next column, or the end of the game with its boxes
            QCoreApplication::processEvents();
        }
        samples.push_back(sample(game));
    }

    if (arguments.size() > 2) {
        QFile file(arguments.at(2));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream out(&file);
        out << "game,rss_kb,private_dirty_kb,descriptors,threads,pixmap_cache_mb\n";
        for (const Sample& s : samples)
            out << s.game << ',' << s.rssKb << ',' << s.privateDirtyKb << ',' << s.descriptors
                << ',' << s.threads << ',' << s.pixmapCacheMb << '\n';
    }
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    const int from = games > SettledAfter ? SettledAfter + 1 : 1;
    std::printf("games %d\n", games);
    std::printf("rss_first_kb %.0f\nrss_last_kb %.0f\n", first.rssKb, last.rssKb);
    std::printf("private_dirty_first_kb %.0f\nprivate_dirty_last_kb %.0f\n", first.privateDirtyKb,
                last.privateDirtyKb);
    std::printf("slope_from_game %d\n", from);
    std::printf("rss_slope_kb_per_game %.2f\n", slope(samples, from, &Sample::rssKb));
    std::printf("private_dirty_slope_kb_per_game %.2f\n",
                slope(samples, from, &Sample::privateDirtyKb));
    std::printf("descriptors %d %d\nthreads %d %d\n", first.descriptors, last.descriptors,
                first.threads, last.threads);
    std::printf("pixmap_cache_mb %d %d\n", first.pixmapCacheMb, last.pixmapCacheMb);
    return 0;
}
