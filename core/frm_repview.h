#pragma once
// The report browser ("Visor de Reportes VELQUOR"): the report templates of one area folder
// under the reports root, by name without extension; a double-click runs one through the
// window's report control, with the company formula, and records its use in the report-use log.
// The caller fixes the folder: it sets `indice` (the entry of the folder list) and shows the
// window modally; the folder list is shown but cannot be changed.
//
//   forms::instance<frm_RepView>().indice = 8;  // ZENTROLIA: the templates of Zentrolia\ESP
//   forms::get<frm_RepView>().Show(forms::vbModal);
//
// A template runs from the folder the list shows and its use is recorded with that folder.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_RepView : public forms::Form {
 public:
  forms::Panel SSPanel1{this, "SSPanel1", "Visor de Reportes VELQUOR"};
  forms::Label Label1{this, "Label1", "Módulo"};
  forms::ComboBox cmb_empresa{this, "cmb_empresa", forms::vbComboDropdownList};
  forms::DataList TDBList1{this, "TDBList1"};
  report::ReportControl CrystalReport1;

  // The entry of the folder list to select, set by the caller before the window is shown.
  std::uint8_t indice = 0;

  frm_RepView();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

  // The folder of the selected entry becomes the current folder, and its templates are listed.
  void LlenaCarpetas();
  // Fills the list with the names (without extension) of the ".Rpt" files of `carpeta`, a folder
  // below the reports root; an empty or missing folder gives an empty list.
  void ListaReportes(const std::string& carpeta);

  // The current folder, below the reports root ("Zentrolia\ESP").
  const std::string& carpeta() const { return carpeta_; }

 private:
  void CorreReporte();

  std::string carpeta_;
  std::shared_ptr<forms::XArray> lista_;
};
