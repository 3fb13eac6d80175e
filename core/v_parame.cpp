#include "core/v_parame.h"

#include "core/login_state.h"
#include "core/publico.h"
#include "platform/db/connection.h"

void v_parame::Trae() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_parame", {}, db::CursorType::ForwardOnly);
  if (rs.eof() || rs.bof()) return;
  consusad = rs.value("consusad").toLong();
  autofina = rs.value("autofina").toLong();
  nuevosna = rs.value("nuevosna").toLong();
  nuevosim = rs.value("nuevosim").toLong();
  Facturas = rs.value("Facturas").toLong();
  consepar = Publico::ValidaNulo(rs.value("consepar"));
  conusado = Publico::ValidaNulo(rs.value("conusado"));
  NotaCred = rs.value("NotaCred").toLong();
  NotaCarg = rs.value("NotaCarg").toLong();
  NotaGast = rs.value("NotaGast").toLong();
  Descto = Publico::ValidaNulo(rs.value("Descto"));
  acontras = Publico::ValidaNulo(rs.value("acontras"));
  conadi = Publico::ValidaNulo(rs.value("conadi"));
  carcre = Publico::ValidaNulo(rs.value("carcre"));
  conc1 = rs.value("conc1").toLong();
  isan1 = rs.value("isan1").toLong();
  conc2 = rs.value("conc2").toLong();
  isan2 = rs.value("isan2").toLong();
  conc3 = rs.value("conc3").toLong();
  isan3 = rs.value("isan3").toLong();
  conc4 = rs.value("conc4").toLong();
  isan4 = rs.value("isan4").toLong();
  conc5 = rs.value("conc5").toLong();
  isan5 = rs.value("isan5").toLong();
  modisan = Publico::ValidaNulo(rs.value("modisan"));
  limcre = Publico::ValidaNulo(rs.value("limcre"));
  valcli = Publico::ValidaNulo(rs.value("valcli"));
  costoaco = Publico::ValidaNulo(rs.value("costoaco"));
  gentab = Publico::ValidaNulo(rs.value("gentab"));
  pagares = rs.value("pagares").toLong();
  comesp = Publico::ValidaNulo(rs.value("comesp"));
  regcomp = Publico::ValidaNulo(rs.value("regcomp"));
  ordcomp = rs.value("ordcomp").toLong();
  folped = rs.value("folped").toLong();
  Carfac = rs.value("Carfac").toLong();
  folcafa = Publico::ValidaNulo(rs.value("folcafa"));
  intcon = Publico::ValidaNulo(rs.value("intcon"));
  intcxc = Publico::ValidaNulo(rs.value("intcxc"));
  monpre = Publico::ValidaNulo(rs.value("monpre"));
  desciesp = Publico::ValidaNulo(rs.value("desciesp"));
  mudl = rs.value("mudl").toDouble();
  zentrol = rs.value("zentrol").toLong();
  piva = rs.value("piva").toCurrency();
  ivacpra = rs.value("ivacpra").toString();
  ReqProspecto = rs.value("ReqProspecto").toString();
  IntCxp = rs.value("IntCxp").toString();
}

void v_parame::Guarda() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_parame", {}, db::CursorType::Keyset);
  if (rs.eof() && rs.bof())
    rs.addNew();
  else
    rs.edit();
  rs.setValue("consusad", consusad);
  rs.setValue("autofina", autofina);
  rs.setValue("nuevosna", nuevosna);
  rs.setValue("nuevosim", nuevosim);
  rs.setValue("Facturas", Facturas);
  rs.setValue("consepar", consepar);
  rs.setValue("conusado", conusado);
  rs.setValue("NotaCred", NotaCred);
  rs.setValue("NotaCarg", NotaCarg);
  rs.setValue("NotaGast", NotaGast);
  rs.setValue("Descto", Descto);
  rs.setValue("acontras", acontras);
  rs.setValue("conadi", conadi);
  rs.setValue("carcre", carcre);
  rs.setValue("conc1", conc1);
  rs.setValue("isan1", isan1);
  rs.setValue("conc2", conc2);
  rs.setValue("isan2", isan2);
  rs.setValue("conc3", conc3);
  rs.setValue("isan3", isan3);
  rs.setValue("conc4", conc4);
  rs.setValue("isan4", isan4);
  rs.setValue("conc5", conc5);
  rs.setValue("isan5", isan5);
  rs.setValue("modisan", modisan);
  rs.setValue("limcre", limcre);
  rs.setValue("valcli", valcli);
  rs.setValue("costoaco", costoaco);
  rs.setValue("gentab", gentab);
  rs.setValue("pagares", pagares);
  rs.setValue("comesp", comesp);
  rs.setValue("regcomp", regcomp);
  rs.setValue("ordcomp", ordcomp);
  rs.setValue("folped", folped);
  rs.setValue("Carfac", Carfac);
  rs.setValue("folcafa", folcafa);
  rs.setValue("intcon", intcon);
  rs.setValue("intcxc", intcxc);
  rs.setValue("monpre", monpre);
  rs.setValue("desciesp", desciesp);
  rs.setValue("mudl", mudl);
  rs.setValue("zentrol", zentrol);
  rs.setValue("piva", piva);
  rs.setValue("ivacpra", ivacpra);
  rs.setValue("ReqProspecto", ReqProspecto);
  rs.setValue("IntCxp", IntCxp);
  rs.update();
  rs.close();
}
