/*
 * Reads, searches, saves, registers and deletes customer rows of a_client on the shared
 * connection, with every value sent as a bound parameter. The two column tables below drive the
 * work: kLectura maps every column onto a property for the loads, and kEscritura lists what Guarda
 * writes back. A save that needs no second read goes TraeParaGuardar first, which keeps its
 * updatable result set in leido_, then Guarda with Clave unchanged, which uses that set once.
 * Guarda hands a key with no row and type "A" to Agrega_Cliente, where the database assigns the
 * key.
 */
#include "customers/a_client.h"

#include <exception>
#include <optional>

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The key as the table compares it: stored keys hold no trailing blanks.
std::string llave(std::string_view clave) { return vb::RTrim(clave); }
// Cleans the key with Publico::LimpiaCadena before trimming, so a look-up by this form can match
// where llave alone would not. Trae, TraeParaGuardar and tiene_cartera use it, while Guarda,
// existe_rfc and elimina use llave.
std::string llaveLimpia(std::string_view clave) { return vb::RTrim(Publico::LimpiaCadena(clave)); }

// Agrega_Cliente sends its four dates as text in this day/month/year form, not as date values.
std::string fechaTexto(const vb::Date& fecha) { return vb::Format(vb::Variant(fecha), "dd/mm/yyyy"); }

using C = a_client;

// Every column, in table order, as a load reads it: a Null text reads as "", a Null date,
// Integer or follow-up flag leaves the property as it was.
const db::Columns<a_client> kLectura{
    {"clave", &C::Clave, db::NullAsEmpty},         {"razon", &C::Razon, db::NullAsEmpty},
    {"abrev", &C::abrev, db::NullAsEmpty},         {"direccio", &C::Direccio, db::NullAsEmpty},
    {"ciudad", &C::Ciudad, db::NullAsEmpty},       {"cp", &C::CP, db::NullAsEmpty},
    {"represen", &C::represen, db::NullAsEmpty},   {"puesto", &C::PUESTO, db::NullAsEmpty},
    {"fecalt", &C::fecalt, db::NullKeeps},         {"rfc", &C::RFC, db::NullAsEmpty},
    {"telofic", &C::telofic, db::NullAsEmpty},     {"fax", &C::Fax, db::NullAsEmpty},
    {"zona", &C::zona, db::NullAsEmpty},           {"telcasa", &C::telcasa, db::NullAsEmpty},
    {"e_civil", &C::e_civil, db::NullAsEmpty},     {"fech_nac", &C::fech_nac, db::NullKeeps},
    {"fech_mat", &C::fech_mat, db::NullKeeps},     {"sexo", &C::sexo, db::NullAsEmpty},
    {"nomconyu", &C::nomconyu, db::NullAsEmpty},   {"fnac_con", &C::fnac_con, db::NullKeeps},
    {"empre_cl", &C::empre_cl, db::NullAsEmpty},   {"dom_emp", &C::dom_emp, db::NullAsEmpty},
    {"giro_emp", &C::giro_emp, db::NullAsEmpty},   {"profesio", &C::profesio, db::NullAsEmpty},
    {"stat", &C::stat, db::NullAsEmpty},           {"tipopers", &C::tipopers, db::NullAsEmpty},
    {"aval", &C::AVAL, db::NullAsEmpty},           {"carapli", &C::carapli, db::NullAsEmpty},
    {"opcom_num1", &C::opcom_num1, db::NullKeeps}, {"opcom_alf1", &C::opcom_alf1, db::NullAsEmpty},
    {"opcom_pre1", &C::opcom_pre1, db::NullAsEmpty}, {"agente", &C::agente, db::NullAsEmpty},
    {"prefijo", &C::Prefijo, db::NullAsEmpty},     {"estado", &C::Estado, db::NullAsEmpty},
    {"colonia", &C::Colonia, db::NullAsEmpty},     {"apepat", &C::apepat, db::NullAsEmpty},
    {"apemat", &C::apemat, db::NullAsEmpty},       {"nombre", &C::Nombre, db::NullAsEmpty},
    {"autcre", &C::autcre, db::NullAsEmpty},       {"calexp", &C::calexp, db::NullAsEmpty},
    {"nivmoro", &C::nivmoro, db::NullKeeps},       {"numfirmas", &C::numfirmas, db::NullKeeps},
    {"claveant", &C::claveant, db::NullAsEmpty},   {"numext", &C::NumExt, db::NullAsEmpty},
    {"numint", &C::NumInt, db::NullAsEmpty},       {"pais", &C::Pais, db::NullAsEmpty},
    {"telcel", &C::Telcel, db::NullAsEmpty},       {"email", &C::Email, db::NullAsEmpty},
    {"tarjeta", &C::Tarjeta, db::NullAsEmpty},     {"usuario", &C::sUsuario, db::NullAsEmpty},
    {"tipocliente", &C::TipoCliente, db::NullAsEmpty}, {"adenda", &C::Adenda, db::NullAsEmpty},
    {"notas", &C::Notas, db::NullAsEmpty},         {"seguimiento", &C::Seguimiento, db::NullKeeps},
};

