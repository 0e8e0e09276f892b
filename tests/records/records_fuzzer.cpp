// libFuzzer target for everything that reads the records file: the code page, Scramble, the
// line splitting, both readings of a line, the list and the record entry on arbitrary bytes.
// The first input byte chooses whether the rest is the file's bytes or its plain text. A hash of
// the whole input makes one input in 256 as long as the longest records file read, or one byte
// longer: such a file takes a thousand times longer than most, and a hash, unlike a bit of the
// input, is not kept by the mutations of an input that had it.

#include "exchangeprocedure.h"
#include "fakes/fakes.h"
#include "platform/codepage.h"
#include "records/exchangeorder.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "records/saverecord.h"
#include "records/showrecords.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#define CHECK(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__);            \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// FNV-1a: the same for the same input in every run.
std::uint32_t hashOf(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fuzz.sh passes a folder, in memory where it can: the rewrite's sync to disk is slow.
    static const QString folder = [] {
        static QTemporaryDir own;
        const QString given = qEnvironmentVariable("ZEMBRIT_FUZZ_FOLDER");
        return given.isEmpty() ? own.path() : given;
    }();
    CHECK(QFileInfo(folder).isDir());
    if (size == 0)
        return 0;
    const QByteArrayView rest(data + 1, static_cast<qsizetype>(size - 1));
    QByteArray fileBytes = data[0] & 1 ? Scramble(rest) : rest.toByteArray();
    // Now and then the file ends in a tail that makes it as long as a records file may be, or
    // one byte longer: then it is passed over as a file that cannot be read, and left alone.
    const std::uint32_t hash = hashOf(data, size);
    const bool padded = hash % 256 == 0;
    const bool pastLimit = padded && (hash & 0x100);
    if (padded) {
        const qsizetype length = MaxRecordsFileBytes + (pastLimit ? 1 : 0);
        QByteArray plain = Scramble(fileBytes);
        plain.append(std::max<qsizetype>(0, length - plain.size()), 'x');
        fileBytes = Scramble(plain);
    }

    CHECK(Scramble(Scramble(rest)) == rest);
    const QByteArray plainBytes = Scramble(fileBytes);
    const QString plain = fromWindows1251(plainBytes);
    CHECK(plain.size() == plainBytes.size());
    CHECK(toWindows1251(plain) == plainBytes);

    const QStringList lines = splitLines(plain);
    QString joined;
    for (const QString& line : lines)
        joined += line + u'\n';
    CHECK(plain.startsWith(joined));
    CHECK(!plain.sliced(joined.size()).contains(u'\n'));

    qsizetype recordLines = 0;
    for (const QString& line : lines) {
        const std::optional<DisplayReading> reading = displayReading(line);
        CHECK(reading.has_value() == line.contains(u"=="));
        if (reading) {
            ++recordLines;
            CHECK(reading->namePart + QStringLiteral("==") + reading->scorePart == line);
            CHECK(!reading->namePart.contains(u"=="));
        }
        static_cast<void>(scoreReading(line));
    }

    // The list shows every record line, in the order of the exchange procedure.
    const QString path = recordsPath(folder);
    {
        QFile file(path);
        CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        CHECK(file.write(fileBytes) == fileBytes.size());
    }
    const RecordsListing listing = ShowRecords(folder);
    if (pastLimit) {
        CHECK(listing.state == RecordsListing::State::Unreadable);
        ScriptedDialogs dialogs;
        CountingWaiter waiter;
        CHECK(SaveRecord(folder, ScoreText(QStringLiteral("99999999999")), dialogs, waiter) ==
              SaveResult::Done);
        CHECK(dialogs.prompts.isEmpty() && dialogs.messages.isEmpty());
        CHECK(readFile(path) == fileBytes);
        return 0;
    }
    CHECK(listing.state == RecordsListing::State::Listed);
    CHECK(listing.lines.size() == recordLines);
    for (const QString& line : listing.lines)
        CHECK(line.size() >= 22);

    if (size <= 300) {
        std::vector<std::int16_t> scores;
        for (std::size_t i = 1; i < size; ++i)
            scores.push_back(static_cast<std::int16_t>(static_cast<std::int8_t>(data[i]) >> 4));
        CHECK(exchangeOrder(scores) == exchangeProcedure(scores));
    }

    // A score above any stored one (clamped to 32 bits) is a record: one line is added and no
    // line read is lost, unless the line would take the file past the longest one read. Then
    // nothing is written, the player is told, and the file stays readable.
    ScriptedDialogs dialogs;
    CountingWaiter waiter;
    dialogs.answers = {QStringLiteral("Fuzz")};
    CHECK(SaveRecord(folder, ScoreText(QStringLiteral("99999999999")), dialogs, waiter) ==
          SaveResult::Done);
    CHECK(dialogs.prompts.size() == 1);
    QStringList expected = lines;
    expected << QStringLiteral("Fuzz == 99999999999");
    QByteArray expectedText;
    for (const QString& line : expected)
        expectedText += toWindows1251(line) + '\n';
    if (expectedText.size() > MaxRecordsFileBytes) {
        CHECK(dialogs.messages.size() == 1);
        CHECK(readFile(path) == fileBytes);
        const RecordsListing after = ShowRecords(folder);
        CHECK(after.state == RecordsListing::State::Listed);
        CHECK(after.lines == listing.lines);
        return 0;
    }
    CHECK(dialogs.messages.isEmpty());
    CHECK(splitLines(fromWindows1251(Scramble(readFile(path)))) == expected);
    CHECK(ShowRecords(folder).lines.size() == recordLines + 1);
    return 0;
}
