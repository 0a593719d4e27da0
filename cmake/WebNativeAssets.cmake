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

# The page packs these folders when it links; this stamp changes with any of their files, so a
# changed level or sound packs the page again.
set(listing "")
foreach(root ${SOURCE_DIR}/assets ${NATIVE_BUILD}/assets)
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${root}/*)
  foreach(f ${files})
    file(TIMESTAMP ${f} stamp "%s")
    file(SIZE ${f} size)
    string(APPEND listing "${f} ${stamp} ${size}\n")
  endforeach()
endforeach()
string(SHA1 digest "${listing}")
set(old "")
if(EXISTS ${STAMP})
  file(READ ${STAMP} old)
endif()
if(NOT old STREQUAL digest)
  file(WRITE ${STAMP} "${digest}")
endif()
