#pragma once
// The layout and the field handlers of a sale plan that the windows showing one share: the plan
// editor ("Zentrolia", plan/frm_cat_plan.h), the review ("Consulta del Zentrolia",
// review/frm_cat_plan_cons.h) and the delivery view ("Entrega de Unidad",
// delivery/frm_entrega_unidad.h).
//
// The three lay a plan out alike: a header (plan number, date, operation type, reference) above
// the tab pages "Cliente", "Unidad", "Importes" and "Textos", the plan's fields being elements of
// the same control arrays, each numbered by the field it shows (num_catalogos(kPrecioVenta) is
// the sale price in all three). The arrays live here. Each window declares its single controls
// (its tab control, the frames of frm_catalogos, the grids, the customer's name...) itself: a
// window's controls take the tab order in which it creates them, and each interleaves the shared
// ones with its own.
//
// The builders below lay out the rows the windows have in common. Each creates its array elements
// in a fixed order, in the cells every window puts them in, and leaves to the window what differs:
// the editor limits the lengths of its boxes, the review disables them, the delivery view locks and
// colours them.
#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/vb/currency.h"

namespace plan {

class FormaPlan : public forms::Form {
 public:
  // The frames of the fields: 0 the header, 1 the customer (page "Cliente"), 2 the unit (page
  // "Unidad"); each window adds them onto its own tab control.
  forms::ControlArray<forms::Frame> frm_catalogos{this, "frm_catalogos"};
  forms::ControlArray<forms::Label> lbl_movs{this, "lbl_movs"};
  forms::ControlArray<forms::NumberBox> num_catalogos{this, "num_catalogos"};  // the amounts and numbers
  forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};    // the texts
  forms::ControlArray<forms::ComboBox> cmb_movs{this, "cmb_movs"};  // 0 operation type, 1 unit kind, 2 customer kind
  forms::ControlArray<forms::OptionButton> opt_catalogos{this, "opt_catalogos"};  // 0..2 reference, 3..5 buyer
  forms::ControlArray<forms::DTPicker> Fecha{this, "Fecha"};  // 0 plan date, 1 first due date
  forms::ControlArray<forms::CheckBox> chk_catalogos{this, "chk_catalogos"};  // charges paid in cash
  forms::ControlArray<forms::CommandButton> cmd_catalogos{this, "cmd_catalogos"};

 protected:
  explicit FormaPlan(std::string nombre);

  // ---- The tab pages.
  static constexpr int kCliente = 0;
  static constexpr int kUnidad = 1;
  static constexpr int kImportes = 2;
  static constexpr int kTextos = 3;

  // ---- The buttons of cmd_catalogos.
  static constexpr int kProcesar = 0;
  static constexpr int kGuardar = 1;
  static constexpr int kSalir = 2;
  static constexpr int kLimpiar = 3;
  static constexpr int kSeleccionaAnticipos = 4;  // "S&eleccionar" under the down payments
  static constexpr int kUnidadACambio = 5;
  static constexpr int kFormaPago = 8;            // "..." beside "Monto a Financiar"
  static constexpr int kSeleccionaOtrosCargos = 11;  // "S&eleccionar" under the other charges

  // ---- The fields of txt_catalogos.
  static constexpr int kClave = 0;
  static constexpr int kRFC = 3;
  static constexpr int kSerie = 6;
  static constexpr int kMotor = 7;
  static constexpr int kColor = 8;
  static constexpr int kAnio = 9;
  static constexpr int kDescripcionVersion = 10;
  static constexpr int kPaquete = 11;
  static constexpr int kDescripcionModelo = 12;
  static constexpr int kMarca = 13;
  static constexpr int kTextoFormaPago = 21;
  static constexpr int kObservaciones = 22;
  static constexpr int kGerencia = 23;
  static constexpr int kVendedor = 24;
  static constexpr int kNombreCliente = 25;
  static constexpr int kNombreLocalidad = 26;

  // ---- The fields of num_catalogos.
  static constexpr int kPlan = 0;
  static constexpr int kReferencia = 1;
  static constexpr int kPrecioVenta = 2;
  static constexpr int kSeguro = 3;
  static constexpr int kGarantia = 4;
  static constexpr int kContado = 5;
  static constexpr int kFinanciar = 6;
  static constexpr int kApertura = 7;
  static constexpr int kAnticipos = 8;
  static constexpr int kOtrosCargos = 9;
  static constexpr int kPagos = 10;
  static constexpr int kMontoPagar = 11;
  static constexpr int kAccesorios = 12;
  static constexpr int kUsada = 13;
  static constexpr int kInteres = 14;
  static constexpr int kEnganche = 15;
  static constexpr int kUsadaFormaPago = 16;
  static constexpr int kTotalDocumentos = 26;
  static constexpr int kLocalidad = 27;
  static constexpr int kPrecioLista = 28;
  static constexpr int kNCredito = 29;

  // The charge beside each cash check box: Inst. Accesorios, Seguro, Garantia Extendida, Apertura.
  static constexpr std::array<int, 4> kCargoDeCheck{kAccesorios, kSeguro, kGarantia, kApertura};

  // ---- The labels of lbl_movs the windows change or read.
  static constexpr int kLblPrecioVenta = 18;
  static constexpr int kLblContado = 24;
  static constexpr int kLblCantidadFinanciar = 53;

  // ---- The money formats: an amount that hides its minus sign, one that shows it, a total.
  static constexpr const char* kImporte = "#,###,##0.00;#,###,##0.00";
  static constexpr const char* kImporteConSigno = "#,###,##0.00;-#,###,##0.00";
  static constexpr const char* kTotal = "#,###,##0.00";

