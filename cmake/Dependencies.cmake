# Finds the Debian packages the build needs; installs the missing ones first when allowed.
if(TREADFIRE_INSTALL_DEPS)
  execute_process(COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/install-deps
                  RESULT_VARIABLE deps_result)
  if(NOT deps_result EQUAL 0)
    message(WARNING "scripts/install-deps failed; the packages below may be missing")
  endif()
endif()

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)   # no version: Debian's version file is broken
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(OpenAL REQUIRED)
find_package(Threads REQUIRED)
if(TREADFIRE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TREADFIRE_BENCH)
  find_package(benchmark REQUIRED)
endif()
