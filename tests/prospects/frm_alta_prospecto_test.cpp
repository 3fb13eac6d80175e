// The prospect entry window: the configured required fields and their order, the key filters,
// the e-mail check, the same-name refusal, the save for the right salesperson, a stored prospect
// and its name change, a prospect that is gone, closing, and the processes tab of a new prospect.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prospects/frm_alta_prospecto.h"
#include "tests/prospects/fixture.h"

namespace {

// The ForeColor the window gives the label of each field it will insist on; the tests compare
// labels against this value.
constexpr std::int32_t kRojo = 192;
// Prompt of the information box raised when "&Guardar" finds a required box empty; every refusal
// in these tests shares it.
constexpr const char* kFalta = "Falta Información...";

// Builds on the shared prospect fixture, whose session salesperson 7 (promoter code P07) gets the
// saves unless a test says otherwise.
class EntryWindow : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    // A second salesperson, 9 with promoter code P09, so the agent list holds someone besides the
    // session's own and an existing prospect can belong to another salesperson.
    agente({.nume = 9, .nombre = "PEDRO", .usuario = "PEDRO", .promotor = "P09"});
  }

  // Opens the window as its openers do and runs `persona` inside it; the script must close it.
  void abre(std::int32_t folio, bool administra, std::function<void(frm_alta_Prospecto&)> persona) {
    // forms::instance hands back the window's single instance, so folio and mode are set on it
    // before Show: a folio of 0 opens a new prospect, a nonzero one loads that record.
    auto& w = forms::instance<frm_alta_Prospecto>();
    w.FolioProspecto = folio;
    w.AdministraProspecto = administra;
    bool vista = false;
    // Registered before Show because a modal Show blocks until the window closes; the driver runs
    // the script inside that modal loop, which is why the script itself must close the window.
    driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
      vista = true;
      persona(alta);
    });
    w.Show(forms::vbModal);
    // Fails the test if the window never went modal, so a script whose checks never ran cannot
    // pass silently.
    EXPECT_TRUE(vista);
  }
  // The three names, phone 1 and the cellphone: all a new prospect needs without configuration.
  void nombres(frm_alta_Prospecto& w, const std::string& paterno = "PEREZ", const std::string& materno = "LOPEZ",
               const std::string& nombre = "JUAN") {
    // Boxes 0, 1 and 2 are the paternal surname, maternal surname and given name; 11 is phone 1
    // and 13 the cellphone.
    driver_.type(w.txt_generales[0], paterno);
    driver_.type(w.txt_generales[1], materno);
    driver_.type(w.txt_generales[2], nombre);
    driver_.type(w.txt_generales[11], "4771112233");
    driver_.type(w.txt_generales[13], "4771234567");
  }
  // "&Guardar" answered Yes, saved, closed.
  void guarda(frm_alta_Prospecto& w) {
    // Boxes are queued before the click and answered in order as the handler raises them, so the
    // question must come before the confirmation.
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Información Almacenada Correctamente...", forms::vbInformation);
    driver_.click(w.cmd_prospecto[0]);
  }
  // "&Guardar" refused for a missing field: the tab and the focus it leaves.
  void falta(frm_alta_Prospecto& w, int tab, forms::Control& campo) {
    driver_.expectBox(kFalta, forms::vbInformation);
    driver_.click(w.cmd_prospecto[0]);
    // The refusal switches to the tab holding the missing field and puts the focus in it.
    EXPECT_EQ(w.tabProspecto.Tab(), tab);
    EXPECT_EQ(w.ActiveControl(), &campo);
  }
  void sale(frm_alta_Prospecto& w) {
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    // cmd_prospecto[1] is the exit button; Yes unloads the window, which ends the modal script.
    driver_.click(w.cmd_prospecto[1]);
  }
  void configura(const std::string& columnas, const std::string& valores) {
    // Columns and values are spliced in as raw SQL, so text values must arrive already quoted; a
    // value of 'S' marks a field required.
    database_.exec("INSERT INTO v_prospec_config (" + columnas + ") VALUES (" + valores + ")");
  }
  std::string guardado(const std::string& expresion) const {
    // Reads the prospect with the highest folio, which is the one just saved as long as each
    // insert gets a larger folio.
    return valor("SELECT " + expresion + " FROM v_prospecto ORDER BY folio DESC LIMIT 1");
  }
};