  // The vertical scroll bar of a multi-line box.
  static constexpr int kBarraVertical = 2;

  // ---- The layout.
  // Caption lbl_movs(indice) at (fila, columna) of `host`.
  forms::Label& Etiqueta(forms::Host host, int indice, const char* texto, int fila, int columna);
  // An amount: its caption lbl_movs(etiqueta) at (fila, columna) of `marco`, the box
  // num_catalogos(indice) in `formato` in the next column.
  forms::NumberBox& CampoImporte(forms::Host marco, int indice, int etiqueta, const char* texto, int fila,
                                 int columna, const char* formato);
  // Row 1 of the header frame: "Tipo de Operación" (lbl_movs(etiqueta)), the operation types
  // cmb_movs(0), the reference options "Solicitud" (hidden), "Cotización" and "Manual", and the
  // reference number.
  void DisenaOperacion(int etiqueta);
  // Row 0 of the customer frame: the buyer's kind "Cliente", "Prospecto" and "Otro"
  // (opt_catalogos 3..5), hidden.
  void DisenaComprador();
  // Rows 0 to 4 of the unit frame: the unit kind ("NUEVO", "USADO", shut), the serial with the
  // look-up button `buscar` (none in a window without one), the model key `modelo` and the model's
  // description, the package and the version's description, the year and the colour (captioned
  // `color`). The package, the year and the colour are shut.
  void DisenaUnidad(forms::CommandButton* buscar, forms::MaskEdBox& modelo, const char* color);
  // Rows 5 and 6 of the unit frame of the read-only windows: the engine and the brand, the branch
  // number (in `formato`) and its name, all shut.
  void DisenaMotorYLocalidad(const char* formato);
  // The trade-in frame `marco` over the unit frame, hidden: its brand, model, type and serial.
  void DisenaUnidadACambio(forms::Frame& marco);
  // The charges column of the amounts frame `marco`, in `formato`: the sale and list prices, the
  // accessories, the amount to pay, the insurance, the extended warranty, the credit opening and
  // the interest; the cash check boxes beside the charges under the hidden caption `contado`, and
  // "Cargos de Contado" (`cargos`).
  void DisenaCargos(forms::Frame& marco, forms::NumberBox& cargos, const char* formato, const char* contado);
  // Row `fila` of the amounts frame `marco`: "F.I." (lbl_movs(etiqueta)) and the locked list of
  // receipt numbers txt_catalogos(indice).
  forms::TextBox& CampoRecibos(forms::Frame& marco, int indice, int etiqueta, int fila);
  // Rows 4 to 9 of the payments column of `marco`, in `formato`: the bank, the credit note, the
  // payments, the trade-in (captioned `usada`), the cash payment (`contado`), "Monto a Financiar"
  // and its "..." (shut).
  void DisenaPagos(forms::Frame& marco, const char* formato, const char* usada, const char* contado);
  // Rows 1 to 3 of the payment-terms frame `marco`: the down payment, the first due date, the
  // trade-in, the term (`plazo`) and "Documentos:".
  void DisenaFormaPago(forms::Frame& marco, forms::NumberBox& plazo);
  // The page "Textos": captions lbl_movs(etiqueta) on, each beside its box: "Forma de Pago" and
  // "Observaciones" (two rows each, scrolled), "Referencia" (txt_catalogos(referencia), `ancho`
  // columns wide), "Gerencia", "Vendedor" and "Cliente".
  void DisenaTextos(forms::Host pagina, int etiqueta, int referencia, int ancho);
  // The customer's receipts of the read-only windows, hidden over the amounts frame (`alto` rows of
  // the page): `efectivo` with the grid `anticipos` and `cheque` with `otros`, each grid with the
  // columns "No.", "Sel." (a tick), "F.I.", "Descripción", "Importe" (standard) and "TipMov", and
  // its "S&eleccionar" below.
  void DisenaRecibos(forms::Frame& efectivo, forms::Grid& anticipos, forms::Frame& cheque, forms::Grid& otros,
                     int alto);

  // ---- The field handlers.
  // A reference option (0..2) or buyer option (3..5) chosen. "Solicitud" and "Cotización" show
  // the reference number, emptied; "Manual" hides it. A buyer's kind opens the customer key (shut
  // for "Otro") and empties the customer's fields 0..5 and `nombre` unless only the key is filled.
  void CambioOpcion(int index, forms::ComboBox& nombre);
  // Page `anterior` of `paginas` left. Without a customer key "Cliente" cannot be left: it comes
  // back, says so and puts the focus on `nombre` (False). Leaving "Unidad" shows the unit again
  // instead of the trade-in frame `usada`; leaving "Importes" the amounts `importes` instead of
  // the payment terms `formaPago` (True).
  bool DejaPagina(int anterior, forms::SSTab& paginas, forms::ComboBox& nombre, forms::Frame& usada,
                  forms::Frame& importes, forms::Frame& formaPago);
  // From the header to the pages: `paginas` opens on "Cliente", the header and "&Procesar" shut,
  // "&Guardar" opens.
  void AbreCaptura(forms::SSTab& paginas);

  // ---- Helpers.
  // The amount of num_catalogos(index); an empty box is 0.
  vb::Currency importe(int index) const;
  void importe(int index, vb::Currency valor);
  // The whole number num_catalogos(index) holds (the plan's, the branch's, a reference's); an
  // empty box is 0.
  std::int32_t entero(int index) const;
  static vb::Currency monto(const forms::NumberBox& caja);
  // The focus to `control` when it can take it.
  static void Enfoca(forms::Control& control);
  // The name of prospect `folio`; empty when there is none.
  static std::string NombreProspecto(std::int32_t folio);
};

}  // namespace plan
