#include "ui/frmabout.h"

#include "activelabel.h"
#include "placement.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "ui/authorlinks.h"
#include "ui/commandkeys.h"
#include "uifonts.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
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

// Places a label of the frame: its control name, box in twips and plain text.
template <class Label>
Label* placed(Label* label, int number, int left, int top, int width, int height,
              const QString& text)
{
    label->setObjectName(QStringLiteral("Label%1").arg(number));
    placeInTwips(label, left, top, width, height);
    label->setText(text);
    label->setTextFormat(Qt::PlainText);
    // A move over a label without a hover colour belongs to that label, never to the frame.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

} // namespace

int StartDoc(Shell& shell, const QString& DocName)
{
    return shell.open(DocName);
}

QString shellFailureMessage(int answer)
{
    switch (answer) {
    case 2:
        //: A link of the About window could not be opened: these messages name the failures of
        //: Windows' shell, most of which cannot happen on Linux. Keep them short.
        return frmAbout::tr("Файл не найден!");
    case 3:
        //: A link could not be opened (a failure of Windows' shell).
        return frmAbout::tr("Путь не найден!");
    case 5:
        //: A link could not be opened (a failure of Windows' shell).
        return frmAbout::tr("Доступ запрещен!");
    case 8:
        //: A link could not be opened (a failure of Windows' shell).
        return frmAbout::tr("Не хватает памяти!");
    case 11:
        //: A link could not be opened (a failure of Windows' shell, which cannot happen on Linux).
        return frmAbout::tr("Неверный формат EXE-файла или испорчен образ EXE-файла в памяти!");
    case 26:
        //: A link could not be opened (a failure of Windows' shell, which cannot happen on Linux).
        return frmAbout::tr("Произошло нарушение защиты для разд. ресурса!");
    case 27:
        //: A link could not be opened (a failure of Windows' shell, which cannot happen on Linux).
        return frmAbout::tr("Неполная или неверная ассоциация для файла!");
    case 28:
        //: A link could not be opened (a failure of Windows' shell, which cannot happen on Linux).
        return frmAbout::tr("Истек тайм-аут у сервера DDE!");
    case 29:
        //: A link could not be opened (a failure of Windows' shell, which cannot happen on Linux).
        return frmAbout::tr("Неудачное завершение DDE-транзакции!");
    case 30:
        //: A link could not be opened (a failure of Windows' shell, which cannot happen on Linux).
        return frmAbout::tr("Сервер DDE занят!");
    case 31:
        //: What a Linux player sees when no program on the desktop opens the About window's link.
        return frmAbout::tr("Для расширения не найдено ассоциации!");
    case 32:
        //: A link could not be opened (a failure of Windows' shell, which cannot happen on Linux).
        return frmAbout::tr("DLL не найдена!");
    default:
        //: A link of the About window could not be opened, for a reason not known.
        return frmAbout::tr("Неизвестная ошибка!");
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
    setWindowTitle(tr("О программе"));

    auto* frame = new TrackingFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    placeInTwips(frame, 120, 0, 3975, 5055);
    frame->setMouseTracking(true);
    frame->onMouseMove = [this] { frameMouseMove(); };
    m_frame = frame;

    m_title = placed(new QLabel(m_frame), 1, 120, 240, 3735, 375, QString());
    m_title->setFont(uiFont(UiFont::Tahoma, 15.75, true));
    setTextColour(m_title, blue);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QLabel* rules = placed(new QLabel(m_frame), 2, 120, 720, 3735, 735,
                           tr("Вертикальные стрелки - тасовать цвета; горизонтальные - "
                              "перемещать столбик; пробел - \"уронить\" столбик."));
    rules->setFont(uiFont(UiFont::Tahoma, 8.25, true));
    setTextColour(rules, darkBlue);
    rules->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rules->setWordWrap(true);

    int line = 0;
    for (const CommandBinding& binding : commandBindings()) {
        if (!binding.purpose.source)
            continue;
        QLabel* key = placed(new QLabel(m_frame), 3 + line, 120, 1560 + 360 * line, 3735, 255,
                             keyLine(binding));
        ++line;
        key->setFont(uiFont(UiFont::Fixedsys, 9.75));
        setTextColour(key, darkRed);
        key->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    QLabel* author =
        placed(new QLabel(m_frame), 9, 120, 3360, 3735, 255, tr(AuthorLinks::authorLine));
    author->setFont(uiFont(UiFont::Tahoma, 9, true));
    setTextColour(author, darkBlue);
    author->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_mailLink = placed(new ActiveLabel(QAccessible::Link, m_frame), 10, 240, 3720, 3495, 255,
                        AuthorLinks::mailLink.toString());
    m_mailLink->setFont(uiFont(UiFont::Tahoma, 11.25, true, true));
    m_webLink = placed(new ActiveLabel(QAccessible::Link, m_frame), 11, 240, 4200, 3495, 255,
                       AuthorLinks::webLink.toString());
    m_webLink->setFont(uiFont(UiFont::Tahoma, 11.25, true, true));
    m_closeText = placed(new ActiveLabel(QAccessible::Button, m_frame), 8, 1320, 4680, 1455, 255,
                         tr("Закрыть"));
    m_closeText->setFont(uiFont(UiFont::Tahoma, 9, true));

    const struct {
        ActiveLabel* label;
        QColor hover;
    } active[] = {{m_mailLink, lightRed}, {m_webLink, lightRed}, {m_closeText, brightWhite}};
    for (const auto& [label, hover] : active) {
        setTextColour(label, blue);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->onMouseMove = [label, hover] { setTextColour(label, hover); };
    }
    for (ActiveLabel* link : {m_mailLink, m_webLink})
        link->onClick = [this, link] { OpenLink(m_shell, m_dialogs, link->text()); };
    m_closeText->onClick = [this] { hide(); };

    Load(version);
    fitTexts();

    if (const QScreen* screen = owner ? owner->screen() : this->screen()) {
        QRect area(QPoint(), size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
}

void frmAbout::Load(VersionNumbers version)
{
    m_title->setText(
        tr("ZEMBRIT вер %1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
}

void frmAbout::fitTexts()
{
    // The window has a fixed size, which the Russian and English texts fit. Another language's
    // text that needs more room wraps onto more lines: its label grows by what it needs, what
    // lies below moves down by as much, and the frame and the window grow with it. No width
    // changes, so the window keeps its place's centre across and the labels their columns.
    QList<QLabel*> labels = m_frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::sort(labels.begin(), labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    int added = 0;
    for (QLabel* label : labels) {
        label->move(label->x(), label->y() + added);
        const QFontMetrics metrics(label->font());
        const int width = label->contentsRect().width();
        if (!label->wordWrap() && metrics.horizontalAdvance(label->text()) > width)
            label->setWordWrap(true);
        // A single line grows too, where a script's line is taller than the box (CJK fonts).
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        const int needed = metrics
                               .boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                             int(label->alignment()) | wrap, label->text())
                               .height() +
                           label->height() - label->contentsRect().height();
        if (needed <= label->height())
            continue;
        added += needed - label->height();
        label->resize(label->width(), needed);
    }
    if (added == 0)
        return;
    m_frame->resize(m_frame->width(), m_frame->height() + added);
    setFixedSize(width(), height() + added);
}

void frmAbout::frameMouseMove()
{
    // In the order Label10, Label11, Label8.
    for (QLabel* label : {m_mailLink, m_webLink, m_closeText})
        setTextColour(label, blue);
}
