// The prospect search list: its two openings, the search, opening a listed prospect (refused
// outside administration for another salesperson's), a new prospect with the searched names,
// clearing, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_cat_prospecto.h"
#include "tests/prospects/fixture.h"

namespace {

// Adds salesperson 9 with promoter code P09, so the list can hold prospects that are not the
// session salesperson's.
class SearchList : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    agente({.nume = 9, .nombre = "PEDRO", .usuario = "PEDRO", .promotor = "P09"});
  }

  // The list as the menu opens it.
  frm_cat_prospecto& abre(bool administracion = false) {
    // The opener sets the title and, in administration, shows lbl_Admon before Show; the window
    // takes its caption and mode from these.
    auto& w = forms::instance<frm_cat_prospecto>();
    w.sTitulo = administracion ? "Administración de Prospectos" : "Catálogo de Prospectos";
    if (administracion) w.lbl_Admon.Visible(true);
    w.Show();
    return w;
  }
  void busca(frm_cat_prospecto& w, const std::string& nombre, const std::string& paterno, const std::string& materno) {
    // retype replaces each box's text, so no search carries over part of the previous one.
    driver_.retype(w.txt_prospecto[0], nombre);
    driver_.retype(w.txt_prospecto[1], paterno);
    driver_.retype(w.txt_prospecto[2], materno);
    driver_.click(w.cmdBuscar);
  }
  // The folios the list shows, in order.
  static std::vector<std::string> folios(frm_cat_prospecto& w) {
    std::vector<std::string> out;
    // Column 0 holds the folio.
    for (int r = 0; r < w.listProspectos.rowCount(); ++r) out.push_back(w.listProspectos.cellText(r, 0));
    return out;
  }
  // Inside the entry window: leaves it without saving.
  void sale(frm_alta_Prospecto& alta) {
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(alta.cmd_prospecto[1]);
  }
};

TEST_F(SearchList, OutsideAdministrationItOpensOnTheSalespersonsLatestProspects) {
  // Both belong to salesperson 7 and differ only in how many days ago they were entered.
  const auto viejo = std::to_string(prospecto({.paterno = "VIEJO", .diasAlta = 5}));
  const auto nuevo = std::to_string(prospecto({.paterno = "NUEVO", .diasAlta = 1}));
  prospecto({.paterno = "AJENO", .agente = 9, .dato2 = "P09"});
  // Cleared, so the value seen after opening is the one the window sets itself.
  Publico::vg_Agente = 0;

  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Catálogo de Prospectos - Agente: ANA");
  // Opening outside administration sets vg_Agente to the user's salesperson, 7.
  EXPECT_EQ(Publico::vg_Agente, 7);
  // Only salesperson 7's prospects, the most recently entered first; salesperson 9's is left out.
  EXPECT_EQ(folios(w), (std::vector<std::string>{nuevo, viejo}));
  EXPECT_EQ(w.listProspectos.cellText(0, 1), "NUEVO LOPEZ JUAN");
  // The address column joins street and number, two blanks, and the colonia.
  EXPECT_EQ(w.listProspectos.cellText(0, 2), "MADERO 12  COL. CENTRO");
  EXPECT_EQ(w.listProspectos.cellText(0, 3), "LEON, GUANAJUATO");
  EXPECT_EQ(w.listProspectos.cellText(0, 4), "7");
  // Opening raises the shared open-window flag; closing lowers it, as the Escape test shows.
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  EXPECT_FALSE(w.IconNuevo.Visible());
  EXPECT_FALSE(w.lbl_Admon.Visible());
}

TEST_F(SearchList, InAdministrationItOpensEmptyAndMarked) {
  // The stored prospect is not shown: administration starts empty and waits for a search.
  prospecto();
  auto& w = abre(true);
  EXPECT_EQ(w.Caption(), "Administración de Prospectos - Agente: ANA");
  EXPECT_EQ(w.listProspectos.rowCount(), 0);
  EXPECT_TRUE(w.lbl_Admon.Visible());
  EXPECT_EQ(w.lbl_Admon.Caption(), "ADMINISTRACION DE PROSPECTOS");
  EXPECT_FALSE(w.IconNuevo.Visible());
}

