#pragma once
// The prospect notes and references window ("Notas y Referencias de Prospectos"): on four tabs
// the prospect's notes, which the person adds, modifies and deletes here, and three read-only
// lists: the customer keys the prospect became, its contact log (newest first) and the models of
// interest of every one of its sales processes.
//
// The notes tab has three states: browsing (the panel hidden, the three note buttons enabled),
// writing a new note and modifying one (the panel over the grid, the buttons disabled). The note
// being modified is fixed when "Modificar Nota" is pressed. A save asks first and closes the panel
// only once the note is written; one the database refuses is told, the list is read again and the
// panel stays open with its text. A delete marks the note "B": it stays in the table, hidden.
// Notes are dated with the login's server date; every value reaches the database bound.
//
// Opened modally by the prospect entry window ("&Referencias") after setting iFolio. Each list is
// read on its own: one that fails is told and the window stays usable.
#include <cstdint>
#include <memory>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "platform/forms/xarray.h"

class frm_refer_prospecto : public forms::Form {
 public:
  forms::Label lbl_titulo{this, "lbl_titulo", "Prospecto:"};
  forms::Label lbl_prospecto{this, "lbl_prospecto"};
  forms::SSTab tab_Prospectos{this, "tab_Prospectos", {"Notas", "Claves Clientes", "Bitacora", "Unidades"}};
  // Above each tab's list, what it holds: 0 notes, 1 customer keys, 2 contact log, 3 models.
  forms::ControlArray<forms::Label> lbl_Lista{this, "lbl_Lista"};
  // Notes.
  forms::Grid gridNotas{tab_Prospectos.page(0), "gridNotas"};
  forms::CommandButton cmd_Agregar{tab_Prospectos.page(0), "cmd_Agregar", "Nueva Nota"};
  forms::CommandButton cmd_Editar{tab_Prospectos.page(0), "cmd_Editar", "Modificar Nota"};
  forms::CommandButton cmd_eliminar{tab_Prospectos.page(0), "cmd_eliminar", "Eliminar Nota"};
  forms::Frame frm_Nota{tab_Prospectos.page(0), "frm_Nota", "Nota"};
  forms::ControlArray<forms::Label> lbl_Nota{this, "lbl_Nota"};  // 0 "Fecha:", 1 "Tipo:", 2 "Nota:"
  forms::DateBox txt_fecha{frm_Nota, "txt_fecha"};
  forms::ComboBox cmb_TipoNota{frm_Nota, "cmb_TipoNota", forms::vbComboDropdownList};
  forms::TextBox txt_Notas{frm_Nota, "txt_Notas"};
  forms::CommandButton cmd_guardar{frm_Nota, "cmd_guardar", "Guardar"};
  forms::CommandButton cmd_cancelar{frm_Nota, "cmd_cancelar", "Cancelar"};
  // The other tabs.
  forms::DataList listClaves{tab_Prospectos.page(1), "listClaves"};
  forms::DataList listBitacora{tab_Prospectos.page(2), "listBitacora"};
  forms::DataList listUnidades{tab_Prospectos.page(3), "listUnidades"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "Salir"};

  std::int32_t iFolio = 0;  // set by the opener before the window is shown

  frm_refer_prospecto();
  void Form_Load() override;

  // The text the notes grid shows for a stored type letter ("Q" "Q-UEJA"); "" for another.
  static std::string TextoTipo(const std::string& letra);
  // The text the contact log shows for a medium letter ("S" "SMS"); "" for another.
  static std::string TextoMedio(const std::string& letra);

 private:
  void Muestra_Claves();
  void Muestra_Notas();
  void Muestra_Bitacora();
  void Muestra_Modelos();
  // Each list on its own: a failure is told and the others still load.
  void Muestra(void (frm_refer_prospecto::*lista)());
  void Nueva();
  void Modifica();
  void Elimina();
  void Guarda();
  void Cancela();
  void AbrePanel();
  // The notes grid's current array row; -1 without one.
  int NotaElegida() const;
  bool Guarda_Nota(std::int32_t id);
  void Elimina_Nota(std::int32_t id);

  std::shared_ptr<forms::XArray> notas_ = std::make_shared<forms::XArray>();
  std::shared_ptr<forms::XArray> claves_ = std::make_shared<forms::XArray>();
  std::shared_ptr<forms::XArray> bitacora_ = std::make_shared<forms::XArray>();
  std::shared_ptr<forms::XArray> modelos_ = std::make_shared<forms::XArray>();
  std::int32_t idNota_ = 0;  // the note in the panel: 0 a new one
};
