#pragma once
// The contact persons of a customer: one row of a_contacto per person, tied to the customer by
// its key (IDCliente). One contact is the principal one (Status "P"), the others are active
// ("A") or blocked ("B"). For a natural person the principal contact is the customer himself.
//
// The contacts editor lists, loads and saves contacts; the sale plan editor reads the principal
// contact to check it and copies the customer's address and phones into it (Actualiza_Datos)
// while it saves the customer. elimina, Actualiza_Telcel and lista have no caller; they are
// complete all the same.
//
// Every operation runs on the shared connection with a result set of its own, never through the
// SQL cursor layer; keys and values travel as bound parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/resultset.h"
#include "platform/forms/xarray.h"
#include "platform/vb/date.h"

class A_Contacto {
 public:
  // The list array Lista_Contactos fills (the editor's list binds to it), created empty on first
  // read; assigning another array replaces it.
  std::shared_ptr<forms::XArray> Arreglo();
  void Arreglo(std::shared_ptr<forms::XArray> arreglo) { arreglo_ = std::move(arreglo); }

  // The columns of a_contacto, kept as given (no trimming, no change of case). A new object holds
  // empty texts, zeros and the zero date.
  std::string TelPrincipal;      // principal phone: "M" mobile, "C" home, "O" office
  std::string sexo;
  vb::Date FecNacimto;           // birth date
  std::string Seguimiento;       // "S": follow-up wanted
  std::string Tarjeta;           // card
  std::string Pais;
  std::string Estado;            // spelled as g_estados.nombre
  std::string Ciudad;
  std::string CP;
  std::string Colonia;
  std::string NumInt;
  std::string NumExt;
  std::string Calle;
  std::string Status;            // "P" principal, "A" active, "B" blocked
  std::int32_t IDProspecto = 0;  // no window sets it
  std::string UsuarioUltAct;
  std::string UsuarioRegistro;
  vb::Date UltAct;
  vb::Date FechaRegistro;
  std::string Relacion;          // the person's relation to the customer
  std::string Email2;
  std::string Email1;
  std::string TelefonoCelular2;
  std::string TelefonoCelular1;
  std::string TelefonoOficina;
  std::string TelefonoCasa;
  std::string ApMaterno;
  std::string ApPaterno;
  std::string Nombre;
  std::string NombreCompleto;    // lists are ordered by it
  std::string Prefijo;
  std::string IDCliente;         // the customer's key
  std::int32_t IDContacto = 0;   // the key, assigned by the database

  // Saves the contact under IDContacto: its row is updated with the 32 columns (every one but
  // the key), or a new row is inserted when IDContacto has none (0 included), whose key the
  // database assigns and the object does not read back (IDContacto stays as it was). For a legal
  // entity (`vm_TipoPers` exactly "M") a contact saved as principal (Status exactly "P") first
  // makes every other principal contact of the customer active ("A"); other person types may
  // hold several principals. The demotion and the row are written together or not at all
  // (joining the caller's transaction when one is open). Nothing for an empty IDCliente. The
  // caller fills the user and date columns. Errors reach the caller; a row changed by someone
  // else since it was read raises db::RowChangedError.
  void Guarda(std::string_view vm_TipoPers);
  // Deletes the contact IDContacto, principal or not. Nothing for 0; "Este registro ya fue
  // eliminado..." (information) when it has no row. A failure is shown ("Ocurrió el siguiente
  // Error: ...") and not passed on.
  void elimina();
  // Loads the contact `iIDContacto`. True when it exists: every property takes its column, texts
  // with Null as "", while a Null date, IDProspecto, sexo, Seguimiento or TelPrincipal leaves
  // that property as it was. False when it does not, and also when the look-up fails: every
  // property takes its default (texts "", Seguimiento and TelPrincipal "N", the three dates
  // 01/01/1980, numbers 0). Never raises an error.
  bool Trae(std::int32_t iIDContacto);
  // Arreglo := one row per contact of the customer `sIDCliente`, by full name: 0 NombreCompleto,
  // 1 IDContacto as text, 2 Relacion, 3 the status text ("A - Activo", "B - Bloqueado",
  // "P - Principal", "" for any other status). Arreglo has four columns, and no rows when the
  // customer has no contact: the result is then False. Errors reach the caller.
  bool Lista_Contactos(std::string_view sIDCliente);
  // Loads the first principal contact of the customer `sCliente` (the lowest key): NombreCompleto,
  // IDContacto, Nombre, ApPaterno, ApMaterno, TelefonoCelular1, TelefonoCelular2, Email1,
  // Email2, TelPrincipal, TelefonoCasa, TelefonoOficina and CP; the rest stays. False, changing
  // nothing, when the customer has none. Errors reach the caller.
  bool Contacto_Principal(std::string_view sCliente);
  // Stores the second mobile phone and the second e-mail of the contact `iIDContacto`. Errors
  // reach the caller.
  void Actualiza_Telcel(std::int32_t iIDContacto, std::string_view sTelcel2, std::string_view sEmail2);
  // The contacts of the customer `sCliente` (without the blocked ones when `SoloActivos`), by
  // full name, as a static result set the caller reads and closes. Errors reach the caller.
  db::Resultset lista(std::string_view sCliente, bool SoloActivos);
  // Writes Calle, NumExt, NumInt, Colonia, CP, Ciudad, Estado, Pais, TelefonoCasa,
  // TelefonoOficina, TelefonoCelular1 and Email1 into every principal contact of the customer
  // `sIDCliente` (none when it has none) and answers True. A failure is shown ("Ocurrió el
  // siguiente Error: ...") and answers False, so that a caller inside a transaction stops without
  // a second message.
  bool Actualiza_Datos(std::string_view sIDCliente);

 private:
  std::shared_ptr<forms::XArray> arreglo_;
};
