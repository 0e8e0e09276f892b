#include "platform/commandline.h"

#include "platform/language.h"
#include "platform/version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

QString versionText()
{
    return QStringLiteral("Zembrit %1.%2.%3")
        .arg(programVersion.major)
        .arg(programVersion.minor)
        .arg(programVersion.revision);
}

namespace {

// The texts are the game's own, its messages included, in the player's language where its
// catalogues have them (Qt's parser only reads). They come from the catalogues themselves: an
// answer given without a window has no application object to install them in, as one would
// warn of a locale that is not UTF-8 (LANG=C) where the answer has always been clean.
QString text(const GameLanguage* language, const char* source)
{
    return language ? language->translate("CommandLine", source) : QString::fromUtf8(source);
}

QString helpText(const QString& program, const GameLanguage* language)
{
    //: %1: the program's name. The options' descriptions start in one column.
    return text(language,
                QT_TRANSLATE_NOOP(
                    "CommandLine",
                    "Запуск: %1 [параметры]\n"
                    "Zembrit: столбики из четырёх цветных клеток падают в колодец;\n"
                    "четыре и более клеток одного цвета в ряд исчезают.\n"
                    "\n"
                    "Параметры:\n"
                    "  -h, --help     Показать эту справку и выйти.\n"
                    "  -v, --version  Показать версию и выйти.\n"
                    "  --patterns     Отметить каждую цветную клетку своим знаком, чтобы клетки\n"
                    "                 различались и без цвета.\n"))
        .arg(program);
}

// The options that QGuiApplication and QApplication document for every Qt program, and the X11
// forms that Qt 6 takes on X11 (-display, -geometry, -title, -icon; -name, -visual, -nograb
// and -dograb for its X11 plugin), ignored elsewhere; whether each takes a value. X11 session
// management restarts a program as `program -session <id>`.
constexpr struct {
    const char* name;
    bool takesValue;
} qtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"title", true},         {"icon", true},
    {"name", true},          {"visual", true},
    {"nograb", false},       {"dograb", false},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},
};

// The options that would load a look of the desktop's or the player's over the game's own.
constexpr const char* lookOptions[] = {"platformtheme", "style"};

// An option that the parser refused for its value: given one it takes none, or given none it
// needs one. `name` is the option's name, without dashes and value.
struct ValueFault {
    QString name;
    bool missing;
};

// An option as the help names it, whichever way it was written: a letter after one dash, a word
// after two.
QString withDashes(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Finds the refused option by reading the arguments as the parser does: every word that
// starts with "-" is an option, an option that takes a value takes "=value" or the next
// argument, and "--" ends the options.
std::optional<ValueFault> valueFault(const QStringList& arguments, const QStringList& valued,
                                     const QStringList& flags)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--"))
            break;
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            continue;
        const qsizetype dashes = argument.startsWith(QStringLiteral("--")) ? 2 : 1;
        const qsizetype assign = argument.indexOf(u'=', dashes);
        const QString name = argument.mid(dashes, assign < 0 ? -1 : assign - dashes);
        if (valued.contains(name)) {
            if (assign >= 0)
                continue;
            if (i + 1 == arguments.size())
                return ValueFault{name, true};
            ++i; // the value, whatever it looks like
        } else if (flags.contains(name) && assign >= 0) {
            return ValueFault{name, false};
        }
    }
    return std::nullopt;
}

QString errorText(const QCommandLineParser& parser, bool parsed, const QStringList& arguments,
                  const QStringList& valued, const QStringList& flags, const GameLanguage* language)
{
    if (!parser.unknownOptionNames().isEmpty())
        return text(language, QT_TRANSLATE_NOOP("CommandLine", "неизвестный параметр «%1»."))
            .arg(withDashes(parser.unknownOptionNames().first()));
    if (!parsed) {
        // The parser's own text is English; the option is found again from the arguments.
        const std::optional<ValueFault> fault = valueFault(arguments, valued, flags);
        if (!fault)
            return text(language, QT_TRANSLATE_NOOP("CommandLine", "неверные параметры."));
        return (fault->missing
                    ? text(language,
                           QT_TRANSLATE_NOOP("CommandLine", "параметр требует значения: %1."))
                    : text(language,
                           QT_TRANSLATE_NOOP("CommandLine", "параметр не принимает значения: %1.")))
            .arg(withDashes(fault->name));
    }
    if (!parser.positionalArguments().isEmpty())
        return text(language, QT_TRANSLATE_NOOP("CommandLine", "лишний аргумент «%1»."))
            .arg(parser.positionalArguments().first());
    return QString();
}

