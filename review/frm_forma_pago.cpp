/*
 * Loads a plan's payment terms from v_zentrolia, keeps each line's amount, the two subtotals and
 * the total in step as counts and values are typed, and writes the terms back on Guardar.
 * Form_Load runs Muestra_Forma with confirmaSalida_ cleared, so the exit question cannot come up
 * while the window fills. Every edit of a count or a value goes through Calcula_Totales. Guardar
 * checks the interest subtotal and the total against the captions read at load, updates the row
 * keyed by vm_numope, and unloads without the exit question.
 */
#include "review/frm_forma_pago.h"

#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Input and display mask shared by the value, amount, subtotal and total boxes.
constexpr const char* kMonto = "#,###,##0.00";

// An empty box counts as 0.
vb::Currency Monto(const forms::NumberBox& caja) {
  return caja.ValueIsNull() ? vb::Currency() : vb::CCur(caja.Value());
}

// The columns of line i: count, value per document, amount.
struct Columnas {
  const char* numero;
  const char* valor;
  const char* importe;
};
// Rows 0-2 are the instalment lines and rows 3-5 the interest lines, matching the control-array
// indexes. Guardar sends their columns in this same order as $3 to $20.
constexpr Columnas kLineas[6] = {
    {"numdcto1", "valdcto1", "impdcto1"},    {"numdcto2", "valdcto2", "impdcto2"},
    {"numdcto3", "valdcto3", "impdcto3"},    {"inumdcto1", "ivaldcto1", "iimpdcto1"},
    {"inumdcto2", "ivaldcto2", "iimpdcto2"}, {"inumdcto3", "ivaldcto3", "iimpdcto3"},
};

}  // namespace

