#pragma once
// The branch record: one row of v_locali, a point of sale of the dealership group, keyed by the
// branch number Clave that plans, quotations, invoices and sale orders carry. The other areas
// load a branch with Trae and read its properties, or list the active branches with lista.
//
// Runs on the shared connection with result sets of its own; errors reach the caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/vb/date.h"
#include "platform/vb/variant.h"

namespace forms {
class ComboBox;
}

class v_locali {
 public:
  // The columns of v_locali, in the table's order.
  std::string MySales;        // "S": the branch takes part in the maker's MySales lead link
  std::string EscrituraP;     // public deed of the legal representative's powers
  std::string ExpedienteU;    // file reference for used units
  std::string ExpedienteN;    // file reference for new units
  std::string NPoder;         // power-of-attorney number
  vb::Date FechaUsado;        // date of the approval for used units
  std::string AprobaUsado;
  vb::Date FechaNuevo;        // date of the approval for new units
  std::string AprobaNuevo;
  std::string Credencial;
  std::string correo;
  std::string Representante;
  std::int16_t empresa = 0;
  std::string ReqProsUsadas;  // "S": the plan of a used unit needs a prospect
  std::int16_t GrupoBon = 0;
  std::int16_t NumCopias = 0;
  std::string Status;         // "A" active; anything else blocked
  std::string SerieAnt;
  std::string SerieNcr;
  std::string SerieCfd;
  std::int16_t Depcia = 0;    // the branch's warehouse (o_depcia, g_accesos)
  std::int16_t Caja = 0;      // cash desk; 0 none
  std::int32_t Carfac = 0;
  std::int32_t Numope = 0;
  double iesp = 0;
  double piva = 0;            // VAT in percent (16 means 16 %)
  std::string Forma;          // folio scheme: "G" the company-wide counter
  std::int32_t NotaGast = 0;
  std::int32_t NotaCarg = 0;
  std::int32_t NotaCred = 0;
  std::int32_t Facturas = 0;
  std::string abre;
  std::string Descrip;        // the branch's name
  std::int16_t Clave = 0;     // the branch number, the key
  std::string gtegral;
  std::string gtevent;        // the sales manager
  std::string gtecred;        // the credit manager
  std::string gteadmvo;
  std::string tipoloc;        // "I": not a point of sale
  std::string gteusa;

  // Loads the branch `intClave`: True when it exists. Not found: False, every property but Clave
  // at its default (texts empty, numbers 0, Status "A", tipoloc "P", Forma "I", ReqProsUsadas
  // "N", both dates 01/01/1980) and Clave as it was. A Null where the branch needs a value
  // (everything but the names, series, legal data, approvals and files) raises vb::Error 94;
  // the properties read before it keep the new row's values. Dates are taken without time.
  bool Trae(std::int16_t intClave);

  // The active branches (Status "A"), only those with a cash desk when `Configurada`, every
  // column in the table's order, ordered by the column named `ordenar` ("clave", "Descrip"; any
  // case). Open and on its first row, its row count known; the caller closes it. An ordering
  // that is not a column of v_locali raises db::Error (Usage) and runs nothing.
  db::Resultset lista(std::string_view ordenar, bool Configurada);

  // ---- The writers and helpers (nothing in the desk calls them yet).

  // Writes the 40 columns into the row of Clave, adding it when missing (the key as the caller
  // set it); nothing when Clave is 0. Whole or not at all: a failure reaches the caller.
  void Guarda();
  // Writes the five managers' names into the row of Clave; nothing when Clave is 0 or the row is
  // missing. A failure reaches the caller.
  void Guarda_Responsables();
  // Deletes the row of Clave; nothing when Clave is 0. A row already gone shows "Este Registro ya
  // fue Eliminado..." (information). While a new unit, a sale order or a used unit names the
  // branch the database refuses (50010, 50011, 50012): the matching critical box is shown and the
  // row stays. Any other failure reaches the caller.
  void elimina();
  // Fills `cmb` with every branch, blocked ones too, by number: "<number> - <name>", no item data.
  // False, the combo as it was, when there is no branch.
  bool CargaCMB(forms::ComboBox& cmb);
  // The invoice-letter counter, only read: the company's (v_parame) for "G", the branch's (1
  // when it is Null) for any other letter; Empty when no row answers.
  vb::Variant NextFolio(std::int16_t iLocali, std::string_view sForma);
};
