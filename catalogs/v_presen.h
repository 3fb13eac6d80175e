#pragma once
// The version record: one row of v_presen, a version ("presentación") of a model in one model
// year, keyed by the model (Clave_Num, the model-year number, and Clave_Alf, the model code) and
// the version code Present. The plan, quotation and prospect windows list the versions of the
// current model years, load one with Trae and read its description; the look-ups list the
// versions of a model with Consulta.
//
// Runs on the shared connection with result sets of its own; every value is bound. Lists and
// loads pass database errors to the caller; elimina shows them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"

class v_presen {
 public:
  // The list FillporClave fills, made empty at the first read when none was set. mvarArreglo and
  // Arreglo are one and the same array.
  std::shared_ptr<forms::XArray> mvarArreglo() { return Arreglo(); }
  void mvarArreglo(std::shared_ptr<forms::XArray> arreglo) { Arreglo(std::move(arreglo)); }
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // The columns of v_presen.
  std::string interior;
  double venta = 0;  // the sale price
  double costo = 0;
  std::int16_t economi = 0;
  std::int16_t puertas = 0;
  std::int16_t num_id = 0;
  std::string abrev2;
  std::string abrev1;
  std::string Descrip;
  std::string Present;          // the version code
  std::string Clave_Alf;        // the model code
  std::int16_t Clave_Num = 0;   // the model-year number

  // Fills the list with the version (iClaveNum, sClaveAlf, sPresent): no rows and five columns,
  // then for the version found one row of column 0 its description, 1 its model-year number as
  // text, 2 its model code, 3 its version code, 4 Empty. True when it was found.
  bool FillporClave(std::int16_t iClaveNum, std::string_view sClaveAlf, std::string_view sPresent);
  // The list with no rows and four columns.
  void LimpiaArreglo();

  // The versions of the current model years, columns CLAVE_NUM, CLAVE_ALF, PRESENT and DESCRIP,
  // by description: the years are the last two digits of the server date's year (yy), yy - 1
  // and yy + 1. A `sDescrip` that is not empty keeps the descriptions that start with it,
  // trimmed of blanks ("%" and "_" match as in LIKE).
  db::Resultset ListaporDescrip(std::string_view sDescrip);
  // Every version, every column, by model-year number.
  db::Resultset lista();
  // Every version of the model year `vnum`, every column, by description.
  db::Resultset lista_modelos(std::int16_t vnum);
  // Every version of the model (vClave, vModelo), every column, in the database's order.
  db::Resultset Consulta(std::int16_t vClave, std::string_view vModelo);
  // (Each list is static, open on its first row, its row count known; the caller closes it.)

  // Loads the version (intcvenum, strcvealf, strpresent), both codes cleaned by
  // Publico::LimpiaCadena: True when it exists. Not found: False, the texts empty, the numbers 0,
  // and the key and the list as they were. A Null in a key or number column raises vb::Error 94.
  bool Trae(std::int16_t intcvenum, std::string_view strcvealf, std::string_view strpresent);

  // Deletes the version (Clave_Num, Clave_Alf, Present) and its optional-equipment marks
  // (v_eqoppre) together, or neither; nothing when Present is empty. A version already gone
  // shows "Este Registro ya fue Eliminado..." (information); the refusals 50005 (units) and 50006
  // (quotations) show their messages (critical), any other failure its description in a plain
  // box.
  void elimina();

  // Writes every column into the row of the key, adding it when missing; nothing when Present is
  // empty. The row is written whole or not at all: a failure reaches the caller.
  void Guarda();

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