frm_forma_pago::frm_forma_pago() : Form("frm_forma_pago") {
  Caption("Formas de Pago Zentrolia");
  Width(9000);
  Height(6400);
  grid(2, 4);
  frm_formapago.grid(13, 6).place(0, 0, 1, 4);
  lbl_fecha.place(0, 0);
  txt_fecha.Format("dd/mm/yyyy").DisplayFormat("dd/mm/yyyy").place(0, 1);
  lbl_plazo.place(0, 2);
  txt_plazo.Format("##;##").MinValue(0).MaxValue(99).ValueIsNull(true).place(0, 3);
  lbl_enganche.place(1, 0);
  txt_enganche.ReadOnly(true).TabStop(false).ValueIsNull(true).place(1, 1);
  lbl_unicam.place(1, 2);
  txt_unicam.ReadOnly(true).TabStop(false).ValueIsNull(true).place(1, 3);
  lbl_financ_t.place(2, 0);
  lbl_financ.place(2, 1);
  lbl_interes_t.place(2, 2);
  lbl_interes.place(2, 3);
  lbl_documentos.place(3, 0);
  for (int i = 0; i < 6; ++i) {
    const int fila = i < 3 ? 4 + i : 8 + (i - 3);
    txt_docto.add(i, frm_formapago).Format("##;##").MinValue(0).MaxValue(99).ValueIsNull(true).place(fila, 1);
    lbl_de.add(i, frm_formapago, "de").place(fila, 2);
    txt_valdocto.add(i, frm_formapago)
        .Format(kMonto)
        .DisplayFormat(kMonto)
        .MinValue(0)
        .MaxValue(9999999.99)
        .ValueIsNull(true)
        .place(fila, 3);
    txt_impdocto.add(i, frm_formapago)
        .DisplayFormat(kMonto)
        .MinValue(0)
        .MaxValue(9999999.99)
        .ReadOnly(true)
        .TabStop(false)
        .ValueIsNull(true)
        .place(fila, 4);
  }
  lbl_subtotal.add(0, frm_formapago, "SubTotal").place(7, 3);
  txt_subtotal.add(0, frm_formapago).DisplayFormat(kMonto).ReadOnly(true).TabStop(false).ValueIsNull(true).place(7, 4);
  lbl_intereses.place(8, 0);
  lbl_subtotal.add(1, frm_formapago, "SubTotal").place(11, 3);
  txt_subtotal.add(1, frm_formapago).DisplayFormat(kMonto).ReadOnly(true).TabStop(false).ValueIsNull(true).place(11, 4);
  lbl_total.place(12, 3);
  txt_total.ReadOnly(true).TabStop(false).ValueIsNull(true).place(12, 4);
  // Unlike the line amounts, which start at 0, the subtotals and the total also accept negative
  // values.
  for (forms::NumberBox* caja : {&txt_subtotal[0], &txt_subtotal[1], &txt_total}) {
    caja->MinValue(-9999999.99).MaxValue(9999999.99);
  }
  cmd_guardar.place(1, 2);
  cmd_salir.place(1, 3);

  // Counts and the term take no sign.
  const auto sinSigno = [](int, int& keyAscii) {
    if (keyAscii == '-') keyAscii = 0;
  };
  // The array handler also receives the index. Setting keyAscii to 0 drops the minus sign.
  txt_docto.KeyPress = sinSigno;
  txt_plazo.KeyPress = [](int& keyAscii) {
    if (keyAscii == '-') keyAscii = 0;
  };
  // An edit of a count or a value recomputes only that line, its group's subtotal and the total.
  txt_docto.Change = core::Protegido([this](int index) { Calcula_Totales(index); });
  txt_valdocto.Change = core::Protegido([this](int index) { Calcula_Totales(index); });
  // A first due date that is no date, or before the login date, becomes the login date.
  txt_fecha.Validate = [this](bool&) {
    // Only the dates are compared, so a time of day on either side is ignored. A date equal to the
    // login date stays as typed.
    if (txt_fecha.ValueIsNull() || vb::CDate(txt_fecha.Value()).dateOnly() < Publico::vg_FechaServidor.dateOnly()) {
      txt_fecha.Value(vb::Variant(Publico::vg_FechaServidor.dateOnly()));
    }
  };
  cmd_guardar.Click = core::Protegido([this] { Guardar(); });
  cmd_salir.Click = [this] {
    // A close through the button asks for confirmation in Form_QueryUnload.
    confirmaSalida_ = true;
    Unload();
  };
}

void frm_forma_pago::Form_Load() {
  Publico::CentraForma(*this);
  // The flag is cleared during the load and set afterwards, so the exit question applies only once
  // the window is filled.
  confirmaSalida_ = false;
  core::Protegido([this] { Muestra_Forma(); })();
  confirmaSalida_ = true;
}

void frm_forma_pago::Form_QueryUnload(int& cancel, int) {
  // Guardar clears the flag before closing, so a window that has just saved closes without asking.
  if (!confirmaSalida_) return;
  if (Publico::Aviso("Confirma Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
}

void frm_forma_pago::Muestra_Forma() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_zentrolia WHERE numope = $1", {vm_numope},
                                                         db::CursorType::Static);
  // An unknown numope leaves every box as the constructor built it.
  if (rs.eof()) return;
  txt_fecha.Text(vb::Format(rs.value("fec1erven"), "dd/mm/yyyy"));
  txt_plazo.Value(rs.value("plazo"));
  txt_enganche.Value(rs.value("enganche"));
  txt_unicam.Value(rs.value("punicam"));
  // Counts and values first (each recomputes its line), then the stored amounts, which stand.
  for (int i = 0; i < 6; ++i) {
    txt_docto[i].Value(rs.value(kLineas[i].numero));
    txt_valdocto[i].Value(rs.value(kLineas[i].valor));
  }
  vb::Currency subtotal[2];
  for (int i = 0; i < 6; ++i) {
    // The subtotals are summed from these stored amounts, not from the amounts Calcula_Totales
    // worked out from count times value.
    txt_impdocto[i].Value(rs.value(kLineas[i].importe));
    subtotal[i < 3 ? 0 : 1] += Monto(txt_impdocto[i]);
  }
  // The amount to finance and the credit interest are kept only as captions formatted to two
  // decimals. Guardar reads them back through CCur for its checks.
  lbl_financ.Caption(vb::Format(rs.value("mtofinan"), "#,##0.00"));
  lbl_interes.Caption(vb::Format(rs.value("imp_cred"), "#,##0.00"));
  txt_subtotal[0].Value(vb::Variant(subtotal[0]));
  txt_subtotal[1].Value(vb::Variant(subtotal[1]));
  txt_total.Value(vb::Variant(subtotal[0] + subtotal[1]));
}

