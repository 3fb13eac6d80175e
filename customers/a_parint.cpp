/*
 * Reads and writes rows of a_parint on the shared connection, each member with its own result set
 * or statement and bound parameters. The column tables kColumnas and kMovto map result columns
 * onto the object's fields when reading, and map the fields back when writing. The look-ups (Trae,
 * existe_placa, existe_Movto) fill fields from a found row. The saving and deleting members use
 * those same fields as their key, so a caller loads or sets the key fields before Guarda, elimina,
 * Guarda_Movto or elimina_Movto. Lista_Conceptos builds its query from its arguments and pours the
 * rows into the shared Arreglo array.
 */
#include "customers/a_parint.h"

#include <exception>

#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

namespace {

// The 14 columns, the key first. The key and almacen never hold a Null (the table refuses one);
// the others read a Null as "".
const db::Columns<a_parint> kColumnas{
    {"modulo", &a_parint::Modulo, db::NullAsEmpty},
    {"tipuni", &a_parint::TipUni, db::NullAsEmpty},
    {"tipven", &a_parint::tipven, db::NullAsEmpty},
    {"venta", &a_parint::venta, db::NullAsEmpty},
    {"forma", &a_parint::Forma, db::NullAsEmpty},
    {"almacen", &a_parint::almacen},
    {"cartera", &a_parint::Cartera, db::NullAsEmpty},
    {"cargo", &a_parint::cargo, db::NullAsEmpty},
    {"nocre", &a_parint::nocre, db::NullAsEmpty},
    {"nocar", &a_parint::nocar, db::NullAsEmpty},
    {"pago", &a_parint::pago, db::NullAsEmpty},
    {"uniusa", &a_parint::uniusa, db::NullAsEmpty},
    {"platen", &a_parint::platen, db::NullAsEmpty},
    {"financ", &a_parint::financ, db::NullAsEmpty},
};

// What the look-up of a cash-desk row loads.
const db::Columns<a_parint> kMovto{
    {"modulo", &a_parint::Modulo},
    {"cargo", &a_parint::cargo, db::NullAsEmpty},
    {"pago", &a_parint::pago, db::NullAsEmpty},
    {"cartera", &a_parint::Cartera, db::NullAsEmpty},
    {"almacen", &a_parint::almacen},
};

// Six bound values in the order modulo, tipuni, tipven, venta, forma, almacen. Trae and Guarda
// pass theirs in this same order, and so does elimina's own copy of the WHERE text, so a change
// here must reorder all three.
constexpr const char* kLlave =
    "SELECT * FROM a_parint WHERE modulo = $1 AND tipuni = $2 AND tipven = $3 AND venta = $4 AND forma = $5"
    " AND almacen = $6";
// The module is fixed to 'C' in the text, so only almacen ($1) and tipven ($2) are bound. A row of
// another module with the same cashier and concept is never found here.
constexpr const char* kLlaveMovto = "SELECT * FROM a_parint WHERE modulo = 'C' AND almacen = $1 AND tipven = $2";

// Every query goes through Publico::vg_Conexion, so it must be open before any member is called.
db::Connection& conexion() { return *Publico::vg_Conexion; }

}  // namespace

