#pragma once
// The prospect entry window ("Alta de Prospecto"): the one window in which a prospect is captured
// or edited, on three tabs (general data, work data, other data), with the fields the
// dealership's configuration (V_Prospec_Config) declares required marked in red and enforced.
// A new prospect whose name already belongs to a prospect of a salesperson is refused, naming
// him. The save goes through the prospect record; the search list is emptied after it and the
// window closes. The fourth tab holds the prospect's sales processes (switched off while the
// prospect is new): their list, a process's details and agenda, and the buttons that open the
// process editor (EditorProceso) and the quotation list (VentanaCotizaciones), delete a process.
// The bottom row opens the e-mail window for the address typed in the e-mail box (frm_email) and,
// for a saved prospect, its notes and references (frm_refer_prospecto), both modally.
//
// Opened modally after setting FolioProspecto (0: a new prospect) and AdministraProspecto (True:
// the salesperson can be chosen and the chosen one is saved; False: the prospect is saved for the
// signed-in salesperson vg_Agente). Closing asks first until the data are saved; Escape does not
// close it.
#include <cstdint>

#include "core/v_agente.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"
#include "prospects/v_procesoprospeccion.h"
#include "prospects/v_prospecto.h"

class frm_alta_Prospecto : public forms::Form {
 public:
  forms::SSTab tabProspecto{this, "tabProspecto", {"Generales", "Trabajo", "Otros", "&Consulta de Agendas"}};
  // ---- General data (tab 0).
  forms::Frame frmGenerales{tabProspecto.page(0), "frmGenerales"};
  forms::ControlArray<forms::Label> lbl_generales{this, "lbl_generales"};  // 0..16
  forms::ControlArray<forms::TextBox> txt_generales{this, "txt_generales"};  // 0..15
  forms::ComboBox cmbAgente{frmGenerales, "cmbAgente", forms::vbComboDropdownList};
  // ---- Work data (tab 1).
  forms::Frame frmTrabajo{tabProspecto.page(1), "frmTrabajo"};
  forms::ControlArray<forms::Label> lbl_Trabajo{this, "lbl_Trabajo"};  // 0..12
  forms::ControlArray<forms::TextBox> txt_Trabajo{this, "txt_Trabajo"};  // 0..12
  // ---- Other data (tab 2).
  forms::Frame frmOtros{tabProspecto.page(2), "frmOtros"};
  forms::ControlArray<forms::Label> lbl_Otros{this, "lbl_Otros"};  // 0..10
  forms::Frame frmSexo{frmOtros, "frmSexo"};
  forms::ControlArray<forms::OptionButton> optSexo{this, "optSexo"};  // 0 "Masculino", 1 "Femenino"
  forms::ControlArray<forms::TextBox> txt_Otros{this, "txt_Otros"};  // 0..5
  forms::ComboBox cmbFuente{frmOtros, "cmbFuente", forms::vbComboDropdownList};
  forms::ComboBox cmbEdocivil{frmOtros, "cmbEdocivil", forms::vbComboDropdownList};
  forms::DateBox dteFechaNac{frmOtros, "dteFechaNac"};
  forms::DateBox dteFechaNacCony{frmOtros, "dteFechaNacCony"};
  // ---- Sales processes (tab 3): three views, one visible at a time.
  // The processes view: the prospect's processes, newest first.
  forms::Frame frm_Agendas{tabProspecto.page(3), "frm_Agendas", "Procesos"};
  forms::DataList listProcesos{frm_Agendas, "listProcesos"};
  forms::CommandButton cmd_Cotizacion{frm_Agendas, "cmd_Cotizacion", "Cotizaciones"};
  forms::CommandButton cmd_AgregarProceso{frm_Agendas, "cmd_AgregarProceso", "Agregar"};
  forms::CommandButton cmd_ModificarProceso{frm_Agendas, "cmd_ModificarProceso", "Modificar"};
  forms::CommandButton cmd_EliminarProceso{frm_Agendas, "cmd_EliminarProceso", "Eliminar"};
  // 0 "Ver Detalles" (processes), 1 "Ver Actividades" (details), 2 "Regresar" (activities; Esc).
  forms::ControlArray<forms::CommandButton> cmd_Agenda{this, "cmd_Agenda"};
  // The details view of the chosen process.
  forms::Frame frm_Detalles{tabProspecto.page(3), "frm_Detalles"};
  forms::ControlArray<forms::Label> lbl_Agenda{this, "lbl_Agenda"};  // the captions 0..6
  // 0 start, 1 finish, 2 influence level, 3 model of interest, 4 finish reason, 5 competing brand.
  forms::ControlArray<forms::Label> lbl_DatoAgenda{this, "lbl_DatoAgenda"};
  forms::TextBox txt_comentarios{frm_Detalles, "txt_comentarios"};
  // The activities view: the chosen process's agenda.
  forms::Frame frm_Actividades{tabProspecto.page(3), "frm_Actividades"};
  forms::DataList listActividades{frm_Actividades, "listActividades"};
  // ---- The bottom row.
  forms::CommandButton cmd_email{this, "cmd_email", "E-mail"};
  forms::ControlArray<forms::CommandButton> cmd_prospecto{this, "cmd_prospecto"};
  // 0 "&Guardar", 1 "&Cancelar", 2 "&Cambiar Nombre", 3 "&Referencias"

  // Set by the opener before the window loads; the window never changes them.
  std::int32_t FolioProspecto = 0;
  bool AdministraProspecto = false;

  frm_alta_Prospecto();
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

  // True when every field marked required holds something; otherwise tells "Falta
  // Información...", brings the field's tab to the front, puts the focus on it and returns False.
  bool Valida_Requeridos();
  // Lists the prospect's sales processes on the fourth tab; the process editor calls it after
  // each save when opened from here. The visible view stays.
  void Muestra_Agendas();

 private:
  void Llena_Agentes();
  void Llena_Fuentes();
  void Carga_Configuracion();
  void Muestra_Prospecto();
  void Guarda();
  bool Valida_Email();
  void Lee_Prospecto();
  void CambiaNombre();
  // Shows "Falta Información...", brings `tab` to the front and puts the focus on `campo`.
  bool FaltaInformacion(int tab, forms::Control& campo);
  // The same with another message (information icon).
  bool FaltaDato(const char* aviso, int tab, forms::Control& campo);
  // The bottom row's e-mail window (for the address of the e-mail box) and notes (a saved prospect).
  void Correo();
  void Referencias();
  // The processes tab.
  void AbreEditor(std::int32_t proceso);
  void ModificaProceso();
  void EliminaProceso();
  void Cotizaciones();
  void VerAgenda(int index);
  void Muestra_DetalleProceso(std::int32_t proceso);
  void Muestra_AgendaProceso();
  // The chosen row's process key and status (0 and 0 without a row).
  std::int32_t ProcesoElegido() const;
  std::int32_t StatusElegido() const;

  v_prospecto oProspecto;
  v_agente oAgente;
  bool ConfirmaSalida = false;
  std::int32_t iIDProcesoActual = 0;
  V_ProcesoProspeccion oProceso;
};
