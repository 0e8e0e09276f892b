# Run by the install (data/CMakeLists.txt): draws the hicolor theme's PNG sizes from the SVGs
# and compresses the manual page and the changelog, into the build folder where they are older
# than their sources, then installs them.
find_program(ZEMBRIT_RSVG_CONVERT rsvg-convert)
find_program(ZEMBRIT_GZIP gzip)
if(NOT ZEMBRIT_RSVG_CONVERT OR NOT ZEMBRIT_GZIP)
  message(FATAL_ERROR "installing needs rsvg-convert and gzip (apt-get install librsvg2-bin gzip)")
endif()

function(zembrit_make output source)
  if(NOT EXISTS ${output} OR ${source} IS_NEWER_THAN ${output})
    execute_process(${ARGN} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endfunction()

foreach(size IN LISTS ZEMBRIT_ICON_SIZES)
  # 16 px has a drawing of its own that keeps to whole pixels; the others are multiples of 32 px
  # or large enough not to need one.
  if(size EQUAL 16)
    set(svg ${ZEMBRIT_DATA_SOURCE}/zembrit-16.svg)
  else()
    set(svg ${ZEMBRIT_DATA_SOURCE}/zembrit.svg)
  endif()
  set(folder ${ZEMBRIT_DATA_BINARY}/icons/${size})
  file(MAKE_DIRECTORY ${folder})
  set(png ${folder}/${ZEMBRIT_APP_ID}.png)
  zembrit_make(${png} ${svg} COMMAND ${ZEMBRIT_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg})
  file(INSTALL ${png} TYPE FILE
       DESTINATION ${CMAKE_INSTALL_PREFIX}/${ZEMBRIT_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Compressed without a name or time stamp, so that two builds give the same bytes.
foreach(name zembrit.6 changelog)
  set(page ${ZEMBRIT_DATA_BINARY}/${name})
  zembrit_make(${page}.gz ${page} COMMAND ${ZEMBRIT_GZIP} -9nc ${page} OUTPUT_FILE ${page}.gz)
endforeach()
file(INSTALL ${ZEMBRIT_DATA_BINARY}/zembrit.6.gz TYPE FILE
     DESTINATION ${CMAKE_INSTALL_PREFIX}/${ZEMBRIT_MANDIR}/man6)
# A native package: its changelog is changelog.gz, beside the copyright that follows LICENSE.
file(INSTALL ${ZEMBRIT_DATA_BINARY}/changelog.gz TYPE FILE
     DESTINATION ${CMAKE_INSTALL_PREFIX}/${ZEMBRIT_DATADIR}/doc/zembrit)
