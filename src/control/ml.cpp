#include "control/ml.h"

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/gametimer.h"
#include "platform/random.h"
#include "platform/scorebox.h"
#include "platform/surface.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QString>

namespace {

constexpr int TickMilliseconds = 1000;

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

void Ml::command(Command command, CommandSource source)
{
    switch (command) {
    case Command::Left:
    case Command::Right:
    case Command::CycleUp:
    case Command::CycleDown:
    case Command::Drop:
        steer(command);
        return;
    case Command::Start:
    case Command::Pause:
    case Command::About:
    case Command::Records:
        run({command, source});
        return;
    case Command::Exit:
        m_window.endProgram();
        return;
    }
}

void Ml::steer(Command command)
{
    if (!m_well.Steerable || !m_column)
        return;
    switch (command) {
    case Command::CycleDown:
        m_column->repaint(1);
        break;
    case Command::CycleUp:
        m_column->repaint(-1);
        break;
    case Command::Left:
        m_column->Move(Direction::Left);
        break;
    case Command::Right:
        m_column->Move(Direction::Right);
        break;
    case Command::Drop:
        m_well.Steerable = false;
        m_column->Fall();
        runHeldBack();
        break;
    default:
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
        if (command.source == CommandSource::Menu &&
            !m_window.isMenuEnabled(*menuItemOf(command.command)))
            continue;
        perform(command);
    }
}

void Ml::perform(HeldCommand held)
{
    if (held.source == CommandSource::Menu) {
        switch (held.command) {
        case Command::Start:
            StartGame();
            break;
        case Command::Pause:
            TogglePause();
            break;
        case Command::About:
            m_window.showAbout();
            break;
        case Command::Records:
            m_window.showRecords();
            break;
        default:
            break;
        }
        return;
    }
    const bool timerOn = m_well.timer.isEnabled();
    switch (held.command) {
    case Command::Start:
        if (!timerOn)
            StartGame();
        updateMenuFromTimer();
        break;
    case Command::Pause:
        m_well.timer.setEnabled(!timerOn);
        updateMenuFromTimer();
        break;
    case Command::About:
        if (!timerOn)
            m_window.showAbout();
        break;
    case Command::Records:
        if (!timerOn)
            m_window.showRecords();
        break;
    default:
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