TEST_F(EntryWindow, TheConfiguredFieldsAreMarkedAndAskedForInTheirOrder) {
  // The three etiqueta columns become the captions of the free-field labels; colonia and c_sector
  // hold a capital S and become required, dato3 holds a lower-case s and does not.
  configura("etiqueta1, etiqueta2, etiqueta3, colonia, c_sector, dato3", "'INE', 'PROMOTOR', 'NOTA', 'S', 'S', 's'");
  abre(0, false, [&](frm_alta_Prospecto& w) {
    EXPECT_EQ(w.Caption(), "Alta de Prospecto");
    EXPECT_EQ(w.lbl_Otros[8].Caption(), "INE");
    EXPECT_EQ(w.lbl_Otros[9].Caption(), "PROMOTOR");
    EXPECT_EQ(w.lbl_Otros[10].Caption(), "NOTA");
    // Box 6 of the general tab is Colonia, as the first refusal below confirms.
    EXPECT_EQ(w.lbl_generales[6].ForeColor(), kRojo);
    EXPECT_EQ(w.lbl_Otros[1].ForeColor(), kRojo);
    EXPECT_NE(w.lbl_Otros[10].ForeColor(), kRojo) << "only a capital S marks a field";
    EXPECT_NE(w.lbl_generales[0].ForeColor(), kRojo);

    nombres(w);
    // Missing fields are asked one at a time in the window's order: Colonia on tab 0 comes before
    // Sector on tab 2, though both are empty on this first click.
    falta(w, 0, w.txt_generales[6]);  // Colonia
    driver_.type(w.txt_generales[6], "centro");
    falta(w, 2, w.txt_Otros[0]);  // Sector
    driver_.type(w.txt_Otros[0], "salud");
    // Nothing else is missing: the question comes; No goes back to "&Guardar".
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_prospecto[0]);
    // No saves nothing and leaves the focus on the save button, so editing can go on.
    EXPECT_EQ(w.ActiveControl(), &w.cmd_prospecto[0]);

    // The cellphone is always required, and takes digits only.
    driver_.selectTab(w.tabProspecto, 0);
    // Emptied after everything else was filled, so the next refusal can only be the cellphone.
    driver_.clear(w.txt_generales[13]);
    falta(w, 0, w.txt_generales[13]);
    // Letters and the hyphen are dropped as they are typed: "5a-5" keeps its two digits, giving
    // "55", which is then accepted and stored as it is.
    driver_.type(w.txt_generales[13], "5a-5");
    EXPECT_EQ(w.txt_generales[13].Text(), "55");

    // No dot after the @, so the format check rejects it on save even though the user has moved on
    // to tab 1.
    driver_.type(w.txt_generales[14], "juan@correo");
    driver_.selectTab(w.tabProspecto, 1);
    driver_.expectBox("El formato del e-mail Capurado es incorrecto...", forms::vbCritical);
    driver_.click(w.cmd_prospecto[0]);
    // Like a missing field, a bad e-mail returns to its own tab and takes the focus.
    EXPECT_EQ(w.tabProspecto.Tab(), 0);
    EXPECT_EQ(w.ActiveControl(), &w.txt_generales[14]);
    driver_.retype(w.txt_generales[14], "juan@correo.com");

    guarda(w);  // and closes without asking
  });
  EXPECT_FALSE(forms::isLoaded<frm_alta_Prospecto>());
  // The stored full name runs given name, paternal, maternal; colonia and sector are upper-cased;
  // the promoter columns come from salesperson 7; sexo M, e_civil S, idfuente 0 and c_status P are
  // what untouched controls save.
  EXPECT_EQ(guardado("n_nombre || '|' || colonia || '|' || c_sector || '|' || celular || '|' || e_mail || '|' ||"
                     " c_promotor || '|' || dato2 || '|' || sexo || '|' || e_civil || '|' || idfuente || '|' ||"
                     " c_status"),
            "JUAN PEREZ LOPEZ|CENTRO|SALUD|55|juan@correo.com|7|P07|M|S|0|P");
  // Both unset birth dates are stored as the same sentinel date, and the creation and update
  // stamps both take the fixture's current date.
  EXPECT_EQ(guardado("to_char(fecha_nac, 'DD/MM/YYYY') || ' ' || to_char(fnac_cony, 'DD/MM/YYYY') || ' ' ||"
                     " to_char(fechaalta, 'DD/MM/YYYY') || ' ' || to_char(fechaactualizado, 'DD/MM/YYYY')"),
            "01/01/1900 01/01/1900 14/06/2024 14/06/2024");
}

