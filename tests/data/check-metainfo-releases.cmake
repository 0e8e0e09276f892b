# The AppStream file lists every entry of the changelog as a release, newest first, with the
# entry's items as its description:
#   cmake -DSOURCE=<top> -DMETAINFO=<built metainfo> -DWORK=<scratch folder>
#         -DAPPSTREAMCLI=<appstreamcli> [-DSTRICT=--strict] -P check-metainfo-releases.cmake
# First the template is filled from a changelog of three entries (items on two lines, a
# sub-item, a maintainer's name, a one-digit day, characters XML escapes) and compared with
# what it must say, and validated; then the built file is held against debian/changelog,
# read here by a pattern of its own.
cmake_minimum_required(VERSION 3.25)
foreach(name SOURCE METAINFO WORK APPSTREAMCLI)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} not given")
  endif()
endforeach()

function(releases_of file variable)
  file(READ ${file} text)
  if(NOT text MATCHES "  <releases>.*</releases>\n")
    message(FATAL_ERROR "${file} has no releases")
  endif()
  set(${variable} "${CMAKE_MATCH_0}" PARENT_SCOPE)
endfunction()

set(ZEMBRIT_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
include(${SOURCE}/cmake/release.cmake)
set(ZEMBRIT_APP_ID org.example.zembrit)
set(ZEMBRIT_LANGUAGES "    <lang percentage=\"100\">ru</lang>")
set(ZEMBRIT_DEVELOPER "<developer_name>The Zembrit developers</developer_name>")
if(STRICT)
  set(ZEMBRIT_DEVELOPER "<developer id=\"org.example\"><name>The Zembrit developers</name></developer>")
endif()
set(filled ${WORK}/three-releases.metainfo.xml)
configure_file(${SOURCE}/data/zembrit.metainfo.xml.in ${filled} @ONLY)
releases_of(${filled} got)
file(READ ${CMAKE_CURRENT_LIST_DIR}/releases.xml expected)
if(NOT got STREQUAL expected)
  message(FATAL_ERROR "from a changelog of three entries:\n${got}\nexpected:\n${expected}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${STRICT} --explain ${filled}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the releases of three entries do not validate")
endif()

# The real changelog: every heading's version, in order, is a release of the built file.
file(STRINGS ${SOURCE}/debian/changelog headings REGEX "^zembrit \\(")
set(versions)
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "^zembrit \\(([^)]+)\\).*" "\\1" version "${heading}")
  list(APPEND versions ${version})
endforeach()
releases_of(${METAINFO} built)
string(REGEX MATCHALL "<release version=\"[^\"]+\"" listed "${built}")
list(TRANSFORM listed REPLACE "<release version=\"([^\"]+)\"" "\\1")
if(NOT listed STREQUAL versions)
  message(FATAL_ERROR "debian/changelog has ${versions}, the AppStream file lists ${listed}")
endif()
list(LENGTH versions count)
message("${count} changelog entries, ${count} releases: ${listed}")
