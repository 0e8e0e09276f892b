#include "ui/frmmain.h"

#include "accessibility.h"
#include "control/ml.h"
#include "iconsizes.h"
#include "placement.h"
#include "platform/appid.h"
#include "platform/dialogs.h"
#include "records/recordsbook.h"
#include "ui/commandkeys.h"
#include "ui/frmabout.h"
#include "ui/frmrec.h"
#include "ui/twips.h"
#include "ui/wellview.h"
#include "uifonts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

namespace {

QIcon columnIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QColor cells[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                            QColor(0, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        painter.fillRect(QRect(9, i * 8, 14, 8), cells[i]);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(QRect(9, i * 8, 13, 7));
    }
    return QIcon(pixmap);
}

// The underlined letter of a caption: the one after a single "&"; none without one.
QChar mnemonicLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1];
        ++i; // "&&" is a plain "&"
    }
    return {};
}

// A secondary window closed by its close box is deleted; the next use creates it afresh.
template <class Window> void deleteIfDiscarded(QPointer<Window>& window)
{
    if (window && window->isDiscarded())
        delete window;
}

// The icon of the installed game in the hicolor theme, read from its files: asking the icon
// theme by name takes milliseconds at every start. The drawn icon when the game is not
// installed.
QIcon gameIcon()
{
    QIcon icon;
    for (const int size : iconSizes) {
        const QString file = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation,
            QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(applicationId));
        if (!file.isEmpty())
            icon.addFile(file, QSize(size, size));
    }
    return icon.isNull() ? columnIcon() : icon;
}

} // namespace

frmMain::frmMain(RecordsBook& records, Shell& shell, Dialogs& dialogs,
                 std::function<void()> programEnd, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_book(records), m_shell(shell), m_dialogs(dialogs), m_programEnd(std::move(programEnd))
{
    setWindowTitle(QStringLiteral("Zembrit"));
    // The installed theme icon when there is one, so that title bar, dock and menu agree.
    setWindowIcon(gameIcon());

    // The menu font of the desktop the game was drawn for; the five items fit in one row.
    menuBar()->setFont(uiFont(UiFont::Tahoma, 8.25));
    for (const CommandBinding& binding : commandBindings()) {
        if (!binding.caption)
            continue;
        const QString caption = tr(binding.caption);
        QAction* action = menuBar()->addAction(caption);
        // There is nothing to pause before a game.
        action->setEnabled(binding.command != Command::Pause);
        connect(action, &QAction::triggered, this,
                [this, command = binding.command] { give(command, CommandSource::Menu); });
        m_menu.push_back({binding.command, action, mnemonicLetter(caption).toUpper()});
    }

    auto* client = new QWidget(this);
    client->setFixedSize(px(MainClientWidthTwips), px(MainClientHeightTwips));

    m_well = new WellView(client);
    m_well->move(px(WellLeftTwips), 0);
    m_well->installEventFilter(this);

    auto* caption = new QLabel(tr("Ваши очки:"), client);
    placeInTwips(caption, 120, 7400, 2415, 375);
    caption->setFont(uiFont(UiFont::Tahoma, 15.75, true));
    caption->setAlignment(Qt::AlignCenter);
    // A taller script's line may take the room between the well and the window's bottom.
    shrinkToFit(caption, QRect(caption->x(), px(WellHeightTwips), caption->width(),
                               px(MainClientHeightTwips - WellHeightTwips)));
    QPalette captionColours = caption->palette();
    captionColours.setColor(QPalette::WindowText, QColor(0, 0, 192));
    caption->setPalette(captionColours);

    m_score = new QLabel(client);
    placeInTwips(m_score, 2640, 7320, 1515, 495);
    m_score->setFont(uiFont(UiFont::Tahoma, 18, true));
    m_score->setAlignment(Qt::AlignCenter);
    m_score->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_score->setAutoFillBackground(true);
    QPalette scoreColours = m_score->palette();
    scoreColours.setColor(QPalette::Window, scoreColours.color(QPalette::Base));
    scoreColours.setColor(QPalette::WindowText, scoreColours.color(QPalette::Text));
    m_score->setPalette(scoreColours);
    //: The score box's name for assistive technology, followed by the score.
    m_scoreBox = std::make_unique<LabelScoreBox>(*m_score, tr("Ваши очки"));

    for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(m_score)})
        w->setFocusPolicy(Qt::NoFocus);

    setCentralWidget(client);
    shrinkToFit(menuBar(), client->width());
    // A menu in a smaller font keeps the bar's height (shrinkToFit).
    setFixedSize(client->width(), client->height() + std::max(menuBar()->sizeHint().height(),
                                                              menuBar()->minimumHeight()));

    if (const QScreen* screen = this->screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    m_well->setFocus();
}

