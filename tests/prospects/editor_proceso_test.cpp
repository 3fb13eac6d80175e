// The process editor as a salesperson works it: the version of interest with its colours or a
// typed used car, the refusals of the save, a new process saved from the prospect's processes tab,
// an edited one, the agenda generated or written row by row and the opener the area installs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "crm/v_grupoactividades.h"
#include "platform/db/error.h"
#include "platform/db/testing.h"
#include "prospects/editor_proceso.h"
#include "prospects/frm_actividades_proceso.h"
#include "prospects/frm_alta_prospecto.h"
#include "prospects/frm_procesos_prospeccion.h"
#include "prospects/ventanas.h"
#include "tests/prospects/fixture.h"

namespace {

using Editor = frm_Procesos_Prospeccion;

// The exact text of the question that cmd_GeneraActividades asks before it replaces the agenda,
// including the "\r\n" between its two sentences; expectBox has to match it character for
// character.
const std::string kPregunta = "Se Generarán actividades en base al Grupo Seleccionado.\r\nDesea Continuar?";

// Every test opens the editor for the same prospect, folio_, against the versions and colours that
// SetUp inserts.
class EditorProcesos : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    catalogosCrm();
    // The versions of the work date's model years (24, 23 and 25) and one of an old year; the
    // RIO of 24 has two exterior colours and an interior one, the SOUL none.
    exec(
        "INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (24, 'RIO', 'RIO', 'KIA'),"
        " (24, 'SOUL', 'SOUL', 'KIA'), (20, 'RIO', 'RIO', 'KIA');"
        "INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES (24, 'RIO', 'L', 'RIO SEDAN LX TM'),"
        " (24, 'RIO', 'S', 'RIO 5/P EX TA'), (24, 'SOUL', 'E', 'SOUL EX'), (20, 'RIO', 'L', 'RIO ANTERIOR');"
        "INSERT INTO v_colore (nummod, cvemod, tipo, clave, descrip) VALUES (24, 'RIO', 'E', 'ROJ', 'ROJO RUBI'),"
        " (24, 'RIO', 'E', 'BLA', 'BLANCO NIEVE'), (24, 'RIO', 'I', 'NEG', 'NEGRO')");
    folio_ = prospecto();
    // Installs the opener that EditorProceso::Muestra uses. TearDown registers an empty one, so a
    // later test cannot reach this fixture's windows through it.
    prospects::RegistraVentanas();
  }
  void TearDown() override {
    EditorProceso::Registra({});
    Prospectos::TearDown();
  }

  // Opens the editor through the opener, as the processes tab does, and runs `persona` in it;
  // `persona` leaves it open for `cierra` unless it saved.
  void abre(std::int32_t proceso, const std::function<void(Editor&)>& persona, bool origen = true) {
    // The handler has to be registered before Muestra, because Muestra shows the editor modally
    // and the handler is the only code that runs while the editor is up.
    driver_.onModal<Editor>([&](Editor& w) { persona(w); });
    EXPECT_TRUE(EditorProceso::Muestra(origen, proceso, folio_, "JUAN PEREZ LOPEZ"));
  }
  void cierra(Editor& w) {
    // Cancel asks the exit question, so the Yes answer is queued before the click.
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmdCancelar);
  }
  // The template's agenda at 10:00 AM.
  void genera(Editor& w) {
    // Both answers are queued before the click: Yes to the generation question, then "10:00 AM" to
    // the hour input that follows it.
    driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
    driver_.input("10:00 AM");
    driver_.click(w.cmd_GeneraActividades);
  }
  // The version item whose description is `descripcion`, chosen and left.
  void eligeVersion(Editor& w, const std::string& descripcion) {
    int item = -1;
    for (int i = 0; i < w.cmb_Presentacion.ListCount(); ++i)
      if (w.cmb_Presentacion.List(i).rfind(descripcion, 0) == 0) item = i;
    ASSERT_GE(item, 0) << descripcion;
    driver_.choose(w.cmb_Presentacion, item);
    // Moving the focus to the comments leaves the version list, which is part of how these tests
    // apply a choice.
    driver_.focus(w.txt_Proceso[0]);
  }
  // From the influence level, where the window opens, through the comments into the version list
  // and out of it with Tab, choosing nothing.
  void pasaPorLaVersion(Editor& w) {
    // The window opens on the influence level. Two Tabs pass through the comments into the version
    // list, and a third leaves it without choosing anything. If the tab order changes, the
    // assertions stop the test there.
    ASSERT_EQ(w.ActiveControl(), &w.cmb_NivelInfluencia);
    driver_.pressTab(w);
    driver_.pressTab(w);
    ASSERT_EQ(w.ActiveControl(), &w.cmb_Presentacion);
    driver_.pressTab(w);
    ASSERT_NE(w.ActiveControl(), &w.cmb_Presentacion);
  }
  void usado(Editor& w, const std::string& descripcion, const std::string& anio, const std::string& marca,
             const std::string& color) {
    driver_.type(w.txt_Proceso[1], descripcion);
    driver_.retype(w.txt_Anio, anio);
    driver_.type(w.txt_Proceso[2], marca);
    driver_.type(w.txt_Proceso[3], color);
  }
  void guarda(Editor& w) {
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("El Proceso Ha sido Almacenado", forms::vbInformation);
    driver_.click(w.cmdGuardar);
  }
  // A row through the activity editor's add.
  void agrega(Editor& w, const std::string& fecha, const std::string& hora, const std::string& comentario) {
    // The activity editor opens modally from cmd_Agregar, so its handler is registered first. Its
    // question is written "Estan", without the accent that the process editor's question has.
    driver_.onModal<frm_Actividades_Proceso>([&](frm_Actividades_Proceso& a) {
      driver_.retype(a.dteFecha, fecha);
      driver_.retype(a.timeHora, hora);
      driver_.type(a.txt_Comentarios, comentario);
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.click(a.cmdAceptar);
    });
    driver_.click(w.cmd_Agregar);
  }
  std::string columnasAgenda(Editor& w, int columna) {
    std::string r;
    // Each cell is followed by "|", so two rows read as "CONTACTO|COTIZACION|".
    for (int i = 0; i < w.listActividades.rowCount(); ++i) r += w.listActividades.cellText(i, columna) + "|";
    return r;
  }
  std::string modelo(const std::string& columnas, const std::string& donde = "status = 'S'") {
    // Joins the chosen columns of the model rows in idmodelo order. By default only rows with
    // status 'S' are read.
    return valor("SELECT string_agg(" + columnas + ", ',' ORDER BY idmodelo) FROM v_modelosprospeccion WHERE " +
                 donde);
  }

  std::int32_t folio_ = 0;
};

