// The credit application status list: the applications of each status with the toolbar buttons
// each option leaves on, the acceptance, rejection with its reason and return to pending of the
// application picked, and a status another user changed first, which nothing overwrites.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "review/frm_autoriza_solicitud.h"
#include "tests/support/desk.h"

namespace {

// Each test starts from these five applications, one per status except pending, which has two: 1
// and 2 pending, 3 accepted, 4 rejected, and 5 with status O, which two plans have taken.
class Solicitudes : public zen::testing::Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    solicitud(1, "P", "JUAN", "PEREZ", "LOPEZ", "RIO SEDAN LX TM");
    solicitud(2, "P", "MARIA", "GONZALEZ", "RUIZ", "FORTE SEDAN");
    solicitud(3, "A", "CARLOS", "HERNANDEZ", "DIAZ", "SPORTAGE LX");
    solicitud(4, "R", "ANA", "TORRES", "MEJIA", "RIO HB");
    // Plans 900 and 901 name application 5 with reference type 'S'. Plan 902 uses 'M', so the "En
    // Zentrolia" option lists application 5 twice, not three times.
    solicitud(5, "O", "LUIS", "ROJAS", "PAZ", "SORENTO EX");
    // Application 5 is the reference of two plans; a manual plan that names 5 does not count.
    sql("INSERT INTO v_zentrolia (numope, tipref, numref) VALUES (900, 'S', 5), (901, 'S', 5), (902, 'M', 5)");
  }

  void solicitud(std::int32_t numsol, const std::string& status, const std::string& nombre, const std::string& paterno,
                 const std::string& materno, const std::string& auto_) {
    // The brand is always 'KIA', which is why every row of the list shows KIA in its third column.
    sql("INSERT INTO v_solperfis (numsol, status, solnomraz, solapepat, solapemat, marca, descauto)"
        " VALUES ($1, $2, $3, $4, $5, 'KIA', $6)",
        {numsol, status, nombre, paterno, materno, auto_});
  }
  std::string estado(std::int32_t numsol) const {
    // Gives "status|obs". An application that was never given a reason compares as "A|" or "P|",
    // and a rejection carries its stored reason after the bar.
    return valor("SELECT status || '|' || obs FROM v_solperfis WHERE numsol = " + std::to_string(numsol));
  }
  // The list as the person reads it: each row's five columns, rows separated by ",".
  static std::string lista(frm_autoriza_solicitud& w) {
    std::string texto;
    for (int r = 0; r < w.TDBList1.rowCount(); ++r) {
      if (!texto.empty()) texto += ",";
      // Columns 0 through kZentrolia inclusive. kZentrolia is column 4, the "Zentrolia" column, so
      // a row with no plan ends in a bare "|", as in "1|JUAN PEREZ LOPEZ|KIA|RIO SEDAN LX TM|".
      for (int c = 0; c <= frm_autoriza_solicitud::kZentrolia; ++c) texto += (c ? "|" : "") + w.TDBList1.cellText(r, c);
    }
    return texto;
  }
  static std::string numeros(frm_autoriza_solicitud& w) {
    std::string texto;
    // Only column 0, the application number, so repeated rows show as "5,5".
    for (int r = 0; r < w.TDBList1.rowCount(); ++r) texto += (r ? "," : "") + w.TDBList1.cellText(r, 0);
    return texto;
  }
  static std::string botones(frm_autoriza_solicitud& w) {
    std::string texto;
    // Names are checked in a fixed order and only enabled buttons are kept. No enabled button
    // gives "".
    for (const char* b : {"Autoriza", "Rechaza", "Regresar"})
      if (w.Toolbar1.Buttons(b).Enabled()) texto += (texto.empty() ? "" : ",") + std::string(b);
    return texto;
  }
  frm_autoriza_solicitud& abre() {
    auto& w = forms::instance<frm_autoriza_solicitud>();
    w.Show();
    return w;
  }
  // Picks the row of application `numsol` and presses `boton`, answering its question `si`.
  void actua(frm_autoriza_solicitud& w, const std::string& numsol, const std::string& boton,
             const std::string& pregunta, int respuesta = forms::vbYes) {
    // If no row carries `numsol`, nothing is chosen and the check on vm_numsol below fails before
    // any question is set up.
    for (int r = 0; r < w.TDBList1.rowCount(); ++r)
      if (w.TDBList1.cellText(r, 0) == numsol) {
        ASSERT_TRUE(driver_.choose(w.TDBList1, r));
      }
    ASSERT_EQ(w.vm_numsol, numsol);
    // The box must be expected before the click because it appears during the click. For example,
    // "¿Desea Autorizar la Soicitud No. " with "1" expects "¿Desea Autorizar la Soicitud No. 1?".
    driver_.expectBox(pregunta + numsol + "?", forms::vbQuestion, respuesta);
    ASSERT_TRUE(driver_.clickButton(w.Toolbar1, boton));
  }
};

