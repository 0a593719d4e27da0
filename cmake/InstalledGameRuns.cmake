# Installs the build into a fresh prefix and runs the installed game there, headless.
# -DBINARY_DIR=<build> -DPREFIX=<empty folder>
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${rc})")
endif()
include(GNUInstallDirs)
foreach(file ${CMAKE_INSTALL_BINDIR}/treadfire
             ${CMAKE_INSTALL_DATADIR}/applications/treadfire.desktop
             ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/treadfire.svg
             ${CMAKE_INSTALL_DATADIR}/treadfire/assets/scenes
             ${CMAKE_INSTALL_DATADIR}/treadfire/assets/atlas)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()
# Away from the build tree, so only the installed data can be found.
execute_process(COMMAND ${PREFIX}/${CMAKE_INSTALL_BINDIR}/treadfire --headless --frames 30 --scene level_1
                        --save-dir ${PREFIX}/save
                WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}):\n${out}\n${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
