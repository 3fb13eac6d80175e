// The quotation wizard and its concept dialog, driven as a salesperson uses them: the pages and
// their refusals, the unit and its price, the equipment grid and the concept lines, saving (with
// the quotation activity and the version of interest), saving again after a failed save,
// changing a saved quotation, cancelling one, printing, and the way in from the prospect list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/confi_velquor.h"
#include "core/report_setup.h"
#include "platform/db/testing.h"
#include "platform/report/output.h"
#include "platform/vb/strings.h"
#include "core/ventanas_menu.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_cat_prospecto.h"
#include "prospects/ventana_cotizaciones.h"
#include "prospects/ventanas.h"
#include "quotes/asistente_cotizacion.h"
#include "quotes/frm_cotizacion.h"
#include "quotes/frm_cotizacion_adicionales.h"
#include "quotes/frm_cotizaciones_prospecto.h"
#include "quotes/ventanas.h"
#include "tests/prospects/fixture.h"
#include "tests/report/report_test_support.h"
#include "tests/support/reportes_grabados.h"

namespace {

using forms::vbCritical;
using forms::vbInformation;
using forms::vbNo;
using forms::vbQuestion;
using forms::vbYes;

// The desk on 15/03/2024 of salesperson 5; branches LEON at 16 % and TIJUANA at 11 %; a prospect
// with a process whose agenda holds rows 1 to 3; concept 1 "PLACAS" of type "V"; the versions of
// the model year 24 (RIO LX with the new-car tax and SOUL whose description holds a "-").
class Asistente : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    // The base fixture runs first, since the helpers below write through its database and drive
    // its windows.
    Prospectos::SetUp();
    agente({.nume = 5, .nombre = "ROBERTO DIAZ", .usuario = "ANA", .status = "A", .promotor = "P05"});
    Publico::vg_Agente = 5;
    // The server date and the driver's clock agree on 15/03/2024, so a validity of 14/03 is
    // refused, 15/03 is accepted and the agenda row gets 2024-03-15.
    Publico::vg_FechaServidor = fecha(15, 3, 2024);
    driver_.setNow(*vb::Date::fromParts(2024, 3, 15, 10, 30));
    sucursal({.clave = 1, .descrip = "LEON", .piva = 16});
    // TIJUANA's 11 % is there so the concept test can show the IVA split follows the branch chosen
    // on page 0.
    sucursal({.clave = 2, .descrip = "TIJUANA", .piva = 11});
    catalogosCrm();
    prospecto_ = prospecto({.agente = 5, .dato2 = "P05"});
    proceso_ = proceso({.prospecto = prospecto_, .agente = 5});
    // Agenda rows 1 to 3 already exist, so the activity a save adds is expected at orden 4.
    for (std::int16_t orden = 1; orden <= 3; ++orden) actividad({.proceso = proceso_, .orden = orden});
    // Plan 1 is stored with trailing blanks; the wizard shows it as "CONTADO". TAP is linked to
    // version L through v_eqoppre, while QCO is not, so only the floor mats come ticked.
    database_.exec(
        "INSERT INTO v_zentrol (clave, descripcion) VALUES (1, 'CONTADO   '), (2, 'CREDITO');"
        "INSERT INTO v_conadi (clave, descrip, tipo) VALUES (1, 'PLACAS', 'V'), (4, 'SEGURO', 'V'), (9, 'COMISION', 'C');"
        "INSERT INTO v_modelo (numero, clave, descrip, marca, tipo, proce, aplica) VALUES"
        " (24, 'RIO', 'RIO SEDAN', 'KIA', 'AUT', 'NAC', 'S'), (24, 'SOUL', 'SOUL', 'KIA', 'AUT', 'IMP', 'N');"
        "INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES"
        " (24, 'RIO', 'L', 'RIO SEDAN LX'), (24, 'SOUL', 'E', 'SOUL EX - TA');"
        "INSERT INTO v_colore (nummod, cvemod, tipo, clave, descrip) VALUES"
        " (24, 'RIO', 'E', 'BLA', 'BLANCO'), (24, 'RIO', 'E', 'ROJ', 'ROJO RUBI'), (24, 'RIO', 'I', 'NEG', 'NEGRO'),"
        " (24, 'SOUL', 'E', 'GRI', 'GRIS');"
        "INSERT INTO v_eqiopc (clave_num, clave_alf, partida, codigo, descrip, p_venta) VALUES"
        " (24, 'RIO', 1, 'TAP', 'TAPETES', 1500), (24, 'RIO', 2, 'QCO', 'QUEMACOCOS', 9000);"
        "INSERT INTO v_eqoppre (clave_num, clave_alf, present, cve_eqopc) VALUES (24, 'RIO', 'L', 'TAP')");
    // TearDown undoes these registrations so later tests do not reuse this test's windows.
    quotes::RegistraVentanas();
  }
  void TearDown() override {
    AsistenteCotizacion::Registra({});
    VentanaCotizaciones::Registra({});
    Prospectos::TearDown();
  }

  // Opens the wizard as the quotation list does and runs `persona` in it.
  void abre(std::uint8_t accion, std::int32_t folio, const std::function<void(frm_Cotizacion&)>& persona) {
    // The handler is registered before Muestra, which shows the wizard modally and runs `persona`
    // inside that call.
    driver_.onModal<frm_Cotizacion>([&](frm_Cotizacion& w) { persona(w); });
    // The tests pass 1 for a new quotation, 2 to cancel folio `folio` and 3 to change it.
    ASSERT_TRUE(AsistenteCotizacion::Muestra(accion, prospecto_, proceso_, folio));
  }
  void nueva(const std::function<void(frm_Cotizacion&)>& persona) { abre(1, 0, persona); }

  // Page 0 at the branch `sucursal`, valid until 31/03/2024.
  void pagina0(frm_Cotizacion& w, const char* sucursal = "LEON") {
    // The chosen branch sets the rate shown in lbl_PIVA and used in every IVA split that follows.
    driver_.choose(w.cmb_Localidad, sucursal);
    driver_.type(w.dteVigencia, "31/03/2024");
    driver_.click(w.cmdSiguiente);
    // Page 1 must follow; a refusal here means the vigencia or branch was not accepted.
    ASSERT_EQ(w.Pagina(), 1);
  }
  // Page 1 as a used unit: the boxes in their order, then the price.
  void usado(frm_Cotizacion& w, const char* precio = "116") {
    // The type is chosen first, because USADO swaps the version and colour lists for free-text
    // boxes that the next lines fill.
    driver_.choose(w.cmb_TipoUnidad, "USADO");
    driver_.type(w.txt_PrecioVenta, precio);
    // Typed in lower case; the wizard holds it as "SEDAN 4 PUERTAS".
    driver_.type(w.txt_Presentacion, "sedan 4 puertas");
    driver_.type(w.txt_Anio, "2018");
    driver_.type(w.txt_Marca, "GENERICA");
    driver_.type(w.txt_ColorExt, "ROJO");
  }
  // One concept through the dialog's "Agregar".
  void concepto(frm_Cotizacion& w, const char* concepto, const char* descripcion, const char* precio) {
    // The dialog handler is queued before the click that opens it, as for the wizard.
    driver_.onModal<frm_Cotizacion_Adicionales>([&](frm_Cotizacion_Adicionales& d) {
      driver_.choose(d.cmb_Adicional, concepto);
      driver_.type(d.txt_descripcion, descripcion);
      driver_.type(d.txt_Precio, precio);
      driver_.click(d.cmdAceptar);
    });
    driver_.click(w.cmd_Agregar);
  }
  // Page 3 reached, observations typed, "Guardar" confirmed; the next box, `pregunta` (any text
  // when empty), answered `impresion`.
  void guarda(frm_Cotizacion& w, const char* pregunta = "", int impresion = vbNo) {
    // Typed in lower case; the save stores "ENTREGA INMEDIATA".
    driver_.type(w.txt_Observaciones, "entrega inmediata");
    // Yes to the confirmation lets the save run; the box after it is either the print question or
    // a failure.
    driver_.expectBox("Están Correctos los Datos?", vbQuestion, vbYes);
    // With a text the next box must match it exactly. With none, whatever comes is answered, as
    // the failure tests do when they pass vbOK for the failure's own box.
    if (*pregunta) {
      driver_.expectBox(pregunta, vbQuestion, impresion);
    } else {
      driver_.answer(impresion);
    }
    driver_.click(w.cmdGuardar);
  }
  // Reads the first six columns of the concept list, "partida|adic|descripcion|total|iva|precio"
  // per row, rows joined by ";", as the list displays them with thousands separators.
  std::string celdas(const forms::DataList& l) const {
    std::string texto;
    for (int r = 0; r < l.rowCount(); ++r) {
      if (r) texto += ";";
      for (int c = 0; c < 6; ++c) texto += (c ? "|" : "") + l.cellText(r, c);
    }
    return texto;
  }
  int cuenta(const std::string& tabla) const { return std::stoi(valor("SELECT count(*) FROM " + tabla)); }

  std::int32_t prospecto_ = 0;
  std::int32_t proceso_ = 0;
};

