/*
 * Converts between the records file's bytes and its plain text: reading unscrambles, then decodes
 * from Windows-1251, writing does the reverse. splitLines then cuts the text into lines.
 */
#include "records/recordsfile.h"

#include "platform/codepage.h"

#include <QDir>
#include <array>
#include <cstdint>

QString recordsPath(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(RecordsFileName));
}

QByteArray Scramble(QByteArrayView bytes)
{
    // The key is put together here on every call rather than kept anywhere as a whole.
    std::array<std::uint8_t, 5> key{};
    key[0] = 0x3A ^ 0x60;
    key[1] = 0x17 + 0xA0;
    key[2] = 0x4E ^ 0x2B;
    key[3] = 0x91 - 0x0C;
    key[4] = 0x26 ^ 0x5F;

    // Same length as the input: each byte is changed in place, none added or dropped.
    QByteArray result(bytes.size(), Qt::Uninitialized);
    std::size_t k = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        result[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ key[k]);
        // The key position wraps after its last byte, so the sixth input byte takes the first key
        // byte again.
        k = k + 1 == key.size() ? 0 : k + 1;
    }
    return result;
}

QString plainTextOf(QByteArrayView fileBytes)
{
    return fromWindows1251(Scramble(fileBytes));
}

QByteArray scrambledText(QStringView plain)
{
    return Scramble(toWindows1251(plain));
}

QStringList splitLines(QStringView plain)
{
    QStringList lines;
    qsizetype start = 0;
    // "a\n\nb" gives "a" and "": the trailing "b" has no line feed and is dropped.
    for (qsizetype end = plain.indexOf(u'\n'); end >= 0; end = plain.indexOf(u'\n', start)) {
        lines.append(plain.sliced(start, end - start).toString());
        start = end + 1;
    }
    return lines;
}
