// The delivery invoice list: what the advisor and the sales administrator find by state, branch,
// salesperson, dates and text; the cancelled invoice's message; the export of the filters as they
// stand; the delivery view opened on an active invoice and the search that follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/publico.h"
#include "delivery/abre_entrega.h"
#include "delivery/frm_entrega_unidad.h"
#include "delivery/frm_lista_facturas_unidades.h"
#include "delivery/ventanas.h"
#include "platform/vb/strings.h"
#include "tests/delivery/mostrador.h"

namespace {

namespace fs = std::filesystem;

class ListaFacturas : public zen::testing::Mostrador {
 protected:
  void SetUp() override {
    Mostrador::SetUp();
    // Leon, salesperson 12: not delivered (5001), cancelled without a pass (5002), with a pass
    // (5003), cancelled with a pass (5004), delivered (5005), last month's (5008); salesperson
    // 20's invoice at Leon (5006); salesperson 12's at Irapuato (5007).
    venta({.factura = 5001, .numinv2 = 1001, .fecha = "2024-06-03", .foliofiscal = "LEO-5001", .numplan = 1001},
          {.numope = 1001, .nombre = "JUAN PEREZ LOPEZ"}, "3KPA24AD5SE101001");
    venta({.factura = 5002, .numinv2 = 1002, .fecha = "2024-06-05", .status = "C", .foliofiscal = "LEO-5002",
           .numplan = 1002, .fechacan = "2024-06-10", .motivocan = "ERROR   ", .autorizo = "JEFE"},
          {.numope = 1002, .nombre = "ANA TORRES MEJIA"}, "3KPA24AD5SE101002");
    venta({.factura = 5003, .numinv2 = 1003, .fecha = "2024-06-04", .foliofiscal = "LEO-5003", .numplan = 1003},
          {.numope = 1003, .nombre = "MARIA GONZALEZ RUIZ"}, "3KPA24AD5SE101003");
    venta({.factura = 5004, .numinv2 = 1004, .fecha = "2024-06-06", .status = "C", .foliofiscal = "LEO-5004",
           .numplan = 1004, .fechacan = "2024-06-07", .motivocan = "DEVOLUCION", .autorizo = "GERENTE"},
          {.numope = 1004, .nombre = "PEDRO SOLIS VEGA"}, "3KPA24AD5SE101004");
    venta({.factura = 5005, .numinv2 = 1005, .fecha = "2024-06-01", .entregado = "S", .foliofiscal = "LEO-5005",
           .numplan = 1005},
          {.numope = 1005, .nombre = "LUCIA RIOS PAZ"}, "3KPA24AD5SE101005");
    venta({.factura = 5006, .numinv2 = 1006, .fecha = "2024-06-02", .foliofiscal = "LEO-5006", .numplan = 1006},
          {.numope = 1006, .nombre = "RAUL CANO DIAZ", .agente = 20}, "3KPA24AD5SE101006");
    venta({.factura = 5007, .localida = 2, .numinv2 = 1007, .fecha = "2024-06-02", .foliofiscal = "IRA-5007",
           .numplan = 1007},
          {.numope = 1007, .nombre = "SOFIA LARA MORA"}, "3KPA24AD5SE101007");
    venta({.factura = 5008, .numinv2 = 1008, .fecha = "2024-05-31", .foliofiscal = "LEO-5008", .numplan = 1008},
          {.numope = 1008, .nombre = "JUAN PEREZ LOPEZ"}, "3KPA24AD5SE101008");
    pase(1003, "P");
    pase(1004, "P");
    pase(1005, "A");
    delivery::RegistraEntrega([this](const delivery::FacturaEntrega& f) {
      abiertas_.push_back(f);
      if (alAbrir_) alAbrir_();
    });
  }
  void TearDown() override {
    delivery::RegistraEntrega({});
    Mostrador::TearDown();
  }

  void pase(std::int32_t numinv2, const std::string& status) {
    Publico::vg_Conexion->execute("INSERT INTO v_pasesalida (tipovta, numinv1, numinv2, status) VALUES ('N', 1, $1, $2)",
                                  {numinv2, status});
  }

