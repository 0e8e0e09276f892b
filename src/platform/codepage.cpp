#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <QtGlobal>
#include <array>
#include <optional>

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

} // namespace

Windows1251Form windows1251Form(QStringView text)
{
    Windows1251Form form;
    for (const char32_t character :
         text.toString().normalized(QString::NormalizationForm_C).toUcs4()) {
        if (inCodePage(character)) {
            form.text += QChar(char16_t(character));
        } else if (const std::optional<QString> plain = plainForm(character)) {
            form.text += *plain;
        } else {
            const QString typed = QString::fromUcs4(&character, 1);
            form.text += typed;
            if (!form.unkept.contains(typed))
                form.unkept += typed;
        }
    }
    return form;
}
