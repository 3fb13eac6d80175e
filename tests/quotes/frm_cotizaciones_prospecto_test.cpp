// The prospect's quotation list: its rows, the refusals of "Modificar" and "Cancelar", what it
// hands the quotation wizard, the quotation's preview, closing; and the way to it from the
// prospect catalogue through the entry window's processes tab.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/report_setup.h"
#include "core/ventanas_menu.h"
#include "platform/report/output.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_cat_prospecto.h"
#include "prospects/ventana_cotizaciones.h"
#include "prospects/ventanas.h"
#include "quotes/asistente_cotizacion.h"
#include "quotes/frm_cotizaciones_prospecto.h"
#include "quotes/ventanas.h"
#include "tests/prospects/fixture.h"
#include "tests/report/report_test_support.h"
#include "tests/support/reportes_grabados.h"

namespace {

using Llamada = std::tuple<int, std::int32_t, std::int32_t, std::int32_t>;

class ListaCotizaciones : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    catalogosCrm();
    // The prospect and its process are created before the quote windows are registered, and every
    // test opens the list on this pair.
    folio_ = prospecto();
    proceso_ = proceso({.prospecto = folio_});
    quotes::RegistraVentanas();
    AsistenteCotizacion::Registra([this](std::uint8_t accion, std::int32_t prospecto, std::int32_t proceso,
                                         std::int32_t folio) {
      llamadas_.emplace_back(accion, prospecto, proceso, folio);
      if (alGuardar_) alGuardar_();
    });
  }
  // Both hooks are reset to empty functions because the wizard hook captures this, and the fixture
  // does not outlive the test.
  void TearDown() override {
    AsistenteCotizacion::Registra({});
    VentanaCotizaciones::Registra({});
    Prospectos::TearDown();
  }
  // A stored quotation of the prospect; its folio.
  std::int32_t cotizacion(const std::string& fecha, const std::string& status, std::int32_t proceso = 0,
                          std::int32_t folio = 0) {
    // A process of 0 falls back to the fixture's own process. The parameters are $1 date, $2
    // status, $3 prospect and $4 process.
    db::Params p{fecha, status, folio_, proceso ? proceso : proceso_};
    std::string sql = "INSERT INTO v_cotiza_e (fecha, vigencia, status, idprospecto, idproceso, nombre, localidad,"
                      " idagente, totalcotizacion, ivadesgl";
    // With no folio given, the database assigns one and RETURNING reports it. A given folio is
    // appended as $5 so that printing tests can name it.
    if (folio) sql += ", folio";
    // The validity is the date plus 15 days, so 2024-06-10 runs to 2024-06-25. The total 353887.93
    // and ivadesgl 'S' are the values the printing tests look for as "353,887.93".
    sql += ") VALUES ($1::date, $1::date + 15, $2, $3, $4, 'JUAN PEREZ LOPEZ', 1, 7, 353887.93, 'S'";
    if (folio) {
      sql += ", $5";
      p.add(folio);
    }
    db::Resultset rs = Publico::vg_Conexion->openResultset(sql + ") RETURNING folio", p);
    return rs.value(0).toLong();
  }
  // Opens the list as the processes tab does and runs `persona` in it; the script closes it.
  void abre(std::function<void(frm_Cotizaciones_Prospecto&)> persona) {
    // The modal handler has to be registered before Muestra shows the window, otherwise nothing
    // would drive it.
    driver_.onModal<frm_Cotizaciones_Prospecto>([&](frm_Cotizaciones_Prospecto& w) { persona(w); });
    // A failed ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(VentanaCotizaciones::Muestra(folio_, proceso_, "JUAN PEREZ LOPEZ"));
  }
  void cierra(frm_Cotizaciones_Prospecto& w) {
    // The confirmation is queued before the click. Answering Yes is what lets the window close.
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmdSalir);
  }
  std::int32_t folio_ = 0;
  std::int32_t proceso_ = 0;
  std::vector<Llamada> llamadas_;
  std::function<void()> alGuardar_;
};