TEST_F(EditorProcesos, TheVersionListBeginsWithTheUsedCarAndReadsEachVersionBack) {
  struct Caso {
    const char* version;
    const char* descripcion;
    const char* marca;
    const char* anio;
    bool seminuevo;      // the used-car frame enabled, the typed colour shown
    int colores;         // rows of the colour list
    const char* color;   // what it shows
  } casos[] = {
      {"RIO 5/P EX TA", "RIO 5/P EX TA", "KIA", "2024", false, 2, "BLANCO NIEVE"},
      {"SOUL EX", "SOUL EX", "KIA", "2024", false, 0, ""},
      {"AUTO SEMINUEVO", "SOUL EX", "KIA", "2024", true, 0, ""},
      {"RIO SEDAN LX TM", "RIO SEDAN LX TM", "KIA", "2024", false, 2, "BLANCO NIEVE"},
  };
  abre(0, [&](Editor& w) {
    // Year 20's version is left out, so the list holds the used car plus the three versions of
    // year 24. After the used car, the versions are in description order.
    ASSERT_EQ(w.cmb_Presentacion.ListCount(), 4) << "the version of year 20 is not offered";
    EXPECT_EQ(w.cmb_Presentacion.List(0), "AUTO SEMINUEVO");
    EXPECT_EQ(w.cmb_Presentacion.ItemData(0), 1);
    // The description is padded with 80 blanks and followed by "/ " and the version's number,
    // presentation and model key. For the row (24, 'RIO', 'S') this gives "/ 24SRIO".
    EXPECT_EQ(w.cmb_Presentacion.List(1), "RIO 5/P EX TA" + std::string(80, ' ') + "/ 24SRIO");
    EXPECT_EQ(w.cmb_Presentacion.List(2).substr(0, 15), "RIO SEDAN LX TM");
    EXPECT_EQ(w.cmb_Presentacion.List(3).substr(0, 7), "SOUL EX");
    // A new process starts on the used car.
    EXPECT_EQ(w.cmb_Presentacion.ListIndex(), 0);
    EXPECT_TRUE(w.frm_Seminuevo.Enabled());
    EXPECT_TRUE(w.txt_Proceso[3].Visible());
    EXPECT_FALSE(w.cmb_Color.Visible());
    // Each case continues from the previous one. Choosing AUTO SEMINUEVO right after SOUL EX keeps
    // SOUL EX and KIA in the used-car boxes. The RIO versions list only their two exterior
    // colours, not the interior one, and BLANCO NIEVE is shown first.
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.version);
      eligeVersion(w, c.version);
      EXPECT_EQ(w.txt_Proceso[1].Text(), c.descripcion);
      EXPECT_EQ(w.txt_Proceso[2].Text(), c.marca);
      EXPECT_EQ(w.txt_Anio.Text(), c.anio);
      EXPECT_EQ(w.frm_Seminuevo.Enabled(), c.seminuevo);
      EXPECT_EQ(w.txt_Proceso[3].Visible(), c.seminuevo);
      EXPECT_EQ(w.cmb_Color.Visible(), !c.seminuevo);
      if (!c.seminuevo) {
        EXPECT_EQ(w.cmb_Color.rowCount(), c.colores);
        EXPECT_EQ(w.cmb_Color.Text(), c.color);
      }
    }
    cierra(w);
  });
}

TEST_F(EditorProcesos, AVersionWithoutExteriorColoursIsSavedWithColourZero) {
  abre(0, [&](Editor& w) {
    driver_.type(w.txt_Proceso[0], "QUIERE UN SOUL");
    eligeVersion(w, "SOUL EX");
    genera(w);
    guarda(w);
  });
  // With no exterior colours, colorext is stored as 0 and desccolor as Null, which the coalesce
  // turns into "[]".
  EXPECT_EQ(modelo("presnume || presalfa || presenta || ' ' || colorext || ' [' || coalesce(desccolor, '') || '] ' ||"
                   " descripcion || ' ' || aniomod || ' ' || marca"),
            "24SOULE 0 [] SOUL EX 2024 KIA");
}

