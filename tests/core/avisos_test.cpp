// The version notices: the list of the module's active notices and the notice window in which a
// level-1 user adds, changes, blocks and deletes them, and everybody else reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frm_lista_cambios.h"
#include "tests/core/escritorio.h"

namespace {

// Fixture for the notice tests; helpers either seed g_notas_version directly or drive the list and
// detail windows through driver_, and each test reads the outcome back from the database with
// valor.
class Avisos : public zen::testing::Escritorio {
 protected:
  // A notice of module "D" unless told; dates are days from the server's date.
  std::string aviso(const std::string& titulo, int fecha, int vigencia, const std::string& status = "A",
                    const std::string& url = "", const std::string& modulo = "D") {
    // RETURNING hands back the new row's id, which is returned as text so tests can splice it into
    // WHERE clauses or pass it to std::stoi. fecha and vigencia are day offsets added in SQL to
    // the base day, so aviso("x", -2, 30) stores a date two days before the server's date and a
    // validity thirty days after it. Observaciones and referencias are fixed or derived from the
    // title.
    return *database_.scalar(
        "INSERT INTO g_notas_version (modulo, status, fecha, titulo, observaciones, referencias, vigencia, url)"
        " VALUES ('" + modulo + "', '" + status + "', DATE '2024-06-14' + " + std::to_string(fecha) + ", '" + titulo +
        "', 'Detalle de " + titulo + "', 'Circular 1', DATE '2024-06-14' + " + std::to_string(vigencia) + ", '" + url +
        "') RETURNING id");
  }