// The game's own options.
struct GameOptions {
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption patterns{QStringLiteral("patterns")};
};

} // namespace

QStringList commandLineOptions()
{
    const GameOptions game;
    QStringList options;
    for (const QCommandLineOption* option : {&game.help, &game.version, &game.patterns})
        for (const QString& name : option->names())
            options << withDashes(name);
    for (const auto& qt : qtOptions)
        options << withDashes(QString::fromLatin1(qt.name));
    return options;
}

CommandLine parseCommandLine(const QStringList& arguments, const GameLanguage* language)
{
    QCommandLineParser parser;
    // "-patterns" is the option, not six single-letter ones; so is "-platform", as Qt reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const GameOptions game;
    const QCommandLineOption& help = game.help;
    const QCommandLineOption& version = game.version;
    const QCommandLineOption& patterns = game.patterns;
    parser.addOptions({help, version, patterns});
    QStringList valued;
    QStringList flags = help.names() + version.names() + patterns.names();
    for (const auto& qt : qtOptions) {
        const QString name = QString::fromLatin1(qt.name);
        QCommandLineOption option(name);
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
            valued << name;
        } else {
            flags << name;
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    result.program =
        arguments.isEmpty() ? QStringLiteral("zembrit") : QFileInfo(arguments.first()).fileName();

    const bool parsed = parser.parse(arguments);
    const QString error = errorText(parser, parsed, arguments, valued, flags, language);
    if (!error.isEmpty()) {
        result.exitCode = 1;
        result.errors =
            result.program + QStringLiteral(": ") + error + u'\n' +
            text(language,
                 QT_TRANSLATE_NOOP(
                     "CommandLine",
                     "По команде «%1 --help» можно получить дополнительную информацию.\n"))
                .arg(result.program);
        return result;
    }
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.output = helpText(result.program, language);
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

int setAsideLookOptions(int argc, char* argv[])
{
    int kept = argc > 0 ? 1 : 0;
    for (int i = kept; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "--") { // the rest are no options
            while (i < argc)
                argv[kept++] = argv[i++];
            break;
        }
        const qsizetype dashes = argument.startsWith("--") ? 2 : argument.startsWith("-") ? 1 : 0;
        const QByteArrayView word = argument.sliced(dashes);
        const qsizetype assign = word.indexOf('=');
        const QByteArrayView name = assign < 0 ? word : word.first(assign);
        const bool look = dashes > 0 && std::any_of(std::begin(lookOptions), std::end(lookOptions),
                                                    [&](const char* look) { return name == look; });
        const bool valued = dashes > 0 && assign < 0 &&
                            std::any_of(
                                std::begin(qtOptions), std::end(qtOptions),
                                [&](const auto& qt) { return qt.takesValue && name == qt.name; });
        if (!look)
            argv[kept++] = argv[i];
        // The word after an option that takes a value is its value, whatever it looks like.
        if (valued && i + 1 < argc) {
            ++i;
            if (!look)
                argv[kept++] = argv[i];
        }
    }
    if (kept < argc)
        argv[kept] = nullptr;
    return kept;
}

int writeAnswer(const CommandLine& line, std::FILE* output, std::FILE* errors,
                const GameLanguage* language)
{
    const QByteArray out = line.output.toLocal8Bit();
    const QByteArray err = line.errors.toLocal8Bit();
    errno = 0;
    const bool written = std::fwrite(out.constData(), 1, std::size_t(out.size()), output) ==
                             std::size_t(out.size()) &&
                         std::fflush(output) == 0 && !std::ferror(output);
    const int writeError = errno;
    std::fwrite(err.constData(), 1, std::size_t(err.size()), errors);
    if (!written) {
        // The system's text of the error, in the player's language where the system has it.
        std::fprintf(errors, "%s: %s: %s\n", line.program.toLocal8Bit().constData(),
                     text(language, QT_TRANSLATE_NOOP("CommandLine", "ошибка записи"))
                         .toLocal8Bit()
                         .constData(),
                     std::strerror(writeError != 0 ? writeError : EIO));
        std::fflush(errors);
        return 1;
    }
    std::fflush(errors);
    return line.exitCode.value_or(0);
}
