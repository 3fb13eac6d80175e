// The natural person window as a salesperson uses it from the format chooser: the first save of a
// plan's record, the beneficial owner declared, saved, withdrawn and deleted, the principal
// delete, Clear, Refill, Close, the checks on leaving a box, and printing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/report_setup.h"
#include "identification/frm_cedula_fisica.h"
#include "platform/db/testing.h"
#include "platform/report/environment.h"
#include "platform/report/output.h"
#include "tests/identification/fixture.h"
#include "tests/report/report_test_support.h"
#include "tests/support/reportes_grabados.h"

namespace {

using namespace identification;
using zen::testing::Cedulas;
using zen::testing::FilaCedula;

// Fixture for the natural person window, built on the shared identification fixture; its helpers
// drive the window through driver_, which answers the window's question boxes with replies queued
// beforehand and checks each box the window shows against the one it expects.
class Fisica : public Cedulas {
 protected:
  // The base SetUp runs first so that database_ and customer 000101 exist. The birth date and
  // profession set here are what the window copies into the birth date and activity boxes when no
  // stored row exists.
  void SetUp() override {
    Cedulas::SetUp();
    database_.exec("UPDATE a_client SET fech_nac = DATE '1985-03-14', profesio = 'INGENIERO' WHERE clave = '000101'");
  }

  // Opens the window on plan 1001 of JUAN PEREZ LOPEZ as the chooser does; the person's session
  // runs in it and the window is closed afterwards unless the session closed it.
  void abre(const std::function<void(frm_cedula_fisica&)>& sesion) {
    // The plan keys go onto the window object before Show, because the window reads them as it
    // loads: customer 000101, person type "F", plan 1001. The first test checks that vm_numope is
    // back to 0 once the window has closed.
    auto& w = forms::instance<frm_cedula_fisica>();
    w.vm_Cliente = "000101";
    w.vm_TipoPers = "F";
    w.vm_numope = 1001;
    // Show is modal, so the session runs from this handler while the window is up, and any check
    // placed after abre runs once the window has unloaded. If the session closed the window
    // itself, isLoaded is false and nothing more happens. Otherwise the close question is answered
    // Yes before cmd_salir is clicked, because that question appears during the click.
    driver_.onModal<frm_cedula_fisica>([this, sesion](frm_cedula_fisica& f) {
      sesion(f);
      if (!f.isLoaded()) return;
      driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
      driver_.click(f.cmd_salir);
    });
    forms::get<frm_cedula_fisica>().Show(forms::vbModal);
  }

  // What the customer record does not fill, typed as a salesperson types it, and the documents
  // seen: the official id, the CURP, the proof of address and the RFC.
  void completa(frm_cedula_fisica& f) {
    // The country of birth and activity boxes come prefilled from the customer record, so they are
    // retyped. The other boxes start empty and are typed into. Lowercase input is stored
    // uppercased, as "CREDENCIAL INE" in the first test shows.
    driver_.retype(f.txt_fisica[kPaisNacim], "mexico");
    driver_.retype(f.txt_fisica[kActividad], "ingeniero");
    driver_.type(f.txt_fisica[kNacionalidad], "mexicana");
    driver_.type(f.txt_fisica[kTipoDoc], "credencial ine");
    driver_.type(f.txt_fisica[kNumFolio], "1234567890123");
    driver_.type(f.txt_fisica[kAutEmisora], "ine");
    // Four documents are ticked and kOtros stays unticked, so its specify box is not required.
    for (int d : {kIdentificacion, kCopiaCurp, kComprobante, kCopiaRfc}) driver_.check(f.chk_fisica[d]);
  }
  // Save answered Yes, with its notice.
  void guarda(forms::CommandButton& boton) {
    // The reply and the expected notice are queued before the click. The notice appears only when
    // the save goes through, so a refused or failed save breaks the expectation.
    driver_.answer(forms::vbYes, "Están Correctos los Datos?");
    driver_.expectBox("Datos Actualizados...", forms::vbInformation);
    driver_.click(boton);
  }
  // Delete answered Yes, then the box it brings.
  void elimina(forms::CommandButton& boton, const std::string& mensaje, int icono) {
    // The icon lets one helper cover the success notice (vbInformation) and the refusals
    // (vbCritical).
    driver_.answer(forms::vbYes, "Confirma Eliminar el Registro?");
    driver_.expectBox(mensaje, icono);
    driver_.click(boton);
  }

