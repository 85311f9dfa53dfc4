# The installed program, run from outside the build, and its manual page.
add_test(NAME install.installed_program
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/installed_program.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                 ${PROJECT_VERSION} ${PAWNSTORM_FULL_DATADIR})
find_program(GROFF groff)
if(GROFF)
  add_test(NAME install.man_page_renders
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/man_page_renders.sh ${GROFF} ${PROJECT_BINARY_DIR}/pawnstorm.6)
endif()
# The Debian package, checked by lintian (skipped where lintian is missing).
add_test(NAME install.debian_package
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/debian_package.sh ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR})
set_tests_properties(install.debian_package PROPERTIES SKIP_RETURN_CODE 77)
