/*
 * Tests how the game picks and installs its language. chooseLanguage picks from the player's
 * preferred locale names and the languages that have catalogues; playerLanguage applies that to
 * the locale Qt read when the process started. GameLanguage loads the game's catalogue with
 * English behind it, plus Qt's catalogue; it installs them on the application at once or later
 * through install(), and they are gone when the object is destroyed. Because the locale is read
 * once per process, the locale rows start this same executable again with ChoiceArgument, which
 * main answers before QTest runs. Other tests compare the built catalogues with the build's list
 * and check translated texts from both catalogues.
 */
#include "catalogues/catalogues.h"
#include "platform/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstring>

// The language the game speaks to a player: chosen from the player's locale as Qt reads it,
// and installed with Qt's own catalogue, English behind it.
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
    void aTextTheCatalogueLacksComesInEnglish();
};

namespace {

// Qt reads the locale once a process, as it starts: each row is a program of its own, this one
// started again with the row's variables alone and the argument below, to print its choice
// among the languages after it.
constexpr const char* ChoiceArgument = "--print-player-language";

// The languages of Qt's own catalogues on Debian 12 and 13, for which the game has catalogues.
const QStringList& qtLanguages()
{
    // Codes carry a region only where Qt's catalogues are split by region, as with pt_BR, zh_CN
    // and zh_TW.
    static const QStringList languages{"ar", "bg", "ca", "cs", "da",    "de",   "en", "es",
                                       "fa", "fi", "fr", "gd", "he",    "hr",   "hu", "it",
                                       "ja", "ka", "ko", "lv", "nl",    "nn",   "pl", "pt_BR",
                                       "ru", "sk", "tr", "uk", "zh_CN", "zh_TW"};
    // A function-local static, built once on the first call and then shared by every caller.
    return languages;
}

} // namespace

