#pragma once

// The game's painting, as a recording surface took it down, replayed on the real well in
// pattern mode and read back cell by cell (colour and mark), as letters of a well string.

#include "fakes/fakes.h"
#include "fakes/wellstrings.h"
#include "game/wellgeometry.h"
#include "support/cellpictures.h"
#include "ui/wellview.h"

#include <QStringList>

class ReplayedWell {
public:
    ReplayedWell()
    {
        m_well.setPatterns(true);
        m_letters.fill(QString(WellColumns, u'.'), WellRows);
    }

    // Paints what was painted since the last call and reads back the cells it touched.
    QStringList picture(const RecordingSurface& surface)
    {
        QList<QPoint> touched;
        for (; m_replayed < surface.ops.size(); ++m_replayed) {
            const RecordingSurface::Op& op = surface.ops[m_replayed];
            m_well.fillBox(op.left, op.top, op.right, op.bottom, op.colour);
            for (int y = op.top / WellCellTwips + 1; y <= op.bottom / WellCellTwips; ++y)
                for (int x = op.left / WellCellTwips + 1; x <= op.right / WellCellTwips; ++x)
                    touched << QPoint(x, y);
        }
        for (const QPoint& cell : touched)
            m_letters[cell.y() - 1][cell.x() - 1] = QLatin1Char(
                wellstrings::letterOf(readCell(m_well.picture(), cell.x(), cell.y(), true)));
        return m_letters;
    }

private:
    WellView m_well;
    std::size_t m_replayed = 0;
    QStringList m_letters;
};