TEST_F(Solicitudes, EachOptionListsItsStatusAndLeavesItsButtonsOn) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Autorización de Solicitud Financiera");
  EXPECT_EQ(lista(w), "1|JUAN PEREZ LOPEZ|KIA|RIO SEDAN LX TM|,2|MARIA GONZALEZ RUIZ|KIA|FORTE SEDAN|");
  EXPECT_EQ(botones(w), "Autoriza,Rechaza");
  EXPECT_EQ(w.TDBList1.ColumnCaption(4), "Zentrolia");

  // Each option index maps to the numbers it lists and the toolbar buttons it leaves enabled. The
  // last case goes back to option 0 and must give the same result as the opening list.
  const struct {
    int opcion;
    std::string solicitudes;
    std::string botones;
  } casos[] = {
      {1, "3", "Rechaza,Regresar"},
      {2, "4", "Regresar"},
      {3, "5,5", ""},
      {0, "1,2", "Autoriza,Rechaza"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(w.opt_catalogo[c.opcion].Caption());
    ASSERT_TRUE(driver_.click(w.opt_catalogo[c.opcion]));
    EXPECT_EQ(numeros(w), c.solicitudes);
    EXPECT_EQ(botones(w), c.botones);
  }

  // "En Zentrolia": once per plan that took the application, with the plan's number.
  ASSERT_TRUE(driver_.click(w.opt_catalogo[3]));
  EXPECT_EQ(lista(w), "5|LUIS ROJAS PAZ|KIA|SORENTO EX|900,5|LUIS ROJAS PAZ|KIA|SORENTO EX|901");

  // A status without applications.
  sql("DELETE FROM v_solperfis WHERE status = 'R'");
  ASSERT_TRUE(driver_.click(w.opt_catalogo[2]));
  EXPECT_EQ(lista(w), "");
  EXPECT_TRUE(driver_.boxes().empty());

  // Escape unloads the window.
  ASSERT_TRUE(driver_.pressEscape(w));
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(Solicitudes, AnActionNeedsARowPickedInTheListShown) {
  auto& w = abre();
  // Pressing a button with no row picked only shows the notice, and the focus goes back to the
  // list.
  driver_.expectBox("Debe seleccionar un registro.", forms::vbInformation);
  ASSERT_TRUE(driver_.clickButton(w.Toolbar1, "Autoriza"));
  EXPECT_EQ(w.ActiveControl(), &w.TDBList1);

  // Accepted: back on the pending list, with no row picked.
  actua(w, "1", "Autoriza", "¿Desea Autorizar la Soicitud No. ");
  EXPECT_EQ(estado(1), "A|");
  // After acceptance the window returns to the pending option and reloads it without application
  // 1. It also empties vm_numsol, so the next Rechaza asks for a pick again and changes nothing.
  EXPECT_TRUE(w.opt_catalogo[0].Value());
  EXPECT_EQ(numeros(w), "2");
  EXPECT_EQ(w.vm_numsol, "");
  driver_.expectBox("Debe seleccionar un registro.", forms::vbInformation);
  ASSERT_TRUE(driver_.clickButton(w.Toolbar1, "Rechaza"));
  EXPECT_EQ(estado(1), "A|");
  EXPECT_EQ(estado(2), "P|");

  // No at the question writes nothing.
  actua(w, "2", "Rechaza", "¿Desea Rechazar la Soicitud No. ", forms::vbNo);
  EXPECT_EQ(estado(2), "P|");
  // Answering No stops before the reason prompt, so no input box is shown.
  EXPECT_TRUE(driver_.inputs().empty());
}

TEST_F(Solicitudes, RejectingAndReturningReloadTheListTheyCameFrom) {
  auto& w = abre();
  // The reason is stored in upper case with its apostrophe kept.
  driver_.input("ingresos de d'angelo no comprobados");
  actua(w, "2", "Rechaza", "¿Desea Rechazar la Soicitud No. ");
  EXPECT_EQ(driver_.inputs().back().prompt, "Introduce el Motivo del Rechazo.");
  EXPECT_EQ(estado(2), "R|INGRESOS DE D'ANGELO NO COMPROBADOS");
  EXPECT_EQ(numeros(w), "1");

  // From the accepted list, a cancelled reason is stored empty.
  ASSERT_TRUE(driver_.click(w.opt_catalogo[1]));
  // Cancelling the reason prompt still rejects the application, but stores an empty reason. The
  // accepted option stays chosen, and its list is now empty because 3 was its only application.
  driver_.cancelInput();
  actua(w, "3", "Rechaza", "¿Desea Rechazar la Soicitud No. ");
  EXPECT_EQ(estado(3), "R|");
  EXPECT_TRUE(w.opt_catalogo[1].Value());
  EXPECT_EQ(numeros(w), "");

  ASSERT_TRUE(driver_.click(w.opt_catalogo[2]));
  // The rejected list now holds 2, 3 and 4. Returning 4 to pending reloads that same list as
  // "2,3".
  EXPECT_EQ(numeros(w), "2,3,4");
  actua(w, "4", "Regresar", "¿Desea Regresar a Pendientes la Soicitud No. ");
  EXPECT_EQ(estado(4), "P|");
  EXPECT_EQ(numeros(w), "2,3");
}

TEST_F(Solicitudes, AStatusChangedByAnotherUserIsLeftAsHeLeftIt) {
  auto& w = abre();
  const struct {
    std::string boton, pregunta, otro;
  } casos[] = {
      {"Autoriza", "¿Desea Autorizar la Soicitud No. ", "R"},
      {"Rechaza", "¿Desea Rechazar la Soicitud No. ", "A"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.boton);
    // Each round resets application 1 to pending. Clicking option 1 and then option 0 reloads the
    // pending list so that 1 is in it before it is picked.
    sql("UPDATE v_solperfis SET status = 'P', obs = '' WHERE numsol = 1");
    ASSERT_TRUE(driver_.click(w.opt_catalogo[1]));
    ASSERT_TRUE(driver_.click(w.opt_catalogo[0]));
    for (int r = 0; r < w.TDBList1.rowCount(); ++r)
      if (w.TDBList1.cellText(r, 0) == "1") {
        ASSERT_TRUE(driver_.choose(w.TDBList1, r));
      }
    // The other user's change lands after the row is picked and before the button is pressed, so
    // the window's pick refers to a status that is no longer there.
    exec("UPDATE v_solperfis SET status = '" + c.otro + "', obs = 'OTRO' WHERE numsol = 1");
    driver_.expectBox(c.pregunta + "1?", forms::vbQuestion, forms::vbYes);
    // Rechaza also asks for a reason; "mio" must not reach the database.
    if (c.boton == "Rechaza") driver_.input("mio");
    driver_.expectBox("La Solicitud fue modificada por otro usuario. No se realizó ningún cambio.",
                      forms::vbExclamation);
    ASSERT_TRUE(driver_.clickButton(w.Toolbar1, c.boton));
    // Both the status and the reason remain exactly as the other user wrote them.
    EXPECT_EQ(estado(1), c.otro + "|OTRO");
    EXPECT_EQ(numeros(w), "2") << "the list shows the applications as they are now";
  }
}

}  // namespace
