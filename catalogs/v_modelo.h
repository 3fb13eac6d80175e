#pragma once
// The vehicle model record: one row of v_modelo, keyed by the model-year number Numero (the year
// minus 2000) and the model code Clave. Windows load a model with Trae and read its description,
// brand, ISAN flag, type and origin; the catalogue look-ups list the models.
//
// Runs on the shared connection with result sets of its own; every value is bound. Database
// errors reach the caller, except the refusals of elimina, which it shows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"
#include "platform/vb/currency.h"

class v_modelo {
 public:
  // The columns of v_modelo.
  std::string Alias;
  std::string cvemodconta;  // the accounting model key
  std::string clasific;
  std::string combusti;
  std::string aplica;       // "S" the new-vehicle tax (ISAN) applies, "N" it does not
  std::int16_t cilindro = 0;
  std::string tipocapa;
  std::string capacida;
  vb::Currency costo;
  vb::Currency PRECIO;
  std::string proce;        // origin code
  std::string Tipo;         // vehicle type code
  std::string Marca;
  std::string Descrip;
  std::string Clave;        // the model code
  std::int16_t Numero = 0;  // the model-year number

  // The list trae_modelos fills: made empty at the first read when none was set.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // Every model, every column, ordered by the column `orden` ("numero"; any case) and then by
  // code. Static, open on its first row, its row count known; the caller closes it. An ordering
  // that is not a column of v_modelo raises db::Error (Usage) and runs nothing.
  db::Resultset lista(std::string_view orden);

  // Loads the model (intnumero, strclave), the code cleaned by Publico::LimpiaCadena ("AB-12" is
  // looked up as "AB12"): True when it exists. Not found: False, the texts empty, aplica "0",
  // the numbers 0, and Numero, Clave and the list as they were. A Null in numero, precio, costo
  // or cilindro raises vb::Error 94.
  bool Trae(std::int16_t intnumero, std::string_view strclave);

  // Deletes the model (Numero, Clave); nothing when Clave is empty. A model already gone shows
  // "Este Registro ya fue Eliminado..." (information); the database's refusals 50001 (versions),
  // 50002 (colours) and 50003 (optional equipment) show their messages (critical) and the row
  // stays. Any other failure reaches the caller.
  void elimina();

  // Writes every column into the row of (Numero, Clave), adding it when missing; nothing when
  // Clave is empty. A new year of a code that has other years takes, when cvemodconta is blank,
  // the greatest accounting key of those years, and when aplica is neither "S" nor "N", the flag
  // of the latest of them (a Null flag counts as "S"). The row is written whole or not at all: a
  // failure reaches the caller.
  void Guarda();

  // Fills the list with the models of the year intmodori whose code the year intmodnew lacks,
  // by code: rows 0.., columns 0 the year number, 1 the code, 2 the description (all text) and
  // 3 the mark, "-1" when `sel` is "S" (exactly), else "0". A `sCriterio` that is not empty keeps
  // the models whose code or description holds it ("%" and "_" match as in LIKE).
  void trae_modelos(std::int16_t intmodori, std::int16_t intmodnew, std::string_view sel,
                    std::string_view sCriterio);

  // Hands (Numero, Clave) and the two amounts to v_actualiza_precios_modelo, which makes them the
  // model's cost and price, then shows "Proceso Terminado..." (information). A failure reaches
  // the caller and shows nothing.
  void actualiza_precios_model(vb::Currency v_costo, vb::Currency v_venta);

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
