/*
 * Tests the command line three ways: parseCommandLine, which reads the arguments after the program
 * path into a CommandLine (exit code, patterns flag, program name, standard output and error
 * texts), setAsideLookOptions, which removes style and platform-theme options from a C argv before
 * Qt sees it, and the built binary run as a child process with no display. An empty exit code
 * means the game starts, and only then is a line expected that passes Qt's own options through
 * untouched. Refusals cover unknown options, stray arguments, values where none is taken and
 * missing values where one is needed. The child-process rows set locale variables to fix which
 * language the answers and the system's error texts come in.
 */
#include "platform/commandline.h"

#include <QProcess>
#include <QTest>
#include <vector>

// The command line as a Linux program has it: the parser's answers, and the built game's.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void optionsAreRead_data();
    void optionsAreRead();
    void theGameAnswersWithoutADisplay_data();
    void theGameAnswersWithoutADisplay();
    void lookOptionsAreSetAsideForQt_data();
    void lookOptionsAreSetAsideForQt();
};

namespace {

// The two lines of every refusal: what was wrong, and where to read more.
QString refusal(const QString& error)
{
    // The whole two-line text ends with a newline, and the tests compare errors with it exactly,
    // so any change in wording or punctuation fails them.
    return QStringLiteral("zembrit: ") + error +
           QStringLiteral("\nПо команде «zembrit --help» можно получить дополнительную "
                          "информацию.\n");
}

// The same two lines as the English catalogue gives them, used by the rows whose locale selects
// English.
QString englishRefusal(const QString& error)
{
    return QStringLiteral("zembrit: ") + error +
           QStringLiteral("\nTry 'zembrit --help' for more information.\n");
}

} // namespace

