#include "control/ml.h"

#include "platform/clock.h"
#include "platform/gametimer.h"
#include "platform/later.h"
#include "platform/random.h"
#include "platform/scorebox.h"
#include "platform/surface.h"

#include <QString>
#include <algorithm>

namespace {

constexpr int TickMilliseconds = 1000;

} // namespace

Ml::Ml(Well& well, RandomSource& random, MainWindowPort& window, RecordsPort& records, Later& later)
    : m_well(well), m_random(random), m_window(window), m_records(records), m_later(later)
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
    m_window.setMenuEnabled(Command::Pause, true);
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
    // timer on wait then; this guards the column all the same.
    if (m_well.Clearing || !m_column)
        return;
    if (!m_well.Landed) {
        m_column->Move(Direction::Down);
        carryOut(); // what came while a landing was cleared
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
    m_recordPending = true;
    // Nothing but the exit may be chosen until the record is stored or refused.
    for (const Command item : {Command::Start, Command::Pause, Command::About, Command::Records})
        m_window.setMenuEnabled(item, false);
    m_window.showGameOver();
    m_well.surface.clear();
    const AfterRecord after = m_records.saveRecord(m_well.score.text());
    m_recordPending = false;
    if (after == AfterRecord::EndProgram) {
        m_window.endProgram();
        return;
    }
    m_window.setMenuEnabled(Command::About, true);
    m_window.setMenuEnabled(Command::Exit, true);
    m_window.setMenuEnabled(Command::Records, true);
    m_window.setMenuEnabled(Command::Start, true);
    m_window.setMenuEnabled(Command::Pause, false);
    // An exit given meanwhile waited only for the record: it comes before what else waits.
    if (std::erase_if(m_waiting,
                      [](const Given& given) { return given.command == Command::Exit; })) {
        m_waiting.clear();
        m_window.endProgram();
        return;
    }
    carryOut();
}

void Ml::command(Command command, CommandSource source)
{
    if (command == Command::Exit && !m_recordPending) {
        m_window.endProgram();
        return;
    }
    // A pause during a game over would switch the timer on over the finished game, whose next
    // tick would end it once more.
    if (command == Command::Pause && m_recordPending)
        return;
    m_waiting.push_back({command, source, !m_waiting.empty() || holdsCommands()});
    carryOut();
}

bool Ml::holdsCommands() const
{
    return m_well.Clearing || m_windowOpen || m_recordPending;
}

void Ml::carryOut(bool fromEventLoop)
{
    // Each leaves the queue before it acts. Whatever holds the commands calls here again once
    // it ends: the clearing from the tick or the drop that started it, a window from this
    // loop, the game over once the record is stored or refused.
    while (!m_waiting.empty() && !holdsCommands()) {
        const Given next = m_waiting.front();
        if (mayOpenWindow(next.command) && !fromEventLoop) {
            askLater();
            return;
        }
        m_waiting.pop_front();
        // What acted before it may have disabled its item, which can no longer be chosen.
        if (next.waited && next.source == CommandSource::Menu &&
            !m_window.isMenuEnabled(next.command))
            continue;
        perform(next);
    }
}

void Ml::askLater()
{
    if (m_laterAsked)
        return;
    m_laterAsked = true;
    m_later.call([this] {
        m_laterAsked = false;
        carryOut(true);
    });
}

void Ml::perform(Given given)
{
    const Command command = given.command;
    if (command == Command::Exit) {
        m_window.endProgram();
        return;
    }
    if (command != Command::Start && command != Command::Pause && !mayOpenWindow(command)) {
        steer(command);
        return;
    }
    if (given.source == CommandSource::Menu) {
        if (command == Command::Start) {
            StartGame();
        } else if (command == Command::Pause) {
            TogglePause();
            m_window.announcePause(!m_well.timer.isEnabled());
        } else {
            showWindow(command);
        }
        return;
    }
    const bool timerOn = m_well.timer.isEnabled();
    switch (command) {
    case Command::Start:
        if (!timerOn)
            StartGame();
        updateMenuFromTimer();
        break;
    case Command::Pause:
        m_well.timer.setEnabled(!timerOn);
        updateMenuFromTimer();
        m_window.announcePause(timerOn);
        break;
    default:
        if (!timerOn)
            showWindow(command);
        break;
    }
}

void Ml::showWindow(Command command)
{
    m_windowOpen = true;
    if (command == Command::About)
        m_window.showAbout();
    else
        m_window.showRecords();
    m_windowOpen = false;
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
        // What comes while its landing is cleared waits in the queue this drop came from.
        m_column->Fall();
        break;
    default:
        break;
    }
}

void Ml::updateMenuFromTimer()
{
    // Each step reads the timer afresh.
    m_window.setMenuEnabled(Command::Pause, m_well.timer.isEnabled());
    m_window.setMenuEnabled(Command::About, !m_well.timer.isEnabled());
    m_window.setMenuEnabled(Command::Records, !m_well.timer.isEnabled());
    m_window.setMenuEnabled(Command::Start, !m_well.timer.isEnabled());
}
