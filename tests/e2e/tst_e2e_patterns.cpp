// A game played in the real window, with and without pattern mode: after every landing each
// cell on screen is read back, pixel for pixel, as the picture of the code the game's own
// rules put there (a plain box by default; in pattern mode the box and its mark).

#include "fakewell.h"
#include "game/cline.h"
#include "gamewindow.h"
#include "ui/cellpictures.h"

#include <QTemporaryDir>

namespace {

using Codes = std::array<ColorCode, 9 * 16>;

Codes read(const Screen& s, bool patterns)
{
    Codes codes{};
    if (s.well.isNull())
        return codes;
    for (int y = 1; y <= 16; ++y)
        for (int x = 1; x <= 9; ++x)
            codes[static_cast<std::size_t>((y - 1) * 9 + x - 1)] = readCell(s.well, x, y, patterns);
    return codes;
}

ColorCode at(const Codes& codes, int x, int y)
{
    return codes[static_cast<std::size_t>((y - 1) * 9 + x - 1)];
}

// The board as seen, with room for a new column standing in rows 1..4 or 2..5 of column 5;
// its colours, top first, when one stands there.
bool showsBoard(const Codes& seen, const Board& board, std::array<ColorCode, 4>* column = nullptr)
{
    int top = 0;
    for (int y = 1; y <= 2 && !top; ++y) {
        bool filled = true;
        for (int i = 0; i < 4; ++i)
            filled = filled && board(5, y + i) == EMPTY && at(seen, 5, y + i) >= 8 &&
                     at(seen, 5, y + i) <= 12;
        if (filled)
            top = y;
    }
    for (int y = 1; y <= 16; ++y)
        for (int x = 1; x <= 9; ++x)
            if (!(x == 5 && top && y >= top && y < top + 4) && at(seen, x, y) != board(x, y))
                return false;
    if (column && top)
        for (int i = 0; i < 4; ++i)
            (*column)[static_cast<std::size_t>(i)] = at(seen, 5, top + i);
    return !column || top;
}

QString describe(const Codes& codes)
{
    QString text;
    for (int y = 1; y <= 16; ++y) {
        text += QStringLiteral("\n  ");
        for (int x = 1; x <= 9; ++x)
            text += QString::number(at(codes, x, y), 16);
    }
    return text;
}

} // namespace

class TestE2ePatterns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCellOfAPlayedGameIsReadBack_data();
    void everyCellOfAPlayedGameIsReadBack();

private:
    QTemporaryDir m_dir;
    QString m_binary;
};

void TestE2ePatterns::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    QVERIFY(m_dir.isValid());
    m_binary = copyOfGame(m_dir.path());
    QVERIFY(!m_binary.isEmpty());
}

void TestE2ePatterns::everyCellOfAPlayedGameIsReadBack_data()
{
    QTest::addColumn<bool>("patterns");
    QTest::newRow("default look") << false;
    QTest::newRow("--patterns") << true;
}

void TestE2ePatterns::everyCellOfAPlayedGameIsReadBack()
{
    QFETCH(bool, patterns);
    Game game(m_binary, patterns ? QStringList{QStringLiteral("--patterns")} : QStringList{});
    QVERIFY2(game.start(), "the game window did not come up");
    QCOMPARE(game.last().well.size(), QSize(WellWidthPx, WellHeightPx) * qApp->devicePixelRatio());
    QVERIFY(game.keys({"g"}));

    // The same columns played by the rules alone: what the screen must show.
    FakeWell rules;
    rules.well.board.fill(EMPTY);
    Codes seen{};
    int runs = 0;
    for (const int target : {1, 9, 2, 8, 3, 7, 4, 6, 1, 9}) {
        std::array<ColorCode, 4> dealt{};
        QVERIFY2(game.waitFor([&](const Screen& s) {
            seen = read(s, patterns);
            return showsBoard(seen, rules.well.board, &dealt);
        }),
                 qPrintable(QStringLiteral("no new column over the board:") + describe(seen)));

        QStringList keys;
        for (int x = 5; x != target; x += target < 5 ? -1 : 1)
            keys << QString::fromLatin1(target < 5 ? "Left" : "Right");
        keys << QStringLiteral("space");
        QVERIFY(game.keys(keys));

        cline column(rules.well, dealt);
        while (column.X() != target)
            column.Move(target < 5 ? Direction::Left : Direction::Right);
        const int events = rules.events.count;
        column.Fall();
        runs += (rules.events.count - events) / 2;
        QVERIFY2(game.waitFor([&](const Screen& s) {
            seen = read(s, patterns);
            return showsBoard(seen, rules.well.board);
        }),
                 qPrintable(QStringLiteral("the landing is not shown:") + describe(seen)));
    }
    int cells = 0;
    for (const ColorCode code : seen)
        cells += code != EMPTY;
    qInfo("%d coloured cells read back after 10 landings and %d runs", cells, runs);
    QVERIFY(cells >= 12);
}

QTEST_MAIN(TestE2ePatterns)
#include "tst_e2e_patterns.moc"
