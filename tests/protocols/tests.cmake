# The program plays a game against itself over each protocol: the classic
# player against itself, and the strong player against the classic one.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(protocol xboard uci)
  add_test(NAME protocols.selfplay_${protocol}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/selfplay.py ${protocol} $<TARGET_FILE:pawnstorm>)
  add_test(NAME protocols.selfplay_${protocol}_strong
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/selfplay.py ${protocol} $<TARGET_FILE:pawnstorm>
                   300 strong classic)
  set_tests_properties(protocols.selfplay_${protocol} protocols.selfplay_${protocol}_strong PROPERTIES TIMEOUT 300)
endforeach()
# It keeps listening while it searches, and ends with its input or its output.
add_test(NAME protocols.listening COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/listening.py
                                          $<TARGET_FILE:pawnstorm>)
set_tests_properties(protocols.listening PROPERTIES TIMEOUT 300)
