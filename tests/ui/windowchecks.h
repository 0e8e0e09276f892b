#pragma once

// What every secondary window shares: its caption, a fixed size, only a close box,
// modality for the whole program, and for assistive technology a dialog named by its caption.
// The caller stops when QTest::currentTestFailed().

#include <QAccessible>
#include <QKeySequence>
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

// Types keys into a window as the keyboard does, to whatever has its focus; each key as
// QKeySequence writes it: "Tab", "Shift+Tab", "Return", "Num+Enter" (the keypad's), "Space",
// "Esc".
inline void typeKeys(QWidget& window, const QStringList& keys)
{
    for (const QString& key : keys) {
        const QKeyCombination typed = QKeySequence(key)[0];
        QTest::keyClick(window.windowHandle(), typed.key(), typed.keyboardModifiers());
    }
}
