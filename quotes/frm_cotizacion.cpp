/*
 * Runs a four-page quotation wizard over one V_Cotiza_E record, oCotiza: page 0 holds locality,
 * validity, sales plan and prospect, page 1 the unit, version, colours, price and optional
 * equipment, page 2 the additional concepts, page 3 observations and totals. TipoAccion, Folio and
 * iIDProspecto must be set before loading, because IniciaCaptura reads them. The equipment grid
 * and concepts list are bound to the record's two arrays. The version keys presNume_, presAlfa_
 * and presenta_, parsed from the version box's item text, drive the colour, equipment and model
 * lookups and the save. Siguiente checks each page, and Guardar writes everything in one
 * transaction.
 */
#include "quotes/frm_cotizacion.h"

#include <string>

#include "catalogs/v_colore.h"
#include "catalogs/v_locali.h"
#include "catalogs/v_presen.h"
#include "core/aviso.h"
#include "core/confi_velquor.h"
#include "core/escritura.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "plan/v_zentrol.h"
#include "platform/vb/strings.h"
#include "prospects/v_agenda.h"
#include "quotes/frm_cotizacion_adicionales.h"
#include "quotes/frm_cotizaciones_prospecto.h"

namespace {

// Upper-cases printable keys (code 32 and up) through Chr, UCase and Asc; control keys such as
// Backspace (8) pass unchanged.
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// What separates a version's description from its keys in the version list.
const std::string kSeparador = std::string(80, ' ') + "- ";

// Thousands separators and two decimals: 1234567.5 shows as 1,234,567.50.
std::string Importe(vb::Currency c) { return vb::Format(vb::Variant(c), "##,##0.00"); }

// Leaves rows 0 to -1, that is none, with columns 0 to columnas-1, so Count(1) gives 0 while the
// column layout stays.
void Vacia(forms::XArray& arreglo, int columnas) { arreglo.ReDim(0, -1, 0, columnas - 1); }

}  // namespace

