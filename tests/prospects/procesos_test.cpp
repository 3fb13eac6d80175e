// The sales process, agenda and model-of-interest records: loads and lists, the saves each as one
// whole (a refused part leaves nothing), the agenda's generation from a template, and the status
// changes of one activity.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "prospects/v_agenda.h"
#include "prospects/v_modelosprospeccion.h"
#include "prospects/v_procesoprospeccion.h"
#include "tests/prospects/fixture.h"

namespace {

// Each test starts with the CRM catalogues and one stored prospect in folio_, and reads the tables
// back with SQL to check what each record class wrote.
class Procesos : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    catalogosCrm();
    folio_ = prospecto();
  }
  // A trigger that refuses writes of `operacion` on `tabla`.
  void rechaza(const std::string& tabla, const std::string& operacion) {
    // The trigger raises an exception before each matching row is written, so the statement fails
    // and whatever the code wrote earlier in the same save has to be undone; the function and
    // trigger names are fixed, so it is called at most once per test.
    database_.exec("CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS"
                   " $$BEGIN RAISE EXCEPTION 'rechazado'; END$$;"
                   "CREATE TRIGGER rechaza BEFORE " + operacion + " ON " + tabla +
                   " FOR EACH ROW EXECUTE FUNCTION rechaza()");
  }
  // One line per process, rows in idagenda order joined by '|', each as order, activity key,
  // planned day/month, planned hour, status and type letters, finish date and hour, then comments
  // or '-' when Null; e.g. "3 2 17/06 10:00 EA 14/06/2024 10:00 LLAMAR". An empty comment leaves a
  // trailing space.
  std::string agenda(std::int32_t proceso) const {
    return valor("SELECT string_agg(orden || ' ' || idactividad || ' ' || to_char(fechapro, 'DD/MM') || ' ' ||"
                 " to_char(horapro, 'HH24:MI') || ' ' || status || tipo || ' ' || to_char(fechater, 'DD/MM/YYYY') ||"
                 " ' ' || to_char(horater, 'HH24:MI') || ' ' || COALESCE(comentarios, '-'), '|' ORDER BY idagenda)"
                 " FROM v_agenda WHERE idproceso = " + std::to_string(proceso));
  }
  std::int32_t folio_ = 0;
};

TEST_F(Procesos, ALoadFindsTheProcessWithItsCatalogueRowsOrResetsIt) {
  const auto abierto = proceso({.prospecto = folio_, .status = 3, .comentarios = "VIENE EL SABADO"});
  V_ProcesoProspeccion p;
  ASSERT_TRUE(p.Trae(abierto));
  EXPECT_EQ(p.oGrupoActividades.Descripcion, "VENTA DE PISO");
  EXPECT_EQ(p.oStatusProceso.Descripcion, "CONTACTADO");
  EXPECT_EQ(p.oNivelInfluencia.Descripcion, "ALTO");
  EXPECT_EQ(p.oMotivo.Descripcion + p.oOtrasMarcas.Descripcion, "") << "an open process has no reason nor brand";
  EXPECT_EQ(p.Comentarios, "VIENE EL SABADO");

  // A missed load resets the fields: the start date to the server date these tests use,
  // 14/06/2024, the end date to the 1900 no-date, the other keys to zero and the comments to
  // empty, while IDProceso keeps the last loaded key.
  EXPECT_FALSE(p.Trae(abierto + 50));
  EXPECT_EQ(p.IDProceso, abierto);
  EXPECT_EQ(p.FechaIni, fecha(14, 6, 2024));
  EXPECT_EQ(p.FechaTer, vb::Date::noDate1900());
  EXPECT_EQ(p.IDGrupo + p.IDAgente + p.IDStatusP + p.IDNivel + p.IDProspecto, 0);
  EXPECT_EQ(p.Comentarios, "");
}

TEST_F(Procesos, TheProspectsProcessesComeNewestFirstLeavingOutDanglingOnes) {
  // With no processes the result has no rows but still its eight columns.
  V_ProcesoProspeccion p;
  p.TraeProcesosXProspecto(folio_);
  EXPECT_EQ(p.Arreglo()->Count(1), 0);
  EXPECT_EQ(p.Arreglo()->Count(2), 8);
  const auto viejo = proceso({.prospecto = folio_, .inicio = "2024-05-02"});
  const auto nuevo = proceso({.prospecto = folio_, .status = 2, .inicio = "2024-06-12", .fin = "2024-06-13"});
  // Rows whose template or salesperson no longer exists, and another prospect's row, must not be
  // listed.
  proceso({.prospecto = folio_, .grupo = 9});           // its template is gone
  proceso({.prospecto = folio_, .agente = 99});         // its salesperson is gone
  proceso({.prospecto = folio_ + 1});                   // another prospect's
  p.TraeProcesosXProspecto(folio_);
  const auto& a = *p.Arreglo();
  ASSERT_EQ(a.Count(1), 2);
  std::string fila;
  // Row 0 is the newest by start date; column 5 holds the process key and column 6 the status key,
  // e.g. 2 for FINALIZADO.
  for (int c = 0; c < 8; ++c) fila += a(0, c).toString() + "|";
  EXPECT_EQ(fila, "VENTA DE PISO|12/06/2024|13/06/2024|A|FINALIZADO|" + std::to_string(nuevo) + "|2||");
  EXPECT_EQ(a(1, 5).toString(), std::to_string(viejo));
}

