/*
 * Loads, lists, saves and deletes the vehicle versions of v_presen on the shared connection, keyed
 * by code, version and model-year number. kColumnas maps the twelve columns both ways for Trae and
 * Guarda. The list behind Arreglo is made on first use, kept through Trae's reset, filled by
 * FillporClave and emptied by LimpiaArreglo. Every list query goes through estatico, so callers
 * get a static set with its row count known.
 */
#include "catalogs/v_presen.h"

#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The descriptions, abbreviations and interior read a Null as empty; the key, numbers and
// amounts must hold a value.
const db::Columns<v_presen> kColumnas{
    {"clave_num", &v_presen::Clave_Num},
    {"clave_alf", &v_presen::Clave_Alf},
    {"present", &v_presen::Present},
    {"descrip", &v_presen::Descrip, db::NullAsEmpty},
    {"abrev1", &v_presen::abrev1, db::NullAsEmpty},
    {"abrev2", &v_presen::abrev2, db::NullAsEmpty},
    {"num_id", &v_presen::num_id},
    {"puertas", &v_presen::puertas},
    {"economi", &v_presen::economi},
    {"costo", &v_presen::costo},
    {"venta", &v_presen::venta},
    {"interior", &v_presen::interior, db::NullAsEmpty},
};

// Bound as code, version and year, in that order, by both Trae and Guarda.
constexpr const char* kPorLlave = "SELECT * FROM v_presen WHERE clave_alf = $1 AND present = $2 AND clave_num = $3";

// Passed to LlenaLista so each column lands in the list as text.
std::string comoTexto(std::string_view valor) { return std::string(valor); }

// Static, moved to its last row and back so that its row count is known.
db::Resultset estatico(const std::string& sql, const db::Params& valores) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::Static);
  // The moves are skipped on an empty set, which stays at its end.
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

}  // namespace

std::shared_ptr<forms::XArray> v_presen::Arreglo() {
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

bool v_presen::FillporClave(std::int16_t iClaveNum, std::string_view sClaveAlf, std::string_view sPresent) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT clave_num, clave_alf, present, descrip FROM v_presen"
      " WHERE clave_num = $1 AND clave_alf = $2 AND present = $3",
      {iClaveNum, std::string(sClaveAlf), std::string(sPresent)}, db::CursorType::ForwardOnly);
  forms::XArray& arreglo = *Arreglo();
  // LlenaLista returns the number of rows it wrote, with the columns as description, year, code
  // and version.
  const int filas = core::LlenaLista(arreglo, rs,
                                     {{"descrip", db::NullAsEmpty, comoTexto},
                                      {"clave_num", db::NullFails, comoTexto},
                                      {"clave_alf", db::NullFails, comoTexto},
                                      {"present", db::NullFails, comoTexto}});
  // Resizing to the count found keeps exactly those rows. With none found, the upper bound is -1
  // and the list has no rows.
  arreglo.ReDim(0, filas - 1, 0, 4);
  return filas > 0;
}

void v_presen::LimpiaArreglo() { Arreglo()->ReDim(0, -1, 0, 3); }

db::Resultset v_presen::ListaporDescrip(std::string_view sDescrip) {
  // Only the server year and the years on either side are listed: in 2025 that is 25, 24 and 26.
  const int yy = Publico::vg_FechaServidor.year() % 100;
  std::string sql = "SELECT clave_num, clave_alf, present, descrip FROM v_presen WHERE ";
  db::Params valores{yy, yy - 1, yy + 1};
  if (!sDescrip.empty()) {
    // The trimmed text is matched as a prefix, so "SED" keeps descriptions starting with SED. %
    // and _ in it act as LIKE wildcards.
    sql += "descrip LIKE $4 || '%' AND ";
    valores.add(vb::Trim(sDescrip));
  }
  sql += "clave_num IN ($1, $2, $3) ORDER BY descrip";
  return estatico(sql, valores);
}

db::Resultset v_presen::lista() { return estatico("SELECT * FROM v_presen ORDER BY clave_num", {}); }

db::Resultset v_presen::lista_modelos(std::int16_t vnum) {
  return estatico("SELECT * FROM v_presen WHERE clave_num = $1 ORDER BY descrip", {vnum});
}

db::Resultset v_presen::Consulta(std::int16_t vClave, std::string_view vModelo) {
  return estatico("SELECT * FROM v_presen WHERE clave_num = $1 AND clave_alf = $2", {vClave, std::string(vModelo)});
}

bool v_presen::Trae(std::int16_t intcvenum, std::string_view strcvealf, std::string_view strpresent) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      kPorLlave, {Publico::LimpiaCadena(strcvealf), Publico::LimpiaCadena(strpresent), intcvenum},
      db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    v_presen vacio;
    vacio.Clave_Num = Clave_Num;
    // The key moves into the fresh object, so a failed lookup keeps the caller's key, and the list
    // is carried over as well.
    vacio.Clave_Alf = std::move(Clave_Alf);
    vacio.Present = std::move(Present);
    vacio.arreglo_ = std::move(arreglo_);
    *this = std::move(vacio);
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}

void v_presen::elimina() {
  if (Present.empty()) return;
  bool borrada = false;
  try {
    db::Connection& cn = *Publico::vg_Conexion;
    const db::Params llave{Clave_Alf, Present, Clave_Num};
    // The version and its equipment marks in v_eqoppre are deleted under one transaction.
    db::Transaction transaccion(cn);
    borrada = cn.execute("DELETE FROM v_presen WHERE clave_alf = $1 AND present = $2 AND clave_num = $3", llave) > 0;
    // Committed only when the version row was deleted. When no row is found, the marks are not
    // touched and nothing is committed.
    if (borrada) {
      cn.execute("DELETE FROM v_eqoppre WHERE clave_alf = $1 AND present = $2 AND clave_num = $3", llave);
      transaccion.commit();
    }
  } catch (const db::Error& e) {
    // 50005 and 50006 are the database's refusals while units or quotations name the version. Any
    // other database error is shown through DescripcionError rather than reaching the caller.
    switch (e.number()) {
      case 50005:
        Publico::Aviso("La presentación ya se encuentra en Unidades. No se puede Eliminar...", forms::vbCritical);
        break;
      case 50006:
        Publico::Aviso("La presentación ya se encuentra en Cotizaciones. No se puede Eliminar...", forms::vbCritical);
        break;
      default: forms::MsgBox(core::DescripcionError(e));
    }
    // After any error, the box for an already deleted record is skipped.
    return;
  }
  // No row deleted and no error means the version was already gone.
  if (!borrada) Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
}

void v_presen::Guarda() {
  // An empty version code means there is nothing to save.
  if (Present.empty()) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorLlave, {Clave_Alf, Present, Clave_Num},
                                                         db::CursorType::Keyset);
  // Adds the row when the key is missing and edits it otherwise. The mapped write then fills all
  // twelve columns before update.
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  kColumnas.write(*this, rs);
  rs.update();
}