// The columns a save writes from the properties. Usuario is written too, with the signed-in
// user; the twelve address and contact columns go to G_actual_datos_cliente; claveant is
// written by nothing.
const db::Columns<a_client> kEscritura{
    {"clave", &C::Clave},           {"razon", &C::Razon},         {"abrev", &C::abrev},
    {"represen", &C::represen},     {"puesto", &C::PUESTO},       {"fecalt", &C::fecalt},
    {"rfc", &C::RFC},               {"fax", &C::Fax},             {"zona", &C::zona},
    {"e_civil", &C::e_civil},       {"fech_nac", &C::fech_nac},   {"fech_mat", &C::fech_mat},
    {"sexo", &C::sexo},             {"nomconyu", &C::nomconyu},   {"fnac_con", &C::fnac_con},
    {"empre_cl", &C::empre_cl},     {"dom_emp", &C::dom_emp},     {"giro_emp", &C::giro_emp},
    {"profesio", &C::profesio},     {"stat", &C::stat},           {"tipopers", &C::tipopers},
    {"aval", &C::AVAL},             {"carapli", &C::carapli},     {"opcom_num1", &C::opcom_num1},
    {"opcom_alf1", &C::opcom_alf1}, {"opcom_pre1", &C::opcom_pre1}, {"agente", &C::agente},
    {"prefijo", &C::Prefijo},       {"apepat", &C::apepat},       {"apemat", &C::apemat},
    {"nombre", &C::Nombre},         {"autcre", &C::autcre},       {"calexp", &C::calexp},
    {"nivmoro", &C::nivmoro},       {"numfirmas", &C::numfirmas}, {"tarjeta", &C::Tarjeta},
    {"tipocliente", &C::TipoCliente}, {"adenda", &C::Adenda},     {"notas", &C::Notas},
    {"seguimiento", &C::Seguimiento},
};

}  // namespace

// Answers whether a row came back, whatever was read from it.
bool a_client::Trae(std::string_view strclave) {
  db::Resultset rs;
  bool encontrado = false;
  try {
    rs = Publico::vg_Conexion->openResultset("SELECT * FROM a_client WHERE clave = $1", {llaveLimpia(strclave)},
                                             db::CursorType::ForwardOnly);
    // A result set that is at both its start and its end holds no row; the other methods test
    // emptiness the same way.
    encontrado = !(rs.bof() && rs.eof());
  } catch (const std::exception&) {
    encontrado = false;  // a failed look-up answers as a missing customer
  }
  if (!encontrado) {
    // Clave is saved from this object, not taken from strclave, because the reset on the next line
    // wipes every member.
    const std::string clave = Clave;
    const vb::Date hoy = Publico::vg_FechaServidor.dateOnly();
    *this = a_client{};
    Clave = clave;
    fecalt = fech_nac = fech_mat = fnac_con = hoy;
    opcom_alf1 = vb::UCase(Publico::vg_Usuario);
    opcom_pre1 = "P";
    Seguimiento = "S";
    return false;
  }
  try {
    // Clave itself is among the columns read, so after a hit it holds the stored key, not strclave
    // as given.
    kLectura.read(rs, *this);
  } catch (const std::exception&) {
    // The row was found: what could not be read stays as it was.
  }
  return true;
}

// Unlike Trae, a failure to open the result set is not caught here and reaches the caller.
bool a_client::TraeParaGuardar(std::string_view strclave) {
  // Drops any set kept by an earlier call before reading again.
  leido_.reset();
  // A keyset cursor named for the table gives a result set Guarda can edit in place. It is held by
  // shared_ptr so it can be kept in leido_ after this call returns.
  auto rs = std::make_shared<db::Resultset>(Publico::vg_Conexion->openResultset(
      "SELECT * FROM a_client WHERE clave = $1", {llaveLimpia(strclave)}, db::CursorType::Keyset, "a_client"));
  // For a missing key Trae runs its own look-up and fills the defaults, and this returns False
  // with nothing kept.
  if (rs->bof() && rs->eof()) return Trae(strclave);
  try {
    kLectura.read(*rs, *this);
  } catch (const std::exception&) {
    // The row was found: what could not be read stays as it was.
  }
  leido_ = std::move(rs);
  // Records the key as read from the row, so Guarda reuses the set only while Clave still equals
  // it.
  claveLeida_ = Clave;
  return true;
}