  // The list opened by the menu for role `actor`, as the signed-in user.
  frm_lista_facturas_unidades& abre(std::int32_t actor) {
    auto& w = forms::instance<frm_lista_facturas_unidades>();
    w.vm_Actor = actor;
    forms::get<frm_lista_facturas_unidades>().Show();
    return w;
  }
  // Signs `id` in, on the fixture's server date.
  void entraComo(const std::string& id) {
    entra(id);
    Publico::vg_FechaServidor = hoy();
  }

  // The folios the list shows, in order.
  static std::string folios(const frm_lista_facturas_unidades& w) {
    std::string out;
    for (int r = 0; r < w.listFacturas.rowCount(); ++r) out += (out.empty() ? "" : " ") + w.listFacturas.cellText(r, 0);
    return out;
  }
  static std::vector<std::string> items(const forms::ComboBox& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.ListCount(); ++i) out.push_back(c.List(i));
    return out;
  }

  std::vector<delivery::FacturaEntrega> abiertas_;
  std::function<void()> alAbrir_;
};

TEST_F(ListaFacturas, TheAdvisorFindsHisOwnInvoicesOfTheChosenBranchByDeliveryState) {
  auto& w = abre(1);
  EXPECT_EQ(w.Caption(), "Lista de Facturas de Unidades");
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  // The filters at their defaults, the list empty.
  EXPECT_EQ(w.cbo_tipouni.Text(), "NO ENTREGADAS");
  EXPECT_EQ(items(w.cbo_localidad), std::vector<std::string>{" 1 - AUTOMOTRIZ VELQUOR LEON"});
  EXPECT_EQ(items(w.cbo_vendedor), std::vector<std::string>{"LAURA MENDEZ ORTIZ"});
  EXPECT_EQ(w.txt_fecha[0].Text(), "01/06/2024");
  EXPECT_EQ(w.txt_fecha[1].Text(), "15/06/2024");
  EXPECT_EQ(w.listFacturas.rowCount(), 0);
  EXPECT_EQ(w.lbl_registros.Caption(), "0");

  struct Caso {
    const char* estado;
    const char* folios;
  };
  // A cancelled invoice never delivered and without a pass counts as not delivered; one with a
  // pass is never "in process". Salesperson 20's, Irapuato's and May's invoices never show.
  const Caso casos[] = {{"NO ENTREGADAS", "LEO-5001 LEO-5002"},
                        {"ENTREGADAS", "LEO-5005"},
                        {"FACTURAS CANCELADAS", "LEO-5002 LEO-5004"},
                        {"EN PROCESO DE ENTREGA", "LEO-5003"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estado);
    driver_.choose(w.cbo_tipouni, c.estado);
    driver_.click(w.cmd_buscar);
    EXPECT_EQ(folios(w), c.folios);
    EXPECT_EQ(w.lbl_registros.Caption(), std::to_string(w.listFacturas.rowCount()));
    EXPECT_EQ(w.ActiveControl(), &w.listFacturas);
  }

  // Every column of a row as the list shows it; the text narrows by name or serial, cleaned.
  driver_.choose(w.cbo_tipouni, "NO ENTREGADAS");
  driver_.type(w.txt_cliente, "per'ez");
  EXPECT_EQ(w.txt_cliente.Text(), "PER'EZ");
  driver_.click(w.cmd_buscar);
  ASSERT_EQ(w.listFacturas.rowCount(), 1);
  const std::vector<std::string> fila = {"LEO-5001", "03/06/2024", "JUAN PEREZ LOPEZ", "1001", "LAURA MENDEZ ORTIZ",
                                         "3KPA24AD5SE101001", "RIO SEDAN LX TM", "L", "BLANCO NIEVE",
                                         "AUTOMOTRIZ VELQUOR LEON", "N", "F"};
  for (std::size_t c = 0; c < fila.size(); ++c) EXPECT_EQ(w.listFacturas.cellText(0, static_cast<int>(c)), fila[c]) << c;
  driver_.retype(w.txt_cliente, "101002");
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(folios(w), "LEO-5002");
  EXPECT_FALSE(w.listFacturas.ColumnVisible(10));
  EXPECT_FALSE(w.listFacturas.ColumnVisible(11));
}

