/*
 * Handles the column of four cells in play: its dealt colours, drawing on the surface, moves
 * sideways and down, rotation and the drop. The column's top cell is row m_y and its cells run to
 * m_y+3; the board holds it only once it lands, when writeIntoBoard copies it in and ClearMatches
 * runs between the timer being switched off and on. Landed then tells the tick to deal the next
 * column.
 */
#include "game/cline.h"

#include "game/matches.h"
#include "game/paint.h"
#include "game/well.h"
#include "platform/gametimer.h"
#include "platform/random.h"

#include <cmath>

ColumnColors dealColors(RandomSource& random)
{
    ColumnColors colors{};
    for (ColorCode& c : colors)
        c = static_cast<ColorCode>(std::nearbyint((RED - GREY) * random.next() + GREY));
    return colors;
}

cline::cline(Well& well, const ColumnColors& colors) : m_well(well), m_colors(colors) {}

void cline::Draw()
{
    for (int i = 0; i < 4; ++i)
        PaintCells(m_well.surface, m_x, m_y + i, m_x, m_y + i,
                   m_colors[static_cast<std::size_t>(i)]);
}

void cline::repaint(std::int16_t direction)
{
    // 1 shifts each colour one cell down, the bottom one going to the top; any other value shifts
    // them up.
    if (direction == 1)
        m_colors = {m_colors[3], m_colors[0], m_colors[1], m_colors[2]};
    else
        m_colors = {m_colors[1], m_colors[2], m_colors[3], m_colors[0]};
    Draw();
}

bool cline::CanFall() const
{
    // The bottom cell already on the floor row has no row under it to read.
    if (m_y + 3 == Board::Height)
        return false;
    return m_well.board(m_x, m_y + 4) == EMPTY;
}

bool cline::sideIsFree(int x) const
{
    for (int row = m_y; row <= m_y + 3; ++row)
        if (m_well.board(x, row) != EMPTY)
            return false;
    return true;
}

void cline::erase()
{
    PaintCells(m_well.surface, m_x, m_y, m_x, m_y + 3, EMPTY);
}

void cline::writeIntoBoard()
{
    for (int i = 0; i < 4; ++i)
        m_well.board(m_x, m_y + i) = m_colors[static_cast<std::size_t>(i)];
}

void cline::Move(Direction direction)
{
    switch (direction) {
    case Direction::Left:
    case Direction::Right: {
        // Columns run 1..Width, so column 1 is the left edge.
        const int edge = direction == Direction::Left ? 1 : Board::Width;
        const int target = direction == Direction::Left ? m_x - 1 : m_x + 1;
        if (m_x == edge || !sideIsFree(target))
            return;
        erase();
        m_x = static_cast<std::int16_t>(target);
        Draw();
        return;
    }
    case Direction::Down:
        if (CanFall()) {
            erase();
            ++m_y;
            Draw();
            return;
        }
        // Lands where it stands; it is already drawn there.
        writeIntoBoard();
        // Steering ends with the landing; the timer is off while matches clear and on again after.
        m_well.Steerable = false;
        m_well.timer.setEnabled(false);
        ClearMatches(m_well);
        m_well.Landed = true;
        m_well.timer.setEnabled(true);
        return;
    }
}

void cline::Fall()
{
    m_well.timer.setEnabled(false);
    int bottom = Board::Height;
    // Scans down from the cell under the column; with nothing in the way bottom stays at the
    // floor, so the column lands with m_y = Height-3.
    for (int row = m_y + 4; row <= Board::Height; ++row) {
        if (m_well.board(m_x, row) != EMPTY) {
            bottom = row - 1;
            break;
        }
    }
    erase();
    m_y = static_cast<std::int16_t>(bottom - 3);
    Draw();
    writeIntoBoard();
    ClearMatches(m_well);
    m_well.Landed = true;
    m_well.timer.setEnabled(true);
}
