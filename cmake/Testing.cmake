# GoogleTest: for the machine's own compiler the libraries Debian built
# (libgtest-dev), which spare the native tree its longest compile; for the
# cross compilers built from Debian's sources of the same release.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest CONFIG QUIET)
endif()
if(NOT TARGET GTest::gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# The headers every test parses (GoogleTest's above all), compiled once per
# tree and reused by every test target: most of a small test's compile time
# is spent on them. Made from tests/, after the project's compile options are
# set, so that the test sources compile with exactly its flags.
function(tovaro_test_headers)
  add_library(tovaro_test_headers OBJECT ${PROJECT_SOURCE_DIR}/tests/support/test_headers.cpp)
  target_link_libraries(tovaro_test_headers PRIVATE GTest::gtest)
  target_precompile_headers(tovaro_test_headers PRIVATE
    <gtest/gtest.h> <algorithm> <cstdint> <cstring> <map> <memory> <string> <string_view> <vector>)
endfunction()

# tovaro_add_test(NAME SOURCES... [LIBS libs...] [WINDOWS_ONLY] [NATIVE_ONLY] [GUI]
#                 [OWN_WINE_PREFIX] [COST seconds])
# One executable is one ctest test: under Wine every process start costs,
# so the cases of an executable run in one go.
# OWN_WINE_PREFIX: under Wine the test runs in a prefix of its own, so its
# windows and those of the programs it starts are apart from every other
# test's (Tovaro follows whichever logbook window it finds), and it may run
# beside them.
# COST: about the seconds it takes, so that ctest starts the long tests first
# even in a fresh tree (one without times from an earlier run).
function(tovaro_add_test name)
  cmake_parse_arguments(T "WINDOWS_ONLY;NATIVE_ONLY;GUI;OWN_WINE_PREFIX" "COST" "SOURCES;LIBS" ${ARGN})
  if(T_WINDOWS_ONLY AND NOT WIN32)
    return()
  endif()
  if(T_NATIVE_ONLY AND WIN32)
    return()
  endif()
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM tovaro_test_headers)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # A hung test (a message box nobody answers) fails after minutes, not
  # after ctest's default of 25.
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "TOVARO_SOURCE_DIR=${PROJECT_SOURCE_DIR};TOVARO_BIN_DIR=${CMAKE_BINARY_DIR}/bin")
  if(T_GUI)
    set_tests_properties(${name} PROPERTIES LABELS gui)
  endif()
  if(T_OWN_WINE_PREFIX AND WIN32)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "TOVARO_OWN_WINE_PREFIX=${name}")
  endif()
  if(T_COST)
    set_tests_properties(${name} PROPERTIES COST ${T_COST})
  endif()
endfunction()
