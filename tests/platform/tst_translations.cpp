/*
 * Checks the game's translation catalogues in two ways. First initTestCase copies every catalogue
 * into a temporary folder and runs lupdate over the copies through a cmake script in check mode.
 * Each copy is then read by a small streaming XML reader into messages and passed to
 * catalogueFaults, which must find nothing. The second table builds small catalogues by hand and
 * runs them through the same checks. It shows that each check catches the fault it looks for and
 * lets through what languages write differently. The first table's rows name the copies, so
 * initTestCase must finish before them.
 */
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

// The game's catalogues against its sources, as lupdate brings them up to date for the
// translator (cmake/translations.cmake), run over copies: every text of the sources has a
// finished translation in each catalogue, and no translation is left without its text. So a
// text added or changed without its translations fails the test command. And what a translator
// would check by eye: the arguments' places, the menu's underlined letters, the line breaks,
// the closing punctuation, no Russian letters left in a language not written in them.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextHasAFinishedTranslation_data();
    void everyTextHasAFinishedTranslation();
    void theChecksFindWhatATranslatorMisses_data();
    void theChecksFindWhatATranslatorMisses();

private:
    // The temporary folder lives as long as the test object, so the copies stay until the last
    // row.
    QTemporaryDir m_dir;
};

namespace {

// One message element of a catalogue, as readCatalogue collects it.
struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one for each plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty when finished
    // Set from numerus="yes". It decides whether the text of the translation element or its
    // numerusform children fill translations.
    bool plural = false;
};

struct Catalogue {
    QString language; // the language attribute: "de", "pt_BR"
    QList<Message> messages;
};

// Reads the catalogue element by element. Each name element sets the context for the messages
// after it. Each message appends an entry, and the following source and translation elements fill
// in the last entry. When the file cannot be opened, it sets the error and returns an empty
// catalogue. An XML error sets the error too, but what was read so far is still returned, so
// callers must check the error.
Catalogue readCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    Catalogue catalogue;
    QList<Message>& messages = catalogue.messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            catalogue.language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Source, translations and type are filled in by the elements that follow inside this
            // message.
            messages.append({context, {}, {}, {}, false});
            messages.last().plural =
                xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural translation's text is left unread, so the reader goes on into its
            // numerusform children, each of which adds one form below.
            if (!messages.last().plural)
                messages.last().translations << xml.readElementText();
        } else if (xml.name() == u"numerusform" && !messages.isEmpty()) {
            messages.last().translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return catalogue;
}

