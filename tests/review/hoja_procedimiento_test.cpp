// The credit application's stored procedure v_ins_solicitud on its own: the 224 values as one text
// array, a new application numbered by the table in status "P", a pending one replaced, and one no
// longer pending left as it is.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/desk.h"

namespace {

class ProcedimientoSolicitud : public zen::testing::Desk {
 protected:
  // The 224 values: each one given by its position (from 1), the others Null.
  static std::vector<vb::Variant> valores(const std::map<int, std::string>& dados) {
    std::vector<vb::Variant> v(224, vb::Null);
    for (const auto& [posicion, valor] : dados) v[static_cast<std::size_t>(posicion - 1)] = valor;
    return v;
  }
  // Runs the procedure as the sheet does and answers the number it returns.
  std::string guarda(const std::vector<vb::Variant>& v) {
    std::string texto = "SELECT v_ins_solicitud(ARRAY[";
    for (std::size_t i = 1; i <= v.size(); ++i) texto += (i > 1 ? ",$" : "$") + std::to_string(i);
    texto += "]::text[])";
    db::Resultset rs = Publico::vg_Conexion->openResultset(texto, db::Params(v));
    return rs.text(0);
  }
  std::string fila(std::int32_t numsol) const {
    return valor(
        "SELECT concat_ws('|', status, solcodpos, solmesdom, montofinan, gtiaext, otros, tasa, plazo, solnomcon,"
        " solnomraz, contipcuent_01, solpertip, cartacliente, promotor, solrfccli, conrfccli, solfecnac,"
        " coalesce(confecnac::text, ''), fecvencimto, \"año\", fecsol, paquete, coalesce(nummod::text, 'null'),"
        " alfmod, prospect, cliente, descauto)"
        " FROM v_solperfis WHERE numsol = " +
        std::to_string(numsol));
  }
};

TEST_F(ProcedimientoSolicitud, ANewApplicationIsNumberedByTheTableAndPending) {
  const std::map<int, std::string> dados{
      {1, "37150"},      {3, "4"},          {54, "250000.55"}, {55, "12000"},      {56, "3500.10"},
      {57, "13.9"},      {59, "0"},         {60, "48"},        {61, "K-0412-AUTOMOTRIZ"}, {62, "O'HIGGINS"},
      {186, "BANORTE"},  {187, "PERSONA FISICA"}, {210, "NO"}, {211, "8"},        {212, "PELJ850314AB1"},
      {213, "ROGM870101XX1"}, {214, "1985-03-14"}, {216, "2030-12-31"}, {217, "2026"}, {218, "2026-01-15"},
      {219, "L"},        {220, "26"},       {221, "RIO"},      {222, "31"},         {223, ""},
      {224, "RIO SEDAN LX TM"}};
  const std::string numero = guarda(valores(dados));
  ASSERT_NE(numero, "0");
  EXPECT_EQ(valor("SELECT count(*) FROM v_solperfis"), "1");
  EXPECT_EQ(fila(std::stoi(numero)),
            "P|37150|4|250000.5500|12000.0000|3500.1000|13.9000|48|K-0412-AUTOMOTRIZ|O'HIGGINS|BANORTE|"
            "PERSONA FISICA|NO|8|PELJ850314AB1|ROGM870101XX1|1985-03-14||2030-12-31|2026|2026-01-15|L|26|RIO|31||"
            "RIO SEDAN LX TM");

  // The next one takes the next number; a used vehicle has no model number.
  const std::string otro = guarda(valores({{59, "0"}, {211, "9"}, {223, "000101"}}));
  EXPECT_EQ(std::stoi(otro), std::stoi(numero) + 1);
  EXPECT_EQ(valor("SELECT concat_ws('|', status, solcodpos, coalesce(nummod::text, 'null'), cliente, prospect)"
                  " FROM v_solperfis WHERE numsol = " + otro),
            "P|0|null|000101|0");
}

TEST_F(ProcedimientoSolicitud, OnlyAPendingApplicationIsReplaced) {
  const std::string numero = guarda(valores({{59, "0"}, {62, "JUAN"}, {211, "8"}}));
  const std::string replaced = guarda(valores({{59, numero}, {62, "PEDRO"}, {211, "9"}, {224, "K3"}}));
  EXPECT_EQ(replaced, numero);
  EXPECT_EQ(valor("SELECT count(*) || '|' || max(solnomraz) || '|' || max(promotor) || '|' || max(descauto)"
                  " FROM v_solperfis"),
            "1|PEDRO|9|K3");

  // Accepted in the meantime, or gone: nothing written, 0 returned.
  for (const char* status : {"A", "R", "O"}) {
    SCOPED_TRACE(status);
    sql("UPDATE v_solperfis SET status = $1", {std::string(status)});
    EXPECT_EQ(guarda(valores({{59, numero}, {62, "LUIS"}})), "0");
    EXPECT_EQ(valor("SELECT solnomraz FROM v_solperfis"), "PEDRO");
  }
  EXPECT_EQ(guarda(valores({{59, "999"}, {62, "LUIS"}})), "0");
  EXPECT_EQ(valor("SELECT count(*) FROM v_solperfis"), "1");
}

TEST_F(ProcedimientoSolicitud, AnArrayOfAnotherLengthIsRefused) {
  std::vector<vb::Variant> corto(223, vb::Null);
  EXPECT_THROW(guarda(corto), std::exception);
  EXPECT_EQ(valor("SELECT count(*) FROM v_solperfis"), "0");
}

}  // namespace
