#pragma once

// The game control wired to fakes, and the situations of a game it can be put in.

#include "control/ml.h"
#include "fakes.h"
#include "fakewindow.h"
#include "game/paint.h"
#include "wellstrings.h"

#include <QMetaType>
#include <QTest>

// ScriptedRandom's default script deals every column grey, blue, lime, cyan from the top.
inline const QString dealtColumn = QStringLiteral("gblc");

struct MlGame {
    explicit MlGame(RandomSource* randomSource = nullptr)
        : ml(well, randomSource ? *randomSource : random, dialogs, window,
             [this](const QString& score) {
                 savedScores << score;
                 if (onSaveRecord)
                     onSaveRecord();
                 return afterRecord;
             })
    {
    }

    RecordingSurface surface;
    ManualTimer timer;
    FakeScoreBox score;
    FakeEventPump events;
    NoPause pause;
    ScriptedRandom random{{0.0, 0.25, 0.5, 0.75}};
    ScriptedDialogs dialogs;
    FakeWindow window;
    Well well{surface, timer, score, events, pause};
    QStringList savedScores;
    AfterRecord afterRecord = AfterRecord::Continue;
    std::function<void()> onSaveRecord;
    Ml ml;

    // Puts the cells into the board and paints them, as earlier landings would have.
    void setBoard(const Board& board)
    {
        well.board = board;
        for (int y = 1; y <= Board::Height; ++y)
            for (int x = 1; x <= Board::Width; ++x)
                if (board(x, y) != EMPTY)
                    PaintCells(surface, x, y, x, y, board(x, y));
    }

    // What the well shows, as 16 strings.
    QStringList picture() const
    {
        QStringList rows;
        for (int y = 1; y <= Board::Height; ++y) {
            QString row;
            for (int x = 1; x <= Board::Width; ++x)
                row += QLatin1Char(wellstrings::letterOfRgb(surface.cell(x, y)));
            rows << row;
        }
        return rows;
    }

    // What the well should show: the board, and over it the column while it is not in the
    // board yet.
    QStringList expectedPicture() const
    {
        QStringList rows = wellstrings::print(well.board);
        const cline* column = ml.CurColumn();
        if (column && !well.Landed)
            for (int i = 0; i < 4; ++i)
                rows[column->Y() - 1 + i][column->X() - 1] = QLatin1Char(
                    wellstrings::letterOf(column->Colors()[static_cast<std::size_t>(i)]));
        return rows;
    }

    // The column as drawn: the colour letters of rows y..y+3 of column x.
    QString drawnColumn(int x, int y) const
    {
        QString letters;
        for (int row = y; row < y + 4; ++row)
            letters += QLatin1Char(wellstrings::letterOfRgb(surface.cell(x, row)));
        return letters;
    }
};

inline QStringList emptyWell()
{
    return QStringList(Board::Height, QStringLiteral("........."));
}

// A well with only the given column drawn or stored at x, rows y..y+3.
inline QStringList wellWithColumn(int x, int y, const QString& colours)
{
    QStringList rows = emptyWell();
    for (int i = 0; i < 4; ++i)
        rows[y - 1 + i][x - 1] = colours[i];
    return rows;
}

// Colours 8..12 laid so that no two neighbours in any direction match: no run can form in it,
// nor with a dealt column standing beside it.
inline ColorCode patterned(int x, int y)
{
    return static_cast<ColorCode>(8 + (x + 2 * y) % 5);
}

// A board whose column x is filled with the pattern from row `top` down to the floor.
inline void stack(Board& board, int x, int top)
{
    for (int y = top; y <= Board::Height; ++y)
        board(x, y) = patterned(x, y);
}

inline Board emptyBoard()
{
    Board board;
    board.fill(EMPTY);
    return board;
}

// The situations in which a command can arrive.
enum class Situation {
    ProgramStart,        // idle, the timer off at interval 0
    ProgramStartTimerOn, // the pause key at program start: on at interval 0
    FallingByKey,        // started with the start key, the column one row down
    FallingByMenu,       // started from the menu, the column one row down
    PausedByKey,         // as FallingByKey, then the pause key
    PausedByMenu,        // as FallingByMenu, then the pause item
    Waiting,             // landed on the floor, the next tick deals
    Over,                // the game-over sequence has run
};
Q_DECLARE_METATYPE(Situation)

inline const char* situationName(Situation s)
{
    switch (s) {
    case Situation::ProgramStart:
        return "program start";
    case Situation::ProgramStartTimerOn:
        return "timer on at program start";
    case Situation::FallingByKey:
        return "falling, started by key";
    case Situation::FallingByMenu:
        return "falling, started from menu";
    case Situation::PausedByKey:
        return "paused by key";
    case Situation::PausedByMenu:
        return "paused from menu";
    case Situation::Waiting:
        return "waiting after a landing";
    case Situation::Over:
        return "game over";
    }
    return "?";
}

inline constexpr Situation allSituations[] = {
    Situation::ProgramStart, Situation::ProgramStartTimerOn,
    Situation::FallingByKey, Situation::FallingByMenu,
    Situation::PausedByKey,  Situation::PausedByMenu,
    Situation::Waiting,      Situation::Over,
};

inline bool isSteerable(Situation s)
{
    return s == Situation::FallingByKey || s == Situation::FallingByMenu ||
           s == Situation::PausedByKey || s == Situation::PausedByMenu;
}

// Stops the calling test when entering a situation failed.
#define ENTER(game, situation)                                                                     \
    do {                                                                                           \
        enter((game), (situation));                                                                \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// Plays the game into a situation through the commands a player would use. Over: the column
// lands on a stack that reaches row 5 of column 5, so it stays in rows 1..4.
inline void enter(MlGame& g, Situation s)
{
    switch (s) {
    case Situation::ProgramStart:
        return;
    case Situation::ProgramStartTimerOn:
        g.ml.keyPress(QStringLiteral("f"));
        return;
    case Situation::FallingByKey:
    case Situation::PausedByKey:
        g.ml.keyPress(QStringLiteral("g"));
        QVERIFY(g.timer.fire());
        if (s == Situation::PausedByKey)
            g.ml.keyPress(QStringLiteral("f"));
        return;
    case Situation::FallingByMenu:
    case Situation::PausedByMenu:
        g.ml.menuClicked(MenuItem::Start);
        QVERIFY(g.timer.fire());
        if (s == Situation::PausedByMenu)
            g.ml.menuClicked(MenuItem::Pause);
        return;
    case Situation::Waiting:
        g.ml.keyPress(QStringLiteral("g"));
        g.ml.keyDown(Qt::Key_Space);
        QVERIFY(g.well.Landed);
        return;
    case Situation::Over: {
        g.ml.keyPress(QStringLiteral("g"));
        Board board = emptyBoard();
        stack(board, 5, 5);
        g.setBoard(board);
        QVERIFY(g.timer.fire()); // lands where it stands
        QVERIFY(g.well.Landed);
        QVERIFY(g.timer.fire()); // finds row 4 of column 5 taken
        QCOMPARE(g.dialogs.messages.size(), 1);
        return;
    }
    }
}