TEST_F(EditorProcesos, WithoutVersionsTheListIsEmptyAndTheSaveRefused) {
  // With every version gone, the list is empty and nothing can be chosen, so the save stops at the
  // version list.
  exec("DELETE FROM v_presen");
  abre(0, [&](Editor& w) {
    EXPECT_EQ(w.cmb_Presentacion.ListCount(), 0);
    driver_.type(w.txt_Proceso[0], "SIN CATALOGO");
    genera(w);
    driver_.expectBox("Falta Información...", forms::vbInformation);
    driver_.click(w.cmdGuardar);
    EXPECT_EQ(w.ActiveControl(), &w.cmb_Presentacion);
    cierra(w);
  });
  EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion"), "0");
}

TEST_F(EditorProcesos, TheSaveRefusesInOrderAndPutsTheFocusOnWhatIsMissing) {
  struct Caso {
    const char* que;
    const char* antes;    // the catalogue as the case needs it, and back afterwards
    const char* despues;
    int llenos;           // 0 nothing; 1 the comments; 2.. the used car's description, brand, colour
    const char* anio;     // typed into the year; nullptr leaves it
    bool agenda;
    const char* texto;
    int icono;
    std::function<forms::Control&(Editor&)> foco;
  } casos[] = {
      {"comments", "", "", 0, nullptr, true, "Falta Información...", forms::vbInformation,
       [](Editor& w) -> forms::Control& { return w.txt_Proceso[0]; }},
      {"no active level", "UPDATE v_nivelinfluencia SET status = 'B'", "UPDATE v_nivelinfluencia SET status = 'A'", 1,
       nullptr, true, "Falta Información...", forms::vbInformation,
       [](Editor& w) -> forms::Control& { return w.cmb_NivelInfluencia; }},
      {"no active template", "UPDATE v_grupoactividades SET status = 'B'", "UPDATE v_grupoactividades SET status = 'A'",
       1, nullptr, false, "Falta Información...", forms::vbInformation,
       [](Editor& w) -> forms::Control& { return w.cmb_Grupo; }},
      {"used car's description", "", "", 1, nullptr, true, "Falta Información...", forms::vbInformation,
       [](Editor& w) -> forms::Control& { return w.txt_Proceso[1]; }},
      {"used car's brand", "", "", 2, nullptr, true, "Falta Información...", forms::vbInformation,
       [](Editor& w) -> forms::Control& { return w.txt_Proceso[2]; }},
      {"used car's colour", "", "", 3, nullptr, true, "Falta Información...", forms::vbInformation,
       [](Editor& w) -> forms::Control& { return w.txt_Proceso[3]; }},
      {"used car's year 0", "", "", 4, "0", true, "Falta Información...", forms::vbInformation,
       [](Editor& w) -> forms::Control& { return w.txt_Anio; }},
      {"no agenda row", "", "", 4, "2020", false, "Configure al menos una Actividad para este proceso...",
       forms::vbExclamation, [](Editor& w) -> forms::Control& { return w.cmd_Agregar; }},
  };
  // The cases fill progressively more of the window, so the save's refusal moves one check further
  // each time. "antes" switches a catalogue's rows to status 'B' and "despues" restores them, so
  // the next case finds active levels and templates again. The case without an active template
  // does not generate, because generating needs a template (see the last tests).
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // An empty string means the case needs no change to the catalogue.
    if (*c.antes) exec(c.antes);
    abre(0, [&](Editor& w) {
      if (c.llenos >= 1) driver_.type(w.txt_Proceso[0], "CONTACTO EN PISO");
      if (c.llenos >= 2) driver_.type(w.txt_Proceso[1], "RIO HATCHBACK");
      if (c.llenos >= 3) driver_.type(w.txt_Proceso[2], "KIA");
      if (c.llenos >= 4) driver_.type(w.txt_Proceso[3], "GRIS");
      if (c.anio) driver_.retype(w.txt_Anio, c.anio);
      if (c.agenda) genera(w);
      driver_.expectBox(c.texto, c.icono);
      driver_.click(w.cmdGuardar);
      // foco is a function because the control belongs to the editor instance passed to the
      // handler.
      EXPECT_EQ(w.ActiveControl(), &c.foco(w));
      cierra(w);
    });
    if (*c.despues) exec(c.despues);
  }
  // None of the refused saves leaves a process or an agenda row behind.
  EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion"), "0");
  EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "0");
}

