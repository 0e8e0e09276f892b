/*
 * Removes runs of four or more same-coloured cells and scores them. ClearMatches scans each cell
 * from the top row (row 1) down, left to right. For every non-empty cell it measures the line
 * through that cell in four directions with lineThrough and extend. A long enough run is flashed,
 * removed column by column through removeFromColumn, and scored by AddScore. A removal reshapes
 * the board in the middle of a sweep, so sweeps repeat until one removes nothing.
 */
#include "game/matches.h"

#include "game/paint.h"
#include "game/well.h"
#include "platform/eventpump.h"
#include "platform/pause.h"
#include "platform/scorebox.h"
#include "platform/textnumber.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int FlashMilliseconds = 300;

enum class Line { Horizontal, Vertical, Rising, Falling };
constexpr Line allLines[] = {Line::Horizontal, Line::Vertical, Line::Rising, Line::Falling};

struct Step {
    int dx;
    int dy;
};

// The two senses of a line, each as its step; a sense stops at the edge it walks towards.
struct LineSenses {
    Step first;
    Step second;
};

// Rows grow downwards, so Rising runs up to the right and Falling runs down to the right.
constexpr LineSenses sensesOf(Line line)
{
    switch (line) {
    case Line::Horizontal:
        return {{-1, 0}, {+1, 0}};
    case Line::Vertical:
        return {{0, -1}, {0, +1}};
    case Line::Rising:
        return {{+1, -1}, {-1, +1}};
    case Line::Falling:
        return {{-1, -1}, {+1, +1}};
    }
    return {};
}

struct Cell {
    int x;
    int y;
};

// Returns the farthest cell reached by stepping over cells of `colour`. `from` itself is not
// checked, so with no matching neighbour it comes back unchanged.
Cell extend(const Board& board, Cell from, Step step, ColorCode colour)
{
    Cell at = from;
    while (Board::contains(at.x + step.dx, at.y + step.dy) &&
           board(at.x + step.dx, at.y + step.dy) == colour) {
        at.x += step.dx;
        at.y += step.dy;
    }
    return at;
}

// The run's bounding box. On a diagonal xR - xL equals yB - yT, so length() can count rows for
// every line except Horizontal.
struct Run {
    Line line;
    int xL, xR, yT, yB;
    int length() const { return line == Line::Horizontal ? xR - xL + 1 : yB - yT + 1; }
};

Run lineThrough(const Board& board, Cell at, ColorCode colour, Line line)
{
    const LineSenses senses = sensesOf(line);
    const Cell a = extend(board, at, senses.first, colour);
    const Cell b = extend(board, at, senses.second, colour);
    return {line, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

void flash(Surface& surface, const Run& run)
{
    switch (run.line) {
    case Line::Horizontal:
        PaintCells(surface, run.xL, run.yT, run.xR, run.yT, FLASH);
        break;
    case Line::Vertical:
        PaintCells(surface, run.xL, run.yT, run.xL, run.yB, FLASH);
        break;
    case Line::Rising: // from the lower left end upwards
        for (int k = 0; k <= run.xR - run.xL; ++k)
            PaintCells(surface, run.xL + k, run.yB - k, run.xL + k, run.yB - k, FLASH);
        break;
    case Line::Falling: // from the upper left end downwards
        for (int k = 0; k <= run.xR - run.xL; ++k)
            PaintCells(surface, run.xL + k, run.yT + k, run.xL + k, run.yT + k, FLASH);
        break;
    }
}

// Removes `count` cells of column x ending at row `lowest`; what stood above falls by
// `count` rows. Then repaints the column from the top down to `lowest`.
void removeFromColumn(Well& well, int x, int lowest, int count)
{
    Board& board = well.board;
    // Works from the bottom up so that each source row is read before it is overwritten. For
    // example, lowest 8 and count 4 move rows 1..4 into rows 5..8, and the next loop then empties
    // rows 1..4.
    for (int y = lowest; y > count; --y)
        board(x, y) = board(x, y - count);
    for (int y = 1; y <= std::min(count, lowest); ++y)
        board(x, y) = EMPTY;
    for (int y = 1; y <= lowest; ++y)
        PaintCells(well.surface, x, y, x, y, board(x, y));
}

// Horizontal and diagonal runs take one cell from each column they cross, and each column drops on
// its own. A vertical run empties one column in a single call.
void remove(Well& well, const Run& run)
{
    switch (run.line) {
    case Line::Horizontal:
        for (int x = run.xL; x <= run.xR; ++x)
            removeFromColumn(well, x, run.yT, 1);
        break;
    case Line::Vertical:
        removeFromColumn(well, run.xL, run.yB, run.length());
        break;
    case Line::Rising:
        for (int k = 0; k <= run.xR - run.xL; ++k)
            removeFromColumn(well, run.xL + k, run.yB - k, 1);
        break;
    case Line::Falling:
        for (int k = 0; k <= run.xR - run.xL; ++k)
            removeFromColumn(well, run.xL + k, run.yT + k, 1);
        break;
    }
}

// Clamps to the int16 range: 32760 + 20 gives 32767.
std::int16_t saturatedSum(int a, int b)
{
    return static_cast<std::int16_t>(std::clamp(a + b,
                                                int{std::numeric_limits<std::int16_t>::min()},
                                                int{std::numeric_limits<std::int16_t>::max()}));
}

// Holds Well::Clearing up for its own lifetime, so the flag comes down on every way out of
// ClearMatches.
class ClearingFlag {
public:
    explicit ClearingFlag(Well& well) : m_well(well) { m_well.Clearing = true; }
    ~ClearingFlag() { m_well.Clearing = false; }
    ClearingFlag(const ClearingFlag&) = delete;
    ClearingFlag& operator=(const ClearingFlag&) = delete;

private:
    Well& m_well;
};

} // namespace

void ClearMatches(Well& well)
{
    const ClearingFlag clearing(well);
    // Sum of the lengths of the runs removed in this sweep. If it is nonzero, the board changed
    // and another sweep is needed.
    std::int16_t passTotal = 0;
    do {
        passTotal = 0;
        for (int y = 1; y <= Board::Height; ++y) {
            for (int x = 1; x <= Board::Width; ++x) {
                // Read once: the later checks here count this position as this colour even
                // when an earlier check has dropped something else into it.
                const ColorCode scanned = well.board(x, y);
                if (scanned == EMPTY)
                    continue;
                for (Line line : allLines) {
                    const Run run = lineThrough(well.board, {x, y}, scanned, line);
                    if (run.length() < 4)
                        continue;
                    flash(well.surface, run);
                    // Events get their turn after the flash is painted and before the hold.
                    well.events.processPendingEvents();
                    well.pause.sleep(FlashMilliseconds);
                    remove(well, run);
                    passTotal = saturatedSum(passTotal, run.length());
                    // The running sweep total is added after each run. Runs of 4 and then 5 in one
                    // sweep add 4 and then 9, which is 13 in all.
                    AddScore(well, passTotal);
                }
            }
        }
    } while (passTotal != 0);
}

// The score lives in the score box's text: it is read back, summed with saturation and written
// again, and then events run.
void AddScore(Well& well, std::int16_t amount)
{
    const std::int16_t current = toInt16(numericValue(well.score.text()));
    well.score.setText(QString::number(saturatedSum(current, amount)));
    well.events.processPendingEvents();
}
