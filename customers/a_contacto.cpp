/*
 * Loads, lists, saves and deletes the contact persons of a customer in a_contacto on the shared
 * connection, with values bound as parameters. kFila maps the row for Trae and for Guarda, with
 * the key IDContacto handled apart. kPrincipal holds the narrower set of columns
 * Contacto_Principal loads. Lista_Contactos fills the array that Arreglo creates on first use.
 * Guarda, elimina and Actualiza_Datos change rows, and only Guarda groups its two writes in one
 * transaction.
 */
#include "customers/a_contacto.h"

#include <exception>

#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

namespace {

using C = A_Contacto;

// The row as Trae reads it: texts with a Null as "" (the key as 0); the dates, IDProspecto, sexo,
// Seguimiento and TelPrincipal keep their value on a Null. Every column but the key is the row
// Guarda writes.
const db::Columns<A_Contacto> kFila{
    {"IDCliente", &C::IDCliente, db::NullAsEmpty},
    {"Prefijo", &C::Prefijo, db::NullAsEmpty},
    {"NombreCompleto", &C::NombreCompleto, db::NullAsEmpty},
    {"Nombre", &C::Nombre, db::NullAsEmpty},
    {"ApPaterno", &C::ApPaterno, db::NullAsEmpty},
    {"ApMaterno", &C::ApMaterno, db::NullAsEmpty},
    {"TelefonoCasa", &C::TelefonoCasa, db::NullAsEmpty},
    {"TelefonoOficina", &C::TelefonoOficina, db::NullAsEmpty},
    {"TelefonoCelular1", &C::TelefonoCelular1, db::NullAsEmpty},
    {"TelefonoCelular2", &C::TelefonoCelular2, db::NullAsEmpty},
    {"Email1", &C::Email1, db::NullAsEmpty},
    {"Email2", &C::Email2, db::NullAsEmpty},
    {"Relacion", &C::Relacion, db::NullAsEmpty},
    {"FechaRegistro", &C::FechaRegistro, db::NullKeeps},
    {"UltAct", &C::UltAct, db::NullKeeps},
    {"UsuarioRegistro", &C::UsuarioRegistro, db::NullAsEmpty},
    {"UsuarioUltAct", &C::UsuarioUltAct, db::NullAsEmpty},
    {"IDProspecto", &C::IDProspecto, db::NullKeeps},
    {"Status", &C::Status, db::NullAsEmpty},
    {"Calle", &C::Calle, db::NullAsEmpty},
    {"NumExt", &C::NumExt, db::NullAsEmpty},
    {"NumInt", &C::NumInt, db::NullAsEmpty},
    {"Colonia", &C::Colonia, db::NullAsEmpty},
    {"CP", &C::CP, db::NullAsEmpty},
    {"Ciudad", &C::Ciudad, db::NullAsEmpty},
    {"Estado", &C::Estado, db::NullAsEmpty},
    {"Pais", &C::Pais, db::NullAsEmpty},
    {"Tarjeta", &C::Tarjeta, db::NullAsEmpty},
    {"sexo", &C::sexo, db::NullKeeps},
    {"FecNacimto", &C::FecNacimto, db::NullKeeps},
    {"Seguimiento", &C::Seguimiento, db::NullKeeps},
    {"TelPrincipal", &C::TelPrincipal, db::NullKeeps},
};

// What the principal contact's look-up loads: names, key and postal code must not be Null.
const db::Columns<A_Contacto> kPrincipal{
    {"NombreCompleto", &C::NombreCompleto},
    {"IDContacto", &C::IDContacto},
    {"Nombre", &C::Nombre},
    {"ApPaterno", &C::ApPaterno},
    {"ApMaterno", &C::ApMaterno},
    {"TelefonoCelular1", &C::TelefonoCelular1, db::NullAsEmpty},
    {"TelefonoCelular2", &C::TelefonoCelular2, db::NullAsEmpty},
    {"Email1", &C::Email1, db::NullAsEmpty},
    {"Email2", &C::Email2, db::NullAsEmpty},
    {"TelPrincipal", &C::TelPrincipal, db::NullAsEmpty},
    {"TelefonoCasa", &C::TelefonoCasa, db::NullAsEmpty},
    {"TelefonoOficina", &C::TelefonoOficina, db::NullAsEmpty},
    {"CP", &C::CP},
};

// Every method runs on the one shared connection held by Publico.
db::Connection& conexion() { return *Publico::vg_Conexion; }

// Turns a stored status into the text shown in the list; any other code, Null read as "" included,
// gives "".
std::string textoStatus(std::string_view status) {
  if (status == "A") return "A - Activo";
  if (status == "B") return "B - Bloqueado";
  if (status == "P") return "P - Principal";
  return {};
}

}  // namespace

