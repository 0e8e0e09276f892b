#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Where the build puts the game's catalogues (src/platform/CMakeLists.txt).
const QString CataloguesFolder = QStringLiteral(":/i18n");
const QString SourceLanguage = QStringLiteral("ru");

// "de" of "de-DE", "de_DE.UTF-8" or "de"; empty for the C locale ("C", "POSIX", "C.UTF-8") and
// for an undetermined one.
QString languageOf(const QString& name)
{
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter())
        ++end;
    const QStringView language = QStringView(name).first(end);
    for (const QStringView none : {u"C", u"POSIX", u"und"})
        if (language.compare(none, Qt::CaseInsensitive) == 0)
            return {};
    return language.toString().toLower();
}

} // namespace

QStringList spokenLanguages()
{
    QStringList spoken{SourceLanguage};
    const QStringList catalogues =
        QDir(CataloguesFolder).entryList({QStringLiteral("zembrit_*.qm")}, QDir::Files);
    for (const QString& catalogue : catalogues)
        spoken << catalogue.mid(8, catalogue.size() - 8 - 3);
    return spoken;
}

QString chooseLanguage(const QStringList& preferred, const QStringList& spoken)
{
    bool named = false;
    for (const QString& name : preferred) {
        const QString language = languageOf(name);
        if (language.isEmpty())
            continue;
        if (spoken.contains(language))
            return language;
        named = true;
    }
    const QString english = QStringLiteral("en");
    return named && spoken.contains(english) ? english : SourceLanguage;
}

QString playerLanguage()
{
    return chooseLanguage(QLocale::system().uiLanguages(), spokenLanguages());
}

bool loadGameCatalogue(QTranslator& catalogue, const QString& language)
{
    return language != SourceLanguage &&
           catalogue.load(QStringLiteral("zembrit_") + language, CataloguesFolder);
}

GameLanguage::GameLanguage(const QString& language) : m_language(language)
{
    if (loadGameCatalogue(m_game, language))
        QCoreApplication::installTranslator(&m_game);
    if (m_qt.load(QStringLiteral("qtbase_") + language,
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

GameLanguage::~GameLanguage()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_game);
}
