// The plan editor's cash-desk receipts: the down-payment and other-charges lists, their accept,
// the receipts of a loaded plan ticked again, the delete button and the rows the save writes.
//
// A list's ticks and the receipt numbers beside its total go together: accepting a list makes
// the total follow its ticks, a list opened again keeps them, and the save takes off the plan
// only the receipts a list shows that the person took off (unticked and no longer counted). The
// receipts the lists do not show (older than the lists reach, taken at another branch's cash
// desk) stay on the plan as they were.
#include <string>
#include <vector>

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
constexpr int kListaOtrosCargos = 15;

std::string Texto(const vb::Variant& v) { return Publico::ValidaNulo(v); }

// A receipt's row in a list and a row a plan holds are the same receipt when the receipt number,
// the cashier and the movement type agree.
bool MismoRecibo(const forms::XArray& lista, int fila, const vb::Variant& numficha, const vb::Variant& cajero,
                 const std::string& tipomov) {
  return !numficha.isNull() && !cajero.isNull() && vb::Val(Texto(lista(fila, 2))) == numficha.toLong() &&
         vb::Val(Texto(lista(fila, 6))) == cajero.toLong() &&
         vb::UCase(vb::Trim(Texto(lista(fila, 8)))) == vb::UCase(vb::Trim(tipomov));
}

bool MismaFila(const forms::XArray& a, int i, const forms::XArray& b, int j) {
  return vb::Val(Texto(a(i, 2))) == vb::Val(Texto(b(j, 2))) && vb::Val(Texto(a(i, 6))) == vb::Val(Texto(b(j, 6))) &&
         vb::UCase(vb::Trim(Texto(a(i, 8)))) == vb::UCase(vb::Trim(Texto(b(j, 8))));
}

}  // namespace

bool frm_cat_plan::Trae_Anticipo(const std::string& tipo) {
  if (tipo != "S" && tipo != "N") return false;
  const bool anticipos = tipo == "S";
  v_locali localidad;
  localidad.Trae(static_cast<std::int16_t>(entero(kLocalidad)));
  const auto plan = entero(kPlan);
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_anticipos WHERE anticipo = $1 AND cliente = $2 AND depcia = $3 AND " +
          plan::RecibosLibresODelPlan(4) + " ORDER BY fecha, recibo, tipomov",
      {tipo, txt_catalogos[kClave].Text(), localidad.Depcia, plan}, db::CursorType::Static);
  if (rs.eof()) return false;
  forms::XArray& lista = anticipos ? *Arreglo : *arreglo2;
  const int ultima = anticipos ? 12 : 10;
  // The ticked rows come back ticked; one the view no longer lists (typed in by hand, or beyond
  // the view's reach) stays at the end of the list.
  forms::XArray marcadas(0, -1, 0, ultima);
  for (int i = 0; i <= lista.UpperBound(1); ++i) {
    if (!plan::ReciboMarcado(lista, i)) continue;
    const int n = marcadas.UpperBound(1) + 1;
    marcadas.ReDim(0, n, 0, ultima);
    for (int c = 0; c <= ultima && c <= lista.UpperBound(2); ++c) marcadas(n, c) = lista(i, c);
  }
  plan::LlenaRecibos(rs, lista, anticipos ? *arreglo2 : *Arreglo, ultima);
  for (int m = 0; m <= marcadas.UpperBound(1); ++m) {
    int fila = -1;
    for (int i = 0; i <= lista.UpperBound(1) && fila < 0; ++i)
      if (MismaFila(lista, i, marcadas, m)) fila = i;
    if (fila < 0) {
      fila = lista.UpperBound(1) + 1;
      lista.ReDim(0, fila, 0, ultima);
      for (int c = 0; c <= ultima; ++c) lista(fila, c) = marcadas(m, c);
      lista(fila, 0) = vb::Variant(static_cast<std::int16_t>(fila + 1));
    }
    lista(fila, 1) = vb::Variant(std::int16_t{-1});
  }
  forms::Grid& grid = anticipos ? TDBGrid1 : TDBGrid2;
  grid.Array(anticipos ? Arreglo : arreglo2).ReBind();
  grid.Enabled(true);
  return true;
}

void frm_cat_plan::marca_recibos_plan(const std::string& tipo) {
  const bool anticipos = tipo == "E";
  plan::MarcaRecibos(anticipos ? *Arreglo : *arreglo2, anticipos, entero(kPlan), txt_catalogos[kClave].Text());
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
  importe(kAnticipos, importe(kAnticipos) + plan::SigueMarcados(lista, listados));
  txt_catalogos[kListaAnticipos].Text(listados);
  Frame1.Visible(false);
  Frame2.Visible(true);
  // Back to the "..." the list was opened from, not on to the window's next stop.
  Enfoca(cmd_recibos[0]);
}

