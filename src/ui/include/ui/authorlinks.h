#pragma once

#include <QStringView>
#include <QtGlobal>

// Who made the program and where to reach them, as the About window shows it. A link's text
// is at the same time the address handed to the desktop.
namespace AuthorLinks {
// In the player's language: tr(authorLine) in the About window.
inline constexpr const char authorLine[] = QT_TRANSLATE_NOOP("frmAbout", "Разработчики Zembrit:");
inline constexpr QStringView mailLink = u"mailto:zembrit@example.org";
inline constexpr QStringView webLink = u"https://zembrit.example.org";
} // namespace AuthorLinks
