// A plan from the first key to the saved row: the unit taken by its serial (and refused by its
// state or warehouse), the trade-in, the save as one transaction with its messages and clear, the
// load of a saved plan for change, and the windows the menu and the plan administration open.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/editor_plan.h"
#include "catalogs/frm_precios.h"
#include "catalogs/frm_ver_unidad.h"
#include "catalogs/frm_ver_usadas.h"
#include "core/confi_velquor.h"
#include "core/login_state.h"
#include "core/report_setup.h"
#include "core/ventana_plan.h"
#include "core/ventanas_menu.h"
#include "plan/frm_cat_plan.h"
#include "plan/frm_valida_anticipo.h"
#include "plan/ventanas.h"
#include "platform/db/testing.h"
#include "platform/report/output.h"
#include "tests/plan/fixture.h"
#include "tests/report/report_test_support.h"
#include "tests/support/instantanea.h"
#include "tests/support/letras.h"
#include "tests/support/reportes_grabados.h"

namespace {

class PlanGuardado : public zen::testing::Planes {
 protected:
  void SetUp() override {
    Planes::SetUp();
    sql("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (19, 'RIO', 'RIO SEDAN', 'KIA')");
    sql("INSERT INTO v_presen (clave_num, clave_alf, present, descrip, venta) VALUES (19, 'RIO', 'L', 'LX TM', 250000)");
    almacen({});
    almacen({.clave = 5, .localizacion = "NORTE"});
    acceso({});
    unidad({.numserie = "VIN0001", .modelo = 19, .estado = "R"});
  }
  void TearDown() override {
    VentanasMenu::Olvida();
    EditorPlan::Registra({});
    VentanaPlan::Registra({});
    Planes::TearDown();
  }

  std::string valor(const std::string& consulta, const db::Params& valores = {}) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(consulta, valores);
    return rs.eof() || rs.value(0).isNull() ? std::string("<none>") : rs.value(0).toString();
  }

  // Customer 000101 by name, unit VIN0001 by its serial, paid cash on delivery.
  frm_cat_plan& contado(const std::string& clave = "", const std::string& tipo = "1 - CONTADO",
                        bool fiscales = true) {
    auto& w = abre();
    procesa(w, tipo);
    if (clave.empty()) {
      driver_.type(w.cmb_cliente, "perez\n");
      driver_.pressTab(w);
      driver_.pressTab(w);
      EXPECT_EQ(w.txt_catalogos[0].Text(), "000101");
    } else {
      driver_.type(w.txt_catalogos[0], clave);
      driver_.pressTab(w);
    }
    driver_.selectTab(w.SSTab1, 1);
    EXPECT_TRUE(driver_.type(w.txt_catalogos[6], "vin0001"));
    driver_.focus(w.msk_catalogos);
    EXPECT_EQ(w.txt_catalogos[9].Text(), "2019");
    EXPECT_EQ(w.txt_catalogos[12].Text(), "RIO SEDAN");
    EXPECT_EQ(w.txt_catalogos[10].Text(), "LX TM");
    EXPECT_EQ(w.txt_catalogos[23].Text(), "JORGE RAMIREZ SOTO");  // the branch's sales manager
    driver_.selectTab(w.SSTab1, 2);
    EXPECT_EQ(w.num_catalogos[2].Value().toCurrency(), vb::Currency::fromInt(250000));
    EXPECT_EQ(monto(w, 28), "250,000.00");
    driver_.retype(w.num_catalogos[5], "250000");
    if (fiscales) {
      driver_.choose(w.cbo_metodopago, 0);
      driver_.choose(w.cbo_usocfdi, 0);
    }
    return w;
  }

  // Presses "&Guardar", confirms, and answers the print question No.
  void guarda(frm_cat_plan& w, const std::string& aviso) {
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox(aviso, forms::vbInformation);
    driver_.answer(forms::vbNo, "¿Desea imprimir el Zentrolia No. " + aviso.substr(aviso.rfind(' ') + 1) + " ?");
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
  }
};

TEST_F(PlanGuardado, ACashPlanIsSavedWholeAndTheWindowClearedForTheNext) {
  auto& w = contado();
  const std::string siguiente = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia");
  guarda(w, "Se Agregó el Zentrolia No. " + siguiente);

  EXPECT_EQ(valor("SELECT status || tipref || rfc || chk01 || chk02 || chk03 || chk04 FROM v_zentrolia WHERE numope = $1",
                  {siguiente}),
            "PMXAXX-010101-0001110");
  EXPECT_EQ(valor("SELECT numserie || '|' || tipovta || numinv1 || '/' || numinv2 || '|' || contado::numeric(12,2)"
                  " || '|' || clave || '|' || fvendedor FROM v_zentrolia WHERE numope = $1",
                  {siguiente}),
            "VIN0001|N1/1001|250000.00|000101|12 - " + valor("SELECT nombre FROM v_agente WHERE nume = 12"));
  EXPECT_EQ(w.numope(), std::stoi(siguiente));
  EXPECT_EQ(monto(w, 0), "0");
  EXPECT_EQ(w.cmb_cliente.Text(), "");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "");
  EXPECT_FALSE(w.cmd_catalogos[1].Enabled());
}

TEST_F(PlanGuardado, AFailingStepWritesNothingAndKeepsThePlanOnScreen) {
  // The customer's write fails after the plan's own write has run.
  sql("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'sin escritura'; END $$");
  sql("CREATE TRIGGER falla BEFORE UPDATE ON a_client FOR EACH ROW EXECUTE FUNCTION falla()");
  auto& w = contado();
  const std::string planes = valor("SELECT count(*) FROM v_zentrolia");
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK);  // the error, once
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
  EXPECT_FALSE(driver_.sawBox("Se Agregó el Zentrolia No. "));
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia"), planes);
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "VIN0001");
  EXPECT_TRUE(w.cmd_catalogos[1].Enabled());
}

TEST_F(PlanGuardado, TheUnitsStateAndWarehouseDecideWhetherItIsTaken) {
  unidad({.numinv2 = 1002, .numserie = "VINZ07", .modelo = 19, .estado = "Z", .claven = 12});
  unidad({.numinv2 = 1003, .numserie = "VINZ09", .modelo = 19, .estado = "Z", .claven = 9});
  unidad({.numinv2 = 1004, .numserie = "VINF", .modelo = 19, .estado = "F"});
  unidad({.numinv2 = 1005, .numserie = "VINNORTE", .modelo = 19, .estado = "R", .depcia = 5});
  struct Caso {
    const char* serie;
    const char* mensaje;  // "" taken
    int icono;
  };
  const Caso casos[] = {
      {"VINZ07", "", 0},
      {"VINZ09", "La Unidad está Apartada. No Procede la Toma de Inventario!", forms::vbCritical},
      {"VINF", "La Unidad está Facturada. No Procede la Toma de Inventario!", forms::vbCritical},
      {"NOHAY", "No se encontró el registro.", forms::vbInformation},
      {"VINNORTE", "La Unidad Esta Asignada al Inventario de  5 - NORTE. No Procede la Toma del Inventario",
       forms::vbCritical},
  };
  auto& w = abre();
  procesa(w, "1 - CONTADO");
  driver_.type(w.cmb_cliente, "perez\n");
  driver_.pressTab(w);
  driver_.pressTab(w);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie);
    driver_.selectTab(w.SSTab1, 1);
    driver_.clear(w.txt_catalogos[6]);
    driver_.type(w.txt_catalogos[6], c.serie);
    if (*c.mensaje) driver_.expectBox(c.mensaje, c.icono);
    driver_.focus(w.msk_catalogos);
    if (*c.mensaje) {
      EXPECT_EQ(w.txt_catalogos[6].Text(), "");
      EXPECT_EQ(w.numinv2(), 0);  // nothing of the refused unit stays for the save
    } else {
      EXPECT_EQ(w.txt_catalogos[6].Text(), c.serie);
      EXPECT_EQ(w.numinv2(), 1002);
    }
  }
}

// Another plan holds the unit, authorised by sales and then invoiced: the editor refuses the save
// naming that plan, and writes nothing; once that plan is back in preparation the save goes through.
TEST_F(PlanGuardado, AUnitAnotherPlanHoldsAuthorisedOrInvoicedIsNotSaved) {
  plan({.numope = 900, .status = "V"});
  sql("UPDATE v_zentrolia SET numserie = 'VIN0001' WHERE numope = 900");
  auto& w = contado();
  for (const char* otro : {"V", "F"}) {
    SCOPED_TRACE(otro);
    sql("UPDATE v_zentrolia SET status = $1 WHERE numope = 900", {std::string(otro)});
    driver_.selectTab(w.SSTab1, 2);
    driver_.expectBox("La Unidad ya está asignada al Zentrolia No. 900", forms::vbCritical);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
    EXPECT_FALSE(driver_.sawBox("Están Correctos los Datos?"));
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    EXPECT_EQ(w.txt_catalogos[6].Text(), "VIN0001");
    EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia"), "1");
  }
  sql("UPDATE v_zentrolia SET status = 'P' WHERE numope = 900");
  const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia WHERE numope < 900");
  guarda(w, "Se Agregó el Zentrolia No. " + numero);
  EXPECT_EQ(valor("SELECT string_agg(numope || numserie, ' ' ORDER BY numope) FROM v_zentrolia"),
            numero + "VIN0001 900VIN0001");
}

TEST_F(PlanGuardado, AUsedUnitReservedIsAlwaysRefused) {
  unidad({.tipovta = "U", .numinv2 = 77, .numserie = "USADAZ", .estado = "Z"});
  auto& w = abre();
  ASSERT_TRUE(driver_.click(w.opt_tipo[1]));
  procesa(w, "1 - CONTADO");
  driver_.type(w.cmb_cliente, "perez\n");
  driver_.pressTab(w);
  driver_.pressTab(w);
  driver_.selectTab(w.SSTab1, 1);
  driver_.type(w.txt_catalogos[6], "USADAZ");
  driver_.expectBox("La Unidad está Apartada. No Procede la Toma de Inventario!", forms::vbCritical);
  driver_.focus(w.msk_catalogos);
  EXPECT_EQ(w.txt_catalogos[6].Text(), "");
}

