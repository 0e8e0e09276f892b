#pragma once

#include "records/recordline.h"

#include <QString>

class Dialogs;
class Waiter;

enum class SaveResult { Done, CannotWrite };

// The record entry at game over. Asks for a name when the score beats every stored score (or
// whenever there is no records file yet) and stores the record line in the records file of
// `folder`, if it still beats every score there once the name is given: another game may have
// stored one meanwhile, and its record is kept. The file keeps its owner, group and mode.
// CannotWrite: the message has been shown and the program must end now (a present file that
// cannot be opened for writing, or a first file that cannot be created). A record that cannot
// be added to a present file shows the message too, but the game goes on: the stored records
// are whole.
SaveResult SaveRecord(const QString& folder, const ScoreText& score, Dialogs& dialogs,
                      Waiter& waiter);