std::shared_ptr<forms::XArray> a_parint::Arreglo() {
  // Created on first use so that Lista_Conceptos and a grid bound to it share one object. The
  // ReDim in Lista_Conceptos resizes this same array, so a grid bound earlier sees the new rows.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

db::Resultset a_parint::lista(std::string_view strmodulo) {
  // A static cursor lets the caller move back and forth over the rows, ordered by almacen and then
  // cartera.
  return conexion().openResultset("SELECT * FROM a_parint WHERE modulo = $1 ORDER BY almacen, cartera",
                                  {std::string(strmodulo)}, db::CursorType::Static);
}

bool a_parint::Trae(std::string_view strmodulo, std::string_view strtipuni, std::string_view strtipven,
                    std::string_view strventa, std::string_view strforma, std::int16_t intalmacen) {
  db::Resultset rs = conexion().openResultset(
      kLlave,
      {std::string(strmodulo), Publico::LimpiaCadena(strtipuni), Publico::LimpiaCadena(strtipven),
       Publico::LimpiaCadena(strventa), Publico::LimpiaCadena(strforma), intalmacen},
      db::CursorType::ForwardOnly);
  // Begin and end of file together mean an empty result. Clearing here means that reading Cartera
  // after a miss gives "", not the portfolio of the row loaded before.
  if (rs.bof() && rs.eof()) {
    Cartera.clear();
    cargo.clear();
    nocre.clear();
    nocar.clear();
    pago.clear();
    uniusa.clear();
    platen.clear();
    financ.clear();
    return false;
  }
  // The key fields are read too, so they take the row's stored values in place of whatever the
  // object held before.
  kColumnas.read(rs, *this);
  return true;
}

bool a_parint::existe_placa(std::string_view strmodulo, std::string_view strtipven, std::int16_t intaller) {
  // Only cartera is selected; when several rows match, the first one read supplies the portfolio.
  db::Resultset rs = conexion().openResultset(
      "SELECT cartera FROM a_parint WHERE modulo = $1 AND tipven = $2 AND almacen = $3",
      {std::string(strmodulo), Publico::LimpiaCadena(strtipven), intaller}, db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    Cartera.clear();
    return false;
  }
  Cartera = Publico::ValidaNulo(rs.value(0));
  return true;
}

void a_parint::Guarda() {
  if (TipUni.empty()) return;
  // A keyset cursor lets the same result set both detect the row and be edited. The key values are
  // bound as the fields hold them, not passed through LimpiaCadena as Trae does.
  db::Resultset rs =
      conexion().openResultset(kLlave, {Modulo, TipUni, tipven, venta, Forma, almacen}, db::CursorType::Keyset);
  // An empty result means insert; otherwise the row found is edited in place.
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  kColumnas.write(*this, rs);
  rs.update();  // one statement: the 14 columns or none
}

void a_parint::elimina() {
  if (Modulo.empty()) return;
  // The key is bound as held, without cleaning, so it must already be in stored form, as after
  // Trae. The statement returns the count of rows removed.
  const std::int64_t borrados = conexion().execute(
      "DELETE FROM a_parint WHERE modulo = $1 AND tipuni = $2 AND tipven = $3 AND venta = $4 AND forma = $5"
      " AND almacen = $6",
      {Modulo, TipUni, tipven, venta, Forma, almacen});
  if (borrados == 0) Publico::Aviso("Este registro ya fue eliminado...", forms::vbInformation);
}

bool a_parint::existe_Movto(std::string_view sConcepto, std::int16_t iCajero) {
  // The cashier goes to $1 (almacen) and the concept to $2 (tipven), matching kLlaveMovto.
  db::Resultset rs = conexion().openResultset(kLlaveMovto, {iCajero, std::string(sConcepto)}, db::CursorType::ForwardOnly);
  // A forward-only set is at eof on opening only when it is empty.
  if (rs.eof()) {
    Cartera.clear();
    return false;
  }
  kMovto.read(rs, *this);
  return true;
}

void a_parint::Guarda_Movto() {
  try {
    // Looks up by the object's almacen and tipven within module 'C'. The write then stores the
    // object's own Modulo, so a Modulo other than "C" takes the row out of what this look-up and
    // existe_Movto find.
    db::Resultset rs = conexion().openResultset(kLlaveMovto, {almacen, tipven}, db::CursorType::Keyset);
    if (rs.bof() && rs.eof())
      rs.addNew();
    else
      rs.edit();
    kColumnas.write(*this, rs);
    rs.update();
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
  }
}

void a_parint::elimina_Movto() {
  // The first row of the cashier and concept, as the look-up finds it.
  const std::int64_t borrados = conexion().execute(
      "DELETE FROM a_parint WHERE ctid = (SELECT ctid FROM a_parint WHERE modulo = 'C' AND almacen = $1"
      " AND tipven = $2 LIMIT 1)",
      {almacen, tipven});
  if (borrados == 0) Publico::Aviso("El Registro No Existe en la BD...", forms::vbInformation);
}

bool a_parint::Lista_Conceptos(bool bConfigurados, std::string_view sConcepto, std::int16_t iCajero) {
  // The four texts of each row are joined by the query; a Null adds nothing to them.
  std::string sql;
  // Placeholders are numbered in the order values are added, and that order depends on the branch
  // taken.
  db::Params valores;
  if (bConfigurados) {
    sql =
        "SELECT coalesce(clave, '') || ' - ' || coalesce(concepto, ''),"
        " coalesce(cartera, '') || ' - ' || coalesce(desccartera, ''),"
        " coalesce(CASE WHEN coalesce(cargo, '') IN ('', '0') THEN pago ELSE cargo END, '') || ' - '"
        " || coalesce(desctipomov, ''),"
        " almacen"
        " FROM (SELECT C.descripcion AS concepto, C.clave, A.*,"
        " CASE A.cargo WHEN '' THEN (SELECT descrip FROM a_tipmov WHERE clave = A.pago)"
        " ELSE (SELECT descrip FROM a_tipmov WHERE clave = A.cargo) END AS desctipomov,"
        " CASE A.cartera WHEN '' THEN '' ELSE (SELECT descrip FROM a_carter WHERE clave = A.cartera) END"
        " AS desccartera"
        " FROM a_parint A INNER JOIN c_conceptos C ON A.tipven = C.clave";
    // Every cashier and every module for cashier 0; the description filter then joins the ON.
    if (iCajero != 0) {
      valores.add(iCajero);
      sql += " WHERE A.almacen = $1 AND C.modulo = 'C'";
    }
    if (!sConcepto.empty()) {
      valores.add(Publico::LimpiaCadena(sConcepto));
      // The placeholder number is the count of values already added. With cashier 5 and concept
      // "caja" the values are 5 and the cleaned text, giving $2. With cashier 0 the text is the
      // only value and becomes $1.
      sql += " AND C.descripcion LIKE ('%' || $" + std::to_string(valores.size()) + " || '%')::citext";
    }
    // The subquery is named q, and the outer select orders by its concept description.
    sql += ") q ORDER BY concepto";
  } else {
    sql =
        "SELECT coalesce(clave, '') || ' - ' || coalesce(descripcion, ''), '', '', ''"
        " FROM c_conceptos WHERE clave NOT IN (SELECT tipven FROM a_parint WHERE almacen = $1)"
        " AND modulo = 'C' AND status = 'A'";
    // The unconfigured list always binds the cashier as $1, including cashier 0.
    valores.add(iCajero);
  }
  db::Resultset rs = conexion().openResultset(sql, valores, db::CursorType::ForwardOnly);
  forms::XArray& arreglo = *Arreglo();
  // Rows 0 to -1 leave the array empty with four columns, so a query with no rows leaves an empty
  // list, not the previous one.
  arreglo.ReDim(0, -1, 0, 3);
  // Result columns 0 to 3 are copied into the array. The count of rows added decides the answer:
  // at least one gives true.
  return core::LlenaLista(arreglo, rs, {0, 1, 2, 3}) > 0;
}
