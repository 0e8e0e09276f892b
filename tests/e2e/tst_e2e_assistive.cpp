// The game in a real window as assistive technology drives and hears it, over the accessibility
// bus: the menu items pressed as a screen reader or voice control presses them while
// «Игра окончена!» is open and while the name is asked (the record of the game that ended is
// stored whatever is pressed, and the game ends once), and the pause and the resume told.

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

class TestE2eAssistive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void itemsPressedOverTheBusCostNoRecord_data();
    void itemsPressedOverTheBusCostNoRecord();
    void pauseAndResumeAreHeard_data();
    void pauseAndResumeAreHeard();

private:
    // Starts a copy of the game that speaks on the accessibility bus, and a game in it from the
    // menu, whose start item then stays enabled while the game runs.
    void startFromTheMenu();

    QTemporaryDir m_dir;
    std::unique_ptr<Game> m_game;
};

void TestE2eAssistive::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    QVERIFY(m_dir.isValid());
    QVERIFY(copyOfGame(m_dir.path()) == m_dir.filePath(QStringLiteral("zembrit")));
}

void TestE2eAssistive::cleanup()
{
    m_game.reset();
    QFile::remove(recordsPath(m_dir.path()));
}

void TestE2eAssistive::startFromTheMenu()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As when a screen reader runs.
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_game = std::make_unique<Game>(m_dir.filePath(QStringLiteral("zembrit")), QStringList{}, env);
    QVERIFY2(m_game->start(), "the game window did not come up");
    QCOMPARE(menuStates(m_game->pid()), menuIdle); // read once the window has told of its items
    QString error;
    QVERIFY2(pressAccessible(m_game->pid(), QStringLiteral("menu item"), menuItems[0], &error),
             qPrintable(error));
}

void TestE2eAssistive::itemsPressedOverTheBusCostNoRecord_data()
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

void TestE2eAssistive::itemsPressedOverTheBusCostNoRecord()
{
    QFETCH(bool, duringNameEntry);
    QFETCH(QStringList, pressed);
    QFETCH(bool, ends);
    startFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    const qint64 pid = m_game->pid();
    QString error;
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

void TestE2eAssistive::pauseAndResumeAreHeard_data()
{
    QTest::addColumn<bool>("byKey"); // else «Пауза» pressed over the bus
    QTest::newRow("the pause key") << true;
    QTest::newRow("«Пауза» over the bus") << false;
}

// What a screen reader is told of the well, which keeps the focus while the game pauses.
void TestE2eAssistive::pauseAndResumeAreHeard()
{
    QFETCH(bool, byKey);
    startFromTheMenu();
    if (QTest::currentTestFailed())
        return;
    const qint64 pid = m_game->pid();
    const auto told = [pid] {
        const AccessibleNode main = waitForAccessibleWindow(
            pid, QStringLiteral("frame"), {QStringLiteral("Ваши очки:")}, ReactionMs);
        const AccessibleNode* well =
            main.find(QStringLiteral("canvas"), QStringLiteral("Игровое поле"));
        return well ? well->description : QStringLiteral("no well");
    };
    QCOMPARE(told(), QString());

    for (const QString& heard :
         {QStringLiteral("Игра на паузе"), QStringLiteral("Игра продолжается")}) {
        QString error;
        if (byKey)
            QVERIFY(focusAndPress(m_game->window(), {"f"}));
        else
            QVERIFY2(pressAccessible(pid, QStringLiteral("menu item"), menuItems[1], &error),
                     qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(told(), heard, ReactionMs);
    }
}

QTEST_MAIN(TestE2eAssistive)
#include "tst_e2e_assistive.moc"
