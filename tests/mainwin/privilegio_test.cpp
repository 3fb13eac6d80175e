// The operation-right check, the authorisation by another user and the audit record.
#include <gtest/gtest.h>

#include "core/frm_autoriza.h"
#include "core/valida_privilegio.h"
#include "platform/vb/strings.h"
#include "tests/mainwin/fixture.h"

namespace {

// The refusal box text that comes before the authorisation window. Each test that expects a
// refusal queues an OK answer for it, and it queues one per refusal it expects, in the order they
// come.
constexpr const char* kNegado = "No Tiene privilegios para realizar esta Operación...Codigo # 994";

// The fixture signs in as level-5 user ventas1 from a fixed address, so every audit row has a
// known user and IP column.
class OperationRight : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    Publico::vg_IP = "10.0.0.7";
    Publico::vg_Usuario = "ventas1";
    Publico::vg_Nivel = 5;
    // Right 994 is held only by GTEVTAS and right 341 by VENTAS1, both in module D. The test at
    // 142 expects lower-case ventas1 to match VENTAS1, and the audit row shows the id in upper
    // case.
    database_.exec("INSERT INTO g_autoriza (codigo, usuario, modulo) VALUES (994, 'GTEVTAS', 'D'), (341, 'VENTAS1', 'D')");
  }

  // What a person does in the authorisation window.
  void autoriza(const std::string& id, const std::string& password) {
    // Scripts one appearance of the modal authorisation window. A test that expects the window
    // twice queues two scripts in order, for example autoriza followed by cancela.
    driver_.onModal<frm_autoriza>([this, id, password](frm_autoriza& a) {
      driver_.type(a.txt_Usuario, id);
      driver_.type(a.txt_contraseña, password);
      driver_.click(a.cmdOK);
    });
  }
  void cancela() {
    driver_.onModal<frm_autoriza>([this](frm_autoriza& a) { driver_.click(a.cmdCancel); });
  }

  // Joins every audit row in id order, one per line, as descrip|numevento|usuario|ipadd|tipo|ref.
  // The coalesce makes an empty table read as "", not as null.
  std::string auditoria() const {
    return scalar(
        "SELECT coalesce(string_agg(descrip || '|' || numevento || '|' || usuario || '|' || ipadd || '|' || tipo"
        " || '|' || ref, E'\\n' ORDER BY id), '') FROM g_bitacoras");
  }
};

TEST_F(OperationRight, ALevelOneUserPassesWithoutAnyRightAndIsAuditedUnderHisOwnId) {
  Publico::vg_Usuario = "admin";
  Publico::vg_Nivel = 1;
  // The action is 150 characters long. The audit keeps only its first 100, so 150 'a' are stored
  // as 100 'a'.
  const std::string accion(150, 'a');
  EXPECT_TRUE(Publico::ValidaPrivilegio(990, accion));
  EXPECT_EQ(Publico::vg_UsuarioAutoriza, "admin");
  EXPECT_EQ(auditoria(), "REGISTRO|990|ADMIN|10.0.0.7|AUDITORIA|" + std::string(100, 'a'));
  // A level-1 user sees no box at all, not even the refusal.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(OperationRight, AUserWithTheRightPassesWithoutTheWindow) {
  EXPECT_TRUE(Publico::ValidaPrivilegio(341, "SMS AL PROSPECTO 12"));
  EXPECT_EQ(Publico::vg_UsuarioAutoriza, "ventas1");
  EXPECT_EQ(auditoria(), "REGISTRO|341|VENTAS1|10.0.0.7|AUDITORIA|SMS AL PROSPECTO 12");
}

TEST_F(OperationRight, AnotherUserWhoHoldsTheRightAuthorisesAndTheRecordCarriesHim) {
  // The action is 136 characters long. The window shows all of it, while the audit keeps
  // Left(accion, 100).
  const std::string accion = "PLAN No. 1001 USADO BAJO COSTO " + std::string(100, '-') + " FIN";
  driver_.answer(forms::vbOK, kNegado);
  driver_.onModal<frm_autoriza>([this, accion](frm_autoriza& a) {
    EXPECT_EQ(a.Caption(), "Contraseña de Autorización");
    EXPECT_EQ(a.txt_Accion.Text(), accion);  // shown whole
    driver_.type(a.txt_Usuario, "   gtevtas   ");  // blanks around the id, however many, are trimmed
    driver_.type(a.txt_contraseña, "gerente1\n");  // Enter presses "Aceptar"
  });
  EXPECT_TRUE(Publico::ValidaPrivilegio(994, accion));
  EXPECT_EQ(driver_.boxes().front().icon, forms::vbInformation);
  EXPECT_EQ(driver_.boxes().front().title, "Velquor");
  EXPECT_EQ(Publico::vg_UsuarioAutoriza, "gtevtas");
  // A successful authorisation leaves LoginSucceeded true. The module test below relies on this
  // flag to change the outcome.
  EXPECT_TRUE(forms::instance<frm_autoriza>().LoginSucceeded);
  EXPECT_EQ(auditoria(), "REGISTRO|994|GTEVTAS|10.0.0.7|AUDITORIA|" + vb::Left(accion, 100));
}

