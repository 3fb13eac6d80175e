zen_library(zen_core
  SOURCES
    confi_velquor.cpp
    frm_about.cpp
    frm_creportes.cpp
    frm_inicio_ventas.cpp
    frm_splash.cpp
    ip_config.cpp
    login_state.cpp
    main.cpp
    sql_utils.cpp
  DEPS zen_vb zen_os zen_db zen_forms)
