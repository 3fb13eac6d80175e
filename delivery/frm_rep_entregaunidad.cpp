/*
 * Prints a unit's delivery papers from the checkboxes the user ticks. The constructor lays out
 * four checkboxes, a copies box held between 1 and 5 by its up-down buttons, and the Imprimir and
 * Salir buttons; Form_Load centres the window and starts the copies at 1. Imprime walks
 * kDocumentos in order and sends each ticked template to the chosen printer with its parameters.
 * It then opens the privacy notice if that box is ticked, and closes the window.
 */
#include "delivery/frm_rep_entregaunidad.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/report/environment.h"
#include "platform/vb/strings.h"

namespace {

// Checkbox indices of chk_reportes; kAviso has no template in kDocumentos and is handled apart.
constexpr int kPase = 0;
constexpr int kFicha = 1;
constexpr int kContrato = 2;
constexpr int kAviso = 3;
constexpr int kMinimoCopias = 1;
constexpr int kMaximoCopias = 5;

// The report documents in printing order: the template (the used-unit one for "U") and what a
// missing template says.
struct Documento {
  int casilla;
  const char* plantilla;
  const char* plantillaUsadas;
  const char* faltante;
};
// Each entry's casilla is the checkbox that selects it, so Imprime prints in this order: pass,
// sheet, contract.
constexpr Documento kDocumentos[] = {
    {kPase, "\\unidades\\Pase de Salida.rpt", "\\unidades\\Pase de Salida Usadas.rpt",
     "El Pase de Salida No se encuentra en la Ruta. Comunicarse a Sistemas!!"},
    {kFicha, "\\unidades\\Ficha de Entrega.rpt", "\\unidades\\Ficha de Entrega Usadas.rpt",
     "La Ficha de Entrega No se encuentra en la Ruta. Comunicarse a Sistemas!!"},
    {kContrato, "\\unidades\\Contrato de Adhesion.rpt", "\\unidades\\Contrato de Adhesion.rpt",
     "El Reporte Contrato de Adhesión No se encuentra en la Ruta. Comunicarse a Sistemas!!"},
};

}  // namespace

frm_rep_entregaunidad::frm_rep_entregaunidad() : Form("frm_rep_entregaunidad") {
  Caption("Reportes de Entrega Unidad");
  Width(5200);
  Height(4200);
  grid(5, 3);
  frm_reportes.grid(4, 1).place(0, 0, 3, 3);
  static constexpr const char* kTitulos[] = {"Pase de Salida", "Entrega de Unidad", "Contrato de Adhesión",
                                             "Aviso de Privacidad"};
  for (int i = 0; i < 4; ++i) chk_reportes.add(i, frm_reportes, kTitulos[i]).place(i, 0);
  lbl_copias.place(3, 0);
  txt_copias.MinValue(kMinimoCopias).MaxValue(kMaximoCopias).place(3, 1);
  // SyncBuddy is off, so the up and down handlers below change txt_copias themselves and stop at
  // the limits.
  incremento.SyncBuddy(false).place(3, 2);
  cmd_imprimir.place(4, 1);
  cmd_salir.Cancel(true).place(4, 2);

  incremento.UpClick = core::Protegido([this] {
    if (Copias() != kMaximoCopias) txt_copias.Value(vb::Variant(Copias() + 1));
  });
  incremento.DownClick = core::Protegido([this] {
    if (Copias() != kMinimoCopias) txt_copias.Value(vb::Variant(Copias() - 1));
  });
  cmd_imprimir.Click = core::Protegido([this] { Imprime(); });
  cmd_salir.Click = [this] { Unload(); };
}

void frm_rep_entregaunidad::Form_Load() {
  Publico::CentraForma(*this);
  txt_copias.Value(vb::Variant(kMinimoCopias));
}

// An empty copies box counts as one copy.
int frm_rep_entregaunidad::Copias() const {
  return txt_copias.Value().isNull() ? kMinimoCopias : vb::CInt(txt_copias.Value());
}

void frm_rep_entregaunidad::Imprime() {
  bool alguno = false;
  // Only these four checkboxes count; with none ticked the focus goes back to the pass checkbox
  // and nothing prints.
  for (int i = 0; i < 4; ++i) alguno = alguno || chk_reportes[i].Value() == forms::vbChecked;
  if (!alguno) {
    Publico::Aviso("No ha seleccionado ningún Documento", forms::vbInformation);
    chk_reportes[kPase].SetFocus();
    return;
  }
  if (Publico::Aviso("Confirma Imprimir los Documentos Seleccionados?", forms::vbYesNo | forms::vbQuestion) ==
      forms::vbNo)
    return;
  rep.PrinterName("");
  // The printer name is cleared before the choice; when PrinterSelect answers false nothing is
  // printed and the window stays open.
  if (!rep.PrinterSelect()) return;
  // In connection mode 2 the report gets a DSN string built from the configuration; otherwise an
  // empty string is passed.
  rep.Connect(Publico::vg_ModoConexion == 2 ? "DSN=" + ConfiVelquor::vg_DSN + ";UID=" + ConfiVelquor::vg_DSN +
                                                  ";PWD=" + ConfiVelquor::vg_PasswordBD +
                                                  ";DSQ=" + ConfiVelquor::vg_BaseDatos
                                            : std::string());
  const bool usada = vm_tipovta == "U";
  for (const Documento& d : kDocumentos) {
    if (chk_reportes[d.casilla].Value() != forms::vbChecked) continue;
    const std::string ruta = ConfiVelquor::vg_RutaReportes + (usada ? d.plantillaUsadas : d.plantilla);
    // A missing template is reported and skipped, and the other ticked documents still print.
    if (!report::resolveReportPath(ruta)) {
      Publico::Aviso(d.faltante, forms::vbCritical);
      continue;
    }
    rep.ReportFileName(ruta);
    // Each document starts from its own entries, none left from the one before.
    for (int i = 0; i < 3; ++i) rep.ParameterFields(i, "");
    if (d.casilla == kContrato) {
      rep.ParameterFields(0, "Factura;" + std::to_string(vm_Factura) + ";true");
      rep.ParameterFields(1, "Localidad;" + std::to_string(vm_locali) + ";true");
    } else {
      rep.ParameterFields(0, "TipoVta;" + vm_tipovta + ";true");
      rep.ParameterFields(1, "NumInv1;" + std::to_string(vm_NumInv1) + ";true");
      rep.ParameterFields(2, "NumInv2;" + std::to_string(vm_NumInv2) + ";true");
    }
    rep.Destination(report::ToPrinter);
    // The contract always prints one copy; the pass and the sheet print Copias(), for example 3
    // copies each when the box says 3.
    rep.CopiesToPrinter(d.casilla == kContrato ? 1 : Copias());
    rep.Action(1);
  }
  if (chk_reportes[kAviso].Value() == forms::vbChecked) {
    // Not checked for: a missing notice is the viewer's to report. Without a program that opens
    // it, the person is told where it is.
    const std::string aviso = ConfiVelquor::vg_RutaReportes + "\\unidades\\Aviso de Privacidad.pdf";
    const auto archivo = report::resolveReportPath(aviso);
    // When the path does not resolve, the notice is still opened, and named in any warning, by its
    // configured path with backslashes turned into slashes.
    const std::string ruta = archivo ? archivo->string() : vb::Replace(aviso, "\\", "/");
    if (!forms::OpenDocument(ruta, "open"))
      Publico::Aviso("No hay en esta computadora un programa que abra el Aviso de Privacidad:\r\n" + ruta,
                     forms::vbExclamation);
  }
  // The window closes after a run, even when some templates were missing.
  Unload();
}
