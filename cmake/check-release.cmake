# Fails when the README names another release than debian/changelog's newest entry: the
# package files "zembrit_X.Y.Z_amd64.deb" and "zembrit-dbgsym_X.Y.Z_amd64.deb" and the version
# line "Zembrit X.Y.Z".
#   cmake -P cmake/check-release.cmake
include(${CMAKE_CURRENT_LIST_DIR}/release.cmake)
set(readme ${CMAKE_CURRENT_LIST_DIR}/../README.md)
file(STRINGS ${readme} lines)
set(line_number 0)
set(mentions 0)
set(wrong 0)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  string(REGEX MATCHALL "zembrit(-dbgsym)?_[0-9.]+_|Zembrit [0-9]+\\.[0-9.]*[0-9]" found
               "${line}")
  foreach(mention IN LISTS found)
    math(EXPR mentions "${mentions} + 1")
    string(REGEX REPLACE "^zembrit(-dbgsym)?_|^Zembrit |_$" "" version "${mention}")
    if(NOT version STREQUAL ZEMBRIT_RELEASE)
      message("README.md:${line_number}: ${mention} is not release ${ZEMBRIT_RELEASE}")
      math(EXPR wrong "${wrong} + 1")
    endif()
  endforeach()
endforeach()
if(mentions EQUAL 0)
  message(FATAL_ERROR "README.md names no release, not even the package file to install")
endif()
if(wrong)
  message(FATAL_ERROR
          "the release is ${ZEMBRIT_RELEASE}, from the newest entry of debian/changelog")
endif()
message("README.md names release ${ZEMBRIT_RELEASE} ${mentions} times, as debian/changelog")
