#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The languages the game speaks, as two-letter codes: Russian, in which its texts are written,
// and one for each catalogue built into it ("en" for zembrit_en.qm).
QStringList spokenLanguages();

// The language for a player whose languages are `preferred`, best first, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG (QLocale::uiLanguages(): "de-DE", "ru", "C"): the first
// of them that the game speaks; English when the player names languages and the game speaks
// none of them, as an English text serves a German or French player far better than a Russian
// one; Russian when the player names none (C, POSIX, nothing set), or English is not spoken.
QString chooseLanguage(const QStringList& preferred, const QStringList& spoken);

// The language of the player who started the program.
QString playerLanguage();

// Loads the game's own catalogue of `language` into `catalogue`; false for Russian, whose texts
// need none, and for a language the game does not speak.
bool loadGameCatalogue(QTranslator& catalogue, const QString& language);

// The game's texts and Qt's own (the buttons of its boxes, the context menu of a text field) in
// one language, for the whole application while the object lives. Needs a QCoreApplication.
// Qt's catalogue comes from Qt's translations folder (Debian's qt6-translations-l10n); where it
// is missing, Qt's own texts stay English.
class GameLanguage {
public:
    explicit GameLanguage(const QString& language);
    ~GameLanguage();
    GameLanguage(const GameLanguage&) = delete;
    GameLanguage& operator=(const GameLanguage&) = delete;

    QString language() const { return m_language; }
    // Whether Qt's catalogue of the language was found.
    bool hasQtTexts() const { return !m_qt.isEmpty(); }

private:
    QString m_language;
    QTranslator m_game;
    QTranslator m_qt;
};