frm_Cotizacion::frm_Cotizacion() : Form("frm_Cotizacion") {
  Caption("Cotización");
  Width(9600);
  Height(7200);
  KeyPreview(true);
  grid(8, 6);
  lbl_Folio.place(0, 0);
  lbl_Fecha.place(0, 1, 1, 3);
  lbl_Agente.place(0, 4, 1, 2);
  // All four page frames share one span of the grid; only page 0 starts visible, and MuestraPagina
  // shows one at a time.
  for (int i = 0; i < 4; ++i) frm_Cotiza[i].place(1, 0, 6, 6);
  frm_Cotiza[2].Caption("Conceptos Adicionales");
  for (int i = 1; i < 4; ++i) frm_Cotiza[i].Visible(false);

  // Page 0.
  pagina0_.grid(7, 4);
  // lbl_cotiza is one label array across all pages with fixed indices; index 9, the interior
  // colour caption, is hidden and shown by number elsewhere.
  lbl_cotiza.add(0, pagina0_).Caption("Localidad").place(0, 0);
  cmb_Localidad.place(0, 1, 1, 3);
  lbl_cotiza.add(1, pagina0_).Caption("Vigencia").place(1, 0);
  dteVigencia.Format("dd/mm/yyyy").place(1, 1);
  chk_DesglosaIVA.place(1, 2, 1, 2);
  lbl_cotiza.add(2, pagina0_).Caption("Plan Venta").place(2, 0);
  cmb_PlanVenta.place(2, 1, 1, 3);
  lbl_cotiza.add(3, pagina0_).Caption("Prospecto").place(3, 0);
  lbl_prospecto.place(3, 1, 1, 3);
  lbl_cotiza.add(4, pagina0_).Caption("Dirección").place(4, 0);
  lbl_direccion.place(4, 1);
  lbl_cotiza.add(5, pagina0_).Caption("Colonia").place(4, 2);
  lbl_colonia.place(4, 3);
  lbl_cotiza.add(6, pagina0_).Caption("Ciudad").place(5, 0);
  lbl_ciudad.place(5, 1);
  lbl_cotiza.add(7, pagina0_).Caption("Estado").place(5, 2);
  lbl_Estado.place(5, 3);
  lbl_cotiza.add(10, pagina0_).Caption("CP").place(6, 0);
  lbl_CP.place(6, 1);
  lbl_cotiza.add(11, pagina0_).Caption("Teléfono").place(6, 2);
  lbl_Tel.place(6, 3);

  // Page 1.
  pagina1_.grid(8, 4);
  lbl_cotiza.add(8, pagina1_).Caption("Tipo Unidad").place(0, 0);
  cmb_TipoUnidad.place(0, 1);
  // Order matters: ValidaTipoUnidad keeps the entry's first letter, N, U or O, and
  // MuestraCotizacion selects them by index 0, 1 and 2.
  cmb_TipoUnidad.AddItem("NUEVO");
  cmb_TipoUnidad.AddItem("USADO");
  cmb_TipoUnidad.AddItem("OTROS");
  lbl_cotiza.add(12, pagina1_).Caption("Presentación").place(1, 0);
  cmb_Presentacion.place(1, 1, 1, 3);
  lbl_cotiza.add(13, pagina1_).Caption("Color Exterior").place(2, 0);
  cmb_ColorE.place(2, 1);
  // Shares the exterior combo's cell; ModoUnidad shows it only for a used unit.
  txt_ColorExt.MaxLength(20).Visible(false).place(2, 1);
  lbl_cotiza.add(9, pagina1_).Caption("Color Interior").place(2, 2);
  cmb_ColorI.place(2, 3);
  // Enabled only for a used unit; for a new one these boxes are filled from the chosen version.
  frm_Seminuevo.Enabled(false).place(3, 0, 1, 4);
  frm_Seminuevo.grid(1, 6);
  lbl_Proceso.add(0, frm_Seminuevo).Caption("Descripción").place(0, 0);
  txt_Presentacion.MaxLength(50).place(0, 1);
  lbl_Proceso.add(1, frm_Seminuevo).Caption("Año").place(0, 2);
  txt_Anio.MinValue(0).MaxValue(9999).place(0, 3);
  lbl_Proceso.add(2, frm_Seminuevo).Caption("Marca").place(0, 4);
  txt_Marca.MaxLength(20).place(0, 5);
  lbl_cotiza.add(14, pagina1_).Caption("Precio de Venta").place(4, 0);
  txt_PrecioVenta.MinValue(0).MaxValue(99999999.99).place(4, 1);
  // Column 0 numbers the rows and stays locked; ModoGrid decides whether the tick column 1 or the
  // description column 3 is editable and whether rows can be added or deleted.
  GridEqOpcional.place(5, 0, 3, 4);
  GridEqOpcional.addColumn("No.");
  GridEqOpcional.addColumn("Sel.").CheckBox();
  GridEqOpcional.addColumn("Cód.");
  GridEqOpcional.addColumn("Descripción del Equipo Opcional");
  GridEqOpcional.addColumn("Precio").NumberFormat("Standard");
  GridEqOpcional.Columns(0).Locked(true);

  // Page 2.
  pagina2_.grid(6, 5);
  // Bound to the record's six-column concepts array; Modificar reads a row's key, description and
  // amount from its columns 1 to 3.
  listAdicionales.addColumn("Partida")
      .addColumn("Clave")
      .addColumn("Descripción")
      .addColumn("Total")
      .addColumn("IVA")
      .addColumn("Precio")
      .ColumnHeaders(true)
      .place(0, 0, 5, 4);
  cmd_Agregar.ToolTipText("Agregar Concepto Adicional").place(0, 4);
  cmd_Insertar.ToolTipText("Insertar Concepto Adicional").place(1, 4);
  cmd_Modificar.ToolTipText("Modificar el Concepto").place(2, 4);
  cmd_eliminar.ToolTipText("Eliminar Concepto Adicional").place(3, 4);
  lbl_cotiza.add(15, pagina2_).Caption("Total").place(5, 2);
  txt_TotalAdicional.ReadOnly(true).place(5, 3);

  // Page 3.
  pagina3_.grid(7, 4);
  lbl_cotiza.add(16, pagina3_).Caption("Observaciones").place(0, 0);
  txt_Observaciones.MultiLine(true).MaxLength(200).place(0, 1, 2, 3);
  // Each entry puts a lbl_cotiza caption at a row and column of page 3 and its amount label one
  // column to the right: Precio Base at (2, 0), its value at (2, 1).
  struct Importe {
    int indice;
    const char* titulo;
    forms::Label* etiqueta;
    int renglon;
    int columna;
  } importes[] = {
      {17, "Precio Base", &lbl_PrecioBase, 2, 0},         {18, "IVA %", &lbl_PIVA, 3, 0},
      {19, "ISAN", &lbl_ISAN, 4, 0},                      {20, "Total Unidad", &lbl_TotalUnidad, 5, 0},
      {21, "Importe Adic.", &lbl_ImporteAdicionales, 2, 2}, {22, "IVA Adic.", &lbl_IVAAdicionales, 3, 2},
      {23, "Total Adic.", &lbl_TotalAdicionales, 4, 2},   {24, "Total Cotización", &lbl_Total, 6, 2},
  };
  for (const Importe& i : importes) {
    lbl_cotiza.add(i.indice, pagina3_).Caption(i.titulo).place(i.renglon, i.columna);
    i.etiqueta->place(i.renglon, i.columna + 1);
  }
  lbl_IVA.place(6, 1);

  // Only Siguiente enables Guardar, on page 3, and Cancelar appears only for action 2.
  cmdAnterior.Enabled(false).place(7, 0);
  cmdSiguiente.place(7, 1);
  cmdGuardar.Enabled(false).place(7, 2);
  cmdCancelar.ToolTipText("Cancela la Cotización").Visible(false).place(7, 3);
  cmdLimpiar.ToolTipText("Limpia Controles").place(7, 4);
  cmdSalir.place(7, 5);

  cmdSiguiente.Click = core::Protegido([this] { Siguiente(); });
  cmdAnterior.Click = core::Protegido([this] { Anterior(); });
  cmdLimpiar.Click = core::Protegido([this] {
    if (Publico::Aviso("Confirma Limpiar los Datos de la Captura?", forms::vbYesNo | forms::vbQuestion) == forms::vbYes)
      LimpiaPantalla();
  });
  cmdSalir.Click = [this] { Unload(); };
  cmdGuardar.Click = core::Protegido([this] { Guardar(); });
  cmdCancelar.Click = core::Protegido([this] { Cancelar(); });

  // An emptied date returns to the server's date; it never cancels, and Siguiente judges whether
  // the date has passed.
  dteVigencia.Validate = [this](bool& /*cancel*/) {
    if (dteVigencia.ValueIsNull()) dteVigencia.Value(vb::Variant(Publico::vg_FechaServidor));
  };
  cmb_Localidad.Validate = core::Protegido([this](bool& /*cancel*/) { ValidaLocalidad(); });
  // Both move the focus themselves: the move they start does not validate the box again.
  cmb_TipoUnidad.Validate = core::Protegido([this](bool& /*cancel*/) {
    // One flag serves both boxes, so while either checks, the other's Validate returns at once.
    if (validando_) return;
    validando_ = true;
    try {
      ValidaTipoUnidad();
    } catch (...) {
      validando_ = false;
      throw;
    }
    validando_ = false;
  });
  cmb_Presentacion.Validate = core::Protegido([this](bool& cancel) {
    if (validando_) return;
    validando_ = true;
    try {
      ValidaPresentacion(cancel);
    } catch (...) {
      validando_ = false;
      throw;
    }
    validando_ = false;
  });
  txt_PrecioVenta.Validate = [this](bool& /*cancel*/) { ValidaPrecio(); };
  // These boxes select all their text on entry and capitalise typed letters; the year box only
  // selects.
  for (forms::TextBox* caja : {&txt_Presentacion, &txt_Marca, &txt_ColorExt, &txt_Observaciones}) {
    caja->GotFocus = [caja] { Vizavaz_var::SeleccionaTexto(*caja); };
    caja->KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  }
  txt_Anio.GotFocus = [this] { Vizavaz_var::SeleccionaTexto(txt_Anio); };

  GridEqOpcional.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  // Keeps column 0 in order; RenumeraEquipo does so only when presNume_ is 0, as ValidaTipoUnidad
  // sets it for used and other units.
  GridEqOpcional.AfterInsert = core::Protegido([this] { RenumeraEquipo(); });
  GridEqOpcional.AfterDelete = core::Protegido([this] { RenumeraEquipo(); });
  // Refuses to leave a blank description, so typed equipment always has one; other columns are not
  // checked.
  GridEqOpcional.BeforeColUpdate = [this](int col, const vb::Variant& /*old*/, int& cancel) {
    if (col == 3 && vb::Trim(GridEqOpcional.Columns(3).Value().toString()).empty()) cancel = 1;
  };

  cmd_Agregar.Click = core::Protegido([this] { Agregar(); });
  cmd_Insertar.Click = core::Protegido([this] { Insertar(); });
  cmd_Modificar.Click = core::Protegido([this] { Modificar(); });
  cmd_eliminar.Click = core::Protegido([this] { Eliminar(); });
}

