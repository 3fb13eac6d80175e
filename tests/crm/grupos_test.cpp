// The activity-group template records: the list of every template, the save of a new template
// under its own key with its lines, the rewrite of the header alone or with its lines, a save of
// a template gone, and the delete (retired while a process uses it, removed with its lines
// otherwise).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "crm/v_grupoactividades.h"
#include "tests/support/desk.h"

namespace {

class Grupos : public zen::testing::Desk {
 protected:
  // Lines as the line dialog writes them: order, activity, days, status.
  static std::shared_ptr<forms::XArray> lineas(std::initializer_list<std::array<int, 4>> filas) {
    // The array has rows 0 to n-1 and columns 0 to 7. Each tuple's order goes to column 0, its
    // activity to column 5, its days to column 3 and its status to column 6. So {2, 2, 3, 3} puts
    // 2 in columns 0 and 5 and 3 in columns 3 and 6.
    auto a = std::make_shared<forms::XArray>(0, static_cast<int>(filas.size()) - 1, 0, 7);
    int r = 0;
    for (const auto& f : filas) {
      a->Value(r, 0, vb::Variant(f[0]));
      a->Value(r, 5, vb::Variant(f[1]));
      a->Value(r, 3, vb::Variant(f[2]));
      a->Value(r, 6, vb::Variant(f[3]));
      ++r;
    }
    return a;
  }
  std::string lineasDe(int grupo) {
    // Each line reads as "orden:idactividad/idstatusp+tiempo", joined by commas in line order. The
    // tuple {3, 7, 5, 2} (order 3, activity 7, days 5, status 2) therefore reads back as
    // "3:7/2+5".
    return valor(
        "SELECT string_agg(orden || ':' || idactividad || '/' || idstatusp || '+' || tiempo, ',' ORDER BY orden)"
        " FROM v_grupoactividades_det WHERE idgrupo = " +
        std::to_string(grupo));
  }
};

TEST_F(Grupos, ANewTemplateIsSavedUnderTheKeyOfItsOwnInsert) {
  // After every insert whose description is not OTRA, the trigger inserts a second template, OTRA.
  // So each save of a new template also creates another key, and the lines must still follow the
  // key of the template's own insert.
  exec(
      "CREATE FUNCTION otra() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.descripcion <> 'OTRA' THEN INSERT INTO v_grupoactividades (descripcion) VALUES ('OTRA'); END IF;"
      " RETURN NEW; END $$;"
      "CREATE TRIGGER otra AFTER INSERT ON v_grupoactividades FOR EACH ROW EXECUTE FUNCTION otra()");
  V_GrupoActividades g;
  g.Descripcion = "NUEVOS";
  g.Notas = "N";
  g.Status = "A";
  g.oGrupoActDet = std::make_shared<V_GrupoActividades_Det>();
  g.oGrupoActDet->Arreglo(lineas({{1, 4, 0, 1}, {2, 2, 3, 3}, {3, 7, 5, 2}}));
  ASSERT_TRUE(g.Guarda(false)) << "a new template writes its lines whatever it is told";
  // The header's IDGrupo stays 0 after the save, so the new key is read from the line object's
  // IDGrupo instead.
  EXPECT_EQ(g.IDGrupo, 0);
  const int clave = g.oGrupoActDet->IDGrupo;
  EXPECT_EQ(valor("SELECT descripcion FROM v_grupoactividades WHERE idgrupo = " + std::to_string(clave)), "NUEVOS");
  EXPECT_EQ(lineasDe(clave), "1:4/1+0,2:2/3+3,3:7/2+5");
  // Three lines in the whole table, all under the saved key, show that OTRA received none of them.
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades_det"), "3") << "none under the other template";

  // lista fills Arreglo with two rows, the saved template and OTRA. In row 0, columns 0 to 2 hold
  // the key, NUEVOS and A.
  g.lista();
  ASSERT_EQ(g.Arreglo()->Count(1), 2);
  EXPECT_EQ((*g.Arreglo())(0, 0).toString() + (*g.Arreglo())(0, 1).toString() + (*g.Arreglo())(0, 2).toString(),
            std::to_string(clave) + "NUEVOSA");
}

TEST_F(Grupos, AnExistingTemplateRewritesItsLinesOnlyWhenTold) {
  exec(
      "INSERT INTO v_grupoactividades (idgrupo, descripcion) VALUES (3, 'VIEJO');"
      "INSERT INTO v_grupoactividades_det (idgrupo, idactividad, idstatusp, tiempo, orden) VALUES (3, 1, 1, 0, 1)");
  V_GrupoActividades g;
  g.IDGrupo = 3;
  g.Descripcion = "RENOVADO";
  g.Status = "B";
  g.oGrupoActDet = std::make_shared<V_GrupoActividades_Det>();
  g.oGrupoActDet->Arreglo(lineas({{1, 2, 4, 3}}));
  ASSERT_TRUE(g.Guarda(false));
  EXPECT_EQ(valor("SELECT descripcion || status FROM v_grupoactividades"), "RENOVADOB");
  EXPECT_EQ(lineasDe(3), "1:1/1+0");
  // With true the lines are replaced by the array's: {1, 2, 4, 3} reads back as order 1, activity
  // 2, status 3 and days 4.
  ASSERT_TRUE(g.Guarda(true));
  EXPECT_EQ(lineasDe(3), "1:2/3+4");

  // With the header row gone, a save with true shows the information box and returns false, and
  // the lines under key 3 stay as they were.
  exec("DELETE FROM v_grupoactividades");
  driver_.expectBox("Este Registro ya fue Eliminado...", forms::vbInformation);
  EXPECT_FALSE(g.Guarda(true));
  EXPECT_EQ(lineasDe(3), "1:2/3+4") << "nothing written for a template gone";
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades"), "0");
}

TEST_F(Grupos, ALineTheDatabaseRefusesRollsTheWholeSaveBack) {
  V_GrupoActividades g;
  g.Descripcion = "MAL";
  g.Status = "A";
  g.oGrupoActDet = std::make_shared<V_GrupoActividades_Det>();
  g.oGrupoActDet->Arreglo(lineas({{1, 2, 100, 3}}));  // 100 days: beyond what a line holds
  // The critical error box is answered with OK.
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(g.Guarda(true));
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Se Generó el Siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  // No header row remains, so the header insert was undone along with the refused line.
  EXPECT_EQ(valor("SELECT count(*) FROM v_grupoactividades"), "0");
}

TEST_F(Grupos, ATemplateInUseIsRetiredAndAnUnusedOneRemovedWithItsLines) {
  exec(
      "INSERT INTO v_grupoactividades (idgrupo, descripcion) VALUES (1, 'USADO'), (2, 'LIBRE');"
      "INSERT INTO v_grupoactividades_det (idgrupo, idactividad, idstatusp, orden) VALUES (1, 1, 1, 1), (2, 1, 1, 1);"
      "INSERT INTO v_procesoprospeccion (fechaini, idstatusp, idgrupo) VALUES (DATE '2024-03-15', 1, 1)");
  V_GrupoActividades g;
  // Template 1 is referenced by a prospecting process, so it stays with status B and keeps its
  // line. Template 2 is removed together with its line. Both calls return true.
  EXPECT_TRUE(g.elimina(1));
  EXPECT_TRUE(g.elimina(2));
  EXPECT_EQ(valor("SELECT string_agg(idgrupo || status, ',') FROM v_grupoactividades"), "1B");
  EXPECT_EQ(valor("SELECT string_agg(idgrupo::text, ',') FROM v_grupoactividades_det"), "1");
  // The only template left has status B, and ListaActivos returns no rows for it.
  EXPECT_TRUE(g.ListaActivos("IDGrupo").eof());
  driver_.expectBox("Este Registro ya fue Eliminado...", forms::vbInformation);
  // Deleting template 2 a second time shows the information box and returns false.
  EXPECT_FALSE(g.elimina(2));
}

TEST_F(Grupos, ALineLoadsByItsKey) {
  exec(
      "INSERT INTO v_grupoactividades_det (iddetalle, idgrupo, idactividad, idstatusp, tiempo, orden)"
      " VALUES (8, 3, 40000, 2, 5, 4)");
  V_GrupoActividades_Det d;
  // Trae fills every field from the row with that detail key.
  ASSERT_TRUE(d.Trae(8));
  EXPECT_EQ(std::to_string(d.IDGrupo) + " " + std::to_string(d.IDActividad) + " " + std::to_string(d.IDStatusP) + " " +
                std::to_string(d.Tiempo) + " " + std::to_string(d.Orden),
            "3 40000 2 5 4");
  // A key with no row returns false and leaves the fields at zero.
  EXPECT_FALSE(d.Trae(9));
  EXPECT_EQ(d.IDActividad + d.IDGrupo + d.Orden, 0);
}

}  // namespace