TEST_F(EditorProcesos, ANewProcessFromTheProcessesTabIsStoredWithItsAgendaAndModel) {
  auto& alta = forms::instance<frm_alta_Prospecto>();
  alta.FolioProspecto = folio_;
  alta.AdministraProspecto = false;
  driver_.onModal<frm_alta_Prospecto>([&](frm_alta_Prospecto& a) {
    // Tab 3 is the prospect's processes tab.
    driver_.selectTab(a.tabProspecto, 3);
    EXPECT_EQ(a.listProcesos.rowCount(), 0);
    driver_.onModal<Editor>([&](Editor& w) {
      EXPECT_EQ(w.lbl_prospecto.Caption(), "JUAN PEREZ LOPEZ");
      EXPECT_EQ(w.lbl_Inicio.Caption(), "14/06/2024");
      EXPECT_EQ(w.lbl_StatusP.Caption(), "INICIAL");
      EXPECT_EQ(w.cmb_NivelInfluencia.Text(), "ALTO");
      EXPECT_EQ(w.cmb_Grupo.Text(), "VENTA DE PISO");
      driver_.type(w.txt_Proceso[0], "quiere rio");
      // The comments box upper-cases what is typed.
      EXPECT_EQ(w.txt_Proceso[0].Text(), "QUIERE RIO");
      eligeVersion(w, "RIO SEDAN LX TM");
      genera(w);
      // The generated rows take the hour given at generation, and the date that falls on a Sunday
      // is moved to the Monday after it.
      EXPECT_EQ(columnasAgenda(w, 1),
                "14/06/2024 10:00 AM|17/06/2024 10:00 AM|17/06/2024 10:00 AM|18/06/2024 10:00 AM|")
          << "the Sunday moves to Monday";
      guarda(w);
    });
    driver_.click(a.cmd_AgregarProceso);
    EXPECT_EQ(a.listProcesos.rowCount(), 1) << "the tab lists the new process";
    EXPECT_EQ(a.listProcesos.cellText(0, 4), "INICIAL");

    // Opened as the agenda opens it, the save leaves the prospect window's list as it was.
    driver_.onModal<Editor>([&](Editor& w) {
      driver_.type(w.txt_Proceso[0], "OTRO");
      usado(w, "SPORTAGE 2019", "2019", "KIA", "NEGRO");
      genera(w);
      guarda(w);
    });
    EXPECT_TRUE(EditorProceso::Muestra(false, 0, folio_, "JUAN PEREZ LOPEZ"));
    EXPECT_EQ(a.listProcesos.rowCount(), 1);
    // "Modificar" opens the editor on the chosen process.
    driver_.onModal<Editor>([&](Editor& w) {
      EXPECT_EQ(w.txt_Proceso[0].Text(), "QUIERE RIO");
      EXPECT_EQ(w.listActividades.rowCount(), 4);
      EXPECT_EQ(w.cmb_Color.Text(), "BLANCO NIEVE");
      cierra(w);
    });
    // Modificar opens the process chosen in the list, so a row has to be chosen first.
    driver_.choose(a.listProcesos, 0);
    driver_.click(a.cmd_ModificarProceso);
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.close(a);
  });
  alta.Show(forms::vbModal);

  const std::string primero = valor("SELECT min(idproceso) FROM v_procesoprospeccion");
  // The first process is stored with status 1, group 1 and level 1, and its comments are stored
  // upper-cased.
  EXPECT_EQ(valor("SELECT fechaini || ' ' || idstatusp || ' ' || idagente || ' ' || idprospecto || ' ' || idgrupo ||"
                  " ' ' || idnivel || ' ' || comentarios FROM v_procesoprospeccion WHERE idproceso = " + primero),
            "2024-06-14 1 7 " + std::to_string(folio_) + " 1 1 QUIERE RIO");
  // The four generated rows are stored pending ('P') with type 'A', in template order and at the
  // 10:00 hour given at generation.
  EXPECT_EQ(valor("SELECT string_agg(orden || ' ' || idactividad || ' ' || fechapro || ' ' || horapro || ' ' || status"
                  " || tipo, ',' ORDER BY orden) FROM v_agenda WHERE idproceso = " + primero),
            "1 1 2024-06-14 10:00:00 PA,2 2 2024-06-17 10:00:00 PA,3 3 2024-06-17 10:00:00 PA,"
            "4 2 2024-06-18 10:00:00 PA");
  // The new car is stored with the first exterior colour the version offered.
  EXPECT_EQ(modelo("presnume || presalfa || presenta || ' ' || colorext || ' ' || desccolor || ' ' || aniomod",
                   "idproceso = " + primero),
            "24RIOL BLA BLANCO NIEVE 2024");
  // A used car is stored with number 0, key "USADO", presentation 0 and colour key 0; the typed
  // colour and description are kept as text.
  EXPECT_EQ(modelo("presnume || presalfa || presenta || ' ' || colorext || ' ' || desccolor || ' ' || descripcion",
                   "idproceso <> " + primero),
            "0USADO0 0 NEGRO SPORTAGE 2019");
  // Eight rows in all: four for each of the two saved processes.
  EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "8");
}