TEST_F(PlanGuardado, OnlyAnOwnPreparedPlanLoadsForChange) {
  auto& w = contado();
  const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia");
  guarda(w, "Se Agregó el Zentrolia No. " + numero);
  // Three more plans copied from it: another salesperson's, an authorised and an invoiced one.
  for (const char* cambio : {"agente = 9", "status = 'V'", "status = 'F'", "status = 'K'"})
    sql(std::string("INSERT INTO v_zentrolia (nombre, clave, agente, status) SELECT nombre, clave, agente, status"
                    " FROM v_zentrolia WHERE numope = ") + numero + "; UPDATE v_zentrolia SET " + cambio +
        " WHERE numope = (SELECT max(numope) FROM v_zentrolia)");
  const int n = std::stoi(numero);
  struct Caso {
    int plan;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{n + 1, "El Zentrolia no Existe o no eres el propietario."},
                        Caso{n + 2, "El Zentrolia se encuentra en proceso de autorización."},
                        Caso{n + 3, "Este Zentrolia ya fue Facturado."}, Caso{n + 4, "El Zentrolia fue Cancelado."}}) {
    SCOPED_TRACE(c.plan);
    driver_.expectBox(c.mensaje, forms::vbInformation);
    driver_.retype(w.num_catalogos[0], std::to_string(c.plan));
    driver_.pressTab(w);
    EXPECT_EQ(monto(w, 0), "0");
  }

  // The customer moved meanwhile: the load shows where he lives now.
  sql("UPDATE a_client SET direccio = 'AV. NUEVA', telcasa = '4770000000' WHERE clave = '000101'");
  driver_.retype(w.num_catalogos[0], numero);
  driver_.pressTab(w);
  EXPECT_EQ(w.txt_catalogos[1].Text(), "AV. NUEVA");
  EXPECT_EQ(w.txt_catalogos[5].Text(), "4770000000");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "VIN0001");
  EXPECT_FALSE(w.txt_catalogos[6].Enabled());
  EXPECT_EQ(monto(w, 5), "250,000.00");
  EXPECT_EQ(w.txt_catalogos[23].Text(), "JORGE RAMIREZ SOTO");
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));  // "&Procesar" opens the loaded plan
  guarda(w, "Se Actualizó el Zentrolia No. " + numero);
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia WHERE numserie = 'VIN0001'"), "1");
  EXPECT_EQ(valor("SELECT direccion FROM v_zentrolia WHERE numope = $1", {n}), "AV. NUEVA");
}

TEST_F(PlanGuardado, APlanAuthorisedWhileOnScreenIsNotOverwritten) {
  auto& w = contado();
  const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia");
  guarda(w, "Se Agregó el Zentrolia No. " + numero);
  driver_.retype(w.num_catalogos[0], numero);
  driver_.pressTab(w);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
  sql("UPDATE v_zentrolia SET status = 'V' WHERE numope = $1", {std::stoi(numero)});
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("El Zentrolia se encuentra en proceso de autorización.", forms::vbCritical);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
  EXPECT_FALSE(driver_.sawBox("Se Actualizó el Zentrolia No. " + numero));
  EXPECT_EQ(valor("SELECT status FROM v_zentrolia WHERE numope = $1", {std::stoi(numero)}), "V");
  EXPECT_EQ(w.txt_catalogos[6].Text(), "VIN0001");
}

TEST_F(PlanGuardado, TheMenuAndThePlanAdministrationOpenTheEditor) {
  plan::RegistraVentanas();
  ASSERT_NE(VentanasMenu::Busca("DM02"), nullptr);
  ASSERT_TRUE(VentanaPlan::Existe());
  ASSERT_TRUE(EditorPlan::Existe());
  bool abierto = false;
  driver_.onModal<frm_cat_plan>([&](frm_cat_plan& w) {
    abierto = true;
    EXPECT_TRUE(w.bAgente);
    EXPECT_FALSE(w.Administra);
    EXPECT_TRUE(w.num_catalogos[0].Enabled());
    w.Unload();
  });
  (*VentanasMenu::Busca("DM02"))();
  EXPECT_TRUE(abierto);

  // A plan saved by salesperson 12, opened by the administration: its salesperson in the caption.
  sql("INSERT INTO v_zentrolia (nombre, clave, agente, status, tipauto) VALUES ('JUAN PEREZ LOPEZ', '000101', 12, 'P',"
      " 'NUEVO')");
  const int numero = std::stoi(valor("SELECT max(numope) FROM v_zentrolia"));
  abierto = false;
  driver_.onModal<frm_cat_plan>([&](frm_cat_plan& w) {
    abierto = true;
    EXPECT_TRUE(w.Administra);
    EXPECT_FALSE(w.bAgente);
    EXPECT_EQ(w.Caption(), "Zentrolia - Agente: " + valor("SELECT nombre FROM v_agente WHERE nume = 12"));
    EXPECT_FALSE(w.num_catalogos[0].Enabled());
    EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
    w.Unload();
  });
  EXPECT_TRUE(VentanaPlan::Modifica(numero));
  EXPECT_TRUE(abierto);
}

}  // namespace

namespace {

// The prices that come with the unit: the price list's pick, and the trade-in unit.
class PlanPrecios : public PlanGuardado {
 protected:
  void SetUp() override {
    PlanGuardado::SetUp();
    sql("INSERT INTO v_preclist_e (numlist, referencia, vigini, vigfin, status) VALUES"
        " (5, 'MAR', DATE '2019-03-01', DATE '2019-03-31', 'A')");
    sql("INSERT INTO v_preclist_p (numlist, numero, clave, paquete, plista, pfinanciado, pflotilla, pminimo, punico,"
        " ppromocion, pespecial, potro) VALUES (5, 19, 'RIO', 'L', 0, 0, 0, 0, 0, 0, 0, 0)");
  }
};

TEST_F(PlanPrecios, APickedPriceArrivesInWholePesosAndACancelledPickKeepsBoth) {
  auto& w = contado();
  struct Caso {
    const char* lista;
    std::int64_t pesos;
  };
  for (const Caso& c : {Caso{"199999.50", 200000}, Caso{"199998.50", 199998}}) {
    SCOPED_TRACE(c.lista);
    sql(std::string("UPDATE v_preclist_p SET plista = ") + c.lista);
    driver_.onModal<frm_Precios>([this](frm_Precios& p) {
      driver_.dblClickCell(p.TDBGrid1, 0, 1);
      driver_.click(p.cmd_precios[0]);
    });
    ASSERT_TRUE(driver_.click(w.lbl_movs[18]));
    EXPECT_EQ(w.num_catalogos[2].Value().toCurrency(), vb::Currency::fromInt(c.pesos));
    EXPECT_EQ(w.num_catalogos[28].Value().toCurrency(), vb::Currency::fromInt(c.pesos));
  }
  driver_.onModal<frm_Precios>([this](frm_Precios& p) { driver_.close(p); });
  ASSERT_TRUE(driver_.click(w.lbl_movs[18]));
  EXPECT_EQ(w.num_catalogos[2].Value().toCurrency(), vb::Currency::fromInt(199998));
  EXPECT_EQ(w.num_catalogos[28].Value().toCurrency(), vb::Currency::fromInt(199998));
}

TEST_F(PlanPrecios, F4InThePriceBoxOpensThePriceListWhoseKeysPickAPrice) {
  auto& w = contado();
  sql("UPDATE v_preclist_p SET plista = 251000, pfinanciado = 262000");
  bool abierta = false;
  driver_.onModal<frm_Precios>([&](frm_Precios& p) {
    abierta = true;
    // The lists' grid has the focus: Enter loads the prices of its row.
    ASSERT_TRUE(p.TDBGrid1.hasFocus());
    ASSERT_TRUE(driver_.pressEnter(p));
    EXPECT_EQ(p.numeros[1].Value().toCurrency(), vb::Currency::fromInt(251000));
    // On to the kinds of price: Down chooses "P. Financiado", whose box shows; Enter selects.
    ASSERT_TRUE(driver_.pressTab(p));
    ASSERT_TRUE(p.opt_precio[0].hasFocus());
    ASSERT_TRUE(driver_.press(p, forms::vbKeyDown));
    EXPECT_TRUE(p.opt_precio[1].Value());
    EXPECT_TRUE(p.numeros[2].Visible());
    ASSERT_TRUE(driver_.pressEnter(p));
  });
  ASSERT_TRUE(driver_.press(w.num_catalogos[2], forms::vbKeyF4));
  EXPECT_TRUE(abierta);
  EXPECT_EQ(w.num_catalogos[2].Value().toCurrency(), vb::Currency::fromInt(262000));
  EXPECT_EQ(w.num_catalogos[28].Value().toCurrency(), vb::Currency::fromInt(251000));
  // Alt+Down in the box is the same key; the price list closed by Escape keeps both prices.
  driver_.onModal<frm_Precios>([&](frm_Precios& p) { ASSERT_TRUE(driver_.pressEscape(p)); });
  ASSERT_TRUE(driver_.press(w.num_catalogos[2], forms::vbKeyDown, forms::vbAltMask));
  EXPECT_EQ(w.num_catalogos[2].Value().toCurrency(), vb::Currency::fromInt(262000));
  EXPECT_EQ(w.num_catalogos[28].Value().toCurrency(), vb::Currency::fromInt(251000));
}

TEST_F(PlanPrecios, ATypedTradeInKeepsItsPriceOpenAndAnEmptyPickChangesNothing) {
  auto& w = contado();
  driver_.selectTab(w.SSTab1, 1);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[5]));  // "&Unidad a Cambio"
  driver_.type(w.txt_catalogos[17], "NISSAN");
  driver_.type(w.txt_catalogos[18], "2015");
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[6]));
  EXPECT_TRUE(w.num_catalogos[13].Enabled());  // the person types its price
  EXPECT_EQ(w.num_catalogos[13].Value().toCurrency(), vb::Currency());

  // With the used inventory required, closing its picker without a pick leaves the plan as it was.
  parametro({.modulo = "D", .numero = 5, .valtext = "S"});
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[5]));
  EXPECT_TRUE(w.cmd_usadas.Visible());
  driver_.onModal<frm_ver_usadas>([this](frm_ver_usadas& u) { driver_.close(u); });
  ASSERT_TRUE(driver_.click(w.cmd_usadas));
  EXPECT_EQ(w.txt_catalogos[17].Text(), "NISSAN");
  EXPECT_EQ(w.txt_catalogos[18].Text(), "2015");
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[7]));  // "&Borrar"
  EXPECT_EQ(w.txt_catalogos[17].Text(), "");
  EXPECT_TRUE(w.num_catalogos[13].Enabled());
}

}  // namespace

