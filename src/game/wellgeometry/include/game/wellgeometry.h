#pragma once

/* The well and the main window in numbers, written once: the rules (Board, CELL, SpawnCell),
 * the test doubles, the real-window tests, the probe and the benchmark's plain window all take
 * them from here. Plain C as well as C++, for the probe. The windows were laid out in twips. */
enum {
    WellColumns = 9,
    WellRows = 16,
    WellCellTwips = 450,
    WellTwipsPerPixel = 15, /* 1440 twips an inch over 96 logical pixels */
    WellWidthTwips = WellColumns * WellCellTwips,
    WellHeightTwips = WellRows * WellCellTwips,
    WellCellPx = WellCellTwips / WellTwipsPerPixel, /* logical pixels, as all ...Px */
    WellWidthPx = WellWidthTwips / WellTwipsPerPixel,
    WellHeightPx = WellHeightTwips / WellTwipsPerPixel,

    /* The main window's client area below the menu bar, with the well at its top. */
    MainClientWidthTwips = 4275,
    MainClientHeightTwips = 7890,
    WellLeftTwips = 120,
    MainClientWidthPx = MainClientWidthTwips / WellTwipsPerPixel,
    MainClientHeightPx = MainClientHeightTwips / WellTwipsPerPixel,
    WellLeftPx = WellLeftTwips / WellTwipsPerPixel,

    /* A new column is dealt into rows 1 to ColumnCells of the entry column: its lowest cell,
     * (WellEntryColumn, ColumnCells), is the one a dealing needs free. */
    ColumnCells = 4,
    WellEntryColumn = 5,
};
