/*
 * Reads and writes rows of v_colore: kColumnas maps its columns to the members for Trae's read and
 * Guarda's write, lista and ListaCons return static cursors, and ListaporPresen and FillporClave
 * fill the shared array from Arreglo with text rows. Guarda and elimina do nothing while Clave is
 * empty, and elimina answers database error 50009 with a box instead of passing it on.
 */
#include "catalogs/v_colore.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"

namespace {

// Only descrip and cve2 read a null as empty; the four key columns have no null rule.
const db::Columns<v_colore> kColumnas{
    {"nummod", &v_colore::nummod},
    {"cvemod", &v_colore::cvemod},
    {"tipo", &v_colore::Tipo},
    {"clave", &v_colore::Clave},
    {"descrip", &v_colore::Descrip, db::NullAsEmpty},
    {"cve2", &v_colore::cve2, db::NullAsEmpty},
};

// The key is bound as cvemod, clave, nummod, tipo in this order, unlike the member order of
// kColumnas; Trae, Guarda and elimina all follow it.
constexpr const char* kPorLlave =
    "SELECT * FROM v_colore WHERE cvemod = $1 AND clave = $2 AND nummod = $3 AND tipo = $4";

std::string comoTexto(std::string_view valor) { return std::string(valor); }

db::Resultset estatico(const std::string& sql, const db::Params& valores) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::Static);
  // An empty result is returned as it is; otherwise the cursor visits the last row and comes back
  // to the first before the caller gets it.
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

// Every box of this record carries v_colore::kTitulo as its title.
int aviso(std::string_view texto, int estilo) { return forms::MsgBox(texto, estilo, v_colore::kTitulo); }

}  // namespace

std::shared_ptr<forms::XArray> v_colore::Arreglo() {
  // Made once, on first use; every later call returns the same array, which llena fills.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

db::Resultset v_colore::lista() { return estatico("SELECT * FROM v_colore ORDER BY nummod, cvemod, tipo, clave", {}); }

db::Resultset v_colore::ListaCons(std::string_view sTipo, std::int16_t iNumMod, std::string_view sCveMod) {
  return estatico(
      "SELECT clave, descrip FROM v_colore WHERE tipo = $1 AND nummod = $2 AND cvemod = $3 ORDER BY descrip, clave",
      {std::string(sTipo), iNumMod, std::string(sCveMod)});
}

bool v_colore::Trae(std::int16_t intnummod, std::string_view strcvemod, std::string_view strtipo,
                    std::string_view strclave) {
  // Only Trae cleans the texts with LimpiaCadena; Guarda and elimina bind the members as they
  // stand.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      kPorLlave,
      {Publico::LimpiaCadena(strcvemod), Publico::LimpiaCadena(strclave), intnummod, Publico::LimpiaCadena(strtipo)},
      db::CursorType::ForwardOnly);
  // On a miss only Descrip and cve2 are cleared; the key members keep their earlier values, since
  // Trae never sets them from its arguments.
  if (rs.bof() && rs.eof()) {
    Descrip.clear();
    cve2.clear();
    return false;
  }
  // On a hit all six members are read, key columns included.
  kColumnas.read(rs, *this);
  return true;
}

bool v_colore::llena(const std::string& sql, const db::Params& valores) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
  const auto texto = [](const char* columna) { return core::ColumnaLista{columna, db::NullAsEmpty, comoTexto}; };
  // True when LlenaLista reports at least one row; each row holds the description first, then
  // nummod, cvemod, tipo and clave.
  return core::LlenaLista(*Arreglo(), rs,
                          {texto("descrip"), texto("nummod"), texto("cvemod"), texto("tipo"), texto("clave")}) > 0;
}

bool v_colore::ListaporPresen(std::int16_t iNumMod, std::string_view sCveMod, std::string_view sTipo) {
  return llena("SELECT * FROM v_colore WHERE nummod = $1 AND cvemod = $2 AND tipo = $3 ORDER BY clave",
               {iNumMod, std::string(sCveMod), std::string(sTipo)});
}

bool v_colore::FillporClave(std::int16_t iNumMod, std::string_view sCveMod, std::string_view sClave,
                            std::string_view sTipo) {
  return llena("SELECT * FROM v_colore WHERE nummod = $1 AND cvemod = $2 AND clave = $3 AND tipo = $4",
               {iNumMod, std::string(sCveMod), std::string(sClave), std::string(sTipo)});
}

void v_colore::Guarda() {
  if (Clave.empty()) return;
  // A keyset cursor on the key, so the same call can insert the row when it is missing or edit it
  // when it is there.
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorLlave, {cvemod, Clave, nummod, Tipo},
                                                         db::CursorType::Keyset);
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  kColumnas.write(*this, rs);
  // A new row and an edited one both take all six columns from the members.
  rs.update();
}

void v_colore::elimina() {
  if (Clave.empty()) return;
  try {
    // The count of deleted rows; 0 means no row had this key.
    if (Publico::vg_Conexion->execute(
            "DELETE FROM v_colore WHERE cvemod = $1 AND clave = $2 AND nummod = $3 AND tipo = $4",
            {cvemod, Clave, nummod, Tipo}) == 0)
      aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
  } catch (const db::Error& e) {
    // Any other database error goes on to the caller.
    if (e.number() != 50009) throw;
    aviso("El Color ya se encuentra en Unidades. No se puede Eliminar...", forms::vbCritical);
  }
}