namespace {

// The customer's cash-desk receipts at the branch's cash desk 1: down payments 101 and 102 with
// their stamped invoices, 103 whose invoice "F-9" is not stamped yet, and 104 held by another
// plan.
class PlanRecibos : public PlanGuardado {
 protected:
  void SetUp() override {
    PlanGuardado::SetUp();
    sql("INSERT INTO a_tipmov (clave, descrip) VALUES ('AN', 'ANTICIPO') ON CONFLICT DO NOTHING");
    struct Recibo {
      int numero;
      int monto;
      const char* factura;
      const char* uuid;
    };
    for (const Recibo& r : {Recibo{101, 1000, "F-1", "UUID-1"}, Recibo{102, 2000, "F-2", "UUID-2"},
                            Recibo{103, 500, "F-9", ""}, Recibo{104, 700, "F-4", "UUID-4"}}) {
      sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe, observ) VALUES"
          " (current_date, 1, $1, $1, '000101', $2, 'ANTICIPO')",
          {r.numero, r.monto});
      sql("INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe) VALUES (current_date, 1, $1, 'AN', $2)",
          {r.numero, r.monto});
      sql("INSERT INTO c_movdit (fecha, cajero, operacio, movto, importe) VALUES (current_date, 1, $1, 'EF ', $2)",
          {r.numero, r.monto});
      sql("INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid) VALUES (current_date, 1, $1, $2, $3)",
          {r.numero, std::string(r.factura), std::string(r.uuid)});
    }
    sql("INSERT INTO v_zentrolia_ant (numope, clacli, numficha, cajero, importe, anticipo) VALUES"
        " (999, '000101', 104, 1, 700, 'S')");
  }
  std::vector<std::string> recibos(frm_cat_plan& w) {
    std::vector<std::string> v;
    for (int i = 0; i < w.TDBGrid1.rowCount(); ++i)
      v.push_back(w.TDBGrid1.cellText(i, 2) + (w.Arreglo->Value(i, 1).toLong() == -1 ? "*" : ""));
    return v;
  }
  // Opens the down payments, ticks the rows given and accepts them.
  void toma(frm_cat_plan& w, std::initializer_list<int> filas) {
    ASSERT_TRUE(driver_.click(w.cmd_recibos[0]));
    ASSERT_TRUE(w.Frame1.Visible());
    for (int fila : filas) driver_.toggleCell(w.TDBGrid1, fila, 1);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[4]));
  }
};

TEST_F(PlanRecibos, TickedDownPaymentsCountOnceAndAreSavedWithThePlan) {
  auto& w = contado();
  toma(w, {0, 1});
  EXPECT_EQ(recibos(w), (std::vector<std::string>{"101*", "102*", "103"}));  // 104 is another plan's
  EXPECT_EQ(w.num_catalogos[8].Value().toCurrency(), vb::Currency::fromInt(3000));
  EXPECT_EQ(w.txt_catalogos[14].Text(), "101,102");
  EXPECT_TRUE(w.Frame2.Visible());
  toma(w, {});  // opened again, the list keeps its ticks and accepting it adds nothing
  EXPECT_EQ(recibos(w), (std::vector<std::string>{"101*", "102*", "103"}));
  EXPECT_EQ(w.num_catalogos[8].Value().toCurrency(), vb::Currency::fromInt(3000));
  EXPECT_EQ(w.txt_catalogos[14].Text(), "101,102");

  // An unstamped invoice blocks the whole accept.
  driver_.expectBox("La Factura de Anticipo No. F-9 No ha sido Timbrada. Favor de Verificar...", forms::vbCritical);
  toma(w, {2});
  EXPECT_TRUE(w.Frame1.Visible());
  EXPECT_EQ(w.TDBGrid1.Row(), 2);
  EXPECT_EQ(w.num_catalogos[8].Value().toCurrency(), vb::Currency::fromInt(3000));
  driver_.toggleCell(w.TDBGrid1, 2, 1);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[4]));

  driver_.retype(w.num_catalogos[5], "247000");
  const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia WHERE numope < 999");
  guarda(w, "Se Agregó el Zentrolia No. " + numero);
  EXPECT_EQ(valor("SELECT string_agg(numficha || ':' || importe::numeric(10,2) || ':' || anticipo || ':' || tipopago,"
                  " ',' ORDER BY numficha) FROM v_zentrolia_ant WHERE numope = $1",
                  {std::stoi(numero)}),
            "101:1000.00:S:EF,102:2000.00:S:EF");
  EXPECT_EQ(valor("SELECT string_agg(recibo || anticipoap, ',' ORDER BY recibo) FROM c_movdia"), "101S,102S,103N,104N");

  // Loaded again, its receipts come back ticked and a second save keeps the same rows.
  driver_.retype(w.num_catalogos[0], numero);
  driver_.pressTab(w);
  EXPECT_EQ(recibos(w), (std::vector<std::string>{"101*", "102*", "103"}));
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
  guarda(w, "Se Actualizó el Zentrolia No. " + numero);
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant WHERE numope = $1", {std::stoi(numero)}), "2");

  // "Eliminar Anticipos" unticks them and writes nothing; the save then drops the rows and frees
  // the receipts.
  driver_.retype(w.num_catalogos[0], numero);
  driver_.pressTab(w);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
  driver_.selectTab(w.SSTab1, 2);
  driver_.expectBox("Confirma Eliminar los Anticipos?", forms::vbQuestion, forms::vbYes);
  ASSERT_TRUE(driver_.click(w.cmd_elimina_ant));
  EXPECT_EQ(w.num_catalogos[8].Value().toCurrency(), vb::Currency());
  EXPECT_EQ(w.txt_catalogos[14].Text(), "");
  EXPECT_EQ(recibos(w), (std::vector<std::string>{"101", "102", "103"}));
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant WHERE numope = $1", {std::stoi(numero)}), "2");
  driver_.retype(w.num_catalogos[5], "250000");
  guarda(w, "Se Actualizó el Zentrolia No. " + numero);
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant WHERE numope = $1", {std::stoi(numero)}), "0");
  EXPECT_EQ(valor("SELECT string_agg(recibo || anticipoap, ',' ORDER BY recibo) FROM c_movdia"), "101N,102N,103N,104N");
}

// The save's write goes to the server in four requests however many receipts it applies: the
// plan with the receipts it held, the receipts' writes with the customer's read, the customer's
// row, then the address and the commit. A failure forced at any of its writes, the last one
// included, shows its own message and leaves nothing of the plan, its receipts or its customer.
TEST_F(PlanRecibos, ASaveWithTwoReceiptsTakesFourRequestsAndAFailureAnywhereLeavesNothing) {
  db::Connection& cn = *Publico::vg_Conexion;
  std::map<std::string, std::int64_t> alVer;  // the requests made when each box showed
  driver_.desktop().onBox = [&](const forms::RecordedBox& b) { alVer[b.prompt] = cn.roundTrips(); };
  const std::string cliente = "SELECT telcasa || '|' || usuario FROM a_client WHERE clave = '000101'";
  const std::string antes = valor(cliente);
  sql("CREATE FUNCTION falla_forzada() RETURNS trigger LANGUAGE plpgsql AS $$"
      " BEGIN RAISE EXCEPTION 'falla forzada en %', TG_TABLE_NAME; END $$");
  // The customer's second write of the save (its address, the save's last write) fails.
  sql("CREATE FUNCTION falla_segunda() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF current_setting('prueba.escrito', true) = 'S' THEN RAISE EXCEPTION 'falla en la segunda escritura'; END IF;"
      " PERFORM set_config('prueba.escrito', 'S', true); RETURN NEW; END $$");
  struct Caso {
    const char* falla;
    const char* prepara;  // the fault, made after the lists were ticked
    const char* quita;
    std::string aviso;
  };
  const Caso casos[] = {
      {"the plan's own write", "CREATE TRIGGER falla BEFORE INSERT ON v_zentrolia FOR EACH ROW EXECUTE FUNCTION falla_forzada()",
       "DROP TRIGGER falla ON v_zentrolia", "Ocurrió el siguiente Error: falla forzada en v_zentrolia"},
      {"the second receipt, taken meanwhile by another plan",
       "INSERT INTO v_zentrolia_ant (numope, clacli, numficha, cajero, importe, anticipo) VALUES (998, '000101', 102, 1, 2000, 'S')",
       "DELETE FROM v_zentrolia_ant WHERE numope = 998", "El Anticipo ya ha sido utilizado"},
      {"the customer's row", "CREATE TRIGGER falla BEFORE UPDATE ON a_client FOR EACH ROW EXECUTE FUNCTION falla_forzada()",
       "DROP TRIGGER falla ON a_client", "Ocurrió el siguiente Error: falla forzada en a_client"},
      {"the customer's address, the last write",
       "CREATE TRIGGER falla BEFORE UPDATE ON a_client FOR EACH ROW EXECUTE FUNCTION falla_segunda()",
       "DROP TRIGGER falla ON a_client", "Ocurrió el siguiente Error: falla en la segunda escritura"},
  };
  auto& w = contado();
  toma(w, {0, 1});
  driver_.retype(w.num_catalogos[5], "247000");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.falla);
    sql(c.prepara);
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox(c.aviso, forms::vbCritical);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
    sql(c.quita);
    EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia WHERE numope <> 999"), "0");
    EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant WHERE numope <> 999"), "0");
    EXPECT_EQ(valor("SELECT string_agg(recibo || anticipoap, ',' ORDER BY recibo) FROM c_movdia"),
              "101N,102N,103N,104N");
    EXPECT_EQ(valor(cliente), antes);
    EXPECT_EQ(w.txt_catalogos[14].Text(), "101,102");  // the plan stays on screen as typed
  }

  // Without a fault the same window saves it, in four requests (the failed writes took numbers).
  const std::string numero =
      valor("SELECT coalesce(pg_sequence_last_value(pg_get_serial_sequence('v_zentrolia', 'numope')::regclass), 0) + 1");
  guarda(w, "Se Agregó el Zentrolia No. " + numero);
  EXPECT_EQ(alVer["Se Agregó el Zentrolia No. " + numero] - alVer["Están Correctos los Datos?"], 4);
  EXPECT_EQ(valor("SELECT string_agg(numficha || ':' || anticipo, ',' ORDER BY numficha) FROM v_zentrolia_ant"
                  " WHERE numope = $1",
                  {std::stoi(numero)}),
            "101:S,102:S");
  EXPECT_EQ(valor("SELECT string_agg(recibo || anticipoap, ',' ORDER BY recibo) FROM c_movdia"), "101S,102S,103N,104N");

  // Loaded again and saved unchanged: the same four requests, the same rows.
  driver_.retype(w.num_catalogos[0], numero);
  driver_.pressTab(w);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
  guarda(w, "Se Actualizó el Zentrolia No. " + numero);
  EXPECT_EQ(alVer["Se Actualizó el Zentrolia No. " + numero] - alVer["Están Correctos los Datos?"], 4);
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia_ant WHERE numope = $1", {std::stoi(numero)}), "2");
}

