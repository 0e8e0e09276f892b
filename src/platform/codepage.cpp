#include "platform/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <QtGlobal>
#include <array>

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
