// The hostile texts in the prospects' windows: pasted into every free text of a new prospect and
// saved, into a note, and into the search list's names. Each is stored as the window leaves it
// (blanks trimmed, the characters that must not reach SQL text dropped, the box's length), no
// other table changes, and a search finds the prospect of the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/publico.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_cat_prospecto.h"
#include "prospects/frm_refer_prospecto.h"
#include "tests/prospects/contacto.h"
#include "tests/prospects/fixture.h"
#include "tests/support/hostile_texts.h"

namespace {

using zen::testing::enCaja;
using zen::testing::kTextosHostiles;
using zen::testing::TextoHostil;

// What the prospect record stores of a text its box held.
std::string guardado(const TextoHostil& t, int largo) { return Publico::LimpiaCadena(vb::Trim(enCaja(t, largo))); }

class ProspectsCorpus : public zen::testing::Prospectos {};

TEST_F(ProspectsCorpus, EveryFreeTextOfANewProspectIsStoredAsTheEntryWindowLeavesIt) {
  // The boxes: the tab, the box, the column, MaxLength.
  struct Caja {
    int pestana;
    forms::ControlArray<forms::TextBox> frm_alta_Prospecto::*arreglo;
    int indice;
    const char* columna;
    int largo;
  };
  using F = frm_alta_Prospecto;
  const Caja cajas[] = {
      {0, &F::txt_generales, 0, "apellido_paterno", 33}, {0, &F::txt_generales, 1, "apellido_materno", 33},
      {0, &F::txt_generales, 2, "nombre_pila", 34},      {0, &F::txt_generales, 3, "clave_titulo", 15},
      {0, &F::txt_generales, 4, "calle", 100},           {0, &F::txt_generales, 5, "numext", 12},
      {0, &F::txt_generales, 6, "colonia", 30},          {0, &F::txt_generales, 7, "delegacion", 40},
      {0, &F::txt_generales, 8, "ciudad", 50},           {0, &F::txt_generales, 10, "estado", 20},
      {1, &F::txt_Trabajo, 0, "calle_trabajo", 50},      {1, &F::txt_Trabajo, 2, "colonia_trabajo", 30},
      {1, &F::txt_Trabajo, 4, "ciudad_trabajo", 50},     {1, &F::txt_Trabajo, 11, "compañia", 40},
      {1, &F::txt_Trabajo, 12, "cargo", 40},             {2, &F::txt_Otros, 0, "c_sector", 15},
      {2, &F::txt_Otros, 1, "profesio", 30},             {2, &F::txt_Otros, 2, "nomconyu", 50},
      {2, &F::txt_Otros, 5, "dato3", 50},
  };
  const std::string antes = zen::testing::huellas(database_, {"v_prospecto"});
  ASSERT_NE(antes, "");
  for (const auto& t : kTextosHostiles) {
    SCOPED_TRACE(t.nombre);
    auto& w = forms::instance<frm_alta_Prospecto>();
    w.FolioProspecto = 0;
    w.AdministraProspecto = false;
    driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& alta) {
      for (const Caja& c : cajas) {
        driver_.selectTab(alta.tabProspecto, c.pestana);
        driver_.paste((alta.*c.arreglo)[c.indice], t.texto);
      }
      driver_.selectTab(alta.tabProspecto, 0);
      driver_.type(alta.txt_generales[11], "4771112233");
      driver_.type(alta.txt_generales[13], "4771234567");
      driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.expectBox("Información Almacenada Correctamente...", forms::vbInformation);
      driver_.click(alta.cmd_prospecto[0]);
      if (alta.isShown()) {
        driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
        driver_.click(alta.cmd_prospecto[1]);
      }
    });
    w.Show(forms::vbModal);
    for (const Caja& c : cajas) {
      EXPECT_EQ(valor(std::string("SELECT ") + c.columna + " FROM v_prospecto ORDER BY folio DESC LIMIT 1"),
                guardado(t, c.largo))
          << c.columna;
    }
  }
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospecto"), std::to_string(kTextosHostiles.size()));
  EXPECT_EQ(zen::testing::huellas(database_, {"v_prospecto"}), antes);
}

TEST_F(ProspectsCorpus, EachTextPastedIntoTheSearchListFindsItsProspect) {
  std::vector<std::string> folios;
  for (const auto& t : kTextosHostiles)
    folios.push_back(std::to_string(prospecto({.paterno = guardado(t, 33), .nombre = "LUZ"})));
  // Names that "%" and "_" would match as patterns.
  const std::string porciento = std::to_string(prospecto({.paterno = "100X ROJAS", .nombre = "LUZ"}));
  prospecto({.paterno = "ROJASXLUNA", .nombre = "LUZ"});
  auto& w = forms::instance<frm_cat_prospecto>();
  w.sTitulo = "Catálogo de Prospectos";
  w.Show();
  for (std::size_t i = 0; i < kTextosHostiles.size(); ++i) {
    const TextoHostil& t = kTextosHostiles[i];
    SCOPED_TRACE(t.nombre);
    driver_.retype(w.txt_prospecto[0], "LUZ");
    driver_.clear(w.txt_prospecto[1]);
    driver_.paste(w.txt_prospecto[1], t.texto);
    // The given name and the father's surname are searched as typed, blanks and all: a name with
    // blanks around is told as not found.
    if (std::string_view(t.nombre) == "blanks around") {
      driver_.expectBox("No Existen Prospectos con el criterio de busqueda Seleccionado...", forms::vbInformation);
      driver_.click(w.cmdBuscar);
      continue;
    }
    driver_.click(w.cmdBuscar);
    std::vector<std::string> hallados;
    for (int r = 0; r < w.listProspectos.rowCount(); ++r) hallados.push_back(w.listProspectos.cellText(r, 0));
    // The search list keeps "%" as a pattern character (the underscore is dropped like the rest).
    std::vector<std::string> esperados = {folios[i]};
    if (std::string_view(t.nombre) == "a percent sign") esperados = {folios[i], porciento};
    EXPECT_EQ(hallados, esperados);
  }
}

class ProspectNotesCorpus : public zen::testing::Contacto {};

TEST_F(ProspectNotesCorpus, EachTextPastedIntoANoteIsStoredAsTheWindowLeavesIt) {
  prospecto({.folio = 12, .nombre = "ROSA MEJIA"});
  const std::string antes = zen::testing::huellas(database_, {"v_prospec_notas"});
  auto& w = forms::instance<frm_refer_prospecto>();
  w.iFolio = 12;
  driver_.onModal<frm_refer_prospecto>([&](frm_refer_prospecto& r) {
    for (const auto& t : kTextosHostiles) {
      SCOPED_TRACE(t.nombre);
      driver_.click(r.cmd_Agregar);
      driver_.choose(r.cmb_TipoNota, "Queja");
      driver_.paste(r.txt_Notas, t.texto);
      driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.click(r.cmd_guardar);
      EXPECT_EQ(valor("SELECT nota FROM v_prospec_notas ORDER BY id DESC LIMIT 1"), guardado(t, 500));
    }
    driver_.click(r.cmd_salir);
  });
  w.Show(forms::vbModal);
  EXPECT_EQ(valor("SELECT count(*) FROM v_prospec_notas WHERE folio = 12"), std::to_string(kTextosHostiles.size()));
  EXPECT_EQ(zen::testing::huellas(database_, {"v_prospec_notas"}), antes);
}

}  // namespace