// The network drops after each statement of the save in turn: the window says the save failed
// and keeps the plan as typed, the database holds nothing of it (no row of any table changed),
// and the same window then saves it whole on a new connection.
TEST_F(PlanRecibos, ASaveCutByADroppedConnectionLeavesNothingAndTheNextSaveReconnects) {
  db::Connection& cn = *Publico::vg_Conexion;
  const zen::testing::Instantanea antes(database_);
  // A box nobody planned for is answered OK (or No: no print).
  driver_.desktop().onBox = [&](const forms::RecordedBox& b) {
    if (driver_.desktop().pendingAnswers() == 0) driver_.answer(b.buttons == forms::vbYesNo ? forms::vbNo : forms::vbOK);
  };
  auto siguiente = [&] {
    return valor(
        "SELECT coalesce(pg_sequence_last_value(pg_get_serial_sequence('v_zentrolia', 'numope')::regclass), 0) + 1");
  };
  // What the whole save leaves; then the rows as they were, for the next round.
  auto entero = [&](frm_cat_plan& w, const std::string& numero) {
    EXPECT_TRUE(driver_.sawBox("Se Agregó el Zentrolia No. " + numero));
    EXPECT_EQ(antes.cambiadas(), "c_movdia v_kia_bitacora_envios v_zentrolia v_zentrolia_ant v_zentrolia_archivo");
    EXPECT_EQ(valor("SELECT string_agg(numficha || ':' || anticipo, ',' ORDER BY numficha) FROM v_zentrolia_ant"
                    " WHERE numope = $1",
                    {std::stoi(numero)}),
              "101:S,102:S");
    EXPECT_EQ(valor("SELECT status || numserie || contado::numeric(12,2) FROM v_zentrolia WHERE numope = $1",
                    {std::stoi(numero)}),
              "PVIN0001247000.00");
    EXPECT_EQ(valor("SELECT string_agg(recibo || anticipoap, ',' ORDER BY recibo) FROM c_movdia"), "101S,102S,103N,104N");
    w.Unload();
    antes.restaura();
  };
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the connection drops after statement " + std::to_string(n));
    auto& w = contado();
    toma(w, {0, 1});
    driver_.retype(w.num_catalogos[5], "247000");
    const std::size_t vistos = driver_.boxes().size();
    const std::string numero = siguiente();
    db::testing::dropSessionAfter(cn, n);
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
    if (!db::testing::sessionDropped(cn)) {
      // Past the save's last statement: it went through.
      EXPECT_GT(n, 4);
      entero(w, numero);
      break;
    }
    ASSERT_EQ(driver_.boxes().size(), vistos + 2);
    EXPECT_TRUE(driver_.lastBox().prompt.starts_with("Ocurrió el siguiente Error: ")) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(antes.cambiadas(), "");
    EXPECT_EQ(w.txt_catalogos[14].Text(), "101,102");
    EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
    EXPECT_TRUE(w.cmd_catalogos[1].Enabled());
    const std::string otra = siguiente();
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
    entero(w, otra);
  }
}

TEST_F(PlanRecibos, AReceiptTypedByHandIsFoundOnlyWithItsOwnData) {
  // An other charge, 201, of today.
  sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe) VALUES (current_date, 1, 201, 201,"
      " '000101', 300)");
  sql("INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe) VALUES (current_date, 1, 201, 'AN', 300)");
  auto& w = contado();
  ASSERT_TRUE(driver_.click(w.cmd_recibos[1]));
  ASSERT_TRUE(w.Frame5.Visible());
  ASSERT_EQ(w.TDBGrid2.rowCount(), 1);
  struct Caso {
    const char* recibo;
    const char* importe;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"101", "999", "No se localizó el recibo, está Cancelado o alguno de los Datos son Incorrectos"},
      {"201", "300", "El recibo que intenta agregar ya se encuentra en la Lista"},
      {"101", "1000", ""},
  };
  const std::string hoy = valor("SELECT to_char(current_date, 'DD/MM/YYYY')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.importe);
    driver_.onModal<frm_valida_anticipo>([&](frm_valida_anticipo& v) {
      EXPECT_EQ(v.Caption(), "Valida Anticipo");
      EXPECT_EQ(v.txt_fecha.Text(), "15/03/2019");  // the server's date
      driver_.retype(v.txt_fecha, hoy);
      driver_.type(v.txt_recibo, c.recibo);
      driver_.type(v.txt_importe, c.importe);
      if (*c.mensaje) {
        driver_.expectBox(c.mensaje, forms::vbCritical);
        driver_.click(v.cmdOK);
        driver_.click(v.cmdCancel);
      } else {
        driver_.click(v.cmdOK);
      }
    });
    ASSERT_TRUE(driver_.click(w.cmd_busca[1]));
  }
  ASSERT_EQ(w.TDBGrid2.rowCount(), 2);
  EXPECT_EQ(w.TDBGrid2.cellText(1, 0) + "|" + w.TDBGrid2.cellText(1, 2), "2|101");
  EXPECT_EQ(w.arreglo2->Value(1, 1).toLong(), 0);  // it counts once ticked and accepted
}

}  // namespace

namespace {

// A receipt already ticked as a down payment cannot also be typed in as an other charge.
TEST_F(PlanRecibos, AReceiptTickedInOneListIsRefusedInTheOther) {
  // An other charge, 201, of today.
  sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe) VALUES (current_date, 1, 201, 201,"
      " '000101', 300)");
  sql("INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe) VALUES (current_date, 1, 201, 'AN', 300)");
  auto& w = contado();
  toma(w, {0});  // 101 as a down payment
  ASSERT_TRUE(driver_.click(w.cmd_recibos[1]));
  ASSERT_TRUE(w.Frame5.Visible());
  const int filas = w.TDBGrid2.rowCount();
  const std::string hoy = valor("SELECT to_char(current_date, 'DD/MM/YYYY')");
  driver_.onModal<frm_valida_anticipo>([&](frm_valida_anticipo& v) {
    driver_.retype(v.txt_fecha, hoy);
    driver_.type(v.txt_recibo, "101");
    driver_.type(v.txt_importe, "1000");
    driver_.expectBox("El recibo que intenta agregar ya se encuentra en la Lista de Anticipos", forms::vbCritical);
    driver_.click(v.cmdOK);
    EXPECT_TRUE(v.isLoaded());
    EXPECT_EQ(v.ActiveControl(), &v.txt_recibo);
    driver_.click(v.cmdCancel);
  });
  ASSERT_TRUE(driver_.click(w.cmd_busca[1]));
  EXPECT_EQ(w.TDBGrid2.rowCount(), filas);
  EXPECT_EQ(w.num_catalogos[8].Value().toCurrency(), vb::Currency::fromInt(1000));
}

