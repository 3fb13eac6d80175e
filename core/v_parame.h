#pragma once
// The sales parameters: the one row of table v_parame, the company-wide settings of the sales
// area. Trae loads whatever row comes first; Guarda writes into it, or inserts it when the table
// is empty. Operations run on the shared connection, on result sets of their own, never through
// the SQL cursor layer; database errors (a row changed by another user since Guarda read it
// included) reach the caller.
#include <cstdint>
#include <string>

#include "platform/vb/currency.h"

class v_parame {
 public:
  // The columns of v_parame; a new instance holds empty texts and zeros.
  std::string IntCxp;
  std::string ReqProspecto;  // "S": a sale of a new unit needs a prospect
  std::int32_t zentrol = 0;
  double mudl = 0;
  std::string desciesp;
  std::string intcxc;
  std::string monpre;  // "S": unit amounts in a foreign currency
  std::string intcon;
  std::string folcafa;
  std::int32_t Carfac = 0;  // the company-wide invoice-letter counter
  std::int32_t folped = 0;
  std::int32_t ordcomp = 0;
  std::string regcomp;
  std::string comesp;
  std::int32_t pagares = 0;
  std::string gentab;
  std::string costoaco;
  std::string valcli;
  std::string limcre;
  std::string ivacpra;
  std::string modisan;
  std::int32_t isan5 = 0;
  std::int32_t conc5 = 0;
  std::int32_t isan4 = 0;
  std::int32_t conc4 = 0;
  std::int32_t isan3 = 0;
  std::int32_t conc3 = 0;
  std::int32_t isan2 = 0;
  std::int32_t conc2 = 0;
  std::int32_t isan1 = 0;
  std::int32_t conc1 = 0;
  std::string carcre;
  std::string conadi;
  std::string acontras;
  std::string Descto;
  std::int32_t NotaGast = 0;
  std::int32_t NotaCarg = 0;
  std::int32_t NotaCred = 0;
  std::string conusado;
  std::string consepar;
  std::int32_t Facturas = 0;
  std::int32_t nuevosim = 0;
  std::int32_t nuevosna = 0;
  std::int32_t autofina = 0;
  std::int32_t consusad = 0;
  vb::Currency piva;

  // Loads the row into the properties; with an empty table nothing changes. Text columns that
  // may be Null read as empty text; a Null in ivacpra, ReqProspecto or IntCxp raises vb::Error 94.
  void Trae();
  // Writes every property into the row (an empty text as an empty text, never Null).
  void Guarda();
};
