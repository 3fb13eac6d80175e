// The access request: its typing rules and checks, the request stored as typed and cleaned, the
// responsibility letter of the request just saved, and the closing question.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/frm_carta_responsiva.h"
#include "core/report_setup.h"
#include "platform/report/output.h"
#include "tests/core/escritorio.h"
#include "tests/report/report_test_support.h"
#include "tests/support/reportes_grabados.h"

namespace {

// Fixture that seeds a module, six profiles and two responsibles, and records every report preview
// in vistas_.
class Carta : public zen::testing::Escritorio {
 protected:
  void SetUp() override {
    Escritorio::SetUp();
    // The profiles are chosen to test the combo's filter: '05' is below 10, '70' is excluded, '20'
    // lacks the module's letter, and '15' covers it only in lowercase ('ad').
    database_.exec(
        "INSERT INTO g_modulos (cve_modulo, descripcion, version) VALUES ('D', 'VENTAS ZENTROLIA', '1.0.0');"
        "INSERT INTO g_perfiles (cve_perfil, descripcion, modulos) VALUES"
        " ('10', 'ASESOR DE VENTAS', 'DV'), ('12', 'GERENTE DE PISO', 'D'), ('15', 'ANALISTA', 'ad'),"
        " ('05', 'ADMINISTRADOR', 'D'), ('70', 'SISTEMAS', 'D'), ('20', 'CAJERO', 'C');"
        "INSERT INTO o_responsables (resp2) VALUES ('MARTA RUIZ'), ('OTRO RESPONSABLE')");
    // vistas_ points into the recorder held by reportes_. TearDown destroys that recorder before
    // the base fixture, the reverse of SetUp's order, so vistas_ is not usable after that.
    vistas_ = &reportes_.emplace().salida();
  }
  void TearDown() override {
    reportes_.reset();
    Escritorio::TearDown();
  }

  frm_carta_responsiva& abre() {
    forms::get<frm_carta_responsiva>().Show();
    return forms::instance<frm_carta_responsiva>();
  }
  // Every box filled with an acceptable value.
  void llena(frm_carta_responsiva& w) {
    driver_.retype(w.txt_nombre, "ana-maría o'neil_");
    driver_.retype(w.txt_puesto, "asesor de ventas");
    driver_.retype(w.txt_correo, "Ana_Maria-X@Autos.MX");
    driver_.retype(w.txt_mensajero, "ana.oneil");
    driver_.retype(w.txt_rfc, "toma-800101-ab1");
    driver_.retype(w.txt_sucursal, "o'higgins");
    driver_.retype(w.txt_jefe, "pedro salas");
  }
  std::vector<forms::TextBox*> cajas(frm_carta_responsiva& w) {
    // All seven text boxes, so tests can check that clearing empties every one.
    return {&w.txt_nombre, &w.txt_puesto, &w.txt_correo, &w.txt_mensajero, &w.txt_jefe, &w.txt_rfc, &w.txt_sucursal};
  }

  reporttest::RecordingOutput* vistas_ = nullptr;

