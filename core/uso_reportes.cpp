/*
 * Runs a report template through a window's report control, then logs its use through a database
 * function. If the report action raises, the exception leaves before the log call, so the log gets
 * a row only after the action returns.
 */
#include "core/uso_reportes.h"

#include "core/g_empresas.h"
#include "core/login_state.h"
#include "platform/db/connection.h"

namespace Publico {

void Ins_ReporteUsuario(std::string_view usuario, std::string_view modulo, std::string_view ruta,
                        std::string_view reporte) {
  vg_Conexion->execute("SELECT ins_reporteusuario($1, $2, $3, $4)",
                       {std::string(usuario), std::string(modulo), std::string(ruta), std::string(reporte)});
}

void CorreReporte(report::ReportControl& control, const std::string& titulo, const std::string& carpeta,
                  const std::string& reporte, const std::string& modulo) {
  control.WindowTitle(titulo);
  // The path is joined with backslashes onto the configured root as plain text, without the case
  // matching that report_setup applies to the root.
  control.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\" + carpeta + "\\" + reporte + ".Rpt");
  control.Formulas(0, "Empresa='" + vg_Empresa->RazonSoc + "'");
  control.Action(1);
  Ins_ReporteUsuario(vg_Usuario, modulo, carpeta, reporte);
}

}  // namespace Publico
