// Re-identification before the sensitive menu commands.
#include <gtest/gtest.h>

#include "core/frm_usuario.h"
#include "core/g_empresas.h"
#include "core/version.h"
#include "tests/mainwin/fixture.h"

namespace {

// Fixture that opens the main window logged in as VENTAS1 and then overwrites the caption with a
// marker, so any later change to the title shows that an identification rewrote it.
class ReIdentification : public zen::testing::MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    // The company name set here is the one that ends up after the version text in the caption
    // expected by the first test.
    Publico::vg_Empresa->RazonSoc = "AUTOMOTRIZ VELQUOR DEL BAJIO";
    // Adds an agent row for VENTAS1 and a grant for DM02 whose user column is NULL; VENTAS1 having
    // an agent row is what lets DM02 open for that user in the last test.
    database_.exec(
        "INSERT INTO v_agente (nume, nombre, usuario, status) VALUES (12, 'LAURA', 'VENTAS1', 'A');"
        "INSERT INTO g_permisos (usuario, menu) VALUES (NULL, 'DM02')");
    w_ = &abre("VENTAS1");
    w_->Caption("caption of the login");
  }

  // Set in SetUp to the window returned by abre; it stays null until then.
  frm_Zentrolia* w_ = nullptr;
};

TEST_F(ReIdentification, TheRightPasswordMakesTheTypedUserTheCurrentOne) {
  // The handler is registered before the click, because the identification form comes up modally
  // inside clickMenu and the handler runs at that moment.
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    EXPECT_EQ(u.Caption(), "Introduzca Usuario y Contraseña");
    EXPECT_FALSE(u.ControlBox());
    EXPECT_EQ(u.ActiveControl(), &u.txt_Usuario);
    EXPECT_EQ(u.txt_password.ToolTipText(), "Presione ENTER");
    // The lower-case id is expected back upper-cased and with its blank, in vg_Usuario and in the
    // recorded opening.
    driver_.type(u.txt_Usuario, "gtevtas ");  // the trailing blank is kept
    driver_.type(u.txt_password, "gerente1\n");
  });
  ASSERT_TRUE(driver_.clickMenu(w_->DM13));
  EXPECT_TRUE(Publico::vg_Identificado);
  EXPECT_EQ(Publico::vg_Usuario, "GTEVTAS ");
  // The caption is rebuilt from the module text, the App version numbers, the company name and the
  // full name of the user who just identified, so the marker set in SetUp is gone.
  EXPECT_EQ(w_->Caption(), " Módulo de Zentrolia - V. 1.9 Rev. " + std::to_string(App::Major) + "." +
                               std::to_string(App::Minor) +
                               " - AUTOMOTRIZ VELQUOR DEL BAJIO Usuario: JORGE RAMIREZ SOTO");
  // A single opening is recorded, for the clicked item and under the newly identified user, not
  // under the user of the login.
  ASSERT_EQ(aperturas_.size(), 1u);
  EXPECT_EQ(aperturas_[0].item, "DM13");
  EXPECT_EQ(aperturas_[0].usuario, "GTEVTAS ");
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ReIdentification, EachRefusalKeepsTheWindowOpenWithTheFocusWhereItBelongs) {
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    // An empty password: Enter does nothing.
    driver_.type(u.txt_Usuario, "VENTAS1");
    // A password of blanks counts as empty: Enter raises no box and the form stays up.
    driver_.type(u.txt_password, "  \n");
    EXPECT_TRUE(driver_.boxes().empty());
    EXPECT_TRUE(u.isShown());

    // No user id.
    driver_.retype(u.txt_Usuario, " ");
    // The reply is queued before the Enter that raises the box.
    driver_.answer(forms::vbOK, "Capture su Nombre de Usuario");
    driver_.type(u.txt_password, "ventas1\n");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
    EXPECT_EQ(u.ActiveControl(), &u.txt_Usuario);

    // An unknown user.
    driver_.retype(u.txt_Usuario, "NADIE");
    driver_.answer(forms::vbOK, "No existe el Usuario Indicado...");
    driver_.retype(u.txt_password, "ventas1\n");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(u.ActiveControl(), &u.txt_Usuario);

    // A wrong password empties only the password.
    driver_.retype(u.txt_Usuario, "VENTAS1");
    driver_.answer(forms::vbOK, "Contraseña Incorrecta...");
    driver_.retype(u.txt_password, "ventas2\n");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    // Only this refusal keeps the user id, clears the password and puts the focus on the password;
    // the other refusals send the focus back to the user id.
    EXPECT_EQ(u.txt_Usuario.Text(), "VENTAS1");
    EXPECT_EQ(u.txt_password.Text(), "");
    EXPECT_EQ(u.ActiveControl(), &u.txt_password);

    // A blocked user, even with the right password.
    driver_.retype(u.txt_Usuario, "BLOQUEA");
    driver_.answer(forms::vbOK, "Tu usuario esta Bloqueado. Consulta a soporte técnico");
    driver_.type(u.txt_password, "bloquea1\n");
    EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
    EXPECT_EQ(u.ActiveControl(), &u.txt_Usuario);
    EXPECT_TRUE(u.isShown());

    // Cancel is the way out, and after it the command does nothing.
    driver_.click(u.cmd_cancelar);
  });
  ASSERT_TRUE(driver_.clickMenu(w_->DM13));
  EXPECT_FALSE(Publico::vg_Identificado);
  // After the cancel the user of the login is still current, the caption still holds the marker
  // and no opening is recorded.
  EXPECT_EQ(Publico::vg_Usuario, "VENTAS1");
  EXPECT_EQ(w_->Caption(), "caption of the login");
  EXPECT_TRUE(aperturas_.empty());
}

