# The committed Tiled project matches a fresh export, so designers open what the game knows.
# Refresh it with: build/release/treadfire --export-tiled-project assets/levels
execute_process(COMMAND ${TREADFIRE} --export-tiled-project ${OUT_DIR} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "treadfire --export-tiled-project failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/treadfire.tiled-project ${COMMITTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is out of date with the game's templates; refresh it with\n"
                      "  build/release/treadfire --export-tiled-project assets/levels")
endif()
