#pragma once
// The price picker ("Lista de Precios"): the plan editor and the plan review window open it
// modally on a new unit, after setting Numero, Clave, PAQUETE and Fecha. It lists the price-list
// headers valid on Fecha; a double click opens a list and shows the eight prices of the model and
// version in it, one kind at a time. "&Seleccionar" hands back the chosen kind's price in
// vg_PrecioVenta and the list price ("P. Lista") in vg_PrecioOtro, both whole numbers rounded half
// to even, and sets Seleccionado; "&Cancelar", Escape and the close box hand back nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/forms/array.h"
#include "platform/forms/forms.h"

class frm_Precios : public forms::Form {
 public:
  forms::Frame fra_listas{this, "fra_listas", "Listas de Precios"};
  forms::Grid TDBGrid1{fra_listas, "TDBGrid1"};
  forms::Frame fra_precios{this, "fra_precios", "Precios Disponibles"};
  // Price kind k ("P. Lista" 0 ... "Otro" 7) shows box k + 1.
  forms::ControlArray<forms::OptionButton> opt_precio{this, "opt_precio"};
  forms::ControlArray<forms::NumberBox> numeros{this, "numeros"};
  forms::ControlArray<forms::CommandButton> cmd_precios{this, "cmd_precios"};

  // Set by the opener before the window shows.
  std::int16_t Numero = 0;  // the model-year number
  std::string Clave;        // the model code
  std::string PAQUETE;      // the version code
  std::string Fecha;        // the plan date as text, day first ("15/03/2019")
  // False at each load; True once "&Seleccionar" has handed the prices back. Read it after the
  // window has closed: the two prices changed only when it is True.
  bool Seleccionado = false;

  frm_Precios();
  void Form_Load() override;

 private:
  void CargaListas();
  void AbreLista();
  void EligePrecio(int index);
  void Selecciona();

  std::shared_ptr<forms::XArray> listas_;
};