  // The plan's row "F" as the window saved it some days ago.
  void filaPersona(const std::string& beneficiario) {
    // Inserts a stored "F" row as if the window had saved it earlier. telpart is stored with
    // hyphens, and the window loads it as digits only. The caller picks beneficiario so that it
    // agrees with whether an owner row "B" is inserted as well.
    fila({.tipocli = "F",
          .columnas = {{"cvecli", "000101"},      {"fecha", "2024-06-10"},   {"nombre", "JUAN"},
                       {"appat", "PEREZ"},        {"apmat", "LOPEZ"},        {"razonsoc", "JUAN PEREZ LOPEZ"},
                       {"fechanac", "1985-03-14"}, {"paisnacim", "MEXICO"},  {"nacionalidad", "MEXICANA"},
                       {"rfc", "PELJ-850314-AB1"}, {"actividad", "INGENIERO"}, {"tipodoc", "INE"},
                       {"numfolio", "998877"},    {"autemisora", "INE"},     {"calle", "BLVD. ADOLFO LOPEZ MATEOS"},
                       {"numext", "2105"},        {"numint", "4"},           {"colonia", "JARDINES DEL MORAL"},
                       {"pais", "MEXICO"},        {"ciudad", "LEON"},        {"estado", "GUANAJUATO"},
                       {"cp", "37150"},           {"telpart", "477-700-1122"}, {"telcel", "4771002233"},
                       {"email", "juan.perez@correo.mx"}, {"identificacion", "S"}, {"copiacurp", "S"},
                       {"comprobante", "S"},      {"copiarfc", "S"},         {"motivosinrfc", "OLVIDADO"},
                       {"beneficiario", beneficiario}}});
  }
  // The plan's beneficial owner.
  void filaBeneficiario() {
    // The owner row carries tipoformato 0 and its own beneficiario "N", which is how the window
    // writes an owner row in the owner test.
    fila({.tipocli = "B",
          .tipoformato = 0,
          .columnas = {{"cvecli", "000101"},     {"fecha", "2024-06-11"}, {"nombre", "ROSA"},
                       {"appat", "PEREZ"},       {"apmat", "LUNA"},       {"razonsoc", "ROSA PEREZ LUNA"},
                       {"fechanac", "1988-08-08"}, {"paisnacim", "MEXICO"}, {"nacionalidad", "MEXICANA"},
                       {"actividad", "MEDICA"},  {"tipodoc", "PASAPORTE"}, {"numfolio", "G123"},
                       {"autemisora", "SRE"},    {"calle", "MADERO"},     {"numext", "10"},
                       {"colonia", "CENTRO"},    {"pais", "MEXICO"},      {"ciudad", "LEON"},
                       {"estado", "GUANAJUATO"}, {"cp", "37000"},         {"identificacion", "S"},
                       {"comprobante", "S"},     {"copiarfc", "S"},       {"beneficiario", "N"}}});
  }
};

// The window opened on a plan with no stored rows.
TEST_F(Fisica, TheFirstSaveOfAPlanWithoutRecordStoresThePrefilledPersonAndShowsPrint) {
  abre([this](frm_cedula_fisica& f) {
    // vg_VentanaAbierta is true while the window is open, and false again after the window closes.
    EXPECT_EQ(f.Caption(), "Cédula de Clientes Persona Física");
    EXPECT_EQ(f.TabCedula.TabCaption(0), "Persona Física");
    EXPECT_EQ(f.TabCedula.TabCaption(1), "Beneficiario");
    EXPECT_TRUE(Publico::vg_VentanaAbierta);
    // Prefilled from the customer record; the rest empty, the record date the server's.
    const std::pair<int, const char*> prellenadas[] = {
        {kNombre, "JUAN"},       {kApPat, "PEREZ"},         {kApMat, "LOPEZ"},      {kPaisNacim, "MEXICO"},
        {kNacionalidad, ""},     {kRfc, "PELJ-850314-AB1"}, {kCurp, ""},            {kActividad, "INGENIERO"},
        {kTipoDoc, ""},          {kCalle, "BLVD. ADOLFO LOPEZ MATEOS"}, {kNumExt, "2105"}, {kNumInt, "4"},
        {kColonia, "JARDINES DEL MORAL"}, {kDelegacion, ""}, {kPais, "MEXICO"},     {kCiudad, "LEON"},
        {kEstado, "GUANAJUATO"}, {kCP, "37150"},            {kTelPart, "4777001122"}, {kExtension, ""},
        {kTelcel, "4771002233"}, {kCorreo, "juan.perez@correo.mx"}, {kMotivoSinRfc, ""},
    };
    // A failure prints the box index, because the table only names boxes by constant.
    for (const auto& [caja, texto] : prellenadas) EXPECT_EQ(f.txt_fisica[caja].Text(), texto) << caja;
    // A new record's date box shows the server's date. The birth date box shows the customer
    // record's birth date.
    EXPECT_EQ(f.txt_fechafisica[kFechaRegistro].Text(), "15/06/2024");
    EXPECT_EQ(f.txt_fechafisica[kFechaNacimiento].Text(), "14/03/1985");
    EXPECT_EQ(f.frm_fisica.Caption(), "");
    // The print button stays hidden until the person's row is saved. The owner tab stays disabled
    // until an owner is declared.
    EXPECT_FALSE(f.SSRibbon1[1].Visible());
    EXPECT_FALSE(f.TabCedula.TabEnabled(1));
    EXPECT_TRUE(driver_.cannotSelectTab(f.TabCedula, 1));
    // Boxes filled from the customer record are locked, and the record date box is read-only.
    EXPECT_TRUE(driver_.cannotType(f.txt_fisica[kNombre], "X"));
    EXPECT_TRUE(driver_.cannotType(f.txt_fechafisica[kFechaRegistro], "01/01/2024"));

    // "RFC" not seen: the statement is required, though an RFC is on screen.
    completa(f);
    // With the RFC copy unticked, the save asks for the statement of why there is no RFC. It asks
    // even though an RFC is shown on screen, focuses that box and writes nothing.
    driver_.check(f.chk_fisica[kCopiaRfc], false);
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(f.cmd_guardar[0]);
    EXPECT_EQ(f.ActiveControl(), &f.txt_fisica[kMotivoSinRfc]);
    // tipos lists the tipocli values stored for the plan. An empty result means no rows.
    EXPECT_EQ(tipos(1001), "");

    driver_.type(f.txt_fisica[kMotivoSinRfc], "  en tramite ante el sat ");
    guarda(f.cmd_guardar[0]);
    // The "Existe" caption marks a stored row. Print becomes visible, and focus returns to the
    // name box.
    EXPECT_EQ(f.frm_fisica.Caption(), "Existe");
    EXPECT_TRUE(f.SSRibbon1[1].Visible());
    EXPECT_EQ(f.ActiveControl(), &f.txt_fisica[kNombre]);
  });
  // The row is read after the window has closed, which shows the save committed.
  const auto fila = filaGuardada(1001, "F");
  // tipoformato "5" marks the natural person format, and the record date is the server's. razonsoc
  // joins the three name parts with single spaces. Columns that belong to other formats are stored
  // with defaults: empty text, "N" flags and a fixed constitution date.
  const std::pair<const char*, const char*> esperado[] = {
      {"tipoformato", "5"},        {"cvecli", "000101"},          {"fecha", "2024-06-15"},
      {"nombre", "JUAN"},          {"razonsoc", "JUAN PEREZ LOPEZ"}, {"fechanac", "1985-03-14"},
      {"nacionalidad", "MEXICANA"}, {"tipodoc", "CREDENCIAL INE"}, {"rfc", "PELJ-850314-AB1"},
      {"telpart", "4777001122"},   {"motivosinrfc", "EN TRAMITE ANTE EL SAT"}, {"identificacion", "S"},
      {"copiacurp", "S"},          {"copiarfc", "N"},             {"otros", "N"},
      {"lugarnac", ""},            {"statusmigra", ""},           {"idfiscal", ""},
      {"certificadocons", "N"},    {"cedulasat", "N"},            {"poderlegal", "N"},
      {"fecha_const", "1980-01-01"}, {"beneficiario", "N"},
  };
  for (const auto& [columna, valor] : esperado) EXPECT_EQ(fila.at(columna), valor) << columna;
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  // Closing the window resets the plan number kept on the shared window object.
  EXPECT_EQ(forms::instance<frm_cedula_fisica>().vm_numope, 0);
}

// Each requirement of the save is broken and restored one at a time.
TEST_F(Fisica, SaveStopsAtTheFirstGapInItsOrder) {
  // An empty colonia in the customer record leaves the colonia box locked and empty, so the user
  // cannot type it in. Refill after the record is corrected supplies it.
  database_.exec("UPDATE a_client SET colonia = '' WHERE clave = '000101'");
  abre([this](frm_cedula_fisica& f) {
    completa(f);
    // The customer record has no colonia: the locked box stops the save.
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(f.cmd_guardar[0]);
    EXPECT_EQ(f.ActiveControl(), &f.txt_fisica[kColonia]);
    database_.exec("UPDATE a_client SET colonia = 'CENTRO' WHERE clave = '000101'");
    driver_.answer(forms::vbYes, "Confirma Actualizar los Datos del Cliente?");
    driver_.click(f.cmd_actualizar);

    // quita breaks one requirement and pone restores it. foco is the control the refused save must
    // focus.
    struct Caso {
      const char* que;
      std::function<void()> quita, pone;
      forms::Control* foco;
    } casos[] = {
        {"blanks only", [&] { driver_.retype(f.txt_fisica[kNacionalidad], "   "); },
         [&] { driver_.retype(f.txt_fisica[kNacionalidad], "MEXICANA"); }, &f.txt_fisica[kNacionalidad]},
        {"official id", [&] { driver_.check(f.chk_fisica[kIdentificacion], false); },
         [&] { driver_.check(f.chk_fisica[kIdentificacion]); }, &f.chk_fisica[kIdentificacion]},
        {"CURP copy", [&] { driver_.check(f.chk_fisica[kCopiaCurp], false); },
         [&] { driver_.check(f.chk_fisica[kCopiaCurp]); }, &f.chk_fisica[kCopiaCurp]},
        {"proof of address", [&] { driver_.check(f.chk_fisica[kComprobante], false); },
         [&] { driver_.check(f.chk_fisica[kComprobante]); }, &f.chk_fisica[kComprobante]},
        {"other document", [&] { driver_.check(f.chk_fisica[kOtros]); },
         [&] { driver_.check(f.chk_fisica[kOtros], false); }, &f.txt_fisica[kOtrosEspecifica]},
    };
    // Each gap is restored before the next case runs, so each refusal comes from exactly one gap.
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.que);
      // The cases show that blanks alone count as empty, and that ticking "other document" makes
      // its specify box required. In that last case focus goes to the specify box rather than the
      // checkbox.
      c.quita();
      driver_.expectBox("Falta Información...", forms::vbInformation);
      driver_.click(f.cmd_guardar[0]);
      EXPECT_EQ(f.ActiveControl(), c.foco);
      c.pone();
    }
    // Complete now; answered No, nothing is saved.
    driver_.answer(forms::vbNo, "Están Correctos los Datos?");
    driver_.click(f.cmd_guardar[0]);
    EXPECT_EQ(f.frm_fisica.Caption(), "");
  });
  EXPECT_EQ(tipos(1001), "");
}

