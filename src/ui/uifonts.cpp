#include "uifonts.h"

#include <QStringList>

QFont uiFont(UiFont face, qreal pointSize, bool bold, bool underline)
{
    QFont font;
    switch (face) {
    case UiFont::Tahoma:
        font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("DejaVu Sans")});
        font.setStyleHint(QFont::SansSerif);
        break;
    case UiFont::CourierNew:
        font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                          QStringLiteral("DejaVu Sans Mono")});
        font.setStyleHint(QFont::Monospace);
        break;
    case UiFont::Fixedsys:
        font.setFamilies({QStringLiteral("Fixedsys"), QStringLiteral("DejaVu Sans Mono"),
                          QStringLiteral("Liberation Mono")});
        font.setStyleHint(QFont::Monospace);
        font.setBold(true); // Fixedsys strokes are two pixels wide
        break;
    }
    font.setPointSizeF(pointSize);
    if (bold)
        font.setBold(true);
    font.setUnderline(underline);
    return font;
}
