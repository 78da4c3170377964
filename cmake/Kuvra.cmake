# kuvra_library(<target> <folder> [DEPS ...]): one static library per source folder.
function(kuvra_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# The seconds one test program may run; the sanitizer build runs them far slower.
set(KUVRA_TESTZEIT 600 CACHE STRING "Seconds one test program may run")

# kuvra_test(<folder> [WIDGETS] [MAIN <file>] [LIBS ...]): one GoogleTest executable per test folder.
# WIDGETS gives the tests a QApplication (offscreen), otherwise a QCoreApplication;
# MAIN names a main of its own (below tests/), such as one that builds the application object.
function(kuvra_test folder)
  cmake_parse_arguments(ARG "WIDGETS" "MAIN" "LIBS" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(ARG_MAIN)
    set(main ${PROJECT_SOURCE_DIR}/tests/${ARG_MAIN})
  elseif(ARG_WIDGETS)
    set(main ${PROJECT_SOURCE_DIR}/tests/support/MainFenster.cpp)
  else()
    set(main ${PROJECT_SOURCE_DIR}/tests/support/MainKern.cpp)
  endif()
  add_executable(test_${name} ${sources} ${main})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} kuvra_testsupport GTest::gtest Qt6::Test)
  if(ARG_WIDGETS)
    target_link_libraries(test_${name} PRIVATE Qt6::Widgets)
  endif()
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND test_${name})
  # The user's data folder of a test lies in the build folder, never in the
  # home of whoever runs the tests.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/Benutzerdaten/${name}"
    TIMEOUT ${KUVRA_TESTZEIT})
endfunction()

# kuvra_bench(<name> <source> [LIBS ...])
function(kuvra_bench name source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