db::Resultset a_client::lista(std::string_view Campo, std::string_view str_valor) {
  // A column name cannot be a bound parameter, so Campo is checked against kLectura's names. Only
  // a name db::orderBy returns from that list is pasted into the SQL text.
  const std::optional<std::string> columna = db::orderBy(Campo, db::OrderForm::Column, kLectura.names());
  if (!columna) throw db::Error(db::ErrorKind::Usage, "La columna '" + std::string(Campo) + "' no existe en a_client");
  // Casting the column to text lets numeric and date columns be searched as well. The citext casts
  // make the LIKE ignore case, and the value is wrapped in % so it matches anywhere in the column.
  return Publico::vg_Conexion->openResultset("SELECT * FROM a_client WHERE CAST(" + *columna +
                                                 " AS text)::citext LIKE ('%' || $1 || '%')::citext ORDER BY " +
                                                 *columna,
                                             {Publico::LimpiaCadena(str_valor)}, db::CursorType::Static);
}

std::string a_client::traexdescrip(std::string_view Descrip) {
  // Blank input answers "" without reaching the database.
  if (vb::Trim(Descrip).empty()) return {};
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT clave FROM a_client WHERE rtrim(razon)::citext = rtrim($1)::citext",
        {Publico::LimpiaCadena(Descrip)}, db::CursorType::ForwardOnly);
    if (rs.eof()) return {};
    // With several customers of the same name, the first row returned gives the key.
    return Publico::ValidaNulo(rs.value(0));
  } catch (const std::exception&) {
    return {};
  }
}

bool a_client::tiene_cartera(std::string_view strclave) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT 1 FROM a_clienc WHERE clave = $1 LIMIT 1",
                                                         {llaveLimpia(strclave)}, db::CursorType::ForwardOnly);
  // Only whether any row exists matters; LIMIT 1 stops the scan at the first account.
  return !(rs.bof() && rs.eof());
}

std::string a_client::Trae_Primero() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT clave FROM a_client ORDER BY clave ASC LIMIT 1");
  // Reads the first row with no emptiness check, so what an empty table gives depends on rs.value.
  return rs.value("clave").toString();
}

std::string a_client::Trae_Ultimo() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT clave FROM a_client ORDER BY clave DESC LIMIT 1");
  return rs.value("clave").toString();
}

std::string a_client::Asigna_Clave() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT asigcvecli FROM daempres");
  return rs.value("asigcvecli").toString();
}

bool a_client::existe_rfc(const vb::Variant& vrfc) {
  // Only trailing blanks are trimmed from the RFC, with no LimpiaCadena cleaning, so the
  // comparison is on the text as given.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT clave FROM a_client WHERE rfc = $1 ORDER BY clave ASC LIMIT 1", {llave(vrfc.toString())},
      db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) return false;
  const std::string otro = rs.value("clave").toString();
  // The set is closed before the message box so it is not held open while the user reads it.
  rs.close();
  // Only the lowest key holding the RFC is compared. When that key is this customer, the answer is
  // False even if a higher key also holds it.
  if (otro == Clave) return false;
  Publico::Aviso("El RFC Ya Existe en el Catalogo y Corresponde al Cliente: " + otro,
                 forms::vbInformation | forms::vbOKOnly);
  return true;
}

std::string a_client::traexnombres(const vb::Variant& nombre, const vb::Variant& paterno, std::string_view materno) {
  try {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT clave FROM a_client WHERE rtrim(nombre)::citext = rtrim($1)::citext"
        " AND rtrim(apepat)::citext = rtrim($2)::citext AND rtrim(apemat)::citext = rtrim($3)::citext",
        {Publico::LimpiaCadena(nombre.toString()), Publico::LimpiaCadena(paterno.toString()),
         Publico::LimpiaCadena(materno)},
        db::CursorType::ForwardOnly);
    if (rs.eof()) return {};
    return Publico::ValidaNulo(rs.value(0));
  } catch (const std::exception&) {
    return {};
  }
}