TEST_F(EditorProcesos, ARefusedModelSaveStoresNoProcessAndGuardarAgainStoresItOnce) {
  // The trigger fails any model row whose colour is VETADO. This makes the last part of the save
  // fail after the process and its agenda have been written.
  exec(
      "CREATE FUNCTION veta_color() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.desccolor = 'VETADO' THEN RAISE EXCEPTION 'color vetado'; END IF; RETURN NEW; END $$;"
      "CREATE TRIGGER veta_color BEFORE INSERT OR UPDATE ON v_modelosprospeccion"
      " FOR EACH ROW EXECUTE FUNCTION veta_color()");
  abre(0, [&](Editor& w) {
    driver_.type(w.txt_Proceso[0], "PRIMERO");
    usado(w, "RIO 2020", "2020", "KIA", "VETADO");
    genera(w);
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // Queued for the error box that the failed save shows.
    driver_.answer(forms::vbOK);
    driver_.click(w.cmdGuardar);
    EXPECT_EQ(driver_.lastBox().prompt.rfind("Se Generó el Siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_TRUE(w.isLoaded()) << "the window stays open with its data";
    // Nothing from the failed save remains in any of the three tables.
    EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion"), "0");
    EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "0");
    EXPECT_EQ(valor("SELECT count(*) FROM v_modelosprospeccion"), "0");
    driver_.retype(w.txt_Proceso[0], "SEGUNDO");
    driver_.retype(w.txt_Proceso[3], "GRIS");
    // Saving again with an accepted colour stores the process, its four rows and its model exactly
    // once.
    guarda(w);
  });
  EXPECT_EQ(valor("SELECT count(*) || ' ' || max(comentarios) FROM v_procesoprospeccion"), "1 SEGUNDO");
  EXPECT_EQ(valor("SELECT count(*) || ' ' || count(DISTINCT idproceso) FROM v_agenda"), "4 1");
  EXPECT_EQ(valor("SELECT count(*) FROM v_agenda a JOIN v_procesoprospeccion p USING (idproceso)"), "4");
  EXPECT_EQ(modelo("desccolor"), "GRIS");
}

// The session lost after each statement of a new process's save in turn, until the save goes
// through: each time no process, agenda row or model is stored, the editor shows the failure and
// keeps its data, and "Guardar" again (on a new session) stores the process once.
TEST_F(EditorProcesos, AConnectionLostAnywhereInTheSaveStoresNothingAndGuardarAgainStoresItOnce) {
  // The session is dropped after statement n of the save, for n = 1, 2 and so on. Each round
  // starts from empty tables.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    exec("DELETE FROM v_modelosprospeccion; DELETE FROM v_agenda; DELETE FROM v_procesoprospeccion");
    bool perdida = false;
    abre(0, [&](Editor& w) {
      driver_.type(w.txt_Proceso[0], "PRIMERO");
      usado(w, "RIO 2020", "2020", "KIA", "GRIS");
      genera(w);
      const std::size_t antes = driver_.boxes().size();
      // Arms the drop on the shared connection just before the save, so that statement n of the
      // save itself is the one that ends the session.
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.answer(forms::vbOK);
      driver_.click(w.cmdGuardar);
      // Reports whether the drop happened. When the save needs fewer than n statements, it
      // finishes normally and the loop ends after this round.
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) {
        EXPECT_EQ(driver_.lastBox().prompt, "El Proceso Ha sido Almacenado");
        return;
      }
      EXPECT_EQ(driver_.boxes().size(), antes + 2) << "the question and one box of the failure";
      EXPECT_EQ(driver_.lastBox().prompt.rfind("Se Generó el Siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
      EXPECT_TRUE(w.isLoaded()) << "the window stays open with its data";
      EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion"), "0");
      EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "0");
      EXPECT_EQ(valor("SELECT count(*) FROM v_modelosprospeccion"), "0");
      // The window keeps its four generated rows, so saving again needs no new generation.
      EXPECT_EQ(w.listActividades.rowCount(), 4);
      guarda(w);
    });
    EXPECT_EQ(valor("SELECT count(*) || ' ' || max(comentarios) FROM v_procesoprospeccion"), "1 PRIMERO");
    EXPECT_EQ(valor("SELECT count(*) FROM v_agenda a JOIN v_procesoprospeccion p USING (idproceso)"), "4");
    EXPECT_EQ(modelo("desccolor"), "GRIS");
    if (!perdida) break;
    // Bounds the loop in case every round reports a drop.
    ASSERT_LT(n, 40) << "the save never went through";
  }
}

