#pragma once
// The prospect search list: the salesperson's door to his prospects ("Catálogo de Prospectos",
// DM06) and the sales administrator's to everybody's ("Administración de Prospectos", DM09, which
// shows lbl_Admon before the window). Outside administration it opens on the salesperson's 30
// latest prospects; a search by given name and surnames lists the prospects of every
// salesperson. A double click or Enter on a prospect opens it in the entry window, refusing
// outside administration one that belongs to another salesperson; after a search "Nuevo
// Prospecto" opens the entry window empty with the searched names typed in. One window at a
// time (vg_VentanaAbierta); Escape closes it after the closing question.
#include <cstdint>
#include <memory>
#include <string>

#include "core/v_agente.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "prospects/v_prospecto.h"

class frm_cat_prospecto : public forms::Form {
 public:
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};
  forms::ControlArray<forms::TextBox> txt_prospecto{this, "txt_prospecto"};
  forms::CommandButton cmdBuscar{SSPanel1, "cmdBuscar", "Buscar"};
  forms::CommandButton cmdCancelar{SSPanel1, "cmdCancelar", "Cancelar"};
  forms::DataList listProspectos{SSPanel1, "listProspectos"};
  forms::Ribbon IconNuevo{SSPanel1, "IconNuevo", "Nuevo Prospecto"};
  forms::Label lbl_Admon{SSPanel1, "lbl_Admon", "ADMINISTRACION DE PROSPECTOS"};

  // Set by the opener before the window shows; a title holding "Administración" (any case)
  // leaves the list empty at the load.
  std::string sTitulo;

  frm_cat_prospecto();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // Empties the three boxes and the list and hides "Nuevo Prospecto". The entry window calls it
  // after each save, only while this window is open.
  void Limpia();

 private:
  bool Valida_Busqueda();
  void Busca();
  void Abre_Prospecto();
  void NuevoProspecto();
  bool EnAdministracion() { return lbl_Admon.Visible(); }

  v_agente agente_;  // the user's own salesperson
  v_prospecto prospectos_;
};
