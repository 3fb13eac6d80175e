/*
 * Lets the person find a cash-desk receipt by number, date and amount for the plan's customer and
 * add it, unticked, to the list xArr points to. The constructor lays out the window and wires the
 * keys and buttons, Form_Load sets the date and clears bAgrego, and Verificar runs on the OK
 * button. Verificar checks in order that the receipt exists, is not already applied, is not
 * already in this list, and is not ticked in the other list, and only then appends the row.
 * bAgrego stays false unless a row was appended.
 */
#include "plan/frm_valida_anticipo.h"

#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "plan/recibos.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Every database value and list cell below is read as text through Publico::ValidaNulo, so
// comparisons are made between strings.
std::string Texto(const vb::Variant& v) { return Publico::ValidaNulo(v); }

// A box left Null or Empty reads as a zero Currency, which Verificar treats as "not entered".
vb::Currency Valor(forms::NumberBox& caja) {
  const vb::Variant v = caja.Value();
  return v.isNull() || v.isEmpty() ? vb::Currency() : v.toCurrency();
}

}  // namespace

// The form uses a 2×2 grid. The frame takes row 0 across both columns and holds the three
// label/box pairs in its own 3×2 grid. The two buttons share row 1.
frm_valida_anticipo::frm_valida_anticipo() : Form("frm_valida_anticipo") {
  Caption("Valida Anticipo");
  Width(5400);
  Height(2400);
  grid(2, 2);
  frm_anticipo.grid(3, 2).place(0, 0, 1, 2);
  lbl_recibo.place(0, 0);
  txt_recibo.place(0, 1);
  lbl_fecha.place(1, 0);
  txt_fecha.MaxLength(10).place(1, 1);
  lbl_importe.place(2, 0);
  txt_importe.place(2, 1);
  cmdOK.Default(true).place(1, 0);
  cmdCancel.Cancel(true).place(1, 1);

  // Sets a typed '-' to 0 so the key is dropped and neither the receipt number nor the amount can
  // be entered negative.
  auto sinMenos = [](int& keyAscii) {
    if (keyAscii == '-') keyAscii = 0;
  };
  txt_recibo.KeyPress = sinMenos;
  txt_importe.KeyPress = sinMenos;
  // An entry that vb::IsDate rejects is replaced by the server date as "dd/mm/yyyy". The cancel
  // flag is never set, so focus always moves on.
  txt_fecha.Validate = [this](bool&) {
    if (!vb::IsDate(vb::Variant(txt_fecha.Text())))
      txt_fecha.Text(vb::Format(vb::Variant(Publico::vg_FechaServidor), "dd/mm/yyyy"));
  };
  cmdOK.Click = core::Protegido([this] { Verificar(); });
  // Clears bAgrego before unloading so the caller sees that nothing was added.
  cmdCancel.Click = [this] {
    bAgrego = false;
    Unload();
  };
}

void frm_valida_anticipo::Form_Load() {
  Publico::CentraForma(*this);
  txt_fecha.Text(vb::Format(vb::Variant(Publico::vg_FechaServidor), "dd/mm/yyyy"));
  // Only a completed Verificar sets this back to true.
  bAgrego = false;
}

