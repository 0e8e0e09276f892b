/*
 * Reads a folder's records file through RecordsPlace and turns it into the lines of the records
 * list. ShowRecords sets the listing's state and hands the bytes read to listedLines. listedLines
 * keeps the lines that displayReading accepts, formats each one as columns, and orders them by the
 * indexes that exchangeOrder gives for their scores.
 */
#include "records/showrecords.h"

#include "records/exchangeorder.h"
#include "records/recordline.h"
#include "records/recordsfile.h"
#include "recordsplace.h"

#include <vector>

namespace {

constexpr qsizetype NameWidth = 15;
constexpr qsizetype ScoreWidth = 6;

// For example, name "Ann" and score "120" give 12 spaces, Ann, one space, 3 spaces and 120, which
// is 22 characters. A longer part is kept whole, not cut.
QString listLine(const DisplayReading& reading)
{
    return reading.namePart.rightJustified(NameWidth, u' ') + u' ' +
           reading.scorePart.rightJustified(ScoreWidth, u' ');
}

} // namespace

RecordsListing ShowRecords(const QString& folder)
{
    RecordsListing listing;
    const RecordsPlace place(folder);
    if (place.state() == RecordsPlace::State::Absent)
        return listing;

    // This is set before the open, so a failed open and a failed read both return Unreadable.
    listing.state = RecordsListing::State::Unreadable;
    std::optional<QByteArray> bytes;
    if (const OpenRecords file = place.open(RecordsPlace::Access::Read))
        bytes = place.read(file);
    if (!bytes)
        return listing;
    listing.state = RecordsListing::State::Listed;
    listing.lines = listedLines(*bytes);
    return listing;
}

QStringList listedLines(QByteArrayView fileBytes)
{
    // Every record line is listed, however many the file holds.
    QStringList entries;
    // This runs parallel to entries: the same index is the same line, so the indexes exchangeOrder
    // returns pick from entries.
    std::vector<std::int16_t> scores;
    for (const QString& line : splitLines(plainTextOf(fileBytes))) {
        if (const std::optional<DisplayReading> reading = displayReading(line)) {
            entries.append(listLine(*reading));
            scores.push_back(reading->score);
        }
    }
    QStringList lines;
    lines.reserve(entries.size());
    for (const std::size_t entry : exchangeOrder(scores))
        lines.append(entries[static_cast<qsizetype>(entry)]);
    return lines;
}
