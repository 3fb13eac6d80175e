#pragma once
// The report menus the suite's database describes.
//
// frm_menurep ("Emisor de Reportes") lists the active reports of g_reportes for the module letter
// and menu code the main window sets (vg_ModuloReportes, vg_MenuReportes) before showing it
// modeless, in their order; the description of the current entry shows below the list. A
// double-click runs the entry: one without a query runs its template from the module's folder
// under the reports root (and records the use); one with a query exports the query's rows to a
// workbook (not recorded).
//
// frm_MisReportes ("Mis Reportes (Top 25)") lists the reports the logged-in user ran in the last
// 30 days, of the modules the user holds, by module and most used first (25 of them, 100 with
// chk_Todos ticked), and runs or exports them the same way.
//
// Escape closes either window; closing either clears vg_VentanaAbierta.
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_menurep : public forms::Form {
 public:
  forms::ControlArray<forms::DataList> TDBList1{this, "TDBList1"};
  forms::TextBox txt_descripcion{this, "txt_descripcion"};
  report::ReportControl CrystalReport1;

  frm_menurep();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

  // Sets the folder of vg_ModuloReportes and lists its menu's reports.
  void CarpetaModulo();
  // The folder below the reports root of a module letter ("D" "zentrolia"); empty for others.
  static std::string CarpetaDe(const std::string& modulo);

  const std::string& carpeta() const { return carpeta_; }

 private:
  void MuestraDescripcion();
  void CorreEntrada();

  std::string carpeta_;
  std::shared_ptr<forms::XArray> lista_;
};

class frm_MisReportes : public forms::Form {
 public:
  forms::ControlArray<forms::DataList> TDBList1{this, "TDBList1"};
  forms::ControlArray<forms::CheckBox> chk_Todos{this, "chk_Todos"};
  report::ReportControl CrystalReport1;

  frm_MisReportes();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_Unload(int& cancel) override;

  // Lists the user's recent reports.
  void MuestraReportes();

 private:
  void CorreEntrada();

  std::shared_ptr<forms::XArray> lista_;
};