TEST_F(Procesos, ANewProcessKeepsItsAgendaUnderItsOwnKey) {
  // Another station's insert moves the identity on while ours runs.
  database_.exec(
      "CREATE FUNCTION adelanta() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN"
      " PERFORM nextval(pg_get_serial_sequence('v_procesoprospeccion', 'idproceso')); RETURN NEW; END$$;"
      "CREATE TRIGGER adelanta AFTER INSERT ON v_procesoprospeccion FOR EACH ROW EXECUTE FUNCTION adelanta()");
  // With the trigger, the sequence's last value is one past the inserted row's key, so the agenda
  // rows must be written under the inserted row's own key, which the check below compares with
  // p.IDProceso.
  V_ProcesoProspeccion p;
  p.FechaIni = fecha(14, 6, 2024);
  p.IDGrupo = 1;
  p.IDAgente = 7;
  p.IDProspecto = folio_;
  p.IDStatusP = 1;
  p.IDNivel = 1;
  // Stored as "DANGELO  QUIEREROJO": the apostrophe, slash and hyphen are dropped, leaving two
  // spaces, while the agenda comment "d'angelo llamo" comes back uppercased with its apostrophe
  // kept.
  p.Comentarios = "D'ANGELO / QUIERE-ROJO";
  p.oAgenda = std::make_shared<V_Agenda>();
  auto& a = *p.oAgenda->Arreglo();
  // Two rows of ten columns: 0 order, 1 planned date and time, 2 activity name, 3 finish date and
  // time, 4 status text, 5 comments, 7 activity key, 9 type; the stored status letter is the first
  // character of column 4.
  a.ReDim(0, 1, 0, 9);
  const char* filas[2][10] = {
      {"1", "14/06/2024 10:00 AM", "CONTACTO", "14/06/2024 10:35:20 AM", "R - REALIZADA", "d'angelo llamo", "0", "1",
       "0", "A"},
      {"2", "17/06/2024 04:30 PM", "COTIZACION", "01/01/1900 12:00 AM", "P - PENDIENTE", "", "0", "2", "0", "M"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 10; ++c) a(r, c) = vb::Variant(std::string(filas[r][c]));
  // Key 0 makes it an insert; true asks for the agenda to be written with it.
  ASSERT_TRUE(p.Guarda(0, true));
  EXPECT_EQ(valor("SELECT idproceso || ' ' || comentarios || ' ' || idstatusp FROM v_procesoprospeccion"),
            std::to_string(p.IDProceso) + " DANGELO  QUIEREROJO 1");
  EXPECT_EQ(agenda(p.IDProceso),
            "1 1 14/06 10:00 RA 14/06/2024 10:35 D'ANGELO LLAMO|2 2 17/06 16:30 PM 01/01/1900 00:00 ");
}

TEST_F(Procesos, SavesAreWholeOrNothing) {
  const auto existente = proceso({.prospecto = folio_, .status = 3, .inicio = "2024-06-01", .fin = "2024-06-05",
                                  .motivo = 1, .marca = 1, .comentarios = "ANTES"});
  actividad({.proceso = existente});
  {  // An update never touches the dates, the reason or the brand.
    V_ProcesoProspeccion p;
    ASSERT_TRUE(p.Trae(existente));
    p.IDStatusP = 1;
    p.Comentarios = "DESPUES";
    // These edits to the start date and the reason must not reach the table.
    p.FechaIni = fecha(1, 1, 2020);
    p.IDMotivo = 0;
    ASSERT_TRUE(p.Guarda(existente, false));
    EXPECT_EQ(valor("SELECT concat_ws('|', fechaini, fechater, idmotivo, idmarca, idstatusp, comentarios)"
                    " FROM v_procesoprospeccion"),
              "2024-06-01|2024-06-05|1|1|1|DESPUES");
    EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "1") << "the agenda is not rewritten when not asked";
  }
  {  // A process that is gone is told, and nothing is written.
    V_ProcesoProspeccion p;
    // A key with no row: the save shows that key in its error box and writes no agenda.
    p.IDProceso = existente + 7;
    driver_.expectBox("Se Generó el Siguiente Error: El Proceso " + std::to_string(existente + 7) + " No Existe",
                      forms::vbCritical);
    EXPECT_FALSE(p.Guarda(existente + 7, true));
    EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "1");
  }
  {  // A refused agenda insert leaves neither the process nor the agenda.
    // The process insert would succeed, but the refused agenda insert must take it back, leaving
    // only the existing process and its one agenda row.
    rechaza("v_agenda", "INSERT");
    V_ProcesoProspeccion p;
    p.IDProspecto = folio_;
    p.FechaIni = fecha(14, 6, 2024);
    p.oAgenda = std::make_shared<V_Agenda>();
    p.oAgenda->Arreglo()->ReDim(0, 0, 0, 9);
    // Every cell gets "1", then the two date columns get values that read as dates.
    for (int c = 0; c < 10; ++c) (*p.oAgenda->Arreglo())(0, c) = vb::Variant(std::string("1"));
    (*p.oAgenda->Arreglo())(0, 1) = vb::Variant(std::string("14/06/2024 10:00 AM"));
    (*p.oAgenda->Arreglo())(0, 3) = vb::Variant(std::string("01/01/1900 12:00 AM"));
    // The error box is answered in advance; its text is then checked for the error prefix.
    driver_.answer(forms::vbOK);
    EXPECT_FALSE(p.Guarda(0, true));
    EXPECT_NE(driver_.lastBox().prompt.find("Se Generó el Siguiente Error: "), std::string::npos);
    EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion"), "1");
    EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "1");
  }
}

