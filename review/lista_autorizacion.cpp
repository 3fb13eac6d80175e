/*
 * Lists the plans waiting for, or past, an authorisation decision in a grid bound to a shared
 * array, for new or used units. A Modo constant fixes the caption, the two statuses, the review
 * mode and the extra columns, and each subclass passes one. Changing the combo or the option
 * buttons sends the unit kind and status to Llena_Planes. Llena_Planes queries, fills the array,
 * forgets the chosen plan and rebinds the grid. Clicks and row changes record the chosen plan, and
 * a double click opens it in the review window and then reloads the pending plans.
 */
#include "review/lista_autorizacion.h"

#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "review/ventana_revision.h"

namespace review {

namespace {

// These constants live at namespace scope with static storage, so the reference each form keeps in
// modo_ stays valid for the form's whole life.
constexpr ListaAutorizacion::Modo kVentas{.nombre = "frm_autoriza_ventas",
                                         .titulo = "Autorización de Ventas",
                                         .pendiente = "P",
                                         .autorizado = "V",
                                         .origen = "V",
                                         .columnasCredito = false,
                                         .usadaComoU = true};
// The credit list's pending status is the sales list's authorised one, so a plan authorised for
// sales is exactly what the credit list waits on.
constexpr ListaAutorizacion::Modo kCredito{.nombre = "frm_autoriza_credito",
                                          .titulo = "Autorización de Crédito",
                                          .pendiente = "V",
                                          .autorizado = "C",
                                          .origen = "C",
                                          .columnasCredito = true,
                                          .usadaComoU = false};

// The plans of a status ($1) whose unit lies in a warehouse where the user ($2) holds an active
// right of module "D", with their salesperson. A plan missing any of the joined rows is not
// listed; a plan matching several rows is listed once for each.
constexpr const char* kNuevas =
    "SELECT a.numope, CAST(g.nume AS varchar(3)) || ' - ' || g.nombre AS vendedor, a.numserie, b.descrip,"
    " a.paquete, a.color, e.localizacion, a.localida, a.tipovta, a.tipope, a.clave"
    " FROM v_zentrolia a, v_modelo b, v_unidad c, v_unidade d, o_depcia e, g_accesos f, v_agente g"
    " WHERE a.nummod = b.numero AND a.alfmod = b.clave AND a.numserie = c.numserie AND a.status = $1"
    " AND a.agente = g.nume AND a.tipovta = d.tipovta AND a.numinv1 = d.numinv1 AND a.numinv2 = d.numinv2"
    " AND d.depcia = e.clave AND f.usuario = $2 AND f.modulo = 'D' AND f.almacen = d.depcia AND f.status = 'A'";
// For used units the description comes from v_usadas (descrip1) with no model join, and rows come
// with the highest operation number first; the new-unit query sets no order.
constexpr const char* kUsadas =
    "SELECT a.numope, CAST(g.nume AS varchar(3)) || '-' || g.nombre AS vendedor, a.numserie, c.descrip1,"
    " a.paquete, a.color, e.localizacion, a.localida, a.tipovta, a.tipope, a.clave"
    " FROM v_zentrolia a, v_usadas c, v_unidade d, o_depcia e, g_accesos f, v_agente g"
    " WHERE a.numserie = c.numserie AND a.status = $1 AND a.agente = g.nume"
    " AND a.tipovta = d.tipovta AND a.numinv1 = d.numinv1 AND a.numinv2 = d.numinv2 AND d.depcia = e.clave"
    " AND f.usuario = $2 AND f.modulo = 'D' AND f.almacen = d.depcia AND f.status = 'A'"
    " ORDER BY a.numope DESC";

}  // namespace

// Sizes the form on a 6 by 4 grid and wires the events; KeyPreview lets Form_KeyDown see keys
// before the focused control does.
ListaAutorizacion::ListaAutorizacion(const Modo& modo) : Form(modo.nombre), modo_(modo) {
  Caption(modo.titulo);
  KeyPreview(true);
  Width(12000);
  Height(6000);
  grid(6, 4);
  SSPanel1.grid(1, 4).place(0, 0, 1, 4);
  Label1.place(0, 0);
  cmb_catalogo.place(0, 1);
  cmb_catalogo.AddItem("NUEVO");
  cmb_catalogo.AddItem("USADO");
  // Option 0 starts on, so the first fill lists the pending status.
  opt_catalogo.add(0, SSPanel1, "Pendientes").Value(true).place(0, 2);
  opt_catalogo.add(1, SSPanel1, "Autorizados").place(0, 3);
  // Nine grid columns are declared, one for each Columna from kNumope to kTipoVta in enum order,
  // so grid column k shows array column k.
  TDBList1.addColumn("No. de Zentrolia", kNumope)
      .addColumn("Vendedor", kVendedor)
      .addColumn("No. de Serie", kSerie)
      .addColumn("Descripción", kDescripcion)
      .addColumn("Paquete", kPaquete)
      .addColumn("Color", kColor)
      .addColumn("Localización", kLocalizacion)
      .addColumn("Localidad", kLocalidad)
      .addColumn("TipoVta", kTipoVta)
      .ColumnHeaders(true)
      .place(1, 0, 5, 4);

  cmb_catalogo.Click = core::Protegido([this] {
    // The status follows whichever option button is on when the unit kind changes.
    Llena_Planes(opt_catalogo[0].Value() ? modo_.pendiente : modo_.autorizado);
    TDBList1.Refresh();
  });
  opt_catalogo.Click = core::Protegido([this](int index) {
    if (index != 0 && index != 1) return;
    // Only a button that is on after its click reloads the list; a click that leaves it off
    // changes nothing.
    if (!opt_catalogo[index].Value()) return;
    Llena_Planes(index == 0 ? modo_.pendiente : modo_.autorizado);
    TDBList1.Refresh();
  });
  // Both a click and a row change record the row's plan; unlike the other handlers these two are
  // not wrapped in core::Protegido.
  TDBList1.Click = [this] { EligeRenglon(); };
  TDBList1.RowChange = [this] { EligeRenglon(); };
  TDBList1.DblClick = core::Protegido([this] { AbrePlan(); });
}

void ListaAutorizacion::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    TDBList1.SplitStyle("Caption");
    // Starts the array empty: rows 0 to -1, that is none, and columns 0 to 8 (nine) or, in the
    // credit list, 0 to 10 (eleven), matching the column specs Llena_Planes fills.
    planes_->ReDim(0, -1, 0, modo_.columnasCredito ? kClave : kTipoVta);
    TDBList1.Array(planes_);
    cmb_catalogo.ListIndex(0);  // "NUEVO": its click loads the list
    // Loads the pending status again directly, whatever the combo's click has done.
    Llena_Planes(modo_.pendiente);
  })();
}

