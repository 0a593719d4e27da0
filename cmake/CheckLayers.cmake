# Checks that includes point down the layers of docs/architecture.md:
#   cmake -DSOURCE_DIR=<project> -P cmake/CheckLayers.cmake
# Each folder has a rank; a file may include files of its own folder and of folders with a
# lower rank. Folders of the same rank stay independent of each other. A folder missing from
# the list below is reported (add it where it belongs) but does not fail the check.
if(NOT SOURCE_DIR)
  get_filename_component(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()

set(layers
  # the engine, bottom up
  "engine/core=10" "engine/io=10"
  "engine/events=20" "engine/input=20" "engine/store=20" "engine/assets=20"
  "engine/pool=30" "engine/physics=30" "engine/render=30" "engine/audio=30"
  "engine/level=40" "engine/ui=40"
  "engine/platform=50" "engine=50"
  # the game, bottom up
  "game/core=110" "game/sound=110" "game/particle=110"
  "game/damage=120" "game/services=120"
  "game/projectiles=130" "game/panels=130"
  "game/weapons=140" "game/level_flow=140"
  "game/tank=150"
  "game/effects=160" "game/level=160" "game/shop=160"
  "game/bonus=170" "game/camera=170" "game/hud=170" "game/menus=170"
  "game/autoplay=180" "game/enemies=180"
  "game=190"
  "app=200")

# The layer of a path such as "game/tank/cosmetics/trails.cpp": its first two folders, or the
# top folder for files directly in it.
function(layer_of path out_name out_rank)
  string(REGEX MATCH "^[a-z_]+/[a-z_]+/" two "${path}")
  string(REGEX MATCH "^[a-z_]+/" one "${path}")
  string(REGEX REPLACE "/$" "" two "${two}")
  string(REGEX REPLACE "/$" "" one "${one}")
  set(name "")
  set(rank "")
  foreach(entry ${layers})
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 layer)
    list(GET pair 1 value)
    if(layer STREQUAL two)
      set(name "${two}")
      set(rank "${value}")
      break()
    endif()
  endforeach()
  if(name STREQUAL "" AND NOT two STREQUAL "" AND EXISTS "${SOURCE_DIR}/${two}" AND IS_DIRECTORY "${SOURCE_DIR}/${two}")
    set(name "${two}")  # a folder the list does not know
  elseif(name STREQUAL "")
    foreach(entry ${layers})
      string(REPLACE "=" ";" pair "${entry}")
      list(GET pair 0 layer)
      list(GET pair 1 value)
      if(layer STREQUAL one)
        set(name "${one}")
        set(rank "${value}")
        break()
      endif()
    endforeach()
  endif()
  set(${out_name} "${name}" PARENT_SCOPE)
  set(${out_rank} "${rank}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp"
  "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp"
  "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.cpp")
list(SORT sources)

set(faults 0)
set(unknown "")
foreach(source ${sources})
  layer_of("${source}" from from_rank)
  if(from_rank STREQUAL "")
    list(APPEND unknown "${from}")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"(engine|game|app)/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" target "${line}")
    layer_of("${target}" to to_rank)
    if(to STREQUAL from OR to_rank STREQUAL "")
      continue()
    endif()
    if(NOT to_rank LESS from_rank)
      message("${source}: includes ${target}: ${from} may not use ${to} (it is not below)")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(unknown)
  list(REMOVE_DUPLICATES unknown)
  foreach(folder ${unknown})
    message("note: ${folder} has no place in the layer list of cmake/CheckLayers.cmake yet")
  endforeach()
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) run back up a layer (see docs/architecture.md)")
endif()
message("includes point down the layers")
