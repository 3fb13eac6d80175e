#pragma once
// The maker-financing (GMAC/Sofia) record of a plan: one row of v_zentrolia_gm per plan (Numope)
// and customer key (ClaveCli). The desk keeps the codes as they come, without interpreting them.
// Nothing in the program creates the record yet; it lists, reads and writes the row.
//
// Runs on the shared connection with result sets of its own; every value is bound.
#include <cstdint>
#include <string>

#include "platform/db/resultset.h"
#include "platform/vb/currency.h"

class V_ZentroliaGm {
 public:
  // The eighteen columns, in the record's order. A new record holds empty texts and zeros.
  std::int32_t IDColonia = 0;
  std::string Fan;
  std::string Incentivo;
  std::string TipoVenta;
  std::string SofiaGmacID;
  std::int16_t Mensualidades = 0;
  vb::Currency Porcentaje;
  std::string TipoPago;
  std::string Estado;
  std::string CodigoPoblacion;
  std::string CodigoColonia;
  std::int32_t IDContacto = 0;
  std::string NumIfe;
  std::string RFC;
  std::string SubtpoClteSofia;
  std::string TipoClteSofia;
  std::string ClaveCli;
  std::int32_t Numope = 0;

  // Every row ordered by `orden` (column names of the table separated by commas, each may carry
  // ASC or DESC) and then by clave; static, on its first row with its row count known; the
  // caller closes it. An ordering that names anything but the record's columns, and any
  // database error, reach the caller.
  db::Resultset lista(const std::string& orden);

  // Loads the row of plan `numope` and customer `claveCli`: True when it exists (a Null text
  // reads as empty, a Null number as 0). Not found: False, Numope and ClaveCli as they were, the
  // other texts empty and numbers 0. A database error reaches the caller.
  bool Trae(std::int32_t numope, const std::string& claveCli);

  // Writes the eighteen columns into the row of Numope and ClaveCli, adding it when missing;
  // nothing when Numope is 0. A failure shows "Ocurrió el siguiente Error:" with its
  // description and leaves the row as it was.
  void Guarda();
};