TEST_F(Asistente, AUsedUnitFromTheFirstPageToTheSavedQuotation) {
  nueva([&](frm_Cotizacion& w) {
    // Salesperson, folio and prospect captions are filled on opening, before any page is passed;
    // folio stays 0 until a save.
    EXPECT_EQ(w.lbl_Agente.Caption(), "Agente: ROBERTO DIAZ");
    EXPECT_EQ(w.lbl_Folio.Caption(), "Folio: 0");
    EXPECT_EQ(w.lbl_prospecto.Caption(), "JUAN PEREZ LOPEZ");
    EXPECT_EQ(w.lbl_direccion.Caption(), "MADERO 12");
    EXPECT_EQ(w.cmb_PlanVenta.Text(), "CONTADO");
    EXPECT_FALSE(w.cmdAnterior.Enabled());
    EXPECT_FALSE(w.cmdGuardar.Enabled());
    // Ticking the box is what stores ivadesgl 'S'.
    driver_.check(w.chk_DesglosaIVA);
    pagina0(w);
    // 16.00 is LEON's rate.
    EXPECT_EQ(w.lbl_PIVA.Caption(), "16.00");

    usado(w);
    EXPECT_EQ(w.txt_Presentacion.Text(), "SEDAN 4 PUERTAS");
    EXPECT_FALSE(w.cmb_ColorE.Visible());
    // A used unit hides the colour list and its caption and locks the version list on "AUTO
    // SEMINUEVO".
    EXPECT_FALSE(w.lbl_cotiza[9].Visible());
    EXPECT_FALSE(w.cmb_Presentacion.Enabled());
    EXPECT_EQ(w.cmb_Presentacion.Text(), "AUTO SEMINUEVO");
    // Row 0 gets only a description; its code stays empty and is stored as "0" with a price of
    // 0.00.
    ASSERT_TRUE(driver_.editCell(w.GridEqOpcional, 0, 3, "tapetes"));
    driver_.focus(w.txt_PrecioVenta);  // leaving the grid writes the row
    ASSERT_TRUE(driver_.editCell(w.GridEqOpcional, 1, 2, "R1"));
    // The dash is dropped: the row is stored as "RINESALUMINIO".
    ASSERT_TRUE(driver_.editCell(w.GridEqOpcional, 1, 3, "rines-aluminio"));
    // "5,000" with its separator is stored as 5000.00.
    ASSERT_TRUE(driver_.editCell(w.GridEqOpcional, 1, 4, "5,000"));
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 2);
    // By page 2 the grid's first column numbers the rows 1 and 2.
    EXPECT_EQ(w.GridEqOpcional.cellText(0, 0), "1");
    EXPECT_EQ(w.GridEqOpcional.cellText(1, 0), "2");

    // The typed price includes IVA: 1160 / 1.16 gives 1,000.00 net and 160.00 IVA.
    concepto(w, "PLACAS", "tramite", "1160");
    EXPECT_EQ(celdas(w.listAdicionales), "1|1|TRAMITE|1,160.00|160.00|1,000.00");
    EXPECT_TRUE(w.ModificoAdicionales);
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 3);
    // Page 3 is the last: Siguiente goes off and only here does Guardar come on.
    EXPECT_FALSE(w.cmdSiguiente.Enabled());
    EXPECT_TRUE(w.cmdGuardar.Enabled());
    // A used price of 116 at 16 % splits into 100.00 plus 16.00, with no ISAN; the concepts add
    // 1,160.00, so the total is 116 + 1,160 = 1,276.00.
    struct {
      forms::Label* etiqueta;
      const char* texto;
    } importes[] = {{&w.lbl_PrecioBase, "100.00"},          {&w.lbl_IVA, "16.00"},
                    {&w.lbl_ISAN, "0.00"},                  {&w.lbl_TotalUnidad, "116.00"},
                    {&w.lbl_ImporteAdicionales, "1,000.00"}, {&w.lbl_IVAAdicionales, "160.00"},
                    {&w.lbl_TotalAdicionales, "1,160.00"},  {&w.lbl_Total, "1,276.00"}};
    // The label's name in the message tells which amount failed.
    for (const auto& i : importes) EXPECT_EQ(i.etiqueta->Caption(), i.texto) << i.etiqueta->Name();

    // Folio 1 because v_cotiza_e starts empty; No declines printing.
    guarda(w, "Se Generó la Cotización No. 1 .Desea Imprimirla?");
    // A successful save unloads the wizard.
    EXPECT_FALSE(w.isLoaded());
  });
  // A used unit keeps no version keys: presnume, presenta and the colours are 0 and presalfa reads
  // "USADO"; the equipment descriptions are joined with ", " into descripeqopcional, and status is
  // E.
  EXPECT_EQ(valor("SELECT concat_ws('|', tipounidad, presnume, presalfa, presenta, color_e, color_i, ivadesgl,"
                  " localidad, idagente, vigencia, idprospecto, idproceso, planventa, status, observaciones,"
                  " descripeqopcional, totalunidad, totalcotizacion, piva) FROM v_cotiza_e"),
            "U|0|USADO|0|0|0|S|1|5|2024-03-31|" + std::to_string(prospecto_) + "|" + std::to_string(proceso_) +
                "|1|E|ENTREGA INMEDIATA|TAPETES, RINESALUMINIO|116.0000|1276.0000|16.0000");
  EXPECT_EQ(valor("SELECT string_agg(concat_ws('|', partida, codigo, descrip, p_venta::numeric(10,2)), ';'"
                  " ORDER BY partida) FROM v_cotiza_p"),
            "1|0|TAPETES|0.00;2|R1|RINESALUMINIO|5000.00");
  EXPECT_EQ(valor("SELECT concat_ws('|', partida, adic, descripcion, total::numeric(10,2), iva::numeric(10,2),"
                  " precio::numeric(10,2)) FROM v_cotiza_a"),
            "1|1|TRAMITE|1160.00|160.00|1000.00");
  // The quotation activity lands after rows 1 to 3, with activity 2, status R, type A and the
  // server date as fechater.
  EXPECT_EQ(valor("SELECT concat_ws('|', orden, idactividad, status, tipo, comentarios, fechater::date)"
                  " FROM v_agenda WHERE orden = 4"),
            "4|2|R|A|ACTIVIDAD GENERADA EN PROCESO DE COTIZACION|2024-03-15");
  // The version of interest is stored with status S from the used unit's typed boxes; colorext is
  // "0" and desccolor carries the typed colour.
  EXPECT_EQ(valor("SELECT concat_ws('|', status, presnume, presalfa, colorext, desccolor, descripcion, aniomod, marca)"
                  " FROM v_modelosprospeccion"),
            "S|0|USADO|0|ROJO|SEDAN 4 PUERTAS|2018|GENERICA");
}

