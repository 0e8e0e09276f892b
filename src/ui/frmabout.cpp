#include "frmabout.h"

#include "authorlinks.h"
#include "platform/dialogs.h"
#include "platform/qt/qtshell.h"
#include "platform/shell.h"
#include "uifonts.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <functional>

namespace {

const QColor blue(0, 0, 255);
const QColor darkBlue(0, 0, 192);
const QColor darkRed(128, 0, 0);
const QColor lightRed(255, 0, 0);
const QColor brightWhite(255, 255, 255);

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Reports every move of the pointer over it, buttons up or down; entering and leaving are no
// moves and report nothing.
class TrackingFrame final : public QFrame {
public:
    using QFrame::QFrame;
    std::function<void()> onMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (onMouseMove)
            onMouseMove();
        event->accept();
    }
};

// A label that reports pointer moves over it and clicks (left button pressed and released
// over it).
class ActiveLabel final : public QLabel {
public:
    explicit ActiveLabel(QWidget* parent) : QLabel(parent)
    {
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }
    std::function<void()> onMouseMove;
    std::function<void()> onClick;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (onMouseMove)
            onMouseMove();
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const bool click = m_pressed && event->button() == Qt::LeftButton &&
                           rect().contains(event->position().toPoint());
        m_pressed = false;
        event->accept();
        if (click && onClick)
            onClick();
    }

private:
    bool m_pressed = false;
};

} // namespace

int StartDoc(Shell& shell, const QString& DocName)
{
    return shell.open(DocName);
}

QString shellFailureMessage(int answer)
{
    switch (answer) {
    case 2:
        return QStringLiteral("Файл не найден!");
    case 3:
        return QStringLiteral("Путь не найден!");
    case 5:
        return QStringLiteral("Доступ запрещен!");
    case 8:
        return QStringLiteral("Не хватает памяти!");
    case 11:
        return QStringLiteral("Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!");
    case 26:
        return QStringLiteral("Произошло нарушение защиты для разд. ресурса!");
    case 27:
        return QStringLiteral("Неполная или неверная ассоциация для файла!");
    case 28:
        return QStringLiteral("Истек тайм-аут у сервера DDE!");
    case 29:
        return QStringLiteral("Неудачное завершение DDE-транзакции!");
    case 30:
        return QStringLiteral("Сервер DDE занят!");
    case 31:
        return QStringLiteral("Для расширения не найдено ассоциации!");
    case 32:
        return QStringLiteral("DLL не найдена!");
    default:
        return QStringLiteral("Неизвестная ошибка!");
    }
}

void OpenLink(Shell& shell, Dialogs& dialogs, const QString& DocName)
{
    const int answer = StartDoc(shell, DocName);
    if (answer > 32)
        return;
    dialogs.showMessage(shellFailureMessage(answer));
}

frmAbout::frmAbout(Shell& shell, Dialogs& dialogs, QWidget* owner, VersionNumbers version)
    : ModalWindow(owner, 4215, 5130), m_shell(shell), m_dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("О программе"));

    auto* frame = new TrackingFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(px(120), 0, px(3975), px(5055));
    frame->setMouseTracking(true);
    frame->onMouseMove = [this] { frameMouseMove(); };
    m_frame = frame;

    const QString keys[] = {
        QStringLiteral("П (G) - Пуск игрушки;"), QStringLiteral("А (F) - Пауза/возобновление;"),
        QStringLiteral("О (J) - О программе;"),  QStringLiteral("Р (H) - Показать рекорды;"),
        QStringLiteral("В (D) - Конец игры;"),
    };

    QLabel* label = addLabel(1, 120, 240, 3735, 375, QString());
    label->setFont(uiFont(UiFont::Tahoma, 15.75, true));
    setTextColour(label, blue);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    label = addLabel(2, 120, 720, 3735, 735,
                     QStringLiteral("Вертикальные стрелки - тасовать цвета; горизонтальные - "
                                    "перемещать столбик; пробел - ") +
                         QStringLiteral("\"уронить\"") + QStringLiteral(" столбик."));
    label->setFont(uiFont(UiFont::Tahoma, 8.25, true));
    setTextColour(label, darkBlue);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);

    for (int i = 0; i < 5; ++i) {
        label = addLabel(3 + i, 120, 1560 + 360 * i, 3735, 255, keys[i]);
        label->setFont(uiFont(UiFont::Fixedsys, 9.75));
        setTextColour(label, darkRed);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    label = addLabel(9, 120, 3360, 3735, 255, AuthorLinks::authorLine.toString());
    label->setFont(uiFont(UiFont::Tahoma, 9, true));
    setTextColour(label, darkBlue);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    label = addLabel(10, 240, 3720, 3495, 255, AuthorLinks::mailLink.toString());
    label->setFont(uiFont(UiFont::Tahoma, 11.25, true, true));
    label = addLabel(11, 240, 4200, 3495, 255, AuthorLinks::webLink.toString());
    label->setFont(uiFont(UiFont::Tahoma, 11.25, true, true));
    label = addLabel(8, 1320, 4680, 1455, 255, QStringLiteral("Закрыть"));
    label->setFont(uiFont(UiFont::Tahoma, 9, true));

    for (int number : {10, 11, 8}) {
        auto* active = static_cast<ActiveLabel*>(m_labels[number]);
        setTextColour(active, blue);
        active->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const QColor hover = number == 8 ? brightWhite : lightRed;
        active->onMouseMove = [active, hover] { setTextColour(active, hover); };
    }
    auto openOwnText = [this](QLabel* link) {
        return [this, link] { OpenLink(m_shell, m_dialogs, link->text()); };
    };
    static_cast<ActiveLabel*>(m_labels[10])->onClick = openOwnText(m_labels[10]);
    static_cast<ActiveLabel*>(m_labels[11])->onClick = openOwnText(m_labels[11]);
    static_cast<ActiveLabel*>(m_labels[8])->onClick = [this] { hide(); };

    Load(version);

    if (const QScreen* screen = owner ? owner->screen() : this->screen()) {
        QRect area(QPoint(), size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
}

QLabel* frmAbout::addLabel(int number, int left, int top, int width, int height,
                           const QString& text)
{
    const bool active = number == 8 || number == 10 || number == 11;
    QLabel* label = active ? new ActiveLabel(m_frame) : new QLabel(m_frame);
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    label->setGeometry(px(left), px(top), px(width), px(height));
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    // A move over a label without a hover colour belongs to that label, never to the frame.
    label->setAttribute(Qt::WA_NoMousePropagation);
    m_labels[number] = label;
    return label;
}

void frmAbout::Load(VersionNumbers version)
{
    m_labels[1]->setText(QStringLiteral("ZEMBRIT вер %1.%2.%3")
                             .arg(version.major)
                             .arg(version.minor)
                             .arg(version.revision));
}

void frmAbout::frameMouseMove()
{
    for (int number : {10, 11, 8})
        setTextColour(m_labels[number], blue);
}

void frmAbout::present(QWidget* owner, Dialogs& dialogs)
{
    static QtShell desktop;
    present(owner, desktop, dialogs);
}

void frmAbout::present(QWidget* owner, Shell& shell, Dialogs& dialogs)
{
    static QPointer<frmAbout> window;
    if (window && window->parentWidget() != owner)
        delete window;
    if (!window)
        window = new frmAbout(shell, dialogs, owner);
    window->showModal();
    if (window && window->isDiscarded())
        delete window;
}
