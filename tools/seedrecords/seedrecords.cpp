// Writes a records file as the game writes it, for screenshots and trials by hand.
// Usage: zembrit_seedrecords FOLDER "name == score"...   (lines in file order, oldest first)

#include "records/recordsfile.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zembrit_seedrecords FOLDER \"name == score\"...\n");
        return 2;
    }
    QString plain;
    for (const QString& line : args.mid(2))
        plain += line + u'\n';

    QSaveFile file(recordsPath(args[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    file.write(scrambledText(plain));
    if (!file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return 0;
}
