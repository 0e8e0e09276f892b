#pragma once

#include <QStringView>

// Who made the program and where to reach them, as the About window shows it. A link's text
// is at the same time the address handed to the desktop.
namespace AuthorLinks {
inline constexpr QStringView authorLine = u"Разработчики Zembrit:";
inline constexpr QStringView mailLink = u"mailto:zembrit@example.org";
inline constexpr QStringView webLink = u"https://zembrit.example.org";
} // namespace AuthorLinks
