#pragma once

#include <QString>

// The folder that holds the records file. The installed game (its desktop entry in
// ../share/applications beside the program's folder, as a package or `cmake --install` lays it
// out) always keeps them in `dataFolder`, the player's own, which need not exist yet. The
// portable game keeps them in the program's own folder while the player may write there: create
// a file in it, or write the records file already in it; otherwise in `dataFolder` too.
QString recordsFolder(const QString& programFolder, const QString& dataFolder);

// The player's data folder for the records, by the XDG base directory rules: "zembrit" in
// `xdgDataHome` (the value of XDG_DATA_HOME), or in `home`/.local/share when that is unset,
// empty or relative. Empty when neither is an absolute path.
QString playerDataFolder(const QString& xdgDataHome, const QString& home);

// The player's home folder: `homeVariable` (the value of HOME) when it is an absolute path, else
// the home folder of the player's account, never the root folder that Qt falls back on; empty
// when there is none.
QString playerHome(const QString& homeVariable);

// When `folder` is not the program's folder and holds no records file yet, while the program's
// folder holds one that the player may read (a portable copy moved where the player may not
// write, a read-only stick, an older installed game's), the records file of `folder` starts as
// a copy of it, so that no stored record is passed over. True when a copy was made.
bool carryRecordsOver(const QString& programFolder, const QString& folder);

// Creates `folder` and any missing folder above it, readable by the player alone; true when it
// exists afterwards. A folder that exists already keeps its mode.
bool makeRecordsFolder(const QString& folder);