  // Shows the list and returns the instance that forms::instance holds, so tests drive the same
  // object the window code uses.
  frm_lista_cambios& lista() {
    forms::get<frm_lista_cambios>().Show();
    return forms::instance<frm_lista_cambios>();
  }
  // The titles the list shows, top to bottom.
  static std::vector<std::string> titulos(frm_lista_cambios& w) {
    std::vector<std::string> r;
    // Column 1 of the list's array is the title, and rowCount bounds the loop, so an empty list
    // gives an empty vector; BlockingAndDeletingAskFirst relies on that.
    for (int i = 0; i < w.TDBList1.rowCount(); ++i) r.push_back(w.TDBList1.Array()->Value(i, 1).toString());
    return r;
  }
  // Opens the notice of list row `fila` with "Ver Detalle".
  frm_cambios_ver& verDetalle(frm_lista_cambios& w, int fila) {
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function and this one
    // returns a reference. A failed choice or click is still recorded, and the instance is
    // returned anyway.
    EXPECT_TRUE(driver_.choose(w.TDBList1, fila));
    EXPECT_TRUE(driver_.click(w.Command1[1]));
    return forms::instance<frm_cambios_ver>();
  }
  // The box holds `texto` as the person leaves it.
  void escribe(forms::TextBox& caja, const std::string& texto) {
    // An empty text is cleared rather than retyped, so a case can leave one box blank while the
    // others are rewritten.
    if (texto.empty())
      driver_.clear(caja);
    else
      driver_.retype(caja, texto);
  }
  // Joins every stored column with '|' in a fixed order, so one string comparison checks the whole
  // row. concat_ws skips NULLs, but an empty url still adds a separator, which is why a row
  // without a link ends in '|'.
  std::string fila(const std::string& id) {
    return valor("SELECT concat_ws('|', modulo, status, fecha, titulo, observaciones, referencias, vigencia, url)"
                 " FROM g_notas_version WHERE id = " + id);
  }
};

// Of the four rows seeded, the blocked one (status B) and the one of module V must stay out. The
// two left come newest first: the notice dated -2 comes before the one dated -30. Column 0 shows
// the date as dia formats it, and column 2 shows "Vigente".
TEST_F(Avisos, TheListHoldsTheModulesActiveNoticesNewestFirst) {
  aviso("Versión 1.8", -30, 10);
  aviso("Versión 1.9", -2, 30);
  aviso("Bloqueado", -1, 30, "B");
  aviso("Otro módulo", 0, 30, "A", "", "V");
  auto& w = lista();
  EXPECT_EQ(w.Caption(), "Avisos a Usuarios");
  EXPECT_EQ(titulos(w), (std::vector<std::string>{"Versión 1.9", "Versión 1.8"}));
  const forms::XArray& a = *w.TDBList1.Array();
  EXPECT_EQ(a(0, 0).toString(), dia(-2));
  EXPECT_EQ(a(0, 2).toString(), "Vigente");
  std::vector<std::string> encabezados;
  for (int i = 0; i < 4; ++i) encabezados.push_back(w.TDBList1.ColumnCaption(i));
  EXPECT_EQ(encabezados, (std::vector<std::string>{"Fecha", "Aviso", "Status", "Numero"}));
  // The caption holds two spaces between its words, and the check keeps them.
  EXPECT_EQ(w.Command1[3].Caption(), "Actualizar  Lista");
}

// The default level here is the one that shows "Nuevo"; AnyOtherLevelOnlyReads sets level 3 to
// hide it.
TEST_F(Avisos, ALevelOneUserAddsANoticeThatTheListShowsAfterItIsUpdated) {
  aviso("Versión 1.8", -30, 10);
  auto& w = lista();
  ASSERT_TRUE(w.Command1[0].Visible());
  ASSERT_TRUE(driver_.click(w.Command1[0]));  // "Nuevo"
  auto& v = forms::instance<frm_cambios_ver>();
  ASSERT_TRUE(v.isShown());
  EXPECT_FALSE(v.isModal());
  // A new notice starts with its status box locked on "Nuevo", a date of day 0 and a validity of
  // day 1. Only the save button is offered.
  EXPECT_EQ(v.txt_catalogos[3].Text(), "Nuevo");
  EXPECT_FALSE(v.txt_catalogos[3].Enabled());
  EXPECT_EQ(v.txt_fechas[0].Text(), dia(0));
  EXPECT_EQ(v.txt_fechas[1].Text(), dia(1));
  EXPECT_TRUE(v.cmd_cambios[0].Visible());
  EXPECT_FALSE(v.cmd_cambios[1].Visible()) << "nothing to delete yet";
  EXPECT_FALSE(v.cmd_cambios[2].Visible()) << "nothing to block yet";

  // The texts carry single quotes, and the row check below proves that they are stored unchanged.
  driver_.type(v.txt_catalogos[0], "Cierre de mes");
  driver_.type(v.txt_catalogos[1], "Los planes de O'Brien se cierran el día 30.");
  driver_.type(v.txt_catalogos[2], "Circular 'A'");
  // Replies are queued before the click, in the order the boxes appear: Yes to the save question,
  // then OK to the success box, which is the last box shown.
  driver_.answer(forms::vbYes, "¿Desea Guardar el Nuevo Aviso?");
  driver_.answer(forms::vbOK, "Se Grabaron Correctamente los Datos");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[0]));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbInformation);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  EXPECT_FALSE(forms::isLoaded<frm_cambios_ver>()) << "it closes itself";
  // The row just added is taken as the largest id.
  const std::string id = valor("SELECT max(id) FROM g_notas_version");
  // Module D, status A, the date of day 0 and the validity of day 1 as set by default; the empty
  // url leaves the trailing separator.
  EXPECT_EQ(fila(id), "D|A|2024-06-14|Cierre de mes|Los planes de O'Brien se cierran el día 30.|Circular 'A'|2024-06-15|");

  // The list changes only when "Actualizar  Lista" (Command1[3]) reloads it. The new notice, dated
  // day 0, then sorts before the one dated -30.
  EXPECT_EQ(titulos(w), (std::vector<std::string>{"Versión 1.8"})) << "the list is not refreshed by the save";
  ASSERT_TRUE(driver_.click(w.Command1[3]));
  EXPECT_EQ(titulos(w), (std::vector<std::string>{"Cierre de mes", "Versión 1.8"}));
}

