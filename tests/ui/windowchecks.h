#pragma once

// What every secondary window shares: its caption, a fixed size, only a close box,
// modality for the whole program, and for assistive technology a dialog named by its caption.
// The caller stops when QTest::currentTestFailed().

#include <QAccessible>
#include <QTest>
#include <QWidget>

inline void checkSecondaryWindow(const QWidget& window, const QString& caption, QSize size)
{
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.size(), size);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(
        const_cast<QWidget*>(&window)); // Qt asks for a non-const object only to cache it
    QVERIFY(seen);
    QCOMPARE(seen->role(), QAccessible::Dialog);
    QCOMPARE(seen->text(QAccessible::Name), caption);
}
