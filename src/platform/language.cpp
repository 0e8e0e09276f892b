#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the build puts the game's catalogues.
const QString CataloguesFolder = QStringLiteral(":/i18n");
const QString SourceLanguage = QStringLiteral("ru");
const QString English = QStringLiteral("en");

// "de_DE" of "de-DE", "de_DE.UTF-8" or "de_DE@euro"; empty for the C locale ("C", "POSIX",
// "C.UTF-8") and for an undetermined one.
QString localeName(const QString& name)
{
    QString plain = name.section(u'.', 0, 0).section(u'@', 0, 0);
    plain.replace(u'-', u'_');
    const QString language = plain.section(u'_', 0, 0);
    if (language.isEmpty())
        return {};
    for (const QStringView none : {u"C", u"POSIX", u"und"})
        if (language.compare(none, Qt::CaseInsensitive) == 0)
            return {};
    return plain;
}

} // namespace

QString chooseLanguage(const QStringList& preferred, const QStringList& spoken)
{
    QStringList codes = spoken;
    if (!codes.contains(SourceLanguage))
        codes << SourceLanguage;
    bool named = false;
    for (const QString& name : preferred) {
        const QString wanted = localeName(name);
        if (wanted.isEmpty())
            continue;
        named = true;
        for (const QString& code : codes)
            if (code.compare(wanted, Qt::CaseInsensitive) == 0)
                return code;
        const QLocale locale(wanted);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        QString sameScript;
        for (const QString& code : codes) {
            // A code of a region Qt does not know (the tests' pseudo-languages, en_XA) would
            // read as its language's main region: it is chosen by its exact name alone.
            if (code.contains(u'_') &&
                QLocale::codeToTerritory(code.section(u'_', -1)) == QLocale::AnyTerritory)
                continue;
            const QLocale candidate(code);
            if (candidate.language() != locale.language() || candidate.script() != locale.script())
                continue;
            if (candidate.territory() == locale.territory())
                return code;
            if (sameScript.isEmpty())
                sameScript = code;
        }
        if (!sameScript.isEmpty())
            return sameScript;
    }
    return named && codes.contains(English) ? English : SourceLanguage;
}

QString playerLanguage(const QStringList& spoken)
{
    return chooseLanguage(QLocale::system().uiLanguages(), spoken);
}

GameLanguage::GameLanguage(const QString& language, Install when) : m_language(language)
{
    // The chosen catalogue by its exact name: Qt's own search by locale only shortens a name
    // ("zh_HK", "zh"), and so never reaches zh_TW from Hong Kong nor pt_BR from Portugal.
    m_hasGameCatalogue = m_game.load(QStringLiteral("zembrit_") + language, CataloguesFolder);
    if (language != SourceLanguage && language != English)
        (void)m_english.load(QStringLiteral("zembrit_") + English, CataloguesFolder);
    // Qt's catalogue by the locale of the chosen one: qtbase_zh_TW, qtbase_pt_BR, qtbase_ar
    // for a catalogue of Arabic of any region.
    (void)m_qt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (when == Install::Now)
        install();
}

GameLanguage::~GameLanguage()
{
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(&m_game);
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_english);
}

void GameLanguage::install()
{
    if (m_installed)
        return;
    // Qt asks the translator installed last first: English for what the others lack.
    if (!m_english.isEmpty())
        QCoreApplication::installTranslator(&m_english);
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
    if (!m_game.isEmpty())
        QCoreApplication::installTranslator(&m_game);
    m_installed = true;
}

QString GameLanguage::translate(const char* context, const char* source) const
{
    for (const QTranslator* catalogue : {&m_game, &m_english}) {
        const QString text = catalogue->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}
