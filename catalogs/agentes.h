#pragma once
// The salespeople: "Catálogo de Agente" (Agentes, menu DC01) lists every row of v_agente as
// "<number> - <name>"; "&Salir" and Escape close it. FrmAddagen ("Alta de Agentes") stores an
// agent's full name under the shared agent key vg_ClaveAgente through d_ins_agente, then lists the
// salespeople of Agentes again; nothing in the desk opens it.
#include "platform/forms/forms.h"

class Agentes : public forms::Form {
 public:
  forms::Label lbl_titulo{this, "lbl_titulo", "Agentes de Venta"};
  forms::ListBox Agent{this, "Agent"};
  forms::CommandButton Command1{this, "Command1", "&Agregar"};
  forms::CommandButton Command2{this, "Command2", "&Modificar"};
  forms::CommandButton Command4{this, "Command4", "&Salir"};

  Agentes();
  void Form_Load() override;
  // Appends one line per salesperson; the list is not emptied first.
  void Rellenar();
};

class FrmAddagen : public forms::Form {
 public:
  forms::Label lbl_titulo{this, "lbl_titulo", "Alta de Agentes"};
  forms::Label lbl_nombre{this, "lbl_nombre", "Nombre completo:"};
  forms::TextBox Agenom{this, "Agenom"};
  forms::CommandButton Command1{this, "Command1", "&Guardar"};
  forms::CommandButton Command2{this, "Command2", "&Cancelar"};

  FrmAddagen();
  void Form_Load() override;

 private:
  void Guardar();
  void Cancelar();
};
