#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace {

// Both directions come from one decoding of the 256 byte values, so they cannot disagree.
struct CodeTables {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;

    CodeTables()
    {
        QStringDecoder decoder("windows-1251");
        if (!decoder.isValid())
            qFatal("This Qt has no Windows-1251 converter (Qt must be built with ICU)");
        QByteArray bytes(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            bytes[i] = static_cast<char>(i);
        const QString characters = decoder.decode(bytes);
        if (decoder.hasError() || characters.size() != 256)
            qFatal("The Windows-1251 converter does not map every byte to one character");
        fromUnicode.reserve(256);
        for (int i = 0; i < 256; ++i) {
            toUnicode[static_cast<std::size_t>(i)] = characters[i].unicode();
            fromUnicode.insert(characters[i].unicode(), static_cast<char>(i));
        }
    }
};

const CodeTables& tables()
{
    static const CodeTables instance;
    return instance;
}

} // namespace

QString fromWindows1251(QByteArrayView bytes)
{
    const auto& toUnicode = tables().toUnicode;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode[static_cast<unsigned char>(bytes[i])]);
    return text;
}

QByteArray toWindows1251(QStringView text)
{
    const auto& fromUnicode = tables().fromUnicode;
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QByteArray bytes;
    bytes.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed[i];
        if (c.isHighSurrogate() && i + 1 < composed.size() && composed[i + 1].isLowSurrogate()) {
            ++i; // a character outside the basic plane is one character
            bytes.append('?');
            continue;
        }
        const auto found = fromUnicode.constFind(c.unicode());
        bytes.append(found != fromUnicode.cend() ? *found : '?');
    }
    return bytes;
}

namespace {

bool inCodePage(char32_t character)
{
    return character < 0x10000 && tables().fromUnicode.contains(char16_t(character));
}

// Letters that no decomposition takes apart, spelt as their languages spell them without them.
constexpr struct {
    char16_t letter;
    const char16_t* plain;
} spelt[] = {
    {u'ß', u"ss"}, {u'ẞ', u"SS"}, {u'æ', u"ae"}, {u'Æ', u"AE"}, {u'œ', u"oe"}, {u'Œ', u"OE"},
    {u'ø', u"o"},  {u'Ø', u"O"},  {u'ł', u"l"},  {u'Ł', u"L"},  {u'đ', u"d"},  {u'Đ', u"D"},
    {u'ð', u"d"},  {u'Ð', u"D"},  {u'þ', u"th"}, {u'Þ', u"Th"}, {u'ı', u"i"},  {u'ŀ', u"l"},
    {u'Ŀ', u"L"},  {u'ħ', u"h"},  {u'Ħ', u"H"},  {u'ŧ', u"t"},  {u'Ŧ', u"T"},  {u'ĸ', u"k"},
};

// The plain form of one character: spelt out, or its compatibility decomposition without the
// accents; none when that still holds a character the code page lacks. A lone accent has the
// empty plain form.
std::optional<QString> plainForm(char32_t character)
{
    for (const auto& [letter, plain] : spelt)
        if (character == letter)
            return QString::fromUtf16(plain);
    const QString parts =
        QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_KD);
    QString plain;
    for (const char32_t part : parts.toUcs4()) {
        if (QChar::category(part) == QChar::Mark_NonSpacing)
            continue;
        if (!inCodePage(part))
            return std::nullopt;
        plain += QChar(char16_t(part));
    }
    return plain;
}

// Latin letters for a script the code page lacks, by ICU's transliteration (the same rules
// as the desktop's input methods and search use): 李雷 → li lei, Ελένη → Elene. None when ICU
// has not got the rules.
const icu::Transliterator* transliterator()
{
    static const std::unique_ptr<icu::Transliterator> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return instance.get();
}

QString transliterated(const QString& text)
{
    const icu::Transliterator* rules = transliterator();
    if (!rules)
        return text;
    icu::UnicodeString buffer(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
    rules->transliterate(buffer);
    return QString(reinterpret_cast<const QChar*>(buffer.getBuffer()), buffer.length());
}

bool allInCodePage(const QString& text)
{
    const auto characters = text.toUcs4();
    return std::all_of(characters.cbegin(), characters.cend(), inCodePage);
}

// A letter only transliteration spells: into characters the code page has, and not to nothing.
bool transliterates(char32_t character)
{
    const QString alone = QString::fromUcs4(&character, 1);
    const QString latin = transliterated(alone);
    return !latin.trimmed().isEmpty() && latin != alone && allInCodePage(latin);
}

bool hasCase(const QString& text)
{
    const auto characters = text.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(), [](char32_t character) {
        const QChar::Category category = QChar::category(character);
        return category == QChar::Letter_Uppercase || category == QChar::Letter_Lowercase ||
               category == QChar::Letter_Titlecase;
    });
}

// A run of such letters spelt together, as syllables and kana pairs need. A script without
// capitals (Han, kana, Hangul, Arabic, Hebrew) gives a capital to each word, as names are
// written in Latin letters.
QString latinSpelling(const QString& run)
{
    QString latin = transliterated(run);
    if (!allInCodePage(latin)) {
        latin.clear();
        for (const char32_t character : run.toUcs4())
            latin += transliterated(QString::fromUcs4(&character, 1));
    }
    if (!hasCase(run)) {
        for (qsizetype i = 0; i < latin.size(); ++i)
            if (i == 0 || latin[i - 1] == u' ')
                latin[i] = latin[i].toUpper();
    }
    return latin;
}

} // namespace

Windows1251Form windows1251Form(QStringView text)
{
    Windows1251Form form;
    QString run;
    const auto endRun = [&form, &run] {
        if (!run.isEmpty())
            form.text += latinSpelling(run);
        run.clear();
    };
    for (const char32_t character :
         text.toString().normalized(QString::NormalizationForm_C).toUcs4()) {
        if (inCodePage(character)) {
            endRun();
            form.text += QChar(char16_t(character));
        } else if (const std::optional<QString> plain = plainForm(character)) {
            endRun();
            form.text += *plain;
        } else if (transliterates(character)) {
            run += QString::fromUcs4(&character, 1);
        } else {
            endRun();
            const QString typed = QString::fromUcs4(&character, 1);
            form.text += typed;
            if (!form.unkept.contains(typed))
                form.unkept += typed;
        }
    }
    endRun();
    return form;
}