// ---- Opening, pages, clearing, closing.

void frm_Cotizacion::Form_Load() {
  // Wrapped in core::Protegido and called at once. An unknown agent closes the window before any
  // list is read.
  core::Protegido([this] {
    // The wizard opens where it was designed, not centred. A record from the start, so that no handler meets none even when a list could not be read.
    oCotiza = std::make_unique<V_Cotiza_E>();
    modeloInteres_.reset();
    if (!agente_.Trae(Publico::vg_Agente)) {
      Publico::Aviso("No esta registrado como agente", forms::vbInformation);
      Unload();
      return;
    }
    // tipoUnidad_ starts as N to match entry 0 of the unit box; piva_ stays zero until
    // ValidaLocalidad reads a locality.
    ModificoAdicionales = false;
    pagina_ = 0;
    lbl_Agente.Caption("Agente: " + agente_.Nombre);
    listAdicionales.SplitStyle("Caption");
    dteVigencia.Value(vb::Variant(Publico::vg_FechaServidor));
    cmb_TipoUnidad.ListIndex(0);
    tipoUnidad_ = "N";
    presNume_ = 0;
    presAlfa_.clear();
    presenta_.clear();
    aplicaISAN_.clear();
    tipoVehiculo_.clear();
    procedencia_.clear();
    piva_ = vb::Currency();
    forms::Hourglass espera;
    LlenaLocalidades();
    LlenaPlanesVenta();
    LlenaPresentaciones();
    // Runs after the lists are filled: for actions 2 and 3 it selects the saved locality, plan and
    // version among their entries.
    IniciaCaptura();
  })();
}

void frm_Cotizacion::IniciaCaptura() {
  // Replaces Form_Load's record with a fresh one, its equipment array with 5 columns and its
  // concepts array with 6. It binds both controls and starts the grid in new-unit mode.
  oCotiza = std::make_unique<V_Cotiza_E>();
  Vacia(*oCotiza->oCotizaP.Arreglo(), 5);
  Vacia(*oCotiza->oCotizaA.Arreglo(), 6);
  GridEqOpcional.Array(oCotiza->oCotizaP.Arreglo());
  listAdicionales.Array(oCotiza->oCotizaA.Arreglo());
  ModoGrid(true);
  switch (TipoAccion) {
    case 1: {
      // If the prospect is not found, its labels keep what they held.
      lbl_Fecha.Caption(vb::Format(vb::Variant(forms::Now().dateOnly()), "Long Date"));
      lbl_Folio.Caption("Folio: 0");
      v_prospecto prospecto;
      if (prospecto.Trae(iIDProspecto)) {
        lbl_prospecto.Caption(prospecto.N_Nombre);
        lbl_direccion.Caption(prospecto.Calle + " " + prospecto.NumExt);
        lbl_colonia.Caption(prospecto.Colonia);
        lbl_ciudad.Caption(prospecto.Ciudad);
        lbl_Estado.Caption(prospecto.Estado);
        lbl_CP.Caption(prospecto.CP);
        lbl_Tel.Caption(prospecto.Telefono1);
      }
      break;
    }
    // Every page is disabled and Save and Clear are off; only Cancel acts on the shown quotation.
    case 2:
      lbl_Folio.Caption("Folio: " + std::to_string(Folio));
      cmdCancelar.Visible(true);
      cmdGuardar.Enabled(false);
      cmdLimpiar.Enabled(false);
      for (int i = 0; i < 4; ++i) frm_Cotiza[i].Enabled(false);
      MuestraCotizacion();
      break;
    case 3:
      lbl_Folio.Caption("Folio: " + std::to_string(Folio));
      MuestraCotizacion();
      break;
    default:
      break;
  }
}

void frm_Cotizacion::LlenaLocalidades() {
  forms::Hourglass espera;
  cmb_Localidad.Clear();
  v_locali localidades;
  db::Resultset rs = localidades.lista("Descrip", false);
  // Item data holds each Clave; the first entry is chosen only if the returned count is positive.
  if (core::LlenaLista(cmb_Localidad, rs, "Descrip", "Clave") > 0) cmb_Localidad.ListIndex(0);
}

void frm_Cotizacion::LlenaPlanesVenta() {
  cmb_PlanVenta.Clear();
  v_zentrol planes;
  db::Resultset rs = planes.lista("Descripcion");
  int n = 0;
  while (!rs.eof()) {
    cmb_PlanVenta.AddItem(vb::Trim(rs.value("Descripcion").toString()));
    cmb_PlanVenta.ItemData(cmb_PlanVenta.NewIndex(), rs.value("Clave").toLong());
    ++n;
    rs.moveNext();
  }
  // An empty result leaves no plan chosen, so LlenaClase saves plan 0.
  if (n > 0) cmb_PlanVenta.ListIndex(0);
}

void frm_Cotizacion::LlenaPresentaciones() {
  cmb_Presentacion.Clear();
  v_presen versiones;
  db::Resultset rs = versiones.ListaporDescrip("");
  if (rs.eof()) return;
  // Entry 0 is the used-car entry, the only one marked 1 in item data, which RevisaUnidad and
  // ValidaPresentacion refuse for a new unit. Entry 1, the first version, starts chosen.
  cmb_Presentacion.AddItem("AUTO SEMINUEVO");
  cmb_Presentacion.ItemData(cmb_Presentacion.NewIndex(), 1);
  while (!rs.eof()) {
    // The text is the description, 80 spaces, "- ", the two-digit number, PRESENT and CLAVE_ALF:
    // SEDAN, 5, A and XY give SEDAN, the spaces and "- 05AXY".
    cmb_Presentacion.AddItem(rs.value("DESCRIP").toString() + kSeparador +
                             vb::Format(rs.value("CLAVE_NUM"), "00") + rs.value("PRESENT").toString() +
                             rs.value("CLAVE_ALF").toString());
    rs.moveNext();
  }
  cmb_Presentacion.ListIndex(1);
}

void frm_Cotizacion::MuestraPagina(int pagina) {
  for (int i = 0; i < 4; ++i) frm_Cotiza[i].Visible(i == pagina);
  pagina_ = pagina;
}