void TestCommandLine::optionsAreRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The test maps an empty optional exit code to -1 with value_or, so -1 here means the parser
    // returned no code.
    QTest::addColumn<int>("exitCode"); // -1: the game starts
    QTest::addColumn<bool>("patterns");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors"); // exactly

    const QString help = QStringLiteral("Запуск: zembrit [параметры]");
    // The version macro is a string literal joined with the newline at compile time: the expected
    // output is that text followed by exactly one newline.
    const QString version = QStringLiteral(ZEMBRIT_VERSION_TEXT "\n");
    // With no arguments the game starts, nothing is printed and patterns stays off.
    QTest::newRow("nothing") << QStringList{} << -1 << false << QString() << QString();
    QTest::newRow("--patterns") << QStringList{"--patterns"} << -1 << true << QString()
                                << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << false << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << false << help << QString();
    // --help ends the line with exit code 0 even after a game option, and that option's flag is
    // not reported.
    QTest::newRow("--help wins over --patterns")
        << QStringList{"--patterns", "--help"} << 0 << false << help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << false << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << false << version << QString();
    QTest::newRow("unknown long option")
        << QStringList{"--colours"} << 1 << false << QString()
        << refusal(QStringLiteral("неизвестный параметр «--colours»."));
    // An option is named as the help names it: a word after two dashes, a letter after one.
    QTest::newRow("unknown long option written with one dash")
        << QStringList{"-colours"} << 1 << false << QString()
        << refusal(QStringLiteral("неизвестный параметр «--colours»."));
    QTest::newRow("unknown short option") << QStringList{"-x"} << 1 << false << QString()
                                          << refusal(QStringLiteral("неизвестный параметр «-x»."));
    // One unknown option refuses the whole line, even beside a valid one, and patterns is then
    // reported false.
    QTest::newRow("unknown option beside a known one")
        << QStringList{"--patterns", "--fast"} << 1 << false << QString()
        << refusal(QStringLiteral("неизвестный параметр «--fast»."));
    QTest::newRow("an argument the game does not take")
        << QStringList{"zembrit.rec"} << 1 << false << QString()
        << refusal(QStringLiteral("лишний аргумент «zembrit.rec»."));
    // Game options take no "=value"; the refusal names the option without the value.
    QTest::newRow("a value for an option that takes none")
        << QStringList{"--patterns=yes"} << 1 << false << QString()
        << refusal(QStringLiteral("параметр не принимает значения: --patterns."));
    // Written as --v=1, the option is still named -v, because a one-letter option is named with
    // one dash.
    QTest::newRow("a value for a letter's option written with two dashes")
        << QStringList{"--v=1"} << 1 << false << QString()
        << refusal(QStringLiteral("параметр не принимает значения: -v."));

    // Every option that Qt documents for its programs, in the forms Qt reads, left to
    // QApplication: the game starts.
    const struct {
        // name only titles the row; arguments go after the program path as they stand.
        const char* name;
        QStringList arguments;
    } qtOptions[] = {
        {"-platform", {"-platform", "xcb"}},
        {"-platform with the plugin's own options", {"-platform", "wayland:foo=bar"}},
        {"--platform", {"--platform", "offscreen"}},
        {"-platformpluginpath", {"-platformpluginpath", "/usr/lib/qt6/plugins"}},
        {"-platformtheme", {"-platformtheme", "gtk3"}},
        {"-plugin", {"-plugin", "evdevkeyboard", "-plugin", "evdevmouse"}},
        {"-qmljsdebugger=", {"-qmljsdebugger=port:1234,block"}},
        {"-qwindowgeometry", {"-qwindowgeometry", "285x545+10+10"}},
        {"-qwindowicon", {"-qwindowicon", "/tmp/icon.png"}},
        {"-qwindowtitle", {"-qwindowtitle", "Колодец"}},
        {"-reverse", {"-reverse"}},
        {"-session, as session management restarts the game",
         {"-session", "10d7b3c4e9f2a000170523198300000012340000_1700000000_123456"}},
        {"--session", {"--session", "abc"}},
        {"-display", {"-display", ":0"}},
        {"-geometry", {"-geometry", "285x545+10+10"}},
        {"-style", {"-style", "Fusion"}},
        {"-style=", {"-style=Fusion"}},
        {"--style=", {"--style=Windows"}},
        {"-stylesheet", {"-stylesheet", "/tmp/game.qss"}},
        {"-stylesheet=", {"-stylesheet=/tmp/game.qss"}},
        {"-widgetcount", {"-widgetcount"}},
        {"-title, on X11", {"-title", "Колодец"}},
        {"-icon, on X11", {"-icon", "/tmp/icon.png"}},
        {"-name, on X11", {"-name", "zembrit-2"}},
        {"-visual, on X11", {"-visual", "0x21"}},
        {"-nograb, on X11", {"-nograb"}},
        {"-dograb, on X11", {"-dograb"}},
        {"several at once",
         {"-platform", "xcb", "-session", "abc", "-style", "Fusion", "-reverse"}},
    };
    // Every Qt row expects the game to start with nothing printed, so the parser has to accept
    // these options and their values without acting on them.
    for (const auto& qt : qtOptions)
        QTest::addRow("Qt option %s", qt.name)
            << qt.arguments << -1 << false << QString() << QString();
    // Qt options and their values around a game option do not hide it: patterns comes out true.
    QTest::newRow("Qt options around --patterns")
        << QStringList{"-platform", "xcb", "--patterns", "-session", "abc"} << -1 << true
        << QString() << QString();
    // As QApplication reads it: the word after the option is its value, whatever it is.
    QTest::newRow("a Qt option's value that looks like an option")
        << QStringList{"-qwindowtitle", "--patterns"} << -1 << false << QString() << QString();
    // --version is found among Qt options and their values and wins, with exit code 0.
    QTest::newRow("--version beside Qt options")
        << QStringList{"-platform", "xcb", "--version", "-style", "Fusion"} << 0 << false << version
        << QString();
    QTest::newRow("--help beside a Qt option")
        << QStringList{"-session", "abc", "-h"} << 0 << false << help << QString();
    // A Qt option that takes a value and is last on the line is refused, named in its two-dash
    // form although it was written with one.
    QTest::newRow("a Qt option without its value")
        << QStringList{"-session"} << 1 << false << QString()
        << refusal(QStringLiteral("параметр требует значения: --session."));
    QTest::newRow("a Qt option without its value after others")
        << QStringList{"--patterns", "-platform", "xcb", "--style"} << 1 << false << QString()
        << refusal(QStringLiteral("параметр требует значения: --style."));
    // -reverse takes no value, so an attached "=yes" is refused just as it is for the game's own
    // options.
    QTest::newRow("a value for a Qt option that takes none")
        << QStringList{"-reverse=yes"} << 1 << false << QString()
        << refusal(QStringLiteral("параметр не принимает значения: --reverse."));
    QTest::newRow("a value for --help")
        << QStringList{"-style", "Fusion", "--help=all"} << 1 << false << QString()
        << refusal(QStringLiteral("параметр не принимает значения: --help."));
    // ":0" is consumed as the value of -display, so the word after it is a stray argument.
    QTest::newRow("an argument after a Qt option's value")
        << QStringList{"-display", ":0", "zembrit.rec"} << 1 << false << QString()
        << refusal(QStringLiteral("лишний аргумент «zembrit.rec»."));
}

