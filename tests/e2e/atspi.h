#pragma once

// What a program's windows say to assistive technology, read as a screen reader reads them:
// over AT-SPI, the accessibility bus of the session. So a test reads the texts of the real
// windows, in whatever language and font they are drawn. Needs a session bus of the test's own
// (dbus-run-session), whose accessibility bus starts when first asked for, and a program that
// speaks on it: Qt does with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as it does when a screen
// reader runs.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

struct AccessibleNode {
    QString role; // AT-SPI's name of it: "frame", "menu item", "label", "push button" ...
    QString name;
    bool showing = false; // on screen, as a hidden window is not
    bool enabled = false; // may be used, as a greyed menu item may not
    QRect extents;        // on the screen, in the screen's pixels
    QString text;         // what a text field holds
    QString description;  // what a screen reader reads after the name
    QList<AccessibleNode> children;

    // The names of this node and all below it, depth first, the empty ones left out.
    QStringList names() const;
    // The first node of this role here or below, with a name that contains `part`; null
    // when there is none.
    const AccessibleNode* find(const QString& role, const QString& part = {}) const;
};

// The top-level windows that process `pid` shows on screen, as it tells AT-SPI of them; empty
// while it has told of none. `error` says why the bus could not be read.
QList<AccessibleNode> accessibleWindows(qint64 pid, QString* error = nullptr);

// Waits until the process shows a top-level window of this role whose names hold all of
// `texts`, and returns it; an empty node (no role) when none does within `timeoutMs`.
AccessibleNode waitForAccessibleWindow(qint64 pid, const QString& role, const QStringList& texts,
                                       int timeoutMs);

// Presses the first object of this role named `name` (a menu item's name without its
// shortcut) in the windows that process `pid` shows, as a screen reader or voice control does:
// its first action over the bus. True once the program has answered, whatever the object did;
// `error` says why not.
bool pressAccessible(qint64 pid, const QString& role, const QString& name,
                     QString* error = nullptr);

// Watches where the keyboard focus of the programs goes, as AT-SPI tells a screen reader. A test
// reads a popup menu (a text field's context menu) through it: AT-SPI lists popups among no
// program's windows, but tells of the item that a key selects in one.
class FocusWatch {
public:
    FocusWatch();
    ~FocusWatch();
    FocusWatch(const FocusWatch&) = delete;
    FocusWatch& operator=(const FocusWatch&) = delete;

    // Whether the watch listens; `error` says why not.
    bool listening(QString* error) const;
    // Does `action` (a key that selects an item of a popup menu) and reads what holds the object
    // that then takes the focus, whole (the menu); an empty node (no role) when the action fails
    // or no object takes the focus within `timeoutMs`.
    AccessibleNode focusHolderAfter(const std::function<bool()>& action, int timeoutMs);

private:
    struct Listener;
    Listener* m_listener;
};