TEST_F(Avisos, AnyOtherLevelOnlyReads) {
  // Level 3 hides "Nuevo". The detail window shows status A as "Activo", hides save, delete and
  // block (0 to 2), and keeps only "Salir" (3). Its text and date boxes refuse typing.
  Publico::vg_Nivel = 3;
  aviso("Versión 1.9", -2, 30);
  auto& w = lista();
  EXPECT_FALSE(w.Command1[0].Visible());
  auto& v = verDetalle(w, 0);
  ASSERT_TRUE(v.isShown());
  EXPECT_EQ(v.txt_catalogos[0].Text(), "Versión 1.9");
  EXPECT_EQ(v.txt_catalogos[3].Text(), "Activo");
  for (int i = 0; i <= 2; ++i) EXPECT_FALSE(v.cmd_cambios[i].Visible()) << i;
  EXPECT_TRUE(v.cmd_cambios[3].Visible());
  driver_.cannotType(v.txt_catalogos[0], "otro");
  driver_.cannotType(v.txt_fechas[1], "01/01/2030");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[3]));  // "Salir"
  EXPECT_FALSE(forms::isLoaded<frm_cambios_ver>());
}

// "Uno" (-1) is newer than "Dos" (-2), so it is list row 0. While its window is open, opening
// "Dos" and pressing "Nuevo" only bring the same window forward. Saving then changes "Uno" alone,
// and the row count stays 2.
TEST_F(Avisos, TheOpenNoticeWindowKeepsItsNoticeWhenTheListOpensAnother) {
  const std::string uno = aviso("Uno", -1, 30);
  const std::string dos = aviso("Dos", -2, 30);
  auto& w = lista();
  auto& v = verDetalle(w, 0);  // "Uno", the newest
  ASSERT_EQ(v.txt_catalogos[0].Text(), "Uno");

  // The reference returned here is discarded, because it is the same window as v; the EXPECTs
  // inside verDetalle still run.
  verDetalle(w, 1);                            // "Dos" chosen in the list
  ASSERT_TRUE(driver_.click(w.Command1[0]));   // and "Nuevo" too
  EXPECT_EQ(v.txt_catalogos[0].Text(), "Uno") << "brought forward, not loaded again";

  driver_.retype(v.txt_catalogos[0], "Uno corregido");
  // The question for an existing notice differs from the one for a new notice.
  driver_.answer(forms::vbYes, "¿Desea Guardar los Cambios en el Aviso?");
  driver_.answer(forms::vbOK, "Se Grabaron Correctamente los Datos");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[0]));
  EXPECT_EQ(valor("SELECT titulo FROM g_notas_version WHERE id = " + uno), "Uno corregido");
  EXPECT_EQ(valor("SELECT titulo FROM g_notas_version WHERE id = " + dos), "Dos");
  EXPECT_EQ(valor("SELECT count(*) FROM g_notas_version"), "2");
}

// In each pass all three texts are rewritten, so a blank from an earlier case does not carry into
// the next. A missing text gives an information box. Only the last case sets a validity, one day
// before the server's date; it is refused with a critical icon, and the icon choice follows
// c.vigencia.
TEST_F(Avisos, TheSaveRefusesMissingTextsAndANewNoticeAlreadyOutOfDate) {
  auto& w = lista();
  ASSERT_TRUE(driver_.click(w.Command1[0]));
  auto& v = forms::instance<frm_cambios_ver>();
  struct Caso {
    const char *titulo, *explicacion, *referencias, *vigencia, *mensaje;
  } casos[] = {
      {"", "Texto", "Ref", nullptr, "Falta Información....Verifique"},
      {"Título", "", "Ref", nullptr, "Falta Información....Verifique"},
      {"Título", "Texto", "", nullptr, "Falta Información....Verifique"},
      {"Título", "Texto", "Ref", "13/06/2024", "Fecha Incorrecta..."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    escribe(v.txt_catalogos[0], c.titulo);
    escribe(v.txt_catalogos[1], c.explicacion);
    escribe(v.txt_catalogos[2], c.referencias);
    if (c.vigencia) driver_.retype(v.txt_fechas[1], c.vigencia);
    driver_.answer(forms::vbOK, c.mensaje);
    ASSERT_TRUE(driver_.click(v.cmd_cambios[0]));
    EXPECT_EQ(driver_.lastBox().icon, c.vigencia ? forms::vbCritical : forms::vbInformation);
    EXPECT_TRUE(v.isShown());
  }
  // The last refusal leaves focus in the validity box, and nothing has been stored.
  EXPECT_TRUE(v.txt_fechas[1].hasFocus());
  EXPECT_EQ(valor("SELECT count(*) FROM g_notas_version"), "0");

  // Blanks are text, and a validity of today is in date; No keeps everything as it was.
  driver_.retype(v.txt_catalogos[0], "   ");
  // A title of only blanks counts as text, and a validity equal to the server's date is accepted.
  // Answering No keeps the window and its texts, and the next click with Yes saves.
  driver_.retype(v.txt_fechas[1], "14/06/2024");
  driver_.answer(forms::vbNo, "¿Desea Guardar el Nuevo Aviso?");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[0]));
  EXPECT_TRUE(v.isShown());
  EXPECT_EQ(v.txt_catalogos[1].Text(), "Texto");
  driver_.answer(forms::vbYes).answer(forms::vbOK, "Se Grabaron Correctamente los Datos");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[0]));
  // The stored title keeps its three blanks, and the validity is the server's date.
  EXPECT_EQ(valor("SELECT titulo || '|' || vigencia FROM g_notas_version"), "   |2024-06-14");
}