// A saved plan also holds receipts its lists never show: other charge 5110, 80 days old, and down
// payment 6120, taken at the cash desk of branch 2. Saved again it keeps them; it gives up only
// the receipts the person takes off, and takes on those he ticks.
TEST_F(PlanRecibos, ASavedPlanKeepsTheReceiptsItsListsDoNotShowAndGivesUpOnlyThoseTakenOff) {
  sucursal({.clave = 2, .descrip = "AUTOMOTRIZ VELQUOR CELAYA", .depcia = 5, .caja = 2});
  struct Recibo {
    const char* fecha;
    int cajero;
    int numero;
    int monto;
    bool factura;
  };
  for (const Recibo& r : {Recibo{"current_date - 80", 1, 5110, 4200, false}, Recibo{"current_date", 2, 6120, 3000, true},
                          Recibo{"current_date", 1, 201, 300, false}}) {
    const std::string fecha = r.fecha;
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe) VALUES (" + fecha +
            ", $1, $2, $2, '000101', $3)",
        {r.cajero, r.numero, r.monto});
    sql("INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe) VALUES (" + fecha + ", $1, $2, 'AN', $3)",
        {r.cajero, r.numero, r.monto});
    sql("INSERT INTO c_movdit (fecha, cajero, operacio, movto, importe) VALUES (" + fecha + ", $1, $2, 'EF', $3)",
        {r.cajero, r.numero, r.monto});
    if (r.factura)
      sql("INSERT INTO c_antfac (fecha, cajero, operacio, factura, uuid) VALUES (" + fecha +
              ", $1, $2, 'F-6', 'UUID-6')",
          {r.cajero, r.numero});
  }
  // The plan: down payment 101 taken in the editor, then 6120 and 5110 applied where the lists do
  // not reach, with the amounts that square (5110 pays the accessories' installation).
  auto& w = contado();
  toma(w, {0});
  driver_.retype(w.num_catalogos[5], "249000");
  const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia WHERE numope < 999");
  const int n = std::stoi(numero);
  guarda(w, "Se Agregó el Zentrolia No. " + numero);
  const std::string hace80 = valor("SELECT to_char(current_date - 80, 'DD/MM/YYYY')");
  const std::string hoy = valor("SELECT to_char(current_date, 'DD/MM/YYYY')");
  sql("SELECT v_ins_anticipos($1, '000101', 2, 6120, 3000, 'EF', 2, $2, 'AN', '', 'S')", {n, hoy});
  sql("SELECT v_ins_anticipos($1, '000101', 1, 5110, 4200, 'EF', 1, $2, 'AN', '', 'N')", {n, hace80});
  sql("UPDATE v_zentrolia SET efectivo = 4000, fief = '101,6120', cheque = 4200, fich = '5110', otros = 4200,"
      " invini = 254200, totpagos = 8200, contado = 246000 WHERE numope = $1",
      {n});
  auto filas = [&] {
    return valor("SELECT string_agg(concat_ws(':', numficha, cajero, anticipo, partida, importe::numeric(10,2), tipopago,"
                 " fecha, tipomov, observ, concepto, clacli), ',' ORDER BY numficha) FROM v_zentrolia_ant"
                 " WHERE numope = $1",
                 {n});
  };
  auto aplicados = [&] {
    return valor("SELECT string_agg(recibo || anticipoap, ',' ORDER BY recibo) FROM c_movdia");
  };
  auto carga = [&] {
    driver_.retype(w.num_catalogos[0], numero);
    driver_.pressTab(w);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
    driver_.selectTab(w.SSTab1, 2);
  };
  const std::string antes = filas();
  EXPECT_EQ(aplicados(), "101S,102N,103N,104N,201N,5110S,6120S");

  // Saved again unchanged: the lists show only 101 of its receipts, and it keeps all three.
  carga();
  EXPECT_EQ(monto(w, 8), "4,000.00");
  EXPECT_EQ(monto(w, 9), "4,200.00");
  EXPECT_EQ(recibos(w), (std::vector<std::string>{"101*", "102", "103"}));
  guarda(w, "Se Actualizó el Zentrolia No. " + numero);
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(aplicados(), "101S,102N,103N,104N,201N,5110S,6120S");

  // 101 unticked and 102 ticked instead; other charge 201 ticked beside 5110. The totals follow
  // the ticks as each list is accepted.
  carga();
  toma(w, {0, 1});
  EXPECT_EQ(monto(w, 8), "5,000.00");
  EXPECT_EQ(w.txt_catalogos[14].Text(), "6120,102");
  ASSERT_TRUE(driver_.click(w.cmd_recibos[1]));
  ASSERT_EQ(w.TDBGrid2.rowCount(), 1);
  EXPECT_EQ(w.TDBGrid2.cellText(0, 2), "201");
  driver_.toggleCell(w.TDBGrid2, 0, 1);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[11]));
  EXPECT_EQ(monto(w, 9), "4,500.00");
  EXPECT_EQ(w.txt_catalogos[15].Text(), "5110,201");
  driver_.retype(w.num_catalogos[12], "4500");
  driver_.retype(w.num_catalogos[5], "245000");
  // A save that fails half-way leaves the plan and the cash desk as they were.
  sql("CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'sin escritura'; END $$");
  sql("CREATE TRIGGER falla BEFORE UPDATE ON a_client FOR EACH ROW EXECUTE FUNCTION falla()");
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.answer(forms::vbOK);  // the error
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
  EXPECT_EQ(filas(), antes);
  EXPECT_EQ(aplicados(), "101S,102N,103N,104N,201N,5110S,6120S");
  EXPECT_EQ(valor("SELECT efectivo::numeric(10,2) || fief FROM v_zentrolia WHERE numope = $1", {n}), "4000.00101,6120");
  sql("DROP TRIGGER falla ON a_client");
  guarda(w, "Se Actualizó el Zentrolia No. " + numero);
  EXPECT_EQ(valor("SELECT string_agg(numficha || anticipo, ',' ORDER BY numficha) FROM v_zentrolia_ant"
                  " WHERE numope = $1",
                  {n}),
            "102S,201N,5110N,6120S");
  EXPECT_EQ(aplicados(), "101N,102S,103N,104N,201S,5110S,6120S");

  // "Eliminar Anticipos" takes off the down payment the list shows, 102; 6120 stays counted.
  carga();
  EXPECT_EQ(recibos(w), (std::vector<std::string>{"101", "102*", "103"}));
  driver_.expectBox("Confirma Eliminar los Anticipos?", forms::vbQuestion, forms::vbYes);
  ASSERT_TRUE(driver_.click(w.cmd_elimina_ant));
  EXPECT_EQ(monto(w, 8), "3,000.00");
  EXPECT_EQ(w.txt_catalogos[14].Text(), "6120");
  EXPECT_EQ(recibos(w), (std::vector<std::string>{"101", "102", "103"}));
  driver_.retype(w.num_catalogos[5], "247000");
  guarda(w, "Se Actualizó el Zentrolia No. " + numero);
  EXPECT_EQ(valor("SELECT string_agg(numficha || anticipo, ',' ORDER BY numficha) FROM v_zentrolia_ant"
                  " WHERE numope = $1",
                  {n}),
            "201N,5110N,6120S");
  EXPECT_EQ(aplicados(), "101N,102N,103N,104N,201S,5110S,6120S");
  EXPECT_EQ(valor("SELECT efectivo::numeric(10,2) || '|' || fief || '|' || cheque::numeric(10,2) || '|' || fich"
                  " FROM v_zentrolia WHERE numope = $1",
                  {n}),
            "3000.00|6120|4500.00|5110,201");
}

}  // namespace

namespace {

// The receipt lists worked with the keys alone. Each opens from its "..." on the page "Importes"
// (Tab to it, Space) over the amounts, its grid with the focus: Right to "Sel." and Space tick
// the first receipt.
class PlanRecibosPorTeclas : public PlanRecibos {
 protected:
  void SetUp() override {
    PlanRecibos::SetUp();
    // An other charge, 201, of today.
    sql("INSERT INTO c_movdia (fecha, cajero, operacio, recibo, cliente, importe) VALUES (current_date, 1, 201, 201,"
        " '000101', 300)");
    sql("INSERT INTO c_movdip (fecha, cajero, operacio, movto, importe) VALUES (current_date, 1, 201, 'AN', 300)");
  }
  // The list of the down payments (0) or of the other charges (1).
  static forms::Frame& marco(frm_cat_plan& w, int lista) { return lista == 0 ? w.Frame1 : w.Frame5; }
  static forms::Grid& grid(frm_cat_plan& w, int lista) { return lista == 0 ? w.TDBGrid1 : w.TDBGrid2; }
  static forms::CommandButton& seleccionar(frm_cat_plan& w, int lista) { return w.cmd_catalogos[lista == 0 ? 4 : 11]; }
  // Opens list `lista` by keys and ticks its first receipt.
  void abreYMarca(frm_cat_plan& w, int lista) {
    ASSERT_TRUE(tabHasta(w, w.cmd_recibos[lista]));
    ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
    ASSERT_TRUE(marco(w, lista).Visible());
    ASSERT_TRUE(grid(w, lista).hasFocus());
    ASSERT_TRUE(driver_.press(w, forms::vbKeyRight));
    ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
  }
  // The plan the person typed is all still there, the window still capturing it.
  void sigueElPlan(frm_cat_plan& w) {
    EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
    EXPECT_EQ(w.txt_catalogos[0].Text(), "000101");
    EXPECT_EQ(w.txt_catalogos[6].Text(), "VIN0001");
    EXPECT_EQ(monto(w, 5), "250,000.00");
    EXPECT_EQ(w.cbo_metodopago.ListIndex(), 0);
    EXPECT_TRUE(w.cmd_catalogos[1].Enabled());
  }
};

// "Seleccionar", by its letter or by Space, takes the ticks and gives the focus back to the "..."
// the list was opened from: the Enter that follows opens the list again, its tick kept and
// counted once, and nothing of the plan is lost.
TEST_F(PlanRecibosPorTeclas, SelectingGivesTheFocusBackToTheListsButton) {
  struct Caso {
    const char* que;
    int lista;
    bool porLetra;  // Alt+E, else Tab to it and Space
    int monto;      // the amount box the list adds to
    int numeros;    // the box of its receipt numbers
    const char* suma;
    const char* recibo;
  };
  const Caso casos[] = {
      {"down payments, Alt+E", 0, true, 8, 14, "1,000.00", "101"},
      {"down payments, Space", 0, false, 8, 14, "1,000.00", "101"},
      {"other charges, Alt+E", 1, true, 9, 15, "300.00", "201"},
      {"other charges, Space", 1, false, 9, 15, "300.00", "201"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto& w = contado();
    abreYMarca(w, c.lista);
    if (c.porLetra) {
      ASSERT_TRUE(driver_.accessKey(w, 'e'));
    } else {
      ASSERT_TRUE(tabHasta(w, seleccionar(w, c.lista)));
      ASSERT_TRUE(driver_.press(w, forms::vbKeySpace));
    }
    EXPECT_FALSE(marco(w, c.lista).Visible());
    EXPECT_TRUE(w.Frame2.Visible());
    EXPECT_TRUE(w.cmd_recibos[c.lista].hasFocus());
    EXPECT_EQ(monto(w, c.monto), c.suma);
    EXPECT_EQ(w.txt_catalogos[c.numeros].Text(), c.recibo);

    ASSERT_TRUE(driver_.pressEnter(w));
    sigueElPlan(w);
    ASSERT_TRUE(marco(w, c.lista).Visible());
    EXPECT_TRUE(grid(w, c.lista).hasFocus());
    EXPECT_EQ((c.lista == 0 ? *w.Arreglo : *w.arreglo2)(0, 1).toLong(), -1);
    ASSERT_TRUE(driver_.accessKey(w, 'e'));
    EXPECT_TRUE(w.cmd_recibos[c.lista].hasFocus());
    EXPECT_EQ(monto(w, c.monto), c.suma);
    EXPECT_EQ(w.txt_catalogos[c.numeros].Text(), c.recibo);
    w.Unload();
  }
}

// A list left without "Seleccionar" counts none of its ticks, and the page shows the amounts
// again: left for another page, "Importes" comes back with its first amount; left by "&Limpiar",
// the next plan's "Importes" opens on its amounts too.
TEST_F(PlanRecibosPorTeclas, AListLeftWithoutSelectingCountsNothingAndTheAmountsShowAgain) {
  for (int lista : {0, 1}) {
    SCOPED_TRACE(lista);
    auto& w = contado();
    abreYMarca(w, lista);
    // To "Textos" and back by the tab bar and its arrows.
    ASSERT_TRUE(tabHasta(w, w.SSTab1, true));
    ASSERT_TRUE(driver_.press(w, forms::vbKeyRight));
    EXPECT_EQ(w.SSTab1.Tab(), 3);
    ASSERT_TRUE(tabHasta(w, w.SSTab1, true));
    ASSERT_TRUE(driver_.press(w, forms::vbKeyLeft));
    EXPECT_EQ(w.SSTab1.Tab(), 2);
    EXPECT_FALSE(marco(w, lista).Visible());
    EXPECT_TRUE(w.Frame2.Visible());
    EXPECT_TRUE(w.num_catalogos[2].hasFocus());
    EXPECT_EQ(monto(w, 8 + lista), "0.00");
    EXPECT_EQ(w.txt_catalogos[14 + lista].Text(), "");
    ASSERT_TRUE(driver_.pressEnter(w));
    EXPECT_TRUE(w.num_catalogos[2].hasFocus());
    sigueElPlan(w);

    // "&Limpiar" with the list on show: the plan goes, as the person asked, and the list with it.
    abreYMarca(w, lista);
    ASSERT_TRUE(driver_.accessKey(w, 'l'));
    EXPECT_TRUE(w.num_catalogos[0].hasFocus());
    EXPECT_EQ(w.cmb_cliente.Text(), "");
    procesa(w, "1 - CONTADO");
    driver_.type(w.txt_catalogos[0], "000101");
    driver_.selectTab(w.SSTab1, 2);
    EXPECT_FALSE(marco(w, lista).Visible());
    EXPECT_TRUE(w.Frame2.Visible());
    EXPECT_TRUE(w.num_catalogos[2].hasFocus());
    w.Unload();
  }
}

// While a list shows, each Alt letter reaches one control: "S&eleccionar" has E, the window's
// "&Salir" keeps S (it asks, and answered No leaves the list and its tick as they were).
TEST_F(PlanRecibosPorTeclas, WhileAListShowsEachAltLetterReachesOneControl) {
  auto& w = contado();
  for (int lista : {0, 1}) {
    SCOPED_TRACE(lista);
    abreYMarca(w, lista);
    for (const auto& [letra, captions] : zen::testing::LetrasEnPantalla(w)) EXPECT_EQ(captions.size(), 1u) << letra;

    driver_.answer(forms::vbNo, "Desea Salir de la Ventana?");
    ASSERT_TRUE(driver_.accessKey(w, 's'));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(marco(w, lista).Visible());

    ASSERT_TRUE(driver_.accessKey(w, 'e'));
    EXPECT_FALSE(marco(w, lista).Visible());
    EXPECT_TRUE(w.cmd_recibos[lista].hasFocus());
  }
  EXPECT_EQ(monto(w, 8), "1,000.00");
  EXPECT_EQ(monto(w, 9), "300.00");
  sigueElPlan(w);
}

}  // namespace

namespace {

// The plan printed after its save, through the window's report control.
class PlanImpreso : public PlanRecibos {
 protected:
  void SetUp() override {
    PlanRecibos::SetUp();
    vistas_ = &reportes_.emplace().salida();
  }
  void TearDown() override {
    reportes_.reset();
    PlanRecibos::TearDown();
  }
  reporttest::RecordingOutput* vistas_ = nullptr;
  std::optional<zen::testing::ReportesGrabados> reportes_;
};

TEST_F(PlanImpreso, TheSavedPlanIsPrintedWithItsCustomerUnitAndReceipts) {
  auto& w = contado();
  toma(w, {0});
  driver_.retype(w.num_catalogos[5], "249000");
  const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia WHERE numope < 999");
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Se Agregó el Zentrolia No. " + numero, forms::vbInformation);
  driver_.expectBox("¿Desea imprimir el Zentrolia No. " + numero + " ?", forms::vbQuestion, forms::vbYes);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));