 private:
  std::optional<zen::testing::ReportesGrabados> reportes_;
};

TEST_F(Carta, OpensWithTheModuleItsProfilesAndTheResponsiblePerson) {
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Carta Responsiva");
  EXPECT_EQ(w.lbl_Modulo.Caption(), "VENTAS ZENTROLIA");
  std::vector<std::string> perfiles;
  for (int i = 0; i < w.cmb_Perfil.ListCount(); ++i) perfiles.push_back(w.cmb_Perfil.List(i));
  // From "10" on, covering the module's letter in any case, but for 70 to 72; by description.
  EXPECT_EQ(perfiles, (std::vector<std::string>{"15 - ANALISTA", "10 - ASESOR DE VENTAS", "12 - GERENTE DE PISO"}));
  EXPECT_EQ(w.cmb_Perfil.ListIndex(), 0);
  EXPECT_EQ(w.lbl_csa.Caption(), "MARTA RUIZ");
  // Opening the window sets this shared flag, and only a confirmed close clears it.
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
}

// The name and RFC are uppercased with accents kept, and the mail is lowercased. The messenger box
// refuses '@' and lowercases the rest.
TEST_F(Carta, EachBoxTakesTheCaseOfItsRule) {
  auto& w = abre();
  driver_.type(w.txt_nombre, "josé núñez");
  driver_.type(w.txt_correo, "JNunez@Autos.MX");
  driver_.type(w.txt_mensajero, "j@Nunez");
  driver_.type(w.txt_rfc, "nuja-900101-xy9");
  EXPECT_EQ(w.txt_nombre.Text(), "JOSÉ NÚÑEZ");
  EXPECT_EQ(w.txt_correo.Text(), "jnunez@autos.mx");
  EXPECT_EQ(w.txt_mensajero.Text(), "jnunez") << "the @ is refused";
  EXPECT_EQ(w.txt_rfc.Text(), "NUJA-900101-XY9");
  // The RFC already typed is 15 characters long, which fills the box, so the extra characters are
  // refused.
  driver_.type(w.txt_rfc, "-1234");
  EXPECT_EQ(w.txt_rfc.Text().size(), 15u);
}

// A box holding only blanks counts as empty here. SSRibbon1[1] is the save button; each refusal
// shows an information box and puts focus in the box it names.
TEST_F(Carta, TheChecksRunInTheirOrderAndTheFirstFailureStopsTheRest) {
  auto& w = abre();
  // Each required box alone left blank names itself.
  const std::vector<forms::TextBox*> orden = {&w.txt_nombre, &w.txt_mensajero, &w.txt_rfc, &w.txt_sucursal,
                                             &w.txt_jefe, &w.txt_puesto, &w.txt_correo};
  for (forms::TextBox* caja : orden) {
    SCOPED_TRACE(caja->Name());
    llena(w);
    driver_.retype(*caja, "   ");
    driver_.answer(forms::vbOK, "Falta Información...");
    ASSERT_TRUE(driver_.click(w.SSRibbon1[1]));
    EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
    EXPECT_TRUE(caja->hasFocus());
  }
  // Two blanks: the earlier in the order is the one named.
  llena(w);
  driver_.clear(w.txt_jefe);
  driver_.clear(w.txt_puesto);
  driver_.answer(forms::vbOK, "Falta Información...");
  ASSERT_TRUE(driver_.click(w.SSRibbon1[1]));
  EXPECT_TRUE(w.txt_puesto.hasFocus());

  llena(w);
  // A mail without '@' or without '.' is refused with a critical icon. Only the presence of the
  // two characters is checked, so "@." passes and the RFC check is reached next.
  for (const char* correo : {"ana@autosmx", "ana.autos.mx"}) {
    driver_.retype(w.txt_correo, correo);
    driver_.answer(forms::vbOK, "Formato de Correo Incorrecto");
    ASSERT_TRUE(driver_.click(w.SSRibbon1[1]));
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_TRUE(w.txt_correo.hasFocus());
  }
  driver_.retype(w.txt_correo, "@.");  // where they stand does not matter
  driver_.retype(w.txt_rfc, "TOMA800101");
  driver_.answer(forms::vbOK, "RFC Inválido, Verifique Formato (XXXX-AAMMDD-XXX)...");
  ASSERT_TRUE(driver_.click(w.SSRibbon1[1]));
  EXPECT_TRUE(w.txt_rfc.hasFocus());
  // After every refusal the save button is raised again, nothing is stored, and no letter is
  // previewed.
  EXPECT_FALSE(w.SSRibbon1[1].Value()) << "the button is up again";
  EXPECT_EQ(valor("SELECT count(*) FROM g_solicitudpermiso"), "0");
  EXPECT_TRUE(vistas_->previews.empty());
}

TEST_F(Carta, WithoutAProfileToChooseTheSaveIsRefused) {
  // With no profiles the combo is empty, and the save is refused with focus in the combo even
  // though every box is filled.
  database_.exec("DELETE FROM g_perfiles");
  auto& w = abre();
  EXPECT_EQ(w.cmb_Perfil.ListCount(), 0);
  llena(w);
  driver_.answer(forms::vbOK, "Falta Información...");
  ASSERT_TRUE(driver_.click(w.SSRibbon1[1]));
  EXPECT_TRUE(w.cmb_Perfil.hasFocus());
  EXPECT_EQ(valor("SELECT count(*) FROM g_solicitudpermiso"), "0");
}

TEST_F(Carta, TheSavedRequestIsTheOneTheLetterShowsAndTheWindowIsClearedForTheNext) {
  // Another request stored by the database right behind each of ours, as a second user saving at
  // the same moment would: the table's latest key is then not ours.
  database_.exec(
      "CREATE FUNCTION otra() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.nombre <> 'OTRA PERSONA' THEN"
      "  INSERT INTO g_solicitudpermiso (modulo, perfil, nombre, fecha) VALUES ('D', '10', 'OTRA PERSONA', NEW.fecha);"
      " END IF; RETURN NULL; END $$;"
      "CREATE TRIGGER otra AFTER INSERT ON g_solicitudpermiso FOR EACH ROW EXECUTE FUNCTION otra()");
  auto& w = abre();
  // Only the code part of the chosen item, "12", is stored as perfil.
  driver_.choose(w.cmb_Perfil, "12 - GERENTE DE PISO");
  llena(w);
  driver_.answer(forms::vbYes, "Están Correctos los Datos?");
  ASSERT_TRUE(driver_.click(w.SSRibbon1[1]));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbQuestion);

