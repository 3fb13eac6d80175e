#pragma once
// The customer identification record of a sale plan: one row of V_CedulaClientes, keyed by the
// plan number Numope and the row kind TipoCli. For one plan the table holds one principal row,
// whose kind is its format's ("M" 1, "E" 2, "P" 3, "I" 4, "F" 5, "V" 6, kept in TipoFormato),
// and, by format, the legal representative's row "A" and the beneficial owner's row "B" (both
// TipoFormato 0). Kinds are compared exactly, with case. Document flags hold "S" or "N".
//
// Each identification window keeps one object for all its sections: it sets the key and every
// column before a save or delete, and the object keeps what it was last given or loaded. The
// operations open their own result sets on the shared connection, every value bound.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/vb/date.h"

class V_CedulaClientes {
 public:
  // The 47 columns in table order. A new object holds 0 in Numope and TipoFormato, empty texts
  // and the zero date.
  std::int32_t Numope = 0;       // plan number
  std::string TipoCli;           // row kind
  std::int16_t TipoFormato = 0;  // format of a principal row, 1 to 6; 0 on rows "A" and "B"
  std::string CveCli;            // the customer's key
  vb::Date Fecha;                // date of the form
  std::string Nombre;            // given names
  std::string ApPat;             // paternal surname
  std::string ApMat;             // maternal surname
  std::string RazonSoc;          // full name of the person or entity
  vb::Date FechaNac;             // birth date (a company: its inscription in the public registry)
  std::string LugarNac;
  std::string PaisNacim;
  std::string Nacionalidad;
  std::string StatusMigra;       // migratory status
  std::string RFC;
  std::string CURP;
  std::string IDFiscal;          // foreign tax id
  std::string Actividad;
  std::string TipoDoc;           // kind of identification document
  std::string NumFolio;          // its number or folio
  std::string AutEmisora;        // its issuing authority
  vb::Date Fecha_Const;          // date of incorporation, creation or establishment
  std::string Calle;
  std::string NumExt;
  std::string NumInt;
  std::string Colonia;
  std::string Delegacion;
  std::string Ciudad;
  std::string Estado;
  std::string Pais;
  std::string CP;
  std::string TelPart;
  std::string Extension;
  std::string Telcel;
  std::string Email;
  std::string Identificacion;    // document flags, "S" or "N"
  std::string CertificadoCons;
  std::string CopiaCurp;
  std::string Comprobante;
  std::string CopiaRfc;
  std::string Otros;
  std::string CedulaSAT;
  std::string PoderLegal;
  std::string Otros_Especifica;  // what the other document is
  std::string Beneficiario;      // principal rows: "S" when a beneficial owner (row "B") is declared
  std::string Observaciones;
  std::string MotivoSinRFC;      // why the person has no RFC

  // Loads the row of plan `iNumOpe` and kind `sTipoCli`. Found: every property but TipoFormato
  // takes its column, RFC, CURP and Email trimmed, the three dates as their day alone, TipoCli,
  // CveCli and the eight document flags as stored, every other text through
  // Publico::LimpiaCadena; a Null reads as "" (the dates as 01/01/1980). The RFC of a row whose
  // later saves store it without dashes ("A", "M") reads with them ("MESR750201AB1" as
  // "MESR-750201-AB1"). Not found: False, and every property but Numope, TipoCli and TipoFormato
  // is reset (texts "", dates 01/01/1980, document flags "N", Beneficiario ""). Database errors
  // reach the caller.
  bool Trae(std::int32_t iNumOpe, std::string_view sTipoCli);
  // Every row of plan `iNumOpe`, ordered by kind, as a static result set the caller closes.
  db::Resultset lista(std::int32_t iNumOpe);
  // Deletes the row of Numope and TipoCli. A missing row shows "La Cédula No Existe en la Base
  // de Datos" and answers False; an error is shown ("Ocurrió el siguiente Error: ...") and
  // answers False. Joins the caller's transaction.
  bool elimina();
  // Saves the row of Numope and TipoCli under the hourglass: inserted with all 47 columns when
  // missing, else updated with the column set of its kind: every column the kind's windows let a
  // person change on a stored row ("I": RFC and NumFolio alone), while the key, the format, CveCli
  // and the record date Fecha keep what the insert wrote. A principal row "M", "E", "F" or "V"
  // whose Beneficiario is exactly "N" then removes the plan's row "B". Values are written
  // trimmed, cleaned (Publico::LimpiaCadena) or as held, by column and kind; dates as their day.
  // All of it is one transaction (joining the caller's): on an error nothing has changed, the
  // error is shown ("Ocurrió el siguiente Error: ...") and the answer is False. Leaves the
  // properties as they were.
  bool Guarda();
  // May the record of Numope, whose principal row is of kind `sTipoCli`, be printed? Legal
  // entities ("M", "E", "P", "I"): a missing principal row answers False silently; a missing row
  // "A" shows "Hacen Falta Datos del Apoderado Legal. Imposible Imprimir". Natural persons ("F",
  // "V"): a missing principal row shows "Hacen Falta Datos de la Persona Física. Imposible
  // Imprimir". "M", "E", "F" and "V" whose principal row has Beneficiario exactly "S" and no row
  // "B" show "Debe Capturar la Información del Beneficiario. Imposible Imprimir". Any other kind
  // answers False silently. Database errors reach the caller.
  bool Valida_Impresion(std::string_view sTipoCli);
  // True when plan Numope has a row of kind `sTipoCli`. Database errors reach the caller.
  bool ExisteComplemento(std::string_view sTipoCli);
  // Sets Beneficiario to `sValor` on the row of plan Numope and kind `sTipoCli`; no row is no
  // error. Joins the caller's transaction; database errors reach the caller.
  void Actualiza_Beneficiario(std::string_view sValor, std::string_view sTipoCli);
};