// The places where arguments go (%1, %2 ...; %n of a plural), sorted.
QStringList placeholders(const QString& text)
{
    // Matches a percent sign followed by one digit from 1 to 9 or by n. Built once, on the first
    // call.
    static const QRegularExpression marker(QStringLiteral("%[1-9n]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    // Sorting lets a translation reorder its arguments: "%2 %1" equals "%1 %2". Duplicates are
    // kept, so "%1 %1" differs from "%1".
    found.sort();
    return found;
}

// The underlined letters of a menu caption: "&" before a letter, "&&" being a plain "&".
QStringList mnemonics(const QString& text)
{
    QStringList letters;
    // The last character is never examined as an "&", so a trailing "&" underlines nothing. The
    // step past the following character makes "&&" count nothing. Example: "П&ауза" gives "а" and
    // "開始(&S)" gives "s".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            letters << text.mid(i + 1, 1).toCaseFolded();
        ++i;
    }
    return letters;
}

// A command's line in the About window names the Latin letter of its key alone, %2, in every
// language but Russian, which names the Russian letter %1 too.
bool mayDropTheRussianLetter(const Message& m)
{
    // Matches this one message exactly, by context and source text.
    return m.context == u"frmAbout" && m.source == u"%1 (%2) - %3;";
}

// The sentence's closing mark, ignoring closing spaces and line breaks: one character of a
// class that translations share ("." for "." and "。"), or empty.
QString closingMark(const QString& text)
{
    // Trimming drops closing spaces and line breaks, so "ошибка записи.\n" ends in ".".
    QStringView end = QStringView(text).trimmed();
    // Checked before the single-character cases, so "..." maps to the ellipsis class rather than
    // to ".".
    if (end.endsWith(u"...") || end.endsWith(u"…"))
        return QStringLiteral("…");
    if (end.isEmpty())
        return {};
    // Only the last UTF-16 unit is looked at. Anything outside the listed marks gives an empty
    // mark.
    const char16_t last = end.last().unicode();
    switch (last) {
    case u'.':
    case u'。':
    case u'．':
        return QStringLiteral(".");
    case u'!':
    case u'！':
        return QStringLiteral("!");
    case u'?':
    case u'？':
    case u'؟':
        return QStringLiteral("?");
    case u':':
    case u'：':
        return QStringLiteral(":");
    case u';':
    case u'；':
    case u'؛':
        return QStringLiteral(";");
    case u',':
    case u'，':
    case u'、':
    case u'،':
        return QStringLiteral(",");
    default:
        return {};
    }
}

bool isCyrillic(QChar c)
{
    return c.script() == QChar::Script_Cyrillic;
}

// The languages written in Cyrillic letters among the game's.
bool writtenInCyrillic(const QString& language)
{
    // Only the part before "_" counts: "uk" and "bg_BG" are written in Cyrillic, "pt_BR" is not.
    const QString code = language.section(u'_', 0, 0);
    return code == u"ru" || code == u"uk" || code == u"bg";
}

// What a translator would fix in one translation of `m`, in a catalogue of `language`.
QStringList translationFaults(const Message& m, const QString& translation, const QString& language)
{
    QStringList faults;
    QStringList wanted = placeholders(m.source);
    QStringList given = placeholders(translation);
    // For the About key line, "%2 – %3;" gives [%2 %3]. It lacks %1, so %1 is dropped from the
    // wanted [%1 %2 %3] and the two match. "%2 (%1);" contains %1, so nothing is dropped and [%1
    // %2] is a fault.
    if (mayDropTheRussianLetter(m) && !given.contains(u"%1"))
        wanted.removeAll(QStringLiteral("%1"));
    if (given != wanted)
        faults << QStringLiteral("the translation has other places for arguments (%1, not %2)")
                      .arg(given.join(u' '), wanted.join(u' '));
    // Only the number of underlined letters is compared, so "開始(&S)" with one letter matches
    // "&Пуск".
    if (mnemonics(translation).size() != mnemonics(m.source).size())
        faults << QStringLiteral("the translation underlines another number of keys");
    const QString source = m.source.trimmed();
    const QString text = translation.trimmed();
    // After trimming, only inner line breaks are compared. A closing break is checked just below
    // on the untrimmed texts.
    if (source.contains(u'\n') != text.contains(u'\n'))
        faults << QString::fromLatin1(source.contains(u'\n')
                                          ? "the translation lost its line breaks"
                                          : "the translation breaks a line");
    if (m.source.endsWith(u'\n') != translation.endsWith(u'\n'))
        faults << QStringLiteral(
            "the source and the translation end differently with a line break");
    // A leading space must match the source either way. A trailing space is a fault only when the
    // translation adds one, while inner spaces such as "Votre score :" are never checked.
    if (translation.startsWith(u' ') != m.source.startsWith(u' ') ||
        (translation.endsWith(u' ') && !m.source.endsWith(u' ')))
        faults << QStringLiteral("spaces around the translation that the source has not");
    const QString mark = closingMark(m.source);
    const QString closing = closingMark(translation);
    // The author's "..." closes a sentence said lightly: any sentence's end does.
    const bool sentenceEnd =
        mark == u"…" && (closing == u"." || closing == u"!" || closing == u"…");
    if (closing != mark && !sentenceEnd)
        faults << QStringLiteral("the translation ends with \"%1\", the source with \"%2\"")
                      .arg(closing, mark);
    if (!writtenInCyrillic(language) &&
        std::any_of(translation.begin(), translation.end(), isCyrillic))
        faults << QStringLiteral("Cyrillic letters in a language not written in them");
    return faults;
}

// What a translator would fix in the whole catalogue of `language`.
QStringList catalogueFaults(const Catalogue& catalogue, const QString& code)
{
    QStringList faults;
    // The language attribute must name the same language as the file. When the file's code carries
    // a region, as "zh_CN" does, the attribute must equal it exactly.
    if (QLocale(catalogue.language).language() != QLocale(code).language() ||
        (code.contains(u'_') && catalogue.language != code))
        faults << QStringLiteral("the catalogue's language is \"%1\", its name says \"%2\"")
                      .arg(catalogue.language, code);
    // The menu bar: one underlined letter for each item that has one, no letter twice.
    QStringList menu;
    for (const Message& m : catalogue.messages) {
        // Only frmMain messages whose source underlines a letter and that have a translation take
        // part. Their first translation's letters are collected across all such messages.
        if (m.context != u"frmMain" || mnemonics(m.source).isEmpty() || m.translations.isEmpty())
            continue;
        for (const QString& letter : mnemonics(m.translations.first())) {
            // "&Spiel" and "Pau&se" both give "s", so the second one is reported.
            if (menu.contains(letter))
                faults << QStringLiteral("frmMain: \"%1\": the menu underlines \"%2\" twice")
                              .arg(m.source, letter);
            menu << letter;
        }
    }
    // The first matching case wins. A vanished, obsolete or unfinished message, or one with an
    // empty form, is not checked further. Otherwise every translation, each plural form included,
    // goes through translationFaults.
    for (const Message& m : catalogue.messages) {
        const QString where = QStringLiteral("%1: \"%2\": ").arg(m.context, m.source);
        if (m.type == u"vanished" || m.type == u"obsolete")
            faults << where + QStringLiteral("no longer in the sources");
        else if (m.type == u"unfinished")
            faults << where + QStringLiteral("no finished translation");
        else if (m.translations.isEmpty() ||
                 std::any_of(m.translations.begin(), m.translations.end(),
                             [](const QString& t) { return t.isEmpty(); }))
            faults << where + QStringLiteral("an empty translation");
        else
            for (const QString& translation : m.translations)
                for (const QString& fault : translationFaults(m, translation, catalogue.language))
                    faults << where + fault;
    }
    return faults;
}

QString codeOf(const QString& path)
{
    // baseName stops at the first dot, and the fixed prefix's length is cut from the front, so a
    // catalogue named with that prefix and "pt_BR" gives "pt_BR".
    return QFileInfo(path).baseName().mid(int(qstrlen("zembrit_")));
}

} // namespace

