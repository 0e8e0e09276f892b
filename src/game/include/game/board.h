#pragma once

#include "colors.h"
#include "game/wellgeometry.h"

#include <array>
#include <cassert>

// The well's cells: x 1..Width from the left, y 1..Height from the top, row Height the floor.
// A position outside the well is the caller's fault. The call operator is the one place that
// turns a position into an offset.
class Board {
public:
    static constexpr int Width = WellColumns;
    static constexpr int Height = WellRows;

    ColorCode& operator()(int x, int y)
    {
        assert(contains(x, y));
        return m_cells[static_cast<std::size_t>(y - 1) * Width + static_cast<std::size_t>(x - 1)];
    }
    ColorCode operator()(int x, int y) const { return const_cast<Board&>(*this)(x, y); }

    static constexpr bool contains(int x, int y)
    {
        return x >= 1 && x <= Width && y >= 1 && y <= Height;
    }

    void fill(ColorCode code) { m_cells.fill(code); }

private:
    std::array<ColorCode, Width * Height> m_cells{}; // zeros until the first game
};