TEST_F(SearchList, ASearchNeedsTheGivenNameAndThePaternalSurname) {
  struct Caso {
    const char* nombre;
    const char* paterno;
    int vacia;  // the box that takes the focus
  } casos[] = {{"", "PEREZ", 0}, {"  ", "", 0}, {"JUAN", "  ", 1}};
  // Each case gets the same box; the focus goes to the first empty box, the given name before the
  // paternal surname, and blanks count as empty.
  auto& w = abre(true);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + "/" + c.paterno);
    driver_.expectBox("Falta Información...", forms::vbInformation);
    busca(w, c.nombre, c.paterno, "LOPEZ");
    EXPECT_EQ(w.ActiveControl(), &w.txt_prospecto[c.vacia]);
    // IconNuevo appears only after a search that actually ran.
    EXPECT_FALSE(w.IconNuevo.Visible());
  }
}

TEST_F(SearchList, TheSearchFindsEverySalespersonsProspectsAndKeepsThemWhenNothingMatches) {
  const auto juan = std::to_string(prospecto({.paterno = "PEREZ", .materno = "LOPEZ", .nombre = "JUAN"}));
  // JUAN CARLOS matches a search for JUAN and belongs to salesperson 9, whom administration does
  // not filter out.
  const auto carlos = std::to_string(
      prospecto({.paterno = "PEREZ", .materno = "GARCIA", .nombre = "JUAN CARLOS", .agente = 9, .dato2 = "P09"}));
  auto& w = abre(true);
  busca(w, "juan", "perez", "   ");  // typed in lower case; a blank mother's surname does not narrow
  EXPECT_EQ(w.txt_prospecto[0].Text(), "JUAN");
  // Both are found, the one added later first.
  EXPECT_EQ(folios(w), (std::vector<std::string>{carlos, juan}));
  // A search with results selects the first row and focuses the list.
  EXPECT_EQ(w.listProspectos.currentRow(), 0);
  EXPECT_EQ(w.ActiveControl(), &w.listProspectos);
  EXPECT_TRUE(w.IconNuevo.Visible());

  driver_.expectBox("No Existen Prospectos con el criterio de busqueda Seleccionado...", forms::vbInformation);
  // Nothing matches: the box says so, the earlier results stay listed and the focus returns to the
  // given name.
  busca(w, "PEDRO", "PEREZ", "");
  EXPECT_EQ(folios(w), (std::vector<std::string>{carlos, juan}));
  EXPECT_EQ(w.ActiveControl(), &w.txt_prospecto[0]);
  EXPECT_TRUE(w.IconNuevo.Visible());
}

TEST_F(SearchList, ADoubleClickOrEnterOnAnEmptyListOpensNothing) {
  auto& w = abre(true);
  driver_.dblClick(w.listProspectos);
  driver_.press(w.listProspectos, forms::vbKeyReturn);
  EXPECT_FALSE(forms::isLoaded<frm_alta_Prospecto>());
  // Not even a box: with no row there is nothing to check.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(SearchList, AnotherSalespersonsProspectOpensOnlyInAdministration) {
  prospecto({.paterno = "PEREZ", .nombre = "JUAN", .agente = 9, .dato2 = "P09"});
  // Salesperson 55 is not among the salespeople.
  const auto huerfano = prospecto({.paterno = "PEREZ", .nombre = "JUANA", .agente = 55, .dato2 = "P55"});
  auto& w = abre();
  busca(w, "JUAN", "PEREZ", "");
  ASSERT_EQ(w.listProspectos.rowCount(), 2);

  // Another salesperson's: refused with his name.
  driver_.choose(w.listProspectos, 0);
  driver_.expectBox("El Prospecto ya esta Asignado\r\nal Agente: PEDRO", forms::vbExclamation);
  // The refusal opens nothing and keeps the list focused.
  driver_.dblClick(w.listProspectos);
  EXPECT_FALSE(forms::isLoaded<frm_alta_Prospecto>());
  EXPECT_EQ(w.ActiveControl(), &w.listProspectos);

  // One whose owner is no salesperson opens as the user's own, by Enter.
  driver_.choose(w.listProspectos, 1);
  bool abierta = false;
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
    abierta = true;
    // The ownerless prospect opens as the session's own, outside administration, with the agent
    // list locked.
    EXPECT_EQ(alta.FolioProspecto, huerfano);
    EXPECT_FALSE(alta.AdministraProspecto);
    EXPECT_FALSE(alta.cmbAgente.Enabled());
    sale(alta);
  });
  driver_.press(w.listProspectos, forms::vbKeyReturn);
  EXPECT_TRUE(abierta);
}

