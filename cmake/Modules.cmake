# A module is one static library built from every .cpp under its source folders.
# Components register themselves from static initialisers, so executables link
# modules whole (gallows_link_modules) to keep those registrations.

function(gallows_warnings target)
  # GCC 12 reports -Wrestrict on plain std::string concatenation at -O3 (its bug 105329),
  # which would fail release builds over nothing.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
                                           -Wno-missing-field-initializers -Wno-restrict)
  if(GALLOWS_FUZZ)
    # The clang build of the fuzz harnesses only: see the root CMakeLists.txt.
    target_compile_options(${target} PRIVATE -Wno-error -Wno-unknown-warning-option)
  endif()
endfunction()

# EXCLUDE takes regular expressions for sources that another module compiles.
function(gallows_module name)
  cmake_parse_arguments(M "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(pattern IN LISTS M_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT srcs)
    # A folder with no code yet still makes an (empty) library to link against.
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${placeholder} "// no sources yet\n")
    list(APPEND srcs ${placeholder})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS M_DEPS)
    if(dep MATCHES "^gallows_")
      # Our own modules are always linked whole, everywhere, or CMake refuses the mix.
      target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  target_compile_definitions(${name} PUBLIC GALLOWS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gallows_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY GALLOWS_MODULES ${name})
endfunction()

function(gallows_link_modules target)
  foreach(module IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${module}>")
  endforeach()
endfunction()

# One test program per folder under tests/, so a broken folder does not stop the others.
function(gallows_test_program name)
  cmake_parse_arguments(T "" "" "DIRS;MODULES" ${ARGN})
  set(srcs)
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  gallows_link_modules(${name} ${T_MODULES})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GALLOWS_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                             GALLOWS_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gallows_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "GALLOWS_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
