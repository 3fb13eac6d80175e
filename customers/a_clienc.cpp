#include "customers/a_clienc.h"

#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

constexpr std::string_view kTituloCartera = "Grupo Brimtal";

db::Resultset abreCuenta(std::string_view clave, std::string_view area, db::CursorType cursor) {
  return Publico::vg_Conexion->openResultset("SELECT * FROM a_clienc WHERE clave = $1 AND area = $2",
                                             {vb::RTrim(clave), vb::RTrim(area)}, cursor);
}

}  // namespace

bool a_clienc::Trae(std::string_view strarea, std::string_view strclave) {
  db::Resultset rs =
      abreCuenta(Publico::LimpiaCadena(strclave), Publico::LimpiaCadena(strarea), db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    condpago = 0;
    Descto = 0;
    diappago = 0;
    descpp = 0;
    limcre = {};
    salini = {};
    salact = {};
    debean = {};
    habean = {};
    debe = {};
    haber = {};
    saldo = {};
    PRECIO.clear();
    cuenta.clear();
    Tipo.clear();
    nota = 0;
    interes = {};
    req_ped.clear();
    ctaiva.clear();
    tipopro.clear();
    consigna.clear();
    firma.clear();
    tipocred = "E";
    Vigencia = vb::Date::noDate1980();
    return false;
  }
  auto texto = [&rs](std::string_view columna) { return Publico::ValidaNulo(rs.value(columna)); };
  auto importe = [&rs](std::string_view columna) { return rs.value(columna).toCurrency(); };
  auto importeONulo = [&rs](std::string_view columna) {
    const vb::Variant v = rs.value(columna);
    return v.isNull() ? vb::Currency{} : v.toCurrency();
  };
  auto sencillo = [&rs](std::string_view columna) { return static_cast<float>(rs.value(columna).toDouble()); };
  Area = texto("Area");
  Clave = texto("Clave");
  condpago = rs.value("condpago").toInteger();
  Descto = sencillo("Descto");
  diappago = rs.value("diappago").toInteger();
  descpp = sencillo("descpp");
  limcre = importe("limcre");
  salini = importe("salini");
  salact = importe("salact");
  debean = importe("debean");
  habean = importe("habean");
  debe = importeONulo("debe");
  haber = importeONulo("haber");
  saldo = importeONulo("saldo");
  PRECIO = texto("PRECIO");
  cuenta = texto("cuenta");
  Tipo = texto("Tipo");
  nota = rs.value("nota").toInteger();
  interes = importe("interes");
  req_ped = texto("req_ped");
  ctaiva = texto("ctaiva");
  tipopro = texto("tipopro");
  consigna = texto("consigna");
  firma = texto("firma");
  tipocred = texto("tipocred");
  Vigencia = rs.value("Vigencia").toDate();
  return true;
}

void a_clienc::elimina() {
  if (Clave.empty()) return;
  const std::int64_t borrados = Publico::vg_Conexion->execute(
      "DELETE FROM a_clienc WHERE clave = $1 AND area = $2", {vb::RTrim(Clave), vb::RTrim(Area)});
  if (borrados == 0)
    forms::MsgBox("Este registro ya fue eliminado...", forms::vbInformation | forms::vbOKOnly, kTituloCartera);
}

void a_clienc::Guarda() {
  if (Clave.empty()) return;
  db::Resultset rs = abreCuenta(Clave, Area, db::CursorType::Keyset);
  if (rs.bof() && rs.eof())
    rs.addNew();
  else
    rs.edit();
  rs.setValue("Area", Area);
  rs.setValue("Clave", Clave);
  rs.setValue("condpago", condpago);
  rs.setValue("Descto", Descto);
  rs.setValue("diappago", diappago);
  rs.setValue("descpp", descpp);
  rs.setValue("limcre", limcre);
  rs.setValue("salini", salini);
  rs.setValue("salact", salact);
  rs.setValue("debean", debean);
  rs.setValue("habean", habean);
  rs.setValue("debe", debe);
  rs.setValue("haber", haber);
  rs.setValue("saldo", saldo);
  rs.setValue("PRECIO", PRECIO);
  rs.setValue("cuenta", cuenta);
  rs.setValue("Tipo", Tipo);
  rs.setValue("nota", nota);
  rs.setValue("interes", interes);
  rs.setValue("req_ped", req_ped);
  rs.setValue("ctaiva", ctaiva);
  rs.setValue("tipopro", tipopro);
  rs.setValue("consigna", consigna);
  rs.setValue("firma", firma);
  rs.setValue("tipocred", tipocred);
  rs.setValue("Vigencia", Vigencia);
  rs.update();
  rs.close();
}
