#pragma once
// The identification format chooser ("Cédula de Clientes"), the way into the identification
// record of a sale plan. The main menu opens it modeless: "Asesor" (DM12) for a salesperson, who
// may open only his own plans (vm_Actor 1), "Administrador de Ventas" (DM16) for sales
// administration, any plan (vm_Actor 2). Leaving the plan number checks that the plan exists and
// is not cancelled, shows its customer's name and offers the formats of the customer's person
// type; "Continua" checks the plan's owner, an identification of another format and a delivered
// unit, then opens the chosen format's window modally and waits for it. The chooser stays open
// for any number of rounds and reads the database only, every value bound.
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

class frm_cedula_clientes : public forms::Form {
 public:
  forms::Label lbl_numope{this, "lbl_numope", "No. Zentrolia:"};
  forms::NumberBox txt_numope{this, "txt_numope", "#####;#####"};
  forms::Label lbl_nombre{this, "lbl_nombre"};
  forms::Label lbl_formato{this, "lbl_formato", "Formato:"};
  forms::ComboBox cbo_formato{this, "cbo_formato"};  // item data: the format number
  forms::CommandButton cmd_continuar{this, "cmd_continuar", "Continua"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  // Who works on the record, set by the menu before it shows the chooser: 1 a salesperson (the
  // plan must be his), 2 sales administration.
  std::uint8_t vm_Actor = 0;

  frm_cedula_clientes();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  std::int32_t numero() const;
  void RevisaPlan(bool& cancel);
  void Continuar();
  void Rechaza(const char* mensaje, bool& cancel);

  // The unit of the last plan checked, for the delivered-unit check of "Continua".
  std::string tipovta_;
  std::int16_t numinv1_ = 0;
  std::int32_t numinv2_ = 0;
  std::int16_t localida_ = 0;
};