TEST_F(Avisos, ADateFieldLeftWithoutADateTakesTheServersDateBack) {
  auto& w = lista();
  ASSERT_TRUE(driver_.click(w.Command1[0]));
  auto& v = forms::instance<frm_cambios_ver>();
  // The text is not a real date. Once focus leaves the box, it holds the server's date (dia(0))
  // instead of the default next-day validity.
  driver_.retype(v.txt_fechas[1], "31/02/20");
  driver_.focus(v.txt_catalogos[0]);
  EXPECT_EQ(v.txt_fechas[1].Text(), dia(0));
}

// Each case opens an existing notice by id and changes only its validity. The saved status depends
// on the validity compared with the server's date: today or later keeps A, and yesterday gives B.
// The activation date plays no part; for example, -40 with a validity of +5 stays A.
TEST_F(Avisos, AChangedNoticeIsSavedActiveOrBlockedByItsValidity) {
  struct Caso {
    int fecha, vigencia;
    const char* status;
  } casos[] = {
      {-40, 5, "A"},  // activated long ago, still valid: stays active
      {-1, 0, "A"},   // valid through today
      {-5, -1, "B"},  // its validity passed yesterday
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.vigencia);
    const std::string id = aviso("Aviso", c.fecha, 30);
    // vg_IdAviso picks the notice the detail window loads, so it is set before Show.
    Publico::vg_IdAviso = std::stoi(id);
    auto& v = forms::get<frm_cambios_ver>();
    v.Show();
    driver_.retype(v.txt_fechas[1], dia(c.vigencia));
    driver_.answer(forms::vbYes).answer(forms::vbOK);
    ASSERT_TRUE(driver_.click(v.cmd_cambios[0]));
    // The expected validity is computed by the database from the same base day, so the date text
    // has the same format on both sides.
    EXPECT_EQ(valor("SELECT status || '|' || vigencia FROM g_notas_version WHERE id = " + id),
              std::string(c.status) + "|" + valor("SELECT (DATE '2024-06-14' + " + std::to_string(c.vigencia) + ")::text"));
  }
}

