#pragma once

class QWidget;

// The About window, created on first use.
class frmAbout {
public:
    // Shows the window modally over `owner`; returns when it is hidden or closed.
    static void present(QWidget* owner);
};
