#pragma once

/* The well and the main window as everything that looks at them from outside sees them: the
 * fakes of the drawing surface, the real-window tests, the probe and the benchmark's plain
 * window (C and C++ alike). tst_cells checks these against the game's Board, CELL and
 * SpawnCell, tst_frmmain the window against the same numbers. */
enum {
    WellColumns = 9,
    WellRows = 16,
    WellCellTwips = 450,
    WellTwipsPerPixel = 15,
    WellCellPx = WellCellTwips / WellTwipsPerPixel,
    WellWidthTwips = WellColumns * WellCellTwips,
    WellHeightTwips = WellRows * WellCellTwips,
    WellWidthPx = WellColumns * WellCellPx,
    WellHeightPx = WellRows * WellCellPx,
    WellLeftPx = 8,           /* in the main window's client area, at its top */
    MainClientWidthPx = 285,  /* logical pixels */
    MainClientHeightPx = 526, /* below the menu bar */
    ColumnCells = 4,          /* a falling column, top to bottom */
    WellEntryColumn = 5,      /* where a new column shows, rows 1 to ColumnCells */
};
