# Every target of ours links chalkdust_warnings; system headers stay quiet.
add_library(chalkdust_warnings INTERFACE)
target_compile_options(chalkdust_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(CHALKDUST_WERROR)
  target_compile_options(chalkdust_warnings INTERFACE -Werror)
endif()
