#pragma once
// The activity editor ("Actividad del Proceso de Prospección"): one row of the agenda the process
// editor holds in memory, added (TipoAccion 1), inserted before row iIndex (2) or modified (3,
// row iIndex); a row that is no longer pending (StatusAct other than "P") is only shown. On
// acceptance it writes the row into the process editor's agenda array, sorts the agenda by its
// planned date and time, numbers it 1..n, marks it changed and shows it again in the editor's
// grid. It writes nothing to the database.
//
// The planned moment must lie after the desktop's clock and not on a Sunday, and a comment is
// required. A row generated from the template ("A") keeps its activity, even one retired since.
//
// Opened modally by the process editor after setting its public variables; for a modification the
// editor then fills dteFecha, timeHora and txt_Comentarios, which loads the window.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/forms.h"
#include "platform/vb/date.h"

class frm_Actividades_Proceso : public forms::Form {
 public:
  forms::Frame frm_Actividad{this, "frm_Actividad", "Actividad"};
  forms::Label lbl_Etiqueta_Actividad{frm_Actividad, "lbl_Etiqueta_Actividad", "Actividad"};
  forms::ComboBox cmb_Actividad{frm_Actividad, "cmb_Actividad", forms::vbComboDropdownList};
  forms::Label lbl_Etiqueta_Fecha{frm_Actividad, "lbl_Etiqueta_Fecha", "Fecha"};
  forms::DateBox dteFecha{frm_Actividad, "dteFecha"};
  forms::Label lbl_Etiqueta_Hora{frm_Actividad, "lbl_Etiqueta_Hora", "Hora"};
  forms::TimeBox timeHora{frm_Actividad, "timeHora"};
  forms::Label lbl_Etiqueta_Comentarios{frm_Actividad, "lbl_Etiqueta_Comentarios", "Comentarios"};
  forms::TextBox txt_Comentarios{frm_Actividad, "txt_Comentarios"};
  forms::Label lbl_Consulta{this, "lbl_Consulta", "CONSULTA DE LA ACTIVIDAD"};
  forms::CommandButton cmdAceptar{this, "cmdAceptar", "Aceptar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};

  // Set by the process editor before the window loads.
  int TipoAccion = 1;          // 1 add, 2 insert, 3 modify
  std::string StatusAct;       // the row's status letter when modifying
  std::string TipoActividad;   // the row's origin when modifying: "A" template, "M" by hand
  int iIndex = 0;              // the row to insert before, or to modify
  std::int32_t iIDActividad = 0;  // the row's activity when modifying; 0 again at every unload

  frm_Actividades_Proceso();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void Llena_Actividades();
  void Selecciona_Actividad();
  bool Valida_Fecha();
  void Acepta();
  // The planned moment of the two boxes; nothing when either is empty.
  std::optional<vb::Date> Programada() const;
};
