#pragma once

// A game played to a record in a real window: the boxes that come up at its end, the name
// given, and the record looked for where the game should have stored it.

#include "fixtures/recordsfixture.h"
#include "gamewindow.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

// Waits for a window of the game other than the main window and those in `seen`.
inline quint64 waitForNewWindow(Game& game, const QList<quint64>& seen = {},
                                int timeoutMs = ReactionMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        for (const quint64 window : otherWindows(game))
            if (!seen.contains(window))
                return window;
        QTest::qWait(50);
    }
    return 0;
}

inline bool waitForOnlyMainWindow(Game& game)
{
    return QTest::qWaitFor([&] { return otherWindows(game).isEmpty(); }, ReactionMs);
}

// Plays a game of dropped columns to its end, gives `name` when the name is asked, and checks
// that the records file in `data` holds that one record and belongs to `owner`.
inline void playToARecord(Game& game, const QString& name, const QString& data, uint owner)
{
    const quint64 gameOver = dropColumnsToTheEnd(game);
    QVERIFY2(gameOver, qPrintable(describe(game.last())));

    // "Игра окончена!", then the question for the name.
    QVERIFY(focusAndPress(gameOver, {"Return"}));
    const quint64 nameBox = waitForNewWindow(game, {gameOver});
    QVERIFY2(nameBox, "the name was not asked");
    QVERIFY(focusWindow(nameBox));
    QVERIFY(typeText(name));
    QVERIFY(pressKeys({"Return"}));
    QVERIFY(waitForOnlyMainWindow(game));

    // The game writes the file once the name box is gone, which may be seen a moment earlier.
    QFileInfo file(recordsPath(data));
    QTRY_VERIFY2_WITH_TIMEOUT((file.refresh(), file.isFile()), qPrintable(file.filePath()),
                              ReactionMs);
    QCOMPARE(file.ownerId(), owner);
    const QString plain = recordsfixture::plainText(data);
    const QRegularExpression stored(u'^' + QRegularExpression::escape(name) +
                                    QStringLiteral(" == \\d*\\n$"));
    QVERIFY2(stored.match(plain).hasMatch(), qPrintable(plain));
    qInfo("stored in %s: %s", qPrintable(file.filePath()), qPrintable(plain.trimmed()));
}
