# chalkdust_scenario() looks for its runner beside the calling folder's scripts.
include(${CMAKE_CURRENT_LIST_DIR}/../RunScenario.cmake)