TEST_F(ListaFacturas, TheAdministratorsTextFindsAnInvoiceOfAnyStateBranchAndSalesperson) {
  entraComo("GTEVTAS");
  auto& w = abre(2);
  EXPECT_EQ(items(w.cbo_vendedor), (std::vector<std::string>{"TODOS", "JORGE RAMIREZ SOTO", "LAURA MENDEZ ORTIZ"}));
  EXPECT_EQ(w.cbo_localidad.ListCount(), 2);

  // Without text: the state, branch and salesperson conditions; "TODOS" adds none.
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(folios(w), "LEO-5006 LEO-5001 LEO-5002");
  driver_.choose(w.cbo_vendedor, "JORGE RAMIREZ SOTO");
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(folios(w), "LEO-5006");

  // With text only the dates and the text count: Leon's delivered state, salesperson 20 and
  // "ENTREGADAS" chosen find Irapuato's undelivered invoice and Leon's cancelled ones.
  driver_.choose(w.cbo_tipouni, "ENTREGADAS");
  struct Caso {
    const char* texto;
    const char* folios;
  };
  const Caso casos[] = {{"101007", "IRA-5007"}, {"TOR-RES", "LEO-5002"}, {"SO", "IRA-5007 LEO-5004"}, {"PEREZ", "LEO-5001"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    driver_.retype(w.txt_cliente, c.texto);
    driver_.click(w.cmd_buscar);
    EXPECT_EQ(folios(w), c.folios);
  }
}

TEST_F(ListaFacturas, NothingFoundSaysSoAndCountsZero) {
  auto& w = abre(1);
  driver_.click(w.cmd_buscar);
  ASSERT_EQ(w.lbl_registros.Caption(), "2");
  // A start after the end.
  driver_.retype(w.txt_fecha[0], "16/06/2024");
  driver_.expectBox("No Existen Facturas con los Criterios Seleccionados", forms::vbInformation);
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(w.listFacturas.rowCount(), 0);
  EXPECT_EQ(w.lbl_registros.Caption(), "0");

  // A date box left with no date gets its default back, and "Limpiar" puts every filter back.
  driver_.retype(w.txt_fecha[0], "31/02/2024");
  driver_.retype(w.txt_fecha[1], "xx");
  driver_.focus(w.txt_cliente);
  EXPECT_EQ(w.txt_fecha[0].Text(), "01/06/2024");
  EXPECT_EQ(w.txt_fecha[1].Text(), "15/06/2024");
  driver_.click(w.cmd_buscar);
  driver_.choose(w.cbo_tipouni, "ENTREGADAS");
  driver_.retype(w.txt_fecha[1], "10/06/2024");
  driver_.type(w.txt_cliente, "JUAN");
  driver_.click(w.SSRibbon1);
  EXPECT_FALSE(w.SSRibbon1.Value());
  EXPECT_EQ(w.listFacturas.rowCount(), 0);
  EXPECT_EQ(w.cbo_tipouni.Text(), "NO ENTREGADAS");
  EXPECT_EQ(w.txt_fecha[1].Text(), "15/06/2024");
  EXPECT_EQ(w.txt_cliente.Text(), "");
  EXPECT_EQ(w.lbl_registros.Caption(), "0");
  EXPECT_EQ(w.ActiveControl(), &w.cbo_tipouni);
}

TEST_F(ListaFacturas, WithoutABranchEverySearchEndsInTheErrorBox) {
  Publico::vg_Conexion->execute("UPDATE g_accesos SET status = 'B' WHERE usuario = 'VENTAS1'");
  auto& w = abre(1);
  EXPECT_EQ(w.cbo_localidad.ListCount(), 0);
  for (int vez = 0; vez < 2; ++vez) {
    driver_.answer(forms::vbOK);
    driver_.click(w.cmd_buscar);
    EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  }
  EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
}

// The branches come in the order of their keys, however the table's rows lie: a branch changed
// after another was added (its row then lies last) is still the first one chosen.
TEST_F(ListaFacturas, TheBranchesComeInTheOrderOfTheirKeys) {
  sucursal({.clave = 3, .descrip = "BODEGA CENTRAL"});
  Publico::vg_Conexion->execute("UPDATE v_locali SET mysales = 'S' WHERE clave = 1");
  auto& w = abre(1);
  ASSERT_EQ(w.cbo_localidad.ListCount(), 2);
  EXPECT_EQ(w.cbo_localidad.Text(), " 1 - AUTOMOTRIZ VELQUOR LEON");
  EXPECT_EQ(w.cbo_localidad.List(1), " 3 - BODEGA CENTRAL");
}

TEST_F(ListaFacturas, AnAdvisorWithoutASalespersonIsNotNarrowedBySalesperson) {
  Publico::vg_Conexion->execute("UPDATE v_agente SET usuario = 'OTRO' WHERE nume = 12");
  auto& w = abre(1);
  EXPECT_EQ(w.cbo_vendedor.ListCount(), 0);
  driver_.click(w.cmd_buscar);
  EXPECT_EQ(folios(w), "LEO-5006 LEO-5001 LEO-5002");
}

TEST_F(ListaFacturas, ACancelledInvoiceTellsItsCancellationAndOpensNothing) {
  auto& w = abre(1);
  driver_.click(w.cmd_buscar);
  ASSERT_EQ(folios(w), "LEO-5001 LEO-5002");
  driver_.choose(w.listFacturas, 1);
  driver_.expectBox("La Factura Está Cancelada con Fecha: 10/06/2024 JEFE\rMotivo: ERROR", forms::vbCritical);
  driver_.dblClick(w.listFacturas);
  EXPECT_TRUE(abiertas_.empty());
  EXPECT_EQ(w.ActiveControl(), &w.listFacturas);
}

TEST_F(ListaFacturas, AnActiveInvoiceOpensTheDeliveryViewAndTheListIsSearchedAgainAfterIt) {
  entraComo("GTEVTAS");
  auto& w = abre(2);
  // An empty list opens nothing.
  driver_.dblClick(w.listFacturas);
  EXPECT_TRUE(abiertas_.empty());

  driver_.click(w.cmd_buscar);
  ASSERT_EQ(folios(w), "LEO-5006 LEO-5001 LEO-5002");
  // In the delivery view the exit pass of 5001 is saved.
  alAbrir_ = [this] { pase(1001, "P"); };
  driver_.choose(w.listFacturas, 1);
  driver_.pressEnter(w);
  ASSERT_EQ(abiertas_.size(), 1u);
  EXPECT_EQ(abiertas_[0].Numope, 1001);
  EXPECT_EQ(abiertas_[0].vm_Factura, 5001);
  EXPECT_EQ(abiertas_[0].vm_localida, 1);
  EXPECT_EQ(abiertas_[0].vm_entregado, "N");
  EXPECT_EQ(abiertas_[0].vm_Actor, 2);
  EXPECT_EQ(abiertas_[0].folio, "LEO-5001");
  EXPECT_EQ(folios(w), "LEO-5006 LEO-5002");
  EXPECT_TRUE(driver_.boxes().empty());
}

// With the program's own registration the list opens the real delivery view, modally, on the
// invoice's plan, with the invoice in its caption and its delivered state in its panel.
TEST_F(ListaFacturas, TheProgramsRegistrationOpensTheDeliveryViewOfTheChosenInvoice) {
  delivery::RegistraVentanas();
  entraComo("GTEVTAS");
  auto& w = abre(2);
  driver_.click(w.cmd_buscar);
  ASSERT_EQ(folios(w), "LEO-5006 LEO-5001 LEO-5002");
  bool vista = false;
  driver_.onModal<frm_entrega_unidad>([&](frm_entrega_unidad& v) {
    vista = true;
    EXPECT_TRUE(v.isModal());
    EXPECT_EQ(v.Caption(), "Entrega de Unidad Factura: LEO-5001");
    EXPECT_EQ(v.SSPanel1.Caption(), "UNIDAD NO ENTREGADA");
    EXPECT_EQ(v.Numope, 1001);
    EXPECT_EQ(v.vm_Factura, 5001);
    EXPECT_EQ(v.vm_Actor, 2);
    driver_.pressEscape(v);
  });
  driver_.choose(w.listFacturas, 1);
  driver_.dblClick(w.listFacturas);
  EXPECT_TRUE(vista);
  EXPECT_FALSE(forms::isLoaded<frm_entrega_unidad>());
  EXPECT_EQ(folios(w), "LEO-5006 LEO-5001 LEO-5002");
}

TEST_F(ListaFacturas, TheExportTakesTheFiltersAsTheyStandNow) {
  auto& w = abre(1);
  // An empty list exports nothing.
  driver_.click(w.cmd_excel);
  EXPECT_TRUE(driver_.openedDocuments().empty());

  driver_.click(w.cmd_buscar);
  ASSERT_EQ(folios(w), "LEO-5001 LEO-5002");
  driver_.choose(w.cbo_tipouni, "FACTURAS CANCELADAS");
  driver_.type(w.txt_cliente, "o'hig");  // nothing to find, so the apostrophe is the point
  driver_.expectBox("No Existe Información Para Exportar", forms::vbInformation);
  driver_.click(w.cmd_excel);
  EXPECT_TRUE(driver_.openedDocuments().empty());

  driver_.clear(w.txt_cliente);
  driver_.click(w.cmd_excel);
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  const fs::path libro = driver_.openedDocuments()[0].target;
  EXPECT_EQ(libro.parent_path(), documentos.path());
  const reportstest::LibroLeido leido = reportstest::leeLibro(libro);
  ASSERT_EQ(leido.hojas, 1) << leido.salida;
  EXPECT_EQ(leido["A2"].valor, "Lista de Facturas de Unidades");
  const std::vector<std::pair<std::string, std::string>> celdas = {
      {"A5", "FACTURA"}, {"B5", "FECHA"}, {"C5", "CLIENTE"}, {"D5", "ZENTROLIA"}, {"F5", "NUMSERIE"},
      {"G5", "DESCRIPCIÓN"}, {"J5", "LOCALIZACIÓN"}, {"A6", "LEO-5002"}, {"C6", "ANA TORRES MEJIA"},
      {"A7", "LEO-5004"}};
  for (const auto& [celda, valor] : celdas) EXPECT_EQ(leido[celda].valor, valor) << celda;
  EXPECT_FALSE(leido.tiene("A8"));
  // The list still shows the last search.
  EXPECT_EQ(folios(w), "LEO-5001 LEO-5002");
}

TEST_F(ListaFacturas, EscapeClosesTheWindowAndClearsTheFlagAndTheRole) {
  auto& w = abre(2);
  driver_.pressEscape(w);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_EQ(w.vm_Actor, 0);
}

}  // namespace

