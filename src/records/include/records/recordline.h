#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// One line of the records file's plain text, as written: name, " == ", score.

// Leading and trailing spaces (code 32 only) removed.
QString trimSpaces(QStringView text);

// How the records list reads a line: everything before the first "==" and everything after
// it, and the score part's value for sorting. No reading for a line without "==".
struct DisplayReading {
    QString namePart;
    QString scorePart;
    std::int16_t score = 0;
};
std::optional<DisplayReading> displayReading(QStringView line);

// How the record entry reads a line: the number in the text that begins one character after
// the first "==" (from the third character of a line without one); 0 when there is none.
std::int32_t scoreReading(QStringView line);

// The stored form of a record, line feed included: the answer without its outer spaces.
QString recordLine(QStringView answer, QStringView scoreText);
