#pragma once
// What the report windows (the report browser, the report menu and the user's recent reports)
// share: running a template through a window's report control and recording the use of it in
// the suite's report-use log.
#include <string>
#include <string_view>

#include "platform/report/control.h"

namespace Publico {

// Records one run of a report in the report-use log (stored procedure Ins_ReporteUsuario):
// the user id, the module letter, the folder below the reports root and the report name.
// Database errors reach the caller.
void Ins_ReporteUsuario(std::string_view usuario, std::string_view modulo, std::string_view ruta,
                        std::string_view reporte);

// Runs the template `reporte` (name without extension) of `carpeta` (below vg_RutaReportes)
// through `control` to its preview, titled `titulo`, with the company formula
// "Empresa='<legal name of vg_Empresa>'"; then records the use for vg_Usuario and `modulo`.
// Nothing is recorded when the report fails: report::Error (or the log's db::Error) reaches the
// caller.
void CorreReporte(report::ReportControl& control, const std::string& titulo, const std::string& carpeta,
                  const std::string& reporte, const std::string& modulo);

}  // namespace Publico
