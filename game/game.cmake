# The game's executables: `morvela` on the windowed platform and
# `morvela-headless`, the same entry driven by the headless runner.
add_executable(morvela ${CMAKE_SOURCE_DIR}/game/app/main.cpp)
target_link_libraries(morvela PRIVATE morvela_game morvela_archive)

add_executable(morvela-headless ${CMAKE_SOURCE_DIR}/game/app/headless_main.cpp)
target_link_libraries(morvela-headless PRIVATE morvela_game morvela_archive)

# The runner end to end: scripted sessions that must end by themselves.
# Every case must end with its exit status and print its summary (or its
# message): run_checked.cmake checks both, where ctest's
# PASS_REGULAR_EXPRESSION alone would ignore the status.
if(MORVELA_TESTS)
  set(scripts ${CMAKE_SOURCE_DIR}/game/tests/scripts)
  # The replays in the game's tests run the runner itself, from saves that
  # morvela-save writes.
  add_dependencies(morvela_game_tests morvela morvela-headless morvela-save)
  # A working folder per case that sees the pack, so that cases run side by
  # side under ctest -j; each run starts without settings, key or save files.
  function(morvela_runner_workdir name out)
    set(workdir ${CMAKE_BINARY_DIR}/runner/${name})
    file(MAKE_DIRECTORY ${workdir})
    foreach(folder Image Sound)
      if(NOT EXISTS ${workdir}/${folder})
        file(CREATE_LINK ${MORVELA_GAME_DIR}/${folder} ${workdir}/${folder} SYMBOLIC)
      endif()
    endforeach()
    set(${out} ${workdir} PARENT_SCOPE)
  endfunction()
  # morvela_runner_case(NAME STATUS PASS ARGS...): the runner with ARGS must
  # end with exit status STATUS and print what PASS matches.
  function(morvela_runner_case name status pass)
    morvela_runner_workdir(${name} workdir)
    add_test(NAME morvela_headless.${name}
             COMMAND ${CMAKE_COMMAND} -DSTATUS=${status} "-DPASS=${pass}" -DFRESH=ON
                     -P ${CMAKE_SOURCE_DIR}/game/run_checked.cmake -- $<TARGET_FILE:morvela-headless> --workdir . ${ARGN}
             WORKING_DIRECTORY ${workdir})
  endfunction()

  morvela_runner_case(quit_from_map 0 "flips=598 exit=0 .* updates=415"
                      --input ${scripts}/quit_from_map.txt --frames 2000)
  # An idle machine draws every update: after the opening (its windows flip
  # without updates) the map takes one flip per update, so 100 more flips are
  # 100 more updates.
  morvela_runner_case(idle_map_draws_every_update 0 "flips=700 exit=0 .* updates=517"
                      --input ${scripts}/opening_then_idle.txt --frames 700)
  morvela_runner_case(idle_map_draws_every_update_100_more 0 "flips=800 exit=0 .* updates=617"
                      --input ${scripts}/opening_then_idle.txt --frames 800)
  morvela_runner_case(escape_on_title 0 "flips=5 exit=0 " --input ${scripts}/escape_on_title.txt --frames 2000)
  # --stage: the frontier village walked with Right held into the pocket of
  # its goal marker, then the clear sequence and the booking on the map (the
  # hub's clear pays one star, never the great); the opening walked to its
  # king, whose talk leaves without the clear sequence.
  morvela_runner_case(stage_walked_to_its_goal 0
                      "flips=700 exit=0 .* stage=70 clear=2 great=0 kills=0 hp=120 stars=1"
                      --stage 70 --input ${scripts}/walk_right.txt --frames 700)
  morvela_runner_case(opening_walked_to_the_king 0
                      "flips=800 exit=0 .* stage=200 clear=2 great=0 kills=0 hp=120 stars=0"
                      --stage 200 --input ${scripts}/opening_walk.txt --frames 800)
  # Stage 01 played with the pad alone: both walkers killed, cleared, back on the map.
  morvela_runner_case(stage01_cleared 0 "flips=900 exit=0 .* stage=1 clear=2 great=0 kills=2 "
                      --stage 1 --input ${scripts}/stage01_clear.txt --frames 900)
  # A late stage started by id plays its own music.
  morvela_runner_case(stage30_plays_its_music 0 "flips=60 exit=0 bgm=3 .* stage=30 "
                      --stage 30 --input ${scripts}/start_then_idle.txt --frames 60)
  # --stage refuses what is not a stage id of the factory's table, with the
  # usage status. (Written out: an empty argument does not survive ARGN.)
  foreach(bad 9 201 -1 4x "")
    set(name "stage_refuses_[${bad}]")
    morvela_runner_workdir("${name}" workdir)
    add_test(NAME "morvela_headless.${name}"
             COMMAND ${CMAKE_COMMAND} -DSTATUS=2 "-DPASS=--stage: takes a stage id"
                     -P ${CMAKE_SOURCE_DIR}/game/run_checked.cmake -- $<TARGET_FILE:morvela-headless> --workdir . --stage "${bad}"
             WORKING_DIRECTORY ${workdir})
  endforeach()
  # The enemy room: straight in, the enemy placed by its first update; a
  # spike on the player kills him and his death sequence ends the run.
  morvela_runner_case(enemy_room_walker 0 "flips=30 exit=0 .* hp=120 .*enemy=387,400,1,1,30"
                      --enemy nochi1 --at 300,400,1 --frames 30)
  morvela_runner_case(enemy_room_ends_with_the_players_death 0 "flips=161 exit=0 .* hp=0 .*enemy=100,425,1,1,9999"
                      --enemy hari --at 100,425 --frames 2000)
  # --refill: a walker placed on the player hits him on the first frame; the
  # summary gives the hit points that frame left, not the refill after it,
  # and the next frame starts full. A spike kills outright all the same.
  morvela_runner_case(refill_reports_the_last_frames_hit 0 "flips=1 exit=0 .* hp=100 stars=0 refill=1 "
                      --enemy nochi1 --at 100,420 --frames 1 --refill)
  morvela_runner_case(refill_fills_after_each_frame 0 "flips=2 exit=0 .* hp=120 stars=0 refill=1 "
                      --enemy nochi1 --at 100,420 --frames 2 --refill)
  morvela_runner_case(refill_does_not_stop_a_killing_hazard 0 "flips=161 exit=0 .* hp=0 stars=0 refill=1 "
                      --enemy hari --at 100,425 --frames 2000 --refill)
  # --ending: Mari's epilogue (1060 flips) and the credits (1080), then the end.
  morvela_runner_case(ending_of_mari 0 "flips=2140 exit=0 " --ending 1)
  morvela_runner_case(enemy_room_refuses_an_unknown_class 2 "--enemy: no enemy class named nobody" --enemy nobody)
endif()

include(${CMAKE_SOURCE_DIR}/game/smoke.cmake)
