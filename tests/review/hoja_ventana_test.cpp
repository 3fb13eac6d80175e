// The credit application sheet around its record: the opening, the applicant found by key and by
// name as a customer or as one of the salesperson's prospects, the model and version look-ups,
// the captions coloured by the vehicle type, the two printed sides of an application and the
// ways out of the window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/frm_views.h"
#include "tests/review/hoja.h"
#include "tests/support/reportes_grabados.h"

namespace {

using zen::testing::Hoja;

class HojaVentana : public Hoja {
 protected:
  static std::string elementos(forms::ComboBox& c) {
    std::string texto;
    for (int i = 0; i < c.ListCount(); ++i) texto += (i ? "," : "") + c.List(i);
    return texto;
  }
  static std::string nombres(frmhoja& w) {
    return w.txt_catalogos[1].Text() + "|" + w.txt_catalogos[3].Text() + "|" + w.txt_catalogos[4].Text();
  }
};

TEST_F(HojaVentana, TheSheetOpensOnTodayAProspectAndTheSalespeoplePromoted) {
  empresa({.compania = 2, .razonsoc = "AUTOS DEL NORTE", .no_dist = "K-0500"});
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Solicitud Financiera (Persona Física)");
  EXPECT_EQ(w.fecha[frmhoja::kFechaSolicitud].Value().toDate(), forms::Now().dateOnly());
  EXPECT_TRUE(w.opt_cotiza[frmhoja::kProspecto].Value());
  EXPECT_TRUE(w.txt_cliente.Visible());
  EXPECT_EQ(elementos(w.cmb_solicitud[frmhoja::kPromotor]), "8 - PEDRO ROJAS PAZ,9 - ROSA LIMA CANO");
  EXPECT_EQ(w.txt_catalogos[frmhoja::kDistribuidor].Text(), "K-0500-AUTOS DEL NORTE");
  EXPECT_FALSE(w.txt_catalogos[frmhoja::kDistribuidor].Enabled());
  EXPECT_EQ(elementos(w.cmb_solicitud[20]),
            "TRADICIONAL,SUBSIDIADO,SMARTBUY,PAGOS IRREGULARES,ALTERNATIVO O ACCESIBLE,CORTO PLAZO,OTRO");
  EXPECT_EQ(elementos(w.cmb_solicitud[6]), "Semanal,Quincdenal,Mensual");
  EXPECT_EQ(w.num_catalogos[frmhoja::kNumero].Text(), "0");

  // Each page puts the focus on its first field.
  const struct {
    int tab;
    forms::Control* foco;
  } paginas[] = {{frmhoja::kOcupacion, &w.txt_catalogos[20]},  {frmhoja::kBancarias, &w.txt_catalogos[90]},
                 {frmhoja::kPersonales, &w.txt_catalogos[56]}, {frmhoja::kConyuge, &w.cmb_solicitud[8]},
                 {frmhoja::kOperacion, &w.cmb_solicitud[22]},  {frmhoja::kSolicitante, &w.cmb_solicitud[0]}};
  for (const auto& p : paginas) {
    SCOPED_TRACE(p.tab);
    ASSERT_TRUE(driver_.selectTab(w.SSTab1, p.tab));
    EXPECT_EQ(w.ActiveControl(), p.foco);
  }
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, frmhoja::kConyuge));
  ASSERT_TRUE(driver_.selectTab(w.SSTab2, frmhoja::kConyugeBancos));
  EXPECT_EQ(w.ActiveControl(), &w.txt_catalogos[110]);

  // A salesperson who promotes nobody gets an empty list.
  w.Unload();
  Publico::vg_Agente = 12;
  auto& otra = abre();
  EXPECT_EQ(elementos(otra.cmb_solicitud[frmhoja::kPromotor]), "");

  ASSERT_TRUE(driver_.pressEscape(otra));
  EXPECT_FALSE(otra.isLoaded());
  auto& tercera = abre();
  ASSERT_TRUE(driver_.click(tercera.Command2));
  EXPECT_FALSE(tercera.isLoaded());
}