TEST_F(EntryWindow, WithoutConfigurationOnlyTheNamesAndTwoPhonesAreRequired) {
  struct Caso {
    int vacia;           // the general box left empty...
    const char* blancos;  // ...with these blanks typed over it ("" for deleted)
  } casos[] = {{0, "   "}, {1, " "}, {2, "  "}, {11, " "}, {13, ""}};
  // Each case empties one of the five always-required boxes, either by typing blanks over it or by
  // deleting it, showing that blanks alone count as empty.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vacia);
    abre(0, false, [&](frm_alta_Prospecto& w) {
      // Without configuration the free-field labels keep their default captions, numbered 1 to 3.
      for (int i = 8; i <= 10; ++i) EXPECT_EQ(w.lbl_Otros[i].Caption(), "Etiqueta " + std::to_string(i - 7));
      // No label is marked, not even those of the always-required boxes: the marking follows the
      // configuration only.
      for (int i = 0; i <= 16; ++i) EXPECT_NE(w.lbl_generales[i].ForeColor(), kRojo) << i;
      for (int i = 0; i <= 12; ++i) EXPECT_NE(w.lbl_Trabajo[i].ForeColor(), kRojo) << i;
      for (int i = 0; i <= 10; ++i) EXPECT_NE(w.lbl_Otros[i].ForeColor(), kRojo) << i;
      nombres(w);
      if (*c.blancos)
        driver_.retype(w.txt_generales[c.vacia], c.blancos);
      else
        driver_.clear(w.txt_generales[c.vacia]);
      falta(w, 0, w.txt_generales[c.vacia]);
      // Each pass leaves without saving, so the next pass opens a fresh window.
      sale(w);
    });
  }
  // With those five filled and nothing configured, the save goes through.
  abre(0, false, [&](frm_alta_Prospecto& w) {
    nombres(w);
    guarda(w);
  });
  // Only this last pass stored a row; each refused pass stored nothing.
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto"), "1");
}

TEST_F(EntryWindow, ATitleMarkedRequiredIsAskedForToo) {
  // clave_titulo set to S makes box 3 of the general tab required and marks its label.
  configura("clave_titulo", "'S'");
  abre(0, false, [&](frm_alta_Prospecto& w) {
    EXPECT_EQ(w.lbl_generales[3].ForeColor(), kRojo);
    nombres(w);
    falta(w, 0, w.txt_generales[3]);
    sale(w);
  });
}

TEST_F(EntryWindow, EachBoxTurnsTypedLettersItsOwnWay) {
  abre(0, false, [&](frm_alta_Prospecto& w) {
    // The given name is upper-cased as it is typed, ñ included.
    driver_.type(w.txt_generales[2], "Juan ñu");
    // The personal e-mail box lowers its letters instead.
    driver_.type(w.txt_generales[14], "Juan.Perez@Correo.MX");
    // The cellphone keeps digits only and honours backspace: 4, 7, 7, 1 and 2 are kept, the
    // backspace removes the 2, and the 3 follows, giving "47713".
    driver_.type(w.txt_generales[13], "47 7-1a2\b3");
    driver_.selectTab(w.tabProspecto, 1);
    // The work e-mail box on tab 1 upper-cases, the opposite of the personal one.
    driver_.type(w.txt_Trabajo[10], "ventas@empresa.mx");
    driver_.selectTab(w.tabProspecto, 2);
    driver_.type(w.txt_Otros[1], "contador");
    EXPECT_EQ(w.txt_generales[2].Text(), "JUAN ÑU");
    EXPECT_EQ(w.txt_generales[14].Text(), "juan.perez@correo.mx");
    EXPECT_EQ(w.txt_generales[13].Text(), "47713");
    EXPECT_EQ(w.txt_Trabajo[10].Text(), "VENTAS@EMPRESA.MX");
    EXPECT_EQ(w.txt_Otros[1].Text(), "CONTADOR");
    driver_.cannotType(w.txt_Otros[3], "X");  // the first two free fields are shown only
    sale(w);
  });
}

