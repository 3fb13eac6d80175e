// The CRM catalogue records: their lists, their loads by key, their saves (insert or rewrite, a
// refused one told) and their deletes (a row still referred to is only marked "B", a row gone is
// told), and the template with its lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "crm/g_actividad.h"
#include "crm/v_fuenteinformacion.h"
#include "crm/v_grupoactividades.h"
#include "crm/v_motivos.h"
#include "crm/v_nivelinfluencia.h"
#include "crm/v_otrasmarcas.h"
#include "crm/v_statusproceso.h"
#include "platform/db/connection.h"
#include "tests/support/desk.h"

namespace {

class Catalogos : public zen::testing::Desk {
 protected:
  // Walks the result set from its current row to the end and collects each row's "Descripcion" in
  // that order, so a case can compare the whole list in one check. The result set is taken by
  // value and is used up by the walk.
  static std::vector<std::string> descripciones(db::Resultset rs) {
    std::vector<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.value("Descripcion").toString());
    return out;
  }
};

TEST_F(Catalogos, EachListGivesItsRows) {
  // The seed rows cover both statuses ('A' and 'B') and, for activities, both types 'V' and 'P'.
  // Each list case can then show which rows its call filters out.
  database_.exec(
      "INSERT INTO g_actividades (idactividad, descripcion, tipo, status) VALUES"
      " (1, 'LLAMADA TELEFONICA', 'V', 'A'), (2, 'COTIZACION', 'V', 'A'), (3, 'LLEVAR UNIDAD', 'V', 'B'),"
      " (4, 'LLAMADA A TALLER', 'P', 'A');"
      "INSERT INTO v_motivos (descripcion, tipo, status) VALUES ('PRECIO', 'C', 'A'), ('CONTADO', 'V', 'A'),"
      " ('CREDITO', 'V', 'B');"
      "INSERT INTO v_nivelinfluencia (descripcion, status) VALUES ('ALTO', 'A'), ('BAJO', 'B');"
      "INSERT INTO v_otrasmarcas (descripcion, status) VALUES ('KIA', 'A'), ('NISSAN', 'B');"
      "INSERT INTO v_statusproceso (descripcion, status) VALUES ('INICIAL', 'A'), ('FINALIZADO', 'A'),"
      " ('VIEJO', 'B')");
  G_Actividad actividad;
  V_Motivos motivo;
  V_NivelInfluencia nivel;
  V_OtrasMarcas marca;
  V_StatusProceso status;
  // Each case pairs one list call with the descriptions it must give, in order. `que` names the
  // case in failure messages. The lambdas capture the catalogue objects by reference, so every
  // call goes to the same objects.
  struct Caso {
    const char* que;
    std::function<db::Resultset()> lista;
    std::vector<std::string> filas;
  } casos[] = {
      {"activities: active only, whatever the window asks", [&] { return actividad.lista("IDActividad"); },
       {"LLAMADA TELEFONICA", "COTIZACION", "LLAMADA A TALLER"}},
      {"activities by a typed start, cleaned and in capitals", [&] { return actividad.ListaXDescripcion("l'la-m"); },
       {"LLAMADA A TALLER", "LLAMADA TELEFONICA"}},
      {"activities with nothing typed", [&] { return actividad.ListaXDescripcion(""); },
       {"COTIZACION", "LLAMADA A TALLER", "LLAMADA TELEFONICA"}},
      {"reasons: all", [&] { return motivo.lista("descripcion"); }, {"CONTADO", "CREDITO", "PRECIO"}},
      {"reasons of a sale made, active", [&] { return motivo.ListaPorTipo("V"); }, {"CONTADO"}},
      {"levels: all", [&] { return nivel.lista("IDNivel"); }, {"ALTO", "BAJO"}},
      {"levels: active", [&] { return nivel.ListaActivos("Descripcion"); }, {"ALTO"}},
      {"brands: all", [&] { return marca.lista("Descripcion", ""); }, {"KIA", "NISSAN"}},
      {"brands: active", [&] { return marca.lista("Descripcion", "A"); }, {"KIA"}},
      {"statuses: all", [&] { return status.lista("IDStatusP"); }, {"INICIAL", "FINALIZADO", "VIEJO"}},
      {"statuses: active", [&] { return status.ListaActivos("IDStatusP"); }, {"INICIAL", "FINALIZADO"}},
  };
  // Two cases show the typed start being cleaned and capitalised. "l'la-m" loses its quote and
  // dash and matches both LLAMADA rows in description order. An empty start gives every active
  // activity.
  for (const Caso& c : casos) {
    db::Resultset rs = c.lista();
    // The row count is checked apart from the walked rows, so a count that disagrees with the rows
    // actually returned is also caught.
    EXPECT_EQ(rs.rowCount(), static_cast<long>(c.filas.size())) << c.que;
    // `rs` is moved because `descripciones` takes it by value and walks it to its end.
    EXPECT_EQ(descripciones(std::move(rs)), c.filas) << c.que;
  }
  // The order column becomes part of the query, and a text that is not a plain column must make
  // the call throw `db::Error`.
  EXPECT_THROW(nivel.lista("descripcion; DROP TABLE v_nivelinfluencia"), db::Error);
}

