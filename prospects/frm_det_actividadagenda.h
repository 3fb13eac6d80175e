#pragma once
// The activity window ("Detalles de la Actividad"): one row of a sales process's agenda, opened
// modally from the agenda screen after it sets the three keys below. The salesperson marks the
// activity done (a row from the process's template advances the process), cancels it, saves its
// comments, reschedules it, finishes the whole process, contacts the prospect or opens him. The
// window closes after a completion, a cancellation or a saved comment, and is closed by the
// rescheduling and finishing windows after theirs; "Salir" and Escape close it without saving.
// A row that no longer exists opens an empty window with the four actions on it disabled.
#include <cstdint>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "prospects/v_agenda.h"

class frm_Det_ActividadAgenda : public forms::Form {
 public:
  forms::Frame frm_DetActividad{this, "frm_DetActividad"};
  // 0 "Inicio", 1 "Término", 2 "Actividad", 3 "Comentarios", 4 "Status".
  forms::ControlArray<forms::Label> lbl_DetActividad{this, "lbl_DetActividad"};
  forms::Label lbl_Actividad{frm_DetActividad, "lbl_Actividad"};
  forms::Label lbl_Inicio{frm_DetActividad, "lbl_Inicio"};
  forms::Label lbl_Termino{frm_DetActividad, "lbl_Termino"};
  forms::Label lbl_Status{frm_DetActividad, "lbl_Status"};
  forms::TextBox txt_Comentarios{frm_DetActividad, "txt_Comentarios"};
  forms::CommandButton cmdRealizada{this, "cmdRealizada", "Realizada"};
  forms::CommandButton cmdActualizar{this, "cmdActualizar", "Actualizar"};
  forms::CommandButton cmdReprogramar{this, "cmdReprogramar", "Reprogramar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancela la Actividad"};
  forms::CommandButton cmdFinalizar{this, "cmdFinalizar", "Finalizar Proceso"};
  forms::CommandButton cmd_email{this, "cmd_email", "e-mail, SMS, Llamada"};
  forms::CommandButton cmdProspecto{this, "cmdProspecto", "Prospecto"};
  forms::CommandButton cmdSalir{this, "cmdSalir", "Salir"};

  // Set by the opener before the window is shown.
  std::int32_t iAgenda = 0;          // the agenda row (IDAgenda)
  std::int32_t iProceso = 0;         // its sales process
  std::int32_t iFolioProspecto = 0;  // the prospect of that process

  frm_Det_ActividadAgenda();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // The word of a status letter ("P" PENDIENTE, "R" REALIZADA, "C" CANCELADA, "E" REPROGRAMADA);
  // empty for any other letter.
  static std::string Palabra(std::string_view status);

 private:
  void Muestra_Actividad();
  void Realizada();
  void Cancela();
  void Actualiza();
  void Reprograma();
  void Finaliza();
  void Comunica();
  void Prospecto();

  V_Agenda agenda_;
};
