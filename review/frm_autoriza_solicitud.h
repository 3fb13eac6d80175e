#pragma once
// "Autorización de Solicitud Financiera": the vehicle-credit applications (v_solperfis) of one
// status, chosen with the option buttons ("Pendiente", "Aceptadas", "Rechazadas", "En Zentrolia",
// the last with the plan that took each application). The toolbar accepts a pending
// application, rejects one with the reason typed, or returns an accepted or rejected one to
// pending; each change is written only while the application still has the status of the list
// it was picked from. No menu item opens the window.
#include <memory>
#include <string>

#include "platform/forms/forms.h"

class frm_autoriza_solicitud : public forms::Form {
 public:
  // The list's columns: 0 to 4 shown, 5 to 7 carried empty.
  enum Columna { kSolicitud = 0, kNombre, kMarca, kVehiculo, kZentrolia, kUltima = 7 };

  forms::Toolbar Toolbar1{this, "Toolbar1"};
  forms::ControlArray<forms::OptionButton> opt_catalogo{this, "opt_catalogo"};
  forms::DataList TDBList1{this, "TDBList1"};

  // The application of the list's current row; "" until a row is picked in the list shown.
  std::string vm_numsol;

  frm_autoriza_solicitud();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  const forms::XArray& solicitudes() const { return *solicitudes_; }

 private:
  void carga_solicitudes(const std::string& status);
  void Opcion(int index);
  void EligeRenglon();
  void Boton(const std::string& boton);
  // Writes the new status (and reason) while the application keeps the status of the list
  // shown; False, with its box, when another user changed it first.
  bool CambiaStatus(const std::string& nuevo, const std::string* motivo);

  std::shared_ptr<forms::XArray> solicitudes_ = std::make_shared<forms::XArray>();
  std::string status_;  // the status of the list shown
};
