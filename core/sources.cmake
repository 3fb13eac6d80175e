zen_library(zen_core
  SOURCES
    confi_velquor.cpp
    ip_config.cpp
    login_state.cpp
    sql_utils.cpp
  DEPS zen_vb zen_os zen_db zen_forms)
