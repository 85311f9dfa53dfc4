# The program plays a game against itself over xboard; a small checker
# replays the moves it sent.
add_executable(check_xboard_game ${CMAKE_CURRENT_LIST_DIR}/check_xboard_game.cpp)
target_link_libraries(check_xboard_game PRIVATE pawnstorm_all)
add_test(NAME search.xboard_game
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/xboard_game.sh
                 $<TARGET_FILE:pawnstorm> $<TARGET_FILE:check_xboard_game>)