std::shared_ptr<forms::XArray> A_Contacto::Arreglo() {
  // Created on first access, so the editor and Lista_Contactos share the same array.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

bool A_Contacto::Trae(std::int32_t iIDContacto) {
  try {
    db::Resultset rs = conexion().openResultset("SELECT * FROM a_contacto WHERE idcontacto = $1", {iIDContacto},
                                                db::CursorType::ForwardOnly);
    if (!rs.eof()) {
      // The key is read by itself because kFila leaves it out, so that Guarda never writes it.
      IDContacto = rs.value("IDContacto").toLong();
      // A read error after this point lands in the catch below. The object then falls to the
      // defaults and answers False even though the row exists.
      kFila.read(rs, *this);
      return true;
    }
  } catch (const std::exception&) {
    // A look-up that fails finds nothing.
  }
  // The defaults use the 1980 date, not the zero date a new object holds.
  const vb::Date sinFecha = vb::Date::noDate1980();
  IDContacto = 0;
  IDCliente.clear();
  Prefijo.clear();
  NombreCompleto.clear();
  Nombre.clear();
  ApPaterno.clear();
  ApMaterno.clear();
  TelefonoCasa.clear();
  TelefonoOficina.clear();
  TelefonoCelular1.clear();
  TelefonoCelular2.clear();
  Email1.clear();
  Email2.clear();
  Relacion.clear();
  FechaRegistro = sinFecha;
  UltAct = sinFecha;
  UsuarioRegistro.clear();
  UsuarioUltAct.clear();
  IDProspecto = 0;
  Status.clear();
  Calle.clear();
  NumExt.clear();
  NumInt.clear();
  Colonia.clear();
  CP.clear();
  Ciudad.clear();
  Estado.clear();
  Pais.clear();
  Tarjeta.clear();
  sexo.clear();
  FecNacimto = sinFecha;
  Seguimiento = "N";
  TelPrincipal = "N";
  return false;
}

void A_Contacto::Guarda(std::string_view vm_TipoPers) {
  // A contact needs a customer key, so without one nothing is written.
  if (IDCliente.empty()) return;
  db::Connection& cn = conexion();
  db::Transaction transaccion(cn);
  // Looking up IDContacto 0 finds no row, so a new contact is inserted.
  db::Resultset rs = cn.openResultset("SELECT * FROM a_contacto WHERE idcontacto = $1", {IDContacto},
                                      db::CursorType::Keyset);
  // A legal entity has one principal contact: the others become active.
  if (vm_TipoPers == "M" && Status == "P")
    cn.execute("UPDATE a_contacto SET status = 'A' WHERE idcliente = $1 AND status = 'P' AND idcontacto <> $2",
               {IDCliente, IDContacto});
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  // Writes every column but the key, IDCliente included, which moves the contact when IDCliente
  // has changed.
  kFila.write(*this, rs);
  rs.update();
  transaccion.commit();
}

void A_Contacto::elimina() {
  if (IDContacto == 0) return;
  try {
    // Zero deleted rows means the contact was already gone, which is reported, not treated as an
    // error.
    if (conexion().execute("DELETE FROM a_contacto WHERE idcontacto = $1", {IDContacto}) == 0)
      Publico::Aviso("Este registro ya fue eliminado...", forms::vbInformation);
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
  }
}

bool A_Contacto::Lista_Contactos(std::string_view sIDCliente) {
  db::Resultset rs = conexion().openResultset(
      "SELECT nombrecompleto, idcontacto, relacion, status FROM a_contacto WHERE idcliente = $1"
      " ORDER BY nombrecompleto, idcontacto",
      {std::string(sIDCliente)}, db::CursorType::ForwardOnly);
  forms::XArray& arreglo = *Arreglo();
  // Empties the array to no rows while keeping four columns, 0 to 3, so a customer with no
  // contacts leaves it empty.
  arreglo.ReDim(0, -1, 0, 3);
  const auto comoTexto = [](std::string_view texto) { return std::string(texto); };
  // LlenaLista returns the number of rows added, and any row at all makes the answer True. The key
  // goes in as text, and the status through textoStatus.
  return core::LlenaLista(arreglo, rs,
                          {{"NombreCompleto", db::NullFails},
                           {"IDContacto", db::NullFails, comoTexto},
                           {"Relacion", db::NullFails},
                           {"Status", db::NullAsEmpty, textoStatus}}) > 0;
}

bool A_Contacto::Contacto_Principal(std::string_view sCliente) {
  db::Resultset rs = conexion().openResultset(
      "SELECT * FROM a_contacto WHERE idcliente = $1 AND status = 'P' ORDER BY idcontacto LIMIT 1",
      {std::string(sCliente)}, db::CursorType::ForwardOnly);
  // No principal contact leaves every property untouched.
  if (rs.eof()) return false;
  // Only kPrincipal's thirteen columns are loaded, so the address fields and the rest keep their
  // earlier values.
  kPrincipal.read(rs, *this);
  return true;
}

void A_Contacto::Actualiza_Telcel(std::int32_t iIDContacto, std::string_view sTelcel2, std::string_view sEmail2) {
  conexion().execute("UPDATE a_contacto SET telefonocelular2 = $1, email2 = $2 WHERE idcontacto = $3",
                     {std::string(sTelcel2), std::string(sEmail2), iIDContacto});
}

db::Resultset A_Contacto::lista(std::string_view sCliente, bool SoloActivos) {
  // Only fixed text is appended to the SQL, and the customer key stays a bound parameter.
  return conexion().openResultset(std::string("SELECT * FROM a_contacto WHERE idcliente = $1") +
                                      (SoloActivos ? " AND status <> 'B'" : "") + " ORDER BY nombrecompleto",
                                  {std::string(sCliente)}, db::CursorType::Static);
}

bool A_Contacto::Actualiza_Datos(std::string_view sIDCliente) {
  try {
    // Changes only contacts with status 'P', and succeeds when the customer has none.
    conexion().execute(
        "UPDATE a_contacto SET calle = $1, numext = $2, numint = $3, colonia = $4, cp = $5, ciudad = $6,"
        " estado = $7, pais = $8, telefonocasa = $9, telefonooficina = $10, telefonocelular1 = $11, email1 = $12"
        " WHERE idcliente = $13 AND status = 'P'",
        {Calle, NumExt, NumInt, Colonia, CP, Ciudad, Estado, Pais, TelefonoCasa, TelefonoOficina, TelefonoCelular1,
         Email1, std::string(sIDCliente)});
    // True means no error occurred, not that any row changed.
    return true;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}