void frm_Cotizacion::Siguiente() {
  switch (pagina_) {
    case 0: {
      const vb::Variant vigencia = dteVigencia.Value();
      // A null date, or one before today, stops page 0 unless the action is 2, which only views;
      // today itself passes, as both sides drop the time.
      const bool vencida = vigencia.isNull() || vigencia.toDate().dateOnly() < forms::Now().dateOnly();
      if (TipoAccion != 2 && vencida) {
        Publico::Aviso("La Vigencia es Incorrecta...", forms::vbCritical);
        dteVigencia.SetFocus();
        return;
      }
      MuestraPagina(1);
      cmdAnterior.Enabled(true);
      break;
    }
    case 1:
      // Update commits an edit still open in the grid before the page changes.
      if ((TipoAccion == 1 || TipoAccion == 3) && !RevisaUnidad()) return;
      if (TipoAccion != 2 && tipoUnidad_ != "O" && oCotiza->oCotizaP.Arreglo()->Count(1) > 0)
        GridEqOpcional.Update();
      MuestraPagina(2);
      break;
    case 2:
      // Type O locks the price and the equipment, so it needs at least one concept.
      if (tipoUnidad_ == "O" && oCotiza->oCotizaA.Arreglo()->Count(1) == 0) {
        Publico::Aviso("Debe Capturar por lo Menos un Concepto Adicional...", forms::vbInformation);
        cmd_Agregar.SetFocus();
        return;
      }
      MuestraPagina(3);
      cmdSiguiente.Enabled(false);
      if (TipoAccion != 2) cmdGuardar.Enabled(true);
      // Action 2 keeps the stored figures that MuestraCotizacion showed.
      if (TipoAccion == 1 || TipoAccion == 3) CalculaTotales();
      break;
    default:
      break;
  }
}

bool frm_Cotizacion::RevisaUnidad() {
  // Shows the notice (none if aviso is null), focuses the control to fix and returns false.
  auto falta = [](forms::Control& donde, const char* aviso = "Falta Información...", int icono = forms::vbInformation) {
    if (aviso) Publico::Aviso(aviso, icono);
    donde.SetFocus();
    return false;
  };
  if (tipoUnidad_ == "N") {
    // A new unit needs a version other than the used-car entry, a non-zero price, some exterior
    // colour for that version, and the description ValidaPresentacion fills; type O passes
    // unchecked.
    const int i = cmb_Presentacion.ListIndex();
    if (i >= 0 && cmb_Presentacion.ItemData(i) == 1)
      return falta(cmb_Presentacion, "La Presentación es Inválida...", forms::vbCritical);
    if ((Precio() == vb::Currency())) return falta(txt_PrecioVenta);
    if (cmb_ColorE.ListCount() == 0)
      return falta(cmb_Presentacion, "Debe Seleccionar un Color de acuerdo a la Presentación...");
    if (vb::Trim(txt_Presentacion.Text()).empty()) return falta(cmb_Presentacion, nullptr);
  } else if (tipoUnidad_ == "U") {
    // A used unit needs a description, a non-zero year, a brand, a typed colour and a price, and
    // the focus goes to the first one missing.
    if (vb::Trim(txt_Presentacion.Text()).empty()) return falta(txt_Presentacion);
    if (txt_Anio.Value().isNull() || txt_Anio.Value().toLong() == 0) return falta(txt_Anio);
    if (vb::Trim(txt_Marca.Text()).empty()) return falta(txt_Marca);
    if (vb::Trim(txt_ColorExt.Text()).empty()) return falta(txt_ColorExt);
    if ((Precio() == vb::Currency())) return falta(txt_PrecioVenta);
  }
  return true;
}

void frm_Cotizacion::Anterior() {
  switch (pagina_) {
    case 1:
      MuestraPagina(0);
      cmdAnterior.Enabled(false);
      break;
    case 2:
      MuestraPagina(1);
      break;
    case 3:
      MuestraPagina(2);
      cmdSiguiente.Enabled(true);
      cmdGuardar.Enabled(false);
      break;
    default:
      break;
  }
}

void frm_Cotizacion::LimpiaPantalla() {
  // Returns the pages to their starting values and page 0; the two arrays are emptied in place and
  // their controls rebound.
  pagina_ = 0;
  if (cmb_Localidad.ListCount() > 0) cmb_Localidad.ListIndex(0);
  if (cmb_PlanVenta.ListCount() > 0) cmb_PlanVenta.ListIndex(0);
  dteVigencia.Value(vb::Variant(Publico::vg_FechaServidor));
  chk_DesglosaIVA.Value(forms::vbChecked);
  txt_PrecioVenta.Value(vb::Variant(vb::Currency()));
  cmb_Presentacion.Enabled(true);
  Vacia(*oCotiza->oCotizaP.Arreglo(), 5);
  GridEqOpcional.ReBind();
  cmb_ColorE.Clear();
  cmb_ColorI.Clear();
  cmb_ColorE.Visible(true);
  cmb_ColorI.Visible(true);
  lbl_cotiza[9].Visible(true);
  txt_Presentacion.Text("");
  txt_Anio.Value(vb::Variant(0));
  txt_Marca.Text("");
  frm_Seminuevo.Enabled(false);
  GridEqOpcional.Enabled(true);
  Vacia(*oCotiza->oCotizaA.Arreglo(), 6);
  listAdicionales.ReBind();
  txt_TotalAdicional.Value(vb::Variant(vb::Currency()));
  for (forms::Label* l : {&lbl_ImporteAdicionales, &lbl_IVAAdicionales, &lbl_TotalAdicionales, &lbl_PrecioBase,
                          &lbl_IVA, &lbl_ISAN, &lbl_TotalUnidad, &lbl_Total})
    l->Caption("0.00");
  txt_Observaciones.Text("");
  MuestraPagina(0);
  cmdAnterior.Enabled(false);
  cmdSiguiente.Enabled(true);
  cmdGuardar.Enabled(false);
}

void frm_Cotizacion::Form_KeyDown(int& keyCode, int /*shift*/) {
  // KeyPreview lets the form catch Escape (27) first; the key is consumed and the window closes.
  if (keyCode == 27) {
    keyCode = 0;
    Unload();
  }
}

void frm_Cotizacion::Form_Unload(int& /*cancel*/) { Report.ReportFileName(""); }

// ---- Unit, version, colours and price.

vb::Currency frm_Cotizacion::Precio() const {
  const vb::Variant v = txt_PrecioVenta.Value();
  // An empty box counts as zero, which RevisaUnidad treats as missing.
  return v.isNull() ? vb::Currency() : v.toCurrency();
}

void frm_Cotizacion::ValidaLocalidad() {
  const int i = cmb_Localidad.ListIndex();
  if (i < 0) return;
  v_locali localidad;
  // Looks up the Clave held in item data; if it is not found, piva_ keeps its value. The percent
  // goes to piva_, which is passed to the concepts dialog, and to the record; 16 shows as 16.00.
  if (!localidad.Trae(static_cast<std::int16_t>(cmb_Localidad.ItemData(i)))) return;
  piva_ = vb::Currency::fromDouble(localidad.piva);
  oCotiza->piva = piva_;
  lbl_PIVA.Caption(vb::Format(vb::Variant(piva_), "#0.00"));
}