// Row 3 is loaded first. Then `Descripcion` is set to "X" so the failed load can be seen to empty
// it.
TEST_F(Catalogos, AMissingKeyEmptiesTheTextsAndKeepsTheKey) {
  database_.exec("INSERT INTO v_motivos (idmotivo, descripcion, tipo, status) VALUES (3, 'PRECIO', 'C', 'A')");
  V_Motivos motivo;
  ASSERT_TRUE(motivo.Trae(3));
  EXPECT_EQ(motivo.IDMotivo, 3);
  // The three texts are joined so one comparison checks them all: "PRECIO" + "C" + "A".
  EXPECT_EQ(motivo.Descripcion + motivo.Tipo + motivo.Status, "PRECIOCA");
  motivo.Descripcion = "X";
  // Key 9 has no row: Trae returns false, leaves `IDMotivo` at the last loaded key and empties
  // every text.
  EXPECT_FALSE(motivo.Trae(9));
  EXPECT_EQ(motivo.IDMotivo, 3);
  EXPECT_EQ(motivo.Descripcion + motivo.Tipo + motivo.Status, "");
}

// There are three save paths. Key 0 inserts and leaves `IDMarca` at 0. A key with no row (40) also
// inserts, with the database choosing the key. An existing key (1) rewrites that row.
TEST_F(Catalogos, SavingInsertsForANewOrMissingKeyAndRewritesAnExistingOne) {
  V_OtrasMarcas marca;
  marca.Descripcion = "MAZDA";
  marca.Status = "A";
  ASSERT_TRUE(marca.Guarda());
  EXPECT_EQ(marca.IDMarca, 0);
  marca.IDMarca = 40;  // no such row: a new one under the database's key
  marca.Descripcion = "HONDA";
  ASSERT_TRUE(marca.Guarda());
  EXPECT_EQ(marca.IDMarca, 40);
  // "1 MAZDA,2 HONDA" shows the second row took the serial's next value, 2, not 40, while the
  // object still holds 40.
  EXPECT_EQ(valor("SELECT string_agg(idmarca || ' ' || descripcion, ',' ORDER BY idmarca) FROM v_otrasmarcas"),
            "1 MAZDA,2 HONDA");
  marca.IDMarca = 1;
  marca.Descripcion = "MAZDA MOTOR";
  marca.Status = "B";
  ASSERT_TRUE(marca.Guarda());
  EXPECT_EQ(valor("SELECT string_agg(descripcion || ' ' || status, ',' ORDER BY idmarca) FROM v_otrasmarcas"),
            "MAZDA MOTOR B,HONDA A");

  G_Actividad actividad;  // a status of two letters: refused, told, nothing written
  actividad.Descripcion = "VISITA";
  actividad.Tipo = "V";
  actividad.Status = "AB";
  // The refusal's box is answered OK ahead of time. The test then reads that box's icon and text.
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(actividad.Guarda());
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_NE(driver_.lastBox().prompt.find("g_actividades_status_check"), std::string::npos)
      << "the driver's text: " << driver_.lastBox().prompt;
  // A refused save leaves the table empty.
  EXPECT_EQ(valor("SELECT count(*) FROM g_actividades"), "0");
}