TEST_F(Avisos, BlockingAndDeletingAskFirst) {
  const std::string id = aviso("Aviso", -1, 30);
  auto& w = lista();
  auto& v = verDetalle(w, 0);
  ASSERT_TRUE(v.cmd_cambios[2].Visible());
  // No leaves the status at A. Yes sets B, reports the update, closes the window, and after a
  // refresh the notice is gone from the list.
  driver_.answer(forms::vbNo, "Desea Bloquear El Aviso Actual?");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[2]));
  EXPECT_EQ(valor("SELECT status FROM g_notas_version"), "A");
  driver_.answer(forms::vbYes, "Desea Bloquear El Aviso Actual?")
      .answer(forms::vbOK, "Se Actualizó Correctamente el Registro");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[2]));
  EXPECT_EQ(valor("SELECT status FROM g_notas_version"), "B");
  EXPECT_FALSE(forms::isLoaded<frm_cambios_ver>());
  ASSERT_TRUE(driver_.click(w.Command1[3]));
  EXPECT_TRUE(titulos(w).empty()) << "a blocked notice leaves the list";

  // The blocked notice is no longer in the list, so it is reopened by id, and the delete button is
  // clicked through the earlier reference v.
  Publico::vg_IdAviso = std::stoi(id);
  forms::get<frm_cambios_ver>().Show();
  driver_.answer(forms::vbYes, "Desea Eliminar El Aviso Actual?").answer(forms::vbOK, "Se Eliminó Correctamente el Registro");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[1]));
  EXPECT_EQ(valor("SELECT count(*) FROM g_notas_version"), "0");
}

TEST_F(Avisos, ANoticeGoneIsSaidAndItsWindowDoesNotStay) {
  aviso("Aviso", -1, 30);
  auto& w = lista();
  // The row is removed after the list has loaded, so the list still offers it. Opening it shows
  // the not-found box with no icon and the default title, and no detail window stays loaded.
  database_.exec("DELETE FROM g_notas_version");
  driver_.answer(forms::vbOK, "No Existe el Registro Indicado en la Tabla: # ");
  verDetalle(w, 0);
  EXPECT_EQ(driver_.lastBox().icon, 0);
  EXPECT_EQ(driver_.lastBox().title, "Zentrolia") << "no title of its own";
  EXPECT_FALSE(forms::isLoaded<frm_cambios_ver>());
}

TEST_F(Avisos, ANoticeGoneWhileItsWindowIsOpenIsNotReportedAsSaved) {
  Publico::vg_IdAviso = std::stoi(aviso("Aviso", -1, 30));
  auto& v = forms::get<frm_cambios_ver>();
  v.Show();
  // The row is removed while its window is open. Saving then gives the not-found box instead of
  // the success box, the window closes, and the table stays empty, so the save does not insert the
  // notice again.
  database_.exec("DELETE FROM g_notas_version");
  driver_.answer(forms::vbYes).answer(forms::vbOK, "No Existe el Registro Indicado en la Tabla: # ");
  ASSERT_TRUE(driver_.click(v.cmd_cambios[0]));
  EXPECT_FALSE(driver_.sawBox("Se Grabaron Correctamente los Datos"));
  EXPECT_FALSE(forms::isLoaded<frm_cambios_ver>());
  EXPECT_EQ(valor("SELECT count(*) FROM g_notas_version"), "0");
}

TEST_F(Avisos, TheDownloadLinkShowsOnlyOnRowsThatHaveOneAndOpensIt) {
  // Row 0 is the newer notice, which has no url, so the download label stays hidden until row 1 is
  // chosen. Clicking the label opens that url once with the verb "open".
  aviso("Sin liga", -1, 30);
  aviso("Con liga", -3, 30, "A", "http://intranet/zentrolia/manual.pdf");
  auto& w = lista();
  ASSERT_TRUE(driver_.choose(w.TDBList1, 0));
  EXPECT_FALSE(w.lbl_descarga.Visible());
  ASSERT_TRUE(driver_.choose(w.TDBList1, 1));
  EXPECT_TRUE(w.lbl_descarga.Visible());
  ASSERT_TRUE(driver_.click(w.lbl_descarga));
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(driver_.openedDocuments()[0].target, "http://intranet/zentrolia/manual.pdf");
  EXPECT_EQ(driver_.openedDocuments()[0].verb, "open");
}

