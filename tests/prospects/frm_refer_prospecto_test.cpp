// The prospect notes and references window over the test database: a note written, shown and
// deleted; the refusals of the panel; a save the database refuses; an edit that stays on the note
// it opened; the contact log, the linked customers and the models of interest; and its opening
// from the prospect entry window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/login_state.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_refer_prospecto.h"
#include "tests/prospects/contacto.h"

namespace {

// Prompt shown when the type or the text of a note is missing. Both refusals in the first test
// expect it, trailing dots included.
constexpr const char* kFalta = "Falta Información...";

// Each test starts with prospect 12, ROSA MEJIA, on top of the Contacto fixture.
class NotesWindow : public zen::testing::Contacto {
 protected:
  void SetUp() override {
    Contacto::SetUp();
    prospecto({.folio = 12, .nombre = "ROSA MEJIA"});
  }
  // Sets the folio on the shared form instance before showing it modally. The handler registered
  // with onModal runs the test's script while the window is up, then clicks Salir. If the window
  // never went modal, visto stays false and the test fails instead of passing silently. Afterwards
  // the window must also be unloaded.
  void abre(std::int32_t folio, const std::function<void(frm_refer_prospecto&)>& persona) {
    auto& w = forms::instance<frm_refer_prospecto>();
    w.iFolio = folio;
    bool visto = false;
    driver_.onModal<frm_refer_prospecto>([&](frm_refer_prospecto& r) {
      visto = true;
      persona(r);
      driver_.click(r.cmd_salir);
    });
    w.Show(forms::vbModal);
    EXPECT_TRUE(visto);
    EXPECT_FALSE(forms::isLoaded<frm_refer_prospecto>());
  }
  // Inserts a note as user OTRO, with fecha used both as its date and as ultcambio. A row the
  // window rewrote therefore shows up as USER1 with ultcambio 15/03/2024, and a row left alone
  // keeps OTRO and its own date.
  void nota(const std::string& fecha, const std::string& texto, const std::string& tipo,
            const std::string& status = "A", std::int32_t folio = 12) {
    sql("INSERT INTO v_prospec_notas (folio, fecha, usuario, nota, ultcambio, tipo, status)"
        " VALUES ($1, $2::date, 'OTRO', $3, $2::date, $4, $5)",
        {folio, fecha, texto, tipo, status});
  }
  // "Guardar" answered Yes.
  void guarda(frm_refer_prospecto& w) {
    // The box is queued before the click because it is raised during the click.
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_guardar);
  }
  // The browsing state: the note panel is hidden and Agregar, Editar and Eliminar are all enabled.
  static bool navegando(frm_refer_prospecto& w) {
    return !w.frm_Nota.Visible() && w.cmd_Agregar.Enabled() && w.cmd_Editar.Enabled() && w.cmd_eliminar.Enabled();
  }
  // Dumps the whole notes table as one string. Rows are joined by ';' in id order, and fields by
  // '|' as folio, nota, tipo, fecha, ultcambio, usuario, status. One comparison then checks every
  // column, including rows the window must leave untouched.
  std::string notas() const {
    return valor("SELECT string_agg(concat_ws('|', folio, nota, tipo, to_char(fecha, 'DD/MM/YYYY'),"
                 " to_char(ultcambio, 'DD/MM/YYYY'), usuario, status), ';' ORDER BY id) FROM v_prospec_notas");
  }
};

