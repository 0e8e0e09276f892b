#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The records of the records file in `folder`, best first, as the lines of the records list.
struct RecordsListing {
    enum class State { Absent, Unreadable, Listed };
    State state = State::Absent;
    QStringList lines;
};

RecordsListing ShowRecords(const QString& folder);

// The lines of the records list for the records file's bytes: every record line, best first.
QStringList listedLines(QByteArrayView fileBytes);