// The administrator's search by name or serial reaches the invoices through the plans found by
// name and the units found by serial; what it lists is what the view's own condition picked
// before, for names and serials with accents, ñ, an apostrophe, percent and underscore signs and
// inner blanks, an invoice without a plan or a unit, a used unit's, and texts the cleaning empties.
TEST_F(ListaFacturas, TheAdministratorsTextListsWhatTheViewsConditionPicked) {
  struct Venta {
    std::int32_t factura;
    const char* nombre;
    const char* serie;
  };
  const Venta ventas[] = {{5011, "JOSÉ PÉREZ NÚÑEZ", "3KPA24AD5SE105011"}, {5012, "María de la Peña", "3KPA24AD5SE105012"},
                          {5013, "O'FARRILL SÁNCHEZ ÁNGEL", "3KPA24AD5SE105013"},
                          {5014, "DESCUENTO 10% SA", "KNDPM3AC5S_105014"}, {5015, "AUTO_PARTES SA", "KNDPM3AC5S0105015"},
                          {5016, "RUIZ  GARCÍA  ", "3KPA24AD5SE105016"}, {5017, "", "3KPA24AD5SE105017"}};
  for (const Venta& v : ventas) {
    const std::string folio = "LEO-" + std::to_string(v.factura);
    venta({.factura = v.factura, .numinv2 = v.factura, .fecha = "2024-06-08", .foliofiscal = folio, .numplan = v.factura},
          {.numope = v.factura, .nombre = v.nombre}, v.serie);
  }
  // Without a plan or a unit; a used unit's; a plan's name matching outside the period.
  factura({.factura = 5021, .numinv2 = 5021, .fecha = "2024-06-09", .foliofiscal = "LEO-5021", .numplan = 0});
  Publico::vg_Conexion->execute(
      "INSERT INTO v_usadas (numinv1, numinv2, numserie, localida) VALUES (2, 5022, 'KNADN512AL0005022', 1)");
  factura({.factura = 5022, .tipovta = "U", .numinv1 = 2, .numinv2 = 5022, .fecha = "2024-06-09",
           .foliofiscal = "LEO-5022", .numplan = 5022});
  plan({.numope = 5022, .nombre = "PEÑA MUÑOZ LUIS", .status = "F", .tipovta = "U", .numinv1 = 2, .numinv2 = 5022});
  venta({.factura = 5023, .numinv2 = 5023, .fecha = "2024-05-20", .foliofiscal = "LEO-5023", .numplan = 5023},
        {.numope = 5023, .nombre = "PÉREZ PEÑA O'FARRILL"}, "3KPA24AD5SE105023");

  entraComo("GTEVTAS");
  auto& w = abre(2);
  // The view's condition as the list wrote it, on the text as the window holds it.
  const std::string antes =
      "SELECT string_agg(foliofiscal::text, ' ' ORDER BY fecha, foliofiscal) FROM v_lista_fact_entrega F"
      " WHERE F.fecha BETWEEN '2024-06-01' AND '2024-06-15' AND (F.NomClte LIKE $1 OR F.NumSerie LIKE $1)";
  const char* textos[] = {"PÉREZ",     "PEREZ", "PEÑA",   "ñ",         "O'FARRILL", "O'F",   "'",   "10%",  "%",
                          "_",         "TO_PA", "AUTO_",  "S_1",       "RUIZ  G",   "Z G",   " PEÑA ", "Á", "á",
                          "DE LA",     "3KPA",  "105016", "KNADN512",  "5022",      "-",     "*'-", "NÚÑEZ", "MUÑOZ",
                          "SA",        "%SA",   "JO%ÑEZ", "X"};
  int listados = 0;
  for (const char* texto : textos) {
    SCOPED_TRACE(texto);
    driver_.retype(w.txt_cliente, texto);
    const std::string patron = "%" + Publico::LimpiaCadena(vb::Trim(w.txt_cliente.Text())) + "%";
    db::Resultset rs = Publico::vg_Conexion->openResultset(antes, {patron}, db::CursorType::ForwardOnly);
    const std::string esperado = rs.value(0).isNull() ? std::string() : rs.value(0).toString();
    if (esperado.empty()) driver_.expectBox("No Existen Facturas con los Criterios Seleccionados", forms::vbInformation);
    driver_.click(w.cmd_buscar);
    EXPECT_EQ(folios(w), esperado);
    if (!esperado.empty()) ++listados;
  }
  EXPECT_GT(listados, 20) << "the texts must find rows";

  // Spot checks: case and accents as the database compares them, the used unit by serial, the
  // invoice without a plan or a unit for a text that the cleaning empties.
  const struct {
    const char* texto;
    const char* folios;
  } casos[] = {{"peña", "LEO-5012 LEO-5022"},
               {"KNADN512", "LEO-5022"},
               {"'", "LEO-5005 IRA-5007 LEO-5006 LEO-5001 LEO-5003 LEO-5002 LEO-5004 LEO-5011 LEO-5012 LEO-5013 "
                     "LEO-5014 LEO-5015 LEO-5016 LEO-5017 LEO-5021 LEO-5022"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    driver_.retype(w.txt_cliente, c.texto);
    driver_.click(w.cmd_buscar);
    EXPECT_EQ(folios(w), c.folios);
  }
}
