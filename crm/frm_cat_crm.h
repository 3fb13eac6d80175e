#pragma once
// The six CRM catalogue windows (DC06 to DC11): one design, configured per
// catalogue. The person types a key (0 for a new row) and leaves the box to
// load it, edits the description, the type (activities: a list, finish reasons:
// two options) and "Activo", then saves, clears or deletes with the ribbon;
// PageUp and PageDown step through the browse list in key order. One guarded
// window at a time (vg_VentanaAbierta); Esc and the close box ask before
// closing.
//
// A save the database refuses has been told by the record: the fields stay as
// typed, the list is not read again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/db/resultset.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"

namespace crm {

// One catalogue row as a window shows it.
struct FilaCatalogo {
  std::string descripcion;
  std::string tipo;
  std::string status;
};

// What a window uses of its catalogue's record class.
class RegistroCatalogo {
 public:
  virtual ~RegistroCatalogo() = default;
  virtual db::Resultset lista() = 0;  // the browse list, by key
  virtual bool Trae(std::int16_t clave, FilaCatalogo& fila) = 0;
  virtual bool Guarda(std::int32_t clave, const FilaCatalogo& fila) = 0;
  virtual void elimina(std::int32_t clave) = 0;
};

// How one window differs from the others.
struct ConfigCatalogo {
  enum class Tipo { Ninguno, Lista, Opciones };
  enum class Protegidas { Ninguna, Actividad, Status };
  const char* nombre;  // the window's name
  const char* titulo;  // its caption (and its menu item's)
  const char* clave;   // the key column of the browse list
  Tipo tipo;
  const char* noExiste;  // the key-not-found message
  Protegidas protegidas;
  std::function<std::unique_ptr<RegistroCatalogo>()> registro;
};

class VentanaCatalogo : public forms::Form {
 public:
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::Frame frm_catalogos{SSPanel1, "frm_catalogos"};
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};
  forms::NumberBox txt_numeros{frm_catalogos, "txt_numeros", "###;###"};
  forms::TextBox txt_catalogos{frm_catalogos, "txt_catalogos"};
  forms::ComboBox cmb_Tipo{frm_catalogos, "cmb_Tipo", forms::vbComboDropdownList};
  forms::Frame frm_Motivos{frm_catalogos, "frm_Motivos", "Tipo Motivo"};
  forms::ControlArray<forms::OptionButton> opt_Tipo{this, "opt_Tipo"};
  forms::CheckBox chkStatus{frm_catalogos, "chkStatus", "Activo"};
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};  // 0 Eliminar, 1 Limpiar, 2 Guardar
  forms::ControlArray<forms::Label> lbl_titulos{this, "lbl_titulos"};

  explicit VentanaCatalogo(const ConfigCatalogo& config);
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

 private:
  RegistroCatalogo& registro();
  std::int32_t clave() const;
  void BuscaClave(bool& cancel);
  void Mueve(bool adelante);
  void MuestraRegistro();
  void MuestraTipo(const std::string& tipo);
  std::string TipoElegido() const;
  void CargaLista();
  void LimpiaPantalla();
  void Guarda();
  void Elimina();

  const ConfigCatalogo& config_;
  std::unique_ptr<RegistroCatalogo> registro_;
  db::Resultset lista_;
};

}  // namespace crm

class frm_cat_motivos : public crm::VentanaCatalogo {
 public:
  frm_cat_motivos();
};
class frm_cat_Actividades : public crm::VentanaCatalogo {
 public:
  frm_cat_Actividades();
};
class frm_cat_NivelInfluencia : public crm::VentanaCatalogo {
 public:
  frm_cat_NivelInfluencia();
};
class frm_cat_FuenteInformacion : public crm::VentanaCatalogo {
 public:
  frm_cat_FuenteInformacion();
};
class frm_cat_StatusProceso : public crm::VentanaCatalogo {
 public:
  frm_cat_StatusProceso();
};
class frm_cat_OtrasMarcas : public crm::VentanaCatalogo {
 public:
  frm_cat_OtrasMarcas();
};
