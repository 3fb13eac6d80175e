// The plan editor's cash-desk receipts: the down-payment and other-charges lists, their accept,
// the receipts of a loaded plan ticked again, the delete button and the rows the save writes.
#include <string>

#include "catalogs/v_locali.h"
#include "core/aviso.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "plan/frm_cat_plan.h"
#include "plan/frm_valida_anticipo.h"
#include "plan/recibos.h"
#include "plan/zentrolia.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

constexpr int kListaAnticipos = 14;

std::string Texto(const vb::Variant& v) { return Publico::ValidaNulo(v); }

}  // namespace

bool frm_cat_plan::Trae_Anticipo(const std::string& tipo) {
  if (tipo != "S" && tipo != "N") return false;
  const bool anticipos = tipo == "S";
  v_locali localidad;
  localidad.Trae(static_cast<std::int16_t>(importe(kLocalidad).raw() / vb::Currency::kScale));
  const auto plan = static_cast<std::int32_t>(importe(kPlan).raw() / vb::Currency::kScale);
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_anticipos WHERE anticipo = $1 AND cliente = $2 AND depcia = $3 AND " +
          plan::RecibosLibresODelPlan(4) + " ORDER BY fecha, recibo, tipomov",
      {tipo, txt_catalogos[kClave].Text(), localidad.Depcia, plan}, db::CursorType::Static);
  if (rs.eof()) return false;
  plan::LlenaRecibos(rs, anticipos ? *Arreglo : *arreglo2, anticipos ? *arreglo2 : *Arreglo, anticipos ? 12 : 10);
  forms::Grid& grid = anticipos ? TDBGrid1 : TDBGrid2;
  grid.Array(anticipos ? Arreglo : arreglo2).ReBind();
  grid.Enabled(true);
  return true;
}

void frm_cat_plan::marca_recibos_plan(const std::string& tipo) {
  const bool anticipos = tipo == "E";
  plan::MarcaRecibos(anticipos ? *Arreglo : *arreglo2, anticipos,
                     static_cast<std::int32_t>(importe(kPlan).raw() / vb::Currency::kScale), txt_catalogos[kClave].Text());
  (anticipos ? TDBGrid1 : TDBGrid2).ReBind();
}

void frm_cat_plan::AbreRecibos(int index) {
  if (!Trae_Anticipo(index == 0 ? "S" : "N")) {
    Publico::Aviso("No existen Movimientos para este Cliente.", forms::vbCritical);
    return;
  }
  Frame2.Visible(false);
  if (index == 0) {
    Frame1.Caption("Anticipo");
    Frame1.Visible(true);
    Enfoca(TDBGrid1);
  } else {
    Frame5.Caption("Otros Cargos");
    Frame5.Visible(true);
    Enfoca(TDBGrid2);
  }
}

void frm_cat_plan::AceptaAnticipos() {
  TDBGrid1.Update();
  forms::XArray& lista = *Arreglo;
  for (int i = 0; i <= lista.UpperBound(1); ++i)
    if (plan::ReciboMarcado(lista, i) && vb::Trim(Texto(lista(i, 12))).empty()) {
      Publico::Aviso("La Factura de Anticipo No. " + Texto(lista(i, 11)) + " No ha sido Timbrada. Favor de Verificar...",
                     forms::vbCritical);
      TDBGrid1.Row(i);
      Enfoca(TDBGrid1);
      return;
    }
  std::string listados = txt_catalogos[kListaAnticipos].Text();
  importe(kAnticipos, importe(kAnticipos) + plan::AgregaMarcados(lista, listados));
  txt_catalogos[kListaAnticipos].Text(listados);
  Frame1.Visible(false);
  Frame2.Visible(true);
}

void frm_cat_plan::EliminaAnticipos() {
  if (importe(kAnticipos) <= vb::Currency()) {
    Publico::Aviso("No tiene Anticipos por Eliminar", forms::vbCritical);
    return;
  }
  if (Publico::Aviso("Confirma Eliminar los Anticipos?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  // Nothing is written until the save, which then drops the plan's down payments.
  importe(kAnticipos, vb::Currency());
  txt_catalogos[kListaAnticipos].Text("");
  Arreglo->ReDim(0, -1, 0, 12);
  TDBGrid1.Array(Arreglo).ReBind();
  Enfoca(cmd_recibos[0]);
}

void frm_cat_plan::BuscaRecibo(int index) {
  auto& ventana = forms::instance<frm_valida_anticipo>();
  ventana.sCliente = vb::Trim(txt_catalogos[kClave].Text());
  ventana.sTipo = index == 0 ? "A" : "O";
  ventana.xArr = index == 0 ? Arreglo : arreglo2;
  ventana.Anticipos = Arreglo;
  ventana.OtrosCargos = arreglo2;
  ventana.Show(forms::vbModal);
  if (ventana.bAgrego) (index == 0 ? TDBGrid1 : TDBGrid2).ReBind();
}

void frm_cat_plan::EscribeRecibos(std::int32_t numope) {
  db::Connection& cn = *Publico::vg_Conexion;
  // The plan's rows become the ticked ones: the receipts it no longer holds are free again.
  cn.execute(
      "UPDATE c_movdia m SET anticipoap = 'N' FROM v_zentrolia_ant a"
      " WHERE a.numope = $1 AND m.recibo = a.numficha AND m.cajero = a.cajero",
      {numope});
  cn.execute("DELETE FROM v_zentrolia_ant WHERE numope = $1", {numope});
  for (auto [lista, clase] : {std::pair{Arreglo.get(), "S"}, std::pair{arreglo2.get(), "N"}})
    for (int i = 0; i <= lista->UpperBound(1); ++i) {
      if (!plan::ReciboMarcado(*lista, i)) continue;
      const forms::XArray& r = *lista;
      const auto monto = vb::Currency::parse(Texto(r(i, 4)));
      plan::V_Ins_Anticipos({numope, Texto(r(i, 10)), static_cast<std::int32_t>(vb::Val(Texto(r(i, 0)))),
                             static_cast<std::int32_t>(vb::Val(Texto(r(i, 2)))),
                             monto ? vb::Variant(*monto) : vb::Variant(std::string()), Texto(r(i, 5)),
                             static_cast<std::int32_t>(vb::Val(Texto(r(i, 6)))), Texto(r(i, 7)), Texto(r(i, 8)),
                             Texto(r(i, 9)), std::string(clase)});
    }
}