TEST_F(HojaVentana, TheApplicantKindShowsOrHidesTheKeyAndClearsWhatWasTyped) {
  auto& w = abre();
  ASSERT_TRUE(driver_.type(w.txt_cliente, "31\t"));
  EXPECT_EQ(nombres(w), "ANA|SOLIS|MORA");
  EXPECT_EQ(w.cmb_cliente.Text(), "ANA SOLIS MORA");

  ASSERT_TRUE(driver_.click(w.opt_cotiza[frmhoja::kCliente]));
  EXPECT_EQ(w.txt_cliente.Text(), "");
  EXPECT_EQ(w.cmb_cliente.Text(), "");
  EXPECT_EQ(nombres(w), "||");
  EXPECT_TRUE(w.txt_cliente.Visible());

  ASSERT_TRUE(driver_.click(w.opt_cotiza[frmhoja::kOtro]));
  EXPECT_FALSE(w.txt_cliente.Visible());
  EXPECT_FALSE(w.cmb_cliente.Visible());
  ASSERT_TRUE(driver_.click(w.opt_cotiza[frmhoja::kProspecto]));
  EXPECT_TRUE(w.txt_cliente.Visible());
  EXPECT_TRUE(w.cmb_cliente.Visible());
}

TEST_F(HojaVentana, TheApplicantIsFoundByKeyOrByName) {
  auto& w = abre();
  // A customer by name: the list shows the keys and names; the chosen one fills the names, the
  // list's text given names first.
  ASSERT_TRUE(driver_.click(w.opt_cotiza[frmhoja::kCliente]));
  ASSERT_TRUE(driver_.type(w.cmb_cliente, "juan"));
  ASSERT_TRUE(driver_.openList(w.cmb_cliente));
  EXPECT_EQ(elementos(w.cmb_cliente), "000101 - JUAN PEREZ LOPEZ");
  ASSERT_TRUE(driver_.choose(w.cmb_cliente, "000101 - JUAN PEREZ LOPEZ"));
  EXPECT_EQ(w.txt_cliente.Text(), "000101");
  EXPECT_EQ(nombres(w), "JUAN|PEREZ|LOPEZ");
  EXPECT_EQ(w.cmb_cliente.Text(), "JUAN PEREZ LOPEZ");
  // A name that finds nobody leaves the list as it was; an empty text does nothing.
  ASSERT_TRUE(driver_.retype(w.cmb_cliente, "ZZ"));
  ASSERT_TRUE(driver_.openList(w.cmb_cliente));
  EXPECT_EQ(elementos(w.cmb_cliente), "");

  // A customer key that does not exist.
  driver_.expectBox("Clave No Existe en el Catálogo...", forms::vbCritical);
  ASSERT_TRUE(driver_.retype(w.txt_cliente, "999999\t"));
  EXPECT_EQ(w.txt_cliente.Text(), "");

  // The salesperson's prospects only, by name and by key.
  ASSERT_TRUE(driver_.click(w.opt_cotiza[frmhoja::kProspecto]));
  ASSERT_TRUE(driver_.type(w.cmb_cliente, "LUIS"));
  ASSERT_TRUE(driver_.openList(w.cmb_cliente));
  EXPECT_EQ(elementos(w.cmb_cliente), "");
  ASSERT_TRUE(driver_.retype(w.cmb_cliente, "an'a"));
  ASSERT_TRUE(driver_.openList(w.cmb_cliente));
  EXPECT_EQ(elementos(w.cmb_cliente), "31 - ANA SOLIS MORA");
  driver_.expectBox("Clave No Existe en el Catálogo o No pertenece al Promotor...", forms::vbCritical);
  ASSERT_TRUE(driver_.retype(w.txt_cliente, "32\t"));
  EXPECT_EQ(w.txt_cliente.Text(), "");
  // Typed letters become capitals.
  ASSERT_TRUE(driver_.retype(w.txt_cliente, "a1"));
  EXPECT_EQ(w.txt_cliente.Text(), "A1");
}

