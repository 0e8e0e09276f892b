// A plain Qt window of the main window's shape: menu bar with five items, the white well in
// the client area below it, as game/wellgeometry.h gives them, and the two labels under the well.
// No game behind it.
#include "game/wellgeometry.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

#ifdef BASELINE_GAME_FONTS
// Families are tried in order, the first one present being used; built only with
// BASELINE_GAME_FONTS defined, otherwise the labels keep Qt's default font.
QFont labelFont(qreal pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // CustomizeWindowHint with only the title, system menu and close hints leaves the minimise and
    // maximise buttons off the frame.
    QMainWindow window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Zembrit baseline"));
    for (const char* caption : {"&Пуск", "П&ауза", "&О программе", "&Рекорды", "&Выход"})
        window.menuBar()->addAction(QString::fromUtf8(caption));
    // Index 1 is the second caption, the pause item, which starts greyed.
    window.menuBar()->actions().at(1)->setEnabled(false);

    auto* client = new QWidget(&window);
    // The window's own fixed size is taken from this one below: the same width, and this height
    // plus the menu bar's.
    client->setFixedSize(MainClientWidthPx, MainClientHeightPx);

    auto* well = new QWidget(client);
    well->setGeometry(WellLeftPx, 0, WellWidthPx, WellHeightPx);
    QPalette white = well->palette();
    white.setColor(QPalette::Window, Qt::white);
    well->setPalette(white);
    // Without auto-fill the white set in the palette would not be painted behind the well.
    well->setAutoFillBackground(true);
    // StrongFocus lets the well take the keyboard focus, which it is given just before the window
    // shows.
    well->setFocusPolicy(Qt::StrongFocus);

    auto* caption = new QLabel(QStringLiteral("Ваши очки:"), client);
    caption->setGeometry(8, 493, 161, 25);
    caption->setAlignment(Qt::AlignCenter);
    auto* score = new QLabel(client);
    score->setGeometry(176, 488, 101, 33);
    score->setAlignment(Qt::AlignCenter);
    score->setFrameStyle(QFrame::Panel | QFrame::Sunken);
#ifdef BASELINE_GAME_FONTS
    caption->setFont(labelFont(15.75));
    score->setFont(labelFont(18));
#endif

    window.setCentralWidget(client);
    // Fixed, so the window cannot be resized; the menu bar's size hint stands for its height, as
    // the bar is not laid out before showing.
    window.setFixedSize(client->width(), client->height() + window.menuBar()->sizeHint().height());
    // With no screen the window keeps the position the system gives it; otherwise a rectangle of
    // the window's size is centred on the screen's available area and its top-left becomes the
    // position.
    if (const QScreen* screen = window.screen()) {
        QRect frame(QPoint(), window.size());
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    well->setFocus();
    window.show();
    return app.exec();
}
