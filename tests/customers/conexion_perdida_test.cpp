// The contacts editor's save of a natural person's own contact (the contact and the customer) with
// its session lost after each of its statements in turn: both rows change together or not at
// all, the editor says so and keeps the edit, and saving again (on a new session) writes both.
#include <gtest/gtest.h>

#include <string>

#include "customers/frm_cat_cli_contacto.h"
#include "platform/db/testing.h"
#include "tests/customers/contactos_fixture.h"

namespace {

// Customer F1 has contact 20 as its principal, recorded by another user.
class ContactoSinConexion : public zen::testing::ContactosDesk {
 protected:
  void SetUp() override {
    ContactosDesk::SetUp();
    estados({"GUANAJUATO", "JALISCO"});
    cliente({.clave = "F1"});
    contacto({.id = 20, .cliente = "F1", .status = "P", .usuario = "OTRO"});
  }
  // Answers Yes to the question asked on leaving, then unloads the window.
  void cierra(frm_cat_cli_contacto& w) {
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    forms::Unload(w);
  }
  // Gives the home phone and street of contact 20 followed by those of customer F1. When the two
  // halves match, the two rows are in step.
  std::string guardado() const {
    return valor("SELECT (SELECT telefonocasa || '|' || calle FROM a_contacto WHERE idcontacto = 20) || '|' ||"
                 " (SELECT telcasa || '|' || direccio FROM a_client WHERE clave = 'F1')");
  }
};

TEST_F(ContactoSinConexion, ALostSessionAnywhereInTheSaveWritesNeitherRowAndSavingAgainWritesBoth) {
  const std::string antes = guardado();
  ASSERT_EQ(antes, "4777001122|BLVD. ADOLFO LOPEZ MATEOS|4777001122|BLVD. ADOLFO LOPEZ MATEOS");
  // Each pass cuts the session one statement later than the pass before. The first pass whose save
  // finishes before the cut ends the loop.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Each pass restores both rows, because the previous pass's retry wrote the new values.
    exec("UPDATE a_contacto SET telefonocasa = '4777001122', calle = 'BLVD. ADOLFO LOPEZ MATEOS' WHERE idcontacto = 20;"
         "UPDATE a_client SET telcasa = '4777001122', direccio = 'BLVD. ADOLFO LOPEZ MATEOS' WHERE clave = 'F1'");
    auto& w = forms::instance<frm_cat_cli_contacto>();
    w.sCliente = "F1";
    w.vm_nuevo = false;
    w.Show();
    driver_.clickCell(w.listcontactos, 0, 0);
    driver_.click(w.cmd_Editar);
    driver_.retype(w.txt_contacto[4], "3312345678");
    driver_.selectTab(w.tab_contacto, 1);
    driver_.retype(w.txt_contacto[10], "av dos 10");
    const std::size_t cajas = driver_.boxes().size();
    // The session ends after statement n of the connection.
    db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // If the save fails, this No answers the error box. If the save succeeds, it stays queued.
    driver_.answer(forms::vbNo);  // the failure's box; unused by a save that goes through
    driver_.click(w.cmd_guarda);
    // Reports whether the cut actually happened. It does not when the save finishes in fewer than
    // n statements.
    const bool perdida = db::testing::takeDrop(*Publico::vg_Conexion);
    if (!perdida) {
      // Only the confirmation box was shown. The typed "av dos 10" is stored upper-cased in both
      // rows.
      EXPECT_EQ(driver_.boxes().size(), cajas + 1) << driver_.lastBox().prompt;
      EXPECT_EQ(guardado(), "3312345678|AV DOS 10|3312345678|AV DOS 10");
      // The answer kept for a failure says No to the first question to leave.
      forms::Unload(w);
      ASSERT_TRUE(w.isLoaded());
      cierra(w);
      break;
    }
    // Two boxes appear: the confirmation and the error.
    ASSERT_EQ(driver_.boxes().size(), cajas + 2);
    EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(guardado(), antes);
    EXPECT_TRUE(w.tab_contacto.Visible() && w.cmd_guarda.Visible()) << "the edit stays";
    EXPECT_EQ(w.txt_contacto[10].Text(), "AV DOS 10");
    // The retry runs on a new session.
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_guarda);
    EXPECT_EQ(guardado(), "3312345678|AV DOS 10|3312345678|AV DOS 10");
    EXPECT_TRUE(w.frm_consulta.Visible()) << "back to the list";
    cierra(w);
    ASSERT_LT(n, 40) << "the save never went through";
  }
}

// Customer M1 has Roberto (10) as principal and Silvia (11) as active. Making Silvia principal has
// to demote Roberto in the same save.
TEST_F(ContactoSinConexion, ALostSessionAnywhereInANewPrincipalKeepsTheOldOneAndSavingAgainSwapsThem) {
  cliente({.clave = "M1", .razon = "TRANSPORTES DEL BAJIO", .tipopers = "M", .rfc = "TBA-010816-9X4"});
  contacto({.id = 10, .cliente = "M1", .status = "P", .nombre = "ROBERTO", .appaterno = "NUÑEZ"});
  contacto({.id = 11, .cliente = "M1", .status = "A", .nombre = "SILVIA", .appaterno = "ROJAS"});
  const auto situacion = [&] {
    return valor("SELECT string_agg(idcontacto || status, ' ' ORDER BY idcontacto) FROM a_contacto"
                 " WHERE idcliente = 'M1'");
  };
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Each pass restores 10 as principal and 11 as active.
    exec("UPDATE a_contacto SET status = 'P' WHERE idcontacto = 10; UPDATE a_contacto SET status = 'A'"
         " WHERE idcontacto = 11");
    auto& w = forms::instance<frm_cat_cli_contacto>();
    w.sCliente = "M1";
    w.vm_nuevo = false;
    w.Show();
    // Silvia's row is found by searching the first three cells, because the list's order is not
    // asserted.
    int silvia = -1;
    for (int r = 0; r < w.listcontactos.rowCount(); ++r)
      for (int c = 0; c < 3 && silvia < 0; ++c)
        if (w.listcontactos.cellText(r, c).find("SILVIA") != std::string::npos) silvia = r;
    ASSERT_GE(silvia, 0);
    driver_.clickCell(w.listcontactos, silvia, 0);
    driver_.click(w.cmd_Editar);
    driver_.choose(w.cbo_status, "P-RINCIPAL");
    const std::size_t cajas = driver_.boxes().size();
    db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.answer(forms::vbNo);  // the failure's box; unused by a save that goes through
    driver_.click(w.cmd_guarda);
    const bool perdida = db::testing::takeDrop(*Publico::vg_Conexion);
    if (perdida) {
      ASSERT_EQ(driver_.boxes().size(), cajas + 2);
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
      EXPECT_EQ(situacion(), "10P 11A") << "nothing of the save is stored";
      EXPECT_EQ(w.cbo_status.Text(), "P-RINCIPAL") << "the edit stays";
      driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.click(w.cmd_guarda);
    } else {
      // The answer kept for a failure says No to the first question to leave.
      forms::Unload(w);
      ASSERT_TRUE(w.isLoaded());
    }
    // Whether the save went through at once or on the retry, the two statuses end up swapped.
    EXPECT_EQ(situacion(), "10A 11P");
    EXPECT_TRUE(w.frm_consulta.Visible()) << "back to the list";
    cierra(w);
    if (!perdida) {
      // Every earlier value of n cut the save, so the save issues at least n - 1 statements.
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    ASSERT_LT(n, 40) << "the save never went through";
  }
}

}  // namespace
