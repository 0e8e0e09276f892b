/*
 * Builds the records file's lines and reads a score out of them in two separate ways, one for the
 * list's sorting and one for the record entry.
 */
#include "records/recordline.h"

#include "platform/textnumber.h"

namespace {

constexpr QStringView Separator = u"==";

} // namespace

QString trimSpaces(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.sliced(first, last - first).toString();
}

std::optional<DisplayReading> displayReading(QStringView line)
{
    // The first "==" splits the line: "a == b == 5" gives name "a ", score part " b == 5" and
    // score 0.
    const qsizetype at = line.indexOf(Separator);
    if (at < 0)
        return std::nullopt;
    DisplayReading reading;
    reading.namePart = line.first(at).toString();
    reading.scorePart = line.sliced(at + Separator.size()).toString();
    reading.score = toInt16(numericValue(trimSpaces(reading.scorePart)));
    return reading;
}

std::int32_t scoreReading(QStringView line)
{
    // Counted from 1 the text starts at p + 3, p being where "==" starts or 0 without one.
    const qsizetype start = line.indexOf(Separator) + 3;
    // "a ==" has "==" at 2, so start is 5, past its size 4: 0.
    if (start >= line.size())
        return 0;
    return toInt32(numericValue(line.sliced(start)));
}

QString recordLine(QStringView answer, const ScoreText& score)
{
    QString line = trimSpaces(answer);
    line += u" == ";
    line += score.text;
    line += u'\n';
    return line;
}