  EXPECT_EQ(w.rep.ParameterFields(0), "FOLIO;" + numero + ";true");
  EXPECT_EQ(vistas_->dialogs, 1);  // the printer was offered first
  ASSERT_EQ(vistas_->previews.size(), 1u);
  const report::Preview& vista = *vistas_->previews[0];
  EXPECT_EQ(vista.title(), "Zentrolia");
  const report::Page& hoja = vista.page();
  EXPECT_TRUE(hoja.contains("ZENTROLIA No. " + numero)) << hoja.text();
  EXPECT_TRUE(hoja.contains("AUTOMOTRIZ VELQUOR DEL BAJIO, S.A. DE C.V.")) << hoja.text();
  EXPECT_TRUE(hoja.contains("JUAN PEREZ LOPEZ"));
  EXPECT_TRUE(hoja.contains("Serie: VIN0001"));
  EXPECT_TRUE(hoja.contains("Contado/Entrega: 249,000.00"));
  EXPECT_TRUE(hoja.contains("Total de recibos: 1,000.00"));
  EXPECT_TRUE(hoja.contains("JORGE RAMIREZ SOTO"));  // the manager's signature

  // The same template written to a PDF file.
  const auto archivo = std::filesystem::temp_directory_path() / ("zentrolia_" + numero + ".pdf");
  report::ReportControl rep;
  rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Zentrolia.rpt")
      .ParameterFields(0, "FOLIO;" + numero + ";true")
      .Destination(report::ToFile)
      .PrintFileName(archivo.string())
      .Action(1);
  const std::string texto = reporttest::pdfText(archivo);
  std::filesystem::remove(archivo);
  EXPECT_NE(texto.find("ZENTROLIA No. " + numero), std::string::npos) << texto;
  EXPECT_NE(texto.find("JUAN PEREZ LOPEZ"), std::string::npos) << texto;
}

}  // namespace

namespace {

// Plans drawn from a quotation or from a credit application.
class PlanReferencias : public PlanGuardado {
 protected:
  std::int32_t solicitud(const std::string& status, const std::string& cliente) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "INSERT INTO v_solperfis (solnomraz, solapepat, solapemat, solrfccli, soldomact, solcoldom, solciudom,"
        " soledodom, solcodpos, soltel, tipoauto, valfact, segfinan, gtiaext, otros, montofinan, cliente, status)"
        " VALUES ('ROSA', 'DIAZ', 'MORA', 'DIMR800101AA1', 'AV. LUZ 5', 'CENTRO', 'LEON', 'GUANAJUATO', 37000,"
        " '4771234567', 'NUEVO', 250000, 5000, 3000, 50000, 208000, $1, $2) RETURNING numsol",
        {cliente, status});
    return rs.value(0).toLong();
  }
};

TEST_F(PlanReferencias, AQuotationBringsItsCustomerPriceAndVersion) {
  const std::int32_t folio = cotizacion({.idprospecto = 0, .colonia = "LOS ARCOS", .presnume = 7, .presalfa = "ABC",
                                         .totalcotizacion = 341387.93});
  auto& w = abre();
  ASSERT_TRUE(driver_.click(w.opt_catalogos[1]));  // "Cotización"
  driver_.expectBox("Debe capturar el No. de Cotización.", forms::vbInformation);
  procesa(w, "1 - CONTADO");
  driver_.expectBox("No se encontró la Cotización.", forms::vbInformation);
  driver_.retype(w.num_catalogos[1], std::to_string(folio + 1000));
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
  EXPECT_EQ(monto(w, 1), "0");

  driver_.retype(w.num_catalogos[1], std::to_string(folio));
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
  EXPECT_EQ(w.cmb_cliente.Text(), "MARIA JOSE HERNANDEZ RUIZ");
  EXPECT_EQ(w.txt_catalogos[27].Text(), "LOS ARCOS");
  EXPECT_EQ(w.num_catalogos[2].Value().toCurrency(), *vb::Currency::parse("341387.93"));
  EXPECT_EQ(w.msk_catalogos.ClipText(), "07            ABC");
  EXPECT_EQ(w.cmb_movs[1].Text(), "NUEVO");
  EXPECT_TRUE(w.cmd_catalogos[1].Enabled());

  // The customer's key, keeping the quotation's data: its address and colonia stay.
  driver_.expectBox("¿Desea mantener los Datos de la Referencia?", forms::vbQuestion, forms::vbYes);
  driver_.type(w.txt_catalogos[0], "000101");
  driver_.pressTab(w);
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "BLVD. CAMPESTRE 1201 LOS ARCOS");
  EXPECT_EQ(w.txt_catalogos[27].Text(), "LOS ARCOS");
  EXPECT_EQ(w.txt_catalogos[5].Text(), "4777150011");
}

TEST_F(PlanReferencias, OnlyAnAcceptedCreditApplicationIsRead) {
  // A credit application reaches the editor through a plan that names it.
  const std::int32_t rechazada = solicitud("R", "0");
  const std::int32_t aceptada = solicitud("A", "000101");
  sql("INSERT INTO v_zentrolia (nombre, clave, agente, status, tipauto, tipref, numref, tipope) VALUES"
      " ('X', '000101', 12, 'P', 'NUEVO', 'S', $1, 2), ('X', '000101', 12, 'P', 'NUEVO', 'S', $2, 2)",
      {rechazada, aceptada});
  const int ultimo = std::stoi(valor("SELECT max(numope) FROM v_zentrolia"));
  auto& w = abre();
  struct Caso {
    int plan;
    const char* mensaje;
  };
  for (const Caso& c : {Caso{ultimo - 1, "La solicitud no ha sido Aceptada, favor de verificar."}, Caso{ultimo, ""}}) {
    SCOPED_TRACE(c.plan);
    driver_.retype(w.num_catalogos[0], std::to_string(c.plan));
    driver_.pressTab(w);
    ASSERT_TRUE(w.opt_catalogos[0].Value());
    driver_.expectBox("¿Desea obtener Nuevamente los datos de la Referencia?", forms::vbQuestion, forms::vbYes);
    if (*c.mensaje) driver_.expectBox(c.mensaje, forms::vbInformation);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[0]));
    if (*c.mensaje) {
      EXPECT_FALSE(w.cmd_catalogos[1].Enabled());
      EXPECT_TRUE(w.cmd_catalogos[0].Enabled());
    }
  }
  EXPECT_EQ(w.cmb_cliente.Text(), "ROSA DIAZ MORA");
  EXPECT_EQ(w.txt_catalogos[0].Text(), "000101");
  EXPECT_EQ(w.txt_catalogos[1].Text(), "AV. LUZ 5 CENTRO");
  EXPECT_EQ(w.txt_catalogos[2].Text(), "LEON, GUANAJUATO");
  EXPECT_EQ(w.num_catalogos[6].Value().toCurrency(), vb::Currency::fromInt(208000));
  EXPECT_EQ(w.num_catalogos[5].Value().toCurrency(), vb::Currency::fromInt(50000));
  EXPECT_TRUE(w.cmd_catalogos[1].Enabled());
}

}  // namespace

