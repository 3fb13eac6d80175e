zen_library(zen_core
  SOURCES
    confi_velquor.cpp
    formas.cpp
    frm_views.cpp
    g_empresas.cpp
    g_usuarios.cpp
    ip_config.cpp
    login_state.cpp
    parametros.cpp
    publico.cpp
    reloj.cpp
    report_setup.cpp
    sql_utils.cpp
    v_parame.cpp
    validaciones.cpp
  DEPS zen_vb zen_os zen_db zen_forms zen_report)
