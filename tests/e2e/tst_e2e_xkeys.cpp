// The keyboard and the mouse that the real-window tests work the game with, tried on windows of
// the test's own: what is sent is what a Qt window on the X server reads, as from a user's
// keyboard and mouse, including letters that no key of the server's keyboard map gives.

#include "wellscreen.h"
#include "xkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRasterWindow>
#include <QTest>

namespace {

// A window that writes down the keys and the clicks it gets.
class Seen : public QRasterWindow {
public:
    Seen() { resize(200, 120); }

    QString text;                // the text of the key presses
    QList<QKeyCombination> keys; // each key press with its modifiers
    QList<QPoint> clicks;        // where the left button was pressed, in the window
    int releasesUnpressed = 0;   // releases of a button that was not pressed

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The modifier keys come as presses of their own, as from a keyboard.
        const Qt::Key key = event->keyCombination().key();
        if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
            key == Qt::Key_Meta)
            return;
        text += event->text();
        keys << event->keyCombination();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            clicks << event->position().toPoint();
        m_pressed |= event->button();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!(m_pressed & event->button()))
            ++releasesUnpressed;
        m_pressed &= ~event->button();
    }

private:
    Qt::MouseButtons m_pressed;
};

// Shows the window and gives it the keyboard; false when either failed.
bool showFocused(Seen& window)
{
    window.show();
    // The window is viewable a moment after show(): the focus waits for it.
    return focusWindow(window.winId());
}

QString keysText(const QList<QKeyCombination>& keys)
{
    QStringList names;
    for (const QKeyCombination key : keys)
        names << QKeySequence(key).toString();
    return names.join(u' ');
}

} // namespace

class TestE2eXkeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typedTextArrivesAsTyped_data();
    void typedTextArrivesAsTyped();
    void namedKeysArriveWithTheirModifiers_data();
    void namedKeysArriveWithTheirModifiers();
    void keysGoToTheWindowJustFocused();
    void clicksLandWhereThePointerWasMoved();
};

void TestE2eXkeys::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "needs an X display");
    QVERIFY(lookDisplay());
}

void TestE2eXkeys::typedTextArrivesAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Latin") << QStringLiteral("Olya Nobody 42");
    // No key of the server's own map gives these: each gets a spare key while the window is
    // shown, upper case with Shift.
    QTest::newRow("Russian") << QStringLiteral("Вася Ёлкин ЩУКА съел");
    // More than the keys that give nothing: the media keys are taken too.
    QTest::newRow("the whole Russian alphabet")
        << QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    QTest::newRow("Latin-1 letters") << QStringLiteral("Zoë Ünal ß éÉ");
    QTest::newRow("beyond Latin-1") << QStringLiteral("Œuvre Ŀ ő ě €");
    // One spare key for a letter and its capital, typed in either order and again.
    QTest::newRow("capital first, then again") << QStringLiteral("ЖжЖж ÇçÇ");
}

void TestE2eXkeys::typedTextArrivesAsTyped()
{
    QFETCH(QString, text);
    Seen window;
    QVERIFY(showFocused(window));
    QVERIFY(typeText(text, 0));
    QTRY_COMPARE_WITH_TIMEOUT(window.text, text, ReactionMs);
    // Nothing held: a key typed after the text comes plain.
    QVERIFY(typeText(QStringLiteral("z"), 0));
    QTRY_COMPARE_WITH_TIMEOUT(window.text, text + u'z', ReactionMs);
}

void TestE2eXkeys::namedKeysArriveWithTheirModifiers_data()
{
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys"); // as QKeySequence names them
    QTest::newRow("letters and their capitals")
        << QStringList{"g", "G", "Cyrillic_pe", "Cyrillic_PE", "eacute", "Eacute"}
        << QStringLiteral("gGпПéÉ") << QStringLiteral("G Shift+G П Shift+П É Shift+É");
    QTest::newRow("keys without text")
        << QStringList{"Left", "Right", "Down", "Up", "Escape"} << QStringLiteral("\x1b")
        << QStringLiteral("Left Right Down Up Esc");
    QTest::newRow("space and Return") << QStringList{"space", "Return"} << QStringLiteral(" \r")
                                      << QStringLiteral("Space Return");
    QTest::newRow("held together")
        << QStringList{"shift+a", "ctrl+q", "shift+Tab"} << QStringLiteral("A\x11")
        << QStringLiteral("Shift+A Ctrl+Q Shift+Backtab");
    // "+" is Shift and "=" on the server's keyboard, as on a US one.
    QTest::newRow("a character by itself")
        << QStringList{"ü", "+"} << QStringLiteral("ü+") << QStringLiteral("Ü Shift++");
    QTest::newRow("one key twice")
        << QStringList{"Right", "Right"} << QString() << QStringLiteral("Right Right");
}

void TestE2eXkeys::namedKeysArriveWithTheirModifiers()
{
    QFETCH(QStringList, sent);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    Seen window;
    QVERIFY(showFocused(window));
    QVERIFY(pressKeys(sent));
    QTRY_COMPARE_WITH_TIMEOUT(keysText(window.keys), keys, ReactionMs);
    QCOMPARE(window.text, text);
}

// Each key goes to the window that had the focus when it was sent, with no wait between.
void TestE2eXkeys::keysGoToTheWindowJustFocused()
{
    Seen first;
    Seen second;
    second.setPosition(300, 0);
    QVERIFY(showFocused(first));
    second.show();
    for (int round = 0; round < 5; ++round) {
        QVERIFY(focusWindow(first.winId()) && pressKeys({"a"}));
        QVERIFY(focusWindow(second.winId()) && pressKeys({"b"}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(first.text + u'|' + second.text, QStringLiteral("aaaaa|bbbbb"),
                              ReactionMs);
}

// A move in a window's own pixels and one on the screen's; each click is one press and one
// release.
void TestE2eXkeys::clicksLandWhereThePointerWasMoved()
{
    Seen window;
    window.setPosition(40, 30);
    QVERIFY(showFocused(window));
    QVERIFY(movePointer(window.winId(), 17, 23));
    QVERIFY(clickButton(1));
    QTRY_COMPARE_WITH_TIMEOUT(window.clicks, QList<QPoint>{QPoint(17, 23)}, ReactionMs);
    // The window's place on the screen as the server has it.
    QVERIFY(QTest::qWaitFor([&] { return window.position() == QPoint(40, 30); }, ReactionMs));
    QVERIFY(movePointer(40 + 150, 30 + 90));
    QVERIFY(clickButton(1));
    QVERIFY(clickButton(1));
    const QList<QPoint> expected{QPoint(17, 23), QPoint(150, 90), QPoint(150, 90)};
    QTRY_COMPARE_WITH_TIMEOUT(window.clicks, expected, ReactionMs);
    QCOMPARE(window.releasesUnpressed, 0);
    // Off the window: nothing more comes to it.
    QVERIFY(movePointer(0, 0));
    QVERIFY(clickButton(1));
    QVERIFY(movePointer(window.winId(), 5, 5));
    QVERIFY(clickButton(1));
    QTRY_COMPARE_WITH_TIMEOUT(window.clicks.size(), 4, ReactionMs);
    QCOMPARE(window.clicks.last(), QPoint(5, 5));
}

QTEST_MAIN(TestE2eXkeys)
#include "tst_e2e_xkeys.moc"
