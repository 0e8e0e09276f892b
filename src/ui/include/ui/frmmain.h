#pragma once

#include "control/command.h"
#include "control/mainwindowport.h"
#include "ui/labelscorebox.h"

#include <QMainWindow>
#include <QPointer>
#include <deque>
#include <functional>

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
// events into the game's commands (ui/commandkeys.h) and does nothing else of its own. A command
// that may open a window (the About and records items and keys) returns at once and reaches the
// game control right after, from the event loop; commands given meanwhile follow it in order. It
// owns the About and records windows: each is created on first use, kept while hidden, and deleted
// when closed by its close box, so that the next use creates it afresh.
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
    QAction* menuAction(MenuItem item) const;

    // MainWindowPort
    void setMenuEnabled(MenuItem item, bool enabled) override;
    bool isMenuEnabled(MenuItem item) const override;
    void focusWell() override;
    void showAbout() override;
    void showRecords() override;
    void endProgram() override;

    // What showRecords() does with the listing it has read: a message when there is no list
    // to show, otherwise the records window, modally.
    void showRecords(const RecordsListing& listing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A command from the menu bar or a key on the well.
    struct Given {
        Command command;
        CommandSource source;
    };
    void give(Given given);
    void performWaiting();

    RecordsBook& m_book;
    Shell& m_shell;
    Dialogs& m_dialogs;
    WellView* m_well;
    QLabel* m_score;
    std::optional<LabelScoreBox> m_scoreBox;
    QAction* m_actions[5] = {};
    // For an item whose underlined letter is Cyrillic, the Latin letter on its key (Qt::Key_G
    // for «&Пуск»); 0 for the others.
    int m_latinMnemonics[5] = {};
    Ml* m_ml = nullptr;
    QPointer<frmAbout> m_about;
    QPointer<frmRec> m_records;
    std::function<void()> m_programEnd;
    std::deque<Given> m_waiting;
};