namespace {

// The checks of "&Guardar": each refusal says what is missing, shows its page and puts the
// focus where the person must act; nothing is written.
TEST_F(PlanGuardado, EachCheckStopsTheSaveOnItsPageAndField) {
  cliente({.clave = "000102", .razon = "AUTOS DEL BAJIO SA", .tipopers = "M", .rfc = "ABA-990101-AA1",
           .telofic = ""});
  cliente({.clave = "000103", .razon = "PEDRO GOMEZ DIAZ", .cp = "3716"});
  struct Caso {
    const char* que;
    std::string clave;
    std::function<void()> antes;  // before the window opens
    std::function<void(frm_cat_plan&)> cambia;
    const char* mensaje;
    int icono;
    int pagina;
    std::function<forms::Control&(frm_cat_plan&)> foco;
  };
  const auto nada = [] {};
  const auto correo = [this] { parametro({.modulo = "A", .numero = 1, .valtext = "S"}); };
  const Caso casos[] = {
      {"no exterior number", "", nada, [this](frm_cat_plan& w) { driver_.selectTab(w.SSTab1, 0); driver_.clear(w.txt_catalogos[29]); },
       "Falta Información...", forms::vbInformation, 0, [](frm_cat_plan& w) -> forms::Control& { return w.txt_catalogos[29]; }},
      {"no colonia", "", nada, [this](frm_cat_plan& w) { driver_.selectTab(w.SSTab1, 0); driver_.clear(w.txt_catalogos[27]); },
       "Falta Información", forms::vbInformation, 0, [](frm_cat_plan& w) -> forms::Control& { return w.txt_catalogos[27]; }},
      {"no phone, every box ticked", "",
       nada,
       [this](frm_cat_plan& w) {
         driver_.selectTab(w.SSTab1, 0);
         for (int i : {5, 30, 31}) driver_.clear(w.txt_catalogos[i]);
         for (int i = 0; i <= 2; ++i) driver_.check(w.chk_notiene[i]);
       },
       "Debe Capturar al menos un Teléfono", forms::vbInformation, 0,
       [](frm_cat_plan& w) -> forms::Control& { return w.txt_catalogos[5]; }},
      {"the policy asks for the office phone", "",
       [this] { sql("INSERT INTO g_politicas_datos (modulo, reqtelofic) VALUES ('D', 'S')"); }, [](frm_cat_plan&) {},
       "Falta Información...", forms::vbInformation, 0, [](frm_cat_plan& w) -> forms::Control& { return w.txt_catalogos[31]; }},
      {"e-mail required, a legal entity without office phone", "000102", correo, [](frm_cat_plan&) {},
       "Capture el Teléfono de Oficina...", forms::vbInformation, 0,
       [](frm_cat_plan& w) -> forms::Control& { return w.txt_catalogos[0]; }},
      {"e-mail required, a stored postal code of four", "000103", correo, [](frm_cat_plan&) {},
       "El Código Postal del Cliente debe ser de 5 dígitos", forms::vbCritical, 0,
       [](frm_cat_plan& w) -> forms::Control& { return w.txt_catalogos[0]; }},
      {"the payments do not add up to the price", "", nada,
       [this](frm_cat_plan& w) { driver_.retype(w.num_catalogos[5], "249999.99"); },
       "La Suma de las Formas de Pago debe ser igual al Precio de Venta", forms::vbCritical, 2,
       [](frm_cat_plan& w) -> forms::Control& { return w.cmd_recibos[0]; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    sql("DELETE FROM g_politicas_datos");
    sql("DELETE FROM g_parame WHERE modulo = 'A'");
    c.antes();
    auto& w = contado(c.clave);
    c.cambia(w);
    const std::string planes = valor("SELECT count(*) FROM v_zentrolia");
    driver_.expectBox(c.mensaje, c.icono);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
    EXPECT_EQ(w.SSTab1.Tab(), c.pagina);
    EXPECT_EQ(w.ActiveControl(), &c.foco(w));
    EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia"), planes);
    w.Unload();
  }
}

// The rest of the checks, in the order the save makes them; each one alone keeps the plan from
// being written.
TEST_F(PlanGuardado, EveryOtherCheckStopsTheSaveOnItsPageAndField) {
  cliente({.clave = "000102", .razon = "AUTOS DEL BAJIO SA", .tipopers = "M", .rfc = "ABA-990101-AA1",
           .telofic = "4777001122"});
  cliente({.clave = "000104", .razon = "GRUPO LEON SA", .tipopers = "M", .rfc = "GLE-9901-AA1"});
  cliente({.clave = "000105", .razon = "ANA SOTO RUIZ", .estado = "SONORA"});
  cliente({.clave = "000106", .razon = "LUIS MORA GIL", .email = ""});
  struct Caso {
    const char* que;
    std::string clave;
    std::string tipo;
    bool fiscales;                               // payment method and invoice use chosen
    std::function<void()> antes;                 // before the window opens
    std::function<void(frm_cat_plan&)> cambia;
    const char* mensaje;
    int icono;
    int pagina;
    std::function<forms::Control&(frm_cat_plan&)> foco;
  };
  const auto nada = [] {};
  const auto igual = [](frm_cat_plan&) {};
  const auto correo = [this] { parametro({.modulo = "A", .numero = 1, .valtext = "S"}); };
  const auto contacto = [this, correo](const std::string& celular, const std::string& email, const std::string& cp) {
    return [this, correo, celular, email, cp] {
      correo();
      sql("INSERT INTO a_contacto (idcliente, nombre, status, telefonocelular1, email1, cp) VALUES"
          " ('000102', 'LUIS', 'P', $1, $2, $3)",
          {celular, email, cp});
    };
  };
  const auto borra = [this](int pagina, int campo) {
    return [this, pagina, campo](frm_cat_plan& w) {
      driver_.selectTab(w.SSTab1, pagina);
      driver_.clear(w.txt_catalogos[campo]);
    };
  };
  const auto campo = [](int i) {
    return [i](frm_cat_plan& w) -> forms::Control& { return w.txt_catalogos[i]; };
  };
  const auto importe = [](int i) {
    return [i](frm_cat_plan& w) -> forms::Control& { return w.num_catalogos[i]; };
  };
  const std::string contado1 = "1 - CONTADO";
  const Caso casos[] = {
      {"no customer name", "", contado1, true, nada,
       [this](frm_cat_plan& w) { driver_.selectTab(w.SSTab1, 0); driver_.clear(w.cmb_cliente); },
       "Falta Información", forms::vbInformation, 0, [](frm_cat_plan& w) -> forms::Control& { return w.cmb_cliente; }},
      {"no address", "", contado1, true, nada, borra(0, 1), "Falta Información", forms::vbInformation, 0, campo(1)},
      {"no city", "", contado1, true, nada, borra(0, 2), "Falta Información", forms::vbInformation, 0, campo(2)},
      {"no RFC when the taxes are itemised", "", contado1, true, nada,
       [this](frm_cat_plan& w) {
         driver_.selectTab(w.SSTab1, 0);
         driver_.check(w.chk_Desglosa);
         driver_.clear(w.txt_catalogos[3]);
       },
       "Falta Información", forms::vbInformation, 0, campo(3)},
      {"no postal code", "", contado1, true, nada, borra(0, 4), "Falta Información", forms::vbInformation, 0, campo(4)},
      {"no country", "", contado1, true, nada, borra(0, 34), "Falta Información", forms::vbInformation, 0, campo(34)},
      {"a stored state not in the list", "000105", contado1, true, nada, igual, "Falta Información...",
       forms::vbInformation, 0, [](frm_cat_plan& w) -> forms::Control& { return w.cmb_estado; }},
      {"e-mail required, none typed", "000106", contado1, true, correo, igual, "Falta Información...",
       forms::vbInformation, 0, campo(32)},
      {"no serial", "", contado1, true, nada, borra(1, 6), "Falta Información", forms::vbInformation, 1, campo(6)},
      {"no branch", "", contado1, true, nada,
       [this](frm_cat_plan& w) {
         driver_.selectTab(w.SSTab1, 1);
         driver_.retype(w.num_catalogos[27], "0");
       },
       "Falta Información", forms::vbInformation, 1, importe(27)},
      {"no list price", "", contado1, true, nada,
       [this](frm_cat_plan& w) { driver_.retype(w.num_catalogos[28], "0"); }, "Falta Información",
       forms::vbInformation, 2, importe(28)},
      {"no sale price", "", contado1, true, nada,
       [this](frm_cat_plan& w) { driver_.retype(w.num_catalogos[2], "0"); }, "Falta Información",
       forms::vbInformation, 2, importe(2)},
      {"a stored RFC out of format", "000104", contado1, true, nada, igual,
       "RFC Inválido, Verifique Formato (XXXX-AAMMDD-XXX)...", forms::vbCritical, 0, campo(3)},
      // The registry check shows its own message and leaves the person on the page he was.
      {"an RFC the registry cannot be asked about", "000102", contado1, true, nada, igual,
       "No está configurada la URL para el acceso al Web Service. Comuníquese con Informática", forms::vbCritical, 3,
       [](frm_cat_plan& w) -> forms::Control& { return w.cmd_catalogos[1]; }},
      {"a trade-in without its price", "", contado1, true, nada,
       [this](frm_cat_plan& w) {
         driver_.selectTab(w.SSTab1, 1);
         driver_.click(w.cmd_catalogos[5]);
         driver_.type(w.txt_catalogos[17], "NISSAN");
         driver_.type(w.txt_catalogos[18], "2015");
         driver_.click(w.cmd_catalogos[6]);
       },
       "Debe especificar el Precio de la unidad a cambio.", forms::vbInformation, 2, importe(13)},
      {"no payment method", "", contado1, false, nada, igual, "Falta Información...", forms::vbInformation, 2,
       [](frm_cat_plan& w) -> forms::Control& { return w.cbo_metodopago; }},
      {"no invoice use", "", contado1, false, nada,
       [this](frm_cat_plan& w) { driver_.choose(w.cbo_metodopago, 0); }, "Falta Información...",
       forms::vbInformation, 2, [](frm_cat_plan& w) -> forms::Control& { return w.cbo_usocfdi; }},
      {"a financed sale without its reference", "", "3 - FINANCIERA", true, nada, igual, "Falta Información...",
       forms::vbInformation, 3, campo(28)},
      {"a branch without its invoice series", "", contado1, true, [this] { sql("DELETE FROM o_series"); }, igual,
       "La Localidad No tiene Configuración de Factura Fiscal", forms::vbCritical, 1, importe(27)},
      {"a credit sale that finances nothing", "", "2 - CREDITO", true, nada, igual,
       "Monto a Financiar No puede ser Cero. Capture al menos un Documento", forms::vbCritical, 2,
       [](frm_cat_plan& w) -> forms::Control& { return w.cmd_catalogos[8]; }},
      {"a credit sale whose documents do not add up", "", "2 - CREDITO", true, nada,
       [this](frm_cat_plan& w) {
         driver_.retype(w.num_catalogos[5], "200000");
         driver_.selectTab(w.SSTab1, 3);
         driver_.type(w.txt_catalogos[28], "CREDITO DIRECTO");
       },
       "El Monto a Financiar No coincide con el Total de los Documentos. No se puede Emitir...",
       forms::vbExclamation, 2, [](frm_cat_plan& w) -> forms::Control& { return w.Fecha[1]; }},
      {"e-mail required, a legal entity without principal contact", "000102", contado1, true, correo, igual,
       "El Cliente No tiene configurado un Contacto Principal", forms::vbCritical, 0, campo(0)},
      {"e-mail required, the contact's short mobile", "000102", contado1, true,
       contacto("47712", "luis@bajio.mx", "37000"), igual, "El Teléfono Celular debe tener al menos 10 dígitos",
       forms::vbCritical, 0, campo(0)},
      {"e-mail required, the contact without e-mail", "000102", contado1, true, contacto("4771234567", "", "37000"),
       igual, "Debe Configurar el Email del Contacto", forms::vbCritical, 0, campo(0)},
      {"e-mail required, the contact's postal code of four", "000102", contado1, true,
       contacto("4771234567", "luis@bajio.mx", "3700"), igual, "El Código Postal del Contacto debe ser de 5 dígitos",
       forms::vbCritical, 0, campo(0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    sql("DELETE FROM a_contacto");
    sql("DELETE FROM g_parame WHERE modulo = 'A'");
    c.antes();
    auto& w = contado(c.clave, c.tipo, c.fiscales);
    c.cambia(w);
    // Away from the page the check must show (the registry's refusal shows none).
    driver_.selectTab(w.SSTab1, c.pagina == 3 && &c.foco(w) != &w.cmd_catalogos[1] ? 0 : 3);
    const std::string planes = valor("SELECT count(*) FROM v_zentrolia");
    driver_.expectBox(c.mensaje, c.icono);
    ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));
    EXPECT_FALSE(driver_.sawBox("Están Correctos los Datos?"));
    EXPECT_EQ(w.SSTab1.Tab(), c.pagina);
    EXPECT_EQ(w.ActiveControl(), &c.foco(w));
    EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia"), planes);
    w.Unload();
    sql("INSERT INTO o_series (clave) SELECT 'LEO' WHERE NOT EXISTS (SELECT 1 FROM o_series)");
  }
}

// A trade-in typed into a plan that was closed unsaved is not asked for in the next one.
TEST_F(PlanGuardado, ATradeInOfAClosedPlanIsNotAskedForInTheNext) {
  auto& w = contado();
  driver_.selectTab(w.SSTab1, 1);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[5]));  // "&Unidad a Cambio"
  driver_.type(w.txt_catalogos[17], "NISSAN");
  driver_.type(w.txt_catalogos[18], "2015");
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[6]));
  w.Unload();

  auto& otra = contado();
  EXPECT_EQ(otra.txt_catalogos[17].Text(), "");
  const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia");
  guarda(otra, "Se Agregó el Zentrolia No. " + numero);
  EXPECT_FALSE(driver_.sawBox("Debe especificar el Precio de la unidad a cambio."));
  EXPECT_EQ(valor("SELECT count(*) FROM v_zentrolia WHERE numope = $1", {std::stoi(numero)}), "1");
}

