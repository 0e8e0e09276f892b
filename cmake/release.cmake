# Reads the release from the newest entry of debian/changelog, the one place it is typed:
#   ZEMBRIT_RELEASE           1.2.2 (the package's version, the About window's and --version's)
#   ZEMBRIT_RELEASE_MAJOR, ZEMBRIT_RELEASE_MINOR, ZEMBRIT_RELEASE_REVISION
#   ZEMBRIT_RELEASE_DATE      2026-12-13 (the AppStream release)
#   ZEMBRIT_RELEASE_MONTH     December 2026 (the manual page)
set(ZEMBRIT_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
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

# The newest entry's heading: "zembrit (1.2.2) unstable; urgency=medium".
zembrit_changelog_line("^zembrit " "^zembrit \\(([0-9]+)\\.([0-9]+)\\.([0-9]+)\\) "
                       "first line \"zembrit (X.Y.Z) ...\"")
set(ZEMBRIT_RELEASE_MAJOR ${CMAKE_MATCH_1})
set(ZEMBRIT_RELEASE_MINOR ${CMAKE_MATCH_2})
set(ZEMBRIT_RELEASE_REVISION ${CMAKE_MATCH_3})
set(ZEMBRIT_RELEASE ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3})

# Its closing line: " -- Name <mail>  Sun, 13 Dec 2026 12:00:00 +0000".
zembrit_changelog_line("^ -- " ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) "
                       "date in the entry's closing line")
set(zembrit_day ${CMAKE_MATCH_1})
set(zembrit_year ${CMAKE_MATCH_3})
set(zembrit_months January February March April May June July August September October November
                   December)
set(zembrit_abbreviations Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND zembrit_abbreviations ${CMAKE_MATCH_2} zembrit_month)
if(zembrit_month LESS 0)
  message(FATAL_ERROR "${ZEMBRIT_CHANGELOG}: no month called ${CMAKE_MATCH_2}")
endif()
list(GET zembrit_months ${zembrit_month} zembrit_month_name)
set(ZEMBRIT_RELEASE_MONTH "${zembrit_month_name} ${zembrit_year}")
math(EXPR zembrit_month "${zembrit_month} + 1")
zembrit_two_digits(zembrit_month)
zembrit_two_digits(zembrit_day)
set(ZEMBRIT_RELEASE_DATE ${zembrit_year}-${zembrit_month}-${zembrit_day})
