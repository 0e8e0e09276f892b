#include "platform/commandline.h"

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

namespace {

// The program's own texts are Russian, its messages included; Qt's parser only reads.
QString helpText(const QString& program)
{
    return QStringLiteral("Запуск: %1 [параметры]\n"
                          "Zembrit: столбики из четырёх цветных клеток падают в колодец;\n"
                          "четыре и более клеток одного цвета в ряд исчезают.\n"
                          "\n"
                          "Параметры:\n"
                          "  -h, --help     Показать эту справку и выйти.\n"
                          "  -v, --version  Показать версию и выйти.\n"
                          "  --patterns     Отметить каждую цветную клетку своим знаком, чтобы "
                          "клетки\n"
                          "                 различались и без цвета.\n")
        .arg(program);
}

QString errorText(const QCommandLineParser& parser, bool parsed)
{
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("неизвестный параметр «%1».")
            .arg(parser.unknownOptionNames().first());
    if (!parsed) // the only other failure: a value given to an option that takes none
        return QStringLiteral("параметр не принимает значения: %1.")
            .arg(parser.errorText().section(u'\'', 1, 1));
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("лишний аргумент «%1».").arg(parser.positionalArguments().first());
    return QString();
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-patterns" is the option, not six single-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption patterns(QStringLiteral("patterns"));
    parser.addOptions({help, version, patterns});

    CommandLine result;
    const QString program =
        arguments.isEmpty() ? QStringLiteral("zembrit") : QFileInfo(arguments.first()).fileName();

    const bool parsed = parser.parse(arguments);
    const QString error = errorText(parser, parsed);
    if (!error.isEmpty()) {
        result.exitCode = 1;
        result.errors = program + QStringLiteral(": ") + error + u'\n' + helpText(program);
        return result;
    }
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.output = helpText(program);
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