TEST_F(Catalogos, DeletingMarksARowInUseAndRemovesTheOthers) {
  // Row 1 of each table is referred to elsewhere: activity 1 and status 1 by a template line,
  // reason 1 by a process, source 1 by a prospect. Activity 2 (agenda only), status 2 (process
  // only) and reason 2 (unused) are the others.
  database_.exec(
      "INSERT INTO g_actividades (idactividad, descripcion) VALUES (1, 'EN PLANTILLA'), (2, 'SOLO EN AGENDA');"
      "INSERT INTO v_statusproceso (idstatusp, descripcion) VALUES (1, 'EN PLANTILLA'), (2, 'SOLO EN PROCESO');"
      "INSERT INTO v_motivos (idmotivo, descripcion) VALUES (1, 'EN PROCESO'), (2, 'LIBRE');"
      "INSERT INTO v_fuenteinformacion (idfuente, descripcion) VALUES (1, 'EN PROSPECTO');"
      "INSERT INTO v_grupoactividades_det (idgrupo, idactividad, idstatusp) VALUES (1, 1, 1);"
      "INSERT INTO v_agenda (idproceso, idactividad, fechapro) VALUES (1, 2, DATE '2024-06-14');"
      "INSERT INTO v_procesoprospeccion (fechaini, idstatusp, idmotivo) VALUES (DATE '2024-06-14', 2, 1);"
      "INSERT INTO v_prospecto (apellido_paterno, nombre_pila, idfuente) VALUES ('X', 'Y', 1)");
  G_Actividad().elimina(1);
  G_Actividad().elimina(2);
  V_StatusProceso().elimina(1);
  V_StatusProceso().elimina(2);
  V_Motivos().elimina(1);
  V_Motivos().elimina(2);
  V_FuenteInformacion().elimina(1);
  // Each `string_agg` lists the rows left with their status. "1B" means key 1 was only marked 'B'
  // and key 2 was removed. This holds even for activity 2 and status 2, which the agenda and a
  // process still name.
  EXPECT_EQ(valor("SELECT string_agg(idactividad || status, ',') FROM g_actividades"), "1B");
  EXPECT_EQ(valor("SELECT string_agg(idstatusp || status, ',') FROM v_statusproceso"), "1B");
  EXPECT_EQ(valor("SELECT string_agg(idmotivo || status, ',') FROM v_motivos"), "1B");
  EXPECT_EQ(valor("SELECT string_agg(idfuente || status, ',') FROM v_fuenteinformacion"), "1B");

  // Key 7 has no row in `v_nivelinfluencia`, so an information box is expected instead of a
  // delete.
  driver_.expectBox("Este Registro ya fue Eliminado...", forms::vbInformation);
  V_NivelInfluencia().elimina(7);
}

TEST_F(Catalogos, ATemplateLoadsWithItsLinesInOrder) {
  // Template 1 has a NULL description and three lines stored out of order. One of those lines
  // points at activity 99, which has no row. Template 2 has no lines.
  database_.exec(
      "INSERT INTO g_actividades (idactividad, descripcion) VALUES (1, 'CONTACTO'), (2, 'COTIZACION');"
      "INSERT INTO v_statusproceso (idstatusp, descripcion) VALUES (3, 'CONTACTADO'), (4, 'COTIZADO');"
      "INSERT INTO v_grupoactividades (idgrupo, descripcion, notas, status) VALUES (1, NULL, 'N', 'A'),"
      " (2, 'SIN LINEAS', '', 'A');"
      "INSERT INTO v_grupoactividades_det (idgrupo, idactividad, idstatusp, tiempo, orden) VALUES"
      " (1, 2, 4, 3, 2), (1, 1, 3, 0, 1), (1, 99, 3, 0, 3)");
  V_GrupoActividades grupo;
  ASSERT_TRUE(grupo.TraeGrupo(1));
  // The NULL description is loaded as an empty text.
  EXPECT_EQ(grupo.Descripcion, "");
  const auto& a = *grupo.oGrupoActDet->Arreglo();
  ASSERT_EQ(a.Count(1), 2) << "a line whose activity is gone is left out";
  std::string filas;
  // Each of the two grid rows becomes its 8 cells joined by spaces, with "|" after each row, so a
  // failure message shows the whole grid.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 8; ++c) filas += a(r, c).toString() + (c < 7 ? " " : "|");
  EXPECT_NE(filas.find("1 CONTACTO CONTACTADO 0 "), std::string::npos) << filas;
  // The second grid row holds the line stored with orden 2 (activity 2, status 4, three days),
  // though it was inserted first. Lines therefore come in orden order.
  EXPECT_EQ(a(1, 0).toString() + a(1, 3).toString() + a(1, 5).toString() + a(1, 6).toString() + a(1, 7).toString(),
            "23241");

  // TraeGrupo returns false for a template without lines, yet its header is still loaded. The grid
  // keeps the previous template's two rows.
  EXPECT_FALSE(grupo.TraeGrupo(2)) << "a template without lines";
  EXPECT_EQ(grupo.Descripcion, "SIN LINEAS");
  EXPECT_EQ(grupo.oGrupoActDet->Arreglo()->Count(1), 2) << "the lines stay as they were";
}

}  // namespace
