#include "platform/commandline.h"

#include <QProcess>
#include <QTest>

// The command line as a Linux program has it: the parser's answers, and the built game's.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void optionsAreRead_data();
    void optionsAreRead();
    void theGameAnswersWithoutADisplay_data();
    void theGameAnswersWithoutADisplay();
};

void TestCommandLine::optionsAreRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode"); // -1: the game starts
    QTest::addColumn<bool>("patterns");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString help = QStringLiteral("Запуск: zembrit [параметры]");
    const QString version = QStringLiteral(ZEMBRIT_VERSION_TEXT "\n");
    QTest::newRow("nothing") << QStringList{} << -1 << false << QString() << QString();
    QTest::newRow("--patterns") << QStringList{"--patterns"} << -1 << true << QString()
                                << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << false << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << false << help << QString();
    QTest::newRow("--help wins over --patterns")
        << QStringList{"--patterns", "--help"} << 0 << false << help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << false << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << false << version << QString();
    QTest::newRow("unknown long option")
        << QStringList{"--colours"} << 1 << false << QString()
        << QStringLiteral("zembrit: неизвестный параметр «colours».\n") + help;
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << 1 << false << QString()
        << QStringLiteral("zembrit: неизвестный параметр «x».\n") + help;
    QTest::newRow("unknown option beside a known one")
        << QStringList{"--patterns", "--fast"} << 1 << false << QString()
        << QStringLiteral("zembrit: неизвестный параметр «fast».\n") + help;
    QTest::newRow("an argument the game does not take")
        << QStringList{"zembrit.rec"} << 1 << false << QString()
        << QStringLiteral("zembrit: лишний аргумент «zembrit.rec».\n") + help;
    QTest::newRow("a value for an option that takes none")
        << QStringList{"--patterns=yes"} << 1 << false << QString()
        << QStringLiteral("zembrit: параметр не принимает значения: --patterns.\n") + help;
}

void TestCommandLine::optionsAreRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(bool, patterns);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    const CommandLine line =
        parseCommandLine(QStringList{QStringLiteral("/usr/games/zembrit")} + arguments);
    QCOMPARE(line.exitCode.value_or(-1), exitCode);
    QCOMPARE(line.patterns, patterns);
    // The help starts as given and names every option.
    QVERIFY2(line.output.startsWith(output), qPrintable(line.output));
    QVERIFY2(line.errors.startsWith(errors), qPrintable(line.errors));
    QCOMPARE(line.output.isEmpty(), output.isEmpty());
    QCOMPARE(line.errors.isEmpty(), errors.isEmpty());
    const QString help = line.output + line.errors;
    if (help.contains(QStringLiteral("Запуск:")))
        for (const char* option : {"--help", "--version", "--patterns"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
}

void TestCommandLine::theGameAnswersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QStringLiteral(ZEMBRIT_VERSION_TEXT "\n") << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("Запуск: zembrit")
                            << QString();
    QTest::newRow("unknown option")
        << QStringList{"--colour-blind"} << 1 << QString()
        << QStringLiteral("zembrit: неизвестный параметр «colour-blind».");
}

// No display at all: were a window tried, Qt would end the program with its own message.
void TestCommandLine::theGameAnswersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(ZEMBRIT_BINARY), arguments);
    QVERIFY(game.waitForFinished(30000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), exitCode);
    const QString out = QString::fromLocal8Bit(game.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(game.readAllStandardError());
    if (exitCode == 0 && arguments.first() == QStringLiteral("--version"))
        QCOMPARE(out, output); // exactly, nothing else
    QVERIFY2(out.startsWith(output), qPrintable(out));
    QVERIFY2(err.startsWith(errors), qPrintable(err));
    QCOMPARE(out.isEmpty(), output.isEmpty());
    QCOMPARE(err.isEmpty(), errors.isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