void TestCommandLine::optionsAreRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, patterns);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // The program path is prepended as argv[0] would be; the program name checked below is its
    // file name alone.
    const CommandLine line =
        parseCommandLine(QStringList{QStringLiteral("/usr/games/zembrit")} + arguments);
    // value_or(-1) lets the rows write -1 for a line on which the game starts.
    QCOMPARE(line.exitCode.value_or(-1), exitCode);
    QCOMPARE(line.patterns, patterns);
    QCOMPARE(line.program, QStringLiteral("zembrit"));
    // The help starts as given and names every option of the game, and none of Qt's.
    QVERIFY2(line.output.startsWith(output), qPrintable(line.output));
    // startsWith is always true for an empty expected output, so this check demands that output is
    // empty exactly when the row expects none.
    QCOMPARE(line.output.isEmpty(), output.isEmpty());
    QCOMPARE(line.errors, errors);
    // Only a help text contains "Запуск:"; for those, each game option must be named and none of
    // Qt's option words may appear.
    if (line.output.contains(QStringLiteral("Запуск:"))) {
        for (const char* option : {"--help", "--version", "--patterns"})
            QVERIFY2(line.output.contains(QLatin1String(option)), option);
        for (const char* option : {"platform", "session", "style", "display", "reverse"})
            QVERIFY2(!line.output.contains(QLatin1String(option)), option);
    }
}

void TestCommandLine::lookOptionsAreSetAsideForQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("forQt");
    // An empty list, used both for no arguments and for nothing left for Qt.
    const QStringList none;
    QTest::newRow("nothing") << none << none;
    // A theme option is removed together with its value, with one dash or two, and whether the
    // value follows as a separate word or after "=".
    QTest::newRow("-platformtheme") << QStringList{"-platformtheme", "gtk3"} << none;
    QTest::newRow("--platformtheme") << QStringList{"--platformtheme", "gtk3"} << none;
    QTest::newRow("-platformtheme=") << QStringList{"-platformtheme=gtk3"} << none;
    QTest::newRow("--platformtheme=") << QStringList{"--platformtheme=kde"} << none;
    QTest::newRow("-style") << QStringList{"-style", "Breeze"} << none;
    QTest::newRow("-style=") << QStringList{"-style=Breeze"} << none;
    QTest::newRow("--style") << QStringList{"--style", "kvantum"} << none;
    // Only the look options and their values are taken out; the remaining words keep their order.
    QTest::newRow("among others") << QStringList{"-platform", "xcb",        "-platformtheme",
                                                 "gtk3",      "--patterns", "-style",
                                                 "Windows",   "-session",   "abc"}
                                  << QStringList{"-platform", "xcb", "--patterns", "-session",
                                                 "abc"};
    // -stylesheet begins with "-style" but is a different option, so it and its value are left for
    // Qt.
    QTest::newRow("a style sheet is no style") << QStringList{"-stylesheet", "/tmp/game.qss"}
                                               << QStringList{"-stylesheet", "/tmp/game.qss"};
    // As Qt reads it: the word after an option that takes a value is that value.
    QTest::newRow("another option's value")
        << QStringList{"-qwindowtitle", "-style", "-platform", "xcb"}
        << QStringList{"-qwindowtitle", "-style", "-platform", "xcb"};
    // -platformtheme takes the first -reverse as its theme and both go; the second -reverse stays.
    // Likewise, in the row above, -qwindowtitle takes "-style" as its value, so nothing there is
    // removed.
    QTest::newRow("a theme named like an option")
        << QStringList{"-platformtheme", "-reverse", "-reverse"} << QStringList{"-reverse"};
}

