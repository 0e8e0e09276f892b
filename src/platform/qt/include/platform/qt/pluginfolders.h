#pragma once

// The program's folder may be one that others write, a family's games folder: whatever they put
// there would run in every player's game, or hold its start. So Qt takes nothing from it, and
// this is the one place that says why; the parts are
// - here: Qt takes plugins (platform, theme, input method, style, image formats) from the folder
//   that holds the program as well as from its own; the game takes them from Qt's own plugin
//   folder and from those the player names alone: the folders of QT_PLUGIN_PATH other than the
//   program's own, and the folder that -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH names
//   for the platform plugin;
// - qt.conf.in, compiled in by this folder's CMakeLists.txt: Qt reads its paths from the
//   resource :/qt/etc/qt.conf instead of a qt.conf or qt6.conf beside the program;
// - gamelook.h and setAsideLookOptions() (platform/commandline.h): for the game's own look, no
//   platform theme or style that the desktop or the player names is loaded at all, from any
//   folder.
//
// Called before the application is constructed: its construction loads plugins already.
void keepPluginsOutOfTheProgramsFolder();
