/*
 * Renders everything a command could touch in an MlGame as one multi-line text. This covers the
 * board, the picture, the number of paint operations, the timer, the well's flags, the current
 * column, the score, the window calls with the menu states, and the counts of messages and stored
 * records. A test takes it before and after a command, so that "nothing changed" is one QCOMPARE.
 */
#pragma once

#include "fixtures/mlgame.h"

// Everything a command could change, as one text, so that "nothing changed" is one
// comparison and a difference prints readably.
inline QString gameState(const MlGame& g)
{
    QString text;
    text += QStringLiteral("board ") + wellstrings::print(g.well.board).join(u'/');
    text += QStringLiteral("\npicture ") + g.picture().join(u'/');
    // Counting the recorded paint operations catches a repaint even when it leaves the picture as
    // it was.
    text += QStringLiteral("\npaintings %1").arg(g.surface.ops.size());
    text += QStringLiteral("\ntimer %1 at %2, fresh intervals %3")
                .arg(g.timer.isEnabled() ? "on" : "off")
                .arg(g.timer.interval())
                .arg(g.timer.freshIntervals);
    text += QStringLiteral("\nlanded %1 steerable %2 clearing %3")
                .arg(g.well.Landed)
                .arg(g.well.Steerable)
                .arg(g.well.Clearing);
    // A missing column prints as "no column", so losing the column differs from any column
    // position.
    if (const cline* column = g.ml.CurColumn()) {
        QString colours;
        for (ColorCode c : column->Colors())
            colours += QLatin1Char(wellstrings::letterOf(c));
        text +=
            QStringLiteral("\ncolumn %1 at %2,%3").arg(colours).arg(column->X()).arg(column->Y());
    } else {
        text += QStringLiteral("\nno column");
    }
    text += QStringLiteral("\nscore '%1'").arg(g.score.text());
    // The window calls joined by commas, then the current menu states, so both a new call and a
    // changed item show up.
    text += QStringLiteral("\nwindow ") + g.window.calls.join(u',') + u' ' + g.window.menuStates();
    text += QStringLiteral("\nmessages %1 records stored %2")
                .arg(g.dialogs.messages.size())
                .arg(g.savedScores.size());
    return text;
}
