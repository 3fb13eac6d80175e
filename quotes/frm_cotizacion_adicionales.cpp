/*
 * Fills the concept dialog, checks what was typed and, on "Aceptar", writes one six-column row
 * into the wizard's concept array: line number, concept key, description, then price, IVA and
 * price without IVA as formatted text. Aceptar places the row according to TipoAccion, hands the
 * same array back to the wizard and its list, and recomputes the wizard's totals before the dialog
 * closes.
 */
#include "quotes/frm_cotizacion_adicionales.h"

#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/mensaje_error.h"
#include "platform/vb/strings.h"
#include "quotes/frm_cotizacion.h"
#include "quotes/v_conadi.h"

namespace {

// Printable characters become upper case; control keys below 32, such as Backspace (8) or Enter
// (13), pass unchanged.
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

std::string Texto(vb::Currency c) { return vb::Format(vb::Variant(c), "##,###,##0.00"); }

}  // namespace

frm_Cotizacion_Adicionales::frm_Cotizacion_Adicionales() : Form("frm_Cotizacion_Adicionales") {
  Caption("Concepto Adicional");
  Width(6000);
  Height(3600);
  KeyPreview(true);
  grid(5, 3);
  lbl_Adicional.place(0, 0);
  cmb_Adicional.place(0, 1, 1, 2);
  lbl_descripcion.place(1, 0);
  txt_descripcion.MultiLine(true).MaxLength(100).place(1, 1, 2, 2);
  lbl_Precio.place(3, 0);
  txt_Precio.MinValue(0).MaxValue(99999999.99).place(3, 1);
  cmdAceptar.place(4, 1);
  cmdCancelar.place(4, 2);

  txt_descripcion.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  cmdAceptar.Click = core::Protegido([this] { Aceptar(); });
  cmdCancelar.Click = [this] { Unload(); };
}

void frm_Cotizacion_Adicionales::Form_Load() {
  core::Protegido([this] {
    forms::Hourglass espera;  // the dialog opens where it was designed, not centred
    LlenaConceptos();
    if (TipoAccion == 3) SeleccionaConcepto();
  })();
}

void frm_Cotizacion_Adicionales::Form_KeyDown(int& keyCode, int /*shift*/) {
  // Escape (27) closes the dialog without writing anything, and zeroing keyCode keeps the key from
  // reaching the focused control.
  if (keyCode == 27) {
    keyCode = 0;
    Unload();
  }
}

void frm_Cotizacion_Adicionales::LlenaConceptos() {
  cmb_Adicional.Clear();
  V_Conadi conceptos;
  db::Resultset rs = conceptos.lista("Descrip", "V");
  // Each item shows Descrip and carries Clave as item data, which Aceptar writes into column 1;
  // the first concept is selected whenever there are any.
  if (core::LlenaLista(cmb_Adicional, rs, "Descrip", "Clave") > 0) cmb_Adicional.ListIndex(0);
}

void frm_Cotizacion_Adicionales::SeleccionaConcepto() {
  for (int i = 0; i < cmb_Adicional.ListCount(); ++i) {
    // A key that is not in the list leaves the selection LlenaConceptos made.
    if (cmb_Adicional.ItemData(i) == iClave) {
      cmb_Adicional.ListIndex(i);
      return;
    }
  }
}

void frm_Cotizacion_Adicionales::Aceptar() {
  const std::string descripcion = vb::Trim(txt_descripcion.Text());
  const vb::Variant valor = txt_Precio.Value();
  // A Null price counts as 0, so an empty price box fails the check below.
  const vb::Currency precio = valor.isNull() ? vb::Currency() : valor.toCurrency();
  if (descripcion.empty()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_descripcion.SetFocus();
    return;
  }
  if (!(precio > vb::Currency())) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_Precio.SetFocus();
    return;
  }
  if (cmb_Adicional.ListIndex() < 0) {
    Publico::Aviso("Seleccione un concepto de la Lista...", forms::vbInformation);
    cmb_Adicional.SetFocus();
    return;
  }

  auto& asistente = forms::instance<frm_Cotizacion>();
  const auto arreglo = asistente.oCotiza->oCotizaA.Arreglo();
  const int filas = arreglo->Count(1);
  int fila = 0;
  switch (TipoAccion) {
    // Add: the line number follows the last row's number. With three rows whose last number is 3,
    // the new row is row 3 with number 4; an empty list starts at row 0 with number 1.
    case 1: {
      const std::int16_t partida =
          filas == 0 ? std::int16_t{1} : static_cast<std::int16_t>((*arreglo)(arreglo->UpperBound(1), 0).toInteger() + 1);
      fila = filas == 0 ? 0 : arreglo->UpperBound(1) + 1;
      arreglo->ReDim(0, fila, 0, 5);
      (*arreglo)(fila, 0) = vb::Variant(partida);
      break;
    }
    case 2:
      // With no row of the list current the line goes first.
      fila = iIndex >= 0 && iIndex < filas ? iIndex : 0;
      // Insert: an empty list gets its first row; otherwise Insert(1, fila) opens a row before
      // fila. That row gets line number 0 until RenumeraOrdenArreglo numbers every row again from
      // 1.
      if (filas == 0) {
        arreglo->ReDim(0, 0, 0, 5);
      } else {
        arreglo->Insert(1, fila);
      }
      (*arreglo)(fila, 0) = vb::Variant(std::int16_t{0});
      break;
    default:
      if (iIndex < 0 || iIndex >= filas) {
        Unload();
        return;
      }
      fila = iIndex;
      break;
  }
  (*arreglo)(fila, 1) = vb::Variant(cmb_Adicional.ItemData(cmb_Adicional.ListIndex()));
  (*arreglo)(fila, 2) = vb::Variant(descripcion);
  // The typed price includes IVA. With piva 16, a price of 116 gives neto 116 / 1.16 = 100, IVA
  // 16.00 and a net column of 100.00, each stored as text such as "116.00".
  const vb::Currency neto = vb::Currency::fromDouble(precio.toDouble() / (piva.toDouble() / 100.0 + 1.0));
  const vb::Currency iva = (precio - neto).round(2);
  (*arreglo)(fila, 3) = vb::Variant(Texto(precio));
  (*arreglo)(fila, 4) = vb::Variant(Texto(iva));
  (*arreglo)(fila, 5) = vb::Variant(Texto(precio - iva));
  if (TipoAccion == 2) asistente.oCotiza->oCotizaA.RenumeraOrdenArreglo();

  // The same array goes back to the quotation and to the list, so ReBind shows the new row and
  // CalculaTotalAdicionales includes it in the sum.
  asistente.ModificoAdicionales = true;
  asistente.oCotiza->oCotizaA.Arreglo(arreglo);
  asistente.listAdicionales.Array(arreglo);
  asistente.listAdicionales.ReBind();
  asistente.CalculaTotalAdicionales();
  Unload();
}