// Declaring, saving, reloading and withdrawing the beneficial owner.
TEST_F(Fisica, TheBeneficialOwnerIsDeclaredSavedShownCleanedAndWithdrawnBySavingTheCustomer) {
  filaPersona("N");
  abre([this](frm_cedula_fisica& f) {
    auto& b = f.beneficiario;
    EXPECT_EQ(f.chk_benefi.Value(), forms::vbUnchecked);
    EXPECT_FALSE(f.TabCedula.TabEnabled(1));
    // The comparison with npos set to false checks that the checkbox caption contains that text.
    EXPECT_EQ(f.chk_benefi.Caption().find("(Dueño Beneficiario)                 (Requisitar Información)") ==
                  std::string::npos,
              false);
    // Ticking the box enables the owner tab. The owner's record date box then shows the server's
    // date.
    driver_.check(f.chk_benefi);
    ASSERT_TRUE(driver_.selectTab(f.TabCedula, 1));
    EXPECT_EQ(b.txt_fechabenef[kFechaRegistro].Text(), "15/06/2024");
    driver_.type(b.txt_beneficiario[kNombre], "d'arcy");
    driver_.type(b.txt_beneficiario[kApPat], "o'neil ");
    driver_.type(b.txt_beneficiario[kApMat], "ruiz");
    driver_.retype(b.txt_fechabenef[kFechaNacimiento], "02/01/1990");
    const std::pair<int, const char*> tecleadas[] = {
        {kPaisNacim, "irlanda"}, {kNacionalidad, "irlandesa"}, {kActividad, "arquitecta"}, {kTipoDoc, "pasaporte"},
        {kNumFolio, "pa-1234"},  {kAutEmisora, "dfa"},        {kCalle, "av. juarez"},   {kNumExt, "100"},
        {kColonia, "centro"},    {kPais, "mexico"},          {kCiudad, "leon"},         {kEstado, "guanajuato"},
        {kCP, "37000"},
    };
    for (const auto& [caja, texto] : tecleadas) driver_.type(b.txt_beneficiario[caja], texto);
    // The natural person window saves a beneficial owner without the CURP copy.
    driver_.check(b.chk_beneficiario[kIdentificacion]);
    driver_.check(b.chk_beneficiario[kComprobante]);
    driver_.check(b.chk_beneficiario[kCopiaRfc]);
    guarda(f.cmd_guardar[1]);
    EXPECT_EQ(b.frm_beneficiario.Caption(), "Existe");
    EXPECT_EQ(f.ActiveControl(), &b.txt_beneficiario[kNombre]);
    EXPECT_EQ(f.chk_benefi.Value(), forms::vbChecked);
  });
  // Written as typed (trimmed), the flag on the customer's row.
  const auto fila = filaGuardada(1001, "B");
  EXPECT_EQ(fila.at("nombre"), "D'ARCY");
  EXPECT_EQ(fila.at("razonsoc"), "D'ARCY O'NEIL RUIZ");
  // The hyphen typed in the folio is removed on save: "pa-1234" becomes "PA1234".
  EXPECT_EQ(fila.at("numfolio"), "PA1234");
  EXPECT_EQ(fila.at("fechanac"), "1990-01-02");
  EXPECT_EQ(fila.at("copiacurp"), "N");
  EXPECT_EQ(fila.at("tipoformato"), "0");
  EXPECT_EQ(fila.at("cvecli"), "000101");
  // The owner row keeps its own flag at "N", and the customer's "F" row gets "S".
  EXPECT_EQ(fila.at("beneficiario"), "N");
  EXPECT_EQ(columna(1001, "F", "beneficiario"), "S");

  abre([this](frm_cedula_fisica& f) {
    auto& b = f.beneficiario;
    // Declared: the tab open on the stored owner, read back cleaned.
    EXPECT_EQ(f.chk_benefi.Value(), forms::vbChecked);
    EXPECT_TRUE(f.TabCedula.TabEnabled(1));
    EXPECT_EQ(b.frm_beneficiario.Caption(), "Existe");
    EXPECT_EQ(b.txt_beneficiario[kNombre].Text(), "DARCY");
    EXPECT_EQ(b.txt_beneficiario[kApPat].Text(), "ONEIL");
    EXPECT_EQ(b.chk_beneficiario[kCopiaRfc].Value(), forms::vbChecked);

    // Withdrawn on screen only.
    driver_.check(f.chk_benefi, false);
    EXPECT_FALSE(f.TabCedula.TabEnabled(1));
    EXPECT_EQ(b.txt_beneficiario[kNombre].Text(), "");
    EXPECT_EQ(b.chk_beneficiario[kCopiaRfc].Value(), forms::vbUnchecked);
    EXPECT_EQ(b.frm_beneficiario.Caption(), "");
    EXPECT_EQ(tipos(1001), "B F");

    // The customer saved without a declared owner: row "B" goes.
    guarda(f.cmd_guardar[0]);
  });
  EXPECT_EQ(tipos(1001), "F");
  EXPECT_EQ(columna(1001, "F", "beneficiario"), "N");
}

