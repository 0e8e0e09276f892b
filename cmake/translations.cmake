# Runs lupdate over the game's sources (src/ and app/) for the catalogues TS_FILES, one way for
# the translator and the lint test alike:
#   cmake -DLUPDATE=<lupdate> -DTS_FILES=<a.ts|b.ts> -DMODE=update -P cmake/translations.cmake
#     brings them up to date: new texts come in unfinished, for Qt Linguist, and those no longer
#     in the sources go (cmake --build <build> --target update_translations);
#   with -DMODE=check, those no longer in the sources stay, marked vanished, for the lint test
#     (tst_translations), which runs it over copies.
# Each text keeps its place in the sources by file and line (-locations relative), so that Qt
# Linguist and a translation platform show the code around it. The Russian catalogue,
# zembrit_ru.ts, holds only the plural forms: the texts themselves are Russian.
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
string(REPLACE "|" ";" ts_files "${TS_FILES}")
if(NOT LUPDATE OR NOT ts_files OR NOT MODE MATCHES "^(update|check)$")
  message(FATAL_ERROR
          "usage: cmake -DLUPDATE=... -DTS_FILES=a.ts|b.ts -DMODE=update|check -P translations.cmake")
endif()

set(options -locations relative -source-language ru_RU -silent)
if(MODE STREQUAL "update")
  list(APPEND options -no-obsolete)
endif()
set(translated)
set(plurals)
foreach(ts IN LISTS ts_files)
  get_filename_component(name ${ts} NAME_WE)
  if(name STREQUAL "zembrit_ru")
    list(APPEND plurals ${ts})
  else()
    list(APPEND translated ${ts})
  endif()
endforeach()
if(translated)
  execute_process(COMMAND ${LUPDATE} ${options} src app -ts ${translated}
                  WORKING_DIRECTORY ${source_dir} COMMAND_ERROR_IS_FATAL ANY)
endif()
if(plurals)
  execute_process(COMMAND ${LUPDATE} ${options} -pluralonly src app -ts ${plurals}
                  WORKING_DIRECTORY ${source_dir} COMMAND_ERROR_IS_FATAL ANY)
endif()
