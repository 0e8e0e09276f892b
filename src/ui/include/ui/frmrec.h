#pragma once

#include "modalwindow.h"

#include <QStringList>

class QListWidget;
class QPushButton;

// The records window: the list lines of the records file, best first, and a close button.
class frmRec final : public ModalWindow {
    Q_OBJECT
public:
    explicit frmRec(QWidget* owner = nullptr);

    // Empties List1, then adds the lines in their order.
    void fill(const QStringList& lines);

    // Centres the window on its owner and shows it modally.
    void showOverOwner();

    static QString noRecordsMessage();
    static QString unreadableMessage();

private:
    QListWidget* m_list;
    QPushButton* m_close;
};
