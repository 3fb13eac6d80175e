#pragma once
// The version notices of the module (G_notas_version of vg_Modulo).
//
// frm_lista_cambios ("Avisos a Usuarios") lists the module's active notices, newest activation
// first; the main window's "Avisos" opens it modeless. "Nuevo" (level-1 users only) and "Ver
// Detalle" (or a double click) open frm_cambios_ver on a new notice or on the current row's, and
// fill the list again; "Actualizar  Lista" fills it again; "&Salir" and Escape close it. A row
// with a link to its documents shows "Documentos de Descarga", which opens the link, as F4 (or
// Alt+Down) in the list does; the label's tip says so.
//
// frm_cambios_ver ("Control de Cambios") shows one notice. A level-1 user adds, changes, blocks
// and deletes notices; every other user only reads. The window keeps the number of the notice it
// loaded: a later choice in the list never turns its save, block or delete to another notice.
// It closes itself after each of them; "&Salir" and Escape close it without saving.
#include <cstdint>
#include <memory>

#include "platform/forms/forms.h"

class frm_lista_cambios : public forms::Form {
 public:
  forms::DataList TDBList1{this, "TDBList1"};
  forms::Label lbl_descarga{this, "lbl_descarga", "Documentos de Descarga"};
  forms::ControlArray<forms::CommandButton> Command1{this, "Command1"};

  frm_lista_cambios();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // Fills the list with the module's active notices. Database errors reach the caller.
  void LlenaAvisos();

 private:
  void AbreAviso(std::int32_t id);
  void VerDetalle();
  void MuestraLiga();
  void AbreLiga();

  std::shared_ptr<forms::XArray> avisos_ = std::make_shared<forms::XArray>();
};

class frm_cambios_ver : public forms::Form {
 public:
  forms::Label Label1{this, "Label1", "Título:"};
  forms::Label Label2{this, "Label2", "Explicación:"};
  forms::Label Label3{this, "Label3", "Referencias:"};
  forms::Label Label4{this, "Label4", "Fecha de Activación:"};
  forms::Label Label5{this, "Label5", "Vigencia:"};
  forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};
  forms::ControlArray<forms::DateBox> txt_fechas{this, "txt_fechas"};
  forms::ControlArray<forms::CommandButton> cmd_cambios{this, "cmd_cambios"};

  frm_cambios_ver();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // The notice the window shows; 0 for a new one.
  std::int32_t IdAviso() const { return id_; }

 private:
  bool Carga();
  void Guardar();
  void Eliminar();
  void Bloquear();
  // A change, block or delete that found no row: the notice is gone.
  void NoExiste();

  std::int32_t id_ = 0;
};
