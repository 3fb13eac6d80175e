/*
 * Lists the prospect's quotations and passes the chosen one to the wizard. Elegida reads the
 * current row's folio and status letter; Modificar accepts only status "E"; Cancelar refuses "C";
 * Asistente opens the wizard with action 1, 2 or 3. The list is rebuilt from V_Cotiza_E on each
 * activation and after each return from the wizard, and Form_Unload drops that object so a later
 * load reads everything again.
 */
#include "quotes/frm_cotizaciones_prospecto.h"

#include <string>

#include "core/aviso.h"
#include "core/confi_velquor.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/vb/strings.h"
#include "quotes/asistente_cotizacion.h"

frm_Cotizaciones_Prospecto::frm_Cotizaciones_Prospecto() : Form("frm_Cotizaciones_Prospecto") {
  Caption("Cotizaciones de Prospecto");
  Width(7600);
  Height(4800);
  KeyPreview(true);
  grid(6, 2);
  listCotizaciones.addColumn("Fecha")
      .addColumn("Folio")
      .addColumn("Vigencia")
      .addColumn("Status")
      .ColumnHeaders(true)
      .place(0, 0, 6, 1);
  cmdAgregar.place(0, 1);
  cmdModificar.place(1, 1);
  cmdCancelar.Enabled(false).place(2, 1);
  cmdImprimir.place(3, 1);
  cmdSalir.place(5, 1);

  // A new quotation carries folio 0; a change or a cancellation passes the chosen row's folio.
  cmdAgregar.Click = core::Protegido([this] { Asistente(1, 0); });
  cmdModificar.Click = core::Protegido([this] { Modificar(); });
  listCotizaciones.DblClick = core::Protegido([this] { Modificar(); });
  cmdCancelar.Click = core::Protegido([this] { Cancelar(); });
  cmdImprimir.Click = core::Protegido([this] { Imprimir(); });
  cmdSalir.Click = [this] { Unload(); };
}

void frm_Cotizaciones_Prospecto::Form_Load() {
  Publico::CentraForma(*this);
  listCotizaciones.SplitStyle("Caption");
}

void frm_Cotizaciones_Prospecto::Form_Activate() {
  core::Protegido([this] { MuestraLista(); })();
}

void frm_Cotizaciones_Prospecto::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == 27) {
    keyCode = 0;
    Unload();
  }
}

void frm_Cotizaciones_Prospecto::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
  // Answering No sets cancel and keeps the window open; both Salir and Escape go through this
  // question.
  if (Publico::Aviso("Desea Salir de la Ventana?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) cancel = 1;
}

void frm_Cotizaciones_Prospecto::Form_Unload(int& /*cancel*/) {
  oCotiza_.reset();
  Rep.ReportFileName("");
}

void frm_Cotizaciones_Prospecto::MuestraLista() {
  // The object is created on first use and then reused; each call reads the quotations of
  // iFolioProspecto again.
  if (!oCotiza_) oCotiza_ = std::make_unique<V_Cotiza_E>();
  oCotiza_->ListaxProspecto(iFolioProspecto);
  listCotizaciones.Array(oCotiza_->Arreglo());
  listCotizaciones.ReBind();
  // The first row becomes current, so Modificar, Cancelar and Imprimir have a row to work on
  // without a click.
  if (oCotiza_->Arreglo()->Count(1) > 0) listCotizaciones.Row(0);
  if (oCotiza_->Arreglo()->Count(1) > 0) cmdCancelar.Enabled(true);  // never disabled again
}

bool frm_Cotizaciones_Prospecto::Elegida(std::int32_t& folio, std::string& status) const {
  const auto a = listCotizaciones.Array();
  const int r = listCotizaciones.Row();
  // Each of these cases returns false, so the buttons do nothing: no array, an empty array, or a
  // row outside its bounds.
  if (!a || a->Count(1) == 0 || r < 0 || r > a->UpperBound(1)) return false;
  folio = vb::CLng((*a)(r, 1));
  // Column 1 holds the folio and column 3 the status, of which only the first letter is compared.
  status = vb::Left((*a)(r, 3).toString(), 1);
  return true;
}

void frm_Cotizaciones_Prospecto::Modificar() {
  std::int32_t folio = 0;
  std::string status;
  if (!Elegida(folio, status)) return;
  if (status != "E") {
    Publico::Aviso("No se puede Modificar la Cotización Seleccionada...", forms::vbExclamation);
    cmdAgregar.SetFocus();
    return;
  }
  Asistente(3, folio);
}

void frm_Cotizaciones_Prospecto::Cancelar() {
  std::int32_t folio = 0;
  std::string status;
  if (!Elegida(folio, status)) return;
  // Any status other than "C" goes on to the wizard.
  if (status == "C") {
    Publico::Aviso("La Cotización ya esta Cancelada...", forms::vbCritical);
    listCotizaciones.SetFocus();
    return;
  }
  Asistente(2, folio);
}

void frm_Cotizaciones_Prospecto::Imprimir() {
  std::int32_t folio = 0;
  std::string status;
  if (!Elegida(folio, status)) return;
  // The parameter reads "NumFolio;<folio>;true", for example "NumFolio;57;true".
  Rep.WindowShowPrintSetupBtn(true)
      .WindowTitle("Cotización")
      .ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Cotizacion.rpt")
      .ParameterFields(0, "NumFolio;" + std::to_string(folio) + ";true")
      .Destination(report::ToWindow);
  Rep.Action(1);
}

void frm_Cotizaciones_Prospecto::Asistente(std::uint8_t accion, std::int32_t folio) {
  AsistenteCotizacion::Muestra(accion, iFolioProspecto, iIDProceso, folio);
  // Back from the wizard: the list shows what it did, as on every return to the window.
  if (isLoaded()) MuestraLista();
}
