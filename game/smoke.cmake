# The smoke over every stage: the runner starts each stage id of the factory's
# table and plays seeded random input (movement, attacks, jumps, weapons, the
# pause menu opened and closed, Escape at the end). It must end by itself with
# exit 0, no sanitizer report and nothing the game reports (a file it could
# not load or write). One test per id, so they run side by side.
#
# MORVELA_SMOKE_FRAMES: flips each stage is played. The sanitizer build (CI)
# plays a minute of game time; the everyday Debug build a few seconds, so the
# whole suite stays quick while every stage still starts and runs.
if(NOT MORVELA_TESTS)
  return()
endif()
if(MORVELA_SANITIZE)
  set(smoke_default 3600)
else()
  set(smoke_default 400)
endif()
set(MORVELA_SMOKE_FRAMES ${smoke_default} CACHE STRING "Flips each stage plays in the smoke over every stage")

set(smoke_ids)
foreach(column RANGE 0 8)
  foreach(row RANGE 0 8)
    math(EXPR id "${column} * 10 + ${row}")
    list(APPEND smoke_ids ${id})
  endforeach()
endforeach()
foreach(id RANGE 100 143)
  list(APPEND smoke_ids ${id})
endforeach()
list(APPEND smoke_ids 200)

foreach(id ${smoke_ids})
  # A working folder per stage: a cleared stage returns to the map, which may
  # save, and the pause menu's options write the settings.
  set(workdir ${CMAKE_BINARY_DIR}/smoke/${id})
  file(MAKE_DIRECTORY ${workdir})
  foreach(folder Image Sound)
    if(NOT EXISTS ${workdir}/${folder})
      file(CREATE_LINK ${MORVELA_GAME_DIR}/${folder} ${workdir}/${folder} SYMBOLIC)
    endif()
  endforeach()
  set(name morvela_smoke.stage_${id})
  # Each run starts from no save, whatever an earlier run left; it must end
  # with exit status 0 and its summary's exit=0 (run_checked.cmake checks both).
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DSTATUS=0 "-DPASS= exit=0 " -DFRESH=ON -P ${CMAKE_SOURCE_DIR}/game/run_checked.cmake --
                   $<TARGET_FILE:morvela-headless> --workdir . --stage ${id} --seed ${id} --random-input ${id}
                   --frames ${MORVELA_SMOKE_FRAMES}
           WORKING_DIRECTORY ${workdir})
  set_tests_properties(${name} PROPERTIES
                       LABELS smoke
                       TIMEOUT 600
                       FAIL_REGULAR_EXPRESSION "Sanitizer|runtime error|morvela: ")
endforeach()
