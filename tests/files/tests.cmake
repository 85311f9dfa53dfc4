# The game-file tools: make_games is reproducible and its files replay cleanly.
add_test(NAME files.make_games_replays
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make_games_replays.sh
                 $<TARGET_FILE:make_games> $<TARGET_FILE:replay_games>)

# The benchmark mode, in the benchmark tool and in the chess program itself.
add_test(NAME files.benchmark_mode_tool
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/benchmark_mode.sh $<TARGET_FILE:replay_games>)
if(TARGET pawnstorm)
  add_test(NAME files.benchmark_mode_program
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/benchmark_mode.sh $<TARGET_FILE:pawnstorm>)
endif()
