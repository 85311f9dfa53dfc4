# Script tests of the front end through real pipes.
add_test(NAME driver.move_now_pipe
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/move_now_pipe.sh $<TARGET_FILE:pawnstorm> ${PROJECT_BINARY_DIR})
add_test(NAME driver.exit_statuses
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/exit_statuses.sh $<TARGET_FILE:pawnstorm>)
