# The program plays a game against itself over each protocol: the classic
# player against itself, and the strong player against the classic one.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(protocol xboard uci)
  add_test(NAME protocols.selfplay_${protocol}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/selfplay.py ${protocol} $<TARGET_FILE:pawnstorm>)
  add_test(NAME protocols.selfplay_${protocol}_strong
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/selfplay.py ${protocol} $<TARGET_FILE:pawnstorm>
                   300 strong classic)
  # Chess960 from start position 746 (king on b1 beside its rook): each copy checks the other's castling.
  add_test(NAME protocols.selfplay_${protocol}_chess960
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/selfplay.py ${protocol} $<TARGET_FILE:pawnstorm>
                   200 strong classic "rknnbbqr/pppppppp/8/8/8/8/PPPPPPPP/RKNNBBQR w KQkq - 0 1")
  set_tests_properties(protocols.selfplay_${protocol} protocols.selfplay_${protocol}_strong
                       protocols.selfplay_${protocol}_chess960 PROPERTIES TIMEOUT 300)
endforeach()
# It keeps listening while it searches, and ends with its input or its output.
add_test(NAME protocols.listening COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/listening.py
                                          $<TARGET_FILE:pawnstorm>)
set_tests_properties(protocols.listening PROPERTIES TIMEOUT 300)
# Games longer than the record go on by the rules over both protocols.
add_executable(make_long_game ${CMAKE_CURRENT_LIST_DIR}/make_long_game.cpp)
target_link_libraries(make_long_game PRIVATE pawnstorm_all)
add_test(NAME protocols.long_games COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/long_games.py
                                           $<TARGET_FILE:pawnstorm> $<TARGET_FILE:make_long_game>)
set_tests_properties(protocols.long_games PROPERTIES TIMEOUT 600)
# It thinks on the opponent's time over both protocols.
add_test(NAME protocols.pondering COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/pondering.py
                                          $<TARGET_FILE:pawnstorm>)
set_tests_properties(protocols.pondering PROPERTIES TIMEOUT 300)