void frm_Cotizacion::ModoGrid(bool nuevo) {
  // true means no added or deleted rows, an editable tick and a locked description; false reverses
  // all three, so a used unit types its own equipment.
  GridEqOpcional.AllowAddNew(!nuevo).AllowDelete(!nuevo);
  GridEqOpcional.Columns(1).Locked(!nuevo);
  GridEqOpcional.Columns(3).Locked(nuevo);
}

void frm_Cotizacion::ModoUnidad(const std::string& tipo) {
  // N enables the colour boxes, U swaps them for the typed colour and opens the used-unit frame,
  // and O shows them disabled and locks the grid. Any type but N sets aplicaISAN_ to N.
  const bool nuevo = tipo == "N";
  const bool usado = tipo == "U";
  frm_Seminuevo.Enabled(usado);
  cmb_ColorE.Visible(!usado).Enabled(nuevo);
  cmb_ColorI.Visible(!usado).Enabled(nuevo);
  lbl_cotiza[9].Visible(!usado);
  txt_ColorExt.Visible(usado);
  GridEqOpcional.Enabled(tipo != "O");
  ModoGrid(!usado);
  if (!nuevo) aplicaISAN_ = "N";
}

void frm_Cotizacion::ValidaTipoUnidad() {
  const int i = cmb_TipoUnidad.ListIndex();
  if (i < 0) return;
  tipoUnidad_ = vb::Left(cmb_TipoUnidad.List(i), 1);
  ModoUnidad(tipoUnidad_);
  if (tipoUnidad_ == "N") {
    cmb_Presentacion.Enabled(true);
    // Entry 1 is chosen and the used-unit fields are emptied; the version keys are set again when
    // the version box validates.
    if (cmb_Presentacion.ListCount() > 1) cmb_Presentacion.ListIndex(1);
    txt_Presentacion.Text("");
    txt_Anio.Value(vb::Variant(0));
    txt_Marca.Text("");
    txt_PrecioVenta.Enabled(true);
  } else if (tipoUnidad_ == "U") {
    // A used unit takes entry 0 and the fixed keys 0, USADO and 0.
    if (cmb_Presentacion.ListCount() > 0) cmb_Presentacion.ListIndex(0);
    cmb_Presentacion.Enabled(false);
    presNume_ = 0;
    presAlfa_ = "USADO";
    presenta_ = "0";
    txt_PrecioVenta.Enabled(true);
  } else {
    // Type O gets number 0 with key OTROS, and its price is zeroed and locked.
    cmb_Presentacion.Enabled(false);
    presNume_ = 0;
    presAlfa_ = "OTROS";
    presenta_ = "0";
    txt_Presentacion.Text("");
    txt_Anio.Value(vb::Variant(0));
    txt_Marca.Text("");
    txt_PrecioVenta.Value(vb::Variant(vb::Currency()));
    txt_PrecioVenta.Enabled(false);
  }
  // Any change of type empties the equipment and rebinds the grid.
  Vacia(*oCotiza->oCotizaP.Arreglo(), 5);
  GridEqOpcional.Array(oCotiza->oCotizaP.Arreglo());
  GridEqOpcional.ReBind();
  if (tipoUnidad_ == "U") txt_PrecioVenta.SetFocus();
}

bool frm_Cotizacion::PartePresentacion(const std::string& item, std::string* descripcion) {
  // The separator follows the 80 spaces, so a description holding "-" still splits right.
  std::int64_t p = vb::InStr(item, kSeparador);
  if (p > 0) {
    p += 80;
  } else {
    p = vb::InStr(item, "-");
    if (p == 0) return false;
  }
  // Traced on SEDAN + 80 spaces + "- 05AXY": the separator starts at 6, so p becomes 86, the dash.
  // Positions 88-89 give 5, 90 gives A, 91 onward give XY, and the first 85 characters trim to
  // SEDAN. The members change even when a caller only compares.
  presNume_ = static_cast<std::int16_t>(vb::Val(vb::Mid(item, p + 2, 2)));
  presenta_ = vb::Mid(item, p + 4, 1);
  presAlfa_ = vb::Trim(vb::Mid(item, p + 5));
  if (descripcion) *descripcion = vb::Trim(vb::Left(item, p - 1));
  return true;
}

void frm_Cotizacion::ValidaPresentacion(bool& cancel) {
  const int i = cmb_Presentacion.ListIndex();
  if (i < 0) return;
  // The used-car entry is refused, and cancel keeps the focus here.
  if (cmb_Presentacion.ItemData(i) == 1) {
    Publico::Aviso("La Presentación No puede ser Seminuevo cuando el Tipo de Unidad Es Nuevo...", forms::vbCritical);
    cancel = true;
    return;
  }
  std::string descripcion;
  if (!PartePresentacion(cmb_Presentacion.List(i), &descripcion)) return;
  txt_Presentacion.Text(descripcion);
  // Number 05 gives year 2005.
  txt_Anio.Value(vb::Variant(2000 + presNume_));
  v_modelo modelo;
  // If found, the model supplies the brand, ISAN flag, vehicle type and origin for CalculaTotales;
  // otherwise these keep their earlier values.
  if (modelo.Trae(presNume_, presAlfa_)) {
    txt_Marca.Text(modelo.Marca);
    aplicaISAN_ = modelo.aplica;
    tipoVehiculo_ = modelo.Tipo;
    procedencia_ = modelo.proce;
  }
  // Colours and equipment load after parsing, as both lookups take the new keys.
  LlenaColores();
  LlenaEquipoOpcional();
  if (cmb_ColorE.Enabled() && cmb_ColorE.Visible()) cmb_ColorE.SetFocus();
}

void frm_Cotizacion::LlenaColores() {
  forms::Hourglass espera;
  v_colore colores;
  // Fills exterior (E), then interior (I); each entry reads "KEY - DESCRIPTION", with item data
  // counting from 1. LlenaClase takes characters 1-3 as the key and 7 onward as the description,
  // as in "ROJ - ROJO".
  for (auto [combo, tipo] : {std::pair{&cmb_ColorE, "E"}, std::pair{&cmb_ColorI, "I"}}) {
    combo->Clear();
    db::Resultset rs = colores.ListaCons(tipo, presNume_, presAlfa_);
    int n = 0;
    while (!rs.eof()) {
      combo->AddItem(rs.value("CLAVE").toString() + " - " + rs.value("DESCRIP").toString());
      combo->ItemData(combo->NewIndex(), ++n);
      rs.moveNext();
    }
    if (n > 0) combo->ListIndex(0);
  }
}