TEST_F(Procesos, FinishingCancelsThePendingRowsOrNothing) {
  // A process with no agenda rows: finishing writes the status, the reason, the server date as end
  // and the empty comments, and succeeds.
  const auto sinPendientes = proceso({.prospecto = folio_, .comentarios = "X"});
  V_ProcesoProspeccion p;
  p.IDProceso = sinPendientes;
  p.IDStatusP = 2;
  p.IDMotivo = 1;
  p.IDMarca = 1;
  p.Comentarios = "";
  ASSERT_TRUE(p.FinalizaProceso());
  EXPECT_EQ(valor("SELECT concat_ws('|', idstatusp, idmotivo, fechater, comentarios) FROM v_procesoprospeccion"),
            "2|1|2024-06-14|");

  const auto abierto = proceso({.prospecto = folio_});
  actividad({.proceso = abierto});
  actividad({.proceso = abierto, .status = "R", .fechaTer = "2024-06-12", .horaTer = "09:00"});
  // Finishing has to cancel the pending row; refusing that update must also undo the status
  // change, so the process stays in status 1.
  rechaza("v_agenda", "UPDATE");
  V_ProcesoProspeccion q;
  q.IDProceso = abierto;
  q.IDStatusP = 2;
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(q.FinalizaProceso());
  EXPECT_EQ(valor("SELECT idstatusp FROM v_procesoprospeccion WHERE idproceso = " + std::to_string(abierto)), "1")
      << "a refused cancellation leaves the process open";
}

TEST_F(Procesos, DeletingRemovesProcessAgendaAndModelsTogether) {
  const auto uno = proceso({.prospecto = folio_});
  const auto otro = proceso({.prospecto = folio_});
  // Each process gets one agenda row and one model row so the deletion can be seen to keep the
  // other process's rows.
  for (auto p : {uno, otro}) {
    actividad({.proceso = p});
    database_.exec("INSERT INTO v_modelosprospeccion (idproceso, presalfa, presenta) VALUES (" + std::to_string(p) +
                   ", 'RIO', 'L')");
  }
  V_ProcesoProspeccion p;
  ASSERT_TRUE(p.EliminaProceso(uno));
  EXPECT_EQ(valor("SELECT string_agg(idproceso::text, ',') FROM v_procesoprospeccion"), std::to_string(otro));
  EXPECT_EQ(valor("SELECT string_agg(DISTINCT idproceso::text, ',') FROM v_agenda"), std::to_string(otro));
  EXPECT_EQ(valor("SELECT string_agg(idproceso::text, ',') FROM v_modelosprospeccion"), std::to_string(otro));

  // With the model delete refused nothing goes: "11" is the process count and the agenda count
  // joined as text.
  rechaza("v_modelosprospeccion", "DELETE");
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(p.EliminaProceso(otro));
  EXPECT_EQ(valor("SELECT count(*) FROM v_procesoprospeccion") + valor("SELECT count(*) FROM v_agenda"), "11");
}

