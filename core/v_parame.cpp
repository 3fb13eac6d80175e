/*
 * Reads and writes the parameter row of v_parame through one column map used in both directions,
 * so a column added to the map is both read and written. Trae copies the first row the query
 * returns into the properties. When the table is empty, Trae leaves the properties as they were.
 * Guarda writes every mapped property back into the first row it finds, or into a new row when the
 * table has none, and then closes its result set.
 */
#include "core/v_parame.h"

#include "core/login_state.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

namespace {

// Numbers, ivacpra, ReqProspecto and IntCxp must not be Null; the other texts read a Null as empty.
const db::Columns<v_parame> kColumnas{
    {"consusad", &v_parame::consusad},
    {"autofina", &v_parame::autofina},
    {"nuevosna", &v_parame::nuevosna},
    {"nuevosim", &v_parame::nuevosim},
    {"Facturas", &v_parame::Facturas},
    {"consepar", &v_parame::consepar, db::NullAsEmpty},
    {"conusado", &v_parame::conusado, db::NullAsEmpty},
    {"NotaCred", &v_parame::NotaCred},
    {"NotaCarg", &v_parame::NotaCarg},
    {"NotaGast", &v_parame::NotaGast},
    {"Descto", &v_parame::Descto, db::NullAsEmpty},
    {"acontras", &v_parame::acontras, db::NullAsEmpty},
    {"conadi", &v_parame::conadi, db::NullAsEmpty},
    {"carcre", &v_parame::carcre, db::NullAsEmpty},
    {"conc1", &v_parame::conc1},
    {"isan1", &v_parame::isan1},
    {"conc2", &v_parame::conc2},
    {"isan2", &v_parame::isan2},
    {"conc3", &v_parame::conc3},
    {"isan3", &v_parame::isan3},
    {"conc4", &v_parame::conc4},
    {"isan4", &v_parame::isan4},
    {"conc5", &v_parame::conc5},
    {"isan5", &v_parame::isan5},
    {"modisan", &v_parame::modisan, db::NullAsEmpty},
    {"limcre", &v_parame::limcre, db::NullAsEmpty},
    {"valcli", &v_parame::valcli, db::NullAsEmpty},
    {"costoaco", &v_parame::costoaco, db::NullAsEmpty},
    {"gentab", &v_parame::gentab, db::NullAsEmpty},
    {"pagares", &v_parame::pagares},
    {"comesp", &v_parame::comesp, db::NullAsEmpty},
    {"regcomp", &v_parame::regcomp, db::NullAsEmpty},
    {"ordcomp", &v_parame::ordcomp},
    {"folped", &v_parame::folped},
    {"Carfac", &v_parame::Carfac},
    {"folcafa", &v_parame::folcafa, db::NullAsEmpty},
    {"intcon", &v_parame::intcon, db::NullAsEmpty},
    {"intcxc", &v_parame::intcxc, db::NullAsEmpty},
    {"monpre", &v_parame::monpre, db::NullAsEmpty},
    {"desciesp", &v_parame::desciesp, db::NullAsEmpty},
    {"mudl", &v_parame::mudl},
    {"zentrol", &v_parame::zentrol},
    {"piva", &v_parame::piva},
    {"ivacpra", &v_parame::ivacpra},
    {"ReqProspecto", &v_parame::ReqProspecto},
    {"IntCxp", &v_parame::IntCxp},
};

}  // namespace

void v_parame::Trae() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_parame", {}, db::CursorType::ForwardOnly);
  // An empty table leaves every property as it was, so values set before Trae survive.
  if (rs.eof() || rs.bof()) return;
  kColumnas.read(rs, *this);
}

void v_parame::Guarda() {
  // With no WHERE clause the edit lands on the first row returned. Any other rows are left
  // untouched.
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_parame", {}, db::CursorType::Keyset);
  if (rs.eof() && rs.bof())
    rs.addNew();
  else
    rs.edit();
  kColumnas.write(*this, rs);
  rs.update();
  rs.close();
}
