#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <utility>

// One line of the records file's plain text, as written: name, " == ", score.

// The score box's text at game over, stored as it is: the decimal digits of the score, or empty
// for a game without points. A type of its own, so that it cannot change places with the name
// or the folder.
struct ScoreText {
    explicit ScoreText(QString digits) : text(std::move(digits)) {}
    QString text;
};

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
QString recordLine(QStringView answer, const ScoreText& score);