TEST_F(Procesos, TheAgendaListsAndLoads) {
  // Both processes belong to folio_, but ajeno is under salesperson 9, so the TraeAgenda calls
  // below for salesperson 7 leave its row out.
  const auto mio = proceso({.prospecto = folio_});
  const auto ajeno = proceso({.prospecto = folio_, .agente = 9});
  actividad({.proceso = mio, .orden = 5, .fecha = "2024-06-20", .hora = "09:00"});
  actividad({.proceso = mio, .orden = 9, .fecha = "2024-06-18", .hora = "16:00", .comentarios = "LLEVAR FOLLETO"});
  actividad({.proceso = mio, .orden = 1, .fecha = "2024-06-18", .hora = "08:30", .status = "R"});
  actividad({.proceso = ajeno, .fecha = "2024-06-18"});
  V_Agenda a;
  // Rows come by planned date and hour, not by order: 1, 9, then 5.
  ASSERT_TRUE(a.TraeDetallesAgenda(mio));
  const auto& d = *a.Arreglo();
  ASSERT_EQ(d.Count(2), 10);
  std::string filas;
  for (int r = 0; r < d.Count(1); ++r) filas += d(r, 0).toString() + " " + d(r, 1).toString() + " " + d(r, 4).toString() + "|";
  EXPECT_EQ(filas, "1 18/06/2024 08:30 AM R - REALIZADA|9 18/06/2024 04:00 PM P - PENDIENTE|5 20/06/2024 09:00 AM P - PENDIENTE|");
  // An unfinished row shows the 1900 no-date as its finish; comments and type sit in columns 5 and
  // 9.
  EXPECT_EQ(d(1, 3).toString(), "01/01/1900 12:00 AM");
  EXPECT_EQ(d(1, 5).toString() + "|" + d(1, 9).toString(), "LLEVAR FOLLETO|A");
  // A process without rows returns false and leaves zero rows in the array.
  EXPECT_FALSE(a.TraeDetallesAgenda(mio + 100));
  EXPECT_EQ(a.Arreglo()->Count(1), 0);

  // Each case lists salesperson 7's pending rows of folio_ in a date range; with xFechas false the
  // dates are ignored. The 18th alone yields 1 because the done row that day and the other
  // salesperson's row are left out, and false yields both pending rows.
  struct Caso {
    bool xFechas;
    int desde, hasta;
    int filas;
  } casos[] = {{true, 18, 18, 1}, {true, 19, 20, 1}, {true, 18, 20, 2}, {true, 21, 30, 0}, {false, 1, 1, 2}};
  for (const Caso& c : casos) {
    EXPECT_EQ(a.TraeAgenda(c.xFechas, 7, folio_, fecha(c.desde, 6, 2024), fecha(c.hasta, 6, 2024)), c.filas > 0);
    EXPECT_EQ(a.Arreglo()->Count(1), c.filas) << c.desde << "-" << c.hasta;
    // Eight columns whatever the count; column 7 carries the prospect's folio.
    EXPECT_EQ(a.Arreglo()->Count(2), 8);
  }
  EXPECT_EQ((*a.Arreglo())(0, 7).toString(), std::to_string(folio_));

  // A missed load resets Status to "P", Tipo to empty and FechaPro to the server date.
  EXPECT_FALSE(a.Trae(999));
  EXPECT_EQ(a.Status + "|" + a.Tipo, "P|");
  EXPECT_EQ(a.FechaPro, fecha(14, 6, 2024));
}

TEST_F(Procesos, SavingTheWholeAgendaKeepsDoneRowsAndAnEmptyListDeletesAll) {
  const auto p = proceso({.prospecto = folio_});
  actividad({.proceso = p, .status = "R", .comentarios = "hecha", .fechaTer = "2024-06-12", .horaTer = "13:45"});
  actividad({.proceso = p, .orden = 2, .fecha = "2024-06-19"});
  V_Agenda a;
  // The whole agenda is loaded and written back unchanged.
  a.TraeDetallesAgenda(p);
  const std::string antes = valor("SELECT string_agg(idagenda::text, ',') FROM v_agenda");
  a.IDProceso = p;
  // Saving rewrites every row under new keys, as the changed idagenda list shows; the done row
  // keeps its status, finish and comments, the latter uppercased to HECHA.
  ASSERT_TRUE(a.GuardaDetalles());
  EXPECT_EQ(agenda(p), "1 1 17/06 10:00 RA 12/06/2024 13:45 HECHA|2 1 19/06 10:00 PA 01/01/1900 00:00 ");
  EXPECT_NE(valor("SELECT string_agg(idagenda::text, ',') FROM v_agenda"), antes);
  // Rows 0 to -1 is an empty list; saving it deletes every agenda row of the process.
  a.Arreglo()->ReDim(0, -1, 0, 9);
  ASSERT_TRUE(a.GuardaDetalles());
  EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "0");
}

TEST_F(Procesos, InsertingAnActivityTakesTheNextOrden) {
  const auto p = proceso({.prospecto = folio_});
  V_Agenda a;
  a.IDActividad = 2;
  a.FechaPro = a.FechaTer = fecha(14, 6, 2024);
  a.HoraPro = a.HoraTer = *vb::Date::fromParts(1899, 12, 30, 10, 5);
  a.Comentarios = "COTIZACION 12";
  a.Status = "R";
  a.Tipo = "A";
  // The order is one past the process's highest: 1 on an empty agenda, 8 after a row with order 7.
  ASSERT_TRUE(a.InsertaActividad(p));
  EXPECT_EQ(a.Orden, 1);
  actividad({.proceso = p, .orden = 7});
  ASSERT_TRUE(a.InsertaActividad(p));
  EXPECT_EQ(a.Orden, 8);

  // By idagenda the statuses are R, P, R, R, E; only the pending row turns to C.
  actividad({.proceso = p, .status = "R"});
  actividad({.proceso = p, .status = "E"});
  ASSERT_TRUE(a.CancelaPendientes(p));
  EXPECT_EQ(valor("SELECT string_agg(status, '' ORDER BY idagenda) FROM v_agenda"), "RCRRE");
}

