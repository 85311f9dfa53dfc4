# The measuring scripts start, and the referee's openings are games the
# program reads; no match is played.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME bench.scripts COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/bench_scripts.py
                                    $<TARGET_FILE:pawnstorm>)
set_tests_properties(bench.scripts PROPERTIES TIMEOUT 120)
