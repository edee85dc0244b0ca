# Helpers shared by the subsystem folders.
#
# gravimo_core_library(name SOURCES ... [DEPS ...])
#   A static library of plain C++ (no Qt). Core logic lives here and is tested headless.
# gravimo_ui_library(name SOURCES ... [DEPS ...])
#   A static library of Qt views on top of the core.
# gravimo_program(name SOURCES ... [DEPS ...])
#   A program of the installation, placed in bin/ beside "#systemdaten".
# gravimo_test(name SOURCES ... [DEPS ...] [WIDGETS])
#   A GoogleTest executable registered with CTest; WIDGETS runs it on the offscreen platform.

function(gravimo_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

function(gravimo_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Widgets Qt6::Network Qt6::PrintSupport)
endfunction()

function(gravimo_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_definitions(${name} PRIVATE GRAVIMO_VERSION_TEXT="${PROJECT_VERSION}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GRAVIMO_INSTALL_DIR})
endfunction()

function(gravimo_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} gravimo_qt_test_main GTest::gtest Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GRAVIMO_TEST_DIR})
  target_compile_definitions(${name} PRIVATE
    GRAVIMO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    GRAVIMO_INSTALL_DIR="${GRAVIMO_INSTALL_DIR}"
    GRAVIMO_TEST_DIR="${GRAVIMO_TEST_DIR}")
  set(env "")
  if(ARG_WIDGETS)
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