// The preferred hour typed for a generation, and what comes of it.
TEST_F(Procesos, GeneratingAsksForAnHourInTheDay) {
  // Accepted hours run from 8:00 AM to 7:00 PM, bounds included, and "8:00" reads as 8 AM. Out of
  // range, a box says so and the input asks again with the refused hour as its default; a date
  // alone reads as 12:00 AM and is refused the same way; text that is no time gets another message
  // and the default goes back to 10:00 AM. An empty answer ends the generation and leaves the list
  // as it was.
  struct Caso {
    std::vector<std::string> respuestas;  // typed in turn
    std::vector<std::string> avisos;      // the refusals, in turn
    std::vector<std::string> propuestas;  // the default each input box showed
    std::string hora;                     // of the rows generated, "" for none
  } casos[] = {
      {{"8:00"}, {}, {"10:00 AM"}, "08:00 AM"},
      {{"7:00 PM"}, {}, {"10:00 AM"}, "07:00 PM"},
      {{"7:59 AM", ""}, {"Intérvalo de Hora Incorrecto"}, {"10:00 AM", "07:59 AM"}, ""},
      {{"7:01 PM", "9:15"}, {"Intérvalo de Hora Incorrecto"}, {"10:00 AM", "07:01 PM"}, "09:15 AM"},
      {{"14/06/2024", ""}, {"Intérvalo de Hora Incorrecto"}, {"10:00 AM", "12:00 AM"}, ""},
      {{"hola", ""}, {"El Horario es Incorrecto"}, {"10:00 AM", "10:00 AM"}, ""},
      {{""}, {}, {"10:00 AM"}, ""},
  };
  for (const Caso& c : casos) {
    V_Agenda a;
    // A marker cell, so a generation that stops can be seen to leave the list untouched.
    a.Arreglo()->ReDim(0, 0, 0, 9);
    (*a.Arreglo())(0, 0) = vb::Variant(std::string("ANTES"));
    // Answers and expected boxes are queued before the call; antes marks where this case's input
    // boxes begin in the driver's record.
    for (const std::string& r : c.respuestas) driver_.input(r);
    for (const std::string& aviso : c.avisos) driver_.expectBox(aviso, forms::vbCritical);
    const std::size_t antes = driver_.inputs().size();
    a.GeneraActividades(1);
    std::vector<std::string> propuestas;
    for (std::size_t i = antes; i < driver_.inputs().size(); ++i) {
      EXPECT_EQ(driver_.inputs()[i].prompt, "Capture el Horario Preferente del Cliente para Generar la Actividad");
      propuestas.push_back(driver_.inputs()[i].defaultText);
    }
    EXPECT_EQ(propuestas, c.propuestas) << c.respuestas[0];
    if (c.hora.empty()) {
      EXPECT_EQ((*a.Arreglo())(0, 0).toString(), "ANTES") << c.respuestas[0];
    } else {
      ASSERT_EQ(a.Arreglo()->Count(1), 4) << c.respuestas[0];
      EXPECT_EQ((*a.Arreglo())(0, 1).toString(), "14/06/2024 " + c.hora);
    }
  }
}

TEST_F(Procesos, GeneratedRowsCountTheDaysAndSkipSundays) {
  // The dates fit template day counts of 0, 2, 2 and 3 counted without Sundays: from Friday 14/06
  // they give 14, 17, 17 and 18; a start on Sunday 16/06 moves to Monday 17 and gives 17, 19, 19
  // and 20.
  struct Caso {
    vb::Date trabajo;
    std::vector<std::string> fechas;
  } casos[] = {
      {fecha(14, 6, 2024), {"14/06/2024", "17/06/2024", "17/06/2024", "18/06/2024"}},  // Friday
      {fecha(16, 6, 2024), {"17/06/2024", "19/06/2024", "19/06/2024", "20/06/2024"}},  // Sunday
  };
  for (const Caso& c : casos) {
    Publico::vg_FechaServidor = c.trabajo;
    V_Agenda a;
    driver_.input("10:00");
    a.GeneraActividades(1);
    const auto& g = *a.Arreglo();
    ASSERT_EQ(g.Count(1), 4);
    for (int r = 0; r < 4; ++r) {
      EXPECT_EQ(g(r, 1).toString(), c.fechas[static_cast<std::size_t>(r)] + " 10:00 AM");
      // Every generated row is pending, unfinished (1900 finish) and of type A, with zeros in
      // columns 6 and 8.
      EXPECT_EQ(g(r, 3).toString() + "|" + g(r, 4).toString() + "|" + g(r, 9).toString() + "|" +
                    g(r, 6).toString() + g(r, 8).toString(),
                "01/01/1900 12:00 AM|P - PENDIENTE|A|00");
    }
    // Row 1 is the template's second line: COTIZACION, activity key 2, order 2.
    EXPECT_EQ(g(1, 2).toString() + " " + g(1, 7).toString() + " " + g(1, 0).toString(), "COTIZACION 2 2");
  }
}

