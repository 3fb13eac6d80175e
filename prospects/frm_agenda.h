#pragma once
// The agenda screen ("Agenda", DM10): the salesperson's pending activities of a range of planned
// dates and the prospects (his contacts) with activities planned in it. It opens with both dates
// at the work date and both lists empty; "Refresca", or Enter in the second date box, lists the
// range. A double click on a contact lists that prospect's pending activities whatever their
// date; a name search lists his own prospects. From the lists he opens an activity (its window),
// the chosen prospect ("Edita"), a new prospect ("Agrega") and a new sales process for the
// prospect of the chosen activity ("Proceso de Prospección", through the EditorProceso opener).
// Nothing refreshes the lists but a new refresh. One window at a time (vg_VentanaAbierta); Escape
// closes it after the closing question.
#include <cstdint>

#include "core/v_agente.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "prospects/v_agenda.h"
#include "prospects/v_prospecto.h"

class frm_Agenda : public forms::Form {
 public:
  // 0 "De:", 1 "Nombre:", 2 "A:", 3 "Agenda" (over the activities), 4 "Contactos" (over the prospects).
  forms::ControlArray<forms::Label> lbl_Agenda{this, "lbl_Agenda"};
  forms::ControlArray<forms::DateBox> dteFecha{this, "dteFecha"};
  forms::CommandButton cmd_Actualiza{this, "cmd_Actualiza", "Refresca"};
  forms::Grid listActividades{this, "listActividades"};
  forms::Label lbl_Instruccion{this, "lbl_Instruccion",
                               "Doble Click en el Contacto y Despliega las Actividades Pendientes"};
  forms::Grid listProspectos{this, "listProspectos"};
  forms::TextBox txt_Prospecto{this, "txt_Prospecto"};
  forms::CommandButton cmd_BuscaProspecto{this, "cmd_BuscaProspecto", "Buscar"};
  forms::CommandButton cmd_EditaProspecto{this, "cmd_EditaProspecto", "Edita"};
  forms::CommandButton cmd_Prospecto{this, "cmd_Prospecto", "Agrega"};
  forms::CommandButton cmd_Proceso{this, "cmd_Proceso", "Proceso de Prospección"};

  frm_Agenda();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  // Lists the pending activities of the range (`xFechas`) or of prospect `folio`; True when any.
  bool Carga_Agenda(bool xFechas, std::int32_t folio);
  void Refresca();
  void BuscaProspecto();
  void ActividadesDelProspecto();
  void AbreActividad();
  void EditaProspecto();
  void NuevoProspecto();
  void NuevoProceso();
  // A date box left with no date takes the work date.
  void ValidaFecha(int index);
  void VaciaProspectos();

  v_agente agente_;
  V_Agenda agenda_;
  v_prospecto prospectos_;
};
