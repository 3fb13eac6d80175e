/*
 * Runs a report template through the print engine into a preview window, and drives that preview
 * from the ribbon's command words until the window is gone. ImprimeReporte opens the engine and
 * the job, rewrites the table log-on, sets the company formula, the output window and the printer,
 * and starts the job. It then polls PanelReportes for commands and the engine for its window.
 * Salida records each step taken, so that every return, early failures and exceptions included,
 * undoes exactly those steps and clears vg_VentanaAbierta.
 */
#include "core/imprime_reporte.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "core/aviso.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "platform/forms/msgbox.h"
#include "platform/report/print_engine.h"

namespace Vizavaz_var {

namespace {

// The fixed password the routine writes into the table log-on of every report.
constexpr char kPasswordReportes[] = "63817";
// Maximised, with a system menu.
constexpr std::uint32_t kEstiloVentana = 0x01080000;

void Falla(const std::string& mensaje) { Publico::Aviso(mensaje, forms::vbCritical); }

// The password field: the five digits, one NUL, blanks to the end.
void PonPassword(report::PELogOnInfo& info) {
  // Blanks go in first, so every byte after the copied NUL is a blank rather than whatever the
  // structure held.
  std::memset(info.Password, ' ', sizeof info.Password);
  std::memcpy(info.Password, kPasswordReportes, sizeof kPasswordReportes);  // the NUL included
}

// What has to be put back however the routine is left.
class Salida {
 public:
  explicit Salida(PanelReportes& panel) : panel_(panel) {}
  // The caller is shown again only if it is still loaded. The ribbon is hidden and the engine
  // closed only when those steps were done.
  ~Salida() {
    if (llamadorOculto_ && llamadorOculto_->isLoaded()) llamadorOculto_->Show();
    if (ribbonVisible_) panel_.MuestraRibbon(false);
    if (motorAbierto_) report::PECloseEngine();
    Publico::vg_VentanaAbierta = false;
  }
  Salida(const Salida&) = delete;
  Salida& operator=(const Salida&) = delete;

  void motorAbierto() { motorAbierto_ = true; }
  void ocultaLlamador(forms::Form& llamador) {
    llamador.Hide();
    llamadorOculto_ = &llamador;
  }
  void muestraRibbon() {
    panel_.MuestraRibbon(true);
    ribbonVisible_ = true;
  }

 private:
  PanelReportes& panel_;
  bool motorAbierto_ = false;
  bool ribbonVisible_ = false;
  forms::Form* llamadorOculto_ = nullptr;
};

}  // namespace

void ImprimeReporte(std::string_view reporte, std::int16_t& mantenerVisible, forms::Form* llamador,
                    PanelReportes& panel) {
  // The flag is set before the guard exists, so the guard's destructor clears it on every way out.
  Publico::vg_VentanaAbierta = true;
  Salida salida(panel);

  if (report::PEOpenEngine() == 0) {
    Falla("Error en Motor de Reportes");
    return;
  }
  // This is recorded only after a successful open, so a failed open is never followed by a close.
  salida.motorAbierto();

  // A route C:\Rep and "\Zentrolia\Ventas.rpt" give C:\Rep\Zentrolia\Ventas.rpt. On a zero job the
  // engine's text for job 0 is shown.
  const std::int16_t trabajo = report::PEOpenPrintJob(ConfiVelquor::vg_RutaReportes + std::string(reporte));
  if (trabajo == 0) {
    Falla(report::PEGetErrorText(0));
    return;
  }

  report::PELogOnInfo acceso;
  acceso.StructSize = report::PE_SIZEOF_LOGON_INFO;
  // Only the log-on of table 0 is read and written back, and only its password is replaced. Any
  // result but 1 is a failure.
  std::int16_t resultado = report::PEGetNthTableLogOnInfo(trabajo, 0, acceso);
  if (resultado != 1) {
    Falla("Error en Derechos " + std::to_string(resultado));
    return;
  }
  PonPassword(acceso);
  resultado = report::PESetNthTableLogOnInfo(trabajo, 0, acceso, true);
  if (resultado != 1) {
    Falla("Error en Derechos " + std::to_string(resultado));
    return;
  }

  // The quotes make the formula a text literal, e.g. 'MI EMPRESA'.
  report::PESetFormula(trabajo, "empresa", "'" + Publico::vg_Empresa->RazonSoc + "'");

  forms::Form& ventana = panel.VentanaReportes();
  // The width is 80% of the work area and is used for the height too: a 1600-pixel area gives a
  // 1280 by 1280 window at 50,50.
  const int ancho = static_cast<int>(std::lround(0.8 * forms::desktop().workArea().width));
  resultado = report::PEOutputToWindow(trabajo, "Reportes", 50, 50, ancho, ancho, kEstiloVentana, 0);
  if (resultado != 1) {
    Falla("Error en Visualización de Datos " + std::to_string(resultado));
    return;
  }

  const forms::PrinterInfo impresora = panel.Impresora();
  report::PEPrinterMode modo;
  modo.bytes[8] = 1;
  report::crPESelectPrinter(trabajo, impresora.DriverName, impresora.DeviceName, impresora.Port, &modo);

  resultado = report::PEStartPrintJob(trabajo, true);
  if (resultado != 1) {
    Falla("Error en reportes " + std::to_string(resultado));
    return;
  }

  // The caller is hidden and the ribbon shown only after every engine call succeeded, so a failure
  // leaves the screen as it was.
  if (mantenerVisible == 0 && llamador) salida.ocultaLlamador(*llamador);
  salida.muestraRibbon();

  long vista = report::PEShowPrintControls(trabajo, 1);
  // Each pass carries out at most one word and lets events run, which is when clicks arrive. It
  // then asks for the window again, so "salir" or a close from the preview's own controls ends the
  // loop. An empty or unknown word does nothing.
  while (vista != 0) {
    const std::string palabra = panel.TomaComando();
    if (palabra == "inicial") {
      report::PEShowFirstPage(trabajo);
    } else if (palabra == "anterior") {
      report::PEShowPreviousPage(trabajo);
    } else if (palabra == "siguiente") {
      report::PEShowNextPage(trabajo);
    } else if (palabra == "ultima") {
      report::PEShowLastPage(trabajo);
    } else if (palabra == "szoom") {
      report::PENextPrintWindowMagnification(trabajo);
    } else if (palabra == "salir") {
      report::PECloseWindow(trabajo);
      if (ventana.isLoaded()) ventana.Unload();
    }
    panel.ProcesaEventos();
    vista = report::PEGetWindowHandle(trabajo);
  }
}

std::string ComandoRibbon(int indice) {
  static const char* const kPalabras[] = {"inicial", "anterior", "siguiente", "ultima", "szoom", "salir"};
  // Index 5 gives "salir", while -1 or 6 give the empty text.
  if (indice < 0 || indice >= static_cast<int>(std::size(kPalabras))) return {};
  return kPalabras[indice];
}

forms::PrinterInfo ImpresoraActual() {
  const std::string actual = forms::CurrentPrinter();
  // The current printer is known only by its device name; the installed list supplies the driver
  // and the port.
  for (const forms::PrinterInfo& p : forms::Printers())
    if (p.DeviceName == actual) return p;
  return forms::PrinterInfo{actual, {}, {}};
}

void EligeImpresora(std::string_view dispositivo) {
  for (const forms::PrinterInfo& p : forms::Printers()) {
    // The comparison is exact and case-sensitive, and the first match wins.
    if (p.DeviceName == dispositivo) {
      forms::CurrentPrinter(p.DeviceName);
      return;
    }
  }
}

}  // namespace Vizavaz_var