void frm_forma_pago::Calcula_Totales(int index) {
  // The Change handlers pass the array index here. Any index outside 0-5 is ignored.
  if (index < 0 || index > 5) return;
  // For example, 12 documents of 1,500.00 give 18,000.00. An empty count or value gives 0.
  txt_impdocto[index].Value(vb::Variant(Monto(txt_docto[index]) * Monto(txt_valdocto[index])));
  const int grupo = index < 3 ? 0 : 1;
  vb::Currency subtotal;
  for (int i = grupo * 3; i < grupo * 3 + 3; ++i) subtotal += Monto(txt_impdocto[i]);
  txt_subtotal[grupo].Value(vb::Variant(subtotal));
  // The total is rebuilt from both subtotal boxes, so the other group's subtotal is taken as it
  // stands.
  txt_total.Value(vb::Variant(Monto(txt_subtotal[0]) + Monto(txt_subtotal[1])));
}

void frm_forma_pago::Guardar() {
  // The interest caption must equal the interest lines' subtotal to the cent. On a mismatch the
  // window stays open with the focus on Guardar.
  if (vb::CCur(vb::Variant(lbl_interes.Caption())) != Monto(txt_subtotal[1])) {
    Publico::Aviso("El Sumatoria de Intereses debe ser Igual al Importe de Interés por Crédito", forms::vbCritical);
    cmd_guardar.SetFocus();
    return;
  }
  // All six lines together must equal the amount to finance that was shown at load.
  if (vb::CCur(vb::Variant(lbl_financ.Caption())) != Monto(txt_total)) {
    Publico::Aviso("El Importe Total de Documentos debe ser Igual a la Cantidad a Financiar", forms::vbCritical);
    cmd_guardar.SetFocus();
    return;
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;

  forms::Hourglass reloj;
  db::Params valores;
  // Values are added in placeholder order: $1 the date, $2 the term, then count, value and amount
  // for each of the six lines ($3 to $20), and $21 the plan.
  valores.add(vb::CDate(txt_fecha.Value()).dateOnly());
  // The term and the counts go as 16-bit integers. An empty box sends 0.
  valores.add(static_cast<std::int16_t>(Monto(txt_plazo).toDouble()));
  for (int i = 0; i < 6; ++i) {
    valores.add(static_cast<std::int16_t>(Monto(txt_docto[i]).toDouble()));
    valores.add(Monto(txt_valdocto[i]));
    valores.add(Monto(txt_impdocto[i]));
  }
  valores.add(vm_numope);
  Publico::vg_Conexion->execute(
      "UPDATE v_zentrolia SET fec1erven = $1, plazo = $2,"
      " numdcto1 = $3, valdcto1 = $4, impdcto1 = $5, numdcto2 = $6, valdcto2 = $7, impdcto2 = $8,"
      " numdcto3 = $9, valdcto3 = $10, impdcto3 = $11, inumdcto1 = $12, ivaldcto1 = $13, iimpdcto1 = $14,"
      " inumdcto2 = $15, ivaldcto2 = $16, iimpdcto2 = $17, inumdcto3 = $18, ivaldcto3 = $19, iimpdcto3 = $20"
      " WHERE numope = $21",
      valores);
  // Clearing the flag lets this Unload close without the exit question.
  confirmaSalida_ = false;
  Unload();
}
