#pragma once

#include <QFont>

// The faces the windows were drawn with, each followed by free faces that are close in width
// and carry Cyrillic, for systems that lack the original.
enum class UiFont { Tahoma, CourierNew, Fixedsys };

QFont uiFont(UiFont face, qreal pointSize, bool bold = false, bool underline = false);
