#pragma once
// The managers' work lists: the plans that wait for a decision, or that have had it, for new or
// used units lying in a warehouse where the signed-in user has an active right of module "D".
// A double click opens the plan in the review window in the list's mode; when it closes the list
// comes back on the pending plans.
//
//   frm_autoriza_ventas   "Autorización de Ventas"   pending "P", authorised "V", mode "V"
//   frm_autoriza_credito  "Autorización de Crédito"  pending "V", authorised "C", mode "C"
//
// The two differ only in those letters, the caption, the credit list's two hidden columns
// (operation type and customer key) and column 8 of a used unit's row ("U" in the sales list, the
// plan's own sale type in the credit list). The main window opens them modeless (DM04, DM05).
#include <memory>
#include <string>

#include "platform/forms/forms.h"

namespace review {

class ListaAutorizacion : public forms::Form {
 public:
  // The list's columns: 0 to 8 shown; 9 and 10 only in the credit list's array.
  enum Columna { kNumope = 0, kVendedor, kSerie, kDescripcion, kPaquete, kColor, kLocalizacion, kLocalidad,
                 kTipoVta, kTipope, kClave };

  // What sets one list apart from the other.
  struct Modo {
    const char* nombre;
    const char* titulo;
    const char* pendiente;   // status listed under "Pendientes"
    const char* autorizado;  // status listed under "Autorizados"
    const char* origen;      // the review window's mode
    bool columnasCredito;    // operation type and customer key ride along (hidden)
    bool usadaComoU;         // column 8 of a used unit's row is "U"
  };

  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::Label Label1{SSPanel1, "Label1", "Tipo de Unidad"};
  forms::ComboBox cmb_catalogo{SSPanel1, "cmb_catalogo", forms::vbComboDropdownList};
  forms::ControlArray<forms::OptionButton> opt_catalogo{this, "opt_catalogo"};
  forms::DataList TDBList1{this, "TDBList1"};

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // Fills the list with the plans of status `status` and the unit kind chosen in the combo ("NUEVO"
  // or "USADO"; anything else leaves the list as it is). Database errors reach the caller.
  void Llena_Planes(const std::string& status);

  // The plan the list's current row names, as the double click hands it over ("" when no row
  // has been chosen since the list was last filled).
  const std::string& PlanElegido() const { return numplan_; }

 protected:
  explicit ListaAutorizacion(const Modo& modo);

 private:
  void EligeRenglon();
  void AbrePlan();
  void Recarga();
  void Olvida();

  const Modo& modo_;
  std::shared_ptr<forms::XArray> planes_ = std::make_shared<forms::XArray>();
  std::string numplan_;
  std::string serie_;
  std::string tipovta_;
};

}  // namespace review

class frm_autoriza_ventas : public review::ListaAutorizacion {
 public:
  frm_autoriza_ventas();
};

class frm_autoriza_credito : public review::ListaAutorizacion {
 public:
  frm_autoriza_credito();
};
