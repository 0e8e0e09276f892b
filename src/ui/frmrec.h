#pragma once

#include "modalwindow.h"

#include <QStringList>

class Dialogs;
class QListWidget;
class QPushButton;
struct RecordsListing;

// The records window: the list lines of the records file, best first, and a close button.
class frmRec final : public ModalWindow {
    Q_OBJECT
public:
    explicit frmRec(QWidget* owner = nullptr);

    // Empties List1, then adds the lines in their order.
    void fill(const QStringList& lines);

    // Centres the window on its owner and shows it modally.
    void showOverOwner();

    // ShowRecords: the records of the records file in `folder`, modally over `owner`, or a
    // message when there is no records file or it cannot be read.
    static void present(QWidget* owner, const QString& folder, Dialogs& dialogs);
    static void present(QWidget* owner, const RecordsListing& listing, Dialogs& dialogs);

    static QString noRecordsMessage();
    static QString unreadableMessage();

private:
    QListWidget* m_list;
    QPushButton* m_close;
};
