#include "control/ml.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/gametimer.h"
#include "platform/random.h"
#include "platform/scorebox.h"
#include "platform/surface.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <Qt>

namespace {

constexpr int TickMilliseconds = 1000;

bool matches(QChar typed, char16_t latin, char16_t cyrillic)
{
    return typed == QChar(latin) || typed == QChar(cyrillic);
}

} // namespace

Ml::Ml(Well& well, RandomSource& random, Dialogs& dialogs, MainWindowPort& window,
       RecordsPort& records)
    : m_well(well), m_random(random), m_dialogs(dialogs), m_window(window), m_records(records)
{
    m_well.timer.setTickHandler([this] { tick(); });
}

void Ml::Load(const Clock& clock)
{
    m_random.seed(clock.secondsOfMinute());
}

void Ml::StartGame()
{
    m_well.score.setText(QString());
    m_window.setMenuEnabled(MenuItem::Pause, true);
    m_well.Landed = false;
    m_well.board.fill(EMPTY);
    // A game started over a running or paused one leaves no stale cells behind.
    m_well.surface.clear();
    dealColumn();
    m_window.focusWell();
    m_well.timer.setInterval(TickMilliseconds);
    m_well.timer.setEnabled(true);
}

void Ml::dealColumn()
{
    m_column = std::make_unique<cline>(m_well, dealColors(m_random));
    m_well.Steerable = true;
    m_column->Draw();
}

void Ml::TogglePause()
{
    m_well.timer.setEnabled(!m_well.timer.isEnabled());
    if (m_well.timer.isEnabled())
        m_window.focusWell();
}

void Ml::tick()
{
    // No tick can come while a landing is cleared, as the commands that would switch the
    // timer on are held back then; this guards the column all the same.
    if (m_well.Clearing || !m_column)
        return;
    if (!m_well.Landed) {
        m_column->Move(Direction::Down);
        runHeldBack();
        return;
    }
    if (m_well.board(SpawnCell.x, SpawnCell.y) != EMPTY) {
        gameOver();
        return;
    }
    dealColumn();
    m_well.Landed = false;
}

void Ml::gameOver()
{
    m_well.timer.setEnabled(false);
    m_dialogs.showMessage(QCoreApplication::translate("frmMain", "Игра окончена!"));
    m_well.surface.clear();
    if (m_records.saveRecord(m_well.score.text()) == AfterRecord::EndProgram) {
        m_window.endProgram();
        return;
    }
    m_window.setMenuEnabled(MenuItem::About, true);
    m_window.setMenuEnabled(MenuItem::Exit, true);
    m_window.setMenuEnabled(MenuItem::Rec, true);
    m_window.setMenuEnabled(MenuItem::Start, true);
    m_window.setMenuEnabled(MenuItem::Pause, false);
}

void Ml::keyDown(int key)
{
    if (!m_well.Steerable || !m_column)
        return;
    switch (key) {
    case Qt::Key_Down:
        m_column->repaint(1);
        break;
    case Qt::Key_Up:
        m_column->repaint(-1);
        break;
    case Qt::Key_Left:
        m_column->Move(Direction::Left);
        break;
    case Qt::Key_Right:
        m_column->Move(Direction::Right);
        break;
    case Qt::Key_Space:
        m_well.Steerable = false;
        m_column->Fall();
        runHeldBack();
        break;
    default:
        break;
    }
}

void Ml::keyPress(const QString& text)
{
    for (const QChar typed : text.toUpper()) {
        if (matches(typed, u'G', u'П'))
            run(HeldCommand::StartKey);
        if (matches(typed, u'F', u'А'))
            run(HeldCommand::PauseKey);
        if (matches(typed, u'J', u'О'))
            run(HeldCommand::AboutKey);
        if (matches(typed, u'H', u'Р'))
            run(HeldCommand::RecordsKey);
        if (matches(typed, u'D', u'В')) {
            m_window.endProgram();
            return;
        }
    }
}

bool Ml::mayOpenWindow(const QString& text)
{
    for (const QChar typed : text.toUpper())
        if (matches(typed, u'J', u'О') || matches(typed, u'H', u'Р'))
            return true;
    return false;
}

void Ml::menuClicked(MenuItem item)
{
    switch (item) {
    case MenuItem::Start:
        run(HeldCommand::StartItem);
        break;
    case MenuItem::Pause:
        run(HeldCommand::PauseItem);
        break;
    case MenuItem::About:
        run(HeldCommand::AboutItem);
        break;
    case MenuItem::Rec:
        run(HeldCommand::RecordsItem);
        break;
    case MenuItem::Exit:
        m_window.endProgram();
        break;
    }
}

void Ml::run(HeldCommand command)
{
    if (m_well.Clearing) {
        m_heldBack.push_back(command);
        return;
    }
    perform(command);
}

void Ml::runHeldBack()
{
    // The About and records windows are modal and the timer goes on behind them: its ticks
    // come back here from inside the window's own event loop.
    if (m_runningHeldBack)
        return;
    const QScopedValueRollback running(m_runningHeldBack, true);
    while (!m_heldBack.empty() && !m_well.Clearing) {
        const HeldCommand command = m_heldBack.front();
        m_heldBack.pop_front();
        // A command before it may have disabled its item (the pause or start key does).
        if (const std::optional<MenuItem> item = menuItemOf(command);
            item && !m_window.isMenuEnabled(*item))
            continue;
        perform(command);
    }
}

std::optional<MenuItem> Ml::menuItemOf(HeldCommand command)
{
    switch (command) {
    case HeldCommand::StartItem:
        return MenuItem::Start;
    case HeldCommand::PauseItem:
        return MenuItem::Pause;
    case HeldCommand::AboutItem:
        return MenuItem::About;
    case HeldCommand::RecordsItem:
        return MenuItem::Rec;
    case HeldCommand::StartKey:
    case HeldCommand::PauseKey:
    case HeldCommand::AboutKey:
    case HeldCommand::RecordsKey:
        break;
    }
    return std::nullopt;
}

void Ml::perform(HeldCommand command)
{
    const bool timerOn = m_well.timer.isEnabled();
    switch (command) {
    case HeldCommand::StartKey:
        if (!timerOn)
            StartGame();
        updateMenuFromTimer();
        break;
    case HeldCommand::PauseKey:
        m_well.timer.setEnabled(!timerOn);
        updateMenuFromTimer();
        break;
    case HeldCommand::AboutKey:
        if (!timerOn)
            m_window.showAbout();
        break;
    case HeldCommand::RecordsKey:
        if (!timerOn)
            m_window.showRecords();
        break;
    case HeldCommand::StartItem:
        StartGame();
        break;
    case HeldCommand::PauseItem:
        TogglePause();
        break;
    case HeldCommand::AboutItem:
        m_window.showAbout();
        break;
    case HeldCommand::RecordsItem:
        m_window.showRecords();
        break;
    }
}

void Ml::updateMenuFromTimer()
{
    // Each step reads the timer afresh.
    m_window.setMenuEnabled(MenuItem::Pause, m_well.timer.isEnabled());
    m_window.setMenuEnabled(MenuItem::About, !m_well.timer.isEnabled());
    m_window.setMenuEnabled(MenuItem::Rec, !m_well.timer.isEnabled());
    m_window.setMenuEnabled(MenuItem::Start, !m_well.timer.isEnabled());
}
