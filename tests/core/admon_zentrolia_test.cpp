// The plan administration search: plans found by number or customer name for new or used units,
// the refusals by status, the hand-over of a prepared plan to the plan editor's opener, and the
// closing question.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frm_admon_zentrolia.h"
#include "core/ventana_plan.h"
#include "platform/db/resultset.h"
#include "platform/vb/strings.h"
#include "tests/core/escritorio.h"

namespace {

class Admon : public zen::testing::Escritorio {
 protected:
  void SetUp() override {
    Escritorio::SetUp();
    database_.exec(
        "INSERT INTO v_modelo (numero, clave, descrip) VALUES (25, 'RIO', 'RIO SEDAN LX'), (25, 'K3', 'K3 SEDAN EX');"
        "INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummod, cvemod) VALUES"
        " ('N', 1, 1, 'SERIE-RIO-1', 25, 'RIO'), ('N', 1, 3, 'SERIE-K3-3', 25, 'K3'),"
        " ('N', 1, 4, 'SERIE-RIO-4', 25, 'RIO'), ('N', 1, 5, 'SERIE-RIO-5', 25, 'RIO');"
        "INSERT INTO v_usadas (numinv1, numinv2, numserie, descrip1) VALUES (2, 501, 'SERIE-USADA', 'FORTE 2019');"
        "INSERT INTO v_zentrolia (numope, nombre, numserie, paquete, color, localida, tipovta, nummod, alfmod, status)"
        " VALUES (1001, 'JUAN PEREZ LOPEZ', 'SERIE-RIO-1', 'LX TM', 'BLANCO', 1, 'N', 25, 'RIO', 'P'),"
        " (1002, 'MARIA GONZALEZ RUIZ', 'SERIE-USADA', 'USADO', 'AZUL', 2, 'U', 0, '', 'P'),"
        " (1003, 'JUAN PEREZ LOPEZ', 'SERIE-K3-3', 'EX TA', 'ROJO', 1, 'N', 25, 'K3', 'F'),"
        " (1004, 'ANA TORRES MEJIA', 'SERIE-RIO-4', 'LX TM', 'GRIS', 1, 'N', 25, 'RIO', 'K'),"
        " (1005, 'PEDRO O''BRIEN', 'SERIE-RIO-5', 'LX TM', 'NEGRO', 3, 'N', 25, 'RIO', 'V')");
    VentanaPlan::Registra([this](std::int32_t numope) { editados_.push_back(numope); });
  }
  void TearDown() override {
    VentanaPlan::Registra(nullptr);
    Escritorio::TearDown();
  }

  frm_Admon_Zentrolia& abre() {
    forms::get<frm_Admon_Zentrolia>().Show();
    return forms::instance<frm_Admon_Zentrolia>();
  }
  void porNumero(frm_Admon_Zentrolia& w, const std::string& numero) {
    ASSERT_TRUE(driver_.click(w.opt_Criterio[0]));
    ASSERT_TRUE(driver_.retype(w.txt_plan, numero));
    ASSERT_TRUE(driver_.click(w.cmd_buscar));
  }
  void porNombre(frm_Admon_Zentrolia& w, const std::string& nombre) {
    ASSERT_TRUE(driver_.click(w.opt_Criterio[1]));
    ASSERT_TRUE(driver_.retype(w.txt_cliente, nombre));
    ASSERT_TRUE(driver_.click(w.cmd_buscar));
  }
  // Each row of the list as "cell|cell|...".
  static std::vector<std::string> filas(frm_Admon_Zentrolia& w) {
    std::vector<std::string> r;
    const forms::XArray& a = *w.listOperaciones.Array();
    for (int i = 0; i < w.listOperaciones.rowCount(); ++i) {
      std::string f;
      for (int c = 0; c <= 7; ++c) f += (c ? "|" : "") + a(i, c).toString();
      r.push_back(f);
    }
    return r;
  }
  static std::vector<std::string> numeros(frm_Admon_Zentrolia& w) {
    std::vector<std::string> r;
    for (int i = 0; i < w.listOperaciones.rowCount(); ++i) r.push_back(w.listOperaciones.Array()->Value(i, 0).toString());
    return r;
  }

