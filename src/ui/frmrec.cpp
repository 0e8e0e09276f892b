#include "ui/frmrec.h"

#include "placement.h"
#include "uifonts.h"

#include <QListWidget>
#include <QPushButton>

frmRec::frmRec(QWidget* owner) : ModalWindow(owner, 3000, 3105)
{
    setWindowTitle(tr("Рекорды"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("List1"));
    placeInTwips(m_list, 120, 120, 2775, 2130);
    m_list->setFont(uiFont(UiFont::CourierNew, 8.25, true));
    m_list->setSortingEnabled(false);
    // A table of names and scores in columns, like the well a board: its lines read alike in
    // every language, while the list itself takes its mirrored place under a right-to-left one.
    m_list->setLayoutDirection(Qt::LeftToRight);
    // Lines of one font and height: the list need not measure each of thousands of items.
    m_list->setUniformItemSizes(true);

    m_close = new QPushButton(tr("Закрыть"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    placeInTwips(m_close, 120, 2400, 2775, 615);
    m_close->setFont(uiFont(UiFont::Tahoma, 9, true));
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    setTabOrder(m_list, m_close);
    setRestingFocus(m_list);
}

void frmRec::fill(const QStringList& lines)
{
    m_list->clear();
    m_list->addItems(lines);
}

void frmRec::showOverOwner()
{
    if (const QWidget* owner = parentWidget()) {
        // move() places the frame, whose size is unknown before the first showing; the
        // owner's frame is drawn by the same window manager.
        const QRect ownerFrame = owner->frameGeometry();
        const QRect ownerClient = owner->geometry();
        QRect frame = QRect(QPoint(), size())
                          .marginsAdded(QMargins(ownerClient.left() - ownerFrame.left(),
                                                 ownerClient.top() - ownerFrame.top(),
                                                 ownerFrame.right() - ownerClient.right(),
                                                 ownerFrame.bottom() - ownerClient.bottom()));
        frame.moveCenter(ownerFrame.center());
        move(frame.topLeft());
    }
    showModal();
}

QString frmRec::noRecordsMessage()
{
    return tr("Нет таблицы рекордов. Играйте...");
}

QString frmRec::unreadableMessage()
{
    return tr("Не удалось прочитать таблицу рекордов!");
}
