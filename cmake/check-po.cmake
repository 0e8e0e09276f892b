# The lint test of the gettext catalogues (data/po/): zembrit.pot holds the texts the templates
# have now, as xgettext reads them (cmake/po.cmake), and each language of LINGUAS translates
# every one of them, none fuzzy.
#   cmake -DXGETTEXT=... -DMSGCMP=... -DMSGFMT=... -DWORK=<scratch folder> -P check-po.cmake
get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(po ${source_dir}/data/po)
file(MAKE_DIRECTORY ${WORK})
set(fresh ${WORK}/zembrit.pot)
set(common --from-code=UTF-8 --package-name=zembrit --no-wrap -o ${fresh})
execute_process(COMMAND ${XGETTEXT} ${common} --language=Desktop data/zembrit.desktop.in
                WORKING_DIRECTORY ${source_dir} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${XGETTEXT} ${common} --join-existing
                        --its=/usr/share/gettext/its/metainfo.its data/zembrit.metainfo.xml.in
                WORKING_DIRECTORY ${source_dir} COMMAND_ERROR_IS_FATAL ANY)
set(faults)
# The same texts both ways: none missing, none left over.
foreach(pair "${po}/zembrit.pot;${fresh}" "${fresh};${po}/zembrit.pot")
  list(GET pair 0 have)
  list(GET pair 1 wanted)
  execute_process(COMMAND ${MSGCMP} --use-untranslated ${have} ${wanted}
                  RESULT_VARIABLE failed ERROR_VARIABLE errors)
  if(failed)
    string(APPEND faults "${errors}")
  endif()
endforeach()
file(STRINGS ${po}/LINGUAS languages REGEX "^[^#]")
foreach(language IN LISTS languages)
  execute_process(COMMAND ${MSGCMP} ${po}/${language}.po ${po}/zembrit.pot
                  RESULT_VARIABLE failed ERROR_VARIABLE errors)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${po}/${language}.po
                  RESULT_VARIABLE bad ERROR_VARIABLE statistics)
  if(failed OR bad OR statistics MATCHES "fuzzy|untranslated")
    string(APPEND faults "${language}.po: ${errors}${statistics}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}\nBring them up to date with cmake --build <build folder> "
                      "--target update_translations, then translate (README, Languages).")
endif()
