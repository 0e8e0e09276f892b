#pragma once

#include "control/command.h"
#include "control/mainwindowport.h"
#include "ui/labelscorebox.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class Dialogs;
class Ml;
class QAction;
class QLabel;
class RecordsBook;
class Shell;
class Surface;
class WellView;
class frmAbout;
class frmRec;
struct RecordsListing;

// The main window: the well, the score under it and the five menu items. It turns Qt's
// events into the game's commands (ui/commandkeys.h) and hands each to the game control, which
// decides when it acts; it does nothing else of its own. It owns the About and records windows:
// each is created on first use, kept while hidden, and deleted when closed by its close box, so
// that the next use creates it afresh.
class frmMain final : public QMainWindow, public MainWindowPort {
    Q_OBJECT
public:
    // `records` is read for the records command; `shell` opens the About window's links;
    // `dialogs` shows the messages of the windows. All three must outlive the window.
    // `programEnd` is what ending the program does.
    frmMain(RecordsBook& records, Shell& shell, Dialogs& dialogs, std::function<void()> programEnd,
            QWidget* parent = nullptr);
    ~frmMain() override;

    void attach(Ml& ml);

    Surface& surface();
    ScoreBox& scoreBox() { return *m_scoreBox; }
    WellView* well() const { return m_well; }
    // The item that gives the command; none for a command without one.
    QAction* menuAction(Command command) const;

    // MainWindowPort
    void setMenuEnabled(Command command, bool enabled) override;
    bool isMenuEnabled(Command command) const override;
    void focusWell() override;
    void showAbout() override;
    void showRecords() override;
    void showGameOver() override;
    void announcePause(bool paused) override;
    void endProgram() override;

    // What showRecords() does with the listing it has read: a message when there is no list
    // to show, otherwise the records window, modally.
    void showRecords(const RecordsListing& listing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct MenuEntry {
        Command command;
        QAction* action;
        // The underlined letter of its caption, upper case; none without one.
        QChar mnemonic;
    };
    void give(Command command, CommandSource source);

    RecordsBook& m_book;
    Shell& m_shell;
    Dialogs& m_dialogs;
    WellView* m_well;
    QLabel* m_score;
    std::unique_ptr<LabelScoreBox> m_scoreBox;
    std::vector<MenuEntry> m_menu; // in the menu bar's order
    Ml* m_ml = nullptr;
    QPointer<frmAbout> m_about;
    QPointer<frmRec> m_records;
    std::function<void()> m_programEnd;
};
