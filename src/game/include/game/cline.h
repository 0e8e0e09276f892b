#pragma once

#include "colors.h"
#include "game/wellgeometry.h"

#include <array>
#include <cstdint>

class RandomSource;
struct Well;

enum class Direction { Left, Right, Down };

// The cell a new column needs: the lowest of the four it is dealt into, at the top of the
// middle of the well. When it is taken at a dealing, the game is over.
struct SpawnCellPosition {
    int x;
    int y;
};
inline constexpr SpawnCellPosition SpawnCell{WellEntryColumn, ColumnCells};

// The colours of a column's cells, top first.
using ColumnColors = std::array<ColorCode, ColumnCells>;

// Four colours for a new column, top first: 4r + 8 rounded half to even, so 9, 10 and 11
// come up twice as often as 8 and 12.
ColumnColors dealColors(RandomSource& random);

// The falling column: four cells at X, rows Y..Y+3. It is not in the board until it lands.
class cline {
public:
    cline(Well& well, const ColumnColors& colors);

    void Draw();
    std::int16_t X() const { return m_x; }
    void setX(std::int16_t value) { m_x = value; }
    std::int16_t Y() const { return m_y; }
    void setY(std::int16_t value) { m_y = value; }
    // 1 moves every colour one cell down, the bottom one to the top; any other value up.
    void repaint(std::int16_t direction);
    // A refused move changes and paints nothing. Down past the last free row lands.
    void Move(Direction direction);
    // Drops to the lowest free place and lands; leaves the timer on, even if it was off.
    void Fall();

    // Index 0 is the top cell.
    const ColumnColors& Colors() const { return m_colors; }

private:
    bool CanFall() const;
    bool sideIsFree(int x) const;
    void erase();
    void writeIntoBoard();

    Well& m_well;
    ColumnColors m_colors;
    std::int16_t m_x = SpawnCell.x;
    std::int16_t m_y = SpawnCell.y - (ColumnCells - 1);
};