TEST_F(EntryWindow, TheWorkEmailIsCheckedOnItsOwnTab) {
  abre(0, false, [&](frm_alta_Prospecto& w) {
    nombres(w);
    driver_.type(w.txt_generales[14], "juan@correo.mx");
    driver_.selectTab(w.tabProspecto, 1);
    // Has no @ at all; the personal address is valid, so only this one can be refused.
    driver_.type(w.txt_Trabajo[10], "VENTAS.EMPRESA.MX");
    driver_.selectTab(w.tabProspecto, 0);
    driver_.expectBox("El formato del e-mail Capurado es incorrecto...", forms::vbCritical);
    driver_.click(w.cmd_prospecto[0]);
    // The refusal goes to tab 1, where the bad address is, not to the tab the user was on.
    EXPECT_EQ(w.tabProspecto.Tab(), 1);
    EXPECT_EQ(w.ActiveControl(), &w.txt_Trabajo[10]);
    sale(w);
  });
  // The refused save stored nothing.
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto"), "0");
}

TEST_F(EntryWindow, ANewProspectWithTheNameOfAnotherIsRefusedNamingItsSalesperson) {
  struct Caso {
    std::int16_t agente;
    const char* promotor;
    const char* nombre;
  } casos[] = {{9, "P09", "PEDRO"}, {7, "P07", "A"}};  // also when it is his own
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Emptied each pass so exactly one existing prospect carries the name, owned by the case's
    // salesperson.
    database_.exec("DELETE FROM v_prospecto");
    // The prospect has the fixture's default names, and these match the lower-case ones typed
    // below, so the comparison does not depend on the case typed.
    prospecto({.agente = c.agente, .dato2 = c.promotor});
    abre(0, false, [&](frm_alta_Prospecto& w) {
      nombres(w, "perez", "lopez", "juan");
      // The save is clicked from tab 2; the refusal goes back to tab 0 with the focus on the
      // paternal surname.
      driver_.selectTab(w.tabProspecto, 2);
      driver_.expectBox(std::string("El Prospecto ya existe y esta Asignado\r\nal Agente: ") + c.nombre,
                        forms::vbExclamation);
      driver_.click(w.cmd_prospecto[0]);
      EXPECT_EQ(w.tabProspecto.Tab(), 0);
      EXPECT_EQ(w.ActiveControl(), &w.txt_generales[0]);
      sale(w);
    });
    // The refused save left only the existing prospect.
    EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto"), "1");
  }
}

TEST_F(EntryWindow, TheProspectIsSavedForItsSalesperson) {
  struct Caso {
    const char* quien;
    bool administra;
    const char* elige;    // the salesperson chosen in administration; nullptr: none
    std::int16_t agente;  // vg_Agente
    const char* guardado;  // c_promotor|dato2
  } casos[] = {
      {"administration, another chosen", true, "PEDRO", 7, "9|P09"},
      {"his own", false, nullptr, 7, "7|P07"},
      // Not in the salespeople: the list shows another one, he is saved without a promoter code.
      {"unknown salesperson", false, nullptr, 12, "12|"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.quien);
    database_.exec("DELETE FROM v_prospecto");
    // vg_Agente is the session's salesperson and the window reads it when it opens, so it is set
    // before abre.
    Publico::vg_Agente = c.agente;
    abre(0, c.administra, [&](frm_alta_Prospecto& w) {
      // The agent list can be changed only in administration.
      EXPECT_EQ(w.cmbAgente.Enabled(), c.administra);
      if (c.elige) driver_.choose(w.cmbAgente, c.elige);
      // Outside administration the list cannot be moved to salesperson 9, so the prospect stays
      // with vg_Agente.
      if (!c.administra) driver_.cannotChoose(w.cmbAgente, "PEDRO");
      nombres(w);
      guarda(w);
    });
    // c_promotor takes the salesperson number and dato2 his promoter code; 12 is not among the
    // salespeople, so his dato2 stays empty.
    EXPECT_EQ(guardado("c_promotor || '|' || dato2"), c.guardado);
  }
}

