/*
 * Lays out the about box's labels in the constructor and fills the variable ones in Form_Load from
 * the login state, the program version and the reports folder. Each fill runs on its own, so a
 * value that fails leaves its label with the design text while the rest still load. The module
 * title is appended by looking up the module letter in a fixed table.
 */
#include "core/frm_about.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/formas.h"
#include "core/login_state.h"
#include "core/version.h"

namespace {

// The modules of the suite by their letter, as the title after "MÓDULO DE".
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kModulos = {{
    {"D", " ZENTROLIA"},
    {"A", " CUENTAS POR COBRAR"},
    {"B", " BANCOS"},
    {"C", " CAJA"},
    {"G", " GENERAL"},
    {"I", " INVENTARIOS"},
    {"N", " NÓMINA"},
    {"O", " ORGANIZACIÓN"},
    {"P", " CUENTAS POR PAGAR"},
    {"R", " REFACCIONES"},
    {"S", " SERVICIO"},
}};

// Runs one step and swallows every exception, including non-standard ones, so Form_Load goes on to
// the next label.
template <class F>
void ignoringErrors(F&& step) {
  try {
    step();
  } catch (...) {
    // The label concerned keeps its design text.
  }
}

}  // namespace

frm_about::frm_about() : Form("frm_about") {
  Caption("Acerca de ...");
  KeyPreview(true);
  Width(6300);
  Height(4200);
  grid(8, 3);
  lblModulo.FontSize(14).FontBold(true).ForeColor(0x8B4513).place(0, 0, 1, 3);
  lblVersion.FontBold(true).place(1, 0, 1, 2);
  lblRevision.place(2, 0, 1, 2);
  lblPlatform.place(3, 0, 1, 2);
  lblRutaRep.place(4, 0, 1, 3);
  lblCopyright.place(5, 0, 1, 3);
  lblWarning
      .Caption("Advertencia: este programa está protegido por la ley de derechos de autor y los tratados "
               "internacionales. Su reproducción o distribución no autorizada, total o parcial, está prohibida.")
      .WordWrap(true)
      .place(6, 0, 1, 3);
  cmd_aceptar.place(7, 2);
  cmd_aceptar.Click = [this] { Unload(); };
}

void frm_about::Form_Load() {
  ignoringErrors([this] { Publico::CentraForma(*this); });
  // The year comes from the server date held in the login state, not from the local clock.
  ignoringErrors([this] { lblCopyright.Caption("Copyright " + std::to_string(Publico::vg_FechaServidor.year())); });
  ignoringErrors([this] { lblRevision.Caption("Revisión " + App::Version()); });
  ignoringErrors([this] { lblRutaRep.Caption("Ruta de Reportes: " + ConfiVelquor::vg_RutaReportes); });
  ignoringErrors([this] { lblVersion.Caption("Versión 1.9"); });
  ignoringErrors([this] {
    // Stops at the first matching letter; each title starts with a space, so it reads on from
    // "MÓDULO DE", and an unknown letter leaves that caption unchanged.
    for (const auto& [letra, titulo] : kModulos) {
      if (Publico::vg_Modulo == letra) {
        lblModulo.Caption(lblModulo.Caption() + std::string(titulo));
        return;
      }
    }
  });
}

void frm_about::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyEscape) Unload();
}
