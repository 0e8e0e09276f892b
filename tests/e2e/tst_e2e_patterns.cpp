// A game played in the real window, with and without pattern mode: after every landing each
// cell on screen is read back, pixel for pixel, as the picture of the code the game's own
// rules put there (a plain box by default; in pattern mode the box and its mark).

#include "fakes/fakewell.h"
#include "game/cline.h"
#include "gamewindow.h"
#include "support/cellpictures.h"

#include <QTemporaryDir>

namespace {

using Codes = std::array<ColorCode, WellColumns * WellRows>;

Codes read(const Screen& s, bool patterns)
{
    Codes codes{};
    if (s.well.isNull())
        return codes;
    for (int y = 1; y <= WellRows; ++y)
        for (int x = 1; x <= WellColumns; ++x)
            codes[static_cast<std::size_t>((y - 1) * WellColumns + x - 1)] =
                readCell(s.well, x, y, patterns);
    return codes;
}

ColorCode at(const Codes& codes, int x, int y)
{
    return codes[static_cast<std::size_t>((y - 1) * WellColumns + x - 1)];
}

// The board as seen, with room for a new column standing in the entry column from row 1 or
// one row lower (a tick may have moved it); its colours, top first, when one stands there.
bool showsBoard(const Codes& seen, const Board& board, ColumnColors* column = nullptr)
{
    constexpr int x0 = WellEntryColumn;
    int top = 0;
    for (int y = 1; y <= 2 && !top; ++y) {
        bool filled = true;
        for (int i = 0; i < ColumnCells; ++i)
            filled = filled && board(x0, y + i) == EMPTY && at(seen, x0, y + i) >= GREY &&
                     at(seen, x0, y + i) <= RED;
        if (filled)
            top = y;
    }
    for (int y = 1; y <= WellRows; ++y)
        for (int x = 1; x <= WellColumns; ++x)
            if (!(x == x0 && top && y >= top && y < top + ColumnCells) &&
                at(seen, x, y) != board(x, y))
                return false;
    if (column && top)
        for (int i = 0; i < ColumnCells; ++i)
            (*column)[static_cast<std::size_t>(i)] = at(seen, x0, top + i);
    return !column || top;
}

QString describe(const Codes& codes)
{
    QString text;
    for (int y = 1; y <= WellRows; ++y) {
        text += QStringLiteral("\n  ");
        for (int x = 1; x <= WellColumns; ++x)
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
    // Columns dropped at the walls first, then closer to the middle, each beside the last.
    constexpr int Last = WellColumns;
    for (const int target : {1, Last, 2, Last - 1, 3, Last - 2, 4, Last - 3, 1, Last}) {
        ColumnColors dealt{};
        QVERIFY2(game.waitFor([&](const Screen& s) {
            seen = read(s, patterns);
            return showsBoard(seen, rules.well.board, &dealt);
        }),
                 qPrintable(QStringLiteral("no new column over the board:") + describe(seen)));

        QStringList keys;
        const bool left = target < WellEntryColumn;
        for (int x = WellEntryColumn; x != target; x += left ? -1 : 1)
            keys << QString::fromLatin1(left ? "Left" : "Right");
        keys << QStringLiteral("space");
        QVERIFY(game.keys(keys));

        cline column(rules.well, dealt);
        while (column.X() != target)
            column.Move(left ? Direction::Left : Direction::Right);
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
