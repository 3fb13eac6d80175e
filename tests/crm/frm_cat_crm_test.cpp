// The six CRM catalogue windows: browsing, the key look-up, the save with its
// cleaning and its protected keys, the delete, the type controls, a refused
// save and the closing question.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/login_state.h"
#include "core/ventanas_menu.h"
#include "crm/frm_cat_crm.h"
#include "crm/ventanas.h"
#include "tests/crm/fixture.h"

namespace {

// One catalogue window: its menu item, the caption it must show, its table and key column, and how
// to reach its open instance.
struct Ventana {
  const char* item;
  const char* caption;
  const char* tabla;
  const char* clave;
  std::function<crm::VentanaCatalogo&()> instancia;
};

// Later tests pick windows by index here: 0 reasons, 1 activities, 2 influence levels, 4 process
// statuses, 5 other brands.
const Ventana kVentanas[] = {
    {"DC06", "Catálogo de Motivos", "v_motivos", "idmotivo",
     []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_motivos>(); }},
    {"DC07", "Catálogo de Actividades", "g_actividades", "idactividad",
     []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_Actividades>(); }},
    {"DC08", "Catálogo de Nivel de Influencia", "v_nivelinfluencia", "idnivel",
     []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_NivelInfluencia>(); }},
    {"DC09", "Catálogo de Fuentes de Información", "v_fuenteinformacion", "idfuente",
     []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_FuenteInformacion>(); }},
    {"DC10", "Catálogo de Status de Procesos de Prospección", "v_statusproceso", "idstatusp",
     []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_StatusProceso>(); }},
    {"DC11", "Catálogo de Otras Marcas", "v_otrasmarcas", "idmarca",
     []() -> crm::VentanaCatalogo& { return forms::instance<frm_cat_OtrasMarcas>(); }},
};

class CatalogWindows : public zen::testing::CrmDesk {
 protected:

  // The window as its menu item opens it.
  crm::VentanaCatalogo& abre(const Ventana& v) {
    (*VentanasMenu::Busca(v.item))();
    // `instancia` is used only after the menu item has run, so it gives the window just opened.
    return v.instancia();
  }
  void cierra(crm::VentanaCatalogo& w) {
    // Closing always asks first. Yes is queued before the close so the window really goes.
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.close(w);
  }
  // Types a key and leaves the box, as the person does to look it up.
  void buscaClave(crm::VentanaCatalogo& w, const std::string& clave) {
    driver_.focus(w.txt_numeros);
    driver_.retype(w.txt_numeros, clave);
    // Leaving the key box for the description box is the step that runs the look-up.
    driver_.focus(w.txt_catalogos);
  }
  void guarda(crm::VentanaCatalogo& w) {
    driver_.expectBox("Desea Grabar esta Información?", forms::vbQuestion, forms::vbYes);
    // Ribbon button 2 brings the save question and button 0 the delete one, as used throughout
    // these tests.
    driver_.click(w.SSRibbon1[2]);
  }
  // What the fields show: key, description, status.
  static std::string campos(crm::VentanaCatalogo& w) {
    // A checked status box reads as "A" and any other value as "B".
    return w.txt_numeros.Text() + "|" + w.txt_catalogos.Text() + "|" +
           (w.chkStatus.Value() == forms::vbChecked ? "A" : "B");
  }
};

TEST_F(CatalogWindows, EachWindowBrowsesItsListInKeyOrder) {
  for (const Ventana& v : kVentanas) {
    SCOPED_TRACE(v.item);
    const std::string t = v.tabla;
    // Row 2 is the only retired one. This lets the browse show whether retired rows are listed.
    exec("INSERT INTO " + t + " (" + v.clave +
         ", descripcion, status) VALUES (1, 'UNO', 'A'), (2, 'DOS', 'B'),"
         " (3, 'TRES', 'A'), (4, 'CUATRO', 'A')");
    auto& w = abre(v);
    EXPECT_EQ(w.Caption(), v.caption);
    EXPECT_TRUE(Publico::vg_VentanaAbierta);
    // At opening both boxes are empty and the status box is checked.
    EXPECT_EQ(campos(w), "||A") << "nothing shown at the opening";
    const bool soloActivas = t == "g_actividades";
    driver_.press(w.txt_numeros, forms::vbKeyPageDown);
    // From the opening state one PageDown shows the second listed row. That is 2, or 3 for
    // activities, whose browse skips the retired row.
    EXPECT_EQ(campos(w), soloActivas ? "3|TRES|A" : "2|DOS|B");
    driver_.press(w.txt_numeros, forms::vbKeyPageUp);
    EXPECT_EQ(campos(w), "1|UNO|A");
    driver_.press(w.txt_numeros, forms::vbKeyPageUp);
    EXPECT_EQ(campos(w), "1|UNO|A") << "clamped at the first row";
    // The keys go to the window itself, five times over four rows, and the browse stays on the
    // last row.
    for (int i = 0; i < 5; ++i) driver_.press(w, forms::vbKeyPageDown);
    EXPECT_EQ(campos(w), "4|CUATRO|A") << "clamped at the last row";
    cierra(w);
    EXPECT_FALSE(Publico::vg_VentanaAbierta);
    // The table is emptied and the window reopened, so PageDown meets an empty list.
    exec("DELETE FROM " + t);
    auto& vacia = abre(v);
    driver_.press(vacia, forms::vbKeyPageDown);
    EXPECT_EQ(campos(vacia), "||A") << "an empty list shows nothing";
    cierra(vacia);
  }
}