TEST_F(Asistente, TheConceptDialogSplitsTheIvaAtTheBranchRate) {
  // Each case types a price that includes IVA and expects the list row and the stored row; in
  // every case the IVA and the net price add back to the total, for example 13.79 + 86.21 =
  // 100.00.
  struct Caso {
    const char* sucursal;
    const char* precio;
    const char* fila;
    const char* guardado;
  } casos[] = {
      {"LEON", "100", "1|1|PLACAS|100.00|13.79|86.21", "100.00|13.79|86.21"},
      {"LEON", "250", "1|1|PLACAS|250.00|34.48|215.52", "250.00|34.48|215.52"},
      {"TIJUANA", "1000.06", "1|1|PLACAS|1,000.06|99.10|900.96", "1000.06|99.10|900.96"},
  };
  for (const Caso& c : casos) {
    // Each case empties the quotation tables so the one-row query reads only this case's line.
    database_.exec("DELETE FROM v_cotiza_a; DELETE FROM v_cotiza_p; DELETE FROM v_cotiza_e");
    nueva([&](frm_Cotizacion& w) {
      pagina0(w, c.sucursal);
      usado(w);
      driver_.click(w.cmdSiguiente);
      concepto(w, "PLACAS", "placas", c.precio);
      EXPECT_EQ(celdas(w.listAdicionales), c.fila) << c.precio;
      driver_.click(w.cmdSiguiente);
      guarda(w);
    });
    // The stored amounts must equal the listed ones, written without the thousands separator.
    EXPECT_EQ(valor("SELECT concat_ws('|', total::numeric(10,2), iva::numeric(10,2), precio::numeric(10,2))"
                    " FROM v_cotiza_a"),
              c.guardado)
        << c.precio;
  }
}

TEST_F(Asistente, EachPageRefusesWhatIsMissing) {
  nueva([&](frm_Cotizacion& w) {
    // A day before the server date is refused; the same day, typed below, passes.
    driver_.type(w.dteVigencia, "14/03/2024");
    driver_.expectBox("La Vigencia es Incorrecta...", vbCritical);
    driver_.click(w.cmdSiguiente);
    EXPECT_EQ(w.Pagina(), 0);
    // After the refusal the focus goes back to the date box.
    EXPECT_EQ(w.ActiveControl(), &w.dteVigencia);
    driver_.type(w.dteVigencia, "15/03/2024");
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 1);

    // A new unit cannot take "AUTO SEMINUEVO": leaving the box is refused.
    driver_.choose(w.cmb_Presentacion, 0);
    // Entry 0 of the version list is "AUTO SEMINUEVO", which a new unit, the default type, cannot
    // take.
    driver_.expectBox("La Presentación No puede ser Seminuevo cuando el Tipo de Unidad Es Nuevo...", vbCritical);
    driver_.click(w.cmdSiguiente);
    EXPECT_EQ(w.Pagina(), 1);
    EXPECT_EQ(w.ActiveControl(), &w.cmb_Presentacion);
    driver_.choose(w.cmb_Presentacion, 1);
    driver_.pressTab(w);
    // A real version is accepted and Tab moves on to the exterior colour.
    EXPECT_EQ(w.ActiveControl(), &w.cmb_ColorE);

    // A used unit: each empty box in turn, with the focus in it.
    driver_.choose(w.cmb_TipoUnidad, "USADO");
    driver_.focus(w.txt_PrecioVenta);
    EXPECT_EQ(w.ActiveControl(), &w.txt_PrecioVenta);
    // Switching to USADO keeps the boxes the validated version filled, which is why the loop
    // clears three of them first.
    EXPECT_EQ(w.txt_Marca.Text(), "KIA") << "the version's values stay";
    for (forms::Control* caja : std::initializer_list<forms::Control*>{&w.txt_Presentacion, &w.txt_Anio, &w.txt_Marca})
      driver_.clear(*caja);
    // The order in which the wizard reports empty boxes: description, year, brand, colour, price.
    // Each round fills the box just reported, so the next click finds the next one.
    struct Caso {
      forms::Control* caja;
      const char* texto;
    } casos[] = {{&w.txt_Presentacion, "sedan"}, {&w.txt_Anio, "2018"}, {&w.txt_Marca, "KIA"},
                 {&w.txt_ColorExt, "ROJO"},      {&w.txt_PrecioVenta, "116"}};
    for (const Caso& c : casos) {
      driver_.expectBox("Falta Información...", vbInformation);
      driver_.click(w.cmdSiguiente);
      EXPECT_EQ(w.Pagina(), 1);
      EXPECT_EQ(w.ActiveControl(), c.caja) << c.caja->Name();
      driver_.type(*c.caja, c.texto);
    }
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 2);
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 3);
    // On page 3 Siguiente is off; going back to 2 turns it on again and Guardar off.
    EXPECT_FALSE(w.cmdSiguiente.Enabled());
    driver_.click(w.cmdAnterior);
    EXPECT_EQ(w.Pagina(), 2);
    EXPECT_TRUE(w.cmdSiguiente.Enabled());
    EXPECT_FALSE(w.cmdGuardar.Enabled());

    // "OTROS" needs a concept to leave page 2.
    driver_.click(w.cmdAnterior);
    // OTROS disables the price and the equipment grid, so page 1 passes with neither.
    driver_.choose(w.cmb_TipoUnidad, "OTROS");
    driver_.pressTab(w);
    EXPECT_FALSE(w.txt_PrecioVenta.Enabled());
    EXPECT_FALSE(w.GridEqOpcional.Enabled());
    driver_.click(w.cmdSiguiente);
    driver_.expectBox("Debe Capturar por lo Menos un Concepto Adicional...", vbInformation);
    driver_.click(w.cmdSiguiente);
    EXPECT_EQ(w.Pagina(), 2);
    // The refusal puts the focus on "Agregar".
    EXPECT_EQ(w.ActiveControl(), &w.cmd_Agregar);
    concepto(w, "SEGURO", "anual", "500");
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 3);

    // Blank observations are refused before anything is written.
    driver_.type(w.txt_Observaciones, "   ");
    // Observations of only blanks count as missing.
    driver_.expectBox("Falta Información...", vbInformation);
    driver_.click(w.cmdGuardar);
    EXPECT_EQ(w.ActiveControl(), &w.txt_Observaciones);
    // The refusal comes before any insert.
    EXPECT_EQ(cuenta("v_cotiza_e"), 0);
    // Escape closes the wizard on page 3 as well.
    driver_.pressEscape(w);
    EXPECT_FALSE(w.isLoaded());
  });
}