TEST_F(EditorProcesos, AnEditedProcessReturnsToStatusOneAndItsAgendaIsRewrittenOnlyWhenChanged) {
  const auto p = proceso({.prospecto = folio_, .agente = 3, .status = 4, .comentarios = "SIGUE INTERESADO"});
  actividad({.proceso = p, .orden = 1, .actividad = 1, .fecha = "2024-06-17", .comentarios = "LLAMAR"});
  actividad({.proceso = p, .orden = 2, .actividad = 2, .fecha = "2024-06-18", .tipo = "M"});
  exec("INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, colorext, status, descripcion,"
       " aniomod, marca, desccolor) VALUES (" + std::to_string(p) + ", 0, '', '', '0', 'S', 'RIO 2018', 2018, 'KIA',"
       " 'AZUL')");
  // The agenda keys tell a kept row from a rewritten one: rewriting gives the rows new keys.
  const std::string llaves = "SELECT string_agg(idagenda::text, ',' ORDER BY orden) FROM v_agenda";
  const std::string antes = valor(llaves);
  abre(p, [&](Editor& w) {
    EXPECT_EQ(w.lbl_Inicio.Caption(), "10/06/2024");
    EXPECT_EQ(w.lbl_StatusP.Caption(), "COTIZADO");
    EXPECT_EQ(w.txt_Proceso[0].Text(), "SIGUE INTERESADO");
    // A stored used car opens on item 0 with its typed fields filled in.
    EXPECT_EQ(w.cmb_Presentacion.ListIndex(), 0) << "an edited used car shows AUTO SEMINUEVO";
    EXPECT_TRUE(w.frm_Seminuevo.Enabled());
    EXPECT_EQ(w.txt_Proceso[1].Text() + " " + w.txt_Anio.Text() + " " + w.txt_Proceso[3].Text(), "RIO 2018 2018 AZUL");
    EXPECT_EQ(columnasAgenda(w, 2), "CONTACTO|COTIZACION|");
    guarda(w);
  });
  EXPECT_EQ(valor("SELECT idstatusp || ' ' || idagente FROM v_procesoprospeccion"), "1 7");
  EXPECT_EQ(valor(llaves), antes) << "an untouched agenda keeps its rows";
  EXPECT_EQ(modelo("presnume || presalfa || presenta || ' ' || descripcion || ' ' || desccolor"),
            "0USADO0 RIO 2018 AZUL");

  // One comment changed: every row is written again.
  abre(p, [&](Editor& w) {
    driver_.choose(w.listActividades, 1);
    driver_.onModal<frm_Actividades_Proceso>([&](frm_Actividades_Proceso& a) {
      EXPECT_EQ(a.dteFecha.Text(), "18/06/2024");
      driver_.type(a.txt_Comentarios, "LLEVAR FOLLETO");
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.click(a.cmdAceptar);
    });
    driver_.click(w.cmd_Modificar);
    // Modifying a row sets ModificoDetalles. With that flag set, the save writes every agenda row
    // again.
    EXPECT_TRUE(w.ModificoDetalles);
    guarda(w);
  });
  EXPECT_NE(valor(llaves), antes);
  EXPECT_EQ(valor("SELECT string_agg(orden || ' ' || comentarios, ',' ORDER BY orden) FROM v_agenda"),
            "1 LLAMAR,2 LLEVAR FOLLETO");
}

// The stored colour is the second of its version's: tabbing through the version list offers them
// all again with it still chosen, and the save keeps it.
TEST_F(EditorProcesos, ANewCarModelListsItsStoredColourUntilTheVersionListIsLeftAndKeepsIt) {
  // ROJO RUBI is the second of the RIO SEDAN's exterior colours, after BLANCO NIEVE.
  const auto p = proceso({.prospecto = folio_, .comentarios = "EN SEGUIMIENTO"});
  actividad({.proceso = p});
  exec("INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, colorext, status, descripcion,"
       " aniomod, marca, desccolor) VALUES (" + std::to_string(p) + ", 24, 'RIO', 'L', 'ROJ', 'S', 'RIO SEDAN LX TM',"
       " 2024, 'KIA', 'ROJO RUBI')");
  abre(p, [&](Editor& w) {
    EXPECT_EQ(w.cmb_Presentacion.List(w.cmb_Presentacion.ListIndex()).substr(0, 15), "RIO SEDAN LX TM");
    EXPECT_FALSE(w.frm_Seminuevo.Enabled());
    // On opening, the colour list holds only the stored colour. Passing through the version list
    // fills in all of the version's colours and keeps the stored one chosen.
    EXPECT_EQ(w.cmb_Color.rowCount(), 1);
    EXPECT_EQ(w.cmb_Color.Text(), "ROJO RUBI");
    pasaPorLaVersion(w);
    EXPECT_EQ(w.cmb_Color.rowCount(), 2);
    EXPECT_EQ(w.cmb_Color.Text(), "ROJO RUBI");
    guarda(w);
  });
  EXPECT_EQ(modelo("presnume || presalfa || presenta || ' ' || colorext || ' ' || desccolor"), "24RIOL ROJ ROJO RUBI");

  // Choosing a version applies it, with its first colour.
  abre(p, [&](Editor& w) {
    // Choosing a version switches the colour to that version's first one, BLANCO NIEVE.
    eligeVersion(w, "RIO 5/P EX TA");
    EXPECT_EQ(w.cmb_Color.Text(), "BLANCO NIEVE");
    guarda(w);
  });
  EXPECT_EQ(modelo("presnume || presalfa || presenta || ' ' || colorext || ' ' || desccolor"), "24RIOS BLA BLANCO NIEVE");
}

