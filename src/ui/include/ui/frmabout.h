#pragma once

#include "modalwindow.h"
#include "platform/version.h"

#include <QString>

class ActiveLabel;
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

private:
    void Load(VersionNumbers version);
    void fitTexts();
    void frameMouseMove();

    Shell& m_shell;
    Dialogs& m_dialogs;
    QFrame* m_frame;
    QLabel* m_title;          // Label1
    ActiveLabel* m_mailLink;  // Label10
    ActiveLabel* m_webLink;   // Label11
    ActiveLabel* m_closeText; // Label8
};