TEST_F(Asistente, ANewUnitTakesItsKeysColoursAndEquipmentFromTheVersion) {
  nueva([&](frm_Cotizacion& w) {
    pagina0(w);
    // The versions by description; SOUL's "-" does not move the split.
    ASSERT_EQ(w.cmb_Presentacion.ListCount(), 3);
    // The list holds "AUTO SEMINUEVO" and the two versions by description, so index 2 is SOUL; its
    // "-" stays part of the description.
    driver_.choose(w.cmb_Presentacion, 2);
    driver_.pressTab(w);
    EXPECT_EQ(w.txt_Presentacion.Text(), "SOUL EX - TA");
    // The year comes from the model number 24.
    EXPECT_EQ(w.txt_Anio.Value().toLong(), 2024);
    // Colours are listed as "clave - descrip".
    EXPECT_EQ(w.cmb_ColorE.List(0), "GRI - GRIS");
    driver_.choose(w.cmb_Presentacion, 1);
    driver_.pressTab(w);
    EXPECT_EQ(w.txt_Presentacion.Text(), "RIO SEDAN LX");
    EXPECT_EQ(w.txt_Marca.Text(), "KIA");
    // RIO has two exterior colours, BLA and ROJ; the single interior colour NEG comes preselected.
    EXPECT_EQ(w.cmb_ColorE.ListCount(), 2);
    EXPECT_EQ(w.cmb_ColorI.Text(), "NEG - NEGRO");
    ASSERT_EQ(w.GridEqOpcional.rowCount(), 2);
    // A ticked cell holds -1; TAP is the equipment linked to version L.
    EXPECT_EQ(w.GridEqOpcional.cellValue(0, 1).toLong(), -1);  // the version's floor mats ticked
    EXPECT_EQ(w.GridEqOpcional.cellValue(1, 1).toLong(), 0);
    driver_.choose(w.cmb_ColorE, "ROJ - ROJO RUBI");
    // The typed price is before ISAN: 116,000 at 16 % gives a base of 100,000.00, the version's
    // ISAN adds 2,000.00, and the unit total is 118,000.00.
    driver_.type(w.txt_PrecioVenta, "116000");
    driver_.click(w.cmdSiguiente);
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 3);
    EXPECT_EQ(w.lbl_PrecioBase.Caption(), "100,000.00");
    EXPECT_EQ(w.lbl_ISAN.Caption(), "2,000.00");
    EXPECT_EQ(w.lbl_TotalUnidad.Caption(), "118,000.00");
    guarda(w);
  });
  // Only the ticked equipment, TAPETES, is written to the header.
  EXPECT_EQ(valor("SELECT concat_ws('|', presnume, presalfa, presenta, color_e, color_i, totalunidad::numeric(12,2),"
                  " descripeqopcional) FROM v_cotiza_e"),
            "24|RIO|L|ROJ|NEG|118000.00|TAPETES");
  EXPECT_EQ(valor("SELECT concat_ws('|', colorext, desccolor) FROM v_modelosprospeccion WHERE status = 'S'"),
            "ROJ|ROJO RUBI");

  // Opened to change it, the price box shows the price before ISAN; saved again nothing grows.
  abre(3, 1, [&](frm_Cotizacion& w) {
    // Action 3 reloads folio 1 with its colours and observations.
    EXPECT_EQ(w.lbl_Folio.Caption(), "Folio: 1");
    // The box shows 116,000, the 118,000.00 total without its 2,000.00 ISAN, so saving again gives
    // the same total.
    EXPECT_EQ(w.txt_PrecioVenta.Value().toCurrency(), vb::Currency::fromInt(116000));
    EXPECT_EQ(w.cmb_ColorE.Text(), "ROJ - ROJO RUBI");
    EXPECT_EQ(w.txt_Observaciones.Text(), "ENTREGA INMEDIATA");
    driver_.click(w.cmdSiguiente);
    driver_.click(w.cmdSiguiente);
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 3);
    // The update prompt differs from the creation one, with "No. 1 . Desea".
    guarda(w, "Se Actualizó la Cotización No. 1 . Desea Imprimirla?");
  });
  EXPECT_EQ(valor("SELECT totalunidad::numeric(12,2) FROM v_cotiza_e"), "118000.00");
  // Saving again updates folio 1 instead of adding a header.
  EXPECT_EQ(cuenta("v_cotiza_e"), 1);
}