void TestTranslations::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList copies;
    // The catalogue paths come from the build as one "|"-separated list.
    for (const QString& catalogue : QStringLiteral(ZEMBRIT_TRANSLATIONS).split(u'|')) {
        const QString copy = m_dir.filePath(QFileInfo(catalogue).fileName());
        QVERIFY2(QFile::copy(catalogue, copy), qPrintable(catalogue));
        // The source catalogues may be read-only. The owner gets write permission so lupdate can
        // rewrite the copies.
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner));
        copies << copy;
    }
    QProcess lupdate;
    // lupdate's own output goes to the test log, which shows why a failing run failed.
    lupdate.setProcessChannelMode(QProcess::ForwardedChannels);
    // The cmake script runs in check mode, with lupdate's path and the copies' list passed as -D
    // variables.
    lupdate.start(QStringLiteral(CMAKE_COMMAND),
                  {QStringLiteral("-DLUPDATE=" LUPDATE),
                   QStringLiteral("-DTS_FILES=") + copies.join(u'|'),
                   QStringLiteral("-DMODE=check"), QStringLiteral("-P"),
                   QStringLiteral(TRANSLATIONS_SCRIPT)});
    // Two minutes are allowed, since lupdate scans all the sources.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lupdate.exitCode(), 0);
}

void TestTranslations::everyTextHasAFinishedTranslation_data()
{
    QTest::addColumn<QString>("copy");
    for (const QString& catalogue : QStringLiteral(ZEMBRIT_TRANSLATIONS).split(u'|')) {
        const QString name = QFileInfo(catalogue).fileName();
        // Each row is named by the catalogue's file name and points at its copy in the temporary
        // folder, not at the original.
        QTest::newRow(qPrintable(name)) << m_dir.filePath(name);
    }
}

void TestTranslations::everyTextHasAFinishedTranslation()
{
    QFETCH(QString, copy);
    QString error;
    const Catalogue catalogue = readCatalogue(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Russian's holds the plural forms alone, which may be none.
    const QString code = codeOf(copy);
    // Every other catalogue must hold texts. An empty one means lupdate found no sources.
    QVERIFY2(!catalogue.messages.isEmpty() || code == u"ru",
             "lupdate found no texts in the sources");
    if (code == u"ru")
        for (const Message& m : catalogue.messages)
            QVERIFY2(m.plural, qPrintable(m.source + QStringLiteral(": not a plural form")));

    const QStringList faults = catalogueFaults(catalogue, code);
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("\n") + faults.join(u'\n') +
                        QStringLiteral("\nBring the catalogues up to date with cmake --build "
                                       "<build folder> --target update_translations, then "
                                       "translate in Qt Linguist (README, Languages).")));
}

