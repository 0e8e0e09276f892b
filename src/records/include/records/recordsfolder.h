#pragma once

#include <QString>

// The folder that holds the records file. The program's own folder while the player may write
// there: create a file in it, or write the records file already in it. Otherwise (a game
// installed in a system folder) `dataFolder`, the player's own, which need not exist yet.
QString recordsFolder(const QString& programFolder, const QString& dataFolder);

// Creates `folder` and any missing folder above it, readable by the player alone; true when it
// exists afterwards. A folder that exists already keeps its mode.
bool makeRecordsFolder(const QString& folder);
