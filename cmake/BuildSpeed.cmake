# Full builds (CI, a fresh clone) are dominated by parsing the same headers again for every
# source file. Two remedies, both plain CMake and compiler-neutral:
#  - unity builds: the sources of one folder are compiled together, in chunks of at most
#    TREADFIRE_UNITY_CHUNK files. File-local helpers (anonymous namespaces, statics) therefore
#    need names that are unique within their folder.
#  - precompiled headers for the heavy third-party and standard headers, per target.
# -DTREADFIRE_UNITY=OFF builds file by file again (handy to find such a clash quickly).
option(TREADFIRE_UNITY "Compile the sources of each folder together" ON)
set(TREADFIRE_UNITY_CHUNK 12 CACHE STRING "Most source files compiled together in one unity unit")

function(treadfire_unity_build target)
  if(NOT TREADFIRE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC takes the included sources for headers and warns when a test fixture in an anonymous
  # namespace is a base of the (external) test class; in a unity unit that is expected.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  list(SORT sources)
  set(count_in_folder "")
  foreach(source ${sources})
    if(NOT source MATCHES "\\.(cpp|cc|c)$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${target_dir}/${source}")
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${folder}")
    string(MAKE_C_IDENTIFIER "${target}_${folder}" group)
    if(NOT DEFINED _count_${group})
      set(_count_${group} 0)
    endif()
    math(EXPR chunk "${_count_${group}} / ${TREADFIRE_UNITY_CHUNK}")
    math(EXPR _count_${group} "${_count_${group}} + 1")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${group}_${chunk}")
  endforeach()
endfunction()

# Precompiled headers: the standard headers and the JSON library nearly every unit includes
# (and the test framework for the tests). Only third-party and standard headers go in, so a
# change to the project's own headers rebuilds no more than it would without.
option(TREADFIRE_PCH "Precompile the heavy third-party and standard headers" ON)
set(TREADFIRE_PCH_STANDARD <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <vector>)

function(treadfire_precompile target)
  if(TREADFIRE_PCH)
    target_precompile_headers(${target} PRIVATE ${TREADFIRE_PCH_STANDARD} ${ARGN})
  endif()
endfunction()