TEST_F(SearchList, InAdministrationAnyProspectOpensWithTheSalespersonToChoose) {
  const auto ajeno = prospecto({.paterno = "PEREZ", .nombre = "JUAN", .agente = 9, .dato2 = "P09"});
  auto& w = abre(true);
  busca(w, "JUAN", "PEREZ", "");
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
    EXPECT_EQ(alta.FolioProspecto, ajeno);
    EXPECT_TRUE(alta.AdministraProspecto);
    EXPECT_TRUE(alta.cmbAgente.Enabled());
    EXPECT_EQ(alta.cmbAgente.Text(), "PEDRO");
    sale(alta);
  });
  driver_.dblClick(w.listProspectos);
  // The only box was the exit question: administration raises no ownership refusal.
  EXPECT_EQ(driver_.boxes().size(), 1u);
}

TEST_F(SearchList, ANewProspectStartsWithTheSearchedNamesAndItsSaveEmptiesTheList) {
  prospecto({.paterno = "PEREZ", .materno = "LOPEZ", .nombre = "JUAN CARLOS"});
  auto& w = abre();
  busca(w, "JUAN", "PEREZ", "LOPEZ");
  ASSERT_EQ(w.listProspectos.rowCount(), 1);
  // IconNuevo opens a new prospect prefilled from the search, the given name in box 2 and the
  // surnames in boxes 0 and 1.
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
    EXPECT_EQ(alta.FolioProspecto, 0);
    EXPECT_FALSE(alta.AdministraProspecto);
    EXPECT_EQ(alta.txt_generales[0].Text(), "PEREZ");
    EXPECT_EQ(alta.txt_generales[1].Text(), "LOPEZ");
    EXPECT_EQ(alta.txt_generales[2].Text(), "JUAN");
    driver_.type(alta.txt_generales[11], "4771112233");
    driver_.type(alta.txt_generales[13], "4771234567");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Información Almacenada Correctamente...", forms::vbInformation);
    driver_.click(alta.cmd_prospecto[0]);
  });
  driver_.click(w.IconNuevo);
  // Once the new prospect is saved the search resets: boxes cleared, list emptied, IconNuevo
  // released and hidden.
  EXPECT_FALSE(forms::isLoaded<frm_alta_Prospecto>());
  EXPECT_FALSE(w.IconNuevo.Value());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.txt_prospecto[i].Text(), "") << i;
  EXPECT_EQ(w.listProspectos.rowCount(), 0);
  EXPECT_FALSE(w.IconNuevo.Visible());
  // Only the new prospect has exactly this full name; the listed one's given name is longer.
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto WHERE n_nombre = 'JUAN PEREZ LOPEZ'"), "1");
}

TEST_F(SearchList, CancelarClearsTheSearch) {
  prospecto();
  auto& w = abre();
  busca(w, "JUAN", "PEREZ", "");
  // Cancelar clears the boxes and the results, hides IconNuevo and returns the focus to the given
  // name.
  driver_.click(w.cmdCancelar);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.txt_prospecto[i].Text(), "") << i;
  EXPECT_EQ(w.listProspectos.rowCount(), 0);
  EXPECT_FALSE(w.IconNuevo.Visible());
  EXPECT_EQ(w.ActiveControl(), &w.txt_prospecto[0]);
}

TEST_F(SearchList, EscapeAsksBeforeClosing) {
  auto& w = abre();
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  driver_.pressEscape(w);
  // No keeps both the window and the open-window flag up.
  EXPECT_TRUE(w.isLoaded());
  EXPECT_TRUE(Publico::vg_VentanaAbierta);

  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
  driver_.pressEscape(w);
  EXPECT_FALSE(forms::isLoaded<frm_cat_prospecto>());
  // The flag drops together with the window.
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

}  // namespace
