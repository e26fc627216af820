# rungle::version: the generated Version.h, for the programs and the About page.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${CMAKE_BINARY_DIR}/generated/Version.h @ONLY)
add_library(rungle_version INTERFACE)
target_include_directories(rungle_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
add_library(rungle::version ALIAS rungle_version)