void frm_Cotizacion::SeleccionaPresentacion(std::int16_t numero, const std::string& modelo,
                                            const std::string& version) {
  // Number 0 selects the used-car entry 0.
  if (numero == 0) {
    if (cmb_Presentacion.ListCount() > 0) cmb_Presentacion.ListIndex(0);
    return;
  }
  for (int i = 0; i < cmb_Presentacion.ListCount(); ++i) {
    // Entries that do not parse are skipped; no match leaves the choice unchanged.
    if (!PartePresentacion(cmb_Presentacion.List(i), nullptr)) continue;
    if (presNume_ == numero && presAlfa_ == modelo && presenta_ == version) {
      cmb_Presentacion.ListIndex(i);
      return;
    }
  }
}

void frm_Cotizacion::SeleccionaColor(forms::ComboBox& combo, const std::string& clave) {
  for (int i = 0; i < combo.ListCount(); ++i) {
    if (vb::Left(combo.List(i), 3) == clave) {
      combo.ListIndex(i);
      return;
    }
  }
}

void frm_Cotizacion::SeleccionaPorClave(forms::ComboBox& combo, std::int32_t valor) {
  for (int i = 0; i < combo.ListCount(); ++i) {
    if (combo.ItemData(i) == valor) {
      combo.ListIndex(i);
      return;
    }
  }
}

void frm_Cotizacion::ValidaPrecio() {
  const vb::Currency precio = Precio();
  // A non-zero price shows unformatted as the unit total until page 3 recomputes it; zero blanks
  // the unit amounts and the grand total.
  if (precio != vb::Currency()) {
    lbl_TotalUnidad.Caption(precio.toString());
    return;
  }
  for (forms::Label* l : {&lbl_PrecioBase, &lbl_TotalUnidad, &lbl_IVA, &lbl_ISAN, &lbl_Total}) l->Caption("");
}

void frm_Cotizacion::CalculaTotales() {
  // The record works out the figures read back below from the price, the new-unit flag and the
  // model's ISAN flag, type and origin.
  oCotiza->CalculaTotalesCotizacion(tipoUnidad_ == "N", aplicaISAN_, Precio(), tipoVehiculo_, procedencia_);
  lbl_PrecioBase.Caption(Importe(oCotiza->PrecioBase()));
  lbl_IVA.Caption(Importe(oCotiza->IVAUnidad()));
  lbl_ISAN.Caption(Importe(oCotiza->ISANUnidad()));
  lbl_TotalUnidad.Caption(Importe(oCotiza->TotalUnidad()));
  lbl_Total.Caption(Importe(oCotiza->TotalCotizacion()));
}

// ---- Equipment and concepts.

void frm_Cotizacion::LlenaEquipoOpcional() {
  // Reads the version's optional equipment into the record's array; the grid is pointed at it
  // again and rebound.
  oCotiza->oCotizaP.TraeEqOpcional(presNume_, presAlfa_, presenta_);
  GridEqOpcional.Array(oCotiza->oCotizaP.Arreglo());
  GridEqOpcional.ReBind();
}

void frm_Cotizacion::RenumeraEquipo() {
  if (presNume_ != 0) return;
  oCotiza->oCotizaP.RenumeraOrdenArreglo();
  GridEqOpcional.Refresh();
}

void frm_Cotizacion::Agregar() {
  // All three buttons open the same modal dialog with an action (1 add, 2 insert at the current
  // row, 3 change) and piva_.
  auto& dialogo = forms::instance<frm_Cotizacion_Adicionales>();
  dialogo.TipoAccion = 1;
  dialogo.piva = piva_;
  dialogo.Show(forms::vbModal);
}

void frm_Cotizacion::Insertar() {
  // An empty list does nothing, without a notice.
  if (oCotiza->oCotizaA.Arreglo()->Count(1) == 0) return;
  auto& dialogo = forms::instance<frm_Cotizacion_Adicionales>();
  dialogo.TipoAccion = 2;
  dialogo.piva = piva_;
  dialogo.iIndex = listAdicionales.Row();
  dialogo.Show(forms::vbModal);
}

void frm_Cotizacion::Modificar() {
  const auto arreglo = oCotiza->oCotizaA.Arreglo();
  if (arreglo->Count(1) == 0) {
    Publico::Aviso("No Existe Concepto Adicional por Modificar", forms::vbInformation);
    return;
  }
  const int r = listAdicionales.Row();
  if (r < 0 || r > arreglo->UpperBound(1)) return;
  auto& dialogo = forms::instance<frm_Cotizacion_Adicionales>();
  dialogo.TipoAccion = 3;
  dialogo.piva = piva_;
  dialogo.iIndex = r;
  dialogo.iClave = (*arreglo)(r, 1).toInteger();
  dialogo.txt_descripcion.Text((*arreglo)(r, 2).toString());
  // Commas are stripped before parsing: 1,250.00 becomes 1250.00, and text that does not parse
  // becomes 0.
  dialogo.txt_Precio.Value(vb::Variant(vb::Currency::parse(vb::Replace((*arreglo)(r, 3).toString(), ",", ""))
                                           .value_or(vb::Currency())));
  dialogo.Show(forms::vbModal);
}