void a_client::Guarda(std::string_view vtipo, std::int16_t iArea) {
  db::Connection& cn = *Publico::vg_Conexion;
  db::Resultset rs;
  // The kept set is used only when TraeParaGuardar read this same key. Otherwise the row is read
  // afresh by the key with trailing blanks trimmed.
  if (leido_ && claveLeida_ == Clave)
    rs = std::move(*leido_);
  else
    rs = cn.openResultset("SELECT * FROM a_client WHERE clave = $1", {llave(Clave)}, db::CursorType::Keyset,
                          "a_client");
  // Whichever path was taken, the kept set is consumed by this one save.
  leido_.reset();
  const bool nuevo = rs.bof() && rs.eof();
  // A registration goes through Agrega_Cliente outside the transaction below, and Guarda writes
  // neither the address nor G_actual_datos_cliente itself.
  if (nuevo && vtipo == "A") {
    rs.close();
    Agrega_Cliente();
    return;
  }
  // The row and its address reach the database together or not at all.
  db::Transaction transaccion(cn);
  if (nuevo)
    rs.addNew();
  else
    rs.edit();
  kEscritura.write(*this, rs);
  // The Usuario column takes the signed-in user, so whatever sUsuario holds is never saved.
  rs.setValue("usuario", Publico::vg_Usuario);
  rs.update();
  rs.close();
  // The address, phones and e-mail are queued with executeLater rather than run at once. "D" and
  // the trailing 1 are passed as given, between iArea, the key, the user and the workstation
  // address.
  cn.executeLater(
      "SELECT g_actual_datos_cliente($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18)",
      {"D", iArea, Clave, Direccio, NumExt, NumInt, Colonia, Ciudad, Estado, Pais, CP, telofic, telcasa, Telcel, Email,
       Publico::vg_Usuario, Publico::vg_IP, std::int16_t{1}});
  transaccion.commit();
}

void a_client::Agrega_Cliente() {
  std::string clave;
  {
    // The block scope closes the result set before the message is shown.
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT a_agrega_cliente($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19,"
        " $20, $21, $22, $23, $24, $25, $26, $27, $28, $29, $30, $31, $32, $33, $34, $35, $36, $37, $38, $39, $40,"
        " $41, $42, $43, $44, $45, $46, $47, $48, $49, $50, $51, $52)",
        {Razon,    abrev,      Direccio,   Ciudad,   CP,       represen, PUESTO,   fechaTexto(fecalt),
         RFC,      telofic,    Fax,        zona,     telcasa,  e_civil,  fechaTexto(fech_nac), fechaTexto(fech_mat),
         sexo,     nomconyu,   fechaTexto(fnac_con), empre_cl, dom_emp, giro_emp, profesio, stat,
         tipopers, AVAL,       carapli,    opcom_num1, opcom_alf1, opcom_pre1, agente, Prefijo,
         Estado,   Colonia,    apepat,     apemat,   Nombre,   autcre,   calexp,   nivmoro,
         numfirmas, NumExt,    NumInt,     Pais,     Telcel,   Email,    Tarjeta,  Publico::vg_Usuario,
         TipoCliente, Adenda,  Notas,      Seguimiento},
        db::CursorType::ForwardOnly);
    // The function's single result column is the key the database assigned.
    clave = rs.value(0).toString();
  }
  Publico::Aviso("Se Asignó la Clave Num. " + clave + " al Cliente: " + Razon, forms::vbInformation | forms::vbOKOnly);
  // Clave changes only after the call and the message have both succeeded, so an error leaves it
  // as it was.
  Clave = clave;
}

void a_client::elimina() {
  // An empty key has no row to archive, so nothing is done.
  if (Clave.empty()) return;
  // Any failure is shown, and then neither the archive row nor the delete has happened.
  core::Protegido([this] {
    db::Connection& cn = *Publico::vg_Conexion;
    db::Transaction transaccion(cn);
    // The summary is copied from the row as it stands, locked until the delete.
    const std::int64_t archivados = cn.execute(
        "INSERT INTO a_client_elim (tipo, clave, razon, direccio, ciudad, cp, fecalt, rfc, tipopers, carapli, agente,"
        " estado, colonia, claveant, usuario, ip, fecha)"
        " SELECT '0', $1, coalesce(razon, ''), coalesce(direccio, ''), coalesce(ciudad, ''), coalesce(cp, ''), fecalt,"
        " coalesce(rfc, ''), coalesce(tipopers, ''), coalesce(carapli, ''), coalesce(agente, ''),"
        " coalesce(estado, ''), coalesce(colonia, ''), coalesce(claveant, ''), $2, $3, localtimestamp"
        " FROM a_client WHERE clave = $1 FOR UPDATE",
        {llave(Clave), vb::UCase(Publico::vg_Usuario), Publico::vg_IP});
    // No row copied means the customer is already gone. The empty transaction is committed before
    // the message, and no DELETE is sent.
    if (archivados == 0) {
      transaccion.commit();
      Publico::Aviso("Este registro ya fue eliminado...", forms::vbInformation | forms::vbOKOnly);
      return;
    }
    // Runs inside the same transaction as the archive insert, on the row FOR UPDATE locked.
    cn.execute("DELETE FROM a_client WHERE clave = $1", {llave(Clave)});
    transaccion.commit();
  })();
}
