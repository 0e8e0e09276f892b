#pragma once

#include <QByteArray>
#include <optional>

// The game's windows and boxes show the same pixels on every desktop: Qt's own Fusion style,
// its light palette and the default font of a bare X server, whatever platform theme, widget
// style, colour scheme or font the desktop offers. Only the scale factor follows the desktop.
//
// Made before the application is constructed, so that Qt loads no desktop theme at all (a
// theme whose palette, style and fonts are overridden would only cost start-up time and
// memory: the GTK one brings GTK into the process); apply() once it is constructed.
class GameLook {
public:
    GameLook();
    ~GameLook();
    GameLook(const GameLook&) = delete;
    GameLook& operator=(const GameLook&) = delete;

    // Gives the player's theme and style variables back to the environment, for the programs
    // the game starts (the link handler), and sets the look for the whole application.
    void apply();

private:
    void restoreEnvironment();

    struct Variable {
        const char* name;
        std::optional<QByteArray> value;
    };
    Variable m_setAside[2];
    bool m_restored = false;
};
