/*
 * Loads, saves, deletes and lists rows of daempres for a g_empresas record, and reads a module's
 * version from g_modulos. Each method opens its own result set on the shared connection, through
 * abreEmpresa or a direct statement. The column table kColumnas maps each daempres column to its
 * member, and Trae, Guarda and lista all go through it, so a new column needs a member and one
 * entry there. Guarda and elimina act on the current Compania, set by a Trae that found a row or
 * by the caller.
 */
#include "core/g_empresas.h"

#include "core/aviso.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"

namespace Publico {
core::Lazy<g_empresas> vg_Empresa;
}

namespace {

// Every column must be non-Null.
const db::Columns<g_empresas> kColumnas{
    {"No_dist", &g_empresas::No_dist},
    {"Compania", &g_empresas::Compania},
    {"RazonSoc", &g_empresas::RazonSoc},
    {"Direccio", &g_empresas::Direccio},
    {"Ciudad", &g_empresas::Ciudad},
    {"CP", &g_empresas::CP},
    {"Telefono", &g_empresas::Telefono},
    {"Fax", &g_empresas::Fax},
    {"Tipdis", &g_empresas::Tipdis},
    {"Codact", &g_empresas::Codact},
    {"RFC", &g_empresas::RFC},
    {"Fecact", &g_empresas::Fecact},
    {"ConsClien", &g_empresas::ConsClien},
    {"asigcvecli", &g_empresas::asigcvecli},
    {"fiscales", &g_empresas::fiscales},
    {"regimss", &g_empresas::regimss},
    {"reinfon", &g_empresas::reinfon},
    {"Mensaje", &g_empresas::Mensaje},
    {"Colonia", &g_empresas::Colonia},
    {"sitioweb", &g_empresas::sitioweb},
    {"IDCliente", &g_empresas::IDCliente},
    {"correo", &g_empresas::correo},
    {"Estado", &g_empresas::Estado},
    {"NumExt", &g_empresas::NumExt},
    {"NumInt", &g_empresas::NumInt},
    {"URLcfd", &g_empresas::URLcfd},
    {"URLFtpExt", &g_empresas::URLFtpExt},
    {"UsuarioCfd", &g_empresas::UsuarioCfd},
    {"PassCfd", &g_empresas::PassCfd},
    {"Sucursales", &g_empresas::Sucursales},
    {"LeyRegimen", &g_empresas::LeyRegimen},
};

// Guarda and elimina ask for a Keyset cursor because Guarda edits the row in place; Trae reads
// once with ForwardOnly.
db::Resultset abreEmpresa(std::int16_t compania, db::CursorType cursor) {
  return Publico::vg_Conexion->openResultset("SELECT * FROM daempres WHERE compania = $1", {compania}, cursor);
}

}  // namespace

void g_empresas::Trae(std::int16_t intparametro) {
  db::Resultset rs = abreEmpresa(intparametro, db::CursorType::ForwardOnly);
  // No row: every property is reset, so no value of a previously loaded company survives; Compania
  // keeps its old value.
  if (rs.bof() && rs.eof()) {
    LeyRegimen.clear();
    Sucursales.clear();
    PassCfd.clear();
    UsuarioCfd.clear();
    URLFtpExt.clear();
    URLcfd.clear();
    Estado.clear();
    NumExt.clear();
    NumInt.clear();
    correo.clear();
    Mensaje.clear();
    reinfon.clear();
    regimss.clear();
    fiscales.clear();
    IDCliente.clear();
    sitioweb.clear();
    Colonia.clear();
    asigcvecli = "A";
    No_dist.clear();
    RazonSoc.clear();
    Direccio.clear();
    Ciudad.clear();
    CP.clear();
    Telefono.clear();
    Fax.clear();
    ConsClien = 1;
    Tipdis.clear();
    Codact.clear();
    RFC.clear();
    Fecact = Publico::vg_FechaServidor;
    return;
  }
  // Compania is among the mapped columns, so after a read the record names the row it came from.
  kColumnas.read(rs, *this);
}

void g_empresas::Guarda() {
  // 0 stands for no company, so nothing is looked up or written.
  if (Compania == 0) return;
  db::Resultset rs = abreEmpresa(Compania, db::CursorType::Keyset);
  if (rs.eof()) return;
  // Edit, copy every mapped column (Compania rewritten with its own value), then update stores the
  // row.
  rs.edit();
  kColumnas.write(*this, rs);
  rs.update();
  rs.close();
}

void g_empresas::elimina() {
  if (Compania == 0) return;
  db::Resultset rs = abreEmpresa(Compania, db::CursorType::Keyset);
  // The existence check comes first, so a row that is already gone gets the message instead of a
  // DELETE that removes nothing.
  if (rs.eof()) {
    Publico::Aviso("Este registro ya fue eliminado...", forms::vbInformation);
    return;
  }
  rs.close();
  Publico::vg_Conexion->execute("DELETE FROM daempres WHERE compania = $1", {Compania});
}

db::Resultset g_empresas::lista(std::string_view order) {
  return Publico::vg_Conexion->openResultset(
      "SELECT * FROM daempres ORDER BY " + kColumnas.orderBy(order, "daempres", db::OrderForm::ColumnsWithDirection),
      {}, db::CursorType::Static);
}

std::string g_empresas::traeVERSION(std::string_view cvemodulo) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_modulos WHERE cve_modulo = $1",
                                                         {std::string(cvemodulo)}, db::CursorType::ForwardOnly);
  // A module without a row yields "0"; one that exists yields its Version column as text.
  if (rs.eof()) return "0";
  return rs.value("Version").toString();
}