TEST_F(Asistente, TheUnitTypeAndThePriceSetPageOne) {
  nueva([&](frm_Cotizacion& w) {
    pagina0(w);
    // A new unit: the version's equipment can be ticked, not retyped.
    driver_.choose(w.cmb_Presentacion, 1);
    driver_.pressTab(w);
    ASSERT_EQ(w.GridEqOpcional.rowCount(), 2);
    // A new unit's equipment can be ticked, as row 1 (QCO) is here, but its description cannot be
    // typed over.
    EXPECT_TRUE(driver_.toggleCell(w.GridEqOpcional, 1, 1));
    driver_.cannotEditCell(w.GridEqOpcional, 0, 3, "OTRA COSA");

    // The price: a number shows as it stands under "Total Unidad", 0 empties the unit labels.
    struct Caso {
      const char* precio;
      const char* total;
      const char* base;
    } casos[] = {{"250000", "250000", "0.00"}, {"0", "", ""}};
    // With no version validated yet, a price shows as typed under "Total Unidad" with a base of
    // 0.00, and 0 leaves both labels empty.
    for (const Caso& c : casos) {
      driver_.type(w.txt_PrecioVenta, c.precio);
      // Moving the focus off the price box is what updates the labels.
      driver_.focus(w.cmb_TipoUnidad);
      EXPECT_EQ(w.lbl_TotalUnidad.Caption(), c.total) << c.precio;
      EXPECT_EQ(w.lbl_PrecioBase.Caption(), c.base) << c.precio;
    }

    // A used unit: equipment lines are typed, the tick is not theirs; switching back to new keeps
    // the used keys until a version is validated, so the check makes the person choose one.
    driver_.choose(w.cmb_TipoUnidad, "USADO");
    driver_.focus(w.txt_PrecioVenta);
    // A used unit starts with an empty grid and the free-text colour box.
    EXPECT_EQ(w.GridEqOpcional.rowCount(), 0);
    EXPECT_TRUE(w.txt_ColorExt.Visible());
    ASSERT_TRUE(driver_.editCell(w.GridEqOpcional, 0, 3, "   "));
    // A description of only blanks keeps the cell in edit: the click elsewhere is refused and the
    // focus stays on column 3.
    EXPECT_FALSE(driver_.clickCell(w.GridEqOpcional, 0, 2)) << "a blank description stays in edit";
    EXPECT_TRUE(w.GridEqOpcional.EditActive());
    EXPECT_EQ(w.GridEqOpcional.currentCol(), 3);
    ASSERT_TRUE(driver_.editCell(w.GridEqOpcional, 0, 3, "rines"));
    driver_.focus(w.txt_PrecioVenta);
    // The committed row reaches the record's equipment array, capitalised.
    EXPECT_EQ(vb::Trim((*w.oCotiza->oCotizaP.Arreglo())(0, 3).toString()), "RINES");
    // The tick column is not editable for a used unit.
    driver_.cannotEditCell(w.GridEqOpcional, 0, 1, "x");
    driver_.choose(w.cmb_TipoUnidad, "NUEVO");
    driver_.focus(w.txt_PrecioVenta);
    // Back to NUEVO, the grid and the description are emptied and the colour list returns.
    EXPECT_EQ(w.GridEqOpcional.rowCount(), 0);
    EXPECT_EQ(w.txt_Presentacion.Text(), "");
    EXPECT_TRUE(w.cmb_ColorE.Visible());
    driver_.type(w.txt_PrecioVenta, "1000");
    driver_.click(w.cmdSiguiente);  // the version box was not left: no description, no message
    // Nothing validated the version, so Siguiente stays on page 1 with the focus on the version
    // list.
    EXPECT_EQ(w.Pagina(), 1);
    EXPECT_EQ(w.ActiveControl(), &w.cmb_Presentacion);

    // Other: no price, no version, no equipment.
    driver_.pressTab(w);  // leaving the version box validates it; the focus goes to the colour
    // Leaving the version list validates it and moves the focus to the colour list.
    EXPECT_EQ(w.ActiveControl(), &w.cmb_ColorE);
    driver_.choose(w.cmb_TipoUnidad, "OTROS");
    driver_.pressTab(w);
    // OTROS empties the price and disables the version, colour and equipment controls.
    EXPECT_EQ(w.txt_PrecioVenta.Value().toCurrency(), vb::Currency());
    EXPECT_FALSE(w.txt_PrecioVenta.Enabled());
    EXPECT_FALSE(w.cmb_Presentacion.Enabled());
    EXPECT_FALSE(w.cmb_ColorE.Enabled());
    EXPECT_FALSE(w.GridEqOpcional.Enabled());
    // With OTROS, page 1 passes without a price.
    driver_.click(w.cmdSiguiente);
    EXPECT_EQ(w.Pagina(), 2);
    driver_.pressEscape(w);  // Esc closes on any page, without a question
    EXPECT_FALSE(w.isLoaded());
  });
}

TEST_F(Asistente, ASaveThatStopsHalfWayLeavesNothingAndTheNextSaveWritesItOnce) {
  struct Caso {
    const char* tabla;  // the table whose insert the database refuses the first time
    int actividades;
  } casos[] = {{"v_cotiza_a", 1}, {"v_agenda", 1}, {"v_modelosprospeccion", 1}};
  // Checks that nothing of the failed save remains, counting the agenda only for the quotation
  // activity (idactividad 2).
  const auto nada = [&](const char* tabla) {
    EXPECT_EQ(cuenta("v_cotiza_e"), 0) << tabla;
    EXPECT_EQ(cuenta("v_cotiza_p"), 0) << tabla;
    EXPECT_EQ(cuenta("v_cotiza_a"), 0) << tabla;
    EXPECT_EQ(cuenta("v_agenda WHERE idactividad = 2"), 0) << tabla;
    EXPECT_EQ(cuenta("v_modelosprospeccion"), 0) << tabla;
  };
  // Each case installs a trigger that rejects inserts into one table, so the save fails at that
  // table's step.
  for (const Caso& c : casos) {
    // Clears the last case's rows, including agenda rows past the fixture's three.
    database_.exec(
        "DELETE FROM v_cotiza_a; DELETE FROM v_cotiza_p; DELETE FROM v_cotiza_e; DELETE FROM v_modelosprospeccion;"
        "DELETE FROM v_agenda WHERE orden > 3;"
        "CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
        " RAISE EXCEPTION 'rechazado'; END $$;"
        "CREATE TRIGGER rechaza BEFORE INSERT ON " + std::string(c.tabla) + " FOR EACH ROW EXECUTE FUNCTION rechaza()");
    nueva([&](frm_Cotizacion& w) {
      pagina0(w);
      usado(w);
      driver_.click(w.cmdSiguiente);
      concepto(w, "PLACAS", "placas", "1160");
      driver_.click(w.cmdSiguiente);
      // vbOK answers the failure box, so the print question never comes.
      guarda(w, "", forms::vbOK);  // the failure's own box
      // After the failure the wizard stays open on page 3.
      EXPECT_TRUE(w.isShown()) << c.tabla;
      EXPECT_EQ(w.Pagina(), 3);
      // Rows written before the refused table are gone as well: header, lines, agenda and version
      // of interest.
      nada(c.tabla);
      // Dropping the trigger lets the retry in the same window go through.
      database_.exec("DROP TRIGGER rechaza ON " + std::string(c.tabla) + "; DROP FUNCTION rechaza()");
      driver_.expectBox("Están Correctos los Datos?", vbQuestion, vbYes);
      driver_.answer(vbNo);
      driver_.click(w.cmdGuardar);
      // The folio is read back from the table, not assumed to be 1.
      EXPECT_EQ(driver_.lastBox().prompt,
                "Se Generó la Cotización No. " + valor("SELECT folio FROM v_cotiza_e") + " .Desea Imprimirla?");
      EXPECT_FALSE(w.isLoaded()) << c.tabla;
    });
    // The retry writes exactly one of each row.
    EXPECT_EQ(cuenta("v_cotiza_e"), 1) << c.tabla;
    EXPECT_EQ(cuenta("v_cotiza_a"), 1) << c.tabla;
    EXPECT_EQ(cuenta("v_agenda WHERE idactividad = 2"), c.actividades) << c.tabla;
    EXPECT_EQ(cuenta("v_modelosprospeccion WHERE status = 'S'"), 1) << c.tabla;
  }
}

