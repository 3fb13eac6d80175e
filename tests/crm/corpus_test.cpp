// The hostile texts in the six CRM catalogue windows: each, pasted as the description of a new
// row and saved, is stored as the window leaves it (blanks trimmed, the characters that must not
// reach SQL text dropped, capitals, the box's 40 characters), and no other table changes.
#include <gtest/gtest.h>

#include <string>

#include "core/publico.h"
#include "core/ventanas_menu.h"
#include "crm/frm_cat_crm.h"
#include "crm/ventanas.h"
#include "tests/crm/fixture.h"
#include "tests/support/hostile_texts.h"

namespace {

using zen::testing::enCaja;
using zen::testing::kTextosHostiles;

using CrmCorpus = zen::testing::CrmDesk;

TEST_F(CrmCorpus, EachTextPastedAsANewDescriptionIsStoredAsTheWindowLeavesIt) {
  struct Ventana {
    const char* item;
    const char* tabla;
    const char* clave;
    crm::VentanaCatalogo& (*instancia)();
  };
  const Ventana ventanas[] = {
      {"DC06", "v_motivos", "idmotivo", []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_motivos>(); }},
      {"DC07", "g_actividades", "idactividad",
       []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_Actividades>(); }},
      {"DC08", "v_nivelinfluencia", "idnivel",
       []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_NivelInfluencia>(); }},
      {"DC09", "v_fuenteinformacion", "idfuente",
       []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_FuenteInformacion>(); }},
      {"DC10", "v_statusproceso", "idstatusp",
       []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_StatusProceso>(); }},
      {"DC11", "v_otrasmarcas", "idmarca",
       []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_OtrasMarcas>(); }},
  };
  for (const Ventana& v : ventanas) {
    SCOPED_TRACE(v.item);
    // The fingerprint is taken before the window opens and compared after it closes. The table
    // argument names the table the pastes are meant to fill.
    const std::string antes = zen::testing::huellas(database_, {v.tabla});
    (*VentanasMenu::Busca(v.item))();
    // The instance is reached only after its menu item has opened it.
    crm::VentanaCatalogo& w = v.instancia();
    for (const auto& t : kTextosHostiles) {
      SCOPED_TRACE(t.nombre);
      // The key box is set to 0 and then left, which puts the window on a new row. Every paste
      // therefore inserts rather than rewriting the last one.
      driver_.focus(w.txt_numeros);
      driver_.retype(w.txt_numeros, "0");
      driver_.focus(w.txt_catalogos);
      driver_.clear(w.txt_catalogos);
      driver_.paste(w.txt_catalogos, t.texto);
      // Activities also need a type before they can be saved.
      if (std::string_view(v.tabla) == "g_actividades") driver_.choose(w.cmb_Tipo, "P - PostVenta");
      // The save question is answered Yes ahead of the ribbon click that raises it.
      driver_.expectBox("Desea Grabar esta Información?", forms::vbQuestion, forms::vbYes);
      driver_.click(w.SSRibbon1[2]);
      // The newest row has the highest key. The expected text goes through the same steps the
      // window applies: cut to the box's 40 characters, trimmed, cleaned by LimpiaCadena, then
      // capitalised.
      EXPECT_EQ(valor(std::string("SELECT descripcion FROM ") + v.tabla + " ORDER BY " + v.clave + " DESC LIMIT 1"),
                vb::UCase(Publico::LimpiaCadena(vb::Trim(enCaja(t, 40)))));
    }
    // One row per text shows that no paste was refused and none rewrote another.
    EXPECT_EQ(valor(std::string("SELECT count(*) FROM ") + v.tabla), std::to_string(kTextosHostiles.size()));
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.close(w);
    EXPECT_EQ(zen::testing::huellas(database_, {v.tabla}), antes);
  }
}

}  // namespace
