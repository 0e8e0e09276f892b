# Brings the gettext catalogues of the desktop entry and the AppStream file (data/po/) up to
# date with their templates, as GNOME's and KDE's games keep theirs: xgettext writes
# zembrit.pot from the texts a translator translates (the entry's Name, GenericName, Comment,
# Keywords and its action's Name; the AppStream name, summary, description and captions, by
# AppStream's own rules), and msgmerge carries each language's <code>.po over to it.
#   cmake -DXGETTEXT=<xgettext> -DMSGMERGE=<msgmerge> -P cmake/po.cmake
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(po ${source_dir}/data/po)
if(NOT XGETTEXT OR NOT MSGMERGE)
  message(FATAL_ERROR "usage: cmake -DXGETTEXT=... -DMSGMERGE=... -P po.cmake")
endif()
set(common --from-code=UTF-8 --package-name=zembrit --msgid-bugs-address=zembrit@example.org
           --add-comments --sort-by-file --no-wrap -o ${po}/zembrit.pot)
execute_process(COMMAND ${XGETTEXT} ${common} --language=Desktop data/zembrit.desktop.in
                WORKING_DIRECTORY ${source_dir} COMMAND_ERROR_IS_FATAL ANY)
# The template's name is not yet the one AppStream's rules are found by.
execute_process(COMMAND ${XGETTEXT} ${common} --join-existing
                        --its=/usr/share/gettext/its/metainfo.its data/zembrit.metainfo.xml.in
                WORKING_DIRECTORY ${source_dir} COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${po}/LINGUAS languages REGEX "^[^#]")
foreach(language IN LISTS languages)
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --no-wrap --sort-by-file
                          ${po}/${language}.po ${po}/zembrit.pot
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
