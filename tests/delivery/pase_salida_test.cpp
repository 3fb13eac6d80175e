// The exit pass window: a new pass with its checklist checked against the document catalogue,
// the save of lines and pass together, a saved pass reopened by the advisor and by the sales
// administrator, and the delivery confirmation with its date checks and the sale's hand-over.
#include <gtest/gtest.h>

#include <string>

#include "delivery/frm_pase_salida.h"
#include "delivery/frm_rep_entregaunidad.h"
#include "platform/db/testing.h"
#include "tests/delivery/mostrador.h"
#include "tests/support/instantanea.h"

namespace {

// Indices into SSRibbon1, the window's button strip; each test checks which of the three is
// visible for the actor and the stored pass's status.
constexpr int kGuardar = 0;
constexpr int kImprimir = 1;
constexpr int kConfirmar = 2;

// Each test starts from one invoiced unit (inventory N-01/1001, plan 1001, invoice 5001 at branch
// 1), its order 1001, a catalogue of five documents and sales parameters that ask for the sale's
// registration.
class PaseSalida : public zen::testing::Mostrador {
 protected:
  void SetUp() override {
    Mostrador::SetUp();
    // Documents 1, 2 and 5 are active delivery documents; 3 is blocked, 4 is not for delivery.
    Publico::vg_Conexion->execute(
        "INSERT INTO v_doctos (numero, descrip, tipo, status) VALUES (1, 'FACTURA ORIGINAL', 'E', 'A'),"
        " (2, 'POLIZA DE SEGURO', 'E', 'A'), (3, 'CARTA FACTURA', 'E', 'B'), (4, 'PAGARE', 'C', 'A'),"
        " (5, 'MANUAL DEL PROPIETARIO', 'E', 'A')");
    // The invoice is dated 3 June; the confirmation tests below refuse 02/06/2024 and accept
    // 03/06/2024, so this date is the inclusive lower bound for a delivery date.
    venta({.factura = 5001, .numinv2 = 1001, .fecha = "2024-06-03"}, {.numope = 1001}, "3KPA24AD5SE101001");
    // The order's dates reappear in the window as txt_fecha[0] 28/05/2024 and txt_fecha[1]
    // 03/06/2024.
    Publico::vg_Conexion->execute(
        "INSERT INTO v_pedido (pedido, factura, fechpedi, fechafac, tipovta, numinv1, numinv2, localida)"
        " VALUES (1001, 5001, '2024-05-28', '2024-06-03 12:40', 'N', 1, 1001, 1)");
    parametrosVentas({.reqprospecto = "S"});
  }

