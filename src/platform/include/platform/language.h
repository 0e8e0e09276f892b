#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The language for a player whose languages are `preferred`, best first, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG (QLocale::uiLanguages(): "de-DE", "zh-Hant-HK", "C"),
// among the codes of the game's catalogues `spoken` ("en", "pt_BR", "zh_TW"; Russian, in which
// its texts are written, is spoken whether listed or not). For each preferred language in turn:
// a catalogue of exactly its name; else one of its language and script (zh_HK and zh-Hant read
// Traditional Chinese, zh_SG and zh-Hans Simplified, pt_PT Brazilian Portuguese), of its region
// where there is one. English when the player names languages and the game speaks none of them,
// as an English text serves a German player far better than a Russian one; Russian when the
// player names none (C, POSIX, nothing set), or English is not spoken.
QString chooseLanguage(const QStringList& preferred, const QStringList& spoken);

// The language of the player who started the program, among `spoken`.
QString playerLanguage(const QStringList& spoken);

// The game's texts and Qt's own (the buttons of its boxes, the context menu of a text field) in
// one language: the game's catalogue of the language (for Russian only its plural forms), the
// English one behind it for a text it lacks, for every language but Russian, and Qt's catalogue
// from Qt's translations folder (Debian's qt6-translations-l10n; where it is missing, Qt's own
// texts stay English). The game's catalogues are :/i18n/zembrit_<code>.qm, built into the
// program. Installed into the application while the object lives, the chosen catalogue asked
// first; made before the application, they are asked directly (translate()) until install().
class GameLanguage {
public:
    enum class Install { Now, Later };
    explicit GameLanguage(const QString& language, Install when = Install::Now);
    ~GameLanguage();
    GameLanguage(const GameLanguage&) = delete;
    GameLanguage& operator=(const GameLanguage&) = delete;

    // Needs a QCoreApplication. Under a right-to-left language QGuiApplication turns its layout
    // direction as the catalogues are installed.
    void install();

    // The game's text `source` of `context` in the language, without an application: the
    // source text where no catalogue has it.
    QString translate(const char* context, const char* source) const;

    QString language() const { return m_language; }
    // Whether the game's catalogue of the language was found (Russian's holds its plurals alone).
    bool hasGameCatalogue() const { return m_hasGameCatalogue; }
    // Whether Qt's catalogue of the language was found.
    bool hasQtTexts() const { return !m_qt.isEmpty(); }

private:
    QString m_language;
    QTranslator m_game;
    QTranslator m_english;
    QTranslator m_qt;
    bool m_hasGameCatalogue = false;
    bool m_installed = false;
};
