# Reads the release from the newest entry of debian/changelog, the one place it is typed:
#   ZEMBRIT_RELEASE           1.2.2 (the package's version, the About window's and --version's)
#   ZEMBRIT_RELEASE_MAJOR, ZEMBRIT_RELEASE_MINOR, ZEMBRIT_RELEASE_REVISION
#   ZEMBRIT_RELEASE_DATE      2026-12-13
#   ZEMBRIT_RELEASE_MONTH     December 2026 (the manual page)
#   ZEMBRIT_RELEASES          every entry, newest first, as the AppStream file's <releases>
# ZEMBRIT_CHANGELOG names another changelog when it is set before (the tests' own).
if(NOT DEFINED ZEMBRIT_CHANGELOG)
  set(ZEMBRIT_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
endif()
get_filename_component(ZEMBRIT_CHANGELOG ${ZEMBRIT_CHANGELOG} ABSOLUTE)
if(NOT CMAKE_SCRIPT_MODE_FILE)
  # A new entry configures the build again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZEMBRIT_CHANGELOG})
endif()

# Reads the first line of the changelog that `filter` finds, split by `pattern` into
# CMAKE_MATCH_1 to CMAKE_MATCH_3, or stops the build saying that it has no `what`.
function(zembrit_changelog_line filter pattern what)
  file(STRINGS ${ZEMBRIT_CHANGELOG} line REGEX "${filter}" LIMIT_COUNT 1)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "${ZEMBRIT_CHANGELOG}: no ${what}")
  endif()
  foreach(n 1 2 3)
    set(CMAKE_MATCH_${n} ${CMAKE_MATCH_${n}} PARENT_SCOPE)
  endforeach()
endfunction()

# A number of one or two digits as two: 7 as 07.
function(zembrit_two_digits variable)
  string(REGEX REPLACE "^0*([0-9])$" "0\\1" digits "${${variable}}")
  set(${variable} ${digits} PARENT_SCOPE)
endfunction()

set(zembrit_months January February March April May June July August September October November
                   December)
set(zembrit_abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# The date of a closing line's day, month abbreviation and year: `variable` as 2026-12-13,
# `variable`_MONTH as December 2026.
function(zembrit_changelog_date variable day abbreviation year)
  list(FIND zembrit_abbreviations ${abbreviation} month)
  if(month LESS 0)
    message(FATAL_ERROR "${ZEMBRIT_CHANGELOG}: no month called ${abbreviation}")
  endif()
  list(GET zembrit_months ${month} name)
  set(${variable}_MONTH "${name} ${year}" PARENT_SCOPE)
  math(EXPR month "${month} + 1")
  zembrit_two_digits(month)
  zembrit_two_digits(day)
  set(${variable} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

# The text of a changelog line for XML.
function(zembrit_xml_text variable text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# The newest entry's heading: "zembrit (1.2.2) unstable; urgency=medium".
zembrit_changelog_line("^zembrit " "^zembrit \\(([0-9]+)\\.([0-9]+)\\.([0-9]+)\\) "
                       "first line \"zembrit (X.Y.Z) ...\"")
set(ZEMBRIT_RELEASE_MAJOR ${CMAKE_MATCH_1})
set(ZEMBRIT_RELEASE_MINOR ${CMAKE_MATCH_2})
set(ZEMBRIT_RELEASE_REVISION ${CMAKE_MATCH_3})
set(ZEMBRIT_RELEASE ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3})

# Its closing line: " -- Name <mail>  Sun, 13 Dec 2026 12:00:00 +0000".
set(zembrit_closing ">  [A-Z][a-z][a-z], +([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
zembrit_changelog_line("^ -- " "${zembrit_closing}" "date in the entry's closing line")
zembrit_changelog_date(ZEMBRIT_RELEASE_DATE ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
set(ZEMBRIT_RELEASE_MONTH "${ZEMBRIT_RELEASE_DATE_MONTH}")

# Every entry: its heading's version, its items ("  * ...", continued on lines indented further;
# a sub-item "    - ..." an item of its own) and its closing line's date. The lines are split
# by hand, since a CMake list would also split at the semicolons and brackets they may hold.
file(READ ${ZEMBRIT_CHANGELOG} zembrit_text)
set(ZEMBRIT_RELEASES "  <releases>\n")
set(zembrit_version)
set(zembrit_items)
while(NOT zembrit_text STREQUAL "")
  string(FIND "${zembrit_text}" "\n" zembrit_end)
  if(zembrit_end LESS 0)
    set(zembrit_line "${zembrit_text}")
    set(zembrit_text "")
  else()
    string(SUBSTRING "${zembrit_text}" 0 ${zembrit_end} zembrit_line)
    math(EXPR zembrit_end "${zembrit_end} + 1")
    string(SUBSTRING "${zembrit_text}" ${zembrit_end} -1 zembrit_text)
  endif()
  if(zembrit_line MATCHES "^[a-z0-9][a-z0-9+.-]* \\(([^)]+)\\) ")
    set(zembrit_version "${CMAKE_MATCH_1}")
    set(zembrit_items "")
    set(zembrit_item "")
  elseif(zembrit_line MATCHES "^(  \\*|    +[-+*]) (.*)$")
    if(NOT zembrit_item STREQUAL "")
      string(APPEND zembrit_items "          <li>${zembrit_item}</li>\n")
    endif()
    zembrit_xml_text(zembrit_item "${CMAKE_MATCH_2}")
  elseif(zembrit_line MATCHES "^    +(.*)$" AND NOT zembrit_item STREQUAL "")
    zembrit_xml_text(zembrit_more "${CMAKE_MATCH_1}")
    string(APPEND zembrit_item " ${zembrit_more}")
  elseif(zembrit_line MATCHES "^ -- .*${zembrit_closing}")
    if(zembrit_version STREQUAL "")
      message(FATAL_ERROR "${ZEMBRIT_CHANGELOG}: a closing line without a heading")
    endif()
    zembrit_changelog_date(zembrit_date ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
    if(NOT zembrit_item STREQUAL "")
      string(APPEND zembrit_items "          <li>${zembrit_item}</li>\n")
    endif()
    zembrit_xml_text(zembrit_version "${zembrit_version}")
    set(zembrit_release "    <release version=\"${zembrit_version}\" date=\"${zembrit_date}\"")
    if(zembrit_items STREQUAL "")
      string(APPEND ZEMBRIT_RELEASES "${zembrit_release}/>\n")
    else()
      string(APPEND ZEMBRIT_RELEASES "${zembrit_release}>\n      <description>\n        <ul>\n"
                                     "${zembrit_items}        </ul>\n      </description>\n"
                                     "    </release>\n")
    endif()
    set(zembrit_version "")
    set(zembrit_item "")
  endif()
endwhile()
string(APPEND ZEMBRIT_RELEASES "  </releases>")