// The session lost after each statement of the save in turn, until the save goes through: each
// time the database holds none of it, the wizard shows the failure and stays on its page, and
// "Guardar" again (on a new session) writes the quotation once.
TEST_F(Asistente, AConnectionLostAnywhereInTheSaveLeavesNothingAndGuardarAgainWritesItOnce) {
  // As in the trigger test: none of the save's tables may hold anything after a lost session.
  const auto nada = [&] {
    EXPECT_EQ(cuenta("v_cotiza_e"), 0);
    EXPECT_EQ(cuenta("v_cotiza_a"), 0);
    EXPECT_EQ(cuenta("v_agenda WHERE idactividad = 2"), 0);
    EXPECT_EQ(cuenta("v_modelosprospeccion"), 0);
  };
  // Round n ends the session after statement n of the save; the rounds go on until one save
  // finishes without the drop firing.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Each round starts from the fixture's rows alone.
    database_.exec(
        "DELETE FROM v_cotiza_a; DELETE FROM v_cotiza_p; DELETE FROM v_cotiza_e; DELETE FROM v_modelosprospeccion;"
        "DELETE FROM v_agenda WHERE orden > 3");
    bool perdida = false;
    nueva([&](frm_Cotizacion& w) {
      pagina0(w);
      usado(w);
      driver_.click(w.cmdSiguiente);
      concepto(w, "PLACAS", "placas", "1160");
      driver_.click(w.cmdSiguiente);
      const std::size_t antes = driver_.boxes().size();
      // Arms the drop just before Guardar, so the statements counted belong to the save.
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      guarda(w, "", forms::vbOK);
      // takeDrop reports whether the drop fired during this save.
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      // When n lies past the save's last statement the save completes, so the success prompt is
      // the last box.
      if (!perdida) {
        EXPECT_EQ(driver_.lastBox().prompt.rfind("Se Generó la Cotización No. ", 0), 0u) << driver_.lastBox().prompt;
        return;
      }
      // Exactly two boxes: the confirmation question and one critical failure box.
      EXPECT_EQ(driver_.boxes().size(), antes + 2) << "the question and one box of the failure";
      EXPECT_EQ(driver_.lastBox().icon, vbCritical) << driver_.lastBox().prompt;
      EXPECT_TRUE(w.isShown());
      EXPECT_EQ(w.Pagina(), 3);
      nada();
      driver_.expectBox("Están Correctos los Datos?", vbQuestion, vbYes);
      driver_.answer(vbNo);
      // Guardar again, on a new session, must write the quotation once.
      driver_.click(w.cmdGuardar);
      EXPECT_EQ(driver_.lastBox().prompt,
                "Se Generó la Cotización No. " + valor("SELECT folio FROM v_cotiza_e") + " .Desea Imprimirla?");
      EXPECT_FALSE(w.isLoaded());
    });
    EXPECT_EQ(cuenta("v_cotiza_e"), 1);
    EXPECT_EQ(cuenta("v_cotiza_a"), 1);
    EXPECT_EQ(cuenta("v_agenda WHERE idactividad = 2"), 1);
    EXPECT_EQ(cuenta("v_modelosprospeccion WHERE status = 'S'"), 1);
    // The round with no drop is the last; 40 rounds is the limit.
    if (!perdida) break;
    ASSERT_LT(n, 40) << "the save never went through";
  }
}

TEST_F(Asistente, TheConceptListAddsInsertsChangesAndDeletes) {
  nueva([&](frm_Cotizacion& w) {
    pagina0(w);
    // OTROS makes at least one concept a condition for leaving page 2.
    driver_.choose(w.cmb_TipoUnidad, "OTROS");
    driver_.click(w.cmdSiguiente);
    ASSERT_EQ(w.Pagina(), 2);
    // Insertar on an empty list neither adds a line nor shows a box; Modificar and Eliminar each
    // report the empty list.
    driver_.click(w.cmd_Insertar);  // nothing on an empty list
    driver_.expectBox("No Existe Concepto Adicional por Modificar", vbInformation);
    driver_.click(w.cmd_Modificar);
    driver_.expectBox("No Existen Conceptos Adicionales por eliminar", vbInformation);
    driver_.click(w.cmd_eliminar);
    // None of these refusals counts as a change to the concepts.
    EXPECT_FALSE(w.ModificoAdicionales);

    concepto(w, "PLACAS", "uno", "100");
    concepto(w, "PLACAS", "dos", "200");
    (*w.oCotiza->oCotizaA.Arreglo())(1, 0) = vb::Variant(5);  // lines numbered 1 and 5
    concepto(w, "SEGURO", "tres", "300");
    // The new line's number is the last number plus one: 5 + 1 = 6, not the row count plus one.
    EXPECT_EQ(w.listAdicionales.cellText(2, 0), "6") << "the last number plus one";
    EXPECT_EQ(w.lbl_TotalAdicionales.Caption(), "600.00");
    // The general total stays 0.00 because OTROS has no unit total.
    EXPECT_EQ(w.lbl_Total.Caption(), "0.00") << "no unit total yet";

    // Inserting with no current row puts the line first, and renumbers; typed letters become
    // capitals, pasted ones stay as they are, both trimmed.
    w.listAdicionales.Row(-1);
    // With no current row, Insertar puts the line first.
    driver_.onModal<frm_Cotizacion_Adicionales>([&](frm_Cotizacion_Adicionales& d) {
      driver_.focus(d.txt_descripcion);
      driver_.paste(d.txt_descripcion, "  Cero pegado ");  // pasted text keeps its letters
      driver_.type(d.txt_Precio, "50");
      driver_.click(d.cmdAceptar);
    });
    // The list is renumbered 1 to 4; 50 at 16 % splits into 43.10 net and 6.90 IVA, and SEGURO's
    // key 4 appears as the concept.
    driver_.click(w.cmd_Insertar);
    EXPECT_EQ(celdas(w.listAdicionales),
              "1|1|Cero pegado|50.00|6.90|43.10;2|1|UNO|100.00|13.79|86.21;3|1|DOS|200.00|27.59|172.41;"
              "4|4|TRES|300.00|41.38|258.62");

    // Changing a line keeps its number and row; the dialog opens on its values.
    driver_.choose(w.listAdicionales, 2);
    // Modificar opens the dialog on the selected line's values.
    driver_.onModal<frm_Cotizacion_Adicionales>([&](frm_Cotizacion_Adicionales& d) {
      EXPECT_EQ(d.txt_descripcion.Text(), "DOS");
      EXPECT_EQ(d.txt_Precio.Value().toCurrency(), vb::Currency::fromInt(200));
      EXPECT_EQ(d.cmb_Adicional.Text(), "PLACAS");
      driver_.choose(d.cmb_Adicional, "SEGURO");
      driver_.type(d.txt_Precio, "1160");
      driver_.click(d.cmdAceptar);
    });
    // Row 2 keeps number 3; the concept becomes 4 and the total 1,160.00.
    driver_.click(w.cmd_Modificar);
    EXPECT_EQ(w.listAdicionales.cellText(2, 0) + "|" + w.listAdicionales.cellText(2, 1) + "|" +
                  w.listAdicionales.cellText(2, 3),
              "3|4|1,160.00");

    // The dialog's refusals and Escape change nothing.
    driver_.onModal<frm_Cotizacion_Adicionales>([&](frm_Cotizacion_Adicionales& d) {
      // A blank description is refused first, then the missing price; the focus goes to each box
      // in turn.
      driver_.type(d.txt_descripcion, "   ");
      driver_.expectBox("Falta Información...", vbInformation);
      driver_.click(d.cmdAceptar);
      EXPECT_EQ(d.ActiveControl(), &d.txt_descripcion);
      driver_.type(d.txt_descripcion, "algo");
      driver_.expectBox("Falta Información...", vbInformation);
      driver_.click(d.cmdAceptar);
      EXPECT_EQ(d.ActiveControl(), &d.txt_Precio);
      driver_.pressEscape(d);
    });
    driver_.click(w.cmd_Agregar);
    // Escape added nothing: the list still has four rows.
    EXPECT_EQ(w.listAdicionales.rowCount(), 4);

    // Deleting a middle line renumbers and selects the first row; No keeps it.
    driver_.choose(w.listAdicionales, 1);
    // No to the question keeps the line.
    driver_.expectBox("Confirma eliminar el Concepto de la lista?", vbQuestion, vbNo);
    driver_.click(w.cmd_eliminar);
    EXPECT_EQ(w.listAdicionales.rowCount(), 4);
    driver_.choose(w.listAdicionales, 1);
    driver_.expectBox("Confirma eliminar el Concepto de la lista?", vbQuestion, vbYes);
    driver_.click(w.cmd_eliminar);
    // Deleting UNO renumbers the rest from 1, selects row 0 and totals 50 + 1,160 + 300 =
    // 1,510.00.
    EXPECT_EQ(celdas(w.listAdicionales),
              "1|1|Cero pegado|50.00|6.90|43.10;2|4|DOS|1,160.00|160.00|1,000.00;3|4|TRES|300.00|41.38|258.62");
    EXPECT_EQ(w.listAdicionales.Row(), 0);
    EXPECT_EQ(w.lbl_TotalAdicionales.Caption(), "1,510.00");
    // The three remaining lines are deleted one by one from the top.
    for (int i = 0; i < 3; ++i) {
      driver_.choose(w.listAdicionales, 0);
      driver_.expectBox("Confirma eliminar el Concepto de la lista?", vbQuestion, vbYes);
      driver_.click(w.cmd_eliminar);
    }
    EXPECT_EQ(w.listAdicionales.rowCount(), 0);
    // With the list empty, the focus stays on the delete button and the total returns to 0.00.
    EXPECT_EQ(w.ActiveControl(), &w.cmd_eliminar);
    EXPECT_EQ(w.lbl_TotalAdicionales.Caption(), "0.00");
    driver_.click(w.cmdSalir);
  });
}

