// The end of a game in a real window as assistive technology drives it: the menu items pressed
// over the accessibility bus, as a screen reader or voice control presses them, while
// «Игра окончена!» is open and while the name is asked. The record of the game that ended is
// stored whatever is pressed, and the game ends once.

#include "atspi.h"
#include "gamewindow.h"
#include "recordentry.h"
#include "xkeys.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

namespace {

const QStringList menuItems = {QStringLiteral("Пуск"), QStringLiteral("Пауза"),
                               QStringLiteral("О программе"), QStringLiteral("Рекорды"),
                               QStringLiteral("Выход")};

// The menu items' enabled states as a screen reader reads them: "Пуск+ Пауза- ...".
QString menuStates(qint64 pid)
{
    const AccessibleNode main = waitForAccessibleWindow(pid, QStringLiteral("frame"),
                                                        {QStringLiteral("Ваши очки:")}, ReactionMs);
    QStringList states;
    for (const QString& item : menuItems) {
        const AccessibleNode* node = main.find(QStringLiteral("menu item"), item);
        states << item + (!node ? u'?' : node->enabled ? u'+' : u'-');
    }
    return states.join(u' ');
}

const QString menuOver = QStringLiteral("Пуск- Пауза- О программе- Рекорды- Выход+");
const QString menuIdle = QStringLiteral("Пуск+ Пауза- О программе+ Рекорды+ Выход+");

} // namespace

class TestE2eGameOver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void itemsPressedOverTheBusCostNoRecord_data();
    void itemsPressedOverTheBusCostNoRecord();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Game> m_game;
};

void TestE2eGameOver::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    QVERIFY(m_dir.isValid());
    QVERIFY(copyOfGame(m_dir.path()) == m_dir.filePath(QStringLiteral("zembrit")));
}

void TestE2eGameOver::cleanup()
{
    m_game.reset();
    QFile::remove(recordsPath(m_dir.path()));
}

void TestE2eGameOver::itemsPressedOverTheBusCostNoRecord_data()
{
    QTest::addColumn<bool>("duringNameEntry"); // else while «Игра окончена!» is open
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<bool>("ends"); // the program, once the record is stored

    const QStringList game = menuItems.mid(0, 4);
    QTest::newRow("start, pause, About and records, game-over box") << false << game << false;
    QTest::newRow("start, pause, About and records, name entry") << true << game << false;
    QTest::newRow("exit, game-over box") << false << QStringList{menuItems.last()} << true;
    QTest::newRow("exit, name entry") << true << QStringList{menuItems.last()} << true;
}

void TestE2eGameOver::itemsPressedOverTheBusCostNoRecord()
{
    QFETCH(bool, duringNameEntry);
    QFETCH(QStringList, pressed);
    QFETCH(bool, ends);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As when a screen reader runs.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_game = std::make_unique<Game>(m_dir.filePath(QStringLiteral("zembrit")), QStringList{}, env);
    QVERIFY2(m_game->start(), "the game window did not come up");
    const qint64 pid = m_game->pid();
    QString error;

    QCOMPARE(menuStates(pid), menuIdle); // read once the window has told of its items
    // Started from the menu, whose start item then stays enabled while the game runs.
    QVERIFY2(pressAccessible(pid, QStringLiteral("menu item"), menuItems[0], &error),
             qPrintable(error));
    const quint64 gameOver = dropColumnsToTheEnd(*m_game, true);
    QVERIFY2(gameOver, qPrintable(describe(m_game->last())));
    QVERIFY(!waitForAccessibleWindow(pid, QStringLiteral("alert message"),
                                     {QStringLiteral("Игра окончена!")}, ReactionMs)
                 .role.isEmpty());

    const auto press = [&] {
        QCOMPARE(menuStates(pid), menuOver);
        for (const QString& item : pressed)
            QVERIFY2(pressAccessible(pid, QStringLiteral("menu item"), item, &error),
                     qPrintable(error));
    };
    if (!duringNameEntry)
        press();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(focusAndPress(gameOver, {"Return"}));
    const quint64 nameBox = waitForNewWindow(*m_game, {gameOver});
    QVERIFY2(nameBox, "the name was not asked");
    if (duringNameEntry)
        press();
    if (QTest::currentTestFailed())
        return;
    // Nothing pressed has acted: the name is still asked, and nothing else.
    QCOMPARE(m_game->process().state(), QProcess::Running);
    QCOMPARE(otherWindows(*m_game), QList<quint64>{nameBox});
    QVERIFY(focusWindow(nameBox));
    QVERIFY(typeText(QStringLiteral("Vasya")));
    QVERIFY(pressKeys({"Return"}));

    const QString file = recordsPath(m_dir.path());
    if (ends) {
        QVERIFY2(m_game->process().waitForFinished(ReactionMs), "the exit was lost");
        QVERIFY(QFile::exists(file));
    } else {
        QVERIFY(waitForOnlyMainWindow(*m_game));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), ReactionMs);
    }
    // The score of a game of dropped columns may be none: the empty score box's.
    const QString plain = recordsfixture::plainText(m_dir.path());
    QVERIFY2(QRegularExpression(QStringLiteral("^Vasya == \\d*\\n$")).match(plain).hasMatch(),
             qPrintable(plain));
    if (ends)
        return;

    QTRY_COMPARE_WITH_TIMEOUT(menuStates(pid), menuIdle, ReactionMs);
    // No new game, and no second game over: a timer switched on would bring one a second later.
    QVERIFY(!waitForNewWindow(*m_game, {}, 3000));
    QCOMPARE(m_game->look().nonWhiteCount(), 0);
}

QTEST_MAIN(TestE2eGameOver)
#include "tst_e2e_gameover.moc"