  std::vector<std::int32_t> editados_;
};

constexpr const char* kSinRegistros = "No existen Registros con el criterio de búsqueda seleccionado...";

TEST_F(Admon, OpensReadyToSearchANewUnitPlanByNumber) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Control de Documentos");
  EXPECT_TRUE(w.opt_Criterio[0].Value());
  EXPECT_TRUE(w.opt_Tipuni[0].Value());
  EXPECT_EQ(w.TipoUnidad(), "N");
  EXPECT_TRUE(w.txt_plan.Enabled());
  EXPECT_EQ(w.txt_plan.Value().toDouble(), 0);
  EXPECT_FALSE(w.txt_cliente.Enabled());
  EXPECT_EQ(w.listOperaciones.rowCount(), 0);
  EXPECT_FALSE(w.cmd_Modificar.Enabled());
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);
  std::vector<std::string> encabezados;
  for (int i = 0; i < 8; ++i) encabezados.push_back(w.listOperaciones.ColumnCaption(i));
  EXPECT_EQ(encabezados, (std::vector<std::string>{"No. Ope.", "Cliente", "Serie", "Modelo", "Paquete", "Color",
                                                    "Localidad", "Status"}));
}

TEST_F(Admon, ASearchWithoutItsValueIsRefusedAndTheCriteriaSwapTheirFields) {
  auto& w = abre();
  driver_.answer(forms::vbOK, "Introduzca el número a Buscar...");
  ASSERT_TRUE(driver_.click(w.cmd_buscar));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbExclamation);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  EXPECT_TRUE(w.txt_plan.hasFocus());

  driver_.retype(w.txt_plan, "1001");
  ASSERT_TRUE(driver_.click(w.opt_Criterio[1]));
  EXPECT_EQ(w.txt_plan.Value().toDouble(), 0);
  EXPECT_FALSE(w.txt_plan.Enabled());
  EXPECT_TRUE(w.txt_cliente.Enabled());
  for (const char* nombre : {"", "    "}) {
    if (*nombre) driver_.retype(w.txt_cliente, nombre);
    driver_.answer(forms::vbOK, "Introduzca el Nombre del Cliente...");
    ASSERT_TRUE(driver_.click(w.cmd_buscar));
    EXPECT_TRUE(w.txt_cliente.hasFocus());
  }
  driver_.retype(w.txt_cliente, "juan");
  EXPECT_EQ(w.txt_cliente.Text(), "JUAN") << "typed in capitals";
  ASSERT_TRUE(driver_.click(w.opt_Criterio[0]));
  EXPECT_EQ(w.txt_cliente.Text(), "");
  EXPECT_FALSE(w.txt_cliente.Enabled());
  EXPECT_EQ(editados_.size(), 0u);
}

TEST_F(Admon, ANumberFindsItsPlanOnlyUnderItsUnitKind) {
  auto& w = abre();
  porNumero(w, "1001");
  EXPECT_EQ(filas(w), (std::vector<std::string>{"1001|JUAN PEREZ LOPEZ|SERIE-RIO-1|RIO SEDAN LX|LX TM|BLANCO|1|P"}));
  EXPECT_TRUE(w.cmd_Modificar.Enabled());
  ASSERT_TRUE(driver_.click(w.cmd_Modificar));
  EXPECT_EQ(editados_, std::vector<std::int32_t>{1001}) << "the list stands on its first row";

  // The used-unit plan is not a new unit's: nothing found, and the list is emptied.
  driver_.answer(forms::vbOK, kSinRegistros);
  porNumero(w, "1002");
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(w.listOperaciones.rowCount(), 0);
  EXPECT_FALSE(w.cmd_Modificar.Enabled());

  ASSERT_TRUE(driver_.click(w.opt_Tipuni[1]));
  EXPECT_EQ(w.TipoUnidad(), "U");
  ASSERT_TRUE(driver_.click(w.cmd_buscar));
  EXPECT_EQ(filas(w), (std::vector<std::string>{"1002|MARIA GONZALEZ RUIZ|SERIE-USADA|FORTE 2019|USADO|AZUL|2|P"}));
}

TEST_F(Admon, ANameMatchesAnyPartOfTheCustomersNameAsTypedAndTheListIsInNameOrder) {
  auto& w = abre();
  struct Caso {
    const char* nombre;
    std::vector<std::string> numeros;
  } casos[] = {
      {"  perez  ", {"1001", "1003"}},            // without the blanks, any case
      {"O'BRIEN", {"1005"}},                       // an apostrophe is a letter like any other
      {"A%MEJIA", {"1004"}},                        // "%" keeps its meaning in the pattern
      {"AN", {"1004", "1001", "1003"}},            // by the name kept on the plan
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    porNombre(w, c.nombre);
    EXPECT_EQ(numeros(w), c.numeros);
  }
  driver_.answer(forms::vbOK, kSinRegistros);
  porNombre(w, "ZAPATA");
  EXPECT_EQ(w.listOperaciones.rowCount(), 0);
  EXPECT_FALSE(w.cmd_Modificar.Enabled());
}

