# Installs the build BUILD into the scratch folder TREE, as the Debian package does, for the
# test of the installed help document. The folder is made afresh, so a file that the rules no
# longer install cannot linger there.
#   cmake -DBUILD=<build folder> -DTREE=<scratch folder> -P install_tree.cmake
file(REMOVE_RECURSE "${TREE}")
set(ENV{DESTDIR} "${TREE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Installing ${BUILD} into ${TREE} failed: ${result}")
endif()
