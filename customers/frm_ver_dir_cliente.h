#pragma once
// "Direcciones Alternativas del Cliente": the alternative addresses of one customer (a_clidir),
// newest first. The sale plan editor sets sCliente and shows it modally from its addresses
// button; a double click or Enter on an address writes it into the editor's address fields
// (DireccionPlan, installed by the plan area) and closes, Escape closes without a change. The
// window writes nothing to the database.
#include <memory>
#include <string>

#include "customers/a_client.h"
#include "platform/forms/forms.h"

class frm_ver_dir_cliente : public forms::Form {
 public:
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};
  forms::Label lbl_Cliente{this, "lbl_Cliente"};
  forms::Grid listDirecciones{this, "listDirecciones"};
  forms::Label lbl_leyenda{this, "lbl_leyenda", "Doble Click o ENTER - Selecciona la Dirección"};

  // The customer whose addresses are listed, set by the caller before showing the window.
  std::string sCliente;

  frm_ver_dir_cliente();
  void Form_Load() override;

  // Lists the addresses of sCliente. The array's columns: 0 Referencia, 1 Direccio, 2 NumExt,
  // 3 Colonia, 4 Ciudad, 5 Estado, 6 CP, 7 IDir, 8 NumInt (the list shows 0 to 7).
  void Consulta();

 private:
  // Writes the current address into the plan editor, in the editor's order, and closes.
  void EligeDireccion();

  a_client cliente_;
  std::shared_ptr<forms::XArray> direcciones_;
};
