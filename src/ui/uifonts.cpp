#include "uifonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The first of the wished families that is installed, alone, or all of them when none is.
// A QFont that names a family missing here (Tahoma on Linux) makes fontconfig search its
// fallbacks for every new font: that search is most of the font cost of the game's start.
QStringList installedFirst(const QStringList& wished)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wished)
        if (installed.contains(family, Qt::CaseInsensitive))
            return {family};
    return wished;
}

} // namespace

QFont uiFont(UiFont face, qreal pointSize, bool bold, bool underline)
{
    QFont font;
    switch (face) {
    case UiFont::Tahoma: {
        static const QStringList families =
            installedFirst({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("DejaVu Sans")});
        font.setFamilies(families);
        font.setStyleHint(QFont::SansSerif);
        break;
    }
    case UiFont::CourierNew: {
        static const QStringList families =
            installedFirst({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                            QStringLiteral("DejaVu Sans Mono")});
        font.setFamilies(families);
        font.setStyleHint(QFont::Monospace);
        break;
    }
    case UiFont::Fixedsys: {
        static const QStringList families =
            installedFirst({QStringLiteral("Fixedsys"), QStringLiteral("DejaVu Sans Mono"),
                            QStringLiteral("Liberation Mono")});
        font.setFamilies(families);
        font.setStyleHint(QFont::Monospace);
        font.setBold(true); // Fixedsys strokes are two pixels wide
        break;
    }
    }
    font.setPointSizeF(pointSize);
    if (bold)
        font.setBold(true);
    font.setUnderline(underline);
    return font;
}