  const std::string id = valor("SELECT id FROM g_solicitudpermiso WHERE nombre <> 'OTRA PERSONA'");
  // Expected row: the texts from llena after cleaning, the responsible shown in the label as csa,
  // and the server's date as fecha.
  EXPECT_EQ(valor("SELECT concat_ws('|', modulo, perfil, nombre, puesto, correo, mensajero, jefe, csa, fecha, rfc,"
                  " sucursal) FROM g_solicitudpermiso WHERE id = " + id),
            "D|12|ANAMARÍA ONEIL|ASESOR DE VENTAS|anamariax@autos.mx|ana.oneil|PEDRO SALAS|MARTA RUIZ|2024-06-14|"
            "TOMA-800101-AB1|O'HIGGINS");

  ASSERT_EQ(vistas_->previews.size(), 1u);
  const report::Preview& carta = *vistas_->previews[0];
  EXPECT_EQ(carta.title(), "Carta Responsiva");
  EXPECT_EQ(carta.windowState(), 2);
  // The letter names the window's own id and person, and never the row added by the trigger.
  EXPECT_TRUE(carta.page().hasRun("Solicitud No. " + id)) << carta.page().text();
  EXPECT_TRUE(carta.page().hasRun("ANAMARÍA ONEIL"));
  EXPECT_FALSE(carta.page().contains("OTRA PERSONA"));

  // After a save the boxes are emptied, the profile goes back to the first item with focus, the
  // module and responsible labels stay, and the mouse pointer is set back to 0.
  for (forms::TextBox* caja : cajas(w)) EXPECT_EQ(caja->Text(), "") << caja->Name();
  EXPECT_EQ(w.cmb_Perfil.ListIndex(), 0);
  EXPECT_TRUE(w.cmb_Perfil.hasFocus());
  EXPECT_EQ(w.lbl_csa.Caption(), "MARTA RUIZ");
  EXPECT_EQ(w.lbl_Modulo.Caption(), "VENTAS ZENTROLIA");
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(Carta, NoToTheQuestionKeepsEverything) {
  auto& w = abre();
  llena(w);
  driver_.answer(forms::vbNo, "Están Correctos los Datos?");
  ASSERT_TRUE(driver_.click(w.SSRibbon1[1]));
  EXPECT_EQ(valor("SELECT count(*) FROM g_solicitudpermiso"), "0");
  // Answering No stores nothing and leaves the typed text as it was, without cleaning.
  EXPECT_EQ(w.txt_nombre.Text(), "ANA-MARÍA O'NEIL_");
}

TEST_F(Carta, ALetterThatCannotRunIsToldAndTheRequestAndTheBoxesStay) {
  // The report folder points nowhere and setUpReports reads it again, so the letter fails after
  // the request has already been stored. The error box is critical with the error prefix, the
  // typed boxes stay, and the pointer is reset.
  ConfiVelquor::vg_RutaReportes = "/sin/reportes";
  core::setUpReports();
  auto& w = abre();
  llena(w);
  driver_.answer(forms::vbYes, "Están Correctos los Datos?").answer(forms::vbOK);
  ASSERT_TRUE(driver_.click(w.SSRibbon1[1]));
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(valor("SELECT count(*) FROM g_solicitudpermiso"), "1");
  EXPECT_EQ(w.txt_nombre.Text(), "ANA-MARÍA O'NEIL_");
  EXPECT_EQ(driver_.mousePointer(), 0);
}

TEST_F(Carta, LimpiarEmptiesTheBoxesAndKeepsModuleAndResponsible) {
  auto& w = abre();
  // Choosing item 2 first shows that Limpiar (SSRibbon1[0]) resets the profile to item 0, and the
  // button is raised again afterwards.
  driver_.choose(w.cmb_Perfil, 2);
  llena(w);
  ASSERT_TRUE(driver_.click(w.SSRibbon1[0]));
  for (forms::TextBox* caja : cajas(w)) EXPECT_EQ(caja->Text(), "") << caja->Name();
  EXPECT_EQ(w.cmb_Perfil.ListIndex(), 0);
  EXPECT_TRUE(w.cmb_Perfil.hasFocus());
  EXPECT_EQ(w.lbl_Modulo.Caption(), "VENTAS ZENTROLIA");
  EXPECT_EQ(w.lbl_csa.Caption(), "MARTA RUIZ");
  EXPECT_FALSE(w.SSRibbon1[0].Value());
}

TEST_F(Carta, ClosingAsksAndOnlyYesLetsTheOtherWindowsOpenAgain) {
  auto& w = abre();
  llena(w);
  // Answering No keeps the window, its text and the open-window flag; only Yes unloads the window
  // and clears the flag.
  driver_.answer(forms::vbNo, "Desea Cerrar la Ventana?");
  ASSERT_TRUE(driver_.close(w));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbQuestion);
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(w.txt_jefe.Text(), "PEDRO SALAS");
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  driver_.answer(forms::vbYes, "Desea Cerrar la Ventana?");
  ASSERT_TRUE(driver_.close(w));
  EXPECT_FALSE(forms::isLoaded<frm_carta_responsiva>());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

}  // namespace