TEST_F(Procesos, CompletingATemplateActivityAdvancesTheProcess) {
  // Only a done row of type A whose activity is on the template moves the process, here to status
  // 4; a hand-added row, a cancellation or activity 9 leave status 1. In every case the row takes
  // the new status and the server date and time, 14/06/2024 10:00, as its finish.
  struct Caso {
    const char* que;
    std::string status;  // given
    std::string tipo;
    std::int32_t actividad;
    std::string esperado;  // the process's status after
  } casos[] = {
      {"the first line of a repeated activity", "R", "A", 2, "4"},
      {"a hand-added row", "R", "M", 2, "1"},
      {"a cancellation", "C", "A", 2, "1"},
      {"an activity on no line", "R", "A", 9, "1"},
  };
  for (const Caso& c : casos) {
    // Each case gets its own process and row so statuses do not carry over between cases.
    const auto p = proceso({.prospecto = folio_});
    const auto fila = actividad({.proceso = p, .actividad = c.actividad, .tipo = c.tipo});
    V_Agenda a;
    ASSERT_TRUE(a.Trae(fila));
    ASSERT_TRUE(a.ActualizaStatus(c.status, p)) << c.que;
    EXPECT_EQ(valor("SELECT idstatusp FROM v_procesoprospeccion WHERE idproceso = " + std::to_string(p)), c.esperado)
        << c.que;
    EXPECT_EQ(valor("SELECT status || ' ' || fechater || ' ' || horater FROM v_agenda WHERE idagenda = " +
                    std::to_string(fila)),
              c.status + " 2024-06-14 10:00:00");
  }
}

TEST_F(Procesos, AFailedAdvanceOrAVanishedRowChangesNothing) {
  const auto p = proceso({.prospecto = folio_});
  const auto fila = actividad({.proceso = p, .actividad = 1});
  V_Agenda a;
  ASSERT_TRUE(a.Trae(fila));
  // Refusing the process update makes the whole status change fail, reported in an error box.
  rechaza("v_procesoprospeccion", "UPDATE");
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(a.ActualizaStatus("R", p));
  EXPECT_NE(driver_.lastBox().prompt.find("Se Generó el Siguiente Error: "), std::string::npos);
  EXPECT_EQ(valor("SELECT status FROM v_agenda"), "P") << "the row goes back with the process";

  // With the row gone, each of the three agenda writes shows the same box naming the vanished key,
  // returns false and writes nothing.
  database_.exec("DELETE FROM v_agenda");
  const std::string noExiste = "Ocurrió el Siguiente Error: La Actividad " + std::to_string(fila) + " No Existe";
  driver_.expectBox(noExiste, forms::vbCritical);
  EXPECT_FALSE(a.ActualizaStatus("C", 0));
  driver_.expectBox(noExiste, forms::vbCritical);
  EXPECT_FALSE(a.ActualizaAgenda());
  driver_.expectBox(noExiste, forms::vbCritical);
  EXPECT_FALSE(a.ReprogramaActividad(fila, fecha(20, 6, 2024), *vb::Date::fromParts(1899, 12, 30, 11, 0)));
  EXPECT_EQ(valor("SELECT count(*) FROM v_agenda"), "0");
}

TEST_F(Procesos, ReschedulingClosesTheRowAndAddsItsCopyOrNeither) {
  const auto p = proceso({.prospecto = folio_});
  const auto fila = actividad({.proceso = p, .orden = 3, .actividad = 2, .comentarios = "LLAMAR"});
  V_Agenda a;
  ASSERT_TRUE(a.Trae(fila));
  // Rescheduling marks the row E with the current date and hour as its finish and adds a copy with
  // the next order (4), the same activity, the new date and hour, status P, type M and comment
  // REPROGRAMADA.
  ASSERT_TRUE(a.ReprogramaActividad(fila, fecha(20, 6, 2024), *vb::Date::fromParts(1899, 12, 30, 16, 30)));
  EXPECT_EQ(agenda(p), "3 2 17/06 10:00 EA 14/06/2024 10:00 LLAMAR|4 2 20/06 16:30 PM 01/01/1900 00:00 REPROGRAMADA");

  const auto otra = actividad({.proceso = p, .orden = 5});
  ASSERT_TRUE(a.Trae(otra));
  // A refused copy insert also undoes the closing of the original, which stays P.
  rechaza("v_agenda", "INSERT");
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(a.ReprogramaActividad(otra, fecha(21, 6, 2024), *vb::Date::fromParts(1899, 12, 30, 9, 0)));
  EXPECT_EQ(valor("SELECT status FROM v_agenda WHERE idagenda = " + std::to_string(otra)), "P");
}