// The search by name starts from the plans whose unit is on file. For every fragment a person
// types it lists exactly the rows the plans joined to their units select by the name's LIKE, in
// the same order: names with accents, ñ, an apostrophe, "%", "_" and a backslash, each with a plan
// of a new unit, of a used unit and of a unit no longer on file; a serial of two new units (its
// plan twice), one of a new and a used unit, one written in other case; and again after the
// units and plans change.
TEST_F(Admon, ASearchByNameListsWhatThePlansJoinedToTheirUnitsSelect) {
  const char* nombres[] = {"JOSÉ PÉREZ NÚÑEZ", "jose perez nunez", "María de la Peña", "PEÑA MUÑOZ ÁNGEL",
                           "O'BRIEN SMITH",    "DESCUENTO 10% SA", "DESCUENTO 100 SA", "AUTO_PARTES SA",
                           "AUTOXPARTES SA",   "BACK\\SLASH SA",   "RUIZ  GARCÍA  ",   "ÑANDÚ",
                           ""};
  int n = 0;
  for (const char* nombre : nombres) {
    ++n;
    int k = 0;
    for (const char* serie : {"N-", "U-", "X-"}) {
      sql("INSERT INTO v_zentrolia (numope, nombre, numserie, paquete, color, localida, tipovta, nummod, alfmod, status)"
          " VALUES ($1, $2, $3, 'LX', 'AZUL', 4, 'N', 25, 'RIO', 'P')",
          {2000 + 10 * n + k++, nombre, serie + std::to_string(n)});
    }
  }
  exec("INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummod, cvemod)"
       " SELECT 'N', 3, g, 'N-' || g, 25, 'RIO' FROM generate_series(1, 13) g;"
       "INSERT INTO v_usadas (numinv1, numinv2, numserie, descrip1) SELECT 3, g, 'U-' || g, 'USADA ' || g"
       " FROM generate_series(1, 13) g;"
       "INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummod, cvemod)"
       " VALUES ('N', 4, 1, 'DOBLE', 25, 'K3'), ('N', 4, 2, 'DOBLE', 25, 'K3'), ('N', 4, 3, 'AMBAS', 25, 'K3');"
       "INSERT INTO v_usadas (numinv1, numinv2, numserie, descrip1) VALUES (4, 3, 'AMBAS', 'AMBAS USADA');"
       "INSERT INTO v_zentrolia (numope, nombre, numserie, tipovta, nummod, alfmod, status)"
       " VALUES (3001, 'PEÑA DOBLE', 'doble', 'N', 25, 'K3', 'F'), (3002, 'PEÑA AMBAS', 'AMBAS', 'N', 25, 'K3', 'K')");

  // The list as the plans joined to their units select it, cells as the window shows them.
  const auto seleccion = [](const std::string& tipo, const std::string& patron) {
    const std::string unidad = tipo == "N" ? "m.descrip" : "u.descrip1";
    const std::string origen = tipo == "N" ? " FROM v_zentrolia p INNER JOIN v_modelo m ON p.nummod = m.numero"
                                             " AND p.alfmod = m.clave INNER JOIN v_unidad u ON p.numserie = u.numserie"
                                           : " FROM v_zentrolia p INNER JOIN v_usadas u ON p.numserie = u.numserie";
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT concat_ws('|', p.numope, p.nombre, p.numserie, " + unidad + ", p.paquete, p.color, p.localida, p.status)" +
            origen + " WHERE p.nombre LIKE $1 ORDER BY p.nombre, p.numope",
        {patron}, db::CursorType::ForwardOnly);
    std::vector<std::string> r;
    for (; !rs.eof(); rs.moveNext()) r.push_back(rs.value(0).toString());
    return r;
  };
  const char* fragmentos[] = {"PÉREZ", "perez", "PEÑA", "ñ",  "O'B",  "10%",  "%",   "_",     "TO_PA", "\\",
                              "K\\S",  "A  G",  "Z GA", "Á", "alv", "-",  "%SA", "JO%NU", "_A%",  "AMBAS"};
  auto& w = abre();
  int vacias = 0;
  for (int fase = 0; fase < 2; ++fase) {
    for (const char* tipo : {"N", "U"}) {
      ASSERT_TRUE(driver_.click(w.opt_Tipuni[std::string(tipo) == "U" ? 1 : 0]));
      for (const char* fragmento : fragmentos) {
        SCOPED_TRACE(std::string(tipo) + " [" + fragmento + "] phase " + std::to_string(fase));
        ASSERT_TRUE(driver_.click(w.opt_Criterio[1]));
        ASSERT_TRUE(driver_.retype(w.txt_cliente, fragmento));
        const std::vector<std::string> esperadas =
            seleccion(tipo, "%" + vb::Replace(vb::Trim(w.txt_cliente.Text()), "\\", "\\\\") + "%");
        if (esperadas.empty()) {
          driver_.answer(forms::vbOK, kSinRegistros);
          ++vacias;
        }
        ASSERT_TRUE(driver_.click(w.cmd_buscar));
        EXPECT_EQ(filas(w), esperadas);
      }
    }
    // A new unit sold and gone, a used one given the serial of a plan without unit, a plan
    // renamed, another given a new unit's serial, a plan deleted.
    exec("DELETE FROM v_unidad WHERE (numinv1, numinv2) IN ((3, 1), (4, 2));"
         "UPDATE v_usadas SET numserie = 'X-3' WHERE numserie = 'U-3';"
         "UPDATE v_zentrolia SET nombre = 'PEÑA PÉREZ' WHERE numope = 2040;"
         "UPDATE v_zentrolia SET numserie = 'N-9' WHERE numope = 2052;"
         "DELETE FROM v_zentrolia WHERE numope = 2030");
  }
  EXPECT_LT(vacias, 20) << "the fragments must find rows";
}