TEST_F(Asistente, CancellingAskesFirstAndMarksOnlyTheStatus) {
  nueva([&](frm_Cotizacion& w) {
    pagina0(w);
    usado(w);
    driver_.click(w.cmdSiguiente);
    concepto(w, "PLACAS", "placas", "1160");
    driver_.click(w.cmdSiguiente);
    guarda(w);
  });
  // An expired validity shows that it does not block a cancellation.
  database_.exec("UPDATE v_cotiza_e SET vigencia = '2024-03-01'");
  // The whole row as text, so a No can be shown to change nothing.
  const std::string antes = valor("SELECT v_cotiza_e::text FROM v_cotiza_e");
  // First round answers No, second Yes.
  for (bool si : {false, true}) {
    abre(2, 1, [&](frm_Cotizacion& w) {
      EXPECT_TRUE(w.cmdCancelar.Visible());
      EXPECT_FALSE(w.cmdGuardar.Enabled());
      EXPECT_FALSE(w.cmdLimpiar.Enabled());
      // Action 2 opens the quotation read-only: Guardar, Limpiar and page 0 are disabled and
      // Cancelar is shown.
      EXPECT_FALSE(w.frm_Cotiza[0].Enabled());
      EXPECT_EQ(w.txt_Presentacion.Text(), "SEDAN 4 PUERTAS");
      driver_.click(w.cmdSiguiente);  // an expired validity does not stop a cancellation
      EXPECT_EQ(w.Pagina(), 1);
      if (!si) {
        // No answer is given, so the box takes its default, No, and the wizard stays open.
        driver_.expectBox("Realmente desea Cancelar la Cotización?", vbQuestion);  // the default, No
        driver_.click(w.cmdCancelar);
        EXPECT_TRUE(w.isShown());
        driver_.click(w.cmdSalir);
        return;
      }
      driver_.expectBox("Realmente desea Cancelar la Cotización?", vbQuestion, vbYes);
      driver_.expectBox("Cotización Cancelada!", vbInformation);
      driver_.click(w.cmdCancelar);
      EXPECT_FALSE(w.isLoaded());
    });
    if (!si) {
      EXPECT_EQ(valor("SELECT v_cotiza_e::text FROM v_cotiza_e"), antes);
    }
  }
  // Only the status changes to C; the concept line and the quotation activity stay.
  EXPECT_EQ(valor("SELECT status FROM v_cotiza_e"), "C");
  EXPECT_EQ(cuenta("v_cotiza_a"), 1);
  EXPECT_EQ(cuenta("v_agenda WHERE idactividad = 2"), 1);
}

// The wizard and its concept dialog open where they were designed; they do not centre themselves
// on the screen as the lists do.
TEST_F(Asistente, TheWizardAndItsConceptDialogOpenWhereTheyWereDesigned) {
  nueva([&](frm_Cotizacion& w) {
    // Both windows open at 0,0 and are not centred on the screen.
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 0);
    pagina0(w);
    usado(w);
    driver_.click(w.cmdSiguiente);
    driver_.onModal<frm_Cotizacion_Adicionales>([&](frm_Cotizacion_Adicionales& d) {
      EXPECT_EQ(d.Left(), 0);
      EXPECT_EQ(d.Top(), 0);
      driver_.click(d.cmdCancelar);
    });
    driver_.click(w.cmd_Agregar);
    driver_.click(w.cmdSalir);
  });
}

// "Cancelar" from the prospect's quotation list: once the quotation is cancelled and the wizard
// closed, the person is back on the list, which shows the quotation cancelled.
TEST_F(Asistente, AfterACancellationTheFocusIsOnTheQuotationList) {
  nueva([&](frm_Cotizacion& w) {
    pagina0(w);
    usado(w);
    driver_.click(w.cmdSiguiente);
    driver_.click(w.cmdSiguiente);
    guarda(w);
  });
  // Handlers nest in the order the windows open: the list first, then the wizard it opens.
  driver_.onModal<frm_Cotizaciones_Prospecto>([&](frm_Cotizaciones_Prospecto& lista) {
    ASSERT_EQ(lista.listCotizaciones.rowCount(), 1);
    driver_.onModal<frm_Cotizacion>([&](frm_Cotizacion& w) {
      driver_.expectBox("Realmente desea Cancelar la Cotización?", vbQuestion, vbYes);
      driver_.expectBox("Cotización Cancelada!", vbInformation);
      driver_.click(w.cmdCancelar);
    });
    driver_.click(lista.cmdCancelar);
    // After the cancellation the focus is back on the list, whose row shows "C - Cancelada".
    EXPECT_EQ(lista.ActiveControl(), &lista.listCotizaciones);
    EXPECT_EQ(lista.listCotizaciones.cellText(0, 3), "C - Cancelada");
    driver_.expectBox("Desea Salir de la Ventana?", vbQuestion, vbYes);
    driver_.click(lista.cmdSalir);
  });
  // Muestra opens the list; the handlers above run inside this call.
  ASSERT_TRUE(VentanaCotizaciones::Muestra(prospecto_, proceso_, "JUAN PEREZ LOPEZ"));
  EXPECT_EQ(valor("SELECT status FROM v_cotiza_e"), "C");
}