TEST_F(Procesos, TheModelOfInterestKeepsOneCurrentRow) {
  const auto p = proceso({.prospecto = folio_});
  // Saves a model of process p as current; number 0 stores PresAlfa as USADO.
  auto guarda = [&](std::int16_t numero, const std::string& version, const std::string& color,
                    const std::string& descripcion) {
    V_ModelosProspeccion m;
    m.IDProceso = p;
    m.PresNume = numero;
    m.PresAlfa = numero ? "RIO" : "USADO";
    m.Presenta = version;
    m.ColorExt = color;
    m.Status = "S";
    m.Descripcion = descripcion;
    m.AnioMod = 2026;
    m.Marca = "KIA";
    m.DescColor = descripcion + " COLOR";
    return m.Guarda();
  };
  auto filas = [&] {
    return valor("SELECT string_agg(presalfa || presenta || colorext || ' ' || status || ' ' || descripcion, '|'"
                 " ORDER BY idmodelo) FROM v_modelosprospeccion");
  };
  ASSERT_TRUE(guarda(26, "L", "BLA", "PRIMERA"));
  ASSERT_TRUE(guarda(26, "S", "BLA", "SEGUNDA"));
  EXPECT_EQ(filas(), "RIOLBLA N PRIMERA|RIOSBLA S SEGUNDA");
  // A save whose version and colour match an existing row adds no row: that row becomes current
  // (S), the others N, and its description is not rewritten, as OTRO TEXTO shows.
  ASSERT_TRUE(guarda(26, "L", "BLA", "OTRO TEXTO"));
  EXPECT_EQ(filas(), "RIOLBLA S PRIMERA|RIOSBLA N SEGUNDA");
  // A new colour for the same version adds a row, which becomes the only current one.
  ASSERT_TRUE(guarda(26, "L", "ROJ", "ROJO"));
  EXPECT_EQ(filas(), "RIOLBLA N PRIMERA|RIOSBLA N SEGUNDA|RIOLROJ S ROJO");
  // Two used-car saves with the same keys leave one row carrying the second save's description and
  // colour text, since the table ends with four rows.
  ASSERT_TRUE(guarda(0, "0", "0", "USADO 2020"));
  ASSERT_TRUE(guarda(0, "0", "0", "USADO 2021"));
  EXPECT_EQ(valor("SELECT descripcion || ' ' || desccolor FROM v_modelosprospeccion WHERE status = 'S'"),
            "USADO 2021 USADO 2021 COLOR");

  V_ModelosProspeccion m;
  // Loads the process's current row, the second used-car save.
  ASSERT_TRUE(m.TraeXProceso(p, "S"));
  EXPECT_EQ(m.Descripcion, "USADO 2021");
  // A miss clears the text fields.
  EXPECT_FALSE(m.TraeXProceso(p + 1, ""));
  EXPECT_EQ(m.Descripcion + m.PresAlfa + m.DescColor, "");

  // The refused insert of a new version must also undo the status changes, so one row stays
  // current among the four.
  rechaza("v_modelosprospeccion", "INSERT");
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(guarda(26, "X", "GRI", "RECHAZADA"));
  EXPECT_EQ(valor("SELECT count(*) FILTER (WHERE status = 'S') || ' ' || count(*) FROM v_modelosprospeccion"), "1 4")
      << "the refused save leaves the statuses too";
}

}  // namespace

