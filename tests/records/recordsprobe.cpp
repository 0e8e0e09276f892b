// Runs the record entry or the records list once in a process of its own, for tests that must
// run it as another user or with a limit on the size of files.
//
//   recordsprobe [--file-size-limit BYTES] [--ignore-file-size-signal] [--told-waits]
//                save FOLDER SCORE ANSWER...
//   recordsprobe list FOLDER
//   recordsprobe where PROGRAM_FOLDER DATA_FOLDER
//
// Prints one line per event: "prompt: " (as soon as the name is asked), "wait: " (at each pause
// of a wait for the records lock, with the milliseconds waited by then), "message: ",
// "result: Done|CannotWrite" for save; "state: Absent|Unreadable|Listed" and "line: " for list;
// "folder: " and "carried: yes|no" for where, which chooses the folder and carries records over
// as the game does at its start. Each command ends with "peak: " and the most memory the process
// held, in KiB.
//
// A wait sleeps as long as it asks, as the game's does; with --told-waits, each pause lasts
// until a line comes on standard input instead, and none at all once it is closed.

#include "platform/dialogs.h"
#include "platform/waiter.h"
#include "records/recordsfile.h"
#include "records/recordsfolder.h"
#include "records/saverecord.h"
#include "records/showrecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <utility>

namespace {

void print(const QString& kind, const QString& text)
{
    std::printf("%s: %s\n", qPrintable(kind), text.toUtf8().constData());
    std::fflush(stdout);
}

// Answers in turn; says when it is asked, so that a test can act while the game goes on to
// store the record.
class AnsweringDialogs final : public Dialogs {
public:
    explicit AnsweringDialogs(QStringList answers) : m_answers(std::move(answers)) {}
    void showMessage(const QString& text) override { print("message", text); }
    QString askText(const Question& question) override
    {
        print("prompt", question.prompt);
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    }

private:
    QStringList m_answers;
};

class ProbeWaiter final : public Waiter {
public:
    explicit ProbeWaiter(bool told) : m_told(told) {}
    void begin() override {}
    void pause(int milliseconds) override
    {
        m_waited += milliseconds;
        print("wait", QString::number(m_waited));
        if (!m_told) {
            QThread::msleep(static_cast<unsigned long>(milliseconds));
            return;
        }
        char line[64];
        if (!m_closed && !std::fgets(line, sizeof line, stdin))
            m_closed = true;
    }
    void end() override {}

private:
    bool m_told;
    bool m_closed = false;
    qint64 m_waited = 0;
};

// The most memory the process held, so that a test can tell that a read stayed bounded.
int done()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    print("peak", QString::number(usage.ru_maxrss));
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: recordsprobe [options] save FOLDER SCORE ANSWER... | list FOLDER"
                         " | where PROGRAM_FOLDER DATA_FOLDER\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    bool toldWaits = false;
    while (!arguments.isEmpty() && arguments.first().startsWith(u"--")) {
        const QString option = arguments.takeFirst();
        if (option == u"--file-size-limit" && !arguments.isEmpty()) {
            const rlim_t bytes = arguments.takeFirst().toULongLong();
            const rlimit limit{bytes, bytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 3;
        } else if (option == u"--ignore-file-size-signal") {
            std::signal(SIGXFSZ, SIG_IGN);
        } else if (option == u"--told-waits") {
            toldWaits = true;
        } else {
            return usage();
        }
    }

    if (arguments.size() >= 3 && arguments[0] == u"save") {
        AnsweringDialogs dialogs(arguments.mid(3));
        ProbeWaiter waiter(toldWaits);
        const SaveResult result =
            SaveRecord(arguments[1], ScoreText(arguments[2]), dialogs, waiter);
        print("result", result == SaveResult::Done ? "Done" : "CannotWrite");
        return done();
    }
    if (arguments.size() == 2 && arguments[0] == u"list") {
        const RecordsListing listing = ShowRecords(arguments[1]);
        print("state", listing.state == RecordsListing::State::Absent       ? "Absent"
                       : listing.state == RecordsListing::State::Unreadable ? "Unreadable"
                                                                            : "Listed");
        for (const QString& line : listing.lines)
            print("line", line);
        return done();
    }
    if (arguments.size() == 3 && arguments[0] == u"where") {
        const QString folder = recordsFolder(arguments[1], arguments[2]);
        print("folder", folder);
        print("carried", carryRecordsOver(arguments[1], folder) ? "yes" : "no");
        return done();
    }
    return usage();
}
