#include "commandline.h"

#include "platform/version.h"

#include <QCommandLineParser>
#include <QFileInfo>

QString versionText()
{
    return QStringLiteral("Zembrit %1.%2.%3")
        .arg(programVersion.major)
        .arg(programVersion.minor)
        .arg(programVersion.revision);
}

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A falling-column colour-matching game: four or more cells of one colour "
                       "in a row vanish."));
    // "-patterns" is the option, not six single-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption patterns(
        QStringLiteral("patterns"),
        QStringLiteral("Mark every coloured cell with a shape of its own, so that the cells "
                       "can be told apart without telling their colours apart."));
    parser.addOptions({help, version, patterns});

    CommandLine result;
    const QString program =
        arguments.isEmpty() ? QStringLiteral("zembrit") : QFileInfo(arguments.first()).fileName();
    // The usage line names the program as it was called, with or without an application.
    const auto helpText = [&] {
        QString text = parser.helpText();
        const qsizetype end = text.indexOf(u'\n');
        return QStringLiteral("Usage: %1 [options]").arg(program) + text.mid(end);
    };

    const bool parsed = parser.parse(arguments);
    QString error = parser.errorText();
    if (parsed && !parser.positionalArguments().isEmpty())
        error =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    if (!error.isEmpty()) {
        result.exitCode = 1;
        result.errors = program + QStringLiteral(": ") + error + u'\n' + helpText();
        return result;
    }
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.output = helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.output = versionText() + u'\n';
        return result;
    }
    result.patterns = parser.isSet(patterns);
    return result;
}