TEST_F(Asistente, YesToThePrintQuestionSendsTheQuotationToThePrinter) {
  // Captures report output so the print can be inspected.
  zen::testing::ReportesGrabados reportes;
  auto* salida = &reportes.salida();
  nueva([&](frm_Cotizacion& w) {
    pagina0(w);
    usado(w);
    driver_.click(w.cmdSiguiente);
    driver_.click(w.cmdSiguiente);
    guarda(w, "Se Generó la Cotización No. 1 .Desea Imprimirla?", vbYes);
    // The report receives the folio as its NumFolio parameter.
    EXPECT_EQ(w.Report.ParameterFields(0), "NumFolio;1;true");
  });
  // Yes prints directly: one job and no preview.
  EXPECT_TRUE(salida->previews.empty()) << "straight to the printer";
  ASSERT_EQ(salida->jobs.size(), 1u);
  const report::Document& hoja = salida->jobs[0].document;
  EXPECT_TRUE(hoja.pages.at(0).contains("Folio: 1")) << hoja.pages.at(0).text();
  EXPECT_TRUE(hoja.pages.at(0).contains("JUAN PEREZ LOPEZ"));
}

TEST_F(Asistente, ClearingAsksAndLeavesTheUnitType) {
  nueva([&](frm_Cotizacion& w) {
    pagina0(w);
    usado(w);
    // No keeps page 1; Yes returns to page 0.
    driver_.expectBox("Confirma Limpiar los Datos de la Captura?", vbQuestion, vbNo);
    driver_.click(w.cmdLimpiar);
    EXPECT_EQ(w.Pagina(), 1);
    driver_.expectBox("Confirma Limpiar los Datos de la Captura?", vbQuestion, vbYes);
    driver_.click(w.cmdLimpiar);
    EXPECT_EQ(w.Pagina(), 0);
    EXPECT_TRUE(w.frm_Cotiza[0].Visible());
    EXPECT_FALSE(w.frm_Cotiza[1].Visible());
    // Clearing keeps the unit type USADO and leaves the IVA box ticked, with the description and
    // grid emptied.
    EXPECT_EQ(w.cmb_TipoUnidad.Text(), "USADO");
    EXPECT_EQ(w.TipoUnidadActual(), "U");
    EXPECT_EQ(w.txt_Presentacion.Text(), "");
    EXPECT_EQ(w.chk_DesglosaIVA.Value(), forms::vbChecked);
    EXPECT_EQ(w.GridEqOpcional.rowCount(), 0);
    EXPECT_FALSE(w.cmdAnterior.Enabled());
    driver_.pressEscape(w);
    EXPECT_FALSE(w.isLoaded());
  });
}

TEST_F(Asistente, AUserWhoIsNoSalespersonGetsAMessageAndNoWindow) {
  // 99 matches no registered salesperson.
  Publico::vg_Agente = 99;
  driver_.expectBox("No esta registrado como agente", vbInformation);
  // Muestra still returns true, but only the message is shown and no wizard opens.
  ASSERT_TRUE(AsistenteCotizacion::Muestra(1, prospecto_, proceso_, 0));
  EXPECT_FALSE(forms::instance<frm_Cotizacion>().isLoaded());
}

TEST_F(Asistente, FromTheProspectCatalogueTheQuotationListOpensTheWizard) {
  // Menu DM06 and ANA's permission on it let the menu entry open the prospect catalogue.
  database_.exec(
      "INSERT INTO g_menus (cve_menu, descripcion, modulo) VALUES ('DM06', 'Catálogo de Prospectos', 'D');"
      "INSERT INTO g_permisos (usuario, menu) VALUES ('ANA', 'DM06')");
  // Forgets earlier menu registrations so only the prospects' windows are found; they are
  // forgotten again at the end.
  VentanasMenu::Olvida();
  prospects::RegistraVentanas();
  auto& cat = forms::instance<frm_cat_prospecto>();
  const VentanasMenu::Abre* dm06 = VentanasMenu::Busca("DM06");
  ASSERT_NE(dm06, nullptr);
  (*dm06)();
  ASSERT_TRUE(cat.isShown());
  // Searches by first name and surname, then selects the one match.
  driver_.type(cat.txt_prospecto[0], "JUAN");
  driver_.type(cat.txt_prospecto[1], "PEREZ");
  driver_.click(cat.cmdBuscar);
  driver_.choose(cat.listProspectos, 0);
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
    // Tab 3 of the prospect form holds the quotation button.
    driver_.selectTab(alta.tabProspecto, 3);
    driver_.onModal<frm_Cotizaciones_Prospecto>([&](frm_Cotizaciones_Prospecto& lista) {
      driver_.onModal<frm_Cotizacion>([&](frm_Cotizacion& w) {
        // The list opens the wizard for a new quotation of this prospect and process.
        EXPECT_EQ(w.TipoAccion, 1);
        EXPECT_EQ(w.iIDProspecto, prospecto_);
        EXPECT_EQ(w.iIDProceso, proceso_);
        EXPECT_EQ(w.lbl_prospecto.Caption(), "JUAN PEREZ LOPEZ");
        pagina0(w);
        usado(w);
        driver_.click(w.cmdSiguiente);
        driver_.click(w.cmdSiguiente);
        guarda(w, "Se Generó la Cotización No. 1 .Desea Imprimirla?");
      });
      driver_.click(lista.cmdAgregar);
      EXPECT_EQ(lista.listCotizaciones.rowCount(), 1) << "the list shows the new quotation";
      driver_.expectBox("Desea Salir de la Ventana?", vbQuestion, vbYes);
      driver_.click(lista.cmdSalir);
    });
    // The prospect form's quotation button opens the list; closing the form asks first.
    driver_.click(alta.cmd_Cotizacion);
    driver_.expectBox("Desea Salir de la Ventana?", vbQuestion, vbYes);
    driver_.close(alta);
  });
  // The double click opens the prospect form and so runs every nested handler.
  driver_.dblClick(cat.listProspectos);
  // Exactly one quotation was saved for the process.
  EXPECT_EQ(cuenta("v_cotiza_e WHERE idproceso = " + std::to_string(proceso_)), 1);
  VentanasMenu::Olvida();
  driver_.expectBox("Desea Salir de la Ventana?", vbQuestion, vbYes);
  driver_.close(cat);
}

}  // namespace
