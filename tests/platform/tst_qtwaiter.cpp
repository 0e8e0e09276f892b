#include "platform/qt/qtwaiter.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>

// The game's wait: the busy cursor from its beginning to its end, and the window painting while
// it lasts.
class TestQtWaiter : public QObject {
    Q_OBJECT
private slots:
    void busyWhileItLastsAndPaintingMeanwhile();
};

namespace {

class CountingWidget final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

void TestQtWaiter::busyWhileItLastsAndPaintingMeanwhile()
{
    CountingWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtWaiter waiter;
    QVERIFY(!QApplication::overrideCursor());
    waiter.begin();
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    const int before = window.paints;
    window.update();
    waiter.pause(20);
    QVERIFY(window.paints > before);

    waiter.end();
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestQtWaiter)
#include "tst_qtwaiter.moc"