void TestCommandLine::lookOptionsAreSetAsideForQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, forQt);
    // The program name is prepended so that given is laid out as a C main receives it, argv[0]
    // first.
    const QStringList given = QStringList{QStringLiteral("zembrit")} + arguments;
    // Precondition of every row: the line is one on which the game starts, as setAsideLookOptions
    // is only reached on such lines.
    QVERIFY(!parseCommandLine(given).exitCode);
    // words owns the local 8-bit bytes and argv points into them, so words must outlive argv and
    // must not change after the pointers are taken.
    std::vector<QByteArray> words;
    for (const QString& argument : given)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The array is rearranged in place and the new count returned; only the first argc entries are
    // compared.
    const int argc = setAsideLookOptions(int(given.size()), argv.data());
    QStringList left;
    for (int i = 0; i < argc; ++i)
        left << QString::fromLocal8Bit(argv[std::size_t(i)]);
    QCOMPARE(left, QStringList{QStringLiteral("zembrit")} + forQt);
    // After removal, the terminator has to sit at argv[argc], so code walking argv to its null
    // still stops at the right place.
    QCOMPARE(argv[std::size_t(argc)], nullptr);
}

void TestCommandLine::theGameAnswersWithoutADisplay_data()
{
    // Each entry is NAME=value; the test removes the inherited locale variables first, so only
    // these decide the language.
    QTest::addColumn<QStringList>("locale"); // the player's locale variables
    QTest::addColumn<QStringList>("arguments");
    // Writes to /dev/full fail with "no space left on device", which makes the game's final write
    // of its answer fail.
    QTest::addColumn<bool>("outputToFullDevice"); // standard output goes to /dev/full
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors"); // exactly
    const QString version = QStringLiteral(ZEMBRIT_VERSION_TEXT "\n");
    const QString help = QStringLiteral("Запуск: zembrit");
    // The system's own error texts in English.
    const QStringList c{"LC_ALL=C.UTF-8"};
    // With C.UTF-8 the game's own texts stay Russian, while the system's error text, as in
    // writeError below, comes in English.
    QTest::newRow("--version") << c << QStringList{"--version"} << false << 0 << version
                               << QString();
    QTest::newRow("--help") << c << QStringList{"--help"} << false << 0 << help << QString();
    QTest::newRow("--version with Qt options")
        << c << QStringList{"-platform", "xcb", "-session", "abc", "--version"} << false << 0
        << version << QString();
    QTest::newRow("--help with a Qt option")
        << c << QStringList{"-style", "Fusion", "-h"} << false << 0 << help << QString();
    QTest::newRow("unknown option")
        << c << QStringList{"--colour-blind"} << false << 1 << QString()
        << refusal(QStringLiteral("неизвестный параметр «--colour-blind»."));
    // A lost answer is a failure, reported on standard error.
    const QString writeError = QStringLiteral("zembrit: ошибка записи: No space left on device\n");
    // When the answer cannot be written, the exit code is 1 and standard error gets the game's
    // prefix in Russian followed by the system's reason.
    QTest::newRow("--version to a full device")
        << c << QStringList{"--version"} << true << 1 << QString() << writeError;
    QTest::newRow("--help to a full device")
        << c << QStringList{"--help"} << true << 1 << QString() << writeError;
    // A refusal goes only to standard error, so a full standard output changes nothing about it.
    QTest::newRow("unknown option, output to a full device")
        << c << QStringList{"--colour-blind"} << true << 1 << QString()
        << refusal(QStringLiteral("неизвестный параметр «--colour-blind»."));

    // The answer in the player's language, and English for a language the game does not speak.
    const QString usage = QStringLiteral("Usage: zembrit [options]");
    QTest::newRow("--help in English") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--help"}
                                       << false << 0 << usage << QString();
    // German has a game catalogue of its own, so the help comes in German rather than English.
    QTest::newRow("--help for a German player")
        << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"-h"} << false << 0
        << QStringLiteral("Aufruf: zembrit [Optionen]") << QString();
    // Swahili has no catalogue, so the answer falls back to English, not Russian.
    QTest::newRow("--help for a Swahili player")
        << QStringList{"LANG=sw_KE.UTF-8"} << QStringList{"-h"} << false << 0 << usage << QString();
    // LANGUAGE takes precedence over LANG, so Russian is chosen despite the English locale.
    QTest::newRow("--help in Russian chosen by hand")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=ru"} << QStringList{"--help"} << false << 0
        << help << QString();
    QTest::newRow("unknown option in English")
        << QStringList{"LANG=en_GB.UTF-8"} << QStringList{"--colour-blind"} << false << 1
        << QString() << englishRefusal(QStringLiteral("unknown option '--colour-blind'."));
    QTest::newRow("a Qt option without its value in English")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"-session"} << false << 1 << QString()
        << englishRefusal(QStringLiteral("option '--session' needs a value."));
    // Nothing else on standard error, where the locale is not UTF-8 or the system lacks it.
    QTest::newRow("--help under LANG=C")
        << QStringList{"LANG=C"} << QStringList{"--help"} << false << 0 << help << QString();
    // A locale the system does not have still selects English by its name, and the game writes
    // nothing about it to standard error.
    QTest::newRow("--help in English under a locale the system lacks")
        << QStringList{"LANG=en_ZZ.UTF-8"} << QStringList{"--help"} << false << 0 << usage
        << QString();
    QTest::newRow("--version to a full device in English")
        << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--version"} << true << 1 << QString()
        << QStringLiteral("zembrit: write error: No space left on device\n");
}

