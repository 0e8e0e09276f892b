#pragma once

#include <QByteArray>
#include <optional>

// The game paints every pixel with QPainter into shared memory. On Wayland, Qt's default
// client buffer integration (EGL) would load a graphics driver it never uses: Mesa's driver
// and its compiler, half the start-up work and more than half the memory. So Qt is told to
// use none, unless the player named one in QT_WAYLAND_CLIENT_BUFFER_INTEGRATION (that one is
// used, as in any Qt program), or the desktop is GNOME: its compositor draws no window frames,
// and Qt 6.4 draws them only with the integration loaded.
//
// Made before the application is constructed; settle() once it is, before the first window:
// Qt then makes its choice, and the environment is the player's again for the programs the
// game starts (the link handler).
class GraphicsDriver {
public:
    GraphicsDriver();
    ~GraphicsDriver();
    GraphicsDriver(const GraphicsDriver&) = delete;
    GraphicsDriver& operator=(const GraphicsDriver&) = delete;

    void settle();

private:
    bool m_chosen = false;
};