void frm_valida_anticipo::Verificar() {
  const vb::Currency recibo = Valor(txt_recibo);
  const vb::Currency monto = Valor(txt_importe);
  // A zero receipt, a zero amount or no list to add to returns silently, with no message.
  if (recibo == vb::Currency() || monto == vb::Currency() || !xArr) return;
  // Keeps the whole part of the receipt box. For example, 123 holds raw 123·kScale, which divides
  // back to 123.
  const auto numero = static_cast<std::int32_t>(recibo.raw() / vb::Currency::kScale);
  // Matches the receipt's movements on that date for sCliente with exactly that amount, skipping
  // headers of zero amount. tipopago is the movement of the receipt's largest detail line, with
  // ties broken by the lowest partida. Only the first row found is used.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT p.movto AS tipomov, e.observ, p.importe, e.recibo, coalesce(t.descrip, '') AS desctipomov, e.cajero,"
      " e.fecha, (SELECT trim(d.movto) FROM c_movdit d WHERE d.fecha = e.fecha AND d.cajero = e.cajero"
      " AND d.operacio = e.operacio ORDER BY d.importe DESC, d.partida LIMIT 1) AS tipopago, e.anticipoap"
      " FROM c_movdia e"
      " INNER JOIN c_movdip p ON e.fecha = p.fecha AND e.cajero = p.cajero AND e.operacio = p.operacio"
      " INNER JOIN a_tipmov t ON t.clave = p.movto"
      " WHERE e.importe <> 0 AND p.fecha = $1 AND e.recibo = $2 AND e.cliente = $3 AND p.importe = $4",
      {vb::CDate(vb::Variant(txt_fecha.Text())), numero, sCliente, monto}, db::CursorType::ForwardOnly);
  if (rs.eof()) {
    Publico::Aviso("No se localizó el recibo, está Cancelado o alguno de los Datos son Incorrectos", forms::vbCritical);
    if (txt_recibo.canTakeFocus()) txt_recibo.SetFocus();
    return;
  }
  // "S" in anticipoap marks a receipt already applied, and such a receipt is refused.
  if (Texto(rs.value("anticipoap")) == "S") {
    Publico::Aviso("El Anticipo ya ha sido utilizado", forms::vbCritical);
    return;
  }
  forms::XArray& lista = *xArr;
  // A receipt already in this list is matched by its number as a whole number, so "0123" matches
  // 123.
  for (int i = 0; i <= lista.UpperBound(1); ++i)
    if (static_cast<std::int32_t>(vb::Val(Texto(lista(i, 2)))) == numero) {
      Publico::Aviso("El recibo que intenta agregar ya se encuentra en la Lista", forms::vbCritical);
      if (txt_recibo.canTakeFocus()) txt_recibo.SetFocus();
      return;
    }
  // With sTipo "A" the other-charges list is checked, otherwise the down-payment list. Only a
  // ticked row with the same receipt and movement type blocks the addition.
  const bool anticipo = sTipo == "A";
  const std::shared_ptr<forms::XArray>& otra = anticipo ? OtrosCargos : Anticipos;
  if (otra)
    for (int i = 0; i <= otra->UpperBound(1); ++i)
      if (plan::ReciboMarcado(*otra, i) && Texto((*otra)(i, 2)) == Texto(rs.value("recibo")) &&
          Texto((*otra)(i, 8)) == Texto(rs.value("tipomov"))) {
        Publico::Aviso(anticipo ? "El recibo que intenta agregar ya se encuentra en la Lista de Otros Cargos"
                                : "El recibo que intenta agregar ya se encuentra en la Lista de Anticipos",
                       forms::vbCritical);
        if (txt_recibo.canTakeFocus()) txt_recibo.SetFocus();
        return;
      }
  // Grows the list by one row, keeping its column count. The new row is numbered fila+1 and left
  // unticked (0), and column 10 takes sCliente.
  const int fila = lista.UpperBound(1) + 1;
  lista.ReDim(0, fila, 0, lista.UpperBound(2));
  lista(fila, 0) = vb::Variant(static_cast<std::int16_t>(fila + 1));
  lista(fila, 1) = vb::Variant(std::int16_t{0});
  lista(fila, 2) = Texto(rs.value("recibo"));
  lista(fila, 3) = Texto(rs.value("desctipomov"));
  lista(fila, 4) = Texto(rs.value("importe"));
  lista(fila, 5) = Texto(rs.value("tipopago"));
  lista(fila, 6) = Texto(rs.value("cajero"));
  lista(fila, 7) = vb::Format(rs.value("fecha"), "dd/mm/yyyy");
  lista(fila, 8) = Texto(rs.value("tipomov"));
  lista(fila, 9) = Texto(rs.value("observ"));
  lista(fila, 10) = sCliente;
  bAgrego = true;
  Unload();
}