void frm_cat_plan::EliminaAnticipos() {
  if (importe(kAnticipos) <= vb::Currency()) {
    Publico::Aviso("No tiene Anticipos por Eliminar", forms::vbCritical);
    return;
  }
  if (Publico::Aviso("Confirma Eliminar los Anticipos?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  // The down payments the list shows are unticked and leave the total; nothing is written until
  // the save, which then frees them. One of them ticked again and accepted comes back. A down
  // payment the list does not show stays counted, as the save keeps it on the plan.
  forms::XArray& lista = *Arreglo;
  for (int i = 0; i <= lista.UpperBound(1); ++i) lista(i, 1) = vb::Variant(std::int16_t{0});
  std::string listados = txt_catalogos[kListaAnticipos].Text();
  const vb::Currency quitado = plan::SigueMarcados(lista, listados);
  importe(kAnticipos, vb::Trim(listados).empty() ? vb::Currency() : importe(kAnticipos) + quitado);
  txt_catalogos[kListaAnticipos].Text(listados);
  TDBGrid1.ReBind();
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

void frm_cat_plan::EscribeRecibos(std::int32_t numope, db::Resultset& tenidos) {
  db::Connection& cn = *Publico::vg_Conexion;
  struct Lista {
    const forms::XArray& filas;
    const char* clase;
    std::string listados;  // the receipt numbers its total counts
    std::vector<bool> tiene;  // per row: the plan already holds that receipt
  };
  Lista listas[] = {{*Arreglo, "S", txt_catalogos[kListaAnticipos].Text(), {}},
                    {*arreglo2, "N", txt_catalogos[kListaOtrosCargos].Text(), {}}};
  for (Lista& l : listas) l.tiene.assign(static_cast<std::size_t>(l.filas.UpperBound(1) + 1), false);
  auto enElPlan = [](const Lista& l, int i) {
    return plan::ReciboMarcado(l.filas, i) && plan::ReciboListado(l.listados, Texto(l.filas(i, 2)));
  };

  // What the plan holds: a receipt its list shows unticked and no longer counted was taken off in
  // this editing and is freed; any other stays as it was.
  std::vector<std::vector<vb::Variant>> quitados;
  {
    db::Resultset& rs = tenidos;
    for (; !rs.eof(); rs.moveNext()) {
      if (!rs.value("retenido").toBool()) continue;
      const vb::Variant numficha = rs.value("numficha");
      const vb::Variant cajero = rs.value("cajero");
      const std::string tipomov = Texto(rs.value("tipomov"));
      const std::string clase = vb::UCase(Texto(rs.value("anticipo")));
      for (Lista& l : listas) {
        if (clase != l.clase) continue;
        for (int i = 0; i <= l.filas.UpperBound(1); ++i) {
          if (!MismoRecibo(l.filas, i, numficha, cajero, tipomov)) continue;
          l.tiene[static_cast<std::size_t>(i)] = true;
          if (!plan::ReciboMarcado(l.filas, i) && !plan::ReciboListado(l.listados, Texto(l.filas(i, 2))))
            quitados.push_back({numficha, cajero, tipomov, clase});
        }
      }
    }
  }
  for (const auto& q : quitados) {
    cn.executeLater(
        "DELETE FROM v_zentrolia_ant WHERE numope = $1 AND numficha = $2 AND cajero = $3"
        " AND coalesce(tipomov, '') = $4 AND anticipo = $5",
        {numope, q[0], q[1], q[2], q[3]});
    // Free at the cash desk once no row holds it any more.
    cn.executeLater(
        "UPDATE c_movdia SET anticipoap = 'N' WHERE recibo = $1 AND cajero = $2"
        " AND NOT EXISTS (SELECT 1 FROM v_zentrolia_ant a WHERE a.numficha = $1 AND a.cajero = $2)",
        {q[0], q[1]});
  }

  // The receipts newly on the plan: ticked and counted in the total.
  for (const Lista& l : listas)
    for (int i = 0; i <= l.filas.UpperBound(1); ++i) {
      if (l.tiene[static_cast<std::size_t>(i)] || !enElPlan(l, i)) continue;
      const char* clase = l.clase;
      const forms::XArray& r = l.filas;
      const auto monto = vb::Currency::parse(Texto(r(i, 4)));
      plan::V_Ins_Anticipos({numope, Texto(r(i, 10)), static_cast<std::int32_t>(vb::Val(Texto(r(i, 0)))),
                             static_cast<std::int32_t>(vb::Val(Texto(r(i, 2)))),
                             monto ? vb::Variant(*monto) : vb::Variant(std::string()), Texto(r(i, 5)),
                             static_cast<std::int32_t>(vb::Val(Texto(r(i, 6)))), Texto(r(i, 7)), Texto(r(i, 8)),
                             Texto(r(i, 9)), std::string(clase)});
    }
}
