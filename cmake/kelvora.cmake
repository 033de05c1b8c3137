# Shared build settings: warnings, sanitizers and the test helper.

set(KELVORA_WARNINGS -Wall -Wextra -Wpedantic)
# The test command builds with this on, so that a new warning fails it and they stay zero.
if(KELVORA_WERROR)
  list(APPEND KELVORA_WARNINGS -Werror)
endif()

# The tree's own paths stay out of what is built (debug information, __FILE__): names are
# recorded from the top of the tree, the build tree's as build/.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/)

if(KELVORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# kelvora_library(NAME SOURCES... [DEPS ...]) : one static library per folder.
function(kelvora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KELVORA_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# kelvora_test(NAME SOURCES... DEPS ... [ENV VAR=VALUE ...] [LABELS ...])
# A GoogleTest executable; each TEST becomes its own CTest case.
function(kelvora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Test code itself is built unoptimised with line tables only: it compiles in half the
  # time, and the code under test keeps the build's own optimisation.
  target_compile_options(${name} PRIVATE ${KELVORA_WARNINGS} -O0 -g1)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KELVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             KELVORA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${name}_TESTS)
  # The discovery passes its PROPERTIES through a command line, which splits a list into
  # separate arguments: only the first variable would reach the tests. The lists are set
  # here instead, after discovery, on every test it found.
  # A test never sees the machine's printers: unless it names a print system of its own,
  # CUPS_SERVER is a socket where nothing listens.
  if(NOT ARG_ENV MATCHES "(^|;)CUPS_SERVER=")
    list(APPEND ARG_ENV "CUPS_SERVER=${CMAKE_CURRENT_BINARY_DIR}/no-print-system.sock")
  endif()
  # Nor do they take the machine's language: the texts they check are the English ones,
  # unless a test names a language of its own.
  if(NOT ARG_ENV MATCHES "(^|;)LANGUAGE=")
    list(APPEND ARG_ENV "LANGUAGE=en")
  endif()
  # Nor does Qt leave its runtime folder (/tmp/runtime-USER) behind: it gets one of the
  # build tree's, private as Qt wants it.
  if(NOT ARG_ENV MATCHES "(^|;)XDG_RUNTIME_DIR=")
    set(runtime "${CMAKE_CURRENT_BINARY_DIR}/runtime")
    file(MAKE_DIRECTORY "${runtime}")
    file(CHMOD "${runtime}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    list(APPEND ARG_ENV "XDG_RUNTIME_DIR=${runtime}")
  endif()
  set(props "")
  if(ARG_ENV)
    string(APPEND props " ENVIRONMENT [==[${ARG_ENV}]==]")
  endif()
  if(ARG_LABELS)
    string(APPEND props " LABELS [==[${ARG_LABELS}]==]")
  endif()
  if(props)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
    file(WRITE "${file}"
         "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES${props})\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
  endif()
endfunction()

# A folder that a later piece of work adds; absent folders are skipped.
# The folder is named from the repository root, wherever the call stands.
macro(kelvora_optional_subdirectory dir)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir} ${PROJECT_BINARY_DIR}/${dir})
  endif()
endmacro()

include(GoogleTest)

# The same for the tests added with add_test (scripts that run the programs) in the folder
# that calls it, at its end: the machine's language is not theirs.
function(kelvora_english_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t ${tests})
    get_test_property(${t} ENVIRONMENT env)
    if(NOT env MATCHES "(^|;)LANGUAGE=")
      set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "LANGUAGE=en")
    endif()
  endforeach()
endfunction()