// Delete order: the owner first, then the customer.
TEST_F(Fisica, TheCustomerIsDeletedOnlyAfterHisBeneficialOwnerAndThenCannotBePrinted) {
  filaPersona("S");
  filaBeneficiario();
  abre([this](frm_cedula_fisica& f) {
    auto& b = f.beneficiario;
    // Deleting the customer while an owner row exists is refused with a critical box, and nothing
    // is removed.
    elimina(f.cmd_eliminar[0], "Para Poder Eliminar el Registro debe primero Eliminar su Beneficiario",
            forms::vbCritical);
    EXPECT_EQ(tipos(1001), "B F");

    // Declining keeps everything.
    ASSERT_TRUE(driver_.selectTab(f.TabCedula, 1));
    // Answering No at the delete confirmation keeps both rows.
    driver_.answer(forms::vbNo, "Confirma Eliminar el Registro?");
    driver_.click(f.cmd_eliminar[1]);
    EXPECT_EQ(tipos(1001), "B F");

    // Deleting the owner removes row "B", sets the flag to "N", unticks the checkbox, and empties
    // and disables the owner tab.
    elimina(f.cmd_eliminar[1], "Registro Eliminado", forms::vbInformation);
    EXPECT_EQ(tipos(1001), "F");
    EXPECT_EQ(columna(1001, "F", "beneficiario"), "N");
    EXPECT_FALSE(f.TabCedula.TabEnabled(1));
    EXPECT_EQ(f.chk_benefi.Value(), forms::vbUnchecked);
    EXPECT_EQ(b.txt_beneficiario[kNombre].Text(), "");

    // Now the customer's row; the section is cleared and prefilled again, Print stays.
    ASSERT_TRUE(driver_.selectTab(f.TabCedula, 0));
    // After the customer's row is deleted, the section is cleared and then prefilled again from
    // the customer record, so the phone box shows its digits. Print stays visible here, whereas on
    // a freshly opened window it is hidden.
    elimina(f.cmd_eliminar[0], "Registro Eliminado", forms::vbInformation);
    EXPECT_EQ(tipos(1001), "");
    EXPECT_EQ(f.frm_fisica.Caption(), "");
    EXPECT_EQ(f.txt_fisica[kNacionalidad].Text(), "");
    EXPECT_EQ(f.txt_fisica[kTelPart].Text(), "4777001122");
    EXPECT_EQ(f.chk_fisica[kIdentificacion].Value(), forms::vbUnchecked);
    EXPECT_TRUE(f.SSRibbon1[1].Visible());

    // A second delete finds nothing.
    elimina(f.cmd_eliminar[0], "La Cédula No Existe en la Base de Datos", forms::vbCritical);

    // Printing with no stored person row is refused, and the print button's value drops back to
    // false.
    driver_.expectBox("Hacen Falta Datos de la Persona Física. Imposible Imprimir", forms::vbCritical);
    driver_.click(f.SSRibbon1[1]);
    EXPECT_FALSE(f.SSRibbon1[1].Value());
  });
}

// Clear affects the screen only.
TEST_F(Fisica, ClearEmptiesTheScreenOnlyAndTheNextSaveUpdatesTheStoredRow) {
  filaPersona("N");
  abre([this](frm_cedula_fisica& f) {
    EXPECT_EQ(f.frm_fisica.Caption(), "Existe");
    EXPECT_EQ(f.txt_fisica[kTelPart].Text(), "4777001122") << "stored with hyphens, loaded without";
    // A stored row with the RFC copy ticked loads with the statement box emptied.
    EXPECT_EQ(f.txt_fisica[kMotivoSinRfc].Text(), "") << "\"RFC\" ticked on load empties the statement";
    // Answering No to Clear leaves every box as it was.
    driver_.answer(forms::vbNo, "Confirma Limpiar los Datos?");
    driver_.click(f.SSRibbon1[0]);
    EXPECT_EQ(f.txt_fisica[kNacionalidad].Text(), "MEXICANA");

    driver_.answer(forms::vbYes, "Confirma Limpiar los Datos?");
    driver_.click(f.SSRibbon1[0]);
    EXPECT_FALSE(f.SSRibbon1[0].Value());
    EXPECT_EQ(f.frm_fisica.Caption(), "");
    EXPECT_EQ(f.txt_fisica[kNacionalidad].Text(), "");
    EXPECT_EQ(f.txt_fisica[kCorreo].Text(), "");
    EXPECT_EQ(f.txt_fisica[kNombre].Text(), "JUAN") << "the customer's own boxes stay";
    EXPECT_EQ(f.txt_fisica[kRfc].Text(), "PELJ-850314-AB1");
    EXPECT_EQ(f.chk_fisica[kCopiaRfc].Value(), forms::vbUnchecked);
    EXPECT_EQ(f.txt_fechafisica[kFechaNacimiento].Text(), "15/06/2024");
    EXPECT_TRUE(f.SSRibbon1[1].Visible());
    EXPECT_EQ(f.ActiveControl(), &f.txt_fisica[kNombre]);
    EXPECT_EQ(tipos(1001), "F");

    // The birth date is retyped because Clear replaced it. The save then updates the stored row
    // instead of adding a second one, as tipos "F" afterwards shows.
    completa(f);
    driver_.retype(f.txt_fechafisica[kFechaNacimiento], "14/03/1985");
    guarda(f.cmd_guardar[0]);
  });
  EXPECT_EQ(tipos(1001), "F");
  EXPECT_EQ(columna(1001, "F", "tipodoc"), "CREDENCIAL INE");
  EXPECT_EQ(columna(1001, "F", "email"), "") << "emptied by Clear and rewritten";
  // An update keeps the stored record date.
  EXPECT_EQ(columna(1001, "F", "fecha"), "2024-06-10") << "no update changes the record date";
}

