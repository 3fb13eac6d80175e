#pragma once
// Equipment per version ("Equipamiento", menu DC04): the person names a model by its model-year
// number and code (or finds it by description in the combo), names a version, and ticks in the
// grid's "Sel." column which of the model's optional-equipment items the version carries;
// "Guardar" writes every row's mark through v_eqiopc.ACTUALIZA_EQUIPO in one transaction.
//
// Two states: Selecting (the header open, the grid empty) and Marking (the header locked with
// caption "Existe", the grid holding the model's items and the version's marks). Escape in
// Marking discards the marks and goes back to Selecting; in Selecting it closes after "Desea Salir
// de la Ventana?". The window holds vg_VentanaAbierta from its opening to a confirmed close. F2 in
// the year lists every model, in the version every version of the validated model (for reference
// only). A save the database refuses is rolled back whole, its error shown, and the marks stay.
#include <memory>

#include "catalogs/v_eqiopc.h"
#include "catalogs/v_modelo.h"
#include "catalogs/v_presen.h"
#include "platform/db/resultset.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_cat_presen_vent : public forms::Form {
 public:
  forms::Panel SSPanel1{this, "SSPanel1"};
  forms::ControlArray<forms::Ribbon> SSRibbon1{this, "SSRibbon1"};      // 1 Limpiar, 2 Guardar
  forms::ControlArray<forms::Frame> frm_catalogos{this, "frm_catalogos"};  // 0 the body, 1 the header
  forms::Frame& cuerpo_ = frm_catalogos.add(0, this);
  forms::Frame& encabezado_ = frm_catalogos.add(1, cuerpo_);
  forms::ControlArray<forms::Label> lbl_movs{this, "lbl_movs"};
  forms::ControlArray<forms::NumberBox> txt_numeros{this, "txt_numeros"};
  forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};  // 0 code, 1 version, 2 description
  forms::ComboBox models{encabezado_, "models", forms::vbComboDropdown};
  forms::Label lbl_ligas{encabezado_, "lbl_ligas"};  // the validated model's description (not shown)
  forms::Grid TDBGrid1{cuerpo_, "TDBGrid1"};

  frm_cat_presen_vent();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;

  // Takes the chosen line of `models` ("19-ABC12345 - SEDAN") into the year and the code: True
  // when a line was read.
  bool LeeModelo();

 private:
  void CambiaAnio();
  void CambiaTexto(int index);
  void SaleTexto(int index);
  void BuscaModelos();
  void ConsultaModelos();
  void ConsultaVersiones();
  void CargaEquipo();
  void Limpiar();
  void Guardar();
  void VaciaRejilla();
  std::int16_t Anio() const;

  v_presen& presen();
  v_modelo& modelo();
  v_eqiopc& equipo();
  std::unique_ptr<v_presen> presen_;
  std::unique_ptr<v_modelo> modelo_;
  std::unique_ptr<v_eqiopc> equipo_;
  db::Resultset lista_;
  std::shared_ptr<forms::XArray> arreglo_ = std::make_shared<forms::XArray>(0, -1, 0, 3);
};