// No display at all: were a window tried, Qt would end the program with its own message.
void TestCommandLine::theGameAnswersWithoutADisplay()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(bool, outputToFullDevice);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // The real environment is kept for everything else, but display and locale variables are
    // removed, so no window can open and only the row's variables choose the language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    for (const QString& variable : locale)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess game;
    game.setProcessEnvironment(env);
    if (outputToFullDevice)
        game.setStandardOutputFile(QStringLiteral("/dev/full"));
    game.start(QStringLiteral(ZEMBRIT_BINARY), arguments);
    // Thirty seconds at most; a game that tried to open a window without a display would end on
    // its own with Qt's message rather than hang.
    QVERIFY(game.waitForFinished(30000));
    // A normal exit rules out a crash or a signal before the exit code is compared.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), exitCode);
    const QString out = QString::fromUtf8(game.readAllStandardOutput());
    const QString err = QString::fromUtf8(game.readAllStandardError());
    // A version answer must be exactly the version line; a help answer is compared only by its
    // opening words.
    if (exitCode == 0 && arguments.contains(QStringLiteral("--version")))
        QCOMPARE(out, output); // exactly, nothing else
    QVERIFY2(out.startsWith(output), qPrintable(out));
    // Together with the prefix check, this requires output to be empty exactly when the row
    // expects none.
    QCOMPARE(out.isEmpty(), output.isEmpty());
    QCOMPARE(err, errors);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
