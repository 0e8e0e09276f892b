# zembrit_catalogues(TARGET TS_FILE...): a static library of the game's catalogues, compiled by
# lrelease into the program as :/i18n/zembrit_<code>.qm, with builtCatalogues()
# ("catalogues/catalogues.h"), their codes, known when the program is built: the game finds its
# languages without listing a folder. The catalogues are named translations/zembrit_<code>.ts.
set(ZEMBRIT_CATALOGUES_TEMPLATES ${CMAKE_CURRENT_LIST_DIR})
function(zembrit_catalogues target)
  set(codes)
  foreach(ts IN LISTS ARGN)
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^zembrit_" "" code ${name})
    string(APPEND codes "QStringLiteral(\"${code}\"), ")
  endforeach()
  set(ZEMBRIT_CATALOGUE_CODES ${codes})
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target})
  configure_file(${ZEMBRIT_CATALOGUES_TEMPLATES}/catalogues.h.in
                 ${generated}/include/catalogues/catalogues.h COPYONLY)
  configure_file(${ZEMBRIT_CATALOGUES_TEMPLATES}/catalogues.cpp.in ${generated}/catalogues.cpp
                 @ONLY)
  add_library(${target} STATIC ${generated}/catalogues.cpp)
  target_include_directories(${target} PUBLIC ${generated}/include)
  target_link_libraries(${target} PUBLIC Qt6::Core)
  # lrelease by hand, each library's into a folder of its own: a catalogue may be in several
  # (the tests' game adds pseudo-languages), and may be made by the build itself.
  set(qm_files)
  # lrelease makes no folder; Ninja would, Make does not.
  file(MAKE_DIRECTORY ${generated}/i18n)
  foreach(ts IN LISTS ARGN)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${generated}/i18n/${name}.qm)
    add_custom_command(OUTPUT ${qm}
                       COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
                       DEPENDS ${ts} Qt6::lrelease VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  qt_add_resources(${target} ${target} PREFIX /i18n BASE ${generated}/i18n FILES ${qm_files})
endfunction()
