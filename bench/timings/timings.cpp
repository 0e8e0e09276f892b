// Times of the work that grows with the records file and with play, inside the process: the
// list of 20000 record lines in three orders, the records window showing them, and 2000
// landings of a game painted step by step. bench/run.sh runs this; the figures are reported,
// never judged (the tests check the same work for its results).

#include "fixtures/mainwindowfixture.h"
#include "fixtures/player.h"
#include "fixtures/recordsfixture.h"
#include "fixtures/whenmodal.h"
#include "records/showrecords.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

class Timings : public QObject {
    Q_OBJECT
private slots:
    void recordsList_data();
    void recordsList();
    void recordsWindow();
    void landings();
};

void Timings::recordsList_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("ascending") << "ascending";
    QTest::newRow("interleaved") << "interleaved";
    QTest::newRow("random") << "random";
}

void Timings::recordsList()
{
    QFETCH(QString, shape);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(recordsfixture::writePlainText(dir.path(), recordsfixture::manyRecordLines(shape)));
    RecordsListing listing;
    QBENCHMARK
    {
        listing = ShowRecords(dir.path());
    }
    QCOMPARE(listing.lines.size(), recordsfixture::ManyLines);
}

void Timings::recordsWindow()
{
    QStringList lines;
    for (int i = 0; i < 20000; ++i)
        lines << QStringLiteral("%1 %2").arg(QStringLiteral("Игрок"), 15).arg(20000 - i, 6);
    const RecordsListing listing{RecordsListing::State::Listed, lines};
    MainWindowFixture f;
    int shown = 0;
    QBENCHMARK
    {
        // Timed from the call until the window is up and showing its list.
        whenModal([&](QWidget* window) {
            if (window) {
                shown = window->findChild<QListWidget*>(QStringLiteral("List1"))->count();
                window->close();
            }
        });
        f.window.showRecords(listing);
    }
    QCOMPARE(shown, 20000);
}

void Timings::landings()
{
    int landings = 0;
    QBENCHMARK
    {
        SeededRandom colours;
        colours.seed(3);
        MlGame g(&colours);
        Player player{std::mt19937(3)};
        landings = 0;
        g.ml.command(Command::Start);
        while (landings < 2000) {
            const bool wasLanded = g.well.Landed;
            const auto messages = g.dialogs.messages.size();
            player.perform(g, player.pick(g, true));
            landings += !wasLanded && g.well.Landed;
            if (g.dialogs.messages.size() > messages)
                g.ml.command(Command::Start);
        }
    }
    QCOMPARE(landings, 2000);
}

QTEST_MAIN(Timings)
#include "timings.moc"
