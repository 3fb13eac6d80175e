/*
 * Lays out and drives the fields that the plan windows share, all as elements of the control
 * arrays that FormaPlan holds. Etiqueta and CampoImporte are the cells the Disena builders are
 * made of. Each builder adds its elements at fixed indices and grid cells, so a window that calls
 * them, in the order its own tab order needs, gets each field under the same index as the other
 * windows. The handlers work on those same indices: CambioOpcion and DejaPagina react to the
 * options and to page changes, and AbreCaptura moves the user from the header to the pages.
 * importe, entero and monto read the number boxes, with an empty box counting as zero.
 */
#include "plan/forma_plan.h"

#include <tuple>
#include <utility>

#include "core/aviso.h"
#include "platform/vb/strings.h"
#include "prospects/v_prospecto.h"

namespace plan {

FormaPlan::FormaPlan(std::string nombre) : Form(std::move(nombre)) {}

// ---------------------------------------------------------------------------------------------
// The layout.

forms::Label& FormaPlan::Etiqueta(forms::Host host, int indice, const char* texto, int fila, int columna) {
  // The label is added to lbl_movs under `indice` and placed in one step. It is returned so the
  // caller can go on setting it, as DisenaCargos does with Visible(false).
  return lbl_movs.add(indice, host, texto).place(fila, columna);
}

forms::NumberBox& FormaPlan::CampoImporte(forms::Host marco, int indice, int etiqueta, const char* texto, int fila,
                                          int columna, const char* formato) {
  // The caption is created before its box, in (fila, columna), and the box goes one column to its
  // right. The box is returned for the caller to go on setting.
  Etiqueta(marco, etiqueta, texto, fila, columna);
  return num_catalogos.add(indice, marco, formato).place(fila, columna + 1);
}

void FormaPlan::DisenaOperacion(int etiqueta) {
  forms::Frame& f = frm_catalogos[0];
  Etiqueta(f, etiqueta, "Tipo de Operación", 1, 0);
  cmb_movs.add(0, f, forms::vbComboDropdownList).place(1, 1, 1, 3);
  // "Solicitud" is created even though it is hidden, so the reference options keep indices 0 to 2
  // in every window, as CambioOpcion and the editor's Valores_Plan expect.
  opt_catalogos.add(0, f, "Solicitud").Visible(false).place(1, 4);
  opt_catalogos.add(1, f, "Cotización").place(1, 5);
  opt_catalogos.add(2, f, "Manual").place(1, 6);
  // The reference number always exists; whether it shows is left to CambioOpcion, which hides it
  // for "Manual".
  num_catalogos.add(kReferencia, f, "#####").place(1, 7);
}

void FormaPlan::DisenaComprador() {
  forms::Frame& f = frm_catalogos[1];
  // The three buyer kinds exist only as hidden options at indices 3 to 5. CambioOpcion handles
  // them, and a window can still choose one by value, as the editor does with "Cliente".
  opt_catalogos.add(3, f, "Cliente").Visible(false).place(0, 3);
  opt_catalogos.add(4, f, "Prospecto").Visible(false).place(0, 4);
  opt_catalogos.add(5, f, "Otro").Visible(false).place(0, 5);
}

void FormaPlan::DisenaUnidad(forms::CommandButton* buscar, forms::MaskEdBox& modelo, const char* color) {
  forms::Frame& f = frm_catalogos[2];
  Etiqueta(f, 30, "Tipo", 0, 0);
  // The unit kind is shut and is set only by code. Because of the AddItem order, index 0 is
  // "NUEVO" and index 1 is "USADO"; the editor's new/used option picks between these two indices.
  cmb_movs.add(1, f, forms::vbComboDropdownList).Enabled(false).place(0, 1);
  cmb_movs[1].AddItem("NUEVO");
  cmb_movs[1].AddItem("USADO");
  Etiqueta(f, 31, "Serie", 1, 0);
  txt_catalogos.add(kSerie, f).place(1, 1);
  // A window without a look-up button passes null, which leaves cell (1, 2) empty.
  if (buscar) buscar->place(1, 2);
  Etiqueta(f, 32, "Tipo", 2, 0);
  // The model key box belongs to the window; only its cell is set here.
  modelo.place(2, 1);
  txt_catalogos.add(kDescripcionModelo, f).place(2, 2, 1, 2);
  Etiqueta(f, 33, "Paquete", 3, 0);
  txt_catalogos.add(kPaquete, f).Enabled(false).place(3, 1);
  txt_catalogos.add(kDescripcionVersion, f).place(3, 2, 1, 2);
  Etiqueta(f, 34, "Modelo", 4, 0);
  txt_catalogos.add(kAnio, f).Enabled(false).place(4, 1);
  // The colour's caption comes from the window: the editor passes "Color Exterior" because it adds
  // an interior colour on the next row.
  Etiqueta(f, 35, color, 4, 2);
  txt_catalogos.add(kColor, f).Enabled(false).place(4, 3);
}

void FormaPlan::DisenaMotorYLocalidad(const char* formato) {
  // This continues unit frame 2 below DisenaUnidad's row 4. The editor does not call it; it builds
  // its own rows 5 and 6 with the same labels 36 to 38.
  forms::Frame& f = frm_catalogos[2];
  Etiqueta(f, 36, "Motor No.", 5, 0);
  txt_catalogos.add(kMotor, f).Enabled(false).place(5, 1);
  Etiqueta(f, 37, "Marca", 5, 2);
  txt_catalogos.add(kMarca, f).Enabled(false).place(5, 3);
  Etiqueta(f, 38, "Localidad", 6, 0);
  num_catalogos.add(kLocalidad, f, formato).place(6, 1);
  txt_catalogos.add(kNombreLocalidad, f).Enabled(false).place(6, 2, 1, 2);
}

void FormaPlan::DisenaUnidadACambio(forms::Frame& marco) {
  // The trade-in frame covers the same six rows as the unit frame and stays hidden until a window
  // swaps the two, as the editor's AbreUnidadACambio and DejaPagina do.
  marco.grid(4, 4).Visible(false).place(0, 0, 6, 4);
  Etiqueta(marco, 40, "Marca", 0, 0);
  // The trade-in boxes are txt_catalogos 17 to 20, placed as brand, model, type, serial. As a
  // result, index 19 (the serial) sits below index 20 (the type).
  txt_catalogos.add(17, marco).place(0, 1);
  Etiqueta(marco, 41, "Modelo", 1, 0);
  txt_catalogos.add(18, marco).place(1, 1);
  Etiqueta(marco, 42, "Tipo", 2, 0);
  txt_catalogos.add(20, marco).place(2, 1, 1, 2);
  Etiqueta(marco, 43, "Serie", 3, 0);
  txt_catalogos.add(19, marco).place(3, 1);
}

void FormaPlan::DisenaCargos(forms::Frame& marco, forms::NumberBox& cargos, const char* formato,
                             const char* contado) {
  CampoImporte(marco, kPrecioVenta, kLblPrecioVenta, "Precio de Venta", 0, 0, formato);
  // The custom pointer marks the sale price caption as something to click. The editor opens its
  // price choice from a click on lbl_movs(kLblPrecioVenta).
  lbl_movs[kLblPrecioVenta].MousePointer(forms::vbCustom);
  CampoImporte(marco, kPrecioLista, 44, "Precio de Lista", 1, 0, formato);
  CampoImporte(marco, kAccesorios, 45, "Inst. Accesorios", 2, 0, formato);
  CampoImporte(marco, kMontoPagar, 46, "Monto a Pagar", 3, 0, formato);
  CampoImporte(marco, kSeguro, 47, "Seguro", 4, 0, formato);
  CampoImporte(marco, kGarantia, 48, "Garantia Extendida", 5, 0, formato);
  CampoImporte(marco, kApertura, 49, "Apertura de Credito", 6, 0, formato);
  CampoImporte(marco, kInteres, 50, "Interes por Crédito", 7, 0, formato);
  // The "Contado" heading over the check boxes starts hidden. The editor's ValidaMovimiento shows
  // it once an operation type is read.
  Etiqueta(marco, kLblContado, contado, 1, 2).Visible(false);
  // The accessories' box sits on row 2, the other three charges' on rows 4 to 6.
  for (int i = 0; i < 4; ++i) chk_catalogos.add(i, marco).place(i == 0 ? 2 : i + 3, 2);
  Etiqueta(marco, 51, "Cargos de Contado", 8, 0);
  cargos.DisplayFormat(formato).place(8, 1);
}

forms::TextBox& FormaPlan::CampoRecibos(forms::Frame& marco, int indice, int etiqueta, int fila) {
  // Every receipts row has the caption "F.I.". The caption and its three-column box take columns 3
  // to 6 of the row.
  Etiqueta(marco, etiqueta, "F.I.", fila, 3);
  return txt_catalogos.add(indice, marco).MultiLine(true).Locked(true).place(fila, 4, 1, 3);
}

void FormaPlan::DisenaPagos(forms::Frame& marco, const char* formato, const char* usada, const char* contado) {
  Etiqueta(marco, 58, "Banco", 4, 3);
  txt_catalogos.add(16, marco).place(4, 4, 1, 3);
  CampoImporte(marco, kNCredito, 59, "N. Crédito", 5, 3, formato);
  CampoImporte(marco, kPagos, 60, "Pagos", 6, 3, formato);
  CampoImporte(marco, kUsada, 61, usada, 7, 3, formato);
  CampoImporte(marco, kContado, 62, contado, 8, 3, formato);
  CampoImporte(marco, kFinanciar, 63, "Monto a Financiar", 9, 3, formato);
  // The "..." that opens the payment terms starts shut. The editor enables it only for an
  // operation of type "P".
  cmd_catalogos.add(kFormaPago, marco, "...").Enabled(false).place(9, 5);
}

void FormaPlan::DisenaFormaPago(forms::Frame& marco, forms::NumberBox& plazo) {
  Etiqueta(marco, 72, "Enganche", 1, 0);
  // The down payment and the trade-in below it use the total format, which shows a minus sign.
  num_catalogos.add(kEnganche, marco, kTotal).place(1, 1);
  Etiqueta(marco, 73, "1er Vencimiento", 1, 2);
  Fecha.add(1, marco).place(1, 3);
  Etiqueta(marco, 74, "Unidad Usada a Cambio", 2, 0);
  num_catalogos.add(kUsadaFormaPago, marco, kTotal).place(2, 1);
  Etiqueta(marco, 75, "Plazo", 2, 2);
  plazo.place(2, 3);
  Etiqueta(marco, 76, "Documentos:", 3, 0);
}

void FormaPlan::DisenaTextos(forms::Host pagina, int etiqueta, int referencia, int ancho) {
  Etiqueta(pagina, etiqueta, "Forma de Pago", 0, 0);
  txt_catalogos.add(kTextoFormaPago, pagina).MultiLine(true).ScrollBars(kBarraVertical).place(0, 1, 2, 3);
  Etiqueta(pagina, etiqueta + 1, "Observaciones", 2, 0);
  txt_catalogos.add(kObservaciones, pagina).MultiLine(true).ScrollBars(kBarraVertical).place(2, 1, 2, 3);
  Etiqueta(pagina, etiqueta + 2, "Referencia", 4, 0);
  // The reference box's index and width differ from window to window; the editor passes 28 and one
  // column.
  txt_catalogos.add(referencia, pagina).place(4, 1, 1, ancho);
  Etiqueta(pagina, etiqueta + 3, "Gerencia", 5, 0);
  txt_catalogos.add(kGerencia, pagina).place(5, 1, 1, 3);
  Etiqueta(pagina, etiqueta + 4, "Vendedor", 6, 0);
  txt_catalogos.add(kVendedor, pagina).place(6, 1, 1, 3);
  Etiqueta(pagina, etiqueta + 5, "Cliente", 7, 0);
  txt_catalogos.add(kNombreCliente, pagina).place(7, 1, 1, 3);
}

void FormaPlan::DisenaRecibos(forms::Frame& efectivo, forms::Grid& anticipos, forms::Frame& cheque,
                              forms::Grid& otros, int alto) {
  // Both receipt lists share one layout. The loop runs once for the cash frame with the down
  // payments' grid and button, and once for the cheque frame with the other charges'. The tuples
  // hold pointers, so the actual frames and grids are changed.
  for (auto [marco, grid, boton] : {std::tuple{&efectivo, &anticipos, kSeleccionaAnticipos},
                                    std::tuple{&cheque, &otros, kSeleccionaOtrosCargos}}) {
    // Each frame is hidden and covers `alto` rows of the page from its top left, in the same place
    // as the amounts frame it replaces while it is shown.
    marco->grid(2, 2).Visible(false).place(0, 0, alto, 4);
    grid->place(0, 0, 1, 2);
    int columna = 0;
    // Columns are numbered 0 to 5 in the order they are added, which makes 1 the tick column and 4
    // the amount column.
    for (const char* titulo : {"No.", "Sel.", "F.I.", "Descripción", "Importe", "TipMov"})
      grid->addColumn(titulo, columna++);
    grid->Columns(1).CheckBox();
    grid->Columns(4).NumberFormat("Standard");
    // "S&eleccionar" leaves S to the window's "&Salir", on show beside the lists.
    cmd_catalogos.add(boton, *marco, "S&eleccionar").place(1, 1);
  }
}

// ---------------------------------------------------------------------------------------------
// The field handlers.

void FormaPlan::CambioOpcion(int index, forms::ComboBox& nombre) {
  // Index 0 or 1 is a credit application or a quotation. The reference number shows and is set
  // back to zero when it holds anything else; an already-zero box is not rewritten.
  if (index == 0 || index == 1) {
    num_catalogos[kReferencia].Visible(true);
    if (importe(kReferencia) != vb::Currency()) importe(kReferencia, vb::Currency());
    return;
  }
  // Index 2 is "Manual", which has no reference number, so the box is only hidden and its value is
  // kept.
  if (index == 2) {
    num_catalogos[kReferencia].Visible(false);
    return;
  }
  // Indices 3 to 5 are buyer kinds, and each one opens the key box. The customer's fields 0 to 5
  // and the name are emptied when the key is empty or a name is typed. For example, a filled key
  // with an empty name keeps everything.
  txt_catalogos[kClave].Enabled(true);
  if (txt_catalogos[kClave].Text().empty() || !nombre.Text().empty()) {
    for (int i = 0; i <= 5; ++i) txt_catalogos[i].Text("");
    nombre.Text("");
  }
  // For "Otro" (5), the key box shuts again after the clearing.
  if (index == 5) txt_catalogos[kClave].Enabled(false);
}

bool FormaPlan::DejaPagina(int anterior, forms::SSTab& paginas, forms::ComboBox& nombre, forms::Frame& usada,
                           forms::Frame& importes, forms::Frame& formaPago) {
  // A key that is blank or only spaces keeps the user on "Cliente". Leaving any other page is
  // allowed without a key.
  if (vb::Trim(txt_catalogos[kClave].Text()).empty() && anterior == kCliente) {
    paginas.Tab(kCliente);
    Publico::Aviso("Debe seleccionar la Clave de Cliente Asignada a este Prospecto", forms::vbInformation);
    Enfoca(nombre);
    return false;
  }
  // Leaving "Unidad" or "Importes" brings back the frame the page normally shows, so the page next
  // opens on it whatever overlay was up.
  if (anterior == kUnidad) {
    frm_catalogos[2].Visible(true);
    usada.Visible(false);
  } else if (anterior == kImportes) {
    formaPago.Visible(false);
    importes.Visible(true);
  }
  return true;
}

void FormaPlan::AbreCaptura(forms::SSTab& paginas) {
  paginas.Enabled(true);
  paginas.Tab(kCliente);
  cmd_catalogos[kProcesar].Enabled(false);
  frm_catalogos[0].Enabled(false);
  cmd_catalogos[kGuardar].Enabled(true);
}

// ---------------------------------------------------------------------------------------------
// Helpers.

vb::Currency FormaPlan::monto(const forms::NumberBox& caja) {
  // A null Value, as in an empty box, reads as a zero Currency instead of being converted.
  const vb::Variant valor = caja.Value();
  return valor.isNull() ? vb::Currency() : valor.toCurrency();
}

vb::Currency FormaPlan::importe(int index) const { return monto(num_catalogos[index]); }

void FormaPlan::importe(int index, vb::Currency valor) { num_catalogos[index].Value(valor); }

std::int32_t FormaPlan::entero(int index) const {
  // The whole number is the raw Currency value divided by its scale, truncated toward zero: a box
  // holding 27.9 gives 27.
  return static_cast<std::int32_t>(importe(index).raw() / vb::Currency::kScale);
}

void FormaPlan::Enfoca(forms::Control& control) {
  // The focus is set only when canTakeFocus allows it; otherwise the call does nothing.
  if (control.canTakeFocus()) control.SetFocus();
}

std::string FormaPlan::NombreProspecto(std::int32_t folio) {
  v_prospecto prospecto;
  // The name is read only when Trae finds the folio; otherwise an empty string comes back.
  return prospecto.Trae(folio) ? prospecto.N_Nombre : std::string();
}

}  // namespace plan
