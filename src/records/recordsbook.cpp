#include "records/recordsbook.h"

#include "records/recordsfolder.h"

#include <utility>

RecordsBook::RecordsBook(QString programFolder, const QString& dataFolder)
    : m_programFolder(std::move(programFolder)),
      m_folder(recordsFolder(m_programFolder, dataFolder))
{
}

SaveResult RecordsBook::save(const ScoreText& score, Dialogs& dialogs, Waiter& waiter)
{
    carryOver();
    return SaveRecord(m_folder, score, dialogs, waiter);
}

RecordsListing RecordsBook::listing()
{
    carryOver();
    return ShowRecords(m_folder);
}

void RecordsBook::carryOver()
{
    // Looked at each time: a copy that failed (the folder could not be made) is tried again,
    // and one that was made is not made twice.
    carryRecordsOver(m_programFolder, m_folder);
}