// The list shows the prospect's quotations from both processes, newest first: pedido (06-12) is
// row 0, emitida (06-10) row 1, cancelada (06-01) row 2 and rara (05-01) row 3.
TEST_F(ListaCotizaciones, EveryProcesssQuotationsNewestFirstAndWhatEachButtonHandsOver) {
  const auto otroProceso = proceso({.prospecto = folio_});
  const auto emitida = cotizacion("2024-06-10", "E");
  const auto pedido = cotizacion("2024-06-12", "P", otroProceso);
  const auto cancelada = cotizacion("2024-06-01", "C");
  const auto rara = cotizacion("2024-05-01", "X");
  abre([&](frm_Cotizaciones_Prospecto& w) {
    EXPECT_EQ(w.Caption(), "Cotizaciones del Prospecto: JUAN PEREZ LOPEZ");
    ASSERT_EQ(w.listCotizaciones.rowCount(), 4);
    EXPECT_EQ(w.listCotizaciones.cellText(0, 1), std::to_string(pedido));
    EXPECT_EQ(w.listCotizaciones.cellText(1, 1), std::to_string(emitida));
    // Row 3 is the quotation with status "X", and its column 3 stays empty.
    EXPECT_EQ(w.listCotizaciones.cellText(3, 3), "");
    EXPECT_TRUE(w.cmdCancelar.Enabled());

    // Only row 1, status "E", may be modified. Cancelling is refused only for row 2, which is
    // already "C", and that refusal uses the critical icon. Every case without a warning reaches
    // the wizard.
    struct Caso {
      int fila;
      bool modificar;  // else cancelar
      const char* aviso;
      int icono;
    } casos[] = {
        {0, true, "No se puede Modificar la Cotización Seleccionada...", forms::vbExclamation},
        {2, true, "No se puede Modificar la Cotización Seleccionada...", forms::vbExclamation},
        {3, true, "No se puede Modificar la Cotización Seleccionada...", forms::vbExclamation},
        {2, false, "La Cotización ya esta Cancelada...", forms::vbCritical},
        {1, true, nullptr, 0},
        {0, false, nullptr, 0},
        {3, false, nullptr, 0},
    };
    for (const Caso& c : casos) {
      driver_.choose(w.listCotizaciones, c.fila);
      if (c.aviso) driver_.expectBox(c.aviso, c.icono);
      driver_.click(c.modificar ? w.cmdModificar : w.cmdCancelar);
      if (c.aviso) {
        // After a refusal, focus moves to Agregar when Modificar was pressed and to the list when
        // Cancelar was pressed.
        EXPECT_EQ(w.ActiveControl(), c.modificar ? static_cast<forms::Control*>(&w.cmdAgregar)
                                                 : static_cast<forms::Control*>(&w.listCotizaciones));
      }
    }
    driver_.choose(w.listCotizaciones, 1);
    // Double-clicking row 1 hands the same modify action as the Modificar button.
    driver_.dblClick(w.listCotizaciones);
    driver_.click(w.cmdAgregar);
    // Escape asks the same exit question. Answering No keeps the window open, and the list still
    // shows its four rows.
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
    driver_.pressEscape(w);
    EXPECT_TRUE(w.isShown());
    EXPECT_EQ(w.listCotizaciones.rowCount(), 4);
    cierra(w);
  });
  // The calls arrive in order: modify emitida (3), cancel pedido (2), cancel rara (2),
  // double-click emitida (3), add (1, folio 0). Every call carries the window's process, including
  // pedido, which is stored under otroProceso.
  EXPECT_EQ(llamadas_, (std::vector<Llamada>{{3, folio_, proceso_, emitida},
                                              {2, folio_, proceso_, pedido},
                                              {2, folio_, proceso_, rara},
                                              {3, folio_, proceso_, emitida},
                                              {1, folio_, proceso_, 0}}));
  (void)cancelada;
}

TEST_F(ListaCotizaciones, AQuotationSavedWhileTheWizardRunsShowsOnReturn) {
  // This store runs inside the wizard call, so the list must reload after Agregar returns to show
  // the new row.
  alGuardar_ = [&] { cotizacion("2024-06-14", "E"); };
  abre([&](frm_Cotizaciones_Prospecto& w) {
    EXPECT_EQ(w.listCotizaciones.rowCount(), 0);
    // With no rows, Cancelar starts disabled, and Modificar and Imprimir reach neither the wizard
    // nor any warning.
    EXPECT_FALSE(w.cmdCancelar.Enabled());
    driver_.click(w.cmdModificar);  // nothing on an empty list
    driver_.click(w.cmdImprimir);
    EXPECT_TRUE(llamadas_.empty());
    driver_.click(w.cmdAgregar);
    EXPECT_EQ(w.listCotizaciones.rowCount(), 1);
    // Cancelar becomes enabled again once the reloaded list has a row.
    EXPECT_TRUE(w.cmdCancelar.Enabled());
    cierra(w);
  });
}

TEST_F(ListaCotizaciones, PrintingPreviewsTheQuotation) {
  // Previews are captured from the point where reportes is created, so the pointer is taken before
  // the window prints.
  zen::testing::ReportesGrabados reportes;
  auto* vistas = &reportes.salida();
  // The fixed folio 1234 lets the report parameter and the line item in v_cotiza_a refer to the
  // quotation.
  cotizacion("2024-06-10", "E", 0, 1234);
  database_.exec("INSERT INTO v_cotiza_a (folio, partida, adic, descripcion, total) VALUES (1234, 1, 1, 'PLACAS', 5000)");
  abre([&](frm_Cotizaciones_Prospecto& w) {
    driver_.click(w.cmdImprimir);
    EXPECT_EQ(w.Rep.WindowTitle(), "Cotización");
    // The report receives the folio as its NumFolio parameter.
    EXPECT_EQ(w.Rep.ParameterFields(0), "NumFolio;1234;true");
    cierra(w);
  });
  ASSERT_EQ(vistas->previews.size(), 1u);
  const report::Preview& vista = *vistas->previews[0];
  EXPECT_EQ(vista.title(), "Cotización");
  EXPECT_TRUE(vista.page().contains("Folio: 1234")) << vista.page().text();
  EXPECT_TRUE(vista.page().contains("JUAN PEREZ LOPEZ"));
  EXPECT_TRUE(vista.page().contains("PLACAS"));
  EXPECT_TRUE(vista.page().contains("353,887.93"));
  EXPECT_TRUE(vista.page().contains("IVA:")) << "broken down when IvaDesgl is S";
}