TEST_F(ReIdentification, CancelAfterAnEarlierSuccessLeavesTheCommandWithoutEffect) {
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    driver_.type(u.txt_Usuario, "VENTAS1");
    driver_.type(u.txt_password, "ventas1\n");
  });
  ASSERT_TRUE(driver_.clickMenu(w_->DM13));
  ASSERT_TRUE(Publico::vg_Identificado);

  // The second identification starts with empty boxes and is cancelled; this clears
  // vg_Identificado even though the first one succeeded.
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    EXPECT_EQ(u.txt_Usuario.Text(), "") << "the boxes start empty";
    driver_.click(u.cmd_cancelar);
  });
  ASSERT_TRUE(driver_.clickMenu(w_->DM13));
  EXPECT_FALSE(Publico::vg_Identificado);
  // Only the first click opened DM13; the cancelled second click added nothing.
  EXPECT_EQ(abiertos(), std::vector<std::string>{"DM13"});
}

TEST_F(ReIdentification, TheSalespersonCheckLooksAtTheUserWhoJustIdentified) {
  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    driver_.type(u.txt_Usuario, "GTEVTAS");
    driver_.type(u.txt_password, "gerente1\n");
  });
  // Reply for the box DM02 raises because GTEVTAS has no agent row; the check uses the user who
  // just identified, not the one who logged in.
  driver_.answer(forms::vbOK, "No esta registrado como agente");
  ASSERT_TRUE(driver_.clickMenu(w_->DM02));
  EXPECT_TRUE(aperturas_.empty());

  driver_.onModal<frm_Usuario>([this](frm_Usuario& u) {
    driver_.type(u.txt_Usuario, "VENTAS1");
    driver_.type(u.txt_password, "ventas1\n");
  });
  // The same command opens once VENTAS1, which has the agent row inserted in SetUp, identifies.
  ASSERT_TRUE(driver_.clickMenu(w_->DM02));
  EXPECT_EQ(abiertos(), std::vector<std::string>{"DM02"});
}

}  // namespace