TEST_F(HojaVentana, TheModelAndTheVersionAreLookedUp) {
  auto& w = abre();
  pagina(w, frmhoja::kOperacion);
  // A model by its key and its version, then another model by description (number 5, key ABC),
  // which empties the version.
  ASSERT_TRUE(driver_.type(w.msk_model, "26rio\t"));
  EXPECT_EQ(w.models.Text(), "RIO SEDAN");
  ASSERT_TRUE(driver_.type(w.txt_cata[0], "l"));
  ASSERT_TRUE(driver_.retype(w.models, "abc"));
  EXPECT_EQ(w.lbl_ligas[1].Caption(), "LX TM");
  ASSERT_TRUE(driver_.openList(w.models));
  EXPECT_EQ(elementos(w.models), "5-ABC - ABC HATCH");
  // The list's text becomes the model's description, so the item chosen does not stay chosen.
  driver_.choose(w.models, "5-ABC - ABC HATCH");
  EXPECT_EQ(w.msk_model.ClipText(), "05     ABC");
  EXPECT_EQ(w.msk_model.Text(), "05-     ABC");
  EXPECT_EQ(w.models.Text(), "ABC HATCH");
  EXPECT_EQ(w.txt_cata[0].Text(), "");
  EXPECT_EQ(w.lbl_ligas[1].Caption(), "");
  EXPECT_EQ(w.ActiveControl(), &w.txt_cata[0]);

  const struct {
    const char* tecleado;
    const char* mensaje;
    int icono;
  } rechazos[] = {
      {"05", "Clave Incorrecta...", forms::vbCritical},
      {"07XYZ", "Introduzca un Modelo Existente...", forms::vbExclamation},
  };
  for (const auto& r : rechazos) {
    SCOPED_TRACE(r.tecleado);
    driver_.expectBox(r.mensaje, r.icono);
    ASSERT_TRUE(driver_.retype(w.msk_model, std::string(r.tecleado) + "\t"));
    EXPECT_EQ(w.msk_model.ClipText(), "");
    EXPECT_EQ(w.models.Text(), "");
    EXPECT_EQ(w.ActiveControl(), &w.msk_model);
  }

  // The version of a model that exists, and one that does not.
  ASSERT_TRUE(driver_.retype(w.msk_model, "26rio\t"));
  EXPECT_EQ(w.models.Text(), "RIO SEDAN");
  ASSERT_TRUE(driver_.type(w.txt_cata[0], "l\t"));
  EXPECT_EQ(w.lbl_ligas[1].Caption(), "LX TM");
  driver_.expectBox("La Presentación No Existe.", forms::vbInformation);
  ASSERT_TRUE(driver_.retype(w.txt_cata[0], "Z\t"));
  EXPECT_EQ(w.lbl_ligas[1].Caption(), "");
  EXPECT_EQ(w.ActiveControl(), &w.txt_cata[0]);

  // F2 lists the model's versions; the model check stands aside while the picker is open.
  driver_.onModal<frm_views>([&](frm_views& v) {
    EXPECT_TRUE(Publico::vg_ConsultaAbierta);
    EXPECT_EQ(v.ListView1.ListItemsCount(), 1);
    ASSERT_TRUE(driver_.pressEscape(v));
  });
  ASSERT_TRUE(driver_.press(w.txt_cata[0], forms::vbKeyF2));
  EXPECT_FALSE(Publico::vg_ConsultaAbierta);
  EXPECT_EQ(w.txt_cata[0].Text(), "Z");

  // Without a model F2 goes to the model box and no picker opens.
  ASSERT_TRUE(driver_.clear(w.txt_cata[0]));
  ASSERT_TRUE(driver_.clear(w.msk_model));
  EXPECT_EQ(w.models.Text(), "RIO SEDAN");
  ASSERT_TRUE(driver_.press(w.txt_cata[0], forms::vbKeyF2));
  EXPECT_EQ(w.ActiveControl(), &w.msk_model);
}

TEST_F(HojaVentana, TheVehicleTypeColoursTheModelAndPackageCaptions) {
  auto& w = abre();
  pagina(w, frmhoja::kOperacion);
  elige(w.cmb_solicitud[frmhoja::kTipoAuto], "NUEVO");
  EXPECT_EQ(w.Label89.ForeColor(), frmhoja::kRojoOscuro);
  EXPECT_EQ(w.Label2[91].ForeColor(), frmhoja::kRojoOscuro);
  EXPECT_EQ(w.Label2[91].Caption(), "Paq.");
  elige(w.cmb_solicitud[frmhoja::kTipoAuto], "USADO");
  EXPECT_EQ(w.Label89.ForeColor(), forms::vbButtonText);
  EXPECT_EQ(w.Label2[91].ForeColor(), forms::vbButtonText);
}