TEST_F(OperationRight, CancelRefusesAndWritesNothing) {
  driver_.answer(forms::vbOK, kNegado);
  cancela();
  EXPECT_FALSE(Publico::ValidaPrivilegio(994, "X"));
  EXPECT_EQ(auditoria(), "");
  EXPECT_EQ(Publico::vg_UsuarioAutoriza, "");
}

// Each refused authoriser brings the refusal box and then a fresh window. So answers and window
// scripts alternate in the order they will be used.
TEST_F(OperationRight, AnAuthoriserWithoutTheRightBringsTheRefusalAndTheWindowBack) {
  driver_.answer(forms::vbOK, kNegado);
  autoriza("VENTAS1", "ventas1");  // right password, no right
  driver_.answer(forms::vbOK, kNegado);
  autoriza("GTEVTAS", "gerente1");
  EXPECT_TRUE(Publico::ValidaPrivilegio(994, "X"));
  EXPECT_EQ(auditoria(), "REGISTRO|994|GTEVTAS|10.0.0.7|AUDITORIA|X");
}

TEST_F(OperationRight, TheAuthorisersPasswordAndIdAreCheckedInTheWindow) {
  driver_.answer(forms::vbOK, kNegado);
  driver_.onModal<frm_autoriza>([this](frm_autoriza& a) {
    driver_.type(a.txt_Usuario, "NADIE");
    driver_.type(a.txt_contraseña, "x");
    driver_.answer(forms::vbOK, "No existe el usuario indicado");
    driver_.click(a.cmdOK);
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(a.txt_Usuario.Text(), "");
    EXPECT_EQ(a.txt_contraseña.Text(), "");
    EXPECT_EQ(a.ActiveControl(), &a.txt_Usuario);

    driver_.type(a.txt_Usuario, "GTEVTAS");
    driver_.type(a.txt_contraseña, " gerente1");  // the password is taken as typed
    driver_.answer(forms::vbOK, "Contraseña Inválida...");
    driver_.click(a.cmdOK);
    EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
    EXPECT_EQ(a.txt_Usuario.Text(), "GTEVTAS");
    EXPECT_EQ(a.txt_contraseña.Text(), "");
    EXPECT_EQ(a.ActiveControl(), &a.txt_contraseña);

    driver_.type(a.txt_contraseña, "gerente1");
    driver_.click(a.cmdOK);
  });
  EXPECT_TRUE(Publico::ValidaPrivilegio(994, "X"));
}

// SINMOD holds right 994 but, by the messages below, has no access to the module.
TEST_F(OperationRight, AnAuthoriserWithoutTheModuleDoesNotAuthorise) {
  database_.exec("INSERT INTO g_autoriza (codigo, usuario, modulo) VALUES (994, 'SINMOD', 'D')");
  // With no earlier authorisation the check refuses.
  driver_.answer(forms::vbOK, kNegado);
  driver_.onModal<frm_autoriza>([this](frm_autoriza& a) {
    driver_.type(a.txt_Usuario, "SINMOD");
    driver_.type(a.txt_contraseña, "sinmod1");
    driver_.answer(forms::vbOK, "No tienes permiso para utilizar este módulo");
    driver_.click(a.cmdOK);
    // The module refusal box has no icon, unlike the critical and information boxes in the other
    // tests.
    EXPECT_EQ(driver_.lastBox().icon, 0);
  });
  EXPECT_FALSE(Publico::ValidaPrivilegio(994, "X"));
  EXPECT_EQ(auditoria(), "");

  // After an earlier authorisation the window comes back instead.
  forms::instance<frm_autoriza>().LoginSucceeded = true;
  // The boxes come in this order: refusal, module refusal, refusal again. The two window scripts
  // below answer the first window with SINMOD and cancel the second.
  driver_.answer(forms::vbOK, kNegado)
      .answer(forms::vbOK, "No tienes permiso para utilizar este módulo")
      .answer(forms::vbOK, kNegado);
  autoriza("SINMOD", "sinmod1");
  cancela();
  EXPECT_FALSE(Publico::ValidaPrivilegio(994, "X"));
  EXPECT_EQ(auditoria(), "");
}

TEST_F(OperationRight, AFailedAuditWriteIsNoGrant) {
  // Dropping the audit insert function makes the audit write fail. The check then throws, even for
  // ventas1 who holds right 341, instead of granting.
  database_.exec("DROP FUNCTION g_ins_bitacoras(citext, smallint, citext, citext, citext, citext)");
  EXPECT_THROW(Publico::ValidaPrivilegio(341, "X"), db::Error);
}

}  // namespace
