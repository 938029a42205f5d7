# corvane_library(<target> [DEPENDS <targets>...])
# A static library of every .cpp under the calling folder (recursively, excluding folders that
# carry their own CMakeLists.txt). Globbing keeps parallel work off one shared source list.
function(corvane_library target)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${pattern}")
  endforeach()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# corvane_test_folder(<target> <libraries>...)
# One GoogleTest executable of every .cpp in the calling folder. Natively each test case becomes a
# ctest test; in the Windows build the executable is one ctest test run under wine (one wine
# process costs most of a second to start).
function(corvane_test_folder target)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  if(WIN32)
    # Fresh large blocks are slow under wine: the test executables keep freed ones for reuse.
    target_link_libraries(${target} PRIVATE corvane_test_block_cache)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 900 LABELS wine)
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# corvane_gui_test(<target>)
# Marks the Windows test executable <target> as one that puts windows on the screen and drives
# them with real input: one at a time on the shared virtual screen, and never left hanging.
function(corvane_gui_test target)
  set_tests_properties(${target} PROPERTIES RESOURCE_LOCK screen TIMEOUT 300 LABELS "wine;gui")
endfunction()

# corvane_wine_gui_test(<target> <seconds> [OWN_PREFIX])
# Runs the Windows GUI test executable <target> in a private screen of its own
# (scripts/wine-session) for at most <seconds>, its screenshots turned into PNG files in the
# artifacts folder; one at a time on the shared screen. OWN_PREFIX: in a session of its own on a
# copy of the prefix, for a test that changes the prefix's registry.
function(corvane_wine_gui_test target seconds)
  cmake_parse_arguments(ARG "OWN_PREFIX" "" "" ${ARGN})
  set(session ${CMAKE_SOURCE_DIR}/scripts/wine-session)
  if(ARG_OWN_PREFIX)
    set(session ${CMAKE_SOURCE_DIR}/tests/win32/support/own_prefix_session.sh ${target})
  endif()
  add_test(NAME ${target}
           COMMAND ${session} ${CMAKE_SOURCE_DIR}/tests/win32/support/run_gui_test.sh ${seconds}
                   $<TARGET_FILE:${target}>)
  math(EXPR limit "${seconds} + 60")
  set_tests_properties(${target} PROPERTIES TIMEOUT ${limit} LABELS "wine;gui" RESOURCE_LOCK screen)
endfunction()
