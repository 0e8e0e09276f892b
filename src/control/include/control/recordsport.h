#pragma once

#include <QString>

// What the game-over step must do after the record entry.
enum class AfterRecord { Continue, EndProgram };

// What the game state needs of the records: the record entry at game over, given the score
// box's text. It may ask for a name and store a record.
class RecordsPort {
public:
    virtual ~RecordsPort() = default;
    virtual AfterRecord saveRecord(const QString& scoreText) = 0;
};