// Refill and Close each ask a question first.
TEST_F(Fisica, RefillAndCloseAskFirst) {
  filaPersona("N");
  // The customer record is changed after the row was stored, so Refill has something new to copy.
  database_.exec("UPDATE a_client SET direccio = 'CALLE NUEVA', telcel = '4779990000', fech_nac = DATE '1985-03-15'"
                 " WHERE clave = '000101'");
  abre([this](frm_cedula_fisica& f) {
    // Answering No leaves the address loaded from the stored row.
    driver_.answer(forms::vbNo, "Confirma Actualizar los Datos del Cliente?");
    driver_.click(f.cmd_actualizar);
    EXPECT_EQ(f.txt_fisica[kCalle].Text(), "BLVD. ADOLFO LOPEZ MATEOS");

    // Answering Yes replaces only the boxes filled from the customer record: the address, the
    // mobile phone and the birth date. The stored nationality, the stored record date and the
    // "Existe" caption stay.
    driver_.answer(forms::vbYes, "Confirma Actualizar los Datos del Cliente?");
    driver_.click(f.cmd_actualizar);
    EXPECT_EQ(f.txt_fisica[kCalle].Text(), "CALLE NUEVA");
    EXPECT_EQ(f.txt_fisica[kTelcel].Text(), "4779990000");
    EXPECT_EQ(f.txt_fechafisica[kFechaNacimiento].Text(), "15/03/1985");
    EXPECT_EQ(f.txt_fisica[kNacionalidad].Text(), "MEXICANA");
    EXPECT_EQ(f.txt_fechafisica[kFechaRegistro].Text(), "10/06/2024");
    EXPECT_EQ(f.frm_fisica.Caption(), "Existe");

    // Close answered No leaves the window shown and the open flag set, and keeps the refilled
    // boxes on screen.
    driver_.answer(forms::vbNo, "Desea Cerrar de la Ventana?");
    driver_.click(f.cmd_salir);
    EXPECT_TRUE(f.isShown());
    EXPECT_TRUE(Publico::vg_VentanaAbierta);
    EXPECT_EQ(f.txt_fisica[kCalle].Text(), "CALLE NUEVA");
    driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
    // Closing the window directly asks the same question. Because the window then unloads, abre
    // does not click cmd_salir afterwards.
    driver_.close(f);
    EXPECT_FALSE(f.isLoaded());
  });
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  // The stored row still holds the old address after Refill.
  EXPECT_EQ(columna(1001, "F", "calle"), "BLVD. ADOLFO LOPEZ MATEOS") << "Refill saves nothing";
}

// Checks that run when focus leaves a box.
TEST_F(Fisica, LeavingABoxChecksPhonesMailAndTheBeneficialOwnersRfc) {
  // Phones longer than a box takes come from the customer record.
  database_.exec("UPDATE a_client SET telcasa = '47770011223', telcel = '477.700.1122' WHERE clave = '000101'");
  abre([this](frm_cedula_fisica& f) {
    driver_.focus(f.txt_fisica[kTelPart]);
    // The eleven-digit home phone passes on leaving the box, because the box holds its first ten
    // digits.
    driver_.pressTab(f);
    EXPECT_NE(f.ActiveControl(), &f.txt_fisica[kTelPart]) << "eleven characters, the first ten digits";
    // The dotted mobile number from the record is refused with the ten-digit message. The box
    // keeps it, and focus stays.
    driver_.expectBox("El Teléfono  debe tener al menos 10 dígitos", forms::vbCritical);
    driver_.focus(f.txt_fisica[kTelcel]);
    driver_.pressTab(f);
    EXPECT_EQ(f.ActiveControl(), &f.txt_fisica[kTelcel]);
    EXPECT_EQ(f.txt_fisica[kTelcel].Text(), "477.700.1122") << "the box keeps what it holds";

    // mensaje is the exact prompt expected, double space included. Nine digits give the
    // short-number message, and the dotted number gives the message without the dots. A blank box
    // is accepted.
    struct Caso {
      const char* telefono;
      const char* mensaje;  // nullptr: accepted
    } casos[] = {
        {"477700112", "El Teléfono  debe tener al menos 10 dígitos"},
        {"5555555555", "Teléfono  Incorrecto..."},
        {"477.700.11", "Teléfono  Incorrecto"},
        {"4777001122", nullptr},
        {"  ", nullptr},
    };
    // Both phone boxes run through the same cases, with the expected box queued before the value
    // is typed and Tab pressed.
    for (int caja : {kTelcel, kTelPart}) {
      for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(caja) + " " + c.telefono);
        if (c.mensaje) driver_.expectBox(c.mensaje, forms::vbCritical);
        driver_.retype(f.txt_fisica[caja], c.telefono);
        driver_.pressTab(f);
        // Focus stays on the box exactly when the value was refused. In every case the typed text
        // is left unchanged.
        EXPECT_EQ(f.ActiveControl() == &f.txt_fisica[caja], c.mensaje != nullptr);
        EXPECT_EQ(f.txt_fisica[caja].Text(), c.telefono) << "the box keeps what was typed";
      }
    }
    // The tab character at the end of the text leaves the box. An address without "@" is refused
    // and keeps focus. Mail is lowercased and the CURP uppercased.
    driver_.expectBox("Formato de Mail Incorrecto", forms::vbCritical);
    driver_.retype(f.txt_fisica[kCorreo], "Juan.Perez.correo.mx\t");
    EXPECT_EQ(f.ActiveControl(), &f.txt_fisica[kCorreo]);
    EXPECT_EQ(f.txt_fisica[kCorreo].Text(), "juan.perez.correo.mx");
    driver_.retype(f.txt_fisica[kCorreo], "Juan@Correo.MX\t");
    EXPECT_EQ(f.txt_fisica[kCorreo].Text(), "juan@correo.mx");
    driver_.retype(f.txt_fisica[kCurp], "pelj850314hgtrpn09");
    EXPECT_EQ(f.txt_fisica[kCurp].Text(), "PELJ850314HGTRPN09");
    // The person's RFC is not checked on leaving; an emptied date box takes the server's date.
    driver_.retype(f.txt_fisica[kRfc], "PELJ850314\t");
    EXPECT_NE(f.ActiveControl(), &f.txt_fisica[kRfc]);
    driver_.clear(f.txt_fechafisica[kFechaNacimiento]);
    driver_.pressTab(f);
    EXPECT_EQ(f.txt_fechafisica[kFechaNacimiento].Text(), "15/06/2024");

    // The beneficial owner's RFC must have its dashes.
    auto& b = f.beneficiario;
    driver_.check(f.chk_benefi);
    driver_.selectTab(f.TabCedula, 1);
    // The owner's RFC box requires the dashed form. The lowercase dashed input is uppercased and
    // let go.
    driver_.expectBox("RFC Inválido, Verifique Formato (XXXX-AAMMDD-XXX)...", forms::vbCritical);
    driver_.retype(b.txt_beneficiario[kRfc], "PELJ850314AB1\t");
    EXPECT_EQ(f.ActiveControl(), &b.txt_beneficiario[kRfc]);
    driver_.retype(b.txt_beneficiario[kRfc], "pelj-850314-ab1\t");
    EXPECT_EQ(b.txt_beneficiario[kRfc].Text(), "PELJ-850314-AB1");
    EXPECT_NE(f.ActiveControl(), &b.txt_beneficiario[kRfc]);
  });
}

