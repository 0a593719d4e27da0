# Runs the native asset generators for the browser build (configuring the native build first
# when it does not exist yet).
if(NOT EXISTS ${NATIVE_BUILD}/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset release WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the native build in ${NATIVE_BUILD} failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${NATIVE_BUILD} --target treadfire_assets RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generating the assets in ${NATIVE_BUILD} failed")
endif()