void ListaAutorizacion::Form_KeyDown(int& keyCode, int) {
  // Any other key passes on unchanged.
  if (keyCode == forms::vbKeyEscape) Unload();
}

void ListaAutorizacion::Llena_Planes(const std::string& status) {
  const std::string unidad = cmb_catalogo.Text();
  if (unidad != "NUEVO" && unidad != "USADO") return;
  const bool usadas = unidad == "USADO";

  const auto texto = [](std::string_view valor) { return std::string(valor); };
  // Entry k fills array column k, so this order must match Columna; each null field becomes empty
  // text and is copied as text.
  std::vector<core::ColumnaLista> columnas{{"numope", db::NullAsEmpty, texto},
                                           {"vendedor", db::NullAsEmpty, texto},
                                           {"numserie", db::NullAsEmpty, texto},
                                           {usadas ? "descrip1" : "descrip", db::NullAsEmpty, texto},
                                           {"paquete", db::NullAsEmpty, texto},
                                           {"color", db::NullAsEmpty, texto},
                                           {"localizacion", db::NullAsEmpty, texto},
                                           {"localida", db::NullAsEmpty, texto},
                                           {"tipovta", db::NullAsEmpty, texto}};
  // Only the credit list keeps operation type and customer key, as columns 9 and 10; the sales
  // list drops them although both queries return them.
  if (modo_.columnasCredito) {
    columnas.push_back({"tipope", db::NullAsEmpty, texto});
    columnas.push_back({"clave", db::NullAsEmpty, texto});
  }
  {
    // The hourglass lasts for this block only: the query and the array fill.
    forms::Hourglass reloj;
    db::Resultset rs = Publico::vg_Conexion->openResultset(usadas ? kUsadas : kNuevas, {status, Publico::vg_Usuario},
                                                           db::CursorType::Static);
    core::LlenaLista(*planes_, rs, columnas);
  }
  if (usadas && modo_.usadaComoU) {
    // Every row's sale type is overwritten, so EligeRenglon and the review window receive "U" for
    // used units in the sales list.
    for (int r = 0; r < planes_->Count(1); ++r) (*planes_)(r, kTipoVta) = vb::Variant(std::string("U"));
  }
  // What was chosen before goes with the old rows: the refilled list stands on its first row.
  Olvida();
  TDBList1.Array(planes_);
  TDBList1.ReBind();
  TDBList1.Refresh();
  // An empty result leaves no current row, so no plan is chosen until one is clicked.
  if (planes_->Count(1) > 0) TDBList1.Row(0);
}

// tipovta_ keeps its old value; AbrePlan never reads it while numplan_ is empty.
void ListaAutorizacion::Olvida() {
  numplan_.clear();
  serie_.clear();
}

void ListaAutorizacion::EligeRenglon() {
  const vb::Variant fila = TDBList1.SelectedItem();
  // With no selected row the previous choice stands.
  if (fila.isNull()) return;
  // The selected item is the row index into planes_.
  const int r = fila.toLong();
  numplan_ = Publico::ValidaNulo((*planes_)(r, kNumope));
  serie_ = Publico::ValidaNulo((*planes_)(r, kSerie));
  tipovta_ = Publico::ValidaNulo((*planes_)(r, kTipoVta));
}

void ListaAutorizacion::AbrePlan() {
  // Nothing opens until a row has been chosen since the last fill.
  if (numplan_.empty()) return;
  // The plan number is held as text and converted to a long; the review window's mode is the
  // list's origin letter.
  VentanaRevision::Muestra({.Numope = vb::CLng(vb::Variant(numplan_)),
                            .NumSerie = serie_,
                            .vm_tipovta = tipovta_,
                            .vm_origen = modo_.origen});
  // Runs once Muestra returns, so the list shows the decisions taken in the review window.
  Recarga();
}

// Back on the pending plans of the unit kind still chosen, whichever status was shown.
void ListaAutorizacion::Recarga() {
  opt_catalogo[0].Value(true);  // when it was not selected, its click loads the list already
  // This loads the pending plans regardless, so they are refreshed even when option 0 was already
  // on.
  Llena_Planes(modo_.pendiente);
}

}  // namespace review

// Each concrete form only picks its mode constant.
frm_autoriza_ventas::frm_autoriza_ventas() : ListaAutorizacion(review::kVentas) {}

frm_autoriza_credito::frm_autoriza_credito() : ListaAutorizacion(review::kCredito) {}