// A process whose model year is no longer listed opens with the version list on its first item:
// tabbing through the list and saving keeps the stored model and colour; choosing a version then
// applies it.
TEST_F(EditorProcesos, AStoredVersionNoLongerListedKeepsItsKeysAndColourWhenTheListIsPassed) {
  const auto p = proceso({.prospecto = folio_, .comentarios = "EN SEGUIMIENTO"});
  actividad({.proceso = p});
  // Year 20 is not among the years the version list offers, so this stored version has no item in
  // the list.
  exec("INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, colorext, status, descripcion,"
       " aniomod, marca, desccolor) VALUES (" + std::to_string(p) + ", 20, 'RIO', 'L', 'VER', 'S', 'RIO ANTERIOR',"
       " 2020, 'KIA', 'VERDE')");
  const std::string columnas =
      "presnume || presalfa || presenta || ' ' || colorext || ' ' || desccolor || ' ' || descripcion || ' ' || aniomod";
  abre(p, [&](Editor& w) {
    EXPECT_EQ(w.cmb_Color.Text(), "VERDE");
    EXPECT_FALSE(w.frm_Seminuevo.Enabled());
    pasaPorLaVersion(w);
    EXPECT_FALSE(w.frm_Seminuevo.Enabled());
    EXPECT_TRUE(w.cmb_Color.Visible());
    EXPECT_EQ(w.cmb_Color.Text(), "VERDE");
    guarda(w);
  });
  EXPECT_EQ(modelo(columnas), "20RIOL VER VERDE RIO ANTERIOR 2020");
  // The save updated the stored model row; it did not add a second one.
  EXPECT_EQ(valor("SELECT count(*) FROM v_modelosprospeccion"), "1");

  abre(p, [&](Editor& w) {
    eligeVersion(w, "RIO SEDAN LX TM");
    guarda(w);
  });
  EXPECT_EQ(modelo(columnas), "24RIOL BLA BLANCO NIEVE RIO SEDAN LX TM 2024");
}

TEST_F(EditorProcesos, AProcessWithADoneRowKeepsItsTemplateButItsPendingRowsStayEditable) {
  const auto p = proceso({.prospecto = folio_, .comentarios = "EN SEGUIMIENTO"});
  // The first row is already done (status 'R'), which locks the template and disables generating a
  // new agenda.
  actividad({.proceso = p, .orden = 1, .actividad = 1, .fecha = "2024-06-12", .status = "R"});
  actividad({.proceso = p, .orden = 2, .actividad = 2, .fecha = "2024-06-17"});
  abre(p, [&](Editor& w) {
    EXPECT_FALSE(w.cmb_Grupo.Enabled());
    EXPECT_FALSE(w.cmd_GeneraActividades.Enabled());
    driver_.cannotClick(w.cmd_GeneraActividades);
    // The done row cannot be deleted; the pending one can be rescheduled.
    driver_.choose(w.listActividades, 0);
    driver_.expectBox("La Actividad tiene que estar PENDIENTE para poder Eliminarla...", forms::vbCritical);
    driver_.click(w.cmd_eliminar);
    // After the refusal, the focus stays on the delete button.
    EXPECT_EQ(w.ActiveControl(), &w.cmd_eliminar);
    driver_.choose(w.listActividades, 1);
    driver_.onModal<frm_Actividades_Proceso>([&](frm_Actividades_Proceso& a) {
      EXPECT_TRUE(a.cmdAceptar.Enabled());
      driver_.retype(a.dteFecha, "20/06/2024");
      driver_.type(a.txt_Comentarios, "REAGENDADA");
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.click(a.cmdAceptar);
    });
    driver_.click(w.cmd_Modificar);
    EXPECT_EQ(w.listActividades.cellText(1, 1), "20/06/2024 10:00 AM");
    // The process has no model yet, so the used-car fields are filled in to get past the save's
    // checks.
    usado(w, "RIO 2020", "2020", "KIA", "GRIS");  // no model of interest yet
    guarda(w);
  });
  // The done row is unchanged; only the pending row moved to its new date.
  EXPECT_EQ(valor("SELECT string_agg(status || fechapro, ',' ORDER BY orden) FROM v_agenda"),
            "R2024-06-12,P2024-06-20");
}

TEST_F(EditorProcesos, GeneratingReplacesEveryRowAndDeletingTheLastOneRefusesTheSave) {
  abre(0, [&](Editor& w) {
    driver_.type(w.txt_Proceso[0], "A MANO");
    usado(w, "RIO 2020", "2020", "KIA", "GRIS");
    // With no rows in the agenda there is nothing to insert before, so no activity editor opens.
    driver_.click(w.cmd_Insertar);  // nothing to insert before: nothing opens
    agrega(w, "19/06/2024", "11:00", "VISITA");
    EXPECT_EQ(columnasAgenda(w, 9), "M|");
    // The hour question left unanswered keeps the agenda.
    driver_.expectBox(kPregunta, forms::vbQuestion, forms::vbYes);
    // Cancelling the hour input leaves the agenda as it was, with its hand-made row ('M').
    driver_.cancelInput();
    driver_.click(w.cmd_GeneraActividades);
    EXPECT_EQ(columnasAgenda(w, 9), "M|");
    genera(w);
    EXPECT_EQ(columnasAgenda(w, 9), "A|A|A|A|") << "the hand-made row goes too";

    // The agenda down to nothing, row by row.
    for (int quedan = 3; quedan >= 0; --quedan) {
      driver_.choose(w.listActividades, 0);
      driver_.expectBox("Confirma eliminar la Actividad?", forms::vbQuestion, forms::vbYes);
      driver_.click(w.cmd_eliminar);
      EXPECT_EQ(w.listActividades.rowCount(), quedan);
    }
    EXPECT_EQ(w.ActiveControl(), &w.cmd_eliminar);
    driver_.expectBox("No Existen Actividades por eliminar", forms::vbInformation);
    driver_.click(w.cmd_eliminar);
    driver_.expectBox("Configure al menos una Actividad para este proceso...", forms::vbExclamation);
    driver_.click(w.cmdGuardar);
    // With no agenda, the save is refused and the focus goes to cmd_Agregar.
    EXPECT_EQ(w.ActiveControl(), &w.cmd_Agregar);
    agrega(w, "19/06/2024", "11:00", "VISITA");
    guarda(w);
  });
  // Only the row added by hand is stored, as orden 1 with type 'M'.
  EXPECT_EQ(valor("SELECT string_agg(orden || tipo || ' ' || comentarios, ',') FROM v_agenda"), "1M VISITA");
}

