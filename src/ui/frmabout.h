#pragma once

#include "modalwindow.h"
#include "platform/version.h"

#include <QString>

class Dialogs;
class QFrame;
class QLabel;
class Shell;

// Hands DocName to the shell and returns the shell's answer unchanged.
int StartDoc(Shell& shell, const QString& DocName);
// Opens DocName through the shell; a failure is told in a message box.
void OpenLink(Shell& shell, Dialogs& dialogs, const QString& DocName);
// The message for a shell answer of 32 or less.
QString shellFailureMessage(int answer);

// The About window: title with the version, the keys, the author and two links.
// Label10, Label11 and Label8 turn their hover colour when the pointer moves over them and
// keep it until the pointer moves over the bare frame; nothing else changes the colours.
class frmAbout final : public ModalWindow {
    Q_OBJECT
public:
    // `shell` and `dialogs` must outlive the window.
    frmAbout(Shell& shell, Dialogs& dialogs, QWidget* owner = nullptr,
             VersionNumbers version = programVersion);

    // The window over `owner`, modally, created on first use; with the desktop's shell unless
    // one is given. Returns when it is hidden or closed.
    static void present(QWidget* owner, Dialogs& dialogs);
    static void present(QWidget* owner, Shell& shell, Dialogs& dialogs);

private:
    void Load(VersionNumbers version);
    void frameMouseMove();
    QLabel* addLabel(int number, int left, int top, int width, int height, const QString& text);

    Shell& m_shell;
    Dialogs& m_dialogs;
    QFrame* m_frame;
    QLabel* m_labels[12] = {}; // Label1 .. Label11 by number
};
