# chalkdust_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Sources are relative to the repository root's include style: headers are included as
# "engine/core/GameObject.h", so every library exports the repository root.
function(chalkdust_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE chalkdust_warnings ${ARG_PRIVATE_LIBS})
endfunction()

# chalkdust_test(NAME SOURCES ... LIBS ...): one GoogleTest binary, each case a CTest test.
function(chalkdust_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} chalkdust_services GTest::gtest_main GTest::gmock chalkdust_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy;CHALKDUST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
