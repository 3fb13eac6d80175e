#pragma once
// The colour record: one row of v_colore, an exterior (Tipo "E") or interior ("I") colour of a
// model (nummod, the model-year number, and cvemod, the model code), keyed within its model and
// kind by Clave. The quotation window lists a model's colours with ListaCons; the sales-process
// window fills its colour list with ListaporPresen and finds one colour with FillporClave.
//
// Runs on the shared connection with result sets of its own; every value is bound. Its boxes are
// titled "Grupo Brimtal". Lists and loads pass database errors to the caller, and so do Guarda
// and elimina, apart from the refusal and the missing row that elimina shows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"

class v_colore {
 public:
  // The title of the colour record's boxes.
  static constexpr std::string_view kTitulo = "Grupo Brimtal";

  // The list ListaporPresen and FillporClave fill, made empty at the first read when none was
  // set. mvarArreglo and Arreglo are one and the same array.
  std::shared_ptr<forms::XArray> mvarArreglo() { return Arreglo(); }
  void mvarArreglo(std::shared_ptr<forms::XArray> arreglo) { Arreglo(std::move(arreglo)); }
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // The columns of v_colore.
  std::string cve2;
  std::string Descrip;
  std::string Clave;         // the colour's key within its model and kind
  std::string Tipo;          // "E" exterior, "I" interior
  std::string cvemod;        // the model code
  std::int16_t nummod = 0;   // the model-year number

  // Every colour, every column, by model, kind and key.
  db::Resultset lista();
  // The colours of kind `sTipo` of the model (iNumMod, sCveMod), columns CLAVE and DESCRIP, by
  // description and then key.
  db::Resultset ListaCons(std::string_view sTipo, std::int16_t iNumMod, std::string_view sCveMod);
  // (Both are static, open on their first row, their row count known; the caller closes them.)

  // Loads the colour (intnummod, strcvemod, strtipo, strclave), the texts cleaned by
  // Publico::LimpiaCadena: True when it exists. Not found: False, Descrip and cve2 empty, the
  // other properties as they were. A Null in a key column raises vb::Error 94.
  bool Trae(std::int16_t intnummod, std::string_view strcvemod, std::string_view strtipo, std::string_view strclave);

  // Fill the list (no rows, five columns, whatever is found) with one row per colour found:
  // column 0 its description, 1 its model-year number, 2 its model code, 3 its kind, 4 its key,
  // all as text; True when one was found. The colours of one model and kind, by key:
  bool ListaporPresen(std::int16_t iNumMod, std::string_view sCveMod, std::string_view sTipo);
  // The colour of that key:
  bool FillporClave(std::int16_t iNumMod, std::string_view sCveMod, std::string_view sClave, std::string_view sTipo);

  // Writes the six columns into the row of (nummod, cvemod, Tipo, Clave), adding it when
  // missing; nothing when Clave is empty. Whole or not at all: a failure reaches the caller.
  void Guarda();
  // Deletes the row of (nummod, cvemod, Tipo, Clave); nothing when Clave is empty. A row already
  // gone shows "Este Registro ya fue Eliminado..." (information); the refusal 50009 (units carry
  // the colour) shows "El Color ya se encuentra en Unidades. No se puede Eliminar..." (critical)
  // and the row stays. Any other failure reaches the caller.
  void elimina();

 private:
  bool llena(const std::string& sql, const db::Params& valores);

  std::shared_ptr<forms::XArray> arreglo_;
};