void TestTranslations::theChecksFindWhatATranslatorMisses_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("fault"); // a part of the one fault found; empty for none
    // Each row builds one hand-made catalogue. The last argument is a part of the single expected
    // fault, or empty for none.
    const auto row = [](const char* name, const char* language, const char* context,
                        QStringList sources, QStringList translations, const char* fault) {
        QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(context)
                            << sources << translations << QString::fromUtf8(fault);
    };
    const char* keyLine = "%1 (%2) - %3;";
    const char* version = "ZEMBRIT вер %1.%2.%3";
    // German may name only the Latin letter %2, so no fault is expected.
    row("a key line names the Latin letter alone", "de", "frmAbout", {keyLine}, {"%2 – %3;"}, "");
    row("a key line keeps both letters", "uk", "frmAbout", {keyLine}, {"%1 (%2) – %3;"}, "");
    row("a key line without what the key does", "de", "frmAbout", {keyLine}, {"%2 (%1);"},
        "other places for arguments");
    row("another text drops a number", "de", "frmAbout", {version}, {"ZEMBRIT Version %2.%3"},
        "other places for arguments");
    row("an argument twice", "fr", "NameEntry", {"Как Вас зовут? %1"}, {"%1 %1"},
        "other places for arguments");
    row("a plural form without its number", "de", "NameEntry", {"Новый рекорд: %n очков!"},
        {"Neuer Rekord: ein Punkt!"}, "other places for arguments");
    row("Russian letters left", "de", "frmAbout", {version}, {"ZEMBRIT вер %1.%2.%3"},
        "Cyrillic letters");
    row("Ukrainian is written in them", "uk", "frmAbout", {version}, {"ZEMBRIT вер. %1.%2.%3"}, "");
    row("the menu item's letter lost", "de", "frmMain", {"&Пуск"}, {"Start"},
        "another number of keys");
    // Each item underlines one letter, as the source does, so the bracketed form passes.
    row("a letter in brackets, as CJK menus have it", "ja", "frmMain", {"&Пуск", "П&ауза"},
        {"開始(&S)", "一時停止(&P)"}, "");
    row("two menu items on one letter", "de", "frmMain", {"&Пуск", "П&ауза"}, {"&Start", "&Pause"},
        "");
    row("two menu items on one letter, whatever its case", "de", "frmMain", {"&Пуск", "П&ауза"},
        {"&Spiel", "Pau&se"}, "twice");
    row("a line break lost", "de", "CommandLine", {"Первая строка.\nВторая."},
        {"Erste Zeile. Zweite."}, "lost its line breaks");
    row("a line break added", "de", "frmMain", {"Ваши очки:"}, {"Ihre\nPunkte:"}, "breaks a line");
    row("the closing line break lost", "de", "CommandLine", {"ошибка записи.\n"},
        {"Schreibfehler."}, "end differently");
    row("the exclamation lost", "de", "frmMain", {"Игра окончена!"}, {"Spiel vorbei"}, "ends with");
    row("a full stop added", "de", "frmAbout", {"Пауза/возобновление"}, {"Pause oder weiter."},
        "ends with");
    row("full-width marks", "zh_CN", "frmMain", {"Игра окончена!", "Ваши очки:"},
        {"游戏结束！", "你的得分："}, "");
    row("Arabic question mark", "ar", "NameEntry", {"Как Вас зовут?"}, {"ما اسمك؟"}, "");
    row("Arabic semicolon", "ar", "frmAbout", {keyLine}, {"%2 - %3؛"}, "");
    row("the author's dots: any sentence's end", "de", "NameEntry", {"Так нельзя..."},
        {"Dieser Name ist nicht erlaubt."}, "");
    row("the author's dots, no end at all", "de", "NameEntry", {"Так нельзя..."}, {"Nicht erlaubt"},
        "ends with");
    row("a space before a colon, as French writes it", "fr", "frmMain", {"Ваши очки:"},
        {"Votre score :"}, "");
    row("a space at the end", "de", "frmMain", {"Ваши очки:"}, {"Ihre Punkte: "}, "spaces");
}

void TestTranslations::theChecksFindWhatATranslatorMisses()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, translations);
    QFETCH(QString, fault);
    // Every row's messages share one context. Each message gets exactly one translation, taken
    // from the same index as its source.
    Catalogue catalogue{language, {}};
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const bool plural = sources[i].contains(QStringLiteral("%n"));
        catalogue.messages.append({context, sources[i], {translations[i]}, {}, plural});
    }
    const QStringList faults = catalogueFaults(catalogue, language);
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    } else {
        // Exactly one fault must be found, so a check that fires on a row it should not also fails
        // the row.
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.first().contains(fault), qPrintable(faults.first()));
    }
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
