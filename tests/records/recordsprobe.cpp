// Runs the record entry or the records list once in a process of its own, for tests that must
// run it as another user or with a limit on the size of files.
//
//   recordsprobe [--file-size-limit BYTES] [--ignore-file-size-signal] save FOLDER SCORE ANSWER...
//   recordsprobe list FOLDER
//   recordsprobe where PROGRAM_FOLDER DATA_FOLDER
//
// Prints one line per event: "prompt: ", "message: ", "result: Done|CannotWrite" for save;
// "state: Absent|Unreadable|Listed" and "line: " for list;
// "folder: " for where.

#include "fakes.h"
#include "records/recordsfolder.h"
#include "records/saverecord.h"
#include "records/showrecords.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

void print(const QString& kind, const QString& text)
{
    std::printf("%s: %s\n", qPrintable(kind), text.toUtf8().constData());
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
    while (!arguments.isEmpty() && arguments.first().startsWith(u"--")) {
        const QString option = arguments.takeFirst();
        if (option == u"--file-size-limit" && !arguments.isEmpty()) {
            const rlim_t bytes = arguments.takeFirst().toULongLong();
            const rlimit limit{bytes, bytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 3;
        } else if (option == u"--ignore-file-size-signal") {
            std::signal(SIGXFSZ, SIG_IGN);
        } else {
            return usage();
        }
    }

    if (arguments.size() >= 3 && arguments[0] == u"save") {
        ScriptedDialogs dialogs;
        dialogs.answers = arguments.mid(3);
        const SaveResult result = SaveRecord(arguments[1], arguments[2], dialogs);
        for (const QString& prompt : dialogs.prompts)
            print("prompt", prompt);
        for (const QString& message : dialogs.messages)
            print("message", message);
        print("result", result == SaveResult::Done ? "Done" : "CannotWrite");
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == u"list") {
        const RecordsListing listing = ShowRecords(arguments[1]);
        print("state", listing.state == RecordsListing::State::Absent       ? "Absent"
                       : listing.state == RecordsListing::State::Unreadable ? "Unreadable"
                                                                            : "Listed");
        for (const QString& line : listing.lines)
            print("line", line);
        return 0;
    }
    if (arguments.size() == 3 && arguments[0] == u"where") {
        print("folder", recordsFolder(arguments[1], arguments[2]));
        return 0;
    }
    return usage();
}
