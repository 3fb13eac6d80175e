// The visiting foreign natural person's window as a salesperson uses it from the format chooser:
// the prefilled first opening, the checks of its Save in order, the row it stores, the checks on
// leaving a box, Refill, Clear and a later Save.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "identification/frm_cedula_fisica_extranjera.h"
#include "identification/seccion_persona.h"
#include "tests/identification/fixture.h"

namespace {

using zen::testing::Cedulas;
using F = frm_cedula_fisica_extranjera;

// Fixture for the visiting foreign natural person's window on plan 1001 of customer 000101. It
// adds the customer data that the window copies in when it opens.
class Visitante : public Cedulas {
 protected:
  void SetUp() override {
    Cedulas::SetUp();
    // The window prefills from these values on its first opening. 1985-03-14 shows as
    // "14/03/1985", and CANADA fills both the birth-country box and the country box.
    database_.exec("UPDATE a_client SET fech_nac = DATE '1985-03-14', profesio = 'INGENIERO', pais = 'CANADA'"
                   " WHERE clave = '000101'");
  }

  // Sets the three inputs the chooser hands over (customer 000101, kind "V", plan 1001) and runs
  // the session inside the modal window. If the session left the window loaded, closing is
  // answered Yes and Exit is clicked so that Show returns.
  void abre(const std::function<void(F&)>& sesion) {
    auto& w = forms::instance<F>();
    w.vm_Cliente = "000101";
    w.vm_TipoPers = "V";
    w.vm_numope = 1001;
    driver_.onModal<F>([this, sesion](F& f) {
      sesion(f);
      // A session that already closed the window leaves nothing to click.
      if (!f.isLoaded()) return;
      driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
      driver_.click(f.cmd_salir);
    });
    forms::get<F>().Show(forms::vbModal);
  }
  // Fills the boxes a first opening leaves empty and ticks passport, migration and proof of
  // address, so that a Save afterwards meets no gap.
  void completa(F& f) {
    driver_.type(f.txt_fisica[F::kNacionalidad], "canadiense");
    driver_.type(f.txt_fisica[F::kTipoDoc], "pasaporte");
    driver_.type(f.txt_fisica[F::kNumFolio], "ca123");
    driver_.type(f.txt_fisica[F::kAutEmisora], "gobierno de canada");
    for (int d : {F::kPasaporte, F::kMigracion, F::kComprobante}) driver_.check(f.chk_fisica[d]);
  }
  // Save with its confirmation answered Yes and the success notice expected. falta instead expects
  // the missing-information notice, with no confirmation asked first.
  void guarda(F& f) {
    driver_.answer(forms::vbYes, "Están Correctos los Datos?");
    driver_.expectBox("Datos Actualizados...", forms::vbInformation);
    driver_.click(f.cmd_guardar[0]);
  }
  void falta(F& f) {
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(f.cmd_guardar[0]);
  }
};

TEST_F(Visitante, APlanWithoutRowsOpensPrefilledAndItsSaveChecksInOrder) {
  // An empty interior number is stored as "", as the expected row below shows.
  database_.exec("UPDATE a_client SET numint = '' WHERE clave = '000101'");
  abre([this](F& f) {
    EXPECT_EQ(f.Caption(), "Cédula de Clientes Persona Física Extranjera");
    EXPECT_EQ(f.TabCedula.TabCaption(0), "Pers. Física Extranjera Visitante");
    EXPECT_FALSE(f.SSRibbon1[1].Visible());
    EXPECT_FALSE(f.TabCedula.TabEnabled(1));
    EXPECT_EQ(f.txt_fisica[F::kNombre].Text(), "JUAN");
    EXPECT_EQ(f.txt_fisica[F::kPaisNacim].Text(), "CANADA");
    EXPECT_EQ(f.txt_fisica[F::kPais].Text(), "CANADA");
    EXPECT_EQ(f.txt_fisica[F::kNacionalidad].Text(), "");
    EXPECT_EQ(f.txt_fechafisica[1].Text(), "14/03/1985");
    EXPECT_EQ(f.txt_fechafisica[0].Text(), "15/06/2024");
    // The street comes from the customer record and is locked, so typing into it fails.
    EXPECT_TRUE(driver_.cannotType(f.txt_fisica[F::kCalle], "X"));

    completa(f);
    // Each case removes exactly one required item, checks that Save stops with the focus on that
    // item, then restores it, so every later case meets only its own gap. A nationality of two
    // spaces counts as blank, and a ticked "Otros" needs its text.
    struct Caso {
      const char* que;
      std::function<void()> quita, pone;
      forms::Control* foco;
    } casos[] = {
        {"nationality blank", [&] { driver_.retype(f.txt_fisica[F::kNacionalidad], "  "); },
         [&] { driver_.retype(f.txt_fisica[F::kNacionalidad], "CANADIENSE"); }, &f.txt_fisica[F::kNacionalidad]},
        {"activity", [&] { driver_.clear(f.txt_fisica[F::kActividad]); },
         [&] { driver_.type(f.txt_fisica[F::kActividad], "INGENIERO"); }, &f.txt_fisica[F::kActividad]},
        {"issuing authority", [&] { driver_.clear(f.txt_fisica[F::kAutEmisora]); },
         [&] { driver_.type(f.txt_fisica[F::kAutEmisora], "SRE"); }, &f.txt_fisica[F::kAutEmisora]},
        {"passport", [&] { driver_.check(f.chk_fisica[F::kPasaporte], false); },
         [&] { driver_.check(f.chk_fisica[F::kPasaporte]); }, &f.chk_fisica[F::kPasaporte]},
        {"migration document", [&] { driver_.check(f.chk_fisica[F::kMigracion], false); },
         [&] { driver_.check(f.chk_fisica[F::kMigracion]); }, &f.chk_fisica[F::kMigracion]},
        {"proof of address", [&] { driver_.check(f.chk_fisica[F::kComprobante], false); },
         [&] { driver_.check(f.chk_fisica[F::kComprobante]); }, &f.chk_fisica[F::kComprobante]},
        {"other document unnamed", [&] { driver_.check(f.chk_fisica[F::kOtros]); },
         [&] { driver_.type(f.txt_fisica[F::kOtrosEspecifica], "visa"); }, &f.txt_fisica[F::kOtrosEspecifica]},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.que);
      c.quita();
      falta(f);
      EXPECT_EQ(f.ActiveControl(), c.foco);
      c.pone();
    }
    // "Otros" unticked empties its text for good.
    driver_.check(f.chk_fisica[F::kOtros], false);
    // Unticking "Otros" empties its text, and ticking it again does not bring "visa" back.
    EXPECT_EQ(f.txt_fisica[F::kOtrosEspecifica].Text(), "");
    driver_.check(f.chk_fisica[F::kOtros]);
    EXPECT_EQ(f.txt_fisica[F::kOtrosEspecifica].Text(), "");
    driver_.check(f.chk_fisica[F::kOtros], false);
    // No row exists for plan 1001 until this first Save.
    EXPECT_EQ(tipos(1001), "");
    guarda(f);
    // After Save the frame caption becomes "Existe" and the second ribbon button, hidden while the
    // plan had no row, appears.
    EXPECT_EQ(f.frm_fisica.Caption(), "Existe");
    EXPECT_TRUE(f.SSRibbon1[1].Visible());
  });
  // The stored row is read back as text, with dates as yyyy-mm-dd. tipoformato 6 matches the
  // chooser's entry #6 for visitors, and razonsoc joins the name parts. The three ticked documents
  // appear as "S" in identificacion, certificadocons and comprobante, and the unticked ones as
  // "N".
  const auto fila = filaGuardada(1001, "V");
  const std::pair<const char*, const char*> esperado[] = {
      {"tipoformato", "6"},     {"razonsoc", "JUAN PEREZ LOPEZ"}, {"fecha", "2024-06-15"},
      {"fechanac", "1985-03-14"}, {"paisnacim", "CANADA"},       {"nacionalidad", "CANADIENSE"},
      {"numint", ""},           {"lugarnac", ""},                 {"statusmigra", ""},
      {"rfc", ""},              {"curp", ""},                     {"idfiscal", ""},
      {"motivosinrfc", ""},     {"identificacion", "S"},          {"certificadocons", "S"},
      {"comprobante", "S"},     {"otros", "N"},                   {"copiacurp", "N"},
      {"cedulasat", "N"},       {"poderlegal", "N"},              {"copiarfc", "N"},
      {"fecha_const", "1980-01-01"}, {"beneficiario", "N"},
  };
  // at() throws for an absent column, so a renamed column fails the test instead of passing
  // silently.
  for (const auto& [columna, valor] : esperado) EXPECT_EQ(fila.at(columna), valor) << columna;
}

