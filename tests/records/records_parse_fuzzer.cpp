// libFuzzer target for the reading of the records file in memory, with no file in between:
// Scramble, the code page, the line splitting, both readings of a line, the list's lines and
// their order, and the plain form of a name. The first input byte chooses whether the rest is
// the file's bytes or its plain text. Files at and past the longest one read are the file-level
// fuzzer's and the unit tests' cases.

#include "exchangeprocedure.h"
#include "platform/codepage.h"
#include "records/exchangeorder.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "records/showrecords.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__);            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace {

// The longest name the entry takes, and a little more: what a player can type.
constexpr qsizetype NameCharacters = 40;

void checkNameForm(QByteArrayView bytes)
{
    const QString typed =
        QString::fromUtf8(bytes.first(std::min(bytes.size(), NameCharacters * 4)));
    const Windows1251Form form = windows1251Form(typed);
    // Every character but the ones listed as unkept goes into the file as it is.
    QString kept = form.text;
    for (const char32_t character : form.unkept.toUcs4())
        kept.remove(QString::fromUcs4(&character, 1));
    CHECK(fromWindows1251(toWindows1251(kept)) == kept);
    for (const char32_t character : form.unkept.toUcs4())
        CHECK(form.text.contains(QString::fromUcs4(&character, 1)));
    // A name that fits comes back as typed, composed.
    const QString composed = typed.normalized(QString::NormalizationForm_C);
    if (fromWindows1251(toWindows1251(composed)) == composed)
        CHECK(form.text == composed && form.unkept.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(data + 1, static_cast<qsizetype>(size - 1));
    const QByteArray fileBytes = data[0] & 1 ? Scramble(rest) : rest.toByteArray();

    CHECK(Scramble(Scramble(rest)) == rest);
    const QByteArray plainBytes = Scramble(fileBytes);
    const QString plain = plainTextOf(fileBytes);
    CHECK(plain == fromWindows1251(plainBytes));
    CHECK(plain.size() == plainBytes.size());
    CHECK(toWindows1251(plain) == plainBytes);
    CHECK(scrambledText(plain) == fileBytes);

    const QStringList lines = splitLines(plain);
    QString joined;
    for (const QString& line : lines)
        joined += line + u'\n';
    CHECK(plain.startsWith(joined));
    CHECK(!plain.sliced(joined.size()).contains(u'\n'));

    std::vector<std::int16_t> scores;
    QStringList scoreParts;
    for (const QString& line : lines) {
        const std::optional<DisplayReading> reading = displayReading(line);
        CHECK(reading.has_value() == line.contains(u"=="));
        if (reading) {
            CHECK(reading->namePart + QStringLiteral("==") + reading->scorePart == line);
            CHECK(!reading->namePart.contains(u"=="));
            scores.push_back(reading->score);
            scoreParts << reading->scorePart;
        }
        static_cast<void>(scoreReading(line));
    }

    // The list shows every record line once, each as wide as the window's columns.
    const QStringList listed = listedLines(fileBytes);
    CHECK(static_cast<std::size_t>(listed.size()) == scores.size());
    for (const QString& line : listed)
        CHECK(line.size() >= 22);
    const std::vector<std::size_t> order = exchangeOrder(scores);
    CHECK(order.size() == scores.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        CHECK(listed[static_cast<qsizetype>(i)].endsWith(
            scoreParts[static_cast<qsizetype>(order[i])]));
    if (scores.size() <= 300)
        CHECK(order == exchangeProcedure(scores));

    checkNameForm(rest);
    return 0;
}