  // Fills the pass key (N, 1, 1001), invoice, branch, plan and actor before Show, because the
  // window loads from them when shown; 1 is the advisor and 2 the sales administrator, as the menu
  // items set them.
  frm_pase_salida& abre(std::uint8_t actor) {
    auto& w = forms::instance<frm_pase_salida>();
    w.oPase.TIPOVTA = "N";
    w.oPase.NumInv1 = 1;
    w.oPase.NumInv2 = 1001;
    w.vm_fact = 5001;
    w.vm_locali = 1;
    w.vm_zentrol = 1001;
    w.vm_Actor = actor;
    forms::get<frm_pase_salida>().Show();
    return w;
  }
  // A stored pass of the unit, with its three lines.
  void paseGuardado(const std::string& status) {
    // The stored row carries plan 999 and invoice 998, not the opener's 1001 and 5001, so a test
    // can tell which source the window reads; tipoope 'C' with tipocred '0' is a cash pass.
    Publico::vg_Conexion->execute(
        "INSERT INTO v_pasesalida (tipovta, numinv1, numinv2, zentrolia, numfac, fechafac, seguro, tipoope, tipocred,"
        " gteventas, status) VALUES ('N', 1, 1001, 999, 998, '2024-06-03', 'X', 'C', '0', 'JORGE RAMIREZ SOTO', $1)",
        {status});
    // Only two lines: documents 1 (reference A1) and 5; document 2 is not in the stored file.
    Publico::vg_Conexion->execute(
        "INSERT INTO v_rdoc_p (tipovta, numinv1, numinv2, partida, numero, refer) VALUES"
        " ('N', 1, 1001, 1, 1, 'A1'), ('N', 1, 1001, 2, 5, '0')");
  }
  // Flattens the grid as "(c0,c1,c2,c3)" per row: line number, document number, description,
  // reference.
  static std::string lineas(const frm_pase_salida& w) {
    std::string out;
    for (int r = 0; r < w.TDBGrid1.rowCount(); ++r)
      out += "(" + w.TDBGrid1.cellText(r, 0) + "," + w.TDBGrid1.cellText(r, 1) + "," + w.TDBGrid1.cellText(r, 2) + "," +
             w.TDBGrid1.cellText(r, 3) + ")";
    return out;
  }
  // Stored lines as "partida:numero:refer" in partida order; coalesce turns no rows into "" so an
  // empty file compares as an empty string.
  std::string lineasGuardadas() const {
    return valor("SELECT coalesce(string_agg(partida || ':' || numero || ':' || refer, ' ' ORDER BY partida), '')"
                 " FROM v_rdoc_p WHERE numinv2 = 1001");
  }
  // PostgreSQL's || yields null if any column is null, and with no pass row the helper returns
  // "(null)", as the failed-save test expects.
  std::string pase() const {
    return valor("SELECT status || ' ' || seguro || manual || pase || ' ' || tipoope || tipocred || ' ' || zentrolia"
                 " || ' ' || numfac || ' ' || gteventas || '/' || gtecredito FROM v_pasesalida WHERE numinv2 = 1001");
  }
  // "N -" means not delivered and no date; a confirmation turns it into "S" with the date typed.
  std::string factura() const {
    return valor("SELECT entregado || ' ' || coalesce(to_char(fechaentrega, 'DD/MM/YYYY'), '-') FROM v_fact_f"
                 " WHERE factura = 5001");
  }
  // Saving opens the delivery papers window modally inside the click, so this handler must be
  // queued before the click; it checks the papers got this unit's invoice and inventory and closes
  // them.
  void cierraPapeles() {
    driver_.onModal<frm_rep_entregaunidad>([this](frm_rep_entregaunidad& p) {
      EXPECT_EQ(p.vm_Factura, 5001);
      EXPECT_EQ(p.vm_NumInv2, 1001);
      driver_.click(p.cmd_salir);
    });
  }
};

TEST_F(PaseSalida, ANewPassChecksItsDocumentsAndStoresLinesAndPassTogether) {
  auto& w = abre(1);
  EXPECT_EQ(w.Caption(), "Pase de Salida y Ficha de Entrega");
  // The mask joins the sale type, the first inventory number padded to two digits and the second.
  EXPECT_EQ(w.msk_movs.Text(), "N-01/1001____");
  // Empty here; "Existe" once a pass is stored.
  EXPECT_EQ(w.frm_movs[2].Caption(), "");
  EXPECT_TRUE(w.SSRibbon1[kGuardar].Visible());
  EXPECT_FALSE(w.SSRibbon1[kImprimir].Visible());
  EXPECT_FALSE(w.SSRibbon1[kConfirmar].Visible());
  // The new file lists only active documents of type 'E' (1, 2, 5), skipping blocked 3 and
  // type-'C' 4, each with reference "0".
  EXPECT_EQ(lineas(w), "(1,1,FACTURA ORIGINAL,0)(2,2,POLIZA DE SEGURO,0)(3,5,MANUAL DEL PROPIETARIO,0)");
  EXPECT_TRUE(w.opt_movs[1].Value());
  EXPECT_TRUE(w.opt_movs[3].Value());
  EXPECT_EQ(w.txt_movs[0].Text(), "JORGE RAMIREZ SOTO");
  EXPECT_EQ(w.txt_movs[1].Text(), "ELENA TORRES VEGA");
  EXPECT_EQ(w.txt_numero[3].Text(), "1001");
  EXPECT_EQ(w.txt_fecha[0].Text(), "28/05/2024");
  EXPECT_EQ(w.txt_fecha[1].Text(), "03/06/2024");

  // The document numbers typed into the file.
  driver_.selectTab(w.SSTab1, 1);
  // A number typed into row 1's document column, the box it raises, and what the column holds
  // afterwards: a catalogued but refused document brings back the previous "2", an unknown one
  // leaves it empty.
  struct Caso {
    const char* numero;
    const char* mensaje;
    int icono;
    const char* queda;
  };
  const Caso casos[] = {{"3", "El Documento está Bloqueado", forms::vbInformation, "2"},
                        {"4", "Documento No Configurado para Entrega de Unidad", forms::vbInformation, "2"},
                        {"99", "Clave de Documento Inválido...", forms::vbCritical, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    driver_.expectBox(c.mensaje, c.icono);
    driver_.editCell(w.TDBGrid1, 1, 1, c.numero);
    // Leaving the cell commits the edit, which is what runs the check.
    driver_.clickCell(w.TDBGrid1, 1, 3);
    EXPECT_EQ(w.TDBGrid1.Columns(1).Text(), c.queda);
  }
  driver_.editCell(w.TDBGrid1, 1, 1, "2");
  // Typed in lower case and shown as typed; the save stores it upper case, "POL-77".
  driver_.editCell(w.TDBGrid1, 1, 3, "pol-77");
  driver_.clickCell(w.TDBGrid1, 0, 3);
  EXPECT_EQ(lineas(w), "(1,1,FACTURA ORIGINAL,0)(2,2,POLIZA DE SEGURO,pol-77)(3,5,MANUAL DEL PROPIETARIO,0)");

  // The papers ticked, the save confirmed: three lines, the pass "P", the papers window, closed.
  driver_.selectTab(w.SSTab1, 0);
  driver_.check(w.chk_movs[0]);
  driver_.check(w.chk_movs[4]);
  // Answers and expected boxes are queued before the click because they appear during it and are
  // consumed in order.
  driver_.answer(forms::vbYes, "Desea Grabar esta Información?");
  driver_.expectBox("Proceso realizado", forms::vbInformation);
  cierraPapeles();
  driver_.click(w.SSRibbon1[kGuardar]);
  EXPECT_EQ(lineasGuardadas(), "1:1:0 2:2:POL-77 3:5:0");
  // Traced: status "P", the three flags "XX0" from the two ticked boxes, "RF" from the default
  // options, plan 1001 from vm_zentrol, invoice 5001 from vm_fact, then both managers' names.
  EXPECT_EQ(pase(), "P XX0 RF 1001 5001 JORGE RAMIREZ SOTO/ELENA TORRES VEGA");
  EXPECT_FALSE(w.isLoaded());

  // Reopened: the pass exists, the advisor may save it again but not confirm it; a line deleted
  // and saved stays gone.
  auto& otra = abre(1);
  EXPECT_EQ(otra.frm_movs[2].Caption(), "Existe");
  EXPECT_TRUE(otra.SSRibbon1[kGuardar].Visible());
  EXPECT_TRUE(otra.SSRibbon1[kImprimir].Visible());
  EXPECT_FALSE(otra.SSRibbon1[kConfirmar].Visible());
  EXPECT_EQ(otra.chk_movs[0].Value(), forms::vbChecked);
  driver_.selectTab(otra.SSTab1, 1);
  driver_.clickCell(otra.TDBGrid1, 2, 1);
  // Deletes the selected row, document 5; saving replaces the stored lines, so "3:5:0" goes.
  otra.TDBGrid1.Delete();
  driver_.answer(forms::vbYes, "Desea Grabar esta Información?");
  driver_.expectBox("Proceso realizado", forms::vbInformation);
  cierraPapeles();
  driver_.click(otra.SSRibbon1[kGuardar]);
  EXPECT_EQ(lineasGuardadas(), "1:1:0 2:2:POL-77");
}

TEST_F(PaseSalida, TheAdvisorChoosesCashAndSavesWithTheKeysAlone) {
  auto& w = abre(1);
  // Tab reaches "Crédito", the chosen option of "Tipo de Operación"; Up chooses "Contado", which
  // shuts the credit kinds and chooses their "Contado".
  for (int i = 0; i < 30 && !w.opt_movs[1].hasFocus(); ++i) ASSERT_TRUE(driver_.pressTab(w));
  ASSERT_TRUE(w.opt_movs[1].hasFocus());
  ASSERT_TRUE(driver_.press(w, forms::vbKeyUp));
  EXPECT_TRUE(w.opt_movs[0].hasFocus());
  EXPECT_TRUE(w.opt_movs[0].Value());
  // opt_movs[5] is the credit kind's "Contado"; the stored pass then reads "C0" with all flags
  // "000".
  EXPECT_TRUE(w.opt_movs[5].Value());
  // Alt+G saves.
  driver_.answer(forms::vbYes, "Desea Grabar esta Información?");
  driver_.expectBox("Proceso realizado", forms::vbInformation);
  cierraPapeles();
  ASSERT_TRUE(driver_.accessKey(w, 'g'));
  EXPECT_EQ(pase(), "P 000 C0 1001 5001 JORGE RAMIREZ SOTO/ELENA TORRES VEGA");
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(PaseSalida, TheSaveRefusesAnEmptyFileAndAFailedSaveStoresNothing) {
  auto& w = abre(1);
  driver_.selectTab(w.SSTab1, 1);
  // A failing pass write takes the lines with it.
  Publico::vg_Conexion->execute("ALTER TABLE v_pasesalida ADD CONSTRAINT sin_pases CHECK (numinv2 <> 1001)");
  driver_.answer(forms::vbYes, "Desea Grabar esta Información?");
  driver_.answer(forms::vbOK);
  driver_.click(w.SSRibbon1[kGuardar]);
  // rfind(prefix, 0) == 0 tests that the prompt starts with the prefix.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(lineasGuardadas(), "");
  EXPECT_EQ(pase(), "(null)");
  EXPECT_TRUE(w.isShown());

  // Every line deleted.
  while (w.TDBGrid1.rowCount() > 0) {
    driver_.clickCell(w.TDBGrid1, 0, 1);
    w.TDBGrid1.Delete();
  }
  driver_.selectTab(w.SSTab1, 0);
  // An empty file is refused and the window moves to the file's tab with focus on the grid.
  driver_.expectBox("Se Requiere al Menos una Partida para Grabar...", forms::vbExclamation);
  driver_.click(w.SSRibbon1[kGuardar]);
  EXPECT_EQ(w.SSTab1.Tab(), 1);
  EXPECT_EQ(w.ActiveControl(), &w.TDBGrid1);
}

TEST_F(PaseSalida, TheAdministratorConfirmsADeliveryOnAnAcceptedDate) {
  paseGuardado("P");
  auto& w = abre(2);
  // With a pass stored the administrator cannot save it again, only confirm it; a new pass (see
  // the save-offers test) still shows the save button to him.
  EXPECT_FALSE(w.SSRibbon1[kGuardar].Visible());
  EXPECT_TRUE(w.SSRibbon1[kConfirmar].Visible());
  // Plan and invoice come from the opener; a cash pass shows "Contado" for both groups.
  EXPECT_EQ(w.txt_numero[3].Text(), "1001");
  EXPECT_EQ(w.txt_numero[4].Text(), "5001");
  EXPECT_TRUE(w.opt_movs[0].Value());
  EXPECT_TRUE(w.opt_movs[5].Value());
  EXPECT_FALSE(w.frm_movs[1].Enabled());

  // Cancel writes nothing.
  driver_.answer(forms::vbYes, "Confirma la Entrega?").cancelInput();
  driver_.click(w.SSRibbon1[kConfirmar]);
  EXPECT_EQ(factura(), "N -");
  EXPECT_EQ(valor("SELECT status FROM v_pasesalida"), "P");

  // The refused answers bring the prompt back; the invoice's date is accepted.
  driver_.answer(forms::vbYes, "Confirma la Entrega?");
  // Each refused date reopens the prompt, so one input is queued per prompt: not a date, before
  // the invoice, after the server's date 15/06/2024.
  driver_.input("mañana").expectBox("Capture una Fecha Válida", forms::vbCritical);
  driver_.input("02/06/2024")
      .expectBox("La Fecha Entrega No puede ser menor a la Fecha de la Factura (03/06/2024)", forms::vbCritical);
  driver_.input("16/06/2024").expectBox("La Fecha Entrega No puede ser Mayor a la Fecha Actual", forms::vbCritical);
  driver_.input("03/06/2024");
  driver_.expectBox("Proceso realizado", forms::vbInformation);
  driver_.click(w.SSRibbon1[kConfirmar]);
  EXPECT_EQ(factura(), "S 03/06/2024");
  EXPECT_EQ(valor("SELECT status FROM v_pasesalida"), "A");
  // The sale's registration stores branch 1, invoice 5001 and the plan's prospect.
  EXPECT_EQ(valor("SELECT localidad || ' ' || factura || ' ' || idprospecto FROM v_ventaszuzed"), "1 5001 31");
  EXPECT_FALSE(w.isLoaded());

  // Delivered, the pass is read-only.
  auto& otra = abre(2);
  EXPECT_EQ(otra.SSPanel1.Caption(), "UNIDAD ENTREGADA");
  EXPECT_FALSE(otra.SSRibbon1[kGuardar].Visible());
  EXPECT_FALSE(otra.SSRibbon1[kConfirmar].Visible());
  EXPECT_TRUE(otra.SSRibbon1[kImprimir].Visible());
  EXPECT_TRUE(driver_.cannotCheck(otra.chk_movs[1]));
}

// The rows are reset on every case because the fixture runs once for the whole test.
TEST_F(PaseSalida, TheSalesHandOverAndItsFailuresNeverUndoTheDelivery) {
  struct Caso {
    const char* situacion;
    const char* preparacion;
    const char* aviso;  // nothing: no box
  };
  const Caso casos[] = {
      {"a plan without a prospect", "UPDATE v_zentrolia SET idprospecto = 0", "E-SIN PROSPECTO"},
      {"no registration asked", "UPDATE v_parame SET reqprospecto = 'N'", nullptr},
      {"a failing call", "DROP FUNCTION v_registraventazuzed(smallint, integer, smallint, text)",
       "La Entrega quedó registrada, pero falló el registro de la venta: "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacion);
    database_.exec(
        "DELETE FROM v_pasesalida; DELETE FROM v_rdoc_p; UPDATE v_fact_f SET entregado = 'N', fechaentrega = NULL;"
        " UPDATE v_parame SET reqprospecto = 'S'; UPDATE v_zentrolia SET idprospecto = 31");
    paseGuardado("P");
    Publico::vg_Conexion->execute(c.preparacion);
    auto& w = abre(2);
    // 15/06/2024 equals the server's date, so the upper bound is inclusive too.
    driver_.answer(forms::vbYes, "Confirma la Entrega?").input("15/06/2024");
    if (c.aviso != nullptr) driver_.answer(forms::vbOK);
    driver_.expectBox("Proceso realizado", forms::vbInformation);
    driver_.click(w.SSRibbon1[kConfirmar]);
    if (c.aviso != nullptr) {
      // The warning is the second-last box, just before "Proceso realizado", and the delivery
      // still stands.
      EXPECT_EQ(driver_.boxes()[driver_.boxes().size() - 2].prompt.rfind(c.aviso, 0), 0u);
      EXPECT_EQ(driver_.boxes()[driver_.boxes().size() - 2].icon, forms::vbCritical);
    }
    EXPECT_EQ(factura(), "S 15/06/2024");
    EXPECT_EQ(valor("SELECT status FROM v_pasesalida"), "A");
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(valor("SELECT count(*) FROM v_ventaszuzed"), "0");
  }
}

TEST_F(PaseSalida, AFailedInvoiceUpdateLeavesThePassSaved) {
  paseGuardado("P");
  // The invoice update fails, and the pass's move to "A" is not kept either.
  Publico::vg_Conexion->execute("ALTER TABLE v_fact_f ADD CONSTRAINT sin_entregas CHECK (entregado = 'N')");
  auto& w = abre(2);
  driver_.answer(forms::vbYes, "Confirma la Entrega?").input("15/06/2024").answer(forms::vbOK);
  driver_.click(w.SSRibbon1[kConfirmar]);
  // This message writes "Siguiente" capitalised, unlike the save's; the dropped-connection test
  // accepts both.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el Siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(valor("SELECT status FROM v_pasesalida"), "P");
  EXPECT_EQ(factura(), "N -");
  EXPECT_TRUE(w.isShown());
}

TEST_F(PaseSalida, TheAdministratorsSaveOffersTheConfirmation) {
  // No: still the papers window, and the pass saved "P".
  auto& w = abre(2);
  driver_.answer(forms::vbYes, "Desea Grabar esta Información?")
      .answer(forms::vbNo, "Desea Confirmar la Entrega de la Unidad?")
      .expectBox("Proceso realizado", forms::vbInformation);
  cierraPapeles();
  driver_.click(w.SSRibbon1[kGuardar]);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(valor("SELECT status FROM v_pasesalida"), "P");

  // Yes, then an empty date: saved "P" and the window stays.
  Publico::vg_Conexion->execute("DELETE FROM v_pasesalida");
  auto& otra = abre(2);
  driver_.answer(forms::vbYes, "Desea Grabar esta Información?")
      .answer(forms::vbYes, "Desea Confirmar la Entrega de la Unidad?")
      .input("");
  driver_.click(otra.SSRibbon1[kGuardar]);
  EXPECT_TRUE(otra.isShown());
  EXPECT_EQ(valor("SELECT status FROM v_pasesalida"), "P");
  EXPECT_EQ(factura(), "N -");
}

// The pass with its file, and the delivery's confirmation, with the network dropping after each
// statement in turn from the question on: the database holds the whole save or nothing of it,
// the window says which, and the same window then saves on a new connection.
TEST_F(PaseSalida, ASaveOrAConfirmationCutByADroppedConnectionIsWholeOrNothingAndTheNextOneReconnects) {
  struct Caso {
    const char* que;
    std::uint8_t actor;
    int boton;
    const char* pregunta;
    const char* fecha;  // typed into the date's box; nullptr: none asked
  };
  const Caso casos[] = {{"the pass with its file", 1, kGuardar, "Desea Grabar esta Información?", nullptr},
                        {"the delivery's confirmation", 2, kConfirmar, "Confirma la Entrega?", "03/06/2024"}};
  // One string of everything either action can write: the lines, the pass or "-" when none, and
  // the invoice's delivery.
  const std::string escrito = "SELECT (" + std::string(
      "SELECT coalesce(string_agg(partida || ':' || numero || ':' || refer, ' ' ORDER BY partida), '') FROM v_rdoc_p"
      ") || '|' || coalesce((SELECT status || seguro || manual || pase || tipoope || tipocred || zentrolia || numfac"
      " FROM v_pasesalida), '-') || '|' || (SELECT entregado || coalesce(to_char(fechaentrega, 'DD/MM/YYYY'), '-')"
      " FROM v_fact_f WHERE factura = 5001)");
  db::Connection& cn = *Publico::vg_Conexion;
  std::int64_t n = 0;
  const char* pregunta = nullptr;
  // When the question appears, the connection is armed to drop after n statements; a box with no
  // queued answer gets No for Yes/No and OK otherwise, so a run never waits.
  driver_.desktop().onBox = [&](const forms::RecordedBox& b) {
    // The switch counts from the question; a box nobody planned for is answered OK (or No).
    if (pregunta != nullptr && b.prompt == pregunta) db::testing::dropSessionAfter(cn, n, db::testing::Count::Every);
    if (driver_.desktop().pendingAnswers() == 0) driver_.answer(b.buttons == forms::vbYesNo ? forms::vbNo : forms::vbOK);
  };
  driver_.onEveryModal<frm_rep_entregaunidad>([this](frm_rep_entregaunidad& p) { driver_.click(p.cmd_salir); });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The confirmation needs a stored pass; the snapshot is taken after it, so each restore brings
    // the pass back.
    if (c.actor == 2) paseGuardado("P");
    const zen::testing::Instantanea antes(database_);
    auto guarda = [&](frm_pase_salida& w) {
      driver_.answer(forms::vbYes, c.pregunta);
      if (c.fecha != nullptr) driver_.input(c.fecha);
      driver_.click(w.SSRibbon1[c.boton]);
    };
    // Whole, as it goes without a fault.
    guarda(abre(c.actor));
    const std::string entero = valor(escrito);
    antes.restaura();
    // n grows until a run ends without the drop firing, meaning the action used fewer than n
    // statements.
    for (n = 1;; ++n) {
      SCOPED_TRACE("the connection drops after statement " + std::to_string(n));
      auto& w = abre(c.actor);
      const std::size_t vistos = driver_.boxes().size();
      pregunta = c.pregunta;
      guarda(w);
      pregunta = nullptr;
      const bool cayo = db::testing::takeDrop(cn);
      bool dijoExito = false;
      for (std::size_t i = vistos; i < driver_.boxes().size(); ++i)
        dijoExito |= driver_.boxes()[i].prompt == "Proceso realizado";
      // Nothing written means the drop hit before the commit: the window must stay, report the
      // error, and the same window's second save must go through on a new connection.
      if (antes.cambiadas().empty()) {
        // Nothing written: the window says the save failed and stays; saved again, it goes through.
        ASSERT_TRUE(cayo) << "the save wrote nothing without a dropped connection";
        EXPECT_TRUE(w.isLoaded());
        EXPECT_FALSE(dijoExito);
        EXPECT_TRUE(driver_.lastBox().prompt.starts_with("Ocurrió el siguiente Error: ") ||
                    driver_.lastBox().prompt.starts_with("Ocurrió el Siguiente Error: "))
            << driver_.lastBox().prompt;
        EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
        guarda(w);
      } else {
        EXPECT_TRUE(dijoExito);
      }
      EXPECT_FALSE(w.isLoaded());
      // Either way the end state equals the undisturbed run.
      EXPECT_EQ(valor(escrito), entero);
      antes.restaura();
      if (!cayo) break;
    }
    // n above 1 proves at least one run was actually cut.
    EXPECT_GT(n, 1) << "the switch never fired";
  }
}

// With no key, invoice or actor set, the window finds no invoiced unit and hides the save, yet
// still lists the catalogue's documents.
TEST_F(PaseSalida, WithNothingSetTheWindowFindsNoInvoicedUnit) {
  auto& w = forms::instance<frm_pase_salida>();
  driver_.expectBox("La Unidad No Ha sido Facturada", forms::vbCritical);
  forms::get<frm_pase_salida>().Show();
  EXPECT_FALSE(w.SSRibbon1[kGuardar].Visible());
  EXPECT_EQ(lineas(w), "(1,1,FACTURA ORIGINAL,0)(2,2,POLIZA DE SEGURO,0)(3,5,MANUAL DEL PROPIETARIO,0)");
}

}  // namespace
