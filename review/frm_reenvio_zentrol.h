#pragma once
// "Reenvío de Zentrolias Pendientes": the plans (and plan cancellations) whose notice to Kia the
// dealer gateway has not accepted yet (their Kia send-log row still at enviado 0), by dealer code
// and plan; "Reenviar" sends the chosen one again through Kia_Interface::Get_Process_Contract
// when company 1 is a Kia dealer, and marks its row sent once the gateway accepts it. The main
// window opens it modeless (DM15); while it is open vg_VentanaAbierta keeps the guarded menu
// items shut.
#include <memory>

#include "platform/forms/forms.h"

class frm_reenvio_zentrol : public forms::Form {
 public:
  // The list's columns: 0 to 4 shown, 5 to 7 carried for the re-send.
  enum Columna { kNumZentrol = 0, kFecha, kNombre, kPresentacion, kColor, kTipoDocto, kLocalida, kDealerCode };

  forms::DataList lst_zentrol{this, "lst_zentrol"};
  forms::CommandButton cmd_reenvia{this, "cmd_reenvia", "Reenviar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  frm_reenvio_zentrol();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  const forms::XArray& planes() const { return *planes_; }
  // The list's query (no values): served by the index of the pending send-log rows.
  static const char* ConsultaPendientes();

 private:
  void Llena_Planes();
  void Reenvia();

  std::shared_ptr<forms::XArray> planes_ = std::make_shared<forms::XArray>();
};