// A save whose owner removal fails.
TEST_F(Fisica, ASaveWhoseCleanUpFailsLeavesTheTableAsItWas) {
  filaPersona("S");
  filaBeneficiario();
  // The trigger refuses every delete on v_cedulaclientes, so withdrawing the owner cannot remove
  // row "B".
  database_.exec(
      "CREATE FUNCTION niega_baja() RETURNS trigger LANGUAGE plpgsql AS $$"
      " BEGIN RAISE EXCEPTION 'Baja no permitida'; END $$;"
      "CREATE TRIGGER niega_baja BEFORE DELETE ON v_cedulaclientes FOR EACH ROW EXECUTE FUNCTION niega_baja()");
  abre([this](frm_cedula_fisica& f) {
    driver_.check(f.chk_benefi, false);
    driver_.retype(f.txt_fisica[kNacionalidad], "ESPAÑOLA");
    driver_.answer(forms::vbYes, "Están Correctos los Datos?");
    driver_.expectBox("Ocurrió el siguiente Error: Baja no permitida", forms::vbCritical);
    driver_.click(f.cmd_guardar[0]);
    EXPECT_FALSE(driver_.sawBox("Datos Actualizados..."));
    // After the error, the caption still reads "Existe" and the mouse pointer is back to default.
    EXPECT_EQ(f.frm_fisica.Caption(), "Existe");
    EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);

    // A database error where the window has no handler of its own is shown, and the window goes
    // on.
    database_.exec("ALTER TABLE v_cedulaclientes RENAME TO v_cedulaclientes_fuera");
    driver_.answer(forms::vbYes, "Confirma Eliminar el Registro?");
    driver_.answer(forms::vbOK);
    driver_.click(f.cmd_eliminar[0]);
    EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    // The table gets its name back so the checks after the session, and the fixture, can read it.
    database_.exec("ALTER TABLE v_cedulaclientes_fuera RENAME TO v_cedulaclientes");
    EXPECT_TRUE(f.isShown());
  });
  EXPECT_EQ(tipos(1001), "B F");
  EXPECT_EQ(columna(1001, "F", "nacionalidad"), "MEXICANA");
  EXPECT_EQ(columna(1001, "F", "beneficiario"), "S");
}

// The owner row and the customer's flag change together or not at all.
TEST_F(Fisica, TheBeneficialOwnerAndTheCustomersFlagChangeTogetherOrNotAtAll) {
  // The database refuses one of the two writes: a new row "B", or the customer row's flag.
  database_.exec(
      "CREATE FUNCTION niega() RETURNS trigger LANGUAGE plpgsql AS $$"
      " BEGIN RAISE EXCEPTION 'No permitido'; END $$;"
      "CREATE TRIGGER niega_b BEFORE INSERT ON v_cedulaclientes FOR EACH ROW"
      " WHEN (NEW.tipocli::text = 'B' AND NEW.nombre = 'NIEGA') EXECUTE FUNCTION niega();"
      "CREATE TRIGGER niega_f BEFORE UPDATE OF beneficiario ON v_cedulaclientes FOR EACH ROW"
      " WHEN (NEW.tipocli::text = 'F' AND OLD.nacionalidad = 'NIEGA') EXECUTE FUNCTION niega()");
  filaPersona("N");
  // With niegaFila true, the owner typed as "niega" is stored uppercased and the trigger refuses
  // the insert. With it false, the insert passes, the flag update is refused and the insert is
  // undone.
  for (bool niegaFila : {true, false}) {
    SCOPED_TRACE(niegaFila ? "row B refused" : "flag refused");
    database_.exec(std::string("UPDATE v_cedulaclientes SET nacionalidad = '") + (niegaFila ? "MEXICANA" : "NIEGA") +
                   "'");
    abre([this, niegaFila](frm_cedula_fisica& f) {
      auto& b = f.beneficiario;
      driver_.check(f.chk_benefi);
      driver_.selectTab(f.TabCedula, 1);
      driver_.type(b.txt_beneficiario[kNombre], niegaFila ? "niega" : "rosa");
      const std::pair<int, const char*> tecleadas[] = {
          {kApPat, "perez"},     {kApMat, "luna"},  {kPaisNacim, "mexico"}, {kNacionalidad, "mexicana"},
          {kActividad, "medica"}, {kTipoDoc, "ine"}, {kNumFolio, "1"},       {kAutEmisora, "ine"},
          {kCalle, "madero"},    {kNumExt, "10"},   {kColonia, "centro"},   {kPais, "mexico"},
          {kCiudad, "leon"},     {kEstado, "gto"},  {kCP, "37000"},
      };
      for (const auto& [caja, texto] : tecleadas) driver_.type(b.txt_beneficiario[caja], texto);
      for (int d : {kIdentificacion, kComprobante, kCopiaRfc}) driver_.check(b.chk_beneficiario[d]);
      driver_.answer(forms::vbYes, "Están Correctos los Datos?");
      driver_.expectBox("Ocurrió el siguiente Error: No permitido", forms::vbCritical);
      driver_.click(f.cmd_guardar[1]);
      EXPECT_FALSE(driver_.sawBox("Datos Actualizados..."));
      EXPECT_EQ(b.frm_beneficiario.Caption(), "");
      // No transaction is left open after the failure, and the owner caption stays empty.
      EXPECT_EQ(Publico::vg_Conexion->transactionLevel(), 0);
    });
    EXPECT_EQ(tipos(1001), "F");
    EXPECT_EQ(columna(1001, "F", "beneficiario"), "N");
  }

  // The owner's delete with the flag refused: the owner stays.
  filaBeneficiario();
  database_.exec("ALTER TABLE v_cedulaclientes DISABLE TRIGGER niega_f;"
                 "UPDATE v_cedulaclientes SET beneficiario = 'S' WHERE tipocli::text = 'F';"
                 "ALTER TABLE v_cedulaclientes ENABLE TRIGGER niega_f");
  abre([this](frm_cedula_fisica& f) {
    ASSERT_TRUE(driver_.selectTab(f.TabCedula, 1));
    driver_.answer(forms::vbYes, "Confirma Eliminar el Registro?");
    driver_.expectBox("Ocurrió el siguiente Error: No permitido", forms::vbCritical);
    // Deleting the owner also clears the flag, which niega_f refuses, so the owner row, the tab
    // and the caption all stay.
    driver_.click(f.cmd_eliminar[1]);
    EXPECT_TRUE(f.TabCedula.TabEnabled(1));
    EXPECT_EQ(f.beneficiario.frm_beneficiario.Caption(), "Existe");
  });
  EXPECT_EQ(tipos(1001), "B F");
  EXPECT_EQ(columna(1001, "F", "beneficiario"), "S");
}