frmMain::~frmMain() = default;

void frmMain::attach(Ml& ml)
{
    m_ml = &ml;
    m_well->setKeyHandler([this](int key, const QString& text) {
        for (const Command command : commandsOfKey(key, text))
            give(command, CommandSource::Key);
    });
}

void frmMain::give(Command command, CommandSource source)
{
    if (m_ml)
        m_ml->command(command, source);
}

Surface& frmMain::surface()
{
    return *m_well;
}

QAction* frmMain::menuAction(Command command) const
{
    for (const MenuEntry& item : m_menu)
        if (item.command == command)
            return item.action;
    return nullptr;
}

void frmMain::setMenuEnabled(Command command, bool enabled)
{
    if (QAction* action = menuAction(command))
        action->setEnabled(enabled);
}

bool frmMain::isMenuEnabled(Command command) const
{
    const QAction* action = menuAction(command);
    return action && action->isEnabled();
}

void frmMain::focusWell()
{
    // Asked for a game that runs: what the well last told of a pause no longer holds.
    m_well->setAccessibleDescription(QString());
    m_well->setFocus(Qt::OtherFocusReason);
}

void frmMain::showAbout()
{
    if (!m_about)
        m_about = new frmAbout(m_shell, m_dialogs, this);
    m_about->showModal();
    deleteIfDiscarded(m_about);
}

void frmMain::showRecords()
{
    showRecords(m_book.listing());
}

void frmMain::showRecords(const RecordsListing& listing)
{
    switch (listing.state) {
    case RecordsListing::State::Absent:
        m_dialogs.showMessage(frmRec::noRecordsMessage());
        return;
    case RecordsListing::State::Unreadable:
        // An empty list would pass for a file without records.
        m_dialogs.showMessage(frmRec::unreadableMessage());
        return;
    case RecordsListing::State::Listed:
        break;
    }
    if (!m_records)
        m_records = new frmRec(this);
    m_records->fill(listing.lines);
    m_records->showOverOwner();
    deleteIfDiscarded(m_records);
}

void frmMain::showGameOver()
{
    m_dialogs.showMessage(tr("Игра окончена!"));
}

void frmMain::announcePause(bool paused)
{
    //: Said to a screen reader when the game pauses.
    const QString pausedText = tr("Игра на паузе");
    //: Said to a screen reader when the game resumes.
    const QString resumedText = tr("Игра продолжается");
    announce(m_well, paused ? pausedText : resumedText);
}

void frmMain::endProgram()
{
    m_programEnd();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Alt with the key of an underlined letter of the other alphabet: on a Latin layout Alt+G
    // for «&Пуск», on a Russian one without a Latin group Alt+Ы for "&Start". The menu bar knows
    // only the letter itself, so the item is chosen here, the same on every layout. The menu bar
    // takes the underlined letter itself before the key comes here. A disabled item is not chosen.
    if (watched == m_well && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::AltModifier && key->key() > 0 && key->key() <= 0xffff) {
            const QChar typed = latinOnTheSameKey(QChar(key->key()));
            for (const MenuEntry& item : m_menu)
                if (!item.mnemonic.isNull() && latinOnTheSameKey(item.mnemonic) == typed &&
                    item.action->isEnabled()) {
                    item.action->trigger();
                    return true;
                }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_ml)
        give(Command::Exit, CommandSource::Menu);
    else
        endProgram();
}
