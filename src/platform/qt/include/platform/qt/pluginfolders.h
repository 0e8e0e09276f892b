#pragma once

// Qt takes plugins (platform, theme, input method, style, image formats) from the folder that
// holds the program as well as from its own, and reads its paths from a qt.conf or qt6.conf
// there. That folder may be one that others write, a family's games folder: whatever they put
// there would run in every player's game, or hold its start. So the game reads its paths from
// the qt.conf compiled into it (the resource :/qt/etc/qt.conf, which Qt reads instead of any
// file), and takes plugins from Qt's own plugin folder and from those the player names: the
// folders of QT_PLUGIN_PATH other than the program's own, and the folder that
// -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH names for the platform plugin.
//
// Called before the application is constructed: its construction loads plugins already.
void keepPluginsOutOfTheProgramsFolder();
