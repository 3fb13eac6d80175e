#include "review/frm_ver_zentrol.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/g_empresas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/parametros.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "review/decisiones.h"
#include "review/ventana_revision.h"
#include "services/aviso_fabricante.h"
#include "services/kia_interface.h"

namespace {

constexpr const char* kObsVigencia = "CANCELADO AUTOMATICAMENTE POR VIGENCIA DEL PLAN";

// The open plans of salesperson $1 at least D 9 days old, new units matched in v_unidad by their
// key and used units in v_usadas by their inventory numbers; a missing unit row is named in the
// unit's three columns. A missing parameter row lists nothing.
const std::string& consulta() {
  static const std::string texto = [] {
    const std::string edad = "current_date - P.fechaop >= " + std::string(Parametros::kSubconsultaDiasVencidos);
    const std::string estatus =
        "CASE P.status WHEN 'P' THEN 'ELABORADO' WHEN 'C' THEN 'AUTORIZADO POR CRÉDITO'"
        " WHEN 'V' THEN 'AUTORIZADO POR VENTAS' ELSE '' END AS estatus, P.status AS statusplan, P.localida,"
        " P.revision";
    return "SELECT P.numope, to_char(P.fechaop, 'DD/MM/YYYY') AS fecha, P.nombre,"
           " COALESCE(U.descpres, 'UNIDAD FACTURADA EN OTRO PLAN') AS descpres,"
           " COALESCE(U.desccext, 'CANCELAR PLAN') AS colorext, COALESCE(U.numserie, 'PLAN SIN UNIDAD') AS numserie,"
           " 'NUEVO' AS tipounidad, current_date - P.fechaop AS diasplan, " +
           estatus +
           " FROM v_zentrolia P"
           " LEFT OUTER JOIN v_unidad U ON (P.tipovta = U.tipovta AND P.numinv1 = U.numinv1 AND P.numinv2 = U.numinv2)"
           " WHERE P.agente = $1 AND P.tipovta <> 'U' AND P.status NOT IN ('F', 'K') AND " +
           edad +
           " UNION ALL"
           " SELECT P.numope, to_char(P.fechaop, 'DD/MM/YYYY') AS fecha, P.nombre,"
           " COALESCE(U.descrip1, 'UNIDAD FACTURADA EN OTRO PLAN') AS descpres,"
           " COALESCE(U.colext, 'CANCELAR PLAN') AS colorext, COALESCE(U.numserie, 'PLAN SIN UNIDAD') AS numserie,"
           " 'USADO' AS tipounidad, current_date - P.fechaop AS diasplan, " +
           estatus +
           " FROM v_zentrolia P"
           " LEFT OUTER JOIN v_usadas U ON (P.tipovta = 'U' AND P.numinv1 = U.numinv1 AND P.numinv2 = U.numinv2)"
           " WHERE P.agente = $1 AND P.tipovta = 'U' AND P.status NOT IN ('F', 'K') AND " +
           edad + " ORDER BY numope";
  }();
  return texto;
}

// The status a plan holds now; empty when it is gone.
std::string StatusActual(std::int32_t numope) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT status FROM v_zentrolia WHERE numope = $1",
                                                         {numope}, db::CursorType::ForwardOnly);
  return rs.eof() ? std::string() : rs.value(0).toString();
}

// What "Cancelar Todos" tells of the plans it left, one line a plan with why: `cambiados`, those
// another desk changed after the list was read; `detenidos`, those a database error kept it from
// reaching (the one it was at and the ones after it), named where they are still not cancelled.
// Empty when it left none.
std::string NoCancelados(const std::vector<std::int32_t>& cambiados, const std::vector<std::int32_t>& detenidos) {
  std::string lineas;
  for (const std::int32_t numope : cambiados) {
    const std::string status = StatusActual(numope);
    const char* motivo = status == "K"   ? "ya está Cancelado"
                         : status == "F" ? "ya está Facturado"
                                         : "otro usuario lo modificó";
    lineas += std::to_string(numope) + ": " + motivo + "\r\n";
  }
  for (const std::int32_t numope : detenidos) {
    if (StatusActual(numope) != "K") lineas += std::to_string(numope) + ": no se canceló por el error\r\n";
  }
  if (lineas.empty()) return lineas;
  const char* titulo = detenidos.empty()
                           ? "Los siguientes Zentrolias no se cancelaron porque cambiaron después de mostrarse la lista:\r\n"
                           : "Los siguientes Zentrolias no se cancelaron:\r\n";
  return titulo + lineas + "La lista muestra los Zentrolias que siguen pendientes.";
}

}  // namespace

const char* frm_ver_zentrol::ConsultaPlanes() { return consulta().c_str(); }

