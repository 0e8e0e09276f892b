#pragma once

#include "colors.h"
#include "game/wellgeometry.h"

#include <array>
#include <cassert>

// The well's 9 x 16 cells; x 1..9 from the left, y 1..16 from the top, row 16 the floor.
// Rows are stored one after another from the top: this accessor is the only place that
// turns a position into an offset.
class Board {
public:
    static constexpr int Width = WellColumns;
    static constexpr int Height = WellRows;

    ColorCode& operator()(int x, int y)
    {
        assert(contains(x, y));
        return m_cells[static_cast<std::size_t>((y - 1) * Width + (x - 1))];
    }
    ColorCode operator()(int x, int y) const { return const_cast<Board&>(*this)(x, y); }

    static constexpr bool contains(int x, int y)
    {
        return x >= 1 && x <= Width && y >= 1 && y <= Height;
    }

    // Every cell, row by row from the top.
    void fill(ColorCode code) { m_cells.fill(code); }

private:
    std::array<ColorCode, Width * Height> m_cells{}; // zeros until the first game
};