TEST_F(EntryWindow, ARequiredSourceRefusesEverySaveWhileNoneIsActive) {
  configura("idfuente", "'S'");
  // A source added with "B" is not listed, so the combo starts empty and the required source
  // cannot be given.
  fuente("PERIODICO", "B");
  abre(0, false, [&](frm_alta_Prospecto& w) {
    EXPECT_EQ(w.cmbFuente.ListCount(), 0);
    nombres(w);
    // The missing source is reported on tab 2 with the focus in the source combo.
    falta(w, 2, w.cmbFuente);
    sale(w);
  });
  // Sources added without the second argument are listed.
  const std::int16_t web = fuente("PAGINA WEB");
  fuente("VISITA A PISO");
  abre(0, false, [&](frm_alta_Prospecto& w) {
    EXPECT_EQ(w.cmbFuente.Text(), "PAGINA WEB");  // the first one by description
    nombres(w);
    guarda(w);
  });
  // The preselected source's id is what gets saved.
  EXPECT_EQ(guardado("idfuente"), std::to_string(web));
}

TEST_F(EntryWindow, AStoredProspectOpensWithItsNamesLockedAndKeepsWhatTheWindowDoesNotShow) {
  prospecto({.paterno = "PEREZ", .materno = "LOPEZ", .nombre = "JUAN", .agente = 9, .dato2 = "P09"});
  // The prospect opened below differs from the first only by S for Z in the surnames, has no agent
  // given and so belongs to salesperson 7, and carries status X, a free-field value and a birth
  // date.
  const std::int32_t folio = prospecto({.paterno = "PERES", .materno = "LOPES", .nombre = "JUAN", .diasAlta = 30,
                                        .fuente = 0, .status = "X", .dato1 = "INE 123", .fechaNac = "1985-03-12",
                                        .actualizado = "2024-01-02"});
  // Columns prospecto() does not take are set directly, so the window must load them and keep them
  // on save.
  database_.exec("UPDATE v_prospecto SET sexo = 'F', e_civil = 'C', compañia = 'FARMACIAS' WHERE folio = " +
                 std::to_string(folio));
  abre(folio, false, [&](frm_alta_Prospecto& w) {
    EXPECT_EQ(w.txt_generales[0].Text(), "PERES");
    EXPECT_EQ(w.txt_Trabajo[11].Text(), "FARMACIAS");
    EXPECT_EQ(w.txt_Otros[3].Text(), "INE 123");
    // optSexo[1] shows the stored F, and cmbEdocivil spells out the stored C.
    EXPECT_TRUE(w.optSexo[1].Value());
    EXPECT_EQ(w.cmbEdocivil.Text(), "CASADO");
    EXPECT_EQ(w.dteFechaNac.Value().toDate(), fecha(12, 3, 1985));
    EXPECT_EQ(w.cmbAgente.Text(), "A");
    // A stored prospect opens with its three name boxes locked.
    for (int i = 0; i < 3; ++i) driver_.cannotType(w.txt_generales[i], "X");
    EXPECT_TRUE(w.cmd_prospecto[2].Visible());
    EXPECT_TRUE(w.cmd_prospecto[3].Visible());
    EXPECT_TRUE(w.cmd_prospecto[3].Enabled());
    EXPECT_TRUE(w.cmd_email.Enabled());
    // With a stored folio the process button is enabled; the processes tab is reachable but lists
    // nothing, and with no process row the agenda button stays disabled.
    EXPECT_TRUE(w.cmd_AgregarProceso.Enabled());
    driver_.selectTab(w.tabProspecto, 3);
    EXPECT_EQ(w.listProcesos.rowCount(), 0);
    EXPECT_FALSE(w.cmd_Agenda[0].Enabled());

    // The name corrected: no same-name check, though it is now another prospect's name.
    driver_.click(w.cmd_prospecto[2]);
    // cmd_prospecto[2] unlocks the names, going back to tab 0 with the focus on the paternal
    // surname.
    EXPECT_EQ(w.tabProspecto.Tab(), 0);
    EXPECT_EQ(w.ActiveControl(), &w.txt_generales[0]);
    driver_.retype(w.txt_generales[0], "PEREZ");
    driver_.retype(w.txt_generales[1], "LOPEZ");
    driver_.retype(w.txt_generales[11], "4770001122");
    guarda(w);
  });
  // Still two rows: the stored prospect was updated in place rather than inserted, and the other
  // prospect now sharing its name raised no objection.
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto"), "2");
  // What the window did not change keeps its value (status, dato1, sexo, e_civil, compañia,
  // creation and birth dates), while the promoter columns go to salesperson 7 and the update stamp
  // to the fixture's current date.
  EXPECT_EQ(columna(folio, "n_nombre || '|' || telefono1 || '|' || c_status || '|' || dato1 || '|' || sexo || '|' ||"
                           " e_civil || '|' || compañia || '|' || c_promotor || '|' || dato2 || '|' ||"
                           " to_char(fechaalta, 'DD/MM/YYYY') || '|' || to_char(fecha_nac, 'DD/MM/YYYY') || '|' ||"
                           " to_char(fechaactualizado, 'DD/MM/YYYY')"),
            "JUAN PEREZ LOPEZ|4770001122|X|INE 123|F|C|FARMACIAS|7|P07|15/05/2024|12/03/1985|14/06/2024");
}

