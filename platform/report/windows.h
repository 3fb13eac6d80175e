#pragma once
// The windows of the reports: the preview window every report control and the print-engine
// calls show their reports in, and the printer-selection window. They are windows of the forms
// runtime, so the program's desktop shows them like any other and tests drive them headless.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/report/output.h"
#include "platform/report/preview.h"

namespace report {

// The preview window. It shows one report at a time: a report shown while another is on screen
// takes its place (the earlier one closes). The page is an image of the current page at the
// current zoom (img_pagina.Picture names the file).
class frm_VistaPrevia : public forms::Form {
 public:
  forms::CommandButton cmd_inicio{this, "cmd_inicio", "Inicio"};
  forms::CommandButton cmd_previo{this, "cmd_previo", "Previo"};
  forms::CommandButton cmd_siguiente{this, "cmd_siguiente", "Siguiente"};
  forms::CommandButton cmd_final{this, "cmd_final", "Final"};
  forms::CommandButton cmd_zoom{this, "cmd_zoom", "Zoom"};
  forms::CommandButton cmd_imprimir{this, "cmd_imprimir", "&Imprimir"};
  forms::CommandButton cmd_exportar{this, "cmd_exportar", "&Exportar"};
  forms::CommandButton cmd_cerrar{this, "cmd_cerrar", "&Cerrar"};
  forms::Label lbl_pagina{this, "lbl_pagina"};
  forms::Label lbl_zoom{this, "lbl_zoom"};
  forms::Image img_pagina{this, "img_pagina"};

  frm_VistaPrevia();
  ~frm_VistaPrevia() override;

  // Shows `preview` with its title, window state and viewer options: modeless, or modal (returning
  // when it closes) when a modal window is up.
  void Muestra(const std::shared_ptr<Preview>& preview);
  // The report on screen; null when the window is closed.
  const std::shared_ptr<Preview>& preview() const { return preview_; }

  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

 private:
  void refresh();
  void imprime();
  void exporta();
  void dropImages();

  std::shared_ptr<Preview> preview_;
  std::vector<std::string> images_;
  bool unloading_ = false;
  // Expires with the window: a report outliving it stops telling it of changes.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The printer-selection window: the installed printers in a list, the current one chosen.
class frm_Impresoras : public forms::Form {
 public:
  forms::Label lbl_impresora{this, "lbl_impresora", "Impresora:"};
  forms::ComboBox cbo_impresoras{this, "cbo_impresoras", forms::vbComboDropdownList};
  forms::CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  forms::CommandButton cmd_cancelar{this, "cmd_cancelar", "&Cancelar"};

  // Set before the window is shown.
  std::vector<Printer> impresoras;
  std::string actual;
  // The printer chosen with "Aceptar"; nothing when the window closed otherwise.
  std::optional<Printer> elegida;

  frm_Impresoras();
  void Form_Load() override;
};

}  // namespace report
