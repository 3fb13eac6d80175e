/*
 * Loads, lists, saves and deletes the vehicle models of v_modelo on the shared connection, keyed
 * by code and model-year number. kColumnas maps each column to a field for both Trae and Guarda,
 * and its names are the only ones lista accepts for ordering. The list behind Arreglo is created
 * on first use and survives Trae's reset. trae_modelos fills that list with the models one year
 * has and another lacks. Price updates are handed to a database function.
 */
#include "catalogs/v_modelo.h"

#include <optional>

#include "core/aviso.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// Every column, in the order a save writes them. The texts read a Null as empty; the numbers
// and amounts must hold a value.
const db::Columns<v_modelo> kColumnas{
    {"numero", &v_modelo::Numero},
    {"clave", &v_modelo::Clave, db::NullAsEmpty},
    {"descrip", &v_modelo::Descrip, db::NullAsEmpty},
    {"marca", &v_modelo::Marca, db::NullAsEmpty},
    {"tipo", &v_modelo::Tipo, db::NullAsEmpty},
    {"proce", &v_modelo::proce, db::NullAsEmpty},
    {"precio", &v_modelo::PRECIO},
    {"costo", &v_modelo::costo},
    {"capacida", &v_modelo::capacida, db::NullAsEmpty},
    {"tipocapa", &v_modelo::tipocapa, db::NullAsEmpty},
    {"cilindro", &v_modelo::cilindro},
    {"aplica", &v_modelo::aplica, db::NullAsEmpty},
    {"combusti", &v_modelo::combusti, db::NullAsEmpty},
    {"clasific", &v_modelo::clasific, db::NullAsEmpty},
    {"cvemodconta", &v_modelo::cvemodconta, db::NullAsEmpty},
    {"alias", &v_modelo::Alias, db::NullAsEmpty},
};

// Binds the code as $1 and the year as $2, and every caller passes them in that order.
constexpr const char* kPorLlave = "SELECT * FROM v_modelo WHERE clave = $1 AND numero = $2";

// Passed to LlenaLista so the numeric year lands in the list as text.
std::string comoTexto(std::string_view valor) { return std::string(valor); }

// The first column of the first row of `sql`, as text; nothing when there is no row.
std::optional<std::string> primero(const std::string& sql, const db::Params& valores) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
  if (rs.eof()) return std::nullopt;
  // Both callers coalesce their column, so any row found yields text, and an empty optional means
  // only that no row exists.
  return Publico::ValidaNulo(rs.value(0));
}

}  // namespace

std::shared_ptr<forms::XArray> v_modelo::Arreglo() {
  // Created on first read, so Trae, trae_modelos and outside callers share one array from then on.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

db::Resultset v_modelo::lista(std::string_view orden) {
  // The chosen column sorts first and clave breaks ties. For example, ordering by numero lists
  // year 24's models by code, then year 25's.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_modelo ORDER BY " + kColumnas.orderBy(orden, "v_modelo") + ", clave", {},
      db::CursorType::Static);
  if (!rs.eof()) {
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

bool v_modelo::Trae(std::int16_t intnumero, std::string_view strclave) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorLlave, {Publico::LimpiaCadena(strclave), intnumero},
                                                         db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    // A fresh object resets every field to its default. The key and the list are carried over, so
    // a failed lookup keeps them as they were.
    v_modelo vacio;
    vacio.Numero = Numero;
    vacio.Clave = Clave;
    // "0" is neither "S" nor "N", so a later Guarda of a new year inherits the flag from the
    // code's other years.
    vacio.aplica = "0";
    vacio.arreglo_ = std::move(arreglo_);
    *this = std::move(vacio);
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}

void v_modelo::elimina() {
  if (Clave.empty()) return;
  try {
    // execute returns the number of rows deleted. 0 means the model was already gone.
    if (Publico::vg_Conexion->execute("DELETE FROM v_modelo WHERE clave = $1 AND numero = $2", {Clave, Numero}) == 0)
      Publico::Aviso("Este Registro ya fue Eliminado...", forms::vbInformation);
  } catch (const db::Error& e) {
    // The database refuses with 50001 to 50003 while versions, colours or optional equipment still
    // name the model. Those refusals become boxes and the row stays; any other error is rethrown.
    switch (e.number()) {
      case 50001:
        Publico::Aviso("El Modelo ya se Encuentra en el Catálogo de Presentaciones.No se Puede Eliminar...",
                       forms::vbCritical);
        break;
      case 50002:
        Publico::Aviso("El Modelo ya se Encuentra en el Catálogo de Colores.No se Puede Eliminar...",
                       forms::vbCritical);
        break;
      case 50003:
        Publico::Aviso("El Modelo ya se Encuentra en el Catálogo de Equipo Opcional.No se Puede Eliminar...",
                       forms::vbCritical);
        break;
      default: throw;
    }
  }
}

void v_modelo::Guarda() {
  if (Clave.empty()) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset(kPorLlave, {Clave, Numero}, db::CursorType::Keyset);
  if (rs.bof() && rs.eof()) {
    // A new year of the code: what its other years already say.
    if (vb::Trim(cvemodconta).empty()) {
      // Sorting the coalesced keys in descending order takes the greatest one. If every other year
      // has a Null key, the result is "" and cvemodconta stays blank.
      if (auto mayor = primero("SELECT coalesce(cvemodconta, '') FROM v_modelo WHERE clave = $1"
                               " ORDER BY 1 DESC LIMIT 1",
                               {Clave}))
        cvemodconta = *mayor;
    }
    if (aplica != "S" && aplica != "N") {
      // The latest year decides. With year 24 at "N" and 25 at "S", a new year 26 gets "S". With
      // no other year, aplica keeps its value, for example "0".
      if (auto ultimo = primero("SELECT coalesce(aplica, 'S') FROM v_modelo WHERE clave = $1"
                                " ORDER BY numero DESC LIMIT 1",
                                {Clave}))
        aplica = *ultimo;
    }
    rs.addNew();
  } else {
    rs.edit();
  }
  kColumnas.write(*this, rs);
  rs.update();
}

void v_modelo::trae_modelos(std::int16_t intmodori, std::int16_t intmodnew, std::string_view sel,
                            std::string_view sCriterio) {
  // $3 is the mark every row carries: "S" gives "-1", and anything else, lowercase "s" included,
  // gives "0".
  db::Params valores{intmodori, intmodnew, std::string(sel == "S" ? "-1" : "0")};
  std::string sql =
      "SELECT numero, clave, descrip, $3::text AS marca FROM v_modelo"
      " WHERE numero = $1 AND clave NOT IN (SELECT clave FROM v_modelo WHERE numero = $2)";
  if (!sCriterio.empty()) {
    sql += " AND (clave LIKE '%' || $4 || '%' OR descrip LIKE '%' || $4 || '%')";
    // $4 is bound only together with its clause, so the parameters always match the placeholders.
    valores.add(std::string(sCriterio));
  }
  sql += " ORDER BY clave";
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
  // The list takes, in order: year as text, code, description and mark.
  core::LlenaLista(*Arreglo(), rs,
                   {{"numero", db::NullFails, comoTexto}, {"clave", db::NullAsEmpty}, {"descrip", db::NullAsEmpty},
                    "marca"});
}

void v_modelo::actualiza_precios_model(vb::Currency v_costo, vb::Currency v_venta) {
  Publico::vg_Conexion->execute("SELECT v_actualiza_precios_modelo($1, $2, $3, $4)", {Numero, Clave, v_costo, v_venta});
  // Shown only after the function returns, because an error from it leaves before this box.
  Publico::Aviso("Proceso Terminado...", forms::vbInformation);
}
