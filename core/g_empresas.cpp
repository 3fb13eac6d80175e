#include "core/g_empresas.h"

#include "core/aviso.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"

namespace Publico {
core::Lazy<g_empresas> vg_Empresa;
}

namespace {

db::Resultset abreEmpresa(std::int16_t compania, db::CursorType cursor) {
  return Publico::vg_Conexion->openResultset("SELECT * FROM daempres WHERE compania = $1", {compania}, cursor);
}

}  // namespace

void g_empresas::Trae(std::int16_t intparametro) {
  db::Resultset rs = abreEmpresa(intparametro, db::CursorType::ForwardOnly);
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
  auto texto = [&rs](std::string_view columna) { return rs.value(columna).toString(); };
  No_dist = texto("No_dist");
  Compania = rs.value("Compania").toInteger();
  RazonSoc = texto("RazonSoc");
  Direccio = texto("Direccio");
  Ciudad = texto("Ciudad");
  CP = texto("CP");
  Telefono = texto("Telefono");
  Fax = texto("Fax");
  Tipdis = texto("Tipdis");
  Codact = texto("Codact");
  RFC = texto("RFC");
  Fecact = rs.value("Fecact").toDate();
  ConsClien = rs.value("ConsClien").toDouble();
  asigcvecli = texto("asigcvecli");
  fiscales = texto("fiscales");
  regimss = texto("regimss");
  reinfon = texto("reinfon");
  Mensaje = texto("Mensaje");
  Colonia = texto("Colonia");
  sitioweb = texto("sitioweb");
  IDCliente = texto("IDCliente");
  correo = texto("correo");
  Estado = texto("Estado");
  NumExt = texto("NumExt");
  NumInt = texto("NumInt");
  URLcfd = texto("URLcfd");
  URLFtpExt = texto("URLFtpExt");
  UsuarioCfd = texto("UsuarioCfd");
  PassCfd = texto("PassCfd");
  Sucursales = texto("Sucursales");
  LeyRegimen = texto("LeyRegimen");
}

void g_empresas::Guarda() {
  if (Compania == 0) return;
  db::Resultset rs = abreEmpresa(Compania, db::CursorType::Keyset);
  if (rs.eof()) return;
  rs.edit();
  rs.setValue("No_dist", No_dist);
  rs.setValue("Compania", Compania);
  rs.setValue("RazonSoc", RazonSoc);
  rs.setValue("Direccio", Direccio);
  rs.setValue("Ciudad", Ciudad);
  rs.setValue("CP", CP);
  rs.setValue("Telefono", Telefono);
  rs.setValue("Fax", Fax);
  rs.setValue("Tipdis", Tipdis);
  rs.setValue("Codact", Codact);
  rs.setValue("RFC", RFC);
  rs.setValue("Fecact", Fecact);
  rs.setValue("ConsClien", ConsClien);
  rs.setValue("asigcvecli", asigcvecli);
  rs.setValue("fiscales", fiscales);
  rs.setValue("regimss", regimss);
  rs.setValue("reinfon", reinfon);
  rs.setValue("Mensaje", Mensaje);
  rs.setValue("Colonia", Colonia);
  rs.setValue("sitioweb", sitioweb);
  rs.setValue("IDCliente", IDCliente);
  rs.setValue("correo", correo);
  rs.setValue("Estado", Estado);
  rs.setValue("NumExt", NumExt);
  rs.setValue("NumInt", NumInt);
  rs.setValue("URLcfd", URLcfd);
  rs.setValue("URLFtpExt", URLFtpExt);
  rs.setValue("UsuarioCfd", UsuarioCfd);
  rs.setValue("PassCfd", PassCfd);
  rs.setValue("Sucursales", Sucursales);
  rs.setValue("LeyRegimen", LeyRegimen);
  rs.update();
  rs.close();
}

void g_empresas::elimina() {
  if (Compania == 0) return;
  db::Resultset rs = abreEmpresa(Compania, db::CursorType::Keyset);
  if (rs.eof()) {
    Publico::Aviso("Este registro ya fue eliminado...", forms::vbInformation);
    return;
  }
  rs.close();
  Publico::vg_Conexion->execute("DELETE FROM daempres WHERE compania = $1", {Compania});
}

db::Resultset g_empresas::lista(std::string_view order) {
  return Publico::vg_Conexion->openResultset("SELECT * FROM daempres ORDER BY " + std::string(order), {},
                                             db::CursorType::Static);
}

std::string g_empresas::traeVERSION(std::string_view cvemodulo) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_modulos WHERE cve_modulo = $1",
                                                         {std::string(cvemodulo)}, db::CursorType::ForwardOnly);
  if (rs.eof()) return "0";
  return rs.value("Version").toString();
}
