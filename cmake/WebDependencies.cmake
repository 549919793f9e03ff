# The browser build's libraries, in place of Dependencies.cmake. SDL2, Bullet and Recast/Detour
# are built from their sources at the versions Debian 12 ships; OpenAL, OpenGL ES 3 (WebGL 2)
# and EGL are emscripten's own; GLM, stb and the DejaVu fonts come from Debian as for the
# desktop. The engine's folders ask for these by the names the desktop build finds them under
# (pkg-config's PkgConfig::NAME, SDL2::SDL2, the Recast variables), so they stay as they are.
set(chalkdust_third_party ${PROJECT_SOURCE_DIR}/../shared/third_party)
set(CHALKDUST_SDL2_SOURCE ${chalkdust_third_party}/SDL2-2.26.5
    CACHE PATH "SDL 2.26.5 source tree (tag release-2.26.5)")
set(CHALKDUST_BULLET_SOURCE ${chalkdust_third_party}/bullet-3.24
    CACHE PATH "Bullet 3.24 source tree (tag 3.24)")
set(CHALKDUST_RECAST_SOURCE ${chalkdust_third_party}/recastnavigation-1.5.1-e75adf8
    CACHE PATH "Recast & Detour 1.5.1 source tree (commit e75adf8)")
foreach(check IN ITEMS "SDL2:include/SDL.h" "BULLET:src/btBulletCollisionCommon.h"
                       "RECAST:Recast/Include/Recast.h")
  string(REPLACE ":" ";" check "${check}")
  list(GET check 0 name)
  list(GET check 1 file)
  if(NOT EXISTS ${CHALKDUST_${name}_SOURCE}/${file})
    message(FATAL_ERROR "no ${file} in CHALKDUST_${name}_SOURCE (${CHALKDUST_${name}_SOURCE}): "
                        "point it at the library's source tree (README, \"Browser build\")")
  endif()
endforeach()
set(web_third_party ${CMAKE_BINARY_DIR}/third_party)

# Debian's header-only libraries, seen through a folder of their own: the host's /usr/include
# must never reach the browser compiler.
set(web_host_headers ${web_third_party}/host_include)
file(MAKE_DIRECTORY ${web_host_headers})
foreach(pair IN ITEMS "glm:/usr/include/glm" "stb:/usr/include/stb")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} not found: install libglm-dev and libstb-dev (scripts/setup)")
  endif()
  file(CREATE_LINK ${path} ${web_host_headers}/${name} SYMBOLIC)
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${web_host_headers})
add_library(chalkdust_glm INTERFACE)
target_link_libraries(chalkdust_glm INTERFACE glm::glm)
target_compile_definitions(chalkdust_glm INTERFACE GLM_ENABLE_EXPERIMENTAL)
# Debian's libstb.a holds the implementations; here they are compiled from its headers.
set(web_stb_source ${web_third_party}/stb_implementations.c)
file(WRITE ${web_stb_source}.in [=[
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
]=])
configure_file(${web_stb_source}.in ${web_stb_source} COPYONLY)
add_library(chalkdust_web_stb STATIC ${web_stb_source})
target_include_directories(chalkdust_web_stb SYSTEM PUBLIC ${web_host_headers}/stb)
target_compile_options(chalkdust_web_stb PRIVATE -w)
add_library(PkgConfig::STB ALIAS chalkdust_web_stb)
set(CHALKDUST_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "DejaVu fonts")

# SDL 2, static, with only what a browser has.
set(SDL_SHARED OFF CACHE BOOL "" FORCE)
set(SDL_STATIC ON CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
set(SDL2_DISABLE_SDL2MAIN ON CACHE BOOL "" FORCE)
set(SDL2_DISABLE_INSTALL ON CACHE BOOL "" FORCE)
add_subdirectory(${CHALKDUST_SDL2_SOURCE} ${web_third_party}/SDL2 EXCLUDE_FROM_ALL SYSTEM)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 ALIAS SDL2-static)
endif()
add_library(PkgConfig::SDL2 ALIAS SDL2-static)
# find_package(SDL2) finds the tree just added.
file(WRITE ${web_third_party}/cmake/SDL2Config.cmake "# The browser build's own SDL2 (above).\n")
set(SDL2_DIR ${web_third_party}/cmake CACHE PATH "" FORCE)

# Bullet's collision layer and its maths, which is all the engine uses.
file(GLOB_RECURSE web_bullet_sources ${CHALKDUST_BULLET_SOURCE}/src/LinearMath/*.cpp
     ${CHALKDUST_BULLET_SOURCE}/src/BulletCollision/*.cpp)
add_library(chalkdust_web_bullet STATIC ${web_bullet_sources})
target_include_directories(chalkdust_web_bullet SYSTEM PUBLIC ${CHALKDUST_BULLET_SOURCE}/src)
target_compile_options(chalkdust_web_bullet PRIVATE -w)
add_library(PkgConfig::BULLET ALIAS chalkdust_web_bullet)

# Recast, Detour and DetourCrowd; their headers are included as recastnavigation/NAME.h, as
# Debian installs them.
set(web_recast_headers ${web_third_party}/recast_include)
set(web_recast_sources "")
foreach(part IN ITEMS Recast Detour DetourCrowd)
  file(GLOB headers ${CHALKDUST_RECAST_SOURCE}/${part}/Include/*.h)
  file(COPY ${headers} DESTINATION ${web_recast_headers}/recastnavigation)
  file(GLOB sources ${CHALKDUST_RECAST_SOURCE}/${part}/Source/*.cpp)
  list(APPEND web_recast_sources ${sources})
endforeach()
add_library(chalkdust_web_recast STATIC ${web_recast_sources})
target_include_directories(chalkdust_web_recast PRIVATE ${web_recast_headers}/recastnavigation)
target_compile_options(chalkdust_web_recast PRIVATE -w)
set(RECAST_INCLUDE_DIR ${web_recast_headers} CACHE PATH "" FORCE)
set(RECAST_LIBRARY chalkdust_web_recast CACHE STRING "" FORCE)
set(DETOUR_LIBRARY chalkdust_web_recast CACHE STRING "" FORCE)
set(DETOUR_CROWD_LIBRARY chalkdust_web_recast CACHE STRING "" FORCE)

# OpenAL and GLES 3 are in emscripten's system headers; linking asks for them (WebGame.cmake).
add_library(PkgConfig::OPENAL INTERFACE IMPORTED)
add_library(PkgConfig::GLESV2 INTERFACE IMPORTED)

# Every library is found above, so pkg-config is not needed; the folders' own calls just check.
macro(pkg_check_modules prefix)
  if(NOT TARGET PkgConfig::${prefix})
    message(FATAL_ERROR "the browser build has no library for ${prefix}")
  endif()
endmacro()