namespace {

// The model of interest as the quotation wizard reads it back: by its version whatever its status
// and colour, the colour's description from the loaded model's exterior colours.
TEST_F(Procesos, AModelIsFoundByItsVersionAndItsColourByItsKey) {
  // otro is a second process of the same prospect; its row must not be found under p.
  const auto p = proceso({.prospecto = folio_});
  const auto otro = proceso({.prospecto = folio_, .inicio = "2024-06-01"});
  const std::string sp = std::to_string(p);
  // Exterior (E) colours of model 26 RIO include one with apostrophes; GRI is only an interior
  // colour of 26 and an exterior one of 27. Process p has two colours of version L, a version S
  // row with Null texts and a used row with apostrophes in its keys.
  database_.exec(
      "INSERT INTO v_presen (clave_num, clave_alf, present, descrip) VALUES (26, 'RIO', 'L', 'RIO LX 5 PTAS');"
      "INSERT INTO v_colore (nummod, cvemod, tipo, clave, descrip) VALUES (26, 'RIO', 'E', 'BLA', 'BLANCO'),"
      " (26, 'RIO', 'E', 'O''K', 'OCRE D''ORO'), (26, 'RIO', 'I', 'GRI', 'GRIS INTERIOR'),"
      " (27, 'RIO', 'E', 'GRI', 'GRIS OTRO MODELO');"
      "INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, colorext, status, descripcion,"
      " aniomod, marca, desccolor) VALUES"
      " (" + sp + ", 26, 'RIO', 'L', 'BLA', 'N', 'RIO LX', 2026, 'KIA', 'BLANCO'),"
      " (" + sp + ", 26, 'RIO', 'L', 'O''K', 'S', 'RIO LX OCRE', 2026, 'KIA', 'OCRE D''ORO'),"
      " (" + sp + ", 26, 'RIO', 'S', 'BLA', 'N', NULL, 2025, 'KIA', NULL),"
      " (" + sp + ", 0, 'D''AR', 'X', '0', 'N', 'D''ARTAGNAN USADO', 2019, 'D''AR', 'VINO'),"
      " (" + std::to_string(otro) + ", 26, 'RIO', 'L', 'BLA', 'S', 'DEL OTRO PROCESO', 2024, 'KIA', 'BLANCO')");

  struct Caso {
    std::int32_t proceso;
    std::int16_t numero;
    const char* modelo;
    const char* version;
    const char* leido;  // Descripcion/AnioMod/Marca/DescColor/ColorExt; empty: not found
  } casos[] = {
      {p, 26, "RIO", "L", "RIO LX/2026/KIA/BLANCO/BLA"},           // the first of its two colours
      {p, 26, "RIO", "S", "/2025/KIA//BLA"},                        // Null texts read as empty
      {p, 0, "D'AR", "X", "D'ARTAGNAN USADO/2019/D'AR/VINO/0"},     // apostrophes in the keys
      {otro, 26, "RIO", "L", "DEL OTRO PROCESO/2024/KIA/BLANCO/BLA"},
      {p, 26, "RIO", "X", ""},
      {p, 27, "RIO", "L", ""},
      {p, 26, "RIO'", "L", ""},
      {p + otro, 26, "RIO", "L", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.proceso) + " " + std::to_string(c.numero) + c.modelo + c.version);
    V_ModelosProspeccion m;
    // Each case starts from a loaded row so a miss can be seen to clear it, and Status is set to Z
    // to show the lookup leaves it alone.
    ASSERT_TRUE(m.TraeXProceso(p, "S")) << "start from a loaded row";
    m.Status = "Z";
    // The lookup matches process, number, model and version whatever the status or colour, and
    // takes the lowest idmodelo, checked below with min().
    const bool hallado = m.TraeXPresentacion(c.proceso, c.numero, c.modelo, c.version);
    EXPECT_EQ(hallado, *c.leido != '\0');
    EXPECT_EQ(m.Descripcion + "/" + (hallado ? std::to_string(m.AnioMod) : "") + "/" + m.Marca + "/" + m.DescColor +
                  "/" + m.ColorExt,
              hallado ? std::string(c.leido) : "////");
    EXPECT_EQ(m.Status, "Z") << "the status column is never read";
    if (hallado) {
      EXPECT_EQ(m.IDProceso, c.proceso);
      EXPECT_EQ(std::to_string(m.PresNume) + m.PresAlfa + m.Presenta, std::to_string(c.numero) + c.modelo + c.version);
      db::Resultset primera = Publico::vg_Conexion->openResultset(
          "SELECT min(idmodelo) FROM v_modelosprospeccion WHERE idproceso = $1 AND presnume = $2 AND presalfa = $3"
          " AND presenta = $4",
          {c.proceso, c.numero, std::string(c.modelo), std::string(c.version)});
      EXPECT_EQ(m.IDModelo, primera.value(0).toLong());
    } else {
      // On a miss the keys and year go to zero and the key texts to empty.
      EXPECT_EQ(m.IDModelo + m.IDProceso + m.PresNume + m.AnioMod, 0);
      EXPECT_EQ(m.PresAlfa + m.Presenta, "");
    }
  }

  V_ModelosProspeccion m;
  // Trae_DescripColor reads the loaded model's exterior colours by key: GRI is interior for 26 and
  // exterior only for 27, so it gives empty, as do an unknown key and an empty one.
  ASSERT_TRUE(m.TraeXPresentacion(p, 26, "RIO", "L"));
  EXPECT_EQ(m.oPresen.Descrip, "RIO LX 5 PTAS") << "the version's catalogue row comes with the model";
  struct Color {
    const char* clave;
    const char* descripcion;
  } colores[] = {
      {"BLA", "BLANCO"},
      {"O'K", "OCRE D'ORO"},  // an apostrophe in the key and in the text
      {"GRI", ""},            // an interior colour of the model, an exterior one of another model
      {"ROJ", ""},
      {"", ""},
  };
  for (const Color& c : colores) EXPECT_EQ(m.Trae_DescripColor(c.clave), c.descripcion) << c.clave;

  // After a failed lookup no model is loaded, so even BLA finds no description.
  ASSERT_FALSE(m.TraeXPresentacion(p, 26, "RIO", "X"));
  EXPECT_EQ(m.Trae_DescripColor("BLA"), "") << "no model loaded";
}

}  // namespace
