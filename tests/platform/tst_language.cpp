#include "platform/language.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>

// The language the game speaks to a player: chosen from the player's locale as Qt reads it,
// and installed with Qt's own catalogue.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void languageFollowsThePlayersLocale_data();
    void languageFollowsThePlayersLocale();
    void firstLanguageSpokenElseEnglishElseRussian_data();
    void firstLanguageSpokenElseEnglishElseRussian();
    void theGameSpeaksTheLanguagesOfItsCatalogues();
    void gameAndQtTextsComeInTheChosenLanguage_data();
    void gameAndQtTextsComeInTheChosenLanguage();
};

namespace {

// Qt reads the locale once a process, as it starts: each row is a program of its own, this one
// started again with the row's variables alone and the argument below, to print its choice.
constexpr const char* ChoiceArgument = "--print-player-language";

} // namespace

void TestLanguage::languageFollowsThePlayersLocale_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("language");
    const auto row = [](const char* name, QStringList variables, const char* language) {
        QTest::newRow(name) << variables << QString::fromLatin1(language);
    };
    row("ru_RU.UTF-8", {"LANG=ru_RU.UTF-8"}, "ru");
    row("ru", {"LANG=ru"}, "ru");
    row("en_US.UTF-8", {"LANG=en_US.UTF-8"}, "en");
    row("en_GB", {"LANG=en_GB"}, "en");
    row("de_DE.UTF-8: English, not Russian", {"LANG=de_DE.UTF-8"}, "en");
    row("uk_UA.UTF-8: English, not Russian", {"LANG=uk_UA.UTF-8"}, "en");
    row("fr_FR.UTF-8", {"LANG=fr_FR.UTF-8"}, "en");
    row("C", {"LANG=C"}, "ru");
    row("C.UTF-8", {"LANG=C.UTF-8"}, "ru");
    row("POSIX", {"LANG=POSIX"}, "ru");
    row("nothing set", {}, "ru");
    row("LANGUAGE=ru:en under en_US.UTF-8", {"LANGUAGE=ru:en", "LANG=en_US.UTF-8"}, "ru");
    row("LANGUAGE=en under ru_RU.UTF-8", {"LANGUAGE=en", "LANG=ru_RU.UTF-8"}, "en");
    row("LANGUAGE=de:ru: the first spoken", {"LANGUAGE=de:ru", "LANG=en_US.UTF-8"}, "ru");
    row("LANGUAGE=ru alone", {"LANGUAGE=ru"}, "ru");
    row("LC_ALL=C over en_US.UTF-8", {"LC_ALL=C", "LANG=en_US.UTF-8"}, "ru");
    row("LC_ALL over LANG", {"LC_ALL=en_US.UTF-8", "LANG=ru_RU.UTF-8"}, "en");
    row("LC_ALL over LC_MESSAGES", {"LC_ALL=ru_RU.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, "ru");
    row("LC_MESSAGES over LANG", {"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"}, "ru");
    row("LC_MESSAGES=de_DE.UTF-8 over ru_RU.UTF-8", {"LC_MESSAGES=de_DE.UTF-8", "LANG=ru_RU.UTF-8"},
        "en");
}

void TestLanguage::languageFollowsThePlayersLocale()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChoiceArgument)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), language);
}

void TestLanguage::firstLanguageSpokenElseEnglishElseRussian_data()
{
    QTest::addColumn<QStringList>("preferred"); // as QLocale::uiLanguages() gives them
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QString>("language");
    const QStringList game{"ru", "en"};
    const QStringList third{"ru", "en", "uk"};
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << game << "ru";
    QTest::newRow("English") << QStringList{"en-GB", "en-Latn-GB"} << game << "en";
    QTest::newRow("German: English") << QStringList{"de-DE", "de-Latn-DE", "de"} << game << "en";
    QTest::newRow("the first spoken of several")
        << QStringList{"de", "de-DE", "ru", "ru-RU", "en"} << game << "ru";
    QTest::newRow("a third language, once its catalogue is there")
        << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << third << "uk";
    QTest::newRow("before a language it follows") << QStringList{"uk-UA", "ru-RU"} << third << "uk";
    QTest::newRow("locale names as the variables write them")
        << QStringList{"en_US.UTF-8"} << game << "en";
    QTest::newRow("C") << QStringList{"C"} << game << "ru";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << game << "ru";
    QTest::newRow("undetermined") << QStringList{"und"} << game << "ru";
    QTest::newRow("none") << QStringList{} << game << "ru";
    QTest::newRow("C after a named language") << QStringList{"de-DE", "C"} << game << "en";
    QTest::newRow("English named but without its catalogue")
        << QStringList{"en-US"} << QStringList{"ru"} << "ru";
}

void TestLanguage::firstLanguageSpokenElseEnglishElseRussian()
{
    QFETCH(QStringList, preferred);
    QFETCH(QStringList, spoken);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(preferred, spoken), language);
}

void TestLanguage::theGameSpeaksTheLanguagesOfItsCatalogues()
{
    // Russian, and the language of each catalogue the build names, zembrit_<language>.ts.
    QStringList languages{"ru"};
    for (const QString& catalogue : QStringLiteral(ZEMBRIT_TRANSLATIONS).split(u'|'))
        languages << catalogue.section(u'_', -1).section(u'.', 0, 0);
    QVERIFY(languages.contains(u"en"));
    QStringList spoken = spokenLanguages();
    spoken.sort();
    languages.sort();
    QCOMPARE(spoken, languages);
}

void TestLanguage::gameAndQtTextsComeInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");  // the game's own: the start item of the menu
    QTest::addColumn<QString>("undo");   // Qt's own: a text field's context menu
    QTest::addColumn<QString>("cancel"); // Qt's own: the cancel button of a box
    QTest::newRow("ru") << "ru" << "&Пуск" << "&Отменить действие" << "Отмена";
    QTest::newRow("en") << "en" << "&Start" << "&Undo" << "Cancel";
}

void TestLanguage::gameAndQtTextsComeInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, start);
    QFETCH(QString, undo);
    QFETCH(QString, cancel);
    {
        const GameLanguage installed(language);
        QCOMPARE(installed.language(), language);
        // Debian's qt6-translations-l10n, which the package depends on.
        QVERIFY2(installed.hasQtTexts() || language == u"en", "Qt's catalogue is missing");
        QCOMPARE(QCoreApplication::translate("frmMain", "&Пуск"), start);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
    // Gone with the object.
    QCOMPARE(QCoreApplication::translate("frmMain", "&Пуск"), QStringLiteral("&Пуск"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], ChoiceArgument) == 0) {
        std::fputs(qPrintable(playerLanguage()), stdout);
        return 0;
    }
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