// The beneficial owner's save with its session lost after each of its statements in turn: the
// owner's row and the customer's flag are stored together or not at all, the window says so and
// keeps what was typed, and saving again (on a new session) stores both.
TEST_F(Fisica, ALostSessionAnywhereInTheOwnersSaveStoresNeitherHalfAndSavingAgainStoresBoth) {
  filaPersona("N");
  // Each pass ends the session after one more statement than the pass before. When a pass finds no
  // drop taken, the save needed fewer than n statements and the loop stops. The bound of 40 ends a
  // save that never completes.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    // Each pass starts from the customer row alone, with its flag at "N".
    database_.exec("DELETE FROM v_cedulaclientes WHERE tipocli::text = 'B';"
                   "UPDATE v_cedulaclientes SET beneficiario = 'N' WHERE tipocli::text = 'F'");
    bool perdida = false;
    abre([&](frm_cedula_fisica& f) {
      auto& b = f.beneficiario;
      driver_.check(f.chk_benefi);
      driver_.selectTab(f.TabCedula, 1);
      const std::pair<int, const char*> tecleadas[] = {
          {kNombre, "rosa"},     {kApPat, "perez"},     {kApMat, "luna"},   {kPaisNacim, "mexico"},
          {kNacionalidad, "mexicana"}, {kActividad, "medica"}, {kTipoDoc, "ine"}, {kNumFolio, "1"},
          {kAutEmisora, "ine"},  {kCalle, "madero"},    {kNumExt, "10"},    {kColonia, "centro"},
          {kPais, "mexico"},     {kCiudad, "leon"},     {kEstado, "gto"},   {kCP, "37000"},
      };
      for (const auto& [caja, texto] : tecleadas) driver_.type(b.txt_beneficiario[caja], texto);
      for (int d : {kIdentificacion, kComprobante, kCopiaRfc}) driver_.check(b.chk_beneficiario[d]);
      // dropSessionAfter arms the drop for the n-th statement of the save, and takeDrop reports
      // whether it happened.
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.answer(forms::vbYes, "Están Correctos los Datos?");
      // The OK is queued for the failure's box. A save that goes through leaves it unused.
      driver_.answer(forms::vbOK);
      driver_.click(f.cmd_guardar[1]);
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) {
        EXPECT_EQ(driver_.lastBox().prompt, "Datos Actualizados...");
        return;
      }
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
      EXPECT_EQ(Publico::vg_Conexion->transactionLevel(), 0);
      EXPECT_EQ(tipos(1001), "F");
      EXPECT_EQ(columna(1001, "F", "beneficiario"), "N");
      // The typed name stays on screen, uppercased by the save. Saving again on a new session
      // stores both the row and the flag.
      EXPECT_EQ(b.txt_beneficiario[kNombre].Text(), "ROSA") << "what was typed stays";
      guarda(f.cmd_guardar[1]);
    });
    EXPECT_EQ(tipos(1001), "B F");
    EXPECT_EQ(columna(1001, "B", "nombre"), "ROSA");
    EXPECT_EQ(columna(1001, "F", "beneficiario"), "S");
    if (!perdida) break;
    ASSERT_LT(n, 40) << "the save never went through";
  }
}

// The person's save that withdraws the beneficial owner (the person's row, then the owner's row
// removed) and the owner's delete (the owner's row, then the person's flag), each with its session
// lost after each statement in turn: both rows stay as they were, the window says so and keeps
// what is on screen, and the same command again (on a new session) does both.
TEST_F(Fisica, ALostSessionAnywhereInAWithdrawalOrAnOwnersDeleteKeepsBothRowsAndTheNextTryDoesBoth) {
  // seccion picks the command under test.
  struct Caso {
    const char* nombre;
    int seccion;  // 0: the person's save without the owner; 1: the owner's delete
  };
  for (const Caso& c : {Caso{"withdrawal", 0}, Caso{"owner's delete", 1}}) {
    for (std::int64_t n = 1;; ++n) {
      SCOPED_TRACE(std::string(c.nombre) + ": the session ends after statement " + std::to_string(n));
      // Each pass rebuilds both rows with the flag at "S".
      database_.exec("DELETE FROM v_cedulaclientes");
      filaPersona("S");
      filaBeneficiario();
      bool perdida = false;
      abre([&](frm_cedula_fisica& f) {
        if (c.seccion == 0) {
          driver_.check(f.chk_benefi, false);
          driver_.retype(f.txt_fisica[kNacionalidad], "española");
        } else {
          ASSERT_TRUE(driver_.selectTab(f.TabCedula, 1));
        }
        const char* pregunta = c.seccion == 0 ? "Están Correctos los Datos?" : "Confirma Eliminar el Registro?";
        const char* aviso = c.seccion == 0 ? "Datos Actualizados..." : "Registro Eliminado";
        // The same question, notice and button are used for the cut attempt and for the retry.
        forms::CommandButton& boton = c.seccion == 0 ? f.cmd_guardar[0] : f.cmd_eliminar[1];
        db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
        driver_.answer(forms::vbYes, pregunta);
        driver_.answer(forms::vbOK);  // the failure's box; unused by a command that goes through
        driver_.click(boton);
        perdida = db::testing::takeDrop(*Publico::vg_Conexion);
        if (!perdida) {
          EXPECT_EQ(driver_.lastBox().prompt, aviso);
          return;
        }
        EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical) << driver_.lastBox().prompt;
        EXPECT_EQ(Publico::vg_Conexion->transactionLevel(), 0);
        // After a cut, neither row changes. That includes the withdrawal's nationality update,
        // which runs before the owner's row is removed.
        EXPECT_EQ(tipos(1001), "B F") << "nothing of the command is stored";
        EXPECT_EQ(columna(1001, "F", "beneficiario"), "S");
        EXPECT_EQ(columna(1001, "F", "nacionalidad"), "MEXICANA");
        if (c.seccion == 0) {
          EXPECT_EQ(f.txt_fisica[kNacionalidad].Text(), "ESPAÑOLA") << "what was typed stays";
        } else {
          EXPECT_TRUE(f.TabCedula.TabEnabled(1));
          EXPECT_EQ(f.beneficiario.frm_beneficiario.Caption(), "Existe");
        }
        driver_.answer(forms::vbYes, pregunta);
        driver_.expectBox(aviso, forms::vbInformation);
        driver_.click(boton);
      });
      EXPECT_EQ(tipos(1001), "F");
      EXPECT_EQ(columna(1001, "F", "beneficiario"), "N");
      // A completed withdrawal also stores the retyped nationality. A completed owner delete
      // leaves the nationality as it was.
      EXPECT_EQ(columna(1001, "F", "nacionalidad"), c.seccion == 0 ? "ESPAÑOLA" : "MEXICANA");
      if (!perdida) {
        // The first uncut pass coming at three or later shows that the command has at least two
        // statements and that each was cut in turn.
        EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
        break;
      }
      ASSERT_LT(n, 40) << "the command never went through";
    }
  }
}

