#pragma once

#include "control/recordsport.h"
#include "records/recordsbook.h"

class Dialogs;
class Waiter;

// The game state's records, kept in the player's records book: a records file that cannot be
// written at all ends the program, as the record entry says.
class RecordsBookPort final : public RecordsPort {
public:
    RecordsBookPort(RecordsBook& book, Dialogs& dialogs, Waiter& waiter)
        : m_book(book), m_dialogs(dialogs), m_waiter(waiter)
    {
    }

    AfterRecord saveRecord(const QString& scoreText) override;

private:
    RecordsBook& m_book;
    Dialogs& m_dialogs;
    Waiter& m_waiter;
};