// A plan whose charges and credits differ is saved all the same, but not offered for printing.
TEST_F(PlanGuardado, APlanThatDoesNotSquareIsSavedWithoutThePrintQuestion) {
  auto& w = contado("", "5 - FLOTILLA");
  driver_.retype(w.num_catalogos[5], "1000");  // a fleet sale finances nothing: 249,000.00 unpaid
  driver_.selectTab(w.SSTab1, 3);
  driver_.type(w.txt_catalogos[28], "FLOTILLA NORTE");
  const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia");
  driver_.expectBox("El Documento No Cuadra en Importes. No se puede Emitir...", forms::vbExclamation);
  driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
  driver_.expectBox("Se Agregó el Zentrolia No. " + numero, forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[1]));  // no print question follows
  EXPECT_EQ(valor("SELECT tipope || '|' || referencia FROM v_zentrolia WHERE numope = $1", {std::stoi(numero)}),
            "5|FLOTILLA NORTE");
}

// What the save brings up to date in the customer's record.
TEST_F(PlanGuardado, TheSaveFillsTheCustomersGapsAndMovesHimOnlyWhenAsked) {
  parametro({.modulo = "D", .numero = 7, .valtext = "S"});  // "Actualizar Datos del Cliente" offered
  sql("INSERT INTO a_contacto (idcliente, nombre, status, calle) VALUES ('000101', 'JUAN', 'P', 'VIEJA')");
  sql("UPDATE a_client SET telofic = '' WHERE clave = '000101'");
  struct Caso {
    bool actualiza;
    const char* direccion;  // of the record after the save
    const char* calle;      // of the principal contact
  };
  for (const Caso& c : {Caso{false, "BLVD. ADOLFO LOPEZ MATEOS", "VIEJA"}, Caso{true, "AV. NUEVA 1", "AV. NUEVA 1"}}) {
    SCOPED_TRACE(c.actualiza);
    auto& w = contado();
    driver_.selectTab(w.SSTab1, 0);
    driver_.clear(w.txt_catalogos[30]);             // an empty mobile never empties the stored one
    driver_.retype(w.txt_catalogos[31], "4777009988");  // the stored office phone was empty
    driver_.retype(w.txt_catalogos[1], "AV. NUEVA 1");
    ASSERT_TRUE(w.chk_actCliente.Visible());
    if (c.actualiza) driver_.check(w.chk_actCliente);
    const std::string numero = valor("SELECT coalesce(max(numope), 0) + 1 FROM v_zentrolia");
    guarda(w, "Se Agregó el Zentrolia No. " + numero);
    EXPECT_EQ(valor("SELECT telcel || '|' || telofic || '|' || direccio FROM a_client WHERE clave = '000101'"),
              std::string("4771002233|4777009988|") + c.direccion);
    EXPECT_EQ(valor("SELECT calle FROM a_contacto WHERE idcliente = '000101'"), c.calle);
    w.Unload();
    sql("UPDATE a_client SET direccio = 'BLVD. ADOLFO LOPEZ MATEOS' WHERE clave = '000101'");
  }
}

}  // namespace

namespace {

// A unit the picker hands over and the editor refuses leaves nothing behind once the picker is
// closed; an accepted one closes the picker with the unit in the plan.
TEST_F(PlanGuardado, TheUnitPickersRefusedUnitLeavesNoTrace) {
  plan::RegistraVentanas();
  // Reserved at the warehouse for salesperson 12, but held for salesperson 9's plan.
  unidad({.numinv2 = 1010, .numserie = "PICKZ00010", .modelo = 19, .estado = "Z", .agente = 12, .apartadaHace = 1,
          .diasApartado = 5, .claven = 9});
  auto& w = abre();
  procesa(w, "1 - CONTADO");
  driver_.type(w.txt_catalogos[0], "000101");
  driver_.pressTab(w);
  driver_.selectTab(w.SSTab1, 1);
  driver_.onModal<frm_ver_unidad>([this](frm_ver_unidad& p) {
    EXPECT_EQ(p.vTipUni, "NUEVO");
    driver_.type(p.txt_catalogos, "PICKZ0\n");
    driver_.choose(p.lst_unidad, 0);
    driver_.expectBox("La Unidad está Apartada. No Procede la Toma de Inventario!", forms::vbCritical);
    driver_.press(p.lst_unidad, forms::vbKeyReturn);
    EXPECT_TRUE(p.isLoaded());
    driver_.close(p);
  });
  ASSERT_TRUE(driver_.click(w.cmd_buscar));
  EXPECT_EQ(w.txt_catalogos[6].Text(), "");
  EXPECT_EQ(w.numinv2(), 0);

  driver_.onModal<frm_ver_unidad>([this](frm_ver_unidad& p) {
    driver_.type(p.txt_catalogos, "VIN000\n");
    driver_.choose(p.lst_unidad, 0);
    driver_.press(p.lst_unidad, forms::vbKeyReturn);
  });
  ASSERT_TRUE(driver_.click(w.cmd_buscar));
  EXPECT_EQ(w.txt_catalogos[6].Text(), "VIN0001");
  EXPECT_EQ(w.numinv2(), 1001);
  EXPECT_EQ(w.txt_catalogos[9].Text(), "2019");

  // The picker has no button: Escape leaves it as its close box does, with the unit taken before
  // still in the plan.
  driver_.onModal<frm_ver_unidad>([this](frm_ver_unidad& p) {
    driver_.type(p.txt_catalogos, "PICKZ0\n");
    ASSERT_TRUE(driver_.pressTab(p));
    ASSERT_TRUE(p.lst_unidad.hasFocus());
    ASSERT_TRUE(driver_.pressEscape(p));
    EXPECT_FALSE(p.isLoaded());
  });
  ASSERT_TRUE(driver_.click(w.cmd_buscar));
  EXPECT_EQ(w.txt_catalogos[6].Text(), "VIN0001");
  EXPECT_EQ(w.numinv2(), 1001);
  EXPECT_EQ(w.txt_catalogos[9].Text(), "2019");
}

}  // namespace
