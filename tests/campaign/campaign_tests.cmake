# The campaign test: the built-in player wins every level it lists, in the release build only
# (a whole campaign under the sanitizers would eat the CI budget). Each level starts from the
# store the economy plan expects there: the tank driven and its upgrade steps (H/A/D/S/R).
set(TREADFIRE_CAMPAIGN_STORE
  "1:1:0/0/0/0/0" "2:1:0/1/0/0/0" "3:1:0/1/0/1/0" "4:1:1/1/0/1/0" "5:2:0/1/0/0/0" "6:2:0/1/0/1/0"
  "7:2:1/1/0/1/0" "8:2:1/2/0/1/0" "9:3:0/1/0/0/0" "10:3:0/1/0/1/0" "11:3:1/1/0/1/0" "12:3:1/2/0/1/0"
  "13:3:1/2/1/1/0" "14:4:0/1/0/0/0" "15:4:0/1/0/1/0" "16:4:1/1/0/1/0" "17:4:1/2/0/1/0" "18:4:1/2/1/1/0"
  "19:5:0/1/0/0/0" "20:5:0/1/0/1/0" "21:5:1/1/0/1/0" "22:5:1/2/0/1/0" "23:5:1/2/1/1/0" "24:6:0/0/0/0/0"
  "25:6:0/1/0/0/0" "26:6:0/1/0/1/0" "27:6:1/1/0/1/0" "28:7:0/1/0/0/0")
# Levels the test plays, one player; and the few it also plays with two.
set(TREADFIRE_CAMPAIGN_LEVELS 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28)
set(TREADFIRE_CAMPAIGN_LEVELS_2P 1 5 9 14 28)

function(treadfire_campaign_test level players)
  foreach(entry ${TREADFIRE_CAMPAIGN_STORE})
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 n)
    if(n EQUAL level)
      list(GET parts 1 tank)
      list(GET parts 2 steps)
      string(REPLACE "/" ";" s "${steps}")
      list(GET s 0 h)
      list(GET s 1 a)
      list(GET s 2 d)
      list(GET s 3 sp)
      list(GET s 4 r)
      set(sets "TANK_SELECTED=${tank}" "TANK_SELECTED_2=${tank}" "Tank_${tank}_isbuy=1" "Tank_${tank}_buyhealth=${h}"
               "Tank_${tank}_buyarmor=${a}" "Tank_${tank}_buydamage=${d}" "Tank_${tank}_buyspeed=${sp}"
               "Tank_${tank}_buyreload=${r}" "PROGRESSLEVEL=${level}")
    endif()
  endforeach()
  set(name campaign_level_${level})
  if(players EQUAL 2)
    set(name ${name}_two_players)
  endif()
  string(REPLACE ";" "," sets_arg "${sets}")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:treadfire> -DLEVEL=${level} -DPLAYERS=${players}
                   "-DSETS=${sets_arg}" -DWORK=${CMAKE_BINARY_DIR}/campaign/${name}
                   -P ${CMAKE_CURRENT_LIST_DIR}/run_level.cmake
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS campaign
                       ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
endfunction()

if(NOT TREADFIRE_SANITIZE)
  foreach(level ${TREADFIRE_CAMPAIGN_LEVELS})
    treadfire_campaign_test(${level} 1)
  endforeach()
  foreach(level ${TREADFIRE_CAMPAIGN_LEVELS_2P})
    treadfire_campaign_test(${level} 2)
  endforeach()
endif()
