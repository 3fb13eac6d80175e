#pragma once
// The reprint of one unit invoice's papers ("Impresión de Documentos"), named by its branch and
// invoice number: the invoice itself on the current printer (the used-unit template when the
// invoice's unit is used), the exit pass (with the general manager's signature when "General" is
// chosen) and the delivery sheet in a preview, and the invoice's letters, listed in
// frm_ver_cartas. The branch is checked when the person leaves its box (it must exist and be
// active) and the invoice when he leaves its box (it must exist at that branch and be active);
// the sale type of the last invoice that passed decides the invoice's template. A report that
// cannot run is shown in a box and the window stays as it was.
//
// No menu item opens it. An opener may preset the branch and the invoice (vLocalidad, vFactura,
// both not 0) before it loads: the branch is checked then, the invoice is not.
#include <cstdint>
#include <memory>
#include <string>

#include "catalogs/v_locali.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_imp_doctos : public forms::Form {
 public:
  forms::ControlArray<forms::Label> lbl_movs{this, "lbl_movs"};
  forms::ControlArray<forms::NumberBox> txt_numeros{this, "txt_numeros"};  // 1 branch, 0 invoice
  forms::Label lbl_ligas{this, "lbl_ligas"};                                // the branch's name
  forms::ControlArray<forms::CommandButton> cmd_printer{this, "cmd_printer"};
  forms::ControlArray<forms::Label> lbl_printer{this, "lbl_printer"};
  forms::Frame frm_gerente{this, "frm_gerente"};
  forms::ControlArray<forms::OptionButton> opt_catalogos{this, "opt_catalogos"};
  report::ReportControl Rep;

  // Presets, set before the window loads; they take effect only when both are not 0.
  std::int16_t vLocalidad = 0;
  std::int32_t vFactura = 0;

  frm_imp_doctos();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  bool ValidaLocalidad();
  bool ValidaFactura();
  void Imprime(int index);
  void Ejecuta(const std::string& plantilla, int destino, const std::string& firma);
  bool ver_cartas_factura(std::int32_t factura);
  std::int32_t Numero(int index) const;

  std::unique_ptr<v_locali> localidad_;
  std::string tipovta_;  // the sale type of the last invoice that passed its check
};