TEST_F(Visitante, PhonesAreCheckedOnLeavingTheExtensionIsNot) {
  abre([this](F& f) {
    for (int caja : {F::kTelPart, F::kTelcel}) {
      SCOPED_TRACE(caja);
      // A nine-digit phone is refused on Tab and the focus stays in its box. Once the box is
      // cleared, Tab leaves it, so an empty phone passes.
      driver_.expectBox("El Teléfono  debe tener al menos 10 dígitos", forms::vbCritical);
      driver_.retype(f.txt_fisica[caja], "477700112\t");
      EXPECT_EQ(f.ActiveControl(), &f.txt_fisica[caja]);
      driver_.clear(f.txt_fisica[caja]);
      driver_.pressTab(f);
    }
    // The extension takes letters without a check and upper-cases them: "12ab" becomes "12AB".
    driver_.retype(f.txt_fisica[F::kExtension], "12ab\t");
    EXPECT_NE(f.ActiveControl(), &f.txt_fisica[F::kExtension]);
    EXPECT_EQ(f.txt_fisica[F::kExtension].Text(), "12AB");
  });
}

TEST_F(Visitante, ClearKeepsTheNamesAndAddressRefillThenSaveStoresTheCustomersAndTheRecordDateStays) {
  abre([this](F& f) {
    completa(f);
    guarda(f);
  });
  // Backdates the stored record date so the later Save can show it is kept: fecha stays
  // 2024-06-01, not today's 2024-06-15.
  database_.exec("UPDATE v_cedulaclientes SET fecha = DATE '2024-06-01' WHERE numope = 1001");
  // The customer record changes after the first Save, yet the window still shows JUAN until
  // Refill.
  database_.exec("UPDATE a_client SET nombre = 'JOHN', direccio = 'MAPLE ST' WHERE clave = '000101'");
  abre([this](F& f) {
    EXPECT_EQ(f.txt_fisica[F::kNombre].Text(), "JUAN");
    driver_.answer(forms::vbYes, "Confirma Limpiar los Datos?");
    // Clear keeps the name and the address the desk gave 000101 but empties the nationality and
    // untick the documents.
    driver_.click(f.SSRibbon1[0]);
    EXPECT_EQ(f.txt_fisica[F::kNombre].Text(), "JUAN");
    EXPECT_EQ(f.txt_fisica[F::kCalle].Text(), "BLVD. ADOLFO LOPEZ MATEOS");
    EXPECT_EQ(f.txt_fisica[F::kNacionalidad].Text(), "");
    EXPECT_EQ(f.chk_fisica[F::kPasaporte].Value(), forms::vbUnchecked);
    driver_.answer(forms::vbYes, "Confirma Actualizar los Datos del Cliente?");
    // Refill reloads from the customer record, so JOHN and MAPLE ST replace the shown values and
    // are what the next Save stores.
    driver_.click(f.cmd_actualizar);
    EXPECT_EQ(f.txt_fisica[F::kNombre].Text(), "JOHN");
    completa(f);
    guarda(f);
  });
  EXPECT_EQ(tipos(1001), "V");
  EXPECT_EQ(columna(1001, "V", "nombre"), "JOHN");
  // razonsoc is rebuilt from the refilled first name together with the unchanged surnames.
  EXPECT_EQ(columna(1001, "V", "razonsoc"), "JOHN PEREZ LOPEZ");
  EXPECT_EQ(columna(1001, "V", "calle"), "MAPLE ST");
  EXPECT_EQ(columna(1001, "V", "fecha"), "2024-06-01");
}

