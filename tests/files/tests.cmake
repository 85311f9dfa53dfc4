# The game-file tools: make_games is reproducible and its files replay cleanly.
add_test(NAME files.make_games_replays
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make_games_replays.sh
                 $<TARGET_FILE:make_games> $<TARGET_FILE:replay_games>)
