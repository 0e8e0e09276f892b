#pragma once

// A well written as 16 strings of 9 letters, top row first: g grey (8), b blue (9),
// l lime green (10), c cyan (11), r red (12), y yellow flash (14), '.' empty.

#include "game/board.h"

#include <QByteArray>
#include <QStringList>
#include <QTest>

namespace wellstrings {

inline ColorCode codeOf(char letter)
{
    switch (letter) {
    case 'g':
        return GREY;
    case 'b':
        return BLUE;
    case 'l':
        return LIME;
    case 'c':
        return CYAN;
    case 'r':
        return RED;
    case 'y':
        return FLASH;
    case '.':
        return EMPTY;
    default:
        return 0;
    }
}

inline char letterOf(ColorCode code)
{
    constexpr const char* letters = "????????gblcr?y.";
    return code >= 0 && code < 16 ? letters[code] : '?';
}

inline char letterOfRgb(Rgb rgb)
{
    for (ColorCode code = 0; code < 16; ++code)
        if (paletteRgb(code) == (rgb | 0xff000000))
            return letterOf(code);
    return '?';
}

// Fewer than 16 rows are the bottom rows; the rows above them are empty.
inline Board parse(const QStringList& rows)
{
    Board board;
    board.fill(EMPTY);
    const int top = Board::Height - static_cast<int>(rows.size()) + 1;
    for (int i = 0; i < rows.size(); ++i)
        for (int x = 1; x <= Board::Width; ++x)
            board(x, top + i) = codeOf(rows[i].toLatin1().at(x - 1));
    return board;
}

inline QStringList print(const Board& board)
{
    QStringList rows;
    for (int y = 1; y <= Board::Height; ++y) {
        QString row;
        for (int x = 1; x <= Board::Width; ++x)
            row += QLatin1Char(letterOf(board(x, y)));
        rows << row;
    }
    return rows;
}

// Compares two wells and prints both side by side when they differ.
inline bool same(const QStringList& actual, const QStringList& expected)
{
    if (actual == expected)
        return true;
    QByteArray text = "\n  actual      expected\n";
    for (int i = 0; i < std::max(actual.size(), expected.size()); ++i)
        text += "  " + actual.value(i).toLatin1().leftJustified(12) + expected.value(i).toLatin1() +
                (actual.value(i) == expected.value(i) ? "" : "   <") + "\n";
    qWarning("%s", text.constData());
    return false;
}

} // namespace wellstrings

#define COMPARE_WELL(actual, expected) QVERIFY(wellstrings::same((actual), (expected)))