void TestLanguage::languageFollowsThePlayersLocale_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QString>("language");
    // The rows that use this list check the choice among the catalogues actually built into the
    // game.
    const QStringList game = builtCatalogues();
    // Adds one row, turning the expected language from Latin-1 into a QString.
    const auto row = [](const char* name, QStringList variables, const QStringList& spoken,
                        const char* language) {
        QTest::newRow(name) << variables << spoken << QString::fromLatin1(language);
    };
    // The catalogues built today.
    row("ru_RU.UTF-8", {"LANG=ru_RU.UTF-8"}, game, "ru");
    row("ru", {"LANG=ru"}, game, "ru");
    row("en_US.UTF-8", {"LANG=en_US.UTF-8"}, game, "en");
    row("en_GB", {"LANG=en_GB"}, game, "en");
    // C, C.UTF-8, POSIX and an empty environment name no language, and each gives Russian.
    row("C", {"LANG=C"}, game, "ru");
    row("C.UTF-8", {"LANG=C.UTF-8"}, game, "ru");
    row("POSIX", {"LANG=POSIX"}, game, "ru");
    row("nothing set", {}, game, "ru");
    // The first entry of LANGUAGE wins over LANG.
    row("LANGUAGE=ru:en under en_US.UTF-8", {"LANGUAGE=ru:en", "LANG=en_US.UTF-8"}, game, "ru");
    row("LANGUAGE=en under ru_RU.UTF-8", {"LANGUAGE=en", "LANG=ru_RU.UTF-8"}, game, "en");
    row("LANGUAGE=ru alone", {"LANGUAGE=ru"}, game, "ru");
    // LC_ALL=C overrides an English LANG and names no language, so the answer is Russian.
    row("LC_ALL=C over en_US.UTF-8", {"LC_ALL=C", "LANG=en_US.UTF-8"}, game, "ru");
    row("LC_ALL over LANG", {"LC_ALL=en_US.UTF-8", "LANG=ru_RU.UTF-8"}, game, "en");
    // Together with the next row and the one before, these rows fix the order LC_ALL, then
    // LC_MESSAGES, then LANG.
    row("LC_ALL over LC_MESSAGES", {"LC_ALL=ru_RU.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, game, "ru");
    row("LC_MESSAGES over LANG", {"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"}, game, "ru");
    // Every language of Qt's catalogues, as a player's variables name them.
    const QStringList all = qtLanguages();
    row("de_DE.UTF-8", {"LANG=de_DE.UTF-8"}, all, "de");
    // A region missing from the list falls back to its language.
    row("de_AT.UTF-8: German of another region", {"LANG=de_AT.UTF-8"}, all, "de");
    row("fr_CA.UTF-8", {"LANG=fr_CA.UTF-8"}, all, "fr");
    row("uk_UA.UTF-8", {"LANG=uk_UA.UTF-8"}, all, "uk");
    row("ru_UA.UTF-8", {"LANG=ru_UA.UTF-8"}, all, "ru");
    row("ka_GE.UTF-8", {"LANG=ka_GE.UTF-8"}, all, "ka");
    row("gd_GB.UTF-8", {"LANG=gd_GB.UTF-8"}, all, "gd");
    row("nn_NO.UTF-8", {"LANG=nn_NO.UTF-8"}, all, "nn");
    // nb is not in the list and does not match nn, so the answer is English.
    row("nb_NO.UTF-8: no Bokmål, English", {"LANG=nb_NO.UTF-8"}, all, "en");
    // The @valencia modifier is ignored, and Catalan is chosen.
    row("ca_ES.UTF-8@valencia", {"LANG=ca_ES.UTF-8@valencia"}, all, "ca");
    // Serbian has no catalogue here, so the answer is English.
    row("sr_RS@latin: English", {"LANG=sr_RS@latin"}, all, "en");
    row("zh_CN.UTF-8", {"LANG=zh_CN.UTF-8"}, all, "zh_CN");
    // zh_SG maps to zh_CN and zh_HK to zh_TW, which are the two Chinese catalogues.
    row("zh_SG.UTF-8: Simplified", {"LANG=zh_SG.UTF-8"}, all, "zh_CN");
    row("zh_TW.UTF-8", {"LANG=zh_TW.UTF-8"}, all, "zh_TW");
    row("zh_HK.UTF-8: Traditional", {"LANG=zh_HK.UTF-8"}, all, "zh_TW");
    row("pt_BR.UTF-8", {"LANG=pt_BR.UTF-8"}, all, "pt_BR");
    // With only pt_BR in the list, Portuguese of Portugal takes it.
    row("pt_PT.UTF-8: Brazilian", {"LANG=pt_PT.UTF-8"}, all, "pt_BR");
    row("ar_EG.UTF-8", {"LANG=ar_EG.UTF-8"}, all, "ar");
    row("fa_IR.UTF-8", {"LANG=fa_IR.UTF-8"}, all, "fa");
    row("he_IL.UTF-8", {"LANG=he_IL.UTF-8"}, all, "he");
    // sv, the first entry of LANGUAGE, has no catalogue, so the next entry, de, is chosen.
    row("LANGUAGE=sv:de: the first spoken", {"LANGUAGE=sv:de", "LANG=sv_SE.UTF-8"}, all, "de");
    row("LANGUAGE=zh_HK:en", {"LANGUAGE=zh_HK:en", "LANG=zh_HK.UTF-8"}, all, "zh_TW");
    row("LANGUAGE=de:ru under en_US.UTF-8", {"LANGUAGE=de:ru", "LANG=en_US.UTF-8"}, all, "de");
    row("LC_MESSAGES=ja_JP.UTF-8 over ru_RU.UTF-8", {"LC_MESSAGES=ja_JP.UTF-8", "LANG=ru_RU.UTF-8"},
        all, "ja");
    // C in LC_ALL wins over German in LANG, so the answer is Russian even with German available.
    row("LC_ALL=C over de_DE.UTF-8", {"LC_ALL=C", "LANG=de_DE.UTF-8"}, all, "ru");
    row("sv_SE.UTF-8: English", {"LANG=sv_SE.UTF-8"}, all, "en");
}

void TestLanguage::languageFollowsThePlayersLocale()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, spoken);
    QFETCH(QString, language);
    // A default QProcessEnvironment is empty, so the child sees the row's variables and nothing
    // inherited.
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    // The child's standard error goes to this test's, leaving standard output to hold only the
    // choice.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The spoken list goes as one space-joined argument, which main splits again.
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(ChoiceArgument), spoken.join(u' ')});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    // fputs prints just the code with no newline, so the comparison is exact.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), language);
}