void frm_Cotizacion::Eliminar() {
  const auto arreglo = oCotiza->oCotizaA.Arreglo();
  if (arreglo->Count(1) == 0) {
    Publico::Aviso("No Existen Conceptos Adicionales por eliminar", forms::vbInformation);
    return;
  }
  const int r = listAdicionales.Row();
  if (r < 0 || r > arreglo->UpperBound(1)) return;
  if (Publico::Aviso("Confirma eliminar el Concepto de la lista?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) {
    listAdicionales.SetFocus();
    return;
  }
  // The last row goes by redimming to no rows with six columns, not by Delete.
  if (arreglo->Count(1) == 1) {
    Vacia(*arreglo, 6);
  } else {
    arreglo->Delete(1, r);
  }
  // ModificoAdicionales tells Guarda that the concepts changed.
  oCotiza->oCotizaA.RenumeraOrdenArreglo();
  CalculaTotalAdicionales();
  ModificoAdicionales = true;
  listAdicionales.ReBind();
  if (arreglo->Count(1) == 0) {
    cmd_eliminar.SetFocus();
  } else {
    listAdicionales.Row(0);
    listAdicionales.SetFocus();
  }
}

void frm_Cotizacion::CalculaTotalAdicionales() {
  // Sums the concepts into the record, which then computes their IVA and amount. The grand total
  // changes only for a positive unit total: 100,000.00 plus 5,000.00 gives 105,000.00.
  oCotiza->TotalAdicional(oCotiza->oCotizaA.TotalAdicionales());
  txt_TotalAdicional.Value(vb::Variant(oCotiza->TotalAdicional()));
  oCotiza->CalculaIVAAdicionales();
  oCotiza->CalculaAdicionales();
  lbl_ImporteAdicionales.Caption(Importe(oCotiza->Adicionales()));
  lbl_IVAAdicionales.Caption(Importe(oCotiza->IVAAdicionales()));
  lbl_TotalAdicionales.Caption(Importe(oCotiza->TotalAdicional()));
  if (oCotiza->TotalUnidad() > vb::Currency()) {
    oCotiza->TotalCotizacion(oCotiza->TotalUnidad() + oCotiza->TotalAdicional());
    lbl_Total.Caption(Importe(oCotiza->TotalCotizacion()));
  }
}

// ---- Loading, saving, cancelling, printing.

void frm_Cotizacion::MuestraCotizacion() {
  v_prospecto prospecto;
  // With no quotation under Folio, the controls stay as loaded. The process comes from the
  // quotation, and the address and phone are as saved, not the prospect's current data.
  if (!oCotiza->Trae(Folio)) return;
  iIDProceso = oCotiza->IDProceso;
  prospecto.Trae(iIDProspecto);
  lbl_Fecha.Caption(vb::Format(vb::Variant(oCotiza->Fecha), "Long Date"));
  lbl_prospecto.Caption(prospecto.N_Nombre);
  lbl_direccion.Caption(oCotiza->Direccion);
  lbl_colonia.Caption(oCotiza->Colonia);
  lbl_ciudad.Caption(oCotiza->Ciudad);
  lbl_Estado.Caption(oCotiza->Estado);
  lbl_CP.Caption(oCotiza->CP);
  lbl_Tel.Caption(oCotiza->Telefono);
  chk_DesglosaIVA.Value(oCotiza->IvaDesgl == "S" ? forms::vbChecked : forms::vbUnchecked);
  dteVigencia.Value(vb::Variant(oCotiza->Vigencia.dateOnly()));
  SeleccionaPorClave(cmb_Localidad, oCotiza->localidad);
  SeleccionaPorClave(cmb_PlanVenta, oCotiza->PlanVenta);
  // The saved keys are set before the unit type is shown, so the colour and model lookups below
  // use them.
  presNume_ = oCotiza->PresNume;
  presAlfa_ = oCotiza->PresAlfa;
  presenta_ = oCotiza->Presenta;
  txt_PrecioVenta.Value(vb::Variant(oCotiza->TotalUnidad()));
  tipoUnidad_ = oCotiza->TipoUnidad;
  if (tipoUnidad_ == "U") {
    cmb_TipoUnidad.ListIndex(1);
    ModoUnidad("U");
    if (cmb_Presentacion.ListCount() > 0) cmb_Presentacion.ListIndex(0);
    cmb_Presentacion.Enabled(false);
  } else if (tipoUnidad_ == "O") {
    cmb_TipoUnidad.ListIndex(2);
    ModoUnidad("O");
    txt_PrecioVenta.Enabled(false);
    cmb_Presentacion.Enabled(false);
  } else {
    // A new unit reloads its colours, selects the saved keys, and reads the model for the ISAN
    // flag, type and origin.
    cmb_TipoUnidad.ListIndex(0);
    ModoUnidad("N");
    LlenaColores();
    SeleccionaColor(cmb_ColorE, oCotiza->Color_E);
    SeleccionaColor(cmb_ColorI, oCotiza->Color_I);
    v_modelo modelo;
    if (modelo.Trae(presNume_, presAlfa_)) {
      aplicaISAN_ = modelo.aplica;
      tipoVehiculo_ = modelo.Tipo;
      procedencia_ = modelo.proce;
    }
    // The price box holds the price before ISAN, the one page 3 computes the ISAN from again.
    if (aplicaISAN_ == "S")
      txt_PrecioVenta.Value(vb::Variant(oCotiza->TotalUnidad() - oCotiza->ISANUnidad()));
  }
  if (tipoUnidad_ == "U" || tipoUnidad_ == "N") {
    // Made on first use and kept, so LlenaClase fills and saves the same object.
    if (!modeloInteres_) modeloInteres_ = std::make_unique<V_ModelosProspeccion>();
    if (modeloInteres_->TraeXPresentacion(iIDProceso, presNume_, presAlfa_, presenta_)) {
      txt_Presentacion.Text(modeloInteres_->Descripcion);
      txt_Anio.Value(vb::Variant(modeloInteres_->AnioMod));
      txt_Marca.Text(modeloInteres_->Marca);
      txt_ColorExt.Text(modeloInteres_->DescColor);
    }
    const std::int16_t numero = oCotiza->PresNume;
    const std::string modelo = oCotiza->PresAlfa;
    const std::string version = oCotiza->Presenta;
    // Selecting parses every entry and overwrites the keys, so the saved ones are put back.
    SeleccionaPresentacion(numero, modelo, version);
    presNume_ = numero;
    presAlfa_ = modelo;
    presenta_ = version;
  }
  // The controls show the stored arrays and amounts; nothing is recomputed here.
  GridEqOpcional.Array(oCotiza->oCotizaP.Arreglo());
  GridEqOpcional.ReBind();
  listAdicionales.Array(oCotiza->oCotizaA.Arreglo());
  listAdicionales.ReBind();
  txt_TotalAdicional.Value(vb::Variant(oCotiza->TotalAdicional()));
  lbl_PrecioBase.Caption(Importe(oCotiza->PrecioBase()));
  lbl_ImporteAdicionales.Caption(Importe(oCotiza->Adicionales()));
  lbl_IVAAdicionales.Caption(Importe(oCotiza->IVAAdicionales()));
  lbl_TotalAdicionales.Caption(Importe(oCotiza->TotalAdicional()));
  lbl_PIVA.Caption(Importe(oCotiza->piva));
  lbl_IVA.Caption(Importe(oCotiza->IVAUnidad()));
  lbl_ISAN.Caption(Importe(oCotiza->ISANUnidad()));
  lbl_TotalUnidad.Caption(Importe(oCotiza->TotalUnidad()));
  lbl_Total.Caption(Importe(oCotiza->TotalCotizacion()));
  txt_Observaciones.Text(oCotiza->Observaciones);
}

void frm_Cotizacion::LlenaClase() {
  V_Cotiza_E& c = *oCotiza;
  const int localidad = cmb_Localidad.ListIndex();
  c.localidad = static_cast<std::int16_t>(localidad >= 0 ? cmb_Localidad.ItemData(localidad) : 0);
  c.IDAgente = Publico::vg_Agente;
  c.Fecha = Publico::vg_FechaServidor;
  c.Vigencia = dteVigencia.Value().toDate();
  c.IDProspecto = iIDProspecto;
  c.Nombre = lbl_prospecto.Caption();
  c.Direccion = lbl_direccion.Caption();
  c.Colonia = lbl_colonia.Caption();
  c.Ciudad = lbl_ciudad.Caption();
  c.Estado = lbl_Estado.Caption();
  c.CP = lbl_CP.Caption();
  c.Telefono = lbl_Tel.Caption();
  const int plan = cmb_PlanVenta.ListIndex();
  c.PlanVenta = plan >= 0 ? cmb_PlanVenta.ItemData(plan) : 0;
  c.IDProceso = iIDProceso;
  c.IvaDesgl = chk_DesglosaIVA.Value() == forms::vbChecked ? "S" : "N";
  c.TipoUnidad = tipoUnidad_;
  if (tipoUnidad_ == "N") {
    // The colour keys are the first 3 characters of the chosen entries for a new unit, and 0
    // otherwise.
    c.Color_E = vb::Left(cmb_ColorE.List(cmb_ColorE.ListIndex()), 3);
    c.Color_I = vb::Left(cmb_ColorI.List(cmb_ColorI.ListIndex()), 3);
  } else {
    c.Color_E = "0";
    c.Color_I = "0";
  }
  c.PresNume = presNume_;
  c.PresAlfa = presAlfa_;
  c.Presenta = presenta_;
  c.Observaciones = vb::Trim(txt_Observaciones.Text());

  if (!modeloInteres_) modeloInteres_ = std::make_unique<V_ModelosProspeccion>();
  V_ModelosProspeccion& m = *modeloInteres_;
  m.IDProceso = iIDProceso;
  if (tipoUnidad_ != "O") {
    m.PresNume = presNume_;
    m.PresAlfa = presAlfa_;
    m.Presenta = presenta_;
    // Set to S for a new quotation or when the model has no status yet; otherwise the stored one
    // stays.
    if (TipoAccion == 1 || m.Status.empty()) m.Status = "S";
    m.Descripcion = vb::Trim(txt_Presentacion.Text());
    m.AnioMod = txt_Anio.Value().isNull() ? std::int16_t{0} : txt_Anio.Value().toInteger();
    m.Marca = vb::Trim(txt_Marca.Text());
    // With a version number, the colour key and text come from the exterior box; without one, from
    // the typed colour.
    if (presNume_ != 0) {
      m.ColorExt = c.Color_E;
      m.DescColor = vb::Trim(vb::Mid(cmb_ColorE.List(cmb_ColorE.ListIndex()), 7));
    } else {
      m.ColorExt = "0";
      m.DescColor = vb::Trim(txt_ColorExt.Text());
    }
  }
  // Commits an open grid edit so the array holds it before the save.
  if (GridEqOpcional.Enabled() && oCotiza->oCotizaP.Arreglo()->Count(1) > 0) GridEqOpcional.Update();
}

void frm_Cotizacion::Guardar() {
  if (vb::Trim(txt_Observaciones.Text()).empty()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_Observaciones.SetFocus();
    return;
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  {
    forms::Hourglass espera;
    LlenaClase();
    // The quotation, its activity and the version of interest are one save: a failure anywhere
    // (the part's own box, or the commit's) leaves none of them, and the window as it was.
    const std::int32_t folioAnterior = oCotiza->Folio;
    // In order: the quotation under Folio with the concepts flag, then an agenda activity 2 on the
    // process starting and ending now, then the model of interest unless the type is O. A false
    // return stops the save.
    const bool guardada = core::EscribeEnTransaccion(core::MuestraErrorGenerado, [&](db::Connection&) {
      if (!oCotiza->Guarda(Folio, ModificoAdicionales)) return false;
      V_Agenda actividad;
      const vb::Date ahora = forms::Now();
      actividad.IDProceso = iIDProceso;
      actividad.IDActividad = 2;
      actividad.FechaPro = Publico::vg_FechaServidor;
      actividad.HoraPro = ahora;
      actividad.FechaTer = Publico::vg_FechaServidor;
      actividad.HoraTer = ahora;
      actividad.Comentarios = "ACTIVIDAD GENERADA EN PROCESO DE COTIZACION";
      actividad.Status = "R";
      actividad.Tipo = "A";
      if (!actividad.InsertaActividad(iIDProceso)) return false;
      return tipoUnidad_ == "O" || modeloInteres_->Guarda();
    });
    if (!guardada) {
      oCotiza->Folio = folioAnterior;  // no folio of a row that was rolled back
      return;
    }
    // Folio takes the record's folio, so the message and the print use the saved number.
    Folio = oCotiza->Folio;
  }
  const std::string folio = std::to_string(oCotiza->Folio);
  // Action 1 reports a generated quotation and any other an updated one; the window closes either
  // way.
  const std::string pregunta = TipoAccion == 1 ? "Se Generó la Cotización No. " + folio + " .Desea Imprimirla?"
                                               : "Se Actualizó la Cotización No. " + folio + " . Desea Imprimirla?";
  if (Publico::Aviso(pregunta, forms::vbYesNo | forms::vbQuestion) == forms::vbYes) Imprime();
  Unload();
}

void frm_Cotizacion::Imprime() {
  // Prints Cotizacion.rpt from the configured folder to the printer, with NumFolio set to the
  // folio; Form_Unload clears the name.
  Report.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Cotizacion.rpt")
      .ParameterFields(0, "NumFolio;" + std::to_string(oCotiza->Folio) + ";true")
      .Destination(report::ToPrinter);
  Report.Action(1);
}

void frm_Cotizacion::Cancelar() {
  // No is the default button.
  if (Publico::Aviso("Realmente desea Cancelar la Cotización?",
                     forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2) != forms::vbYes)
    return;
  bool cancelada = false;
  {
    forms::Hourglass espera;
    cancelada = oCotiza->Cancela(Folio);
  }
  // A failed cancel leaves the window open.
  if (!cancelada) return;
  Publico::Aviso("Cotización Cancelada!", forms::vbInformation);
  Unload();
  // Back in the quotation list, on the list.
  if (forms::isLoaded<frm_Cotizaciones_Prospecto>()) forms::instance<frm_Cotizaciones_Prospecto>().listCotizaciones.SetFocus();
}
