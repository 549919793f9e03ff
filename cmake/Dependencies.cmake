# System libraries only (Debian 12 packages, installed by scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)

if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  target_include_directories(glm::glm INTERFACE ${GLM_INCLUDE_DIRS})
endif()

# glm's experimental headers (quaternions, Euler helpers) are used throughout.
add_library(chalkdust_glm INTERFACE)
target_link_libraries(chalkdust_glm INTERFACE glm::glm)
target_compile_definitions(chalkdust_glm INTERFACE GLM_ENABLE_EXPERIMENTAL)

if(CHALKDUST_TESTS)
  find_package(GTest REQUIRED)
endif()
if(CHALKDUST_BENCH)
  find_package(benchmark REQUIRED)
endif()

pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