void TestLanguage::firstLanguageSpokenElseEnglishElseRussian_data()
{
    QTest::addColumn<QStringList>("preferred"); // as QLocale::uiLanguages() gives them
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QString>("language");
    // The smallest list: Russian and English only.
    const QStringList game{"en", "ru"};
    const QStringList third{"en", "ru", "uk"};
    const QStringList all = qtLanguages();
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << game << "ru";
    QTest::newRow("English") << QStringList{"en-GB", "en-Latn-GB"} << game << "en";
    QTest::newRow("German: English") << QStringList{"de-DE", "de-Latn-DE", "de"} << game << "en";
    // The preferences are tried in order: de is not in the list and ru is, so ru is chosen before
    // the later en.
    QTest::newRow("the first spoken of several")
        << QStringList{"de", "de-DE", "ru", "ru-RU", "en"} << game << "ru";
    QTest::newRow("a third language, once its catalogue is there")
        << QStringList{"uk-UA", "uk-Cyrl-UA", "uk"} << third << "uk";
    // uk is chosen because it comes first in the preferences, although ru is also available.
    QTest::newRow("before a language it follows") << QStringList{"uk-UA", "ru-RU"} << third << "uk";
    QTest::newRow("locale names as the variables write them")
        << QStringList{"en_US.UTF-8"} << game << "en";
    // C, POSIX, und and an empty list all give Russian.
    QTest::newRow("C") << QStringList{"C"} << game << "ru";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << game << "ru";
    QTest::newRow("undetermined") << QStringList{"und"} << game << "ru";
    QTest::newRow("none") << QStringList{} << game << "ru";
    // A named language ahead of C decides: German is not in the list, so English is chosen, not
    // the Russian that C alone would give.
    QTest::newRow("C after a named language") << QStringList{"de-DE", "C"} << game << "en";
    // English needs its catalogue to be chosen; without it the answer is Russian.
    QTest::newRow("English named but without its catalogue")
        << QStringList{"en-US"} << QStringList{} << "ru";
    // Russian is chosen even when it has no catalogue in the list.
    QTest::newRow("Russian without a catalogue of its own")
        << QStringList{"ru-RU"} << QStringList{"en"} << "ru";
    // A language Qt does not know still falls back to English.
    QTest::newRow("a language Qt does not know: English") << QStringList{"xx-YY"} << game << "en";
    // By script and region.
    QTest::newRow("zh-Hans") << QStringList{"zh-Hans"} << all << "zh_CN";
    QTest::newRow("zh-Hant") << QStringList{"zh-Hant"} << all << "zh_TW";
    QTest::newRow("zh-Hans-SG") << QStringList{"zh-Hans-SG", "zh-SG"} << all << "zh_CN";
    QTest::newRow("zh-Hant-HK") << QStringList{"zh-HK", "zh-Hant-HK"} << all << "zh_TW";
    QTest::newRow("zh-MO") << QStringList{"zh-MO"} << all << "zh_TW";
    QTest::newRow("zh alone: Simplified") << QStringList{"zh"} << all << "zh_CN";
    // A Simplified preference does not take a Traditional catalogue; the answer is English.
    QTest::newRow("Traditional only, for Simplified: English")
        << QStringList{"zh-CN"} << QStringList{"en", "zh_TW"} << "en";
    QTest::newRow("pt-PT") << QStringList{"pt-PT", "pt-Latn-PT"} << all << "pt_BR";
    // The exact pt_PT is taken once it exists, ahead of the pt_BR fallback.
    QTest::newRow("pt-PT, once its catalogue is there")
        << QStringList{"pt-PT"} << QStringList{"en", "pt_BR", "pt_PT"} << "pt_PT";
    // pt-BR keeps pt_BR even when pt_PT is listed first.
    QTest::newRow("pt-BR beside pt_PT")
        << QStringList{"pt-BR"} << QStringList{"en", "pt_PT", "pt_BR"} << "pt_BR";
    QTest::newRow("pt alone") << QStringList{"pt"} << all << "pt_BR";
    // The old code iw is read as he.
    QTest::newRow("iw, Hebrew's old code") << QStringList{"iw-IL"} << all << "he";
    // Serbian in Latin script has no catalogue, so the answer is English.
    QTest::newRow("sr-Latn: English") << QStringList{"sr-Latn-RS"} << all << "en";
    // An exact catalogue name wins even for a region Qt does not know.
    QTest::newRow("a code the game has by its exact name")
        << QStringList{"en-XA"} << QStringList{"en", "en_XA"} << "en_XA";
    // ar_XB is not matched by ar-EG, and the plain ar entry is chosen instead.
    QTest::newRow("a code of a region Qt does not know, by its exact name alone")
        << QStringList{"ar-EG", "ar"} << QStringList{"en", "ar_XB", "ar"} << "ar";
    // Without the exact catalogue, the unknown region falls back to plain English.
    QTest::newRow("a region Qt does not know, English of none")
        << QStringList{"en-XA"} << game << "en";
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
    // Each catalogue the build names, zembrit_<code>.ts, is in the program, and Qt's own
    // catalogue of its language is where Debian puts it (Georgian's since Qt 6.8).
    QStringList listed;
    // The build's list is '|'-separated paths; baseName drops the directory and extension, and mid
    // drops the "zembrit_" prefix, leaving the language code.
    for (const QString& catalogue : QStringLiteral(ZEMBRIT_TRANSLATIONS).split(u'|'))
        listed << QFileInfo(catalogue).baseName().mid(int(std::strlen("zembrit_")));
    QVERIFY(listed.contains(u"en"));
    QVERIFY(listed.contains(u"ru"));
    QStringList built = builtCatalogues();
    // QCOMPARE on lists checks their order as well as their contents.
    QCOMPARE(built, listed);
    QStringList faults;
    for (const QString& code : built) {
        // Install::Later loads the catalogues without installing them, so checking every language
        // leaves the application's translators untouched.
        const GameLanguage language(code, GameLanguage::Install::Later);
        if (!language.hasGameCatalogue())
            faults << code + QStringLiteral(": the game's catalogue is not in the program");
        // English has no Qt catalogue to check, and Georgian's is expected only from Qt 6.8
        // onwards.
        const bool qtHasIt =
            code != u"en" && (code != u"ka" || QT_VERSION >= QT_VERSION_CHECK(6, 8, 0));
        if (qtHasIt && !language.hasQtTexts())
            faults << code + QStringLiteral(": Qt's catalogue is missing");
    }
    // Faults are collected first, so one run reports every missing catalogue at once.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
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
        // Installed for the block alone; the destructor at its end is what the checks after the
        // block rely on.
        const GameLanguage installed(language);
        QCOMPARE(installed.language(), language);
        QVERIFY(installed.hasGameCatalogue());
        // Debian's qt6-translations-l10n, which the package depends on.
        QVERIFY2(installed.hasQtTexts() || language == u"en", "Qt's catalogue is missing");
        // The game's source texts are Russian and Qt's are English, so the "ru" row changes only
        // Qt's texts and the "en" row only the game's.
        QCOMPARE(QCoreApplication::translate("frmMain", "&Пуск"), start);
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
    // Gone with the object.
    QCOMPARE(QCoreApplication::translate("frmMain", "&Пуск"), QStringLiteral("&Пуск"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

// A catalogue of the test's own, Esperanto, has the start item alone: the others come in
// English, installed or asked directly as the command line asks, never in Russian.
void TestLanguage::aTextTheCatalogueLacksComesInEnglish()
{
    {
        GameLanguage partial(QStringLiteral("eo"), GameLanguage::Install::Later);
        QVERIFY(partial.hasGameCatalogue());
        // translate on the object answers directly, with nothing installed on the application.
        QCOMPARE(partial.translate("frmMain", "&Пуск"), QStringLiteral("&Komenci"));
        // A text the Esperanto catalogue lacks comes from English, the catalogue behind it.
        QCOMPARE(partial.translate("frmMain", "Игра окончена!"), QStringLiteral("Game over!"));
        QCOMPARE(partial.translate("CommandLine", "ошибка записи"), QStringLiteral("write error"));
        // A text neither catalogue has is returned as given.
        QCOMPARE(partial.translate("frmMain", "no such text"), QStringLiteral("no such text"));
        // Not yet installed, so the application still returns the source text.
        QCOMPARE(QCoreApplication::translate("frmMain", "&Пуск"), QStringLiteral("&Пуск"));
        // From here on, QCoreApplication::translate goes through this object's catalogues.
        partial.install();
        QCOMPARE(QCoreApplication::translate("frmMain", "&Пуск"), QStringLiteral("&Komenci"));
        QCOMPARE(QCoreApplication::translate("frmMain", "Игра окончена!"),
                 QStringLiteral("Game over!"));
    }
    // After destruction, the Russian source text returns.
    QCOMPARE(QCoreApplication::translate("frmMain", "Игра окончена!"),
             QStringLiteral("Игра окончена!"));
    // Russian has no English behind it: its catalogue holds plural forms alone.
    const GameLanguage russian(QStringLiteral("ru"));
    // Russian gets the Russian source text, not the English one, both directly and once installed.
    QCOMPARE(russian.translate("frmMain", "Игра окончена!"), QStringLiteral("Игра окончена!"));
    QCOMPARE(QCoreApplication::translate("frmMain", "Игра окончена!"),
             QStringLiteral("Игра окончена!"));
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Child mode: exactly two arguments with ChoiceArgument first; the choice is printed and main
    // returns before QTest sees the arguments.
    if (argc == 3 && std::strcmp(argv[1], ChoiceArgument) == 0) {
        const QString spoken = QString::fromLatin1(argv[2]);
        // SkipEmptyParts makes an empty spoken argument an empty list rather than one empty name.
        std::fputs(qPrintable(playerLanguage(spoken.split(u' ', Qt::SkipEmptyParts))), stdout);
        return 0;
    }
    TestLanguage test;
    // Any other command line runs the tests, with QTest reading its usual options from argc and
    // argv.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
