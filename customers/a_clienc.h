#pragma once
// The receivables account: one row of a_clienc, the account one customer (Clave) holds in one
// receivables portfolio (Area). The desk reads it on the road of the sale: the plan editor the
// credit days (condpago), the plan review and the delivery view the validity (Vigencia, current
// while on or after the login date). Guarda and elimina are complete, though the desk never
// writes an account.
//
// Each operation runs on the shared connection with a result set of its own, never through the
// SQL cursor layer; keys travel as bound parameters and are compared without case and without
// trailing blanks.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/vb/currency.h"
#include "platform/vb/date.h"

class a_clienc {
 public:
  // The columns of a_clienc. A new object holds empty texts, zeros and the zero date.
  vb::Date Vigencia;          // validity date of the account
  std::string tipocred;       // credit type
  std::string firma;
  std::string consigna;
  std::string tipopro;
  std::string ctaiva;
  std::string req_ped;
  vb::Currency interes;
  std::int16_t nota = 0;
  std::string Tipo;
  std::string cuenta;
  std::string PRECIO;
  vb::Currency saldo;         // balance
  vb::Currency haber;         // credits
  vb::Currency debe;          // debits
  vb::Currency habean;
  vb::Currency debean;
  vb::Currency salact;        // current balance
  vb::Currency salini;        // opening balance
  vb::Currency limcre;        // credit limit
  float descpp = 0;
  std::int16_t diappago = 0;
  float Descto = 0;           // discount
  std::int16_t condpago = 0;  // credit days
  std::string Clave;          // customer key
  std::string Area;           // portfolio code

  // Loads the account of customer `strclave` in portfolio `strarea`, both looked up cleaned by
  // Publico::LimpiaCadena. True when it exists: every property takes its column, texts with
  // Null as "", debe, haber and saldo with Null as 0; any other Null raises vb::Error (the
  // properties read before it keep their new values). False when it does not: every property
  // but Clave and Area takes its default (texts "", tipocred "E", numbers 0, Vigencia
  // 01/01/1980). Database errors reach the caller.
  bool Trae(std::string_view strarea, std::string_view strclave);
  // Deletes the account Clave + Area (used as written, not cleaned). Nothing for an empty
  // Clave; "Este registro ya fue eliminado..." (information, "Grupo Brimtal") when it has no
  // row. Database errors reach the caller.
  void elimina();
  // Inserts or overwrites the account Clave + Area (used as written) with every property, keys
  // included. Nothing for an empty Clave. Database errors reach the caller, and then nothing of
  // the account has changed; a row changed by someone else since it was read raises
  // db::RowChangedError.
  void Guarda();
};
