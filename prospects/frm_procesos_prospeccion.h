#pragma once
// The process editor ("Procesos de Prospección"): opens a new sales process for a prospect or
// edits one that is not finished. It captures the activity-group template, the influence level,
// the vehicle version of interest with its exterior colour (or a typed used car), the comments
// and the agenda, which is generated from the template or written row by row in the activity
// editor (frm_Actividades_Proceso, which writes into oAgenda's array). The save stores the
// process with its agenda (rewritten only when ModificoDetalles) in one transaction, then the
// model of interest; once the process is stored the window edits it, so a second "Guardar" after
// a refused model save never stores it twice.
//
// Opened modally after setting OrigenCatalogo (True: the prospect entry window's list of
// processes is reloaded after a save), iIDProceso (0: a new process) and iIDProspecto, and then
// the prospect's name into lbl_prospecto, which loads the window. Closing asks first until the
// process is saved. The opener EditorProceso (prospects/editor_proceso.h) does all this.
//
// The version list holds "AUTO SEMINUEVO" (ItemData 1) and then the versions of the current
// model years by description, each written as its description, 80 blanks, "/ " and the model
// number, version code and model code side by side (ItemData 0). The keys saved are always those
// of the model shown: the item the person chose, applied when he left the list, and the stored
// model of an edited process until he chooses another item (leaving the list without a choice
// keeps it, even when its version is no longer listed; a new car's colours are then offered again
// with its colour still chosen).
#include <cstdint>
#include <memory>
#include <string>

#include "catalogs/v_colore.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "prospects/v_agenda.h"
#include "prospects/v_modelosprospeccion.h"
#include "prospects/v_procesoprospeccion.h"

class frm_Procesos_Prospeccion : public forms::Form {
 public:
  forms::Label lbl_Etiqueta_Prospecto{this, "lbl_Etiqueta_Prospecto", "Prospecto"};
  forms::Label lbl_prospecto{this, "lbl_prospecto", ""};
  forms::Label lbl_Etiqueta_Inicio{this, "lbl_Etiqueta_Inicio", "Inicio"};
  forms::Label lbl_Inicio{this, "lbl_Inicio", ""};
  forms::Label lbl_Etiqueta_Status{this, "lbl_Etiqueta_Status", "Status de Proceso"};
  forms::Label lbl_StatusP{this, "lbl_StatusP", ""};
  forms::Label lbl_Etiqueta_Nivel{this, "lbl_Etiqueta_Nivel", "Nivel de Influencia"};
  forms::ComboBox cmb_NivelInfluencia{this, "cmb_NivelInfluencia", forms::vbComboDropdownList};
  forms::Label lbl_Etiqueta_Grupo{this, "lbl_Etiqueta_Grupo", "Proceso"};
  forms::ComboBox cmb_Grupo{this, "cmb_Grupo", forms::vbComboDropdownList};
  forms::CommandButton cmd_GeneraActividades{this, "cmd_GeneraActividades", "Generar"};
  forms::Label lbl_Etiqueta_Comentarios{this, "lbl_Etiqueta_Comentarios", "Comentarios"};
  // 0 comments; in frm_Seminuevo 1 description, 2 brand; 3 the colour typed for a used car.
  forms::ControlArray<forms::TextBox> txt_Proceso{this, "txt_Proceso"};
  forms::Label lbl_Etiqueta_Presentacion{this, "lbl_Etiqueta_Presentacion", "Presentación"};
  forms::ComboBox cmb_Presentacion{this, "cmb_Presentacion", forms::vbComboDropdownList};
  forms::Label lbl_Etiqueta_Color{this, "lbl_Etiqueta_Color", "Color"};
  // Columns COLOR, NUMMOD, CVEMOD, TIPO, CLAVE of v_colore's array.
  forms::DataCombo cmb_Color{this, "cmb_Color", 2};
  forms::Frame frm_Seminuevo{this, "frm_Seminuevo", "Auto Seminuevo"};
  forms::Label lbl_Etiqueta_Descripcion{frm_Seminuevo, "lbl_Etiqueta_Descripcion", "Descripción"};
  forms::Label lbl_Etiqueta_Anio{frm_Seminuevo, "lbl_Etiqueta_Anio", "Año"};
  forms::NumberBox txt_Anio{frm_Seminuevo, "txt_Anio", "####;####"};
  forms::Label lbl_Etiqueta_Marca{frm_Seminuevo, "lbl_Etiqueta_Marca", "Marca"};
  forms::Label lbl_Etiqueta_Actividades{this, "lbl_Etiqueta_Actividades", "Actividades del Proceso"};
  forms::DataList listActividades{this, "listActividades"};
  forms::CommandButton cmd_Agregar{this, "cmd_Agregar", "Agregar"};
  forms::CommandButton cmd_Insertar{this, "cmd_Insertar", "Insertar"};
  forms::CommandButton cmd_Modificar{this, "cmd_Modificar", "Modificar"};
  forms::CommandButton cmd_eliminar{this, "cmd_eliminar", "Eliminar"};
  forms::CommandButton cmdGuardar{this, "cmdGuardar", "Guardar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};

  // Set by the opener before the window loads.
  bool OrigenCatalogo = false;
  std::int32_t iIDProceso = 0;
  std::int32_t iIDProspecto = 0;
  // The agenda rows were generated, added, inserted, modified or deleted since the load.
  bool ModificoDetalles = false;
  // The agenda the grid shows, edited here and by the activity editor (ten columns: 0 Orden,
  // 1 planned, 2 activity, 3 done, 4 status text, 5 comments, 6 IDAgenda, 7 IDActividad,
  // 8 IDProceso, 9 Tipo).
  std::shared_ptr<V_Agenda> oAgenda;

  frm_Procesos_Prospeccion();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

  // Binds the grid to the agenda again, on its first row.
  void Muestra_Lista();

 private:
  void Llena_Presentaciones();
  void Llena_NivelInfluencia();
  void Llena_Grupos();
  void Muestra_Status(std::int16_t status);
  void Muestra_Proceso();
  void Muestra_Actividades();
  void Selecciona_Presentacion(std::int16_t presNume, const std::string& presAlfa, const std::string& presenta);
  void Valida_Presentacion();
  void OfreceColores();
  // The used-car frame enabled (True) or a new car's colour list shown (False).
  void Seminuevo(bool usado);
  void GeneraActividades();
  void AbreActividad(int tipoAccion);
  void Modifica();
  void Elimina();
  void Guarda();
  void Guarda_Proceso();
  bool FaltaInformacion(forms::Control& campo);
  int Filas() const;

  // The person chose an item of the version list since he last left it.
  bool EligioVersion = false;
  std::int16_t iPresNume = 0;
  std::string sPresAlfa;
  std::string sPresenta;
  bool ConfirmaSalida = true;
  V_ProcesoProspeccion oProceso;
  v_colore oColores;
};
