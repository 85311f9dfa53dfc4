# Script tests of the front end through real pipes.
add_test(NAME driver.move_now_pipe
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/xboard/move_now_pipe.sh $<TARGET_FILE:pawnstorm> ${PROJECT_BINARY_DIR})
# The console as a person uses it, in a terminal under tmux.
add_test(NAME driver.terminal_session
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/console/terminal_session.sh $<TARGET_FILE:pawnstorm> ${PAWNSTORM_LINE_EDITING})
set_tests_properties(driver.terminal_session PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
add_test(NAME driver.exit_statuses
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/exit_statuses.sh $<TARGET_FILE:pawnstorm>)
# Resident sizes mean nothing under the sanitizers, which keep freed memory aside.
if(NOT PAWNSTORM_SANITIZE AND NOT PAWNSTORM_THREAD_SANITIZE)
  add_test(NAME driver.memory_over_new_games
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/uci/memory_over_new_games.sh $<TARGET_FILE:pawnstorm>)
endif()
# pawnstorm --review: real readers take its PGN, a real renderer its SVG.
add_test(NAME driver.review_mode
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/console/review_mode.sh $<TARGET_FILE:pawnstorm> ${PROJECT_SOURCE_DIR})
set_tests_properties(driver.review_mode PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
# The same search after "ucinewgame" gives the same info lines, for each search player.
add_test(NAME driver.repro_search COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/repro_search.sh $<TARGET_FILE:pawnstorm>)
# UCI_AnalyseMode keeps the book out; the strong player names its root move once a second.
add_test(NAME driver.uci_analysis_options
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/uci/uci_analysis_options.sh $<TARGET_FILE:pawnstorm>)
# The root Makefile as OpenBench runs it, on the build folder under test.
add_test(NAME driver.makefile
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/makefile.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
