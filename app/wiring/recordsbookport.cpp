/*
 * Maps the book's save result to what follows: only CannotWrite ends the program.
 */
#include "wiring/recordsbookport.h"

AfterRecord RecordsBookPort::saveRecord(const QString& scoreText)
{
    return m_book.save(ScoreText(scoreText), m_dialogs, m_waiter) == SaveResult::CannotWrite
               ? AfterRecord::EndProgram
               : AfterRecord::Continue;
}
