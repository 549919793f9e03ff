# The SDL window with its GL context, as the library chalkdust_window. Included from
# engine/render and from engine/app; whichever comes first defines it.
if(NOT TARGET chalkdust_window)
  find_package(SDL2 REQUIRED)
  chalkdust_library(chalkdust_window
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/Window.cpp
    PUBLIC_LIBS chalkdust_render
    PRIVATE_LIBS SDL2::SDL2)
  # Its SDL handles live in an anonymous namespace, which GCC flags inside a unity file.
  set_target_properties(chalkdust_window PROPERTIES UNITY_BUILD OFF)
endif()
