# Every target of ours links chalkdust_warnings; system headers stay quiet.
add_library(chalkdust_warnings INTERFACE)
target_compile_options(chalkdust_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(CHALKDUST_WERROR)
  target_compile_options(chalkdust_warnings INTERFACE -Werror)
endif()

# GCC 12's optimiser reports overlaps and overflows inside std::string and std::vector that
# cannot happen (its bugs 105329 and 105651), only at -O2: they would make every optimised
# build fail on correct code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
  target_compile_options(chalkdust_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow)
endif()

# The browser toolchain's clang 14 finds coroutines only in std::experimental
# (engine/core/Coroutine.h) and warns that it will stop looking there.
if(EMSCRIPTEN)
  target_compile_options(chalkdust_warnings INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
