# The browser build's game (included from content/ in place of the desktop program): the
# same sources as WebAssembly with WebGL 2, the page around it and the packed assets, all in
# CHALKDUST_WEB_OUTPUT (build/web by default).
set(CHALKDUST_WEB_ASSETS ${PROJECT_SOURCE_DIR}/build/dev/assets
    CACHE PATH "A desktop build's generated assets, packed into the page's data file")
set(CHALKDUST_WEB_OUTPUT ${CMAKE_BINARY_DIR}/.. CACHE PATH "Where the page goes")
if(NOT EXISTS ${CHALKDUST_WEB_ASSETS}/manifest.txt)
  message(FATAL_ERROR "no manifest.txt in CHALKDUST_WEB_ASSETS (${CHALKDUST_WEB_ASSETS}): build "
                      "a desktop build's assets first (scripts/web does)")
endif()

add_executable(chalkdust Main.cpp)
target_link_libraries(chalkdust PRIVATE chalkdust_scenes chalkdust_app chalkdust_platform_web
                                        chalkdust_warnings)
add_dependencies(chalkdust chalkdust_level_files)
set_target_properties(chalkdust PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CHALKDUST_WEB_OUTPUT}
                                           SUFFIX ".js")

# The packed files sit where the game looks for them: assets and levels in one folder (the
# session starts there), the fonts where a Debian system keeps them.
set(web_data
    ${CHALKDUST_WEB_ASSETS}@/game/assets
    ${CMAKE_BINARY_DIR}/levels@/game/levels
    ${CMAKE_BINARY_DIR}/fonts@/usr/share/fonts/truetype/dejavu)
set(web_link_options
    -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=_main,_chalkdust_run_line,_chalkdust_last_status,_chalkdust_element_rect,_chalkdust_type_text,_chalkdust_type_key
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
    -lopenal -lidbfs.js
    "SHELL:--use-preload-cache")
foreach(entry IN LISTS web_data)
  list(APPEND web_link_options "SHELL:--preload-file ${entry}")
endforeach()
target_link_options(chalkdust PRIVATE ${web_link_options})
# Relinked when the assets change, since they are packed at link time.
set_property(TARGET chalkdust APPEND PROPERTY LINK_DEPENDS ${CHALKDUST_WEB_ASSETS}/manifest.txt)

# The page itself.
foreach(page_file IN ITEMS index.html page.js page.css)
  configure_file(${PROJECT_SOURCE_DIR}/web/${page_file} ${CHALKDUST_WEB_OUTPUT}/${page_file}
                 COPYONLY)
endforeach()