TEST_F(EditorProcesos, AVanishedProcessOpensEmptyWithGuardarDisabled) {
  // There is no process 999, so the editor opens empty and Guardar is disabled.
  abre(999, [&](Editor& w) {
    EXPECT_EQ(w.lbl_Inicio.Caption(), "");
    EXPECT_EQ(w.txt_Proceso[0].Text(), "");
    EXPECT_EQ(w.listActividades.rowCount(), 0);
    EXPECT_FALSE(w.cmdGuardar.Enabled());
    driver_.cannotClick(w.cmdGuardar);
    cierra(w);
  });
  // The next opening starts afresh.
  abre(0, [&](Editor& w) {
    EXPECT_TRUE(w.cmdGuardar.Enabled());
    EXPECT_EQ(w.lbl_Inicio.Caption(), "14/06/2024");
    cierra(w);
  });
}

TEST_F(EditorProcesos, ClosingAsksAndGeneratingWithoutATemplateIsRefused) {
  // With every template inactive, the template list is empty and generating is refused.
  exec("UPDATE v_grupoactividades SET status = 'B'");
  abre(0, [&](Editor& w) {
    EXPECT_EQ(w.cmb_Grupo.ListCount(), 0);
    driver_.expectBox("Seleccione el Grupo de Actividades...", forms::vbExclamation);
    driver_.click(w.cmd_GeneraActividades);
    EXPECT_EQ(w.ActiveControl(), &w.cmb_Grupo);
    EXPECT_EQ(w.listActividades.rowCount(), 0);
    driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbNo);
    // Escape asks the exit question; answering No keeps the window loaded.
    driver_.pressEscape(w);
    EXPECT_TRUE(w.isLoaded());
    cierra(w);
  });
}

// The template list of the editor: the active templates only, by the column asked for; an
// ordering that is no column of the table is refused before anything runs.
TEST_F(EditorProcesos, TheActiveTemplatesAreListedByTheAskedColumn) {
  exec("INSERT INTO v_grupoactividades (idgrupo, descripcion, status) VALUES (2, 'ANTIGUO', 'B'),"
       " (3, 'CLIENTE FLOTILLA', 'A'), (4, 'ALTA DIRECCION', 'A')");
  V_GrupoActividades grupos;
  struct Caso {
    const char* orden;
    const char* filas;
  } casos[] = {{"Descripcion", "ALTA DIRECCION,CLIENTE FLOTILLA,VENTA DE PISO,"},
               {"IDGrupo", "VENTA DE PISO,CLIENTE FLOTILLA,ALTA DIRECCION,"}};
  for (const Caso& c : casos) {
    db::Resultset rs = grupos.ListaActivos(c.orden);
    EXPECT_EQ(rs.rowCount(), 3) << c.orden;
    std::string filas;
    for (; !rs.eof(); rs.moveNext()) filas += rs.value("Descripcion").toString() + ",";
    EXPECT_EQ(filas, c.filas) << c.orden;
  }
  // Both bad orderings throw db::Error, and the row count that follows shows the DELETE never ran.
  EXPECT_THROW(grupos.ListaActivos("descripcion; DELETE FROM v_grupoactividades"), db::Error);
  EXPECT_THROW(grupos.ListaActivos("Notas2"), db::Error);
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades"), "4");
}

// The editor's agenda is read by process through the agenda's index.
TEST_F(EditorProcesos, TheAgendaOfAProcessIsReadThroughItsIndex) {
  // 50000 rows: row n goes to process n / 5 with orden n % 5, so process 4000 gets five of them.
  // ANALYZE gives the planner statistics for a table of this size.
  exec("INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro, horapro, status, tipo)"
       " SELECT n / 5, n % 5, 1, DATE '2024-01-01' + n % 300, TIME '10:00', 'P', 'A'"
       " FROM generate_series(1, 50000) AS n; ANALYZE v_agenda");
  std::string texto;
  db::Resultset plan = Publico::vg_Conexion->openResultset(
      "EXPLAIN SELECT g.orden, g.fechapro, g.horapro FROM v_agenda AS g JOIN g_actividades a"
      " ON g.idactividad = a.idactividad WHERE g.idproceso = 4000 ORDER BY g.fechapro, g.horapro");
  for (; !plan.eof(); plan.moveNext()) texto += plan.value(0).toString() + "\n";
  // The plan has to name the index v_agenda_proceso; a plan that reads the table some other way
  // fails the test and prints the plan.
  EXPECT_NE(texto.find("v_agenda_proceso"), std::string::npos) << texto;
}

}  // namespace