TEST_F(Avisos, F4InTheListOpensTheChosenNoticesDocumentsAndInTheButtonsNothing) {
  aviso("Sin liga", -1, 30);
  aviso("Con liga", -3, 30, "A", "http://intranet/zentrolia/manual.pdf");
  auto& w = lista();
  // The list starts with focus. In the first pass no row is chosen and in the second row 0 is
  // chosen, so F4 opens nothing in either. Down after each pass leaves row 1 chosen.
  ASSERT_TRUE(w.TDBList1.hasFocus());
  // No row chosen yet, then the first one, which has no documents: F4 opens nothing.
  for (int fila = 0; fila < 2; ++fila) {
    ASSERT_TRUE(driver_.press(w, forms::vbKeyF4));
    EXPECT_TRUE(driver_.openedDocuments().empty());
    EXPECT_FALSE(w.lbl_descarga.Visible());
    ASSERT_TRUE(driver_.press(w, forms::vbKeyDown));
  }
  ASSERT_TRUE(w.lbl_descarga.Visible());
  EXPECT_EQ(w.lbl_descarga.Caption(), "Documentos de Descarga");
  EXPECT_EQ(w.lbl_descarga.ToolTipText(), "F4 en la lista");
  ASSERT_TRUE(driver_.press(w, forms::vbKeyF4));
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(driver_.openedDocuments()[0].target, "http://intranet/zentrolia/manual.pdf");
  // Alt+Down opens the documents again, as F4 does, and does not move the row.
  ASSERT_TRUE(driver_.press(w, forms::vbKeyDown, forms::vbAltMask));
  EXPECT_EQ(driver_.openedDocuments().size(), 2u);
  EXPECT_EQ(w.TDBList1.Row(), 1) << "Alt+Down moved no row";
  // On the buttons after the link ("Nuevo" for level 1, "Ver Detalle", "Actualizar  Lista") F4
  // opens nothing.
  for (int boton : {0, 1, 3}) {
    // Tab from the list reaches buttons 0, 1 and 3 in that order, and F4 adds no document on any
    // of them.
    SCOPED_TRACE(boton);
    ASSERT_TRUE(driver_.pressTab(w));
    ASSERT_TRUE(w.Command1[boton].hasFocus());
    ASSERT_TRUE(driver_.press(w, forms::vbKeyF4));
    EXPECT_EQ(driver_.openedDocuments().size(), 2u);
  }
  EXPECT_FALSE(forms::isLoaded<frm_cambios_ver>());
  // Its letter closes the list.
  ASSERT_TRUE(driver_.accessKey(w, 's'));
  EXPECT_FALSE(forms::isLoaded<frm_lista_cambios>());
}

TEST_F(Avisos, AReaderOpensANoticeWithEnterAndLeavesItByEscapeOrItsLetter) {
  Publico::vg_Nivel = 3;
  aviso("Versión 1.9", -2, 30);
  auto& w = lista();
  for (const char* salida : {"Escape", "Alt+S"}) {
    SCOPED_TRACE(salida);
    // Down chooses the notice in the list, which every opening fills again.
    ASSERT_TRUE(w.TDBList1.hasFocus());
    ASSERT_TRUE(driver_.press(w, forms::vbKeyDown));
    ASSERT_TRUE(driver_.pressEnter(w));
    auto& v = forms::instance<frm_cambios_ver>();
    ASSERT_TRUE(v.isShown());
    EXPECT_EQ(v.txt_catalogos[0].Text(), "Versión 1.9");
    ASSERT_TRUE(std::string(salida) == "Escape" ? driver_.pressEscape(v) : driver_.accessKey(v, 's'));
    EXPECT_FALSE(forms::isLoaded<frm_cambios_ver>());
  }
}

TEST_F(Avisos, AnEmptyListOpensNothingAndADatabaseErrorIsShownWithTheWindowKept) {
  auto& w = lista();
  // With no rows, both the button and the double-click return true but open nothing.
  EXPECT_TRUE(driver_.click(w.Command1[1]));
  EXPECT_TRUE(driver_.dblClick(w.TDBList1));
  EXPECT_FALSE(forms::isLoaded<frm_cambios_ver>());

  // Renaming the table makes the refresh fail. The error box's prompt must begin with the error
  // prefix (rfind at 0 is a prefix test), the list stays shown, and Escape then closes it.
  database_.exec("ALTER TABLE g_notas_version RENAME TO g_notas_version_fuera");
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.click(w.Command1[3]));
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_TRUE(w.isShown());
  ASSERT_TRUE(driver_.pressEscape(w));
  EXPECT_FALSE(forms::isLoaded<frm_lista_cambios>());
}

}  // namespace
