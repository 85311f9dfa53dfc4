# Game files made by make_games, and the program's benchmark mode that replays them.
add_test(NAME files.make_games_replays
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/make_games_replays.sh
                 $<TARGET_FILE:make_games> $<TARGET_FILE:pawnstorm>)
add_test(NAME files.benchmark_mode
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/benchmark_mode.sh $<TARGET_FILE:pawnstorm>)
# Saves onto a full filesystem keep the old file.
add_test(NAME files.full_disk COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/full_disk.sh $<TARGET_FILE:pawnstorm>)
