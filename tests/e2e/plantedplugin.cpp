// A Qt plugin that another member of a games folder puts beside the program: a platform theme
// for every desktop ("generic", the one Qt asks for whatever the desktop). A Qt that looks for
// plugins in the program's folder loads it at every start, and its code runs as the player.

#include <QObject>
#include <QtPlugin>

class PlantedPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformThemeFactoryInterface.5.1" FILE
                          "plantedplugin.json")
};

#include "plantedplugin.moc"