TEST_F(CatalogWindows, AKeyLooksUpItsRowAndANewOneIsSavedCleaned) {
  // Each window's not-found text, in the order of `kVentanas`, taken with `i`.
  const char* noExiste[] = {"La Clave No Existe...", "La Clave No existe...", "La Clave no Existe...",
                            "La Clave No existe...", "La Clave No Existe...", "La Clave No Existe..."};
  int i = 0;
  for (const Ventana& v : kVentanas) {
    SCOPED_TRACE(v.item);
    const std::string t = v.tabla;
    exec("INSERT INTO " + t + " (" + v.clave + ", descripcion, status) VALUES (5, 'RETIRADA', 'B')");
    // With the sequence at 5, the new row saved below gets key 6.
    exec("SELECT setval(pg_get_serial_sequence('" + t + "', '" + v.clave + "'), 5)");
    auto& w = abre(v);
    buscaClave(w, "5");
    // A found key sets the frame caption to "Existe" and fills the fields, retired status
    // included.
    EXPECT_EQ(w.frm_catalogos.Caption(), "Existe");
    EXPECT_EQ(campos(w), "5|RETIRADA|B");
    // The box is queued before key 9 is typed, because key 9 has no row.
    driver_.expectBox(noExiste[i++], forms::vbInformation);
    buscaClave(w, "9");
    EXPECT_EQ(w.ActiveControl(), &w.txt_numeros) << "the focus stays in the key box";
    // After a failed look-up the description still shows the last row found.
    EXPECT_EQ(w.txt_catalogos.Text(), "RETIRADA");
    buscaClave(w, "5");
    // Checking the status box and saving reactivates the retired row.
    driver_.check(w.chkStatus, true);
    guarda(w);
    EXPECT_EQ(valor("SELECT status FROM " + t + " WHERE " + v.clave + " = 5"), "A") << "made active again";

    // Key 0 puts the window in "Nuevo" mode.
    buscaClave(w, "0");
    EXPECT_EQ(w.frm_catalogos.Caption(), "Nuevo");
    // Blanks are trimmed, '-' and '/' dropped and letters capitalised: " visita-de/seguimiento "
    // is saved as "VISITADESEGUIMIENTO".
    driver_.retype(w.txt_catalogos, " visita-de/seguimiento ");
    if (t == "g_actividades") driver_.choose(w.cmb_Tipo, "P - PostVenta");
    const auto cajas = driver_.boxes().size();
    guarda(w);
    // The question is the only box, so a successful save shows no message of its own.
    EXPECT_EQ(driver_.boxes().size(), cajas + 1) << "only the question";
    EXPECT_EQ(valor("SELECT descripcion || ' ' || status FROM " + t + " WHERE " + v.clave + " = 6"),
              "VISITADESEGUIMIENTO A");
    if (t == "g_actividades") {
      EXPECT_EQ(valor("SELECT tipo FROM g_actividades WHERE idactividad = 6"), "P");
    }
    // After the save the fields are cleared and the frame caption is emptied.
    EXPECT_EQ(campos(w), "||A") << "cleared";
    EXPECT_EQ(w.frm_catalogos.Caption(), "");

    // A description of blanks alone counts as missing, and the focus returns to the description
    // box.
    driver_.retype(w.txt_catalogos, "   ");
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(w.SSRibbon1[2]);
    EXPECT_EQ(w.ActiveControl(), &w.txt_catalogos);
    cierra(w);
  }
}

