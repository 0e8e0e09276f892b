#pragma once

#include <QString>

class Dialogs;
class QWidget;

// The records window, created on first use.
class frmRec {
public:
    // ShowRecords: the list of the records file in `folder`, modally over `owner`, or a
    // message when there is no records file.
    static void present(QWidget* owner, const QString& folder, Dialogs& dialogs);
};