class HojaImpresion : public Hoja {
 protected:
  void SetUp() override {
    Hoja::SetUp();
    vistas_ = &reportes_.emplace().salida();
  }
  void TearDown() override {
    reportes_.reset();
    Hoja::TearDown();
  }
  reporttest::RecordingOutput* vistas_ = nullptr;
  std::optional<zen::testing::ReportesGrabados> reportes_;
};

TEST_F(HojaImpresion, EachSideOfTheLoadedApplicationIsPreviewed) {
  auto& w = abre();
  llena(w);
  driver_.expectBox("Se Agregó la Solicitud No. 1", forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.Command1));
  sql("UPDATE v_solperfis SET numsol = 57");

  auto& hoja = abre();
  // Without an application.
  driver_.expectBox("Debe especificar una Solicitud", forms::vbInformation);
  ASSERT_TRUE(driver_.click(hoja.Cara_A));
  EXPECT_EQ(hoja.ActiveControl(), &hoja.num_catalogos[frmhoja::kNumero]);
  EXPECT_TRUE(vistas_->previews.empty());

  ASSERT_TRUE(driver_.type(hoja.num_catalogos[frmhoja::kNumero], "57\t"));
  const struct {
    forms::CommandButton* boton;
    const char* archivo;
    const char* contenido;
  } lados[] = {{&hoja.Cara_A, "Solicitud lado acreditado.rpt", "SOMA850314AB1"},
               {&hoja.Cara_B, "Solicitud lado aval_conyuge.rpt", "MELU870101XX1"}};
  for (const auto& l : lados) {
    SCOPED_TRACE(l.archivo);
    const std::size_t antes = vistas_->previews.size();
    ASSERT_TRUE(driver_.click(*l.boton));
    EXPECT_EQ(hoja.Reporte.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\unidades\\" + l.archivo);
    EXPECT_EQ(hoja.Reporte.ParameterFields(1), "Solicitud;57;true");
    EXPECT_EQ(hoja.Reporte.Destination(), report::ToWindow);
    ASSERT_EQ(vistas_->previews.size(), antes + 1);
    const report::Preview& vista = *vistas_->previews.back();
    EXPECT_TRUE(vista.page().contains("57")) << vista.page().text();
    EXPECT_TRUE(vista.page().contains(l.contenido)) << vista.page().text();
  }
  EXPECT_TRUE(driver_.boxes().size() == 2u);
}

// The sheet's searches over the tables that grow with the business read their indexes (the
// planner told to avoid whole-table reads, so that the test's few rows show what a large table
// does): the customers and the salesperson's prospects by the start of a name, and the load of an
// application by its number and promoter.
TEST_F(HojaVentana, TheSearchesAndTheLoadReadTheirIndexes) {
  const struct {
    const char* busqueda;
    const char* consulta;
    const char* indice;
  } casos[] = {
      {"customers by name", "SELECT clave, razon FROM a_client WHERE razon::text ILIKE 'JUAN%' ORDER BY razon",
       "a_client_razon_trgm"},
      {"prospects by name",
       "SELECT folio, razon FROM v_prosp_razon WHERE razon::text ILIKE 'ANA%' AND c_promotor = 7 ORDER BY razon",
       "v_prospecto_c_promotor"},
      {"the load", "SELECT numsol FROM v_solperfis WHERE numsol = 57 AND promotor IN"
                   " (SELECT nume FROM v_agente WHERE promotor = '7')",
       "v_solperfis_pkey"},
  };
  sql("SET enable_seqscan = off");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.busqueda);
    db::Resultset rs = Publico::vg_Conexion->openResultset(std::string("EXPLAIN ") + c.consulta, {},
                                                           db::CursorType::ForwardOnly);
    std::string plan;
    for (; !rs.eof(); rs.moveNext()) plan += rs.text(0) + "\n";
    EXPECT_NE(plan.find(c.indice), std::string::npos) << plan;
  }
  sql("RESET enable_seqscan");
}

}  // namespace