TEST_F(Admon, OnlyAPreparedPlanIsHandedToTheEditor) {
  auto& w = abre();
  struct Caso {
    const char* numero;
    const char* aviso;  // "" when the plan goes to the editor
  } casos[] = {
      {"1003", "El Documento ya esta FACTURADO. Imposible Modificar"},
      {"1004", "El Documento ya esta CANCELADO. Imposible Modificar"},
      {"1005", "El Documento está en proceso de Autorización. Imposible Modificar"},
      {"1001", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    porNumero(w, c.numero);
    ASSERT_TRUE(driver_.choose(w.listOperaciones, 0));
    if (*c.aviso) driver_.answer(forms::vbOK, c.aviso);
    ASSERT_TRUE(driver_.click(w.cmd_Modificar));
    if (*c.aviso) {
      EXPECT_EQ(driver_.lastBox().icon, forms::vbExclamation);
    }
  }
  EXPECT_EQ(editados_, std::vector<std::int32_t>{1001});
  EXPECT_EQ(numeros(w), std::vector<std::string>{"1001"}) << "the list stays as it was";

  // Without the plan area's editor there is nothing to open.
  VentanaPlan::Registra(nullptr);
  ASSERT_TRUE(driver_.click(w.cmd_Modificar));
  EXPECT_EQ(editados_.size(), 1u);
}

// A search that finds rows leaves the list on its first row, whatever row was chosen before:
// "Modificar" at once reopens the first row's plan, a used unit's too.
TEST_F(Admon, ModificarRightAfterASearchReopensTheFirstRowsPlan) {
  auto& w = abre();
  porNombre(w, "PEREZ");
  ASSERT_EQ(numeros(w), (std::vector<std::string>{"1001", "1003"}));
  ASSERT_TRUE(driver_.click(w.cmd_Modificar));
  ASSERT_TRUE(driver_.choose(w.listOperaciones, 1));  // the invoiced plan chosen, then searched again
  ASSERT_TRUE(driver_.click(w.cmd_buscar));
  ASSERT_TRUE(driver_.click(w.cmd_Modificar));
  ASSERT_TRUE(driver_.click(w.opt_Tipuni[1]));
  porNumero(w, "1002");
  ASSERT_TRUE(driver_.click(w.cmd_Modificar));
  EXPECT_EQ(editados_, (std::vector<std::int32_t>{1001, 1001, 1002}));
}

TEST_F(Admon, TheStatusActedOnIsTheOneReadAtTheSearch) {
  auto& w = abre();
  porNumero(w, "1001");
  ASSERT_TRUE(driver_.choose(w.listOperaciones, 0));
  database_.exec("UPDATE v_zentrolia SET status = 'V' WHERE numope = 1001");
  ASSERT_TRUE(driver_.click(w.cmd_Modificar));
  EXPECT_EQ(editados_, std::vector<std::int32_t>{1001}) << "the editor reads the plan again and decides";
}

TEST_F(Admon, ADatabaseFailureIsToldAndTheWindowStays) {
  auto& w = abre();
  database_.exec("DROP TABLE v_modelo");
  driver_.answer(forms::vbOK);
  porNumero(w, "1001");
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(Admon, ClosingAsksAndNoKeepsTheWindowAndItsList) {
  auto& w = abre();
  porNumero(w, "1001");
  driver_.answer(forms::vbNo, "Desea Salir de la Ventana?");
  ASSERT_TRUE(driver_.pressEscape(w));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbQuestion);
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(numeros(w), std::vector<std::string>{"1001"});
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  driver_.answer(forms::vbYes, "Desea Salir de la Ventana?");
  ASSERT_TRUE(driver_.click(w.cmd_salir));
  EXPECT_FALSE(forms::isLoaded<frm_Admon_Zentrolia>());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

}  // namespace