TEST_F(Visitante, TheTabKeyWalksThePersonInItsOrderAndTheLockedBoxesAreShaded) {
  abre([this](F& f) {
    driver_.focus(f.txt_fechafisica[0]);
    std::vector<std::string> recorrido;
    // Records 40 Tab stops from the record date onward; only the first esperado.size() are
    // compared below.
    for (int i = 0; i < 40; ++i) {
      forms::Control* c = f.ActiveControl();
      // Controls in a control array get their index appended, so element 3 of txt_fisica reads
      // "txt_fisica3".
      recorrido.push_back(c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : ""));
      driver_.pressTab(f);
    }
    // The walk begins with the record date (date 0) and the three name boxes, then the birth date
    // (date 1), then the boxes from birth country to e-mail, Refill, and the document checks.
    std::vector<std::string> esperado = {"txt_fechafisica0", "txt_fisica0", "txt_fisica1", "txt_fisica2",
                                         "txt_fechafisica1"};
    for (int i = F::kPaisNacim; i <= F::kCorreo; ++i) esperado.push_back("txt_fisica" + std::to_string(i));
    esperado.push_back("cmd_actualizar");
    for (int d = F::kPasaporte; d <= F::kOtros; ++d) esperado.push_back("chk_fisica" + std::to_string(d));
    for (const char* c : {"txt_fisica22", "txt_fisica23", "chk_benefi", "cmd_guardar0", "cmd_eliminar0"})
      esperado.push_back(c);
    recorrido.resize(esperado.size());
    EXPECT_EQ(recorrido, esperado);
    // Locked boxes take the locked shade, and required ones the required shade; the delegation box
    // stays editable, and the record date is read-only.
    EXPECT_TRUE(f.txt_fisica[F::kCiudad].Locked());
    EXPECT_EQ(f.txt_fisica[F::kCiudad].BackColor(), identification::kColorBloqueado);
    EXPECT_EQ(f.txt_fisica[F::kTipoDoc].BackColor(), identification::kColorRequerido);
    EXPECT_FALSE(f.txt_fisica[F::kDelegacion].Locked());
    EXPECT_TRUE(f.txt_fechafisica[0].ReadOnly());
  });
}

}  // namespace