TEST_F(NotesWindow, ANoteIsWrittenShownAndDeleted) {
  abre(12, [&](frm_refer_prospecto& w) {
    EXPECT_EQ(w.Caption(), "Notas y Referencias de Prospectos");
    EXPECT_EQ(w.lbl_prospecto.Caption(), "12 - ROSA MEJIA");
    EXPECT_EQ(w.tab_Prospectos.Tab(), 0);
    EXPECT_TRUE(navegando(w));
    // No notes: nothing to modify, and a delete does nothing at all.
    driver_.expectBox("No existe ninguna Nota por Modificar", forms::vbInformation);
    driver_.click(w.cmd_Editar);
    // The box count is taken before and after the click: with no notes, Eliminar raises no box at
    // all, not even a confirmation.
    const auto cajas = driver_.boxes().size();
    driver_.click(w.cmd_eliminar);
    EXPECT_EQ(driver_.boxes().size(), cajas);

    driver_.click(w.cmd_Agregar);
    EXPECT_TRUE(w.frm_Nota.Visible());
    EXPECT_FALSE(w.cmd_Agregar.Enabled());
    // A new note is dated 15/03/2024, the same date later stored as its ultcambio.
    EXPECT_EQ(w.txt_fecha.Value().toDate(), *vb::Date::fromParts(2024, 3, 15));
    EXPECT_EQ(w.ActiveControl(), &w.cmb_TipoNota);
    // Neither a type nor a text: each asked for with its focus.
    driver_.expectBox(kFalta, forms::vbInformation);
    driver_.click(w.cmd_guardar);
    // First refusal: no type chosen, so the focus stays on the type combo.
    EXPECT_EQ(w.ActiveControl(), &w.cmb_TipoNota);
    driver_.choose(w.cmb_TipoNota, "Queja");
    // A text of only spaces counts as missing, so the second refusal moves the focus to the text
    // box.
    driver_.type(w.txt_Notas, "   ");
    driver_.expectBox(kFalta, forms::vbInformation);
    driver_.click(w.cmd_guardar);
    EXPECT_EQ(w.ActiveControl(), &w.txt_Notas);
    driver_.clear(w.txt_Notas);
    driver_.type(w.txt_Notas, "nota: cliente-vip / 'urgente'");
    // Letters are upper-cased as they are typed.
    EXPECT_EQ(w.txt_Notas.Text(), "NOTA: CLIENTE-VIP / 'URGENTE'");
    // No keeps the panel as it is.
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
    driver_.click(w.cmd_guardar);
    EXPECT_TRUE(w.frm_Nota.Visible());
    guarda(w);
    EXPECT_TRUE(navegando(w));
    EXPECT_EQ(w.txt_Notas.Text(), "");
    // After a save the panel text is emptied and the focus returns to Agregar, ready for another
    // note.
    EXPECT_EQ(w.ActiveControl(), &w.cmd_Agregar);
    ASSERT_EQ(w.gridNotas.rowCount(), 1);
    // The type column shows the stored code with the list item's text, as in "Q-UEJA" for Queja.
    EXPECT_EQ(w.gridNotas.cellText(0, 0), "Q-UEJA");
    // The saved text loses ':', '-', '/' and the quotes. "NOTA: CLIENTE-VIP / 'URGENTE'" becomes
    // "NOTA CLIENTEVIP  URGENTE", where " / " leaves two spaces.
    EXPECT_EQ(w.gridNotas.cellText(0, 1), "NOTA CLIENTEVIP  URGENTE");
    EXPECT_EQ(w.gridNotas.cellText(0, 2), "15/03/2024");

    driver_.expectBox("Confirma que desea Eliminar la Nota?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_eliminar);
    // The note leaves the grid, yet it stays in the table with status B and usuario USER1, as the
    // check after the window closes shows.
    EXPECT_EQ(w.gridNotas.rowCount(), 0);
  });
  EXPECT_EQ(notas(), "12|NOTA CLIENTEVIP  URGENTE|Q|15/03/2024|15/03/2024|USER1|B");
}

TEST_F(NotesWindow, AnEditSavesTheNoteItOpenedWhicheverRowIsClickedAfter) {
  nota("2024-03-01", "PRIMERA", "G");
  nota("2024-03-05", "SEGUNDA", "X");  // a type of no list item
  // Status B: this note must be hidden from the grid and left as it is.
  nota("2024-03-03", "BORRADA", "P", "B");
  abre(12, [&](frm_refer_prospecto& w) {
    ASSERT_EQ(w.gridNotas.rowCount(), 2) << "the deleted note is hidden";
    EXPECT_EQ(w.gridNotas.cellText(0, 0), "G-SEGUIMIENTO");
    EXPECT_EQ(w.gridNotas.cellText(1, 0), "") << "a type of no list item shows nothing";
    // The second note: no type to select, so it cannot be saved until one is chosen.
    driver_.clickCell(w.gridNotas, 1, 1);
    driver_.click(w.cmd_Editar);
    // Type X matches no list item, so nothing is selected and Guardar would refuse it for a
    // missing type.
    EXPECT_EQ(w.cmb_TipoNota.ListIndex(), -1);
    EXPECT_EQ(w.txt_Notas.Text(), "SEGUNDA");
    EXPECT_EQ(w.txt_fecha.Value().toDate(), *vb::Date::fromParts(2024, 3, 5));
    // Cancel goes back to browsing and writes nothing; SEGUNDA is unchanged in the final dump.
    driver_.click(w.cmd_cancelar);
    EXPECT_TRUE(navegando(w));

    driver_.clickCell(w.gridNotas, 0, 1);
    driver_.click(w.cmd_Editar);
    EXPECT_EQ(w.cmb_TipoNota.Text(), "Seguimiento");
    EXPECT_EQ(w.txt_Notas.Text(), "PRIMERA");
    // Clicking another row while editing does not switch the note the panel will save.
    driver_.clickCell(w.gridNotas, 1, 1);  // another row: the panel keeps its note
    driver_.choose(w.cmb_TipoNota, "Perfil");
    driver_.retype(w.txt_Notas, "primera corregida");
    guarda(w);
    EXPECT_EQ(w.gridNotas.cellText(0, 1), "PRIMERA CORREGIDA");
  });
  // Only PRIMERA is rewritten. It gets type P and user USER1, ultcambio moves to 15/03/2024, and
  // its date 01/03/2024 is kept. The other two rows are untouched.
  EXPECT_EQ(notas(),
            "12|PRIMERA CORREGIDA|P|01/03/2024|15/03/2024|USER1|A;12|SEGUNDA|X|05/03/2024|05/03/2024|OTRO|A;"
            "12|BORRADA|P|03/03/2024|03/03/2024|OTRO|B");
}

TEST_F(NotesWindow, ASaveTheDatabaseRefusesKeepsThePanelAndItsText) {
  // The trigger raises on every insert into the notes table, so the save fails inside the database
  // with the message 'nota rechazada'.
  exec("CREATE FUNCTION rechaza_nota() RETURNS trigger LANGUAGE plpgsql AS $$"
       " BEGIN RAISE EXCEPTION 'nota rechazada'; END $$;"
       "CREATE TRIGGER rechaza BEFORE INSERT ON v_prospec_notas FOR EACH ROW EXECUTE FUNCTION rechaza_nota()");
  abre(12, [&](frm_refer_prospecto& w) {
    driver_.click(w.cmd_Agregar);
    driver_.choose(w.cmb_TipoNota, "Perfil");
    driver_.type(w.txt_Notas, "prefiere correo");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // Both boxes are queued in order: the confirmation answered Yes, then the error carrying the
    // database's message.
    driver_.expectBox("Ocurrió el siguiente Error: nota rechazada", forms::vbCritical);
    driver_.click(w.cmd_guardar);
    EXPECT_TRUE(w.frm_Nota.Visible());
    EXPECT_EQ(w.txt_Notas.Text(), "PREFIERE CORREO");
    EXPECT_EQ(w.cmb_TipoNota.Text(), "Perfil");
    EXPECT_FALSE(w.cmd_Agregar.Enabled());
    // After the failure the mouse pointer is back at 0 and the panel still holds what was typed.
    EXPECT_EQ(driver_.mousePointer(), 0);

    // With the trigger gone, the same panel content saves at once.
    exec("DROP TRIGGER rechaza ON v_prospec_notas");
    guarda(w);
    EXPECT_TRUE(navegando(w));
    EXPECT_EQ(w.gridNotas.rowCount(), 1);
  });
  EXPECT_EQ(valor("SELECT nota FROM v_prospec_notas"), "PREFIERE CORREO");
}

TEST_F(NotesWindow, TheOtherTabsListTheLogTheCustomersAndTheModels) {
  // Three log rows belong to P00012. The rows for P000120 and P00013 must not show: the first
  // shares P00012 as a prefix, the second is another prospect.
  sql("INSERT INTO g_bitacorapv VALUES ('D', 'P00012', 'ROSA', TIMESTAMP '2024-03-10 09:00', 'user1', 0, 'S', 'SMS 1',"
      " 'OK', '4771234567', ''), ('D', 'P00012', 'ROSA', TIMESTAMP '2024-03-12 18:30', 'ana', 0, 'E', 'CORREO', 'OK',"
      " 'r@m.mx', ''), ('D', 'P00012', 'ROSA', TIMESTAMP '2024-03-11 10:00', 'ana', 0, 'Z', 'OTRO', 'OK', '', ''),"
      " ('D', 'P000120', 'OTRA', TIMESTAMP '2024-03-13 10:00', 'ana', 0, 'S', 'AJENO', 'OK', '', ''),"
      " ('D', 'P00013', 'OTRA', TIMESTAMP '2024-03-13 10:00', 'ana', 0, 'S', 'AJENO', 'OK', '', '')");
  cliente({.clave = "000201", .razon = "ZAPATA RUIZ ROSA", .rfc = "ZARR-800101-AB1"});
  cliente({.clave = "000202", .razon = "BAJIO MOTORS, S.A.", .tipopers = "M", .rfc = "BMO-900101-AB2"});
  cliente({.clave = "000203", .razon = "AJENO", .rfc = "AJEN-800101-AB3"});
  // Customers 000201 and 000202 are linked to prospect 12, and 000203 to prospect 13, which must
  // not show.
  sql("INSERT INTO v_prospec_cliente (folioprosp, ccliente) VALUES (12, '000201'), (12, '000202'), (13, '000203')");
  // Processes 7 and 8 belong to prospect 12, and 9 to prospect 13.
  proceso(7, 12);
  proceso(8, 12);
  proceso(9, 13);
  sql("INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, status, descripcion, aniomod, marca,"
      " desccolor) VALUES (7, 26, 'RIO', 'L', 'S', 'RIO SEDAN', 2026, 'KIA', 'BLANCO'),"
      " (7, 26, 'K3', 'E', 'N', 'K3 SEDAN', 2026, 'KIA', NULL), (8, 26, 'RIO', 'L', 'S', 'RIO SEDAN', 2026, 'KIA',"
      " 'ROJO'), (9, 26, 'EV6', 'G', 'S', 'EV6', 2026, 'KIA', 'GRIS')");
  abre(12, [&](frm_refer_prospecto& w) {
    driver_.selectTab(w.tab_Prospectos, 2);
    ASSERT_EQ(w.listBitacora.rowCount(), 3);
    // The log is listed newest first. Medium S shows SMS, E shows EMAIL and Z shows nothing, and
    // the user is upper-cased.
    const std::string filas[3][5] = {{"12/03/2024", "CORREO", "EMAIL", "r@m.mx", "ANA"},
                                     {"11/03/2024", "OTRO", "", "", "ANA"},
                                     {"10/03/2024", "SMS 1", "SMS", "4771234567", "USER1"}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c) EXPECT_EQ(w.listBitacora.cellText(r, c), filas[r][c]) << r << "," << c;

    driver_.selectTab(w.tab_Prospectos, 1);
    ASSERT_EQ(w.listClaves.rowCount(), 2);
    // Only the two customers of prospect 12 appear, with 000202 listed first.
    EXPECT_EQ(w.listClaves.cellText(0, 0), "000202");
    EXPECT_EQ(w.listClaves.cellText(0, 1), "BAJIO MOTORS, S.A.");
    EXPECT_EQ(w.listClaves.cellText(1, 2), "ZARR-800101-AB1");

    driver_.selectTab(w.tab_Prospectos, 3);
    // Rows come from processes 7 and 8, including K3 with status N. EV6 belongs to process 9 and
    // is left out.
    ASSERT_EQ(w.listUnidades.rowCount(), 3) << "every model of every process, superseded ones too";
    // The model key is presnume and presalfa joined by '-'.
    EXPECT_EQ(w.listUnidades.cellText(0, 0), "26-K3");
    EXPECT_EQ(w.listUnidades.cellText(0, 4), "") << "a Null colour shows nothing";
    EXPECT_EQ(w.listUnidades.cellText(1, 1), "RIO SEDAN");
    EXPECT_EQ(w.listUnidades.cellText(1, 2), "2026");
    EXPECT_EQ(w.listUnidades.cellText(2, 3), "KIA");
  });
}

TEST_F(NotesWindow, AListThatFailsIsToldAndTheOthersStillShow) {
  nota("2024-03-01", "PRIMERA", "G");
  // Renaming the log table makes its query fail while the other lists still load.
  exec("ALTER TABLE g_bitacorapv RENAME TO g_bitacorapv_fuera");
  // The answer is queued for the error box that the failing list raises while the window loads.
  driver_.answer(forms::vbOK);  // the failing list's box
  abre(12, [&](frm_refer_prospecto& w) {
    EXPECT_EQ(w.gridNotas.rowCount(), 1);
    EXPECT_EQ(w.listBitacora.rowCount(), 0);
  });
  ASSERT_FALSE(driver_.boxes().empty());
  // rfind at position 0 checks that the prompt begins with the error prefix; the rest is the
  // database's message.
  EXPECT_EQ(driver_.boxes()[0].prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.boxes()[0].prompt;
  EXPECT_EQ(driver_.boxes()[0].icon, forms::vbCritical);
}

TEST_F(NotesWindow, TheEntryWindowOpensItForASavedProspect) {
  nota("2024-03-01", "PRIMERA", "G");
  auto& alta = forms::instance<frm_alta_Prospecto>();
  alta.FolioProspecto = 12;
  // Opened as a plain entry for the saved prospect 12, whose notes button must be visible.
  alta.AdministraProspecto = false;
  bool visto = false;
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& w) {
    EXPECT_TRUE(w.cmd_prospecto[3].Visible());
    driver_.onModal<frm_refer_prospecto>([&](frm_refer_prospecto& r) {
      visto = true;
      EXPECT_EQ(r.iFolio, 12);
      EXPECT_EQ(r.gridNotas.rowCount(), 1);
      driver_.click(r.cmd_salir);
    });
    // Button 3 opens the notes window for the same folio. Button 1 then leaves, after a
    // confirmation answered Yes.
    driver_.click(w.cmd_prospecto[3]);
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_prospecto[1]);
  });
  alta.Show(forms::vbModal);
  EXPECT_TRUE(visto);
}

}  // namespace
