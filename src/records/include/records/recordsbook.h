#pragma once

#include "records/recordline.h"
#include "records/saverecord.h"
#include "records/showrecords.h"

#include <QString>

class Dialogs;
class Waiter;

// The player's records: the folder that holds them, the record entry at game over and the
// records list. Records that the player could read beside the program start the player's own
// file when the book is first read or written in the data folder (see carryRecordsOver): so a
// stored record is never passed over, and a game that is only started and ended touches nothing.
class RecordsBook {
public:
    // The book of the game whose program lies in `programFolder`, for a player whose own data
    // folder is `dataFolder` (which need not exist yet; empty when the player has none).
    RecordsBook(QString programFolder, const QString& dataFolder);

    // The folder that holds the records file (recordsFolder).
    const QString& folder() const { return m_folder; }

    // The record entry at game over (SaveRecord) with the score box's text.
    SaveResult save(const ScoreText& score, Dialogs& dialogs, Waiter& waiter);

    // The records, best first, for the records window (ShowRecords).
    RecordsListing listing();

private:
    void carryOver();

    QString m_programFolder;
    QString m_folder;
};
