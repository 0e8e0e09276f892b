#include "platform/qt/gamelook.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Fusion keeps the pieces it draws (button faces, frames, gradients) in Qt's pixmap cache, keyed
// by the widget's palette, which is a new one for every widget made: the message and name boxes
// made anew each game filled the cache's default 10 MB with pieces never drawn again, and a
// smaller cache still kept a key for each. No piece outlives its window, and one is drawn anew
// in microseconds: the game keeps none.
constexpr int PixmapCacheKb = 0;

// The font a bare X server gives Qt applications (the generic Unix theme's).
QFont defaultFont()
{
    return QFont(QStringLiteral("Sans Serif"), 9);
}

} // namespace

GameLook::GameLook()
    : m_setAside{{"QT_QPA_PLATFORMTHEME", std::nullopt}, {"QT_STYLE_OVERRIDE", std::nullopt}}
{
    // Qt then skips the theme of the desktop it detects (gtk3 under GNOME, kde under Plasma).
    QApplication::setDesktopSettingsAware(false);
    // A theme or style named by the player is loaded whatever the line above says, and a style
    // plugin at construction; both would be replaced by the game's own at once.
    for (Variable& variable : m_setAside) {
        if (qEnvironmentVariableIsSet(variable.name))
            variable.value = qgetenv(variable.name);
        qunsetenv(variable.name);
    }
    // A global menu of the desktop would take the menu bar out of the main window.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

GameLook::~GameLook()
{
    restoreEnvironment();
}

void GameLook::apply()
{
    restoreEnvironment();
    if (QApplication::style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Fusion's light palette is the one a bare X server gives, dark desktop or not.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(defaultFont());
    QPixmapCache::setCacheLimit(PixmapCacheKb);
}

void GameLook::restoreEnvironment()
{
    if (m_restored)
        return;
    m_restored = true;
    for (const Variable& variable : m_setAside)
        if (variable.value)
            qputenv(variable.name, *variable.value);
}
