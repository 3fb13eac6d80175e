#include "review/frm_reenvio_zentrol.h"

#include <exception>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/g_empresas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "services/kia_interface.h"

namespace {

// Every pending Kia notice of a plan (send-log document type "P", enviado 0) whose plan, branch
// and warehouse exist, with the warehouse's dealer code; new units matched in v_unidad by their
// key, used units in v_usadas by their inventory numbers, a missing unit shown as deleted. The
// result column tipodocto tells a plan's notice from its cancellation.
constexpr const char* kPendientes =
    "SELECT d.dealercode, k.referencia AS numzentrol, to_char(p.fechaop, 'DD/MM/YYYY') AS fechaop, p.nombre,"
    " COALESCE(u.descpres, 'UNIDAD ELIMINADA') AS descunidad, COALESCE(u.desccext, 'UNIDAD ELIMINADA') AS coloruni,"
    " CASE WHEN k.tipo = 'P' THEN 'ZENTROLIA' ELSE 'CANCELACION ZENTROLIA' END AS tipodocto, p.localida"
    " FROM v_kia_bitacora_envios k"
    " INNER JOIN v_zentrolia p ON (k.referencia = p.numope)"
    " INNER JOIN v_locali l ON (p.localida = l.clave)"
    " INNER JOIN o_depcia d ON (l.depcia = d.clave)"
    " LEFT OUTER JOIN v_unidad u ON (u.tipovta = p.tipovta AND u.numinv1 = p.numinv1 AND u.numinv2 = p.numinv2)"
    " WHERE k.tipodocto = 'P' AND p.tipovta <> 'U' AND k.enviado = 0"
    " UNION ALL"
    " SELECT d.dealercode, k.referencia AS numzentrol, to_char(p.fechaop, 'DD/MM/YYYY') AS fechaop, p.nombre,"
    " COALESCE(u.descrip1, 'UNIDAD ELIMINADA') AS descunidad, COALESCE(u.colext, 'UNIDAD ELIMINADA') AS coloruni,"
    " CASE WHEN k.tipo = 'P' THEN 'ZENTROLIA' ELSE 'CANCELACION ZENTROLIA' END AS tipodocto, p.localida"
    " FROM v_kia_bitacora_envios k"
    " INNER JOIN v_zentrolia p ON (k.referencia = p.numope)"
    " INNER JOIN v_locali l ON (p.localida = l.clave)"
    " INNER JOIN o_depcia d ON (l.depcia = d.clave)"
    " LEFT OUTER JOIN v_usadas u ON (p.tipovta = 'U' AND u.numinv1 = p.numinv1 AND u.numinv2 = p.numinv2)"
    " WHERE k.tipodocto = 'P' AND p.tipovta = 'U' AND k.enviado = 0"
    " ORDER BY dealercode, numzentrol";

}  // namespace

const char* frm_reenvio_zentrol::ConsultaPendientes() { return kPendientes; }

frm_reenvio_zentrol::frm_reenvio_zentrol() : Form("frm_reenvio_zentrol") {
  Caption("Reenvío de Zentrolias Pendientes");
  Width(11000);
  Height(5200);
  grid(6, 4);
  lst_zentrol.addColumn("Num Plan", kNumZentrol)
      .addColumn("Fecha", kFecha)
      .addColumn("Nombre", kNombre)
      .addColumn("Presentación", kPresentacion)
      .addColumn("Color", kColor)
      .ColumnHeaders(true)
      .place(0, 0, 5, 4);
  cmd_reenvia.place(5, 2);
  cmd_salir.place(5, 3);

  cmd_reenvia.Click = core::Protegido([this] { Reenvia(); });
  cmd_salir.Click = [this] { Unload(); };
}

void frm_reenvio_zentrol::Form_Load() {
  Publico::vg_VentanaAbierta = true;
  Publico::CentraForma(*this);
  lst_zentrol.SplitStyle("Caption");
  planes_->ReDim(0, -1, 0, kDealerCode);
  lst_zentrol.Array(planes_);
  try {
    Llena_Planes();
  } catch (const std::exception& error) {
    // The list stays empty; the window stays open.
    core::MuestraErrorOcurrido(error);
  }
}

void frm_reenvio_zentrol::Form_Unload(int& /*cancel*/) { Publico::vg_VentanaAbierta = false; }

void frm_reenvio_zentrol::Llena_Planes() {
  {
    forms::Hourglass reloj;
    db::Resultset rs = Publico::vg_Conexion->openResultset(kPendientes, {}, db::CursorType::Static);
    core::LlenaLista(*planes_, rs,
                     {"numzentrol", "fechaop", {"nombre", db::NullAsEmpty}, "descunidad", "coloruni", "tipodocto",
                      "localida", {"dealercode", db::NullAsEmpty}});
  }
  lst_zentrol.Array(planes_);
  lst_zentrol.ReBind();
  // The first plan is the current one until the person picks another.
  if (planes_->Count(1) > 0) lst_zentrol.Row(0);
}

void frm_reenvio_zentrol::Reenvia() {
  if (planes_->Count(1) == 0) {
    Publico::Aviso("No existen Planes por Reenviar", forms::vbInformation);
    return;
  }
  if (Publico::Aviso("¿Desea Reenviar el Zentrolia Seleccionado?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo)
    return;
  bool enviado = false;
  try {
    forms::Hourglass reloj;
    g_empresas empresa;
    empresa.Trae(1);
    if (empresa.Tipdis != "K") return;
    const vb::Variant fila = lst_zentrol.SelectedItem();
    const int r = fila.isNull() ? 0 : fila.toLong();
    const std::int32_t plan = (*planes_)(r, kNumZentrol).toLong();
    const std::int16_t localidad = (*planes_)(r, kLocalida).toInteger();
    {
      Kia_Interface kia;
      enviado = kia.Get_Process_Contract((*planes_)(r, kDealerCode).toString(), plan, localidad);
    }
    if (enviado)
      Publico::vg_Conexion->execute(
          "UPDATE v_kia_bitacora_envios SET enviado = 1 WHERE referencia = $1 AND tipodocto = 'P'", {plan});
  } catch (const std::exception& error) {
    // The pointer is back; the list stays as it was.
    core::MuestraErrorOcurrido(error);
    return;
  }
  if (!enviado) return;  // the client has shown why; the row stays pending
  Publico::Aviso("El Plan ha sido Enviado", forms::vbInformation);
  Llena_Planes();
}