// Without the breakdown the quotation shows its total alone: neither the subtotal nor the IVA,
// by label or by amount.
TEST_F(ListaCotizaciones, ThePrintedQuotationShowsTheIvaApartOnlyWhenItIsBrokenDown) {
  struct Caso {
    const char* ivaDesgl;
    bool aparte;
  } casos[] = {{"S", true}, {"N", false}, {"", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("IvaDesgl \"") + c.ivaDesgl + "\"");
    // Both tables are emptied on each pass because folio 1234 is reused.
    database_.exec("DELETE FROM v_cotiza_a; DELETE FROM v_cotiza_e");
    cotizacion("2024-06-10", "E", 0, 1234);
    // Worked numbers: the subtotal is 300000 + 5000 = 305,000.00 and the IVA is 1000.5 + 800 =
    // 1,800.50. The stored total 353887.93 is not recomputed from these values.
    Publico::vg_Conexion->execute(
        "UPDATE v_cotiza_e SET ivadesgl = $1, preciobase = 300000, ivaunidad = 1000.5, adicionales = 5000,"
        " ivaadicionales = 800 WHERE folio = 1234",
        {std::string(c.ivaDesgl)});
    database_.exec(
        "INSERT INTO v_cotiza_a (folio, partida, adic, descripcion, total) VALUES (1234, 1, 1, 'PLACAS', 5000)");
    // A new recorder on each pass means each case sees exactly one preview.
    zen::testing::ReportesGrabados reportes;
    auto* vistas = &reportes.salida();
    abre([&](frm_Cotizaciones_Prospecto& w) {
      driver_.click(w.cmdImprimir);
      cierra(w);
    });
    ASSERT_EQ(vistas->previews.size(), 1u);
    const report::Page& pagina = vistas->previews[0]->page();
    EXPECT_TRUE(pagina.contains("Total:")) << pagina.text();
    EXPECT_TRUE(pagina.contains("353,887.93"));
    EXPECT_TRUE(pagina.contains("300,000.00")) << "the unit's price";
    EXPECT_TRUE(pagina.contains("PLACAS"));
    EXPECT_EQ(pagina.contains("Subtotal:"), c.aparte);
    EXPECT_EQ(pagina.contains("305,000.00"), c.aparte) << "price and concepts before IVA";
    EXPECT_EQ(pagina.contains("IVA:"), c.aparte);
    EXPECT_EQ(pagina.contains("1,800.50"), c.aparte) << "the unit's and the concepts' IVA";
  }
}

TEST_F(ListaCotizaciones, FromTheProspectCatalogueToTheWizard) {
  // The DM06 menu entry and ANA's permission on it are seeded so that the catalogue can be reached
  // through the menu.
  database_.exec(
      "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DM06', 'Catálogo de Prospectos', 'D');"
      "INSERT INTO g_permisos (usuario, menu) VALUES ('ANA', 'DM06')");
  // The registry is cleared before the prospect module registers its windows, so Busca finds that
  // module's opener for DM06.
  VentanasMenu::Olvida();
  prospects::RegistraVentanas();
  auto& cat = forms::instance<frm_cat_prospecto>();
  const VentanasMenu::Abre* dm06 = VentanasMenu::Busca("DM06");
  ASSERT_NE(dm06, nullptr);
  (*dm06)();  // what the main window runs once its checks pass
  ASSERT_TRUE(cat.isShown());
  // Searching for JUAN PEREZ finds the fixture's prospect, which becomes row 0.
  driver_.type(cat.txt_prospecto[0], "JUAN");
  driver_.type(cat.txt_prospecto[1], "PEREZ");
  driver_.click(cat.cmdBuscar);
  driver_.choose(cat.listProspectos, 0);
  // The entry window's handler is registered before the double-click that opens it. Inside it, tab
  // 3 is the processes tab.
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
    driver_.selectTab(alta.tabProspecto, 3);
    // The list's handler is nested so that it is already in place when cmd_Cotizacion opens the
    // list from the entry window.
    driver_.onModal<frm_Cotizaciones_Prospecto>([&](frm_Cotizaciones_Prospecto& w) {
      driver_.click(w.cmdAgregar);
      cierra(w);
    });
    driver_.click(alta.cmd_Cotizacion);
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.close(alta);
  });
  driver_.dblClick(cat.listProspectos);
  // The whole path ends in a single add call for the fixture's prospect and process.
  EXPECT_EQ(llamadas_, (std::vector<Llamada>{{1, folio_, proceso_, 0}}));
  VentanasMenu::Olvida();
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.close(cat);
}

}  // namespace