frm_ver_zentrol::frm_ver_zentrol() : Form("frm_ver_zentrol") {
  Caption("Zentrolias Pendientes Con antigüedad mayor a");
  Width(13000);
  Height(5200);
  grid(6, 5);
  lst_zentrol.addColumn("Num Plan", kNumope)
      .addColumn("Fecha", kFecha)
      .addColumn("Nombre", kNombre)
      .addColumn("Presentación", kPresentacion)
      .addColumn("Color", kColor)
      .addColumn("VIN", kVin)
      .addColumn("Tipo de Unidad", kTipoUnidad)
      .addColumn("Días", kDias)
      .addColumn("Status", kStatus)
      .ColumnHeaders(true)
      .place(0, 0, 5, 5);
  cmd_cancelar.place(5, 3);
  cmd_salir.Cancel(true).place(5, 4);

  lst_zentrol.DblClick = core::Protegido([this] { AbrePlan(); });
  lst_zentrol.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) AbrePlan();
  });
  cmd_cancelar.Click = [this] { CancelaTodos(); };
  cmd_salir.Click = [this] { Unload(); };
}

void frm_ver_zentrol::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    Caption("Zentrolias Pendientes Con antigüedad mayor a " + std::to_string(Parametros::TraeDiasVencidos()) + " Días");
    lst_zentrol.SplitStyle("Caption");
    planes_->ReDim(0, -1, 0, kRevision);
    lst_zentrol.Array(planes_);
    Llena_Planes();
  })();
}

void frm_ver_zentrol::Llena_Planes() {
  {
    forms::Hourglass reloj;
    db::Resultset rs = Publico::vg_Conexion->openResultset(consulta(), {iAgente}, db::CursorType::Static);
    const auto texto = [](std::string_view valor) { return std::string(valor); };
    core::LlenaLista(*planes_, rs,
                     {{"numope", db::NullAsEmpty, texto},
                      {"fecha", db::NullAsEmpty},
                      {"nombre", db::NullAsEmpty},
                      {"descpres", db::NullAsEmpty},
                      {"colorext", db::NullAsEmpty},
                      {"numserie", db::NullAsEmpty},
                      {"tipounidad", db::NullAsEmpty},
                      {"diasplan", db::NullAsEmpty, texto},
                      {"estatus", db::NullAsEmpty},
                      {"localida", db::NullAsZero},
                      {"statusplan", db::NullAsEmpty},
                      {"revision", db::NullAsZero}});
  }
  lst_zentrol.Array(planes_);
  lst_zentrol.ReBind();
}

void frm_ver_zentrol::AbrePlan() {
  if (planes_->Count(1) == 0) return;
  const vb::Variant fila = lst_zentrol.SelectedItem();
  const int r = fila.isNull() ? 0 : fila.toLong();
  const std::int32_t numope = vb::CLng((*planes_)(r, kNumope));
  Unload();
  review::VentanaRevision::Muestra({.Numope = numope, .NumSerie = "", .vm_tipovta = "", .vm_origen = "P"});
}

void frm_ver_zentrol::CancelaTodos() {
  if (planes_->Count(1) == 0) return;
  if (Publico::Aviso("¿Desea Cancelar Todos los Zentrolias Pendientes de ésta Lista?",
                     forms::vbYesNo | forms::vbQuestion) != forms::vbYes)
    return;
  std::vector<std::int32_t> dejados;    // the plans another desk changed since the list was read
  std::vector<std::int32_t> detenidos;  // the plans a database error kept the loop from reaching
  int r = 0;                            // the row the loop is at
  try {
    std::optional<Kia_Interface> kia;  // made at the first notice, kept for the following plans
    bool esKia = false;
    {
      forms::Hourglass reloj;
      g_empresas empresa;
      empresa.Trae(1);
      esKia = empresa.Tipdis == "K";
    }
    for (; r <= planes_->UpperBound(1); ++r) {
      const std::int32_t numope = vb::CLng((*planes_)(r, kNumope));
      const std::int16_t localidad = (*planes_)(r, kLocalida).toInteger();
      const review::Leido leido{(*planes_)(r, kStatusPlan).toString(), vb::CLng((*planes_)(r, kRevision))};
      bool cancelado = false;
      {
        forms::Hourglass reloj;
        cancelado = review::EscribeCancelacionVencido(*Publico::vg_Conexion, numope, leido, kObsVigencia, esKia);
      }
      if (!cancelado) {
        dejados.push_back(numope);
        continue;
      }
      if (esKia) {
        const std::string dealer = services::Trae_DealerCode(localidad);
        if (!kia) kia.emplace();
        kia->Get_Process_Contract(dealer, numope, localidad);  // a refusal is the client's box
      }
    }
  } catch (const forms::EndOfProcess&) {
    throw;
  } catch (const std::exception& error) {
    // The plans written so far stay cancelled; the box of the plans left and the list read again
    // follow, so that the list no longer offers what was cancelled.
    core::MuestraErrorOcurrido(error);
    for (; r <= planes_->UpperBound(1); ++r) detenidos.push_back(vb::CLng((*planes_)(r, kNumope)));
  }
  if (dejados.empty() && detenidos.empty()) {
    Publico::Aviso("Los Planes han sido Cancelados correctamente", forms::vbInformation);
    Unload();
    return;
  }
  core::Protegido([&] {
    const std::string quedan = NoCancelados(dejados, detenidos);
    if (!quedan.empty()) Publico::Aviso(quedan, forms::vbExclamation);
    Llena_Planes();
  })();
}
