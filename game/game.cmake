# The game's executables: `morvela` on the windowed platform and
# `morvela-headless`, the same entry driven by the headless runner.
add_executable(morvela ${CMAKE_SOURCE_DIR}/game/app/main.cpp)
target_link_libraries(morvela PRIVATE morvela_game morvela_archive)

add_executable(morvela-headless ${CMAKE_SOURCE_DIR}/game/app/headless_main.cpp)
target_link_libraries(morvela-headless PRIVATE morvela_game morvela_archive)

# The runner end to end: scripted sessions that must end by themselves.
if(MORVELA_TESTS)
  set(scripts ${CMAKE_SOURCE_DIR}/game/tests/scripts)
  # The replays in the game's tests run the runner itself, from saves that
  # morvela-save writes.
  add_dependencies(morvela_game_tests morvela-headless morvela-save)
  # A working folder of its own (no settings, key or save files) that sees the pack.
  set(workdir ${CMAKE_BINARY_DIR}/runner-workdir)
  file(MAKE_DIRECTORY ${workdir})
  foreach(folder Image Sound)
    file(CREATE_LINK ${MORVELA_GAME_DIR}/${folder} ${workdir}/${folder} SYMBOLIC)
  endforeach()
  add_test(NAME morvela_headless.quit_from_map
           COMMAND morvela-headless --workdir ${workdir} --input ${scripts}/quit_from_map.txt --frames 2000)
  set_tests_properties(morvela_headless.quit_from_map PROPERTIES PASS_REGULAR_EXPRESSION "flips=598 exit=0 .* updates=415")
  # An idle machine draws every update: after the opening (its windows flip
  # without updates) the map takes one flip per update, so 100 more flips are
  # 100 more updates.
  add_test(NAME morvela_headless.idle_map_draws_every_update
           COMMAND morvela-headless --workdir ${workdir} --input ${scripts}/opening_then_idle.txt --frames 700)
  set_tests_properties(morvela_headless.idle_map_draws_every_update PROPERTIES PASS_REGULAR_EXPRESSION "flips=700 exit=0 .* updates=517")
  add_test(NAME morvela_headless.idle_map_draws_every_update_100_more
           COMMAND morvela-headless --workdir ${workdir} --input ${scripts}/opening_then_idle.txt --frames 800)
  set_tests_properties(morvela_headless.idle_map_draws_every_update_100_more PROPERTIES PASS_REGULAR_EXPRESSION "flips=800 exit=0 .* updates=617")
  add_test(NAME morvela_headless.escape_on_title
           COMMAND morvela-headless --workdir ${workdir} --input ${scripts}/escape_on_title.txt --frames 2000)
  set_tests_properties(morvela_headless.escape_on_title PROPERTIES PASS_REGULAR_EXPRESSION "flips=5 exit=0 ")
  # --stage: the frontier village walked with Right held into the pocket of
  # its goal marker, then the clear sequence and the booking on the map (the
  # hub's clear pays one star, never the great); the opening walked to its
  # king, whose talk leaves without the clear sequence.
  add_test(NAME morvela_headless.stage_walked_to_its_goal
           COMMAND morvela-headless --workdir ${workdir} --stage 70 --input ${scripts}/walk_right.txt --frames 700)
  set_tests_properties(morvela_headless.stage_walked_to_its_goal PROPERTIES
                       PASS_REGULAR_EXPRESSION "flips=700 exit=0 .* stage=70 clear=2 great=0 kills=0 hp=120 stars=1")
  add_test(NAME morvela_headless.opening_walked_to_the_king
           COMMAND morvela-headless --workdir ${workdir} --stage 200 --input ${scripts}/opening_walk.txt --frames 800)
  set_tests_properties(morvela_headless.opening_walked_to_the_king PROPERTIES
                       PASS_REGULAR_EXPRESSION "flips=800 exit=0 .* stage=200 clear=2 great=0 kills=0 hp=120 stars=0")
  # Stage 01 played with the pad alone: both walkers killed, cleared, back on the map.
  add_test(NAME morvela_headless.stage01_cleared
           COMMAND morvela-headless --workdir ${workdir} --stage 1 --input ${scripts}/stage01_clear.txt --frames 900)
  set_tests_properties(morvela_headless.stage01_cleared PROPERTIES PASS_REGULAR_EXPRESSION "stage=1 clear=2 .*kills=2 ")
  # A late stage started by id plays its own music.
  add_test(NAME morvela_headless.stage30_plays_its_music
           COMMAND morvela-headless --workdir ${workdir} --stage 30 --input ${scripts}/start_then_idle.txt --frames 60)
  set_tests_properties(morvela_headless.stage30_plays_its_music PROPERTIES PASS_REGULAR_EXPRESSION "bgm=3 .* stage=30 ")
  # --stage refuses what is not a stage id of the factory's table.
  foreach(bad 9 201 -1 4x "")
    add_test(NAME "morvela_headless.stage_refuses_[${bad}]" COMMAND morvela-headless --workdir ${workdir} --stage "${bad}")
    set_tests_properties("morvela_headless.stage_refuses_[${bad}]" PROPERTIES PASS_REGULAR_EXPRESSION "--stage: takes a stage id")
  endforeach()
  # The enemy room: straight in, the enemy placed by its first update; a
  # spike on the player kills him and his death sequence ends the run.
  add_test(NAME morvela_headless.enemy_room_walker
           COMMAND morvela-headless --workdir ${workdir} --enemy nochi1 --at 300,400,1 --frames 30)
  set_tests_properties(morvela_headless.enemy_room_walker PROPERTIES PASS_REGULAR_EXPRESSION "flips=30 exit=0 .* hp=120 .*enemy=387,400,1,1,30")
  add_test(NAME morvela_headless.enemy_room_ends_with_the_players_death
           COMMAND morvela-headless --workdir ${workdir} --enemy hari --at 100,425 --frames 2000)
  set_tests_properties(morvela_headless.enemy_room_ends_with_the_players_death PROPERTIES PASS_REGULAR_EXPRESSION "flips=161 exit=0 .* hp=0 .*enemy=100,425,1,1,9999")
  # --refill: a walker placed on the player hits him on the first frame; the
  # summary gives the hit points that frame left, not the refill after it,
  # and the next frame starts full. A spike kills outright all the same.
  add_test(NAME morvela_headless.refill_reports_the_last_frames_hit
           COMMAND morvela-headless --workdir ${workdir} --enemy nochi1 --at 100,420 --frames 1 --refill)
  set_tests_properties(morvela_headless.refill_reports_the_last_frames_hit PROPERTIES PASS_REGULAR_EXPRESSION "flips=1 exit=0 .* hp=100 stars=0 refill=1 ")
  add_test(NAME morvela_headless.refill_fills_after_each_frame
           COMMAND morvela-headless --workdir ${workdir} --enemy nochi1 --at 100,420 --frames 2 --refill)
  set_tests_properties(morvela_headless.refill_fills_after_each_frame PROPERTIES PASS_REGULAR_EXPRESSION "flips=2 exit=0 .* hp=120 stars=0 refill=1 ")
  add_test(NAME morvela_headless.refill_does_not_stop_a_killing_hazard
           COMMAND morvela-headless --workdir ${workdir} --enemy hari --at 100,425 --frames 2000 --refill)
  set_tests_properties(morvela_headless.refill_does_not_stop_a_killing_hazard PROPERTIES PASS_REGULAR_EXPRESSION "flips=161 exit=0 .* hp=0 stars=0 refill=1 ")
  # --ending: Mari's epilogue (1060 flips) and the credits (1080), then the end.
  add_test(NAME morvela_headless.ending_of_mari COMMAND morvela-headless --workdir ${workdir} --ending 1)
  set_tests_properties(morvela_headless.ending_of_mari PROPERTIES PASS_REGULAR_EXPRESSION "flips=2140 exit=0 ")
  add_test(NAME morvela_headless.enemy_room_refuses_an_unknown_class
           COMMAND morvela-headless --workdir ${workdir} --enemy nobody)
  set_tests_properties(morvela_headless.enemy_room_refuses_an_unknown_class PROPERTIES PASS_REGULAR_EXPRESSION "--enemy: no enemy class named nobody")
endif()

include(${CMAKE_SOURCE_DIR}/game/smoke.cmake)
