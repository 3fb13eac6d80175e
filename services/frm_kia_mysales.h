#pragma once
// "My Sales": links a Kia sale plan to the MySales lead it came from. It shows the plan's
// customer and lists the open leads (kia_api_mslead, status "N") that no active link holds,
// oldest first; "Guardar" writes the link (kia_api_mspo: the lead, the plan, 0, 0, "P"), says so
// and closes; "Salir" closes without writing.
//
// The review window opens it modally from its "MySales" button, for a plan without any link
// row, after setting iNumOpe. Every opening loads the window again. The first lead counts as
// chosen until the person picks another.
#include <cstdint>
#include <memory>

#include "platform/forms/forms.h"

class frm_kia_mysales : public forms::Form {
 public:
  forms::Frame frm_encabezado{this, "frm_encabezado", ""};
  forms::Label lbl_titulo_zentrol{frm_encabezado, "lbl_titulo_zentrol", "Zentrolia:"};
  forms::Label lbl_zentrol{frm_encabezado, "lbl_zentrol"};
  forms::Label lbl_titulo_clave{frm_encabezado, "lbl_titulo_clave", "Clave:"};
  forms::Label lbl_clave{frm_encabezado, "lbl_clave"};
  forms::Label lbl_titulo_cliente{frm_encabezado, "lbl_titulo_cliente", "Cliente:"};
  forms::Label lbl_cliente{frm_encabezado, "lbl_cliente"};
  forms::Label lbl_titulo_direccion{frm_encabezado, "lbl_titulo_direccion", "Dirección:"};
  forms::Label lbl_direccion{frm_encabezado, "lbl_direccion"};
  forms::Label lbl_colonia{frm_encabezado, "lbl_colonia"};
  forms::Label lbl_ciudad{frm_encabezado, "lbl_ciudad"};
  forms::Label lbl_mysales{this, "lbl_mysales", "Lead My Sales Pendientes"};
  forms::DataList lst_mysales{this, "lst_mysales"};
  forms::CommandButton cmd_guardar{this, "cmd_guardar", "Guardar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  // The plan to link; the caller sets it before showing the window.
  std::int32_t iNumOpe = 0;

  // Columns of the lead list's array.
  enum Columna {
    kSucursal = 0, kLeadID, kFecha, kTipoCliente, kCliente, kVendedor, kModelo,
    kPrecioBase, kSeguro, kAccesorios, kEnganche, kTotal, kColumnas
  };

  frm_kia_mysales();
  void Form_Load() override;

 private:
  void Llena_Leads();
  void Guardar();

  std::shared_ptr<forms::XArray> leads_ = std::make_shared<forms::XArray>();
};
