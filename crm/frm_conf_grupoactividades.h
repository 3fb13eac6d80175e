#pragma once
// The activity-group templates' windows (DC12).
//
// frm_conf_GrupoActividades ("Configuración de Grupos de Actividades") lists every template,
// active or not, and reads the list again each time it becomes the active window. "Agregar",
// "Modificar" (or a double click) and "Eliminar" open the editor modally on a new template or on
// the current row's; "Imprimir" previews the templates' report. One guarded window at a time
// (vg_VentanaAbierta); Esc and the close box ask before closing.
//
// frm_conf_GrupoActividades_Det ("Detalles de Grupo de Actividades") edits one template: the
// header on "Generales", its ordered lines on "Actividades". Line changes stay in memory until
// "Guardar"; in delete mode only "Eliminar" and "Cancelar" act. Before loading a template it
// empties the lines, so a load that finds nothing never shows or saves another template's lines.
//
// frm_Config_Actividad ("Configuración de Actividad") adds a line at the end, inserts one before
// the editor's current line, or changes it: the activity is searched by the start of its name
// (Enter; "*" lists them all), the process status chosen from every status, the days typed.
#include <cstdint>
#include <memory>

#include "crm/v_grupoactividades.h"
#include "platform/forms/forms.h"
#include "platform/report/control.h"

class frm_conf_GrupoActividades : public forms::Form {
 public:
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::DataList listGrupos{SSPanel1, "listGrupos"};
  forms::CommandButton cmdAgregar{SSPanel1, "cmdAgregar", "Agregar"};
  forms::CommandButton cmdModificar{SSPanel1, "cmdModificar", "Modificar"};
  forms::CommandButton cmdEliminar{SSPanel1, "cmdEliminar", "Eliminar"};
  forms::CommandButton cmdImprimir{SSPanel1, "cmdImprimir", "Imprimir"};
  forms::CommandButton cmdSalir{SSPanel1, "cmdSalir", "Salir"};
  report::ReportControl Rep;

  frm_conf_GrupoActividades();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_Terminate() override;

  // Reads every template again and shows them, row 0 current.
  void MuestraLista();

 private:
  bool HayGrupos() const;
  void AbreEditor(std::int16_t accion);
  void Imprime();

  std::unique_ptr<V_GrupoActividades> grupos_;
};

class frm_conf_GrupoActividades_Det : public forms::Form {
 public:
  // Set by the list window before each showing.
  std::int16_t TipoAccion = 1;  // 1 new, 2 modify, 3 delete
  std::int16_t iIDGRupo = 0;
  // The edited template; oGrupo->oGrupoActDet->Arreglo() holds the lines the list shows.
  std::shared_ptr<V_GrupoActividades> oGrupo;
  // The lines were changed: the save replaces them.
  bool InsertaDetalles = false;

  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::Label lbl_Accion{SSPanel1, "lbl_Accion"};
  forms::SSTab tabDetalles{SSPanel1, "tabDetalles", {"Generales", "Actividades"}};
  forms::Frame frm_Generales{tabDetalles.page(0), "frm_Generales"};
  forms::Frame frm_Detalles{tabDetalles.page(1), "frm_Detalles"};
  forms::ControlArray<forms::Label> lbl_Grupo{this, "lbl_Grupo"};
  forms::ControlArray<forms::TextBox> txt_Grupo{this, "txt_Grupo"};  // 0 Descripción, 1 Notas
  forms::CheckBox chkStatus{frm_Generales, "chkStatus", "Activo"};
  forms::DataList listActividades{frm_Detalles, "listActividades"};
  forms::CommandButton cmdAgregar{frm_Detalles, "cmdAgregar", "Agregar"};
  forms::CommandButton cmdInsertar{frm_Detalles, "cmdInsertar", "Insertar"};
  forms::CommandButton cmdModificar{frm_Detalles, "cmdModificar", "Modificar"};
  forms::CommandButton cmdEliminar{frm_Detalles, "cmdEliminar", "Eliminar"};
  forms::CommandButton cmdAccion{SSPanel1, "cmdAccion", "Guardar"};
  forms::CommandButton cmdCancelar{SSPanel1, "cmdCancelar", "Cancelar"};

  frm_conf_GrupoActividades_Det();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_Terminate() override;

  // Numbers the lines 1, 2, 3 ... in their order and shows them again.
  void RenumeraActividades();
  // The lines array (made with eight columns when missing).
  forms::XArray& Lineas();

 private:
  void PreparaAccion();
  void CargaGrupo();
  bool ValidaDatos();
  void AsignaDatos();
  void Accion();
  void AbreLinea(std::uint8_t tipo);
  void EliminaLinea();
  bool HayLineaActual() const;

  bool bConfirmaSalida_ = true;
};

class frm_Config_Actividad : public forms::Form {
 public:
  // Set by the editor before each showing.
  std::uint8_t TipoAccion = 1;  // 1 add at the end, 2 insert before line iIndex, 3 change it
  std::int16_t iIndex = 0;

  forms::Frame frm_confAct{this, "frm_confAct"};
  forms::Label lblActividad{frm_confAct, "lblActividad", "Actividad"};
  forms::ComboBox cmb_Actividad{frm_confAct, "cmb_Actividad"};
  forms::Label lblStatusP{frm_confAct, "lblStatusP", "Status Proceso"};
  forms::ComboBox cmb_StatusP{frm_confAct, "cmb_StatusP", forms::vbComboDropdownList};
  forms::Label lblTiempo{frm_confAct, "lblTiempo", "Dias"};
  forms::NumberBox txt_Tiempo{frm_confAct, "txt_Tiempo", "##;##"};
  forms::CommandButton cmdAceptar{this, "cmdAceptar", "Aceptar"};
  forms::CommandButton cmdCancelar{this, "cmdCancelar", "Cancelar"};

  frm_Config_Actividad();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  void LlenaStatus();
  void MuestraActividad();
  bool BuscaActividades(const std::string& criterio);
  void Busca();
  void Aceptar();
};
