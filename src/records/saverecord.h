#pragma once

#include <QString>

class Dialogs;

enum class SaveResult { Done, CannotWrite };

// The record entry at game over. Asks for a name when the score beats every stored score (or
// whenever there is no records file yet) and stores the record line in the records file of
// `folder`. CannotWrite: the message has been shown and the program must end now.
SaveResult SaveRecord(const QString& folder, const QString& scoreText, Dialogs& dialogs);