// The Tab order walk through the person section.
TEST_F(Fisica, TheTabKeyWalksThePersonSectionInItsOrder) {
  abre([this](frm_cedula_fisica& f) {
    driver_.focus(f.txt_fechafisica[kFechaRegistro]);
    std::vector<std::string> recorrido;
    // Thirty-eight presses are enough to cover the expected order. Each step records the control's
    // name, followed by its index when it belongs to an array.
    for (int i = 0; i < 38; ++i) {
      forms::Control* c = f.ActiveControl();
      recorrido.push_back(c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : ""));
      driver_.pressTab(f);
    }
    std::vector<std::string> esperado = {"txt_fechafisica0", "txt_fisica0", "txt_fisica1", "txt_fisica2",
                                         "txt_fechafisica1"};
    for (int i = kPaisNacim; i <= kCorreo; ++i) esperado.push_back("txt_fisica" + std::to_string(i));
    esperado.push_back("cmd_actualizar");
    for (int d = kIdentificacion; d <= kOtros; ++d) esperado.push_back("chk_fisica" + std::to_string(d));
    for (int i = kOtrosEspecifica; i <= kObservaciones; ++i) esperado.push_back("txt_fisica" + std::to_string(i));
    for (const char* c : {"chk_benefi", "cmd_guardar0", "cmd_eliminar0"}) esperado.push_back(c);
    // Trimming the walk to the expected length ignores any presses past the end. A walk that ran
    // short would be padded with empty names and fail.
    recorrido.resize(esperado.size());
    EXPECT_EQ(recorrido, esperado);
    // Locked and shaded as the customer record and the save rule say.
    EXPECT_TRUE(f.txt_fisica[kColonia].Locked());
    EXPECT_EQ(f.txt_fisica[kColonia].BackColor(), kColorBloqueado);
    EXPECT_FALSE(f.txt_fisica[kDelegacion].Locked());
    EXPECT_EQ(f.txt_fisica[kNacionalidad].BackColor(), kColorRequerido);
    EXPECT_TRUE(f.txt_fechafisica[kFechaRegistro].ReadOnly());
  });
}

// Printing tests, with the report engine's previews recorded.
class Impresion : public Fisica {
 protected:
  void SetUp() override {
    Fisica::SetUp();
    // The database password set here is the one expected inside the report's connect string.
    ConfiVelquor::vg_PasswordBD = "clave bd";
    // vistas_ points into reportes_, and the optional lets the recorder be built after the base
    // SetUp. TearDown destroys it before the base fixture's own teardown.
    vistas_ = &reportes_.emplace().salida();
  }
  void TearDown() override {
    reportes_.reset();
    Fisica::TearDown();
  }

  reporttest::RecordingOutput* vistas_ = nullptr;
  reporttest::TempFolder carpeta_;

 private:
  std::optional<zen::testing::ReportesGrabados> reportes_;
};

// Print in both connection modes.
TEST_F(Impresion, PrintRunsTheTemplateOfThePlanWithTheCompanysNameInEitherConnectionMode) {
  filaPersona("S");
  filaBeneficiario();
  // The doubled quote is SQL escaping. Trae(1) reloads the company so the window reads the new
  // name.
  database_.exec("UPDATE daempres SET razonsoc = 'AUTOS O''HIGGINS DEL BAJIO, S.A.'");
  Publico::vg_Empresa->Trae(1);
  abre([this](frm_cedula_fisica& f) {
    driver_.click(f.SSRibbon1[1]);
    EXPECT_FALSE(f.SSRibbon1[1].Value());
    // The template comes from the configured report folder. The plan number is passed as the
    // parameter, and the company name goes into formula 1, between single quotes as stored.
    EXPECT_EQ(f.rep.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Cedula Cliente Persona Fisica.rpt");
    EXPECT_EQ(f.rep.ParameterFields(0), "Numope;1001;true");
    EXPECT_EQ(f.rep.Formulas(0), "");
    EXPECT_EQ(f.rep.Formulas(1), "Empresa='AUTOS O'HIGGINS DEL BAJIO, S.A.'");
    EXPECT_EQ(f.rep.WindowTitle(), "Cédula de Clientes Persona Física");
    // The connect string is built from the DSN, the password and the database, and Action 1 runs
    // the report.
    EXPECT_EQ(f.rep.Connect(), "DSN=" + ConfiVelquor::vg_DSN + ";UID=" + ConfiVelquor::vg_DSN +
                                   ";PWD=clave bd;DSQ=" + ConfiVelquor::vg_BaseDatos);
    EXPECT_EQ(f.rep.Action(), 1);
    EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);

    // Connection mode 1 leaves the connect string empty.
    Publico::vg_ModoConexion = 1;
    driver_.click(f.SSRibbon1[1]);
    EXPECT_EQ(f.rep.Connect(), "");
  });
  // Each click records one preview. The first one's PDF text shows the company, both people, the
  // RFC and the owner section.
  ASSERT_EQ(vistas_->previews.size(), 2u);
  const report::Preview& vista = *vistas_->previews[0];
  EXPECT_EQ(vista.title(), "Cédula de Clientes Persona Física");
  const auto pdf = carpeta_.path() / "cedula.pdf";
  vista.exportPdf(pdf);
  const std::string texto = reporttest::pdfText(pdf);
  for (const char* visto : {"AUTOS O'HIGGINS DEL BAJIO, S.A.", "JUAN PEREZ LOPEZ", "ROSA PEREZ LUNA", "PELJ-850314-AB1",
                            "DATOS DEL DUEÑO BENEFICIARIO", "Zentrolia No. 1001"})
    EXPECT_NE(texto.find(visto), std::string::npos) << visto << "\n" << texto;
}

// An empty temporary folder stands as the report path, so the template file cannot be found.
TEST_F(Impresion, AMissingTemplateIsReportedAndTheWindowGoesOn) {
  filaPersona("N");
  ConfiVelquor::vg_RutaReportes = carpeta_.path().string();
  abre([this](frm_cedula_fisica& f) {
    driver_.answer(forms::vbOK);
    driver_.click(f.SSRibbon1[1]);
    // The error box starts with the error prefix, the pointer returns to default, and the window
    // stays shown with no preview recorded.
    EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);
    EXPECT_TRUE(f.isShown());
  });
  EXPECT_TRUE(vistas_->previews.empty());
}

}  // namespace
