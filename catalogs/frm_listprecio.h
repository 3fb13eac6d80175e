#pragma once
// "Lista de Precios" (frm_ListPrecio, menu DC05): the price lists. The header (number, reference,
// validity and status) is loaded by its number, or started with number 0, and stored with the
// header button ("Desea Agregar la Nueva Lista de Precios?" inserts it and shows its new number,
// "Desea Modificar la Lista?" updates it); the header then locks and the prices open. For a model
// (the mask "99-&&&&&&&&", or a description found in the combo) and a version, the eight prices
// of the list are shown ("Existe") or start at 0 ("Nuevo"), stored with "&Agregar" through
// v_ins_precio and deleted with "&Eliminar". The new-list button opens the header again. Every
// box is titled "Grupo Brimtal"; Escape closes the window from any field.
//
// A statement the database refuses has been shown by the cursor layer and changes nothing on the
// window: a refused header keeps the header open and the prices locked, refused prices stay in
// their fields.
#include <cstdint>
#include <string>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_ListPrecio : public forms::Form {
 public:
  forms::Frame frm_encabezado{this, "frm_encabezado"};
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};
  forms::ControlArray<forms::NumberBox> numeros{this, "numeros"};  // 0 the list, 1..8 the prices
  forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};  // 0 reference, 1 version
  forms::ControlArray<forms::DTPicker> Fecha{this, "Fecha"};  // 0 first day, 1 last day
  forms::ComboBox cmb_status{frm_encabezado, "cmb_status", forms::vbComboDropdownList};
  // 0 "&Agregar", 2 the header's save, 3 a new list (in the same place), 4 "&Limpiar", 5 "&Eliminar".
  forms::ControlArray<forms::CommandButton> cmd_lista{this, "cmd_lista"};
  forms::Frame frm_precios{this, "frm_precios"};
  forms::MaskEdBox msk_catalogos{frm_precios, "msk_catalogos", "99-&&&&&&&&"};
  forms::ComboBox models{frm_precios, "models", forms::vbComboDropdown};
  forms::ControlArray<forms::Label> lbl_movs{this, "lbl_movs"};  // 3 the version's description

  // The title of the window's boxes.
  static constexpr const char* kTitulo = "Grupo Brimtal";

  frm_ListPrecio();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

  // Clears the price part: the model, the version, the prices and the status choice.
  void LimpiaCampos();
  // Takes the chosen line of `models` ("9-ABC - SEDAN") into the mask ("09" and "     ABC").
  bool LeeModelo();

 private:
  void SaleLista();
  void GuardaEncabezado();
  void NuevaLista();
  void BuscaModelos();
  void SaleModelo();
  void SaleVersion();
  void ConsultaVersiones();
  void Agrega();
  void Elimina();
  void CeroPrecios();
  std::int32_t Lista() const;
  std::int16_t Anio() const;
  std::string Clave() const;
};
