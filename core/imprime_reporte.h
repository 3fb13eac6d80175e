#pragma once
// The report routine of the main window's preview: it runs a template through the print-engine
// calls into a preview window, shows the main window's preview ribbon while the preview is open
// and carries out the ribbon's page, zoom and close commands, returning when the preview is gone.
//
// The routine takes what it needs of the window it serves through PanelReportes, which the main
// window implements over its controls:
//
//   class frm_Zentrolia : public forms::MDIForm, public Vizavaz_var::PanelReportes {
//     forms::Form& VentanaReportes() override { return forms::get<frm_creportes>(); }
//     forms::PrinterInfo Impresora() override { return Vizavaz_var::ImpresoraActual(); }
//     void MuestraRibbon(bool visible) override { ssimprime.Visible(visible); }
//     std::string TomaComando() override {
//       std::string palabra = ssimprime.Tag();
//       ssimprime.Tag("");
//       return palabra;
//     }
//   };
//   // the ribbon's click:   ssimprime.Tag(Vizavaz_var::ComandoRibbon(index)); ...
//   // "Preliminar":         Vizavaz_var::ImprimeReporte(vg_ReportePendiente, vg_VentanaVisible, nullptr, *this);
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/desktop.h"
#include "platform/forms/forms.h"

namespace Vizavaz_var {

class PanelReportes {
 public:
  virtual ~PanelReportes() = default;
  // The window the preview belongs to (frm_creportes), loaded by this call. The routine unloads
  // it when the ribbon closes the preview.
  virtual forms::Form& VentanaReportes() = 0;
  // The printer the report goes to when printed from its preview: the one the user chose in the
  // window's printer list.
  virtual forms::PrinterInfo Impresora() = 0;
  // Shows the ribbon of page, zoom and close commands while the preview runs, hides it after.
  virtual void MuestraRibbon(bool visible) = 0;
  // The command word the ribbon left since the last call ("inicial", "anterior", "siguiente",
  // "ultima", "szoom", "salir"), taken away; the empty text when none. A word left twice
  // between two calls counts once.
  virtual std::string TomaComando() = 0;
  // Lets the desktop deliver what the person did (the ribbon's clicks arrive here).
  virtual void ProcesaEventos() { forms::DoEvents(); }
};

// Previews the template `reporte` (relative to vg_RutaReportes, with its leading backslash and
// extension: "\Zentrolia\Ventas.rpt") with the company formula, and returns when the preview is
// gone: closed by the ribbon's "salir" (which also unloads the preview's window), by the preview's
// own controls, or otherwise. With `mantenerVisible` 0 the calling window (when there is one)
// is hidden while the preview runs and shown again afterwards.
//
// vg_VentanaAbierta is True while the routine runs and False on every way out. Engine failures
// are shown (critical, "Velquor") and end the routine before anything is hidden: "Error en Motor
// de Reportes", "Error en Derechos " + result, "Error en Visualización de Datos " + result,
// "Error en reportes " + result; a template that is missing or not valid, the engine's own
// message.
void ImprimeReporte(std::string_view reporte, std::int16_t& mantenerVisible, forms::Form* llamador,
                    PanelReportes& panel);

// The command word of the ribbon button `indice`: 0 "inicial", 1 "anterior", 2 "siguiente",
// 3 "ultima", 4 "szoom", 5 "salir"; the empty text for any other.
std::string ComandoRibbon(int indice);

// The process's current printer (the one the printer list chose) as the desktop lists it:
// device, driver and port. Only the device name when the desktop does not list it.
forms::PrinterInfo ImpresoraActual();

// The printer list's choice: the first installed printer whose device name is `dispositivo`
// becomes the process's current printer; nothing changes when none is.
void EligeImpresora(std::string_view dispositivo);

}  // namespace Vizavaz_var
