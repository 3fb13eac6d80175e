# Every source of the folder belongs to the core library; windows and records are added by
# creating their files.
file(GLOB zen_core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
zen_library(zen_core
  SOURCES ${zen_core_sources}
  DEPS zen_vb zen_os zen_db zen_forms zen_report zen_sheet zen_net)