TEST_F(CatalogWindows, TheQuotationActivityAndTheFixedStatusesAreProtected) {
  exec(
      "INSERT INTO g_actividades (idactividad, descripcion) VALUES (2, "
      "'COTIZACION');"
      "INSERT INTO v_statusproceso (idstatusp, descripcion) VALUES (1, "
      "'INICIAL'), (2, 'FINALIZADO'),"
      " (3, 'CONTACTADO')");
  // Activity 2 is protected. Emptying its description first brings the missing-information box, so
  // the empty check runs before the protection check.
  auto& a = abre(kVentanas[1]);
  buscaClave(a, "2");
  driver_.clear(a.txt_catalogos);
  driver_.expectBox("Falta Información...", forms::vbInformation);
  driver_.click(a.SSRibbon1[2]);
  // Only once there is text does the edit refusal appear. The delete on ribbon button 0 is refused
  // as well.
  driver_.type(a.txt_catalogos, "X");
  driver_.expectBox("Este Registro no se puede Editar...", forms::vbExclamation);
  driver_.click(a.SSRibbon1[2]);
  driver_.expectBox("Este Registro no se puede Eliminar...", forms::vbExclamation);
  driver_.click(a.SSRibbon1[0]);
  cierra(a);
  // The protected activity's description is unchanged.
  EXPECT_EQ(valor("SELECT descripcion FROM g_actividades"), "COTIZACION");

  auto& s = abre(kVentanas[4]);
  // Statuses 1 and 2 both refuse editing and deletion with critical boxes, while status 3 can be
  // deleted.
  for (const char* clave : {"1", "2"}) {
    buscaClave(s, clave);
    driver_.clear(s.txt_catalogos);
    driver_.expectBox("El Registro Seleccionado No Puede Ser modificado", forms::vbCritical);
    driver_.click(s.SSRibbon1[2]);
    driver_.expectBox("El Registro Seleccionado no puede ser Eliminado", forms::vbCritical);
    driver_.click(s.SSRibbon1[0]);
  }
  buscaClave(s, "3");
  driver_.expectBox("Desea Eliminar este Registro?", forms::vbQuestion, forms::vbYes);
  driver_.click(s.SSRibbon1[0]);
  buscaClave(s, "0");
  // With the window on a new row there is nothing to delete.
  driver_.expectBox("No hay Nada que Eliminar...", forms::vbInformation);
  driver_.click(s.SSRibbon1[0]);
  cierra(s);
  // Only status 3 was removed.
  EXPECT_EQ(valor("SELECT string_agg(idstatusp::text, ',' ORDER BY idstatusp) "
                  "FROM v_statusproceso"),
            "1,2");
}

TEST_F(CatalogWindows, AReasonKeepsItsKindAndAnActivityItsType) {
  exec(
      "INSERT INTO v_motivos (idmotivo, descripcion, tipo) VALUES (1, "
      "'PRECIO', 'C');"
      "INSERT INTO g_actividades (idactividad, descripcion, tipo) VALUES (4, "
      "'LLAMADA A TALLER', 'P')");
  auto& m = abre(kVentanas[0]);
  // At opening the first option is selected.
  EXPECT_TRUE(m.opt_Tipo[0].Value()) << "\"Venta Realizada\" at the opening";
  buscaClave(m, "1");
  // A reason of kind 'C' shows as the second option, "Venta Caida".
  EXPECT_TRUE(m.opt_Tipo[1].Value());
  EXPECT_EQ(m.opt_Tipo[1].Caption(), "Venta Caida");
  guarda(m);
  // Saving without touching the option keeps kind 'C', and afterwards the first option is selected
  // again.
  EXPECT_EQ(valor("SELECT tipo FROM v_motivos"), "C");
  EXPECT_TRUE(m.opt_Tipo[0].Value()) << "cleared";
  cierra(m);

  auto& a = abre(kVentanas[1]);
  buscaClave(a, "4");
  // Type 'P' shows as "P - PostVenta" and stays 'P' when only the description changes.
  EXPECT_EQ(a.cmb_Tipo.Text(), "P - PostVenta");
  driver_.retype(a.txt_catalogos, "llamada al taller");
  guarda(a);
  EXPECT_EQ(valor("SELECT descripcion || ' ' || tipo FROM g_actividades"), "LLAMADA AL TALLER P");
  cierra(a);
}

TEST_F(CatalogWindows, ASaveTheDatabaseRefusesKeepsTheFields) {
  // A trigger raises an error on every insert into `v_otrasmarcas`, so the database refuses any
  // save there.
  exec(
      "CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$"
      " BEGIN RAISE EXCEPTION 'marca rechazada'; END $$;"
      "CREATE TRIGGER rechaza BEFORE INSERT ON v_otrasmarcas FOR EACH ROW "
      "EXECUTE FUNCTION rechaza()");
  auto& w = abre(kVentanas[5]);
  buscaClave(w, "0");
  driver_.type(w.txt_catalogos, "MAZDA");
  driver_.expectBox("Desea Grabar esta Información?", forms::vbQuestion, forms::vbYes);
  // OK is queued for the critical box that follows the Yes to the save question.
  driver_.answer(forms::vbOK);
  driver_.click(w.SSRibbon1[2]);
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_NE(driver_.lastBox().prompt.find("marca rechazada"), std::string::npos) << driver_.lastBox().prompt;
  // After the refusal the typed text and the "Nuevo" caption remain, and no row was written.
  EXPECT_EQ(w.txt_catalogos.Text(), "MAZDA") << "the fields stay for another try";
  EXPECT_EQ(w.frm_catalogos.Caption(), "Nuevo");
  EXPECT_EQ(valor("SELECT count(*) FROM v_otrasmarcas"), "0");
  cierra(w);
}

TEST_F(CatalogWindows, NoAtTheClosingQuestionKeepsTheWindowAndTheGuard) {
  auto& w = abre(kVentanas[2]);
  driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
  // Escape asks the closing question. No keeps the window shown and the open-window flag set.
  driver_.pressEscape(w);
  EXPECT_TRUE(w.isShown());
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  cierra(w);
  EXPECT_FALSE(w.isShown());
}

}  // namespace
