/*
 * Puts the login and configuration globals back at their start values and then resets state held
 * by SQL_utils, so a test starts as a fresh process would.
 */
#include "core/login_state.h"

#include "core/g_empresas.h"
#include "core/sql_utils.h"

namespace core {

void resetLoginState() {
  using namespace Publico;
  vg_Usuario.clear();
  vg_Nivel = 0;
  vg_FechaServidor = vb::Date();
  vg_IP.clear();
  vg_Modulo.clear();
  vg_ModoConexion = 0;
  vg_ArchivoConfig.clear();
  // Releasing the lazy connection means the next use finds a new, unopened connection rather than
  // the old session.
  vg_Conexion.reset();
  vg_Empresa.reset();
  vg_Identificado = false;
  vg_UsuarioAutoriza.clear();
  vg_VentanaAbierta = false;
  vg_ConsultaAbierta = false;
  vg_ClaveConsulta.clear();
  vg_Agente = 0;
  vg_ClaveAgente.clear();
  vg_PrecioVenta = 0;
  vg_PrecioOtro = 0;
  vg_Cadena.clear();
  vg_Parte.clear();
  vg_Posicion = 0;
  vg_IdAviso = 0;
  vg_ModuloReportes.clear();
  vg_MenuReportes.clear();
  vg_ReportePendiente.clear();
  vg_VentanaVisible = 0;
  ConfiVelquor::vg_DSN.clear();
  ConfiVelquor::vg_PasswordBD.clear();
  ConfiVelquor::vg_BaseDatos.clear();
  ConfiVelquor::vg_RutaReportes.clear();
  // State kept by SQL_utils is reset too, beyond the variables declared with the login state.
  SQL_utils::Reinicia();
}

}  // namespace core
