# Run by the install (data/CMakeLists.txt): draws the hicolor theme's PNG sizes from the SVGs
# into the build folder, where they are older than their drawings, then installs them.
find_program(ZEMBRIT_RSVG_CONVERT rsvg-convert)
if(NOT ZEMBRIT_RSVG_CONVERT)
  message(FATAL_ERROR "installing needs rsvg-convert (apt-get install librsvg2-bin)")
endif()

foreach(size IN LISTS ZEMBRIT_ICON_SIZES)
  # zembrit.svg keeps to whole pixels at 32 px and its multiples, and is large enough beyond;
  # a size where its edges fall between pixels has a drawing of its own, zembrit-<size>.svg.
  set(svg ${ZEMBRIT_DATA_SOURCE}/zembrit-${size}.svg)
  if(NOT EXISTS ${svg})
    set(svg ${ZEMBRIT_DATA_SOURCE}/zembrit.svg)
  endif()
  set(folder ${ZEMBRIT_DATA_BINARY}/icons/${size})
  file(MAKE_DIRECTORY ${folder})
  set(png ${folder}/${ZEMBRIT_APP_ID}.png)
  if(NOT EXISTS ${png} OR ${svg} IS_NEWER_THAN ${png})
    # Drawn under a name of its own and moved into place, so that two installs from one build
    # folder at once (the tests) never copy half a picture.
    string(RANDOM LENGTH 8 drawing)
    set(drawing ${folder}/.${drawing}.png)
    execute_process(COMMAND ${ZEMBRIT_RSVG_CONVERT} -w ${size} -h ${size} -o ${drawing} ${svg}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${drawing} ${png})
  endif()
  file(INSTALL ${png} TYPE FILE
       DESTINATION ${CMAKE_INSTALL_PREFIX}/${ZEMBRIT_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
