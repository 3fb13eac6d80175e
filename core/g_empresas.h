#pragma once
// The company record: one row of the suite's company table daempres, keyed by Compania. The desk
// works with company 1, kept in the shared instance Publico::vg_Empresa (core/login_state.h),
// which the login loads; a few windows keep an instance of their own.
//
// Operations run on the shared connection, each on a result set of its own, never through the
// SQL cursor layer. Database errors reach the caller; every column must be non-Null (a Null
// makes Trae fail at that column with vb::Error 94).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/login_state.h"
#include "platform/db/resultset.h"
#include "platform/vb/date.h"

class g_empresas {
 public:
  // The columns of daempres.
  std::string LeyRegimen;
  std::string Sucursales;
  std::string PassCfd;     // the electronic-invoice account, carried as stored
  std::string UsuarioCfd;
  std::string URLFtpExt;
  std::string URLcfd;
  std::string Estado;
  std::string NumExt;
  std::string NumInt;
  std::string correo;
  std::string Mensaje;
  std::string reinfon;
  std::string regimss;
  std::string fiscales;
  std::string IDCliente;
  std::string sitioweb;
  std::string Colonia;
  std::string asigcvecli;
  std::string No_dist;
  std::string RazonSoc;    // legal name
  std::string Direccio;
  std::string Ciudad;
  std::string CP;
  std::string Telefono;
  std::string Fax;
  std::int16_t Compania = 0;
  double ConsClien = 0;
  std::string Tipdis;      // "K" Kia, "H" Hyundai, any other letter neither maker
  std::string Codact;
  std::string RFC;
  vb::Date Fecact;

  // Loads company `intparametro`. Without a row every property but Compania takes its default:
  // texts empty, asigcvecli "A", ConsClien 1, Fecact the login's server date.
  void Trae(std::int16_t intparametro);
  // Writes the properties back into the existing row of Compania. Writes nothing when Compania
  // is 0 or has no row (a company is never inserted here).
  void Guarda();
  // Deletes the row of Compania; nothing when Compania is 0. A row already gone shows
  // "Este registro ya fue eliminado..." (information, OK, "Velquor").
  void elimina();
  // Every company ordered by `order` (written by the program), as a static result set.
  db::Resultset lista(std::string_view order);
  // The version module `cvemodulo` publishes in G_Modulos; "0" when the module has no row.
  std::string traeVERSION(std::string_view cvemodulo);
};
