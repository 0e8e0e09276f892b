#pragma once

#include "control/mainwindowport.h"
#include "platform/qt/qtsystem.h"
#include "platform/scorebox.h"

#include <QMainWindow>
#include <functional>

class Ml;
class QAction;
class QLabel;
class Surface;
class WellView;

// The main window: the well, the score under it and the five menu items. It turns Qt's
// events into calls of the game control and does nothing else of its own.
class frmMain final : public QMainWindow, public MainWindowPort, private ScoreBox {
    Q_OBJECT
public:
    explicit frmMain(QString recordsFolder, QWidget* parent = nullptr);
    ~frmMain() override;

    void attach(Ml& ml);

    Surface& surface();
    ScoreBox& scoreBox() { return *this; }
    Dialogs& dialogs() { return m_dialogs; }
    WellView* well() const { return m_well; }
    QAction* menuAction(MenuItem item) const;

    // What ending the program does; tests replace it.
    void setProgramEnd(std::function<void()> end) { m_programEnd = std::move(end); }

    // MainWindowPort
    void setMenuEnabled(MenuItem item, bool enabled) override;
    void focusWell() override;
    void showAbout() override;
    void showRecords() override;
    void endProgram() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString text() const override;
    void setText(const QString& text) override;

    QString m_recordsFolder;
    QtDialogs m_dialogs;
    WellView* m_well;
    QLabel* m_score;
    QAction* m_actions[5] = {};
    Ml* m_ml = nullptr;
    std::function<void()> m_programEnd = [] { endProgramNow(); };
};