TEST_F(EntryWindow, AProspectThatIsGoneIsNotSavedAgain) {
  // Folio 4321 has no row, so the names open unlocked and the stored-prospect buttons hidden, yet
  // the processes tab is enabled because the folio is not zero.
  abre(4321, false, [&](frm_alta_Prospecto& w) {
    EXPECT_TRUE(w.txt_generales[0].Enabled());
    EXPECT_FALSE(w.cmd_prospecto[2].Visible());
    EXPECT_FALSE(w.cmd_prospecto[3].Visible());
    EXPECT_TRUE(w.tabProspecto.TabEnabled(3));
    nombres(w);
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // The save still asks first, then reports the missing row as an error and inserts nothing.
    driver_.expectBox("Se Generó el Siguiente Error: El Prospecto 4321 No Existe", forms::vbCritical);
    driver_.click(w.cmd_prospecto[0]);
    // After the error the window stays open with what was typed.
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.txt_generales[0].Text(), "PEREZ");
    sale(w);  // still asks
  });
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto"), "0");
}

TEST_F(EntryWindow, ClosingAsksAndANewProspectHasNoProcessesTab) {
  abre(0, false, [&](frm_alta_Prospecto& w) {
    EXPECT_FALSE(w.cmd_prospecto[2].Visible());
    EXPECT_FALSE(w.cmd_prospecto[3].Visible());
    EXPECT_FALSE(w.cmd_AgregarProceso.Enabled());
    EXPECT_FALSE(w.cmd_ModificarProceso.Enabled());
    // A new prospect has no processes, so tab 3 cannot be chosen by clicking.
    driver_.cannotSelectTab(w.tabProspecto, 3);
    // Tab all the way round the window: the processes are never reached.
    for (int i = 0; i < 40; ++i) {
      driver_.pressTab(w);
      EXPECT_NE(w.tabProspecto.Tab(), 3);
      EXPECT_NE(w.ActiveControl(), &w.listProcesos);
    }
    driver_.pressEscape(w);  // Escape does not close it
    EXPECT_TRUE(w.isLoaded());
    // The exit button and closing the window ask the same question, and No keeps it open either
    // way.
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_prospecto[1]);
    EXPECT_TRUE(w.isLoaded());
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
    driver_.close(w);
    EXPECT_TRUE(w.isLoaded());
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.close(w);
  });
  EXPECT_FALSE(forms::isLoaded<frm_alta_Prospecto>());
  // None of the ways out saved anything.
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto"), "0");
}

}  // namespace
