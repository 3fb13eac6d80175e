// The CRM configuration windows over the demo rows, drawn by the Qt view on the offscreen
// platform: the six catalogues with a row loaded, the template list, the editor on the demo's
// floor-sale template and the line dialog on its second line (kept in the build tree as
// artifacts/crm_*.png).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "crm/frm_cat_crm.h"
#include "crm/frm_conf_grupoactividades.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class CrmPictures : public zen::testing::Pictures {
 protected:
  // Every window in these pictures is opened as GTEVTAS.
  CrmPictures() { usuario_ = "GTEVTAS"; }
};

TEST_F(CrmPictures, EachCatalogueWithItsFirstRowLoaded) {
  // Each entry pairs a catalogue window's accessor with the file name its picture is saved under.
  struct Catalogo {
    std::function<crm::VentanaCatalogo&()> ventana;
    const char* archivo;
  };
  const Catalogo catalogos[] = {
      {[]() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_motivos>(); }, "crm_motivos.png"},
      {[]() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_Actividades>(); }, "crm_actividades.png"},
      {[]() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_NivelInfluencia>(); }, "crm_niveles.png"},
      {[]() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_FuenteInformacion>(); }, "crm_fuentes.png"},
      {[]() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_StatusProceso>(); }, "crm_status.png"},
      {[]() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_OtrasMarcas>(); }, "crm_marcas.png"},
  };
  // Each catalogue is shown and the user presses PageUp in the number box. Once the description
  // box is filled, the number reads 1, the window is pictured and then hidden before the next one
  // is shown.
  for (const Catalogo& c : catalogos) {
    SCOPED_TRACE(c.archivo);
    crm::VentanaCatalogo& w = c.ventana();
    ASSERT_TRUE(muestra(w));
    run([&] {
      forms::user::focus(w.txt_numeros);
      forms::user::key(w, forms::vbKeyPageUp);
    });
    // waitFor repeats the check until it holds, so the picture is only taken once the row's
    // description is on screen.
    ASSERT_TRUE(waitFor([&] { return !w.txt_catalogos.Text().empty(); }));
    EXPECT_EQ(w.txt_numeros.Text(), "1");
    retrata(w, c.archivo);
    ASSERT_TRUE(oculta(w));
  }
}

TEST_F(CrmPictures, TheTemplateListTheEditorAndTheLineDialog) {
  auto& lista = forms::instance<frm_conf_GrupoActividades>();
  ASSERT_TRUE(muestra(lista));
  // The list is awaited until it has both demo templates. In the first row column 1 holds the
  // name, and in the second row column 2 holds the status text.
  ASSERT_TRUE(waitFor([&] { return lista.listGrupos.rowCount() == 2; }));
  EXPECT_EQ(lista.listGrupos.cellText(0, 1), "VENTA DE PISO");
  EXPECT_EQ(lista.listGrupos.cellText(1, 2), "BLOQUEADO");
  retrata(lista, "crm_grupos.png");
  ASSERT_TRUE(oculta(lista));

  auto& editor = forms::instance<frm_conf_GrupoActividades_Det>();
  // TipoAccion and iIDGRupo are set before muestra, so the editor shows template 1's name in its
  // first general box.
  editor.TipoAccion = 2;
  editor.iIDGRupo = 1;
  ASSERT_TRUE(muestra(editor));
  EXPECT_EQ(editor.txt_Grupo[0].Text(), "VENTA DE PISO");
  retrata(editor, "crm_grupo_generales.png");
  // Page 1 of tabDetalles is pictured separately, and its activity list must end up with the
  // template's four lines.
  guardaPagina(editor, editor.tabDetalles, 1, "crm_grupo_actividades.png");
  ASSERT_TRUE(waitFor([&] { return editor.listActividades.rowCount() == 4; }));
  ASSERT_TRUE(oculta(editor));

  auto& linea = forms::instance<frm_Config_Actividad>();
  // TipoAccion 3 and iIndex 1 are set before the dialog is shown, and its activity combo must come
  // up filled.
  linea.TipoAccion = 3;
  linea.iIndex = 1;
  ASSERT_TRUE(muestra(linea));
  EXPECT_FALSE(linea.cmb_Actividad.Text().empty());
  retrata(linea, "crm_linea.png");
}

}  // namespace
