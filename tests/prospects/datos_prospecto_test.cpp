// The prospect data view: a prospect's data as the view v_prosp_razon gives them, the person type
// spelled out, and the question an imported prospect asks every time the window becomes active.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/forms.h"
#include "prospects/frm_datos_prospecto.h"
#include "tests/prospects/fixture.h"

namespace {

// Another window the person may go to and come back from.
class frm_otra : public forms::Form {
 public:
  // A form with no controls of its own; the tests only show it so that it takes activation away
  // from the data window, and going back to the data window fires that window's activation again.
  frm_otra() : Form("frm_otra") {}
};

class DatosProspecto : public zen::testing::Prospectos {
 protected:
  // The view as a database fed by an outside prospect system gives it: the landed columns, with
  // the kind of purchase, person type and origin a test sets per prospect.
  void conOrigenes() {
    // Renames the stored view and puts a view of the same name over it, left joined to
    // prueba_origen by folio. Purchase kind and origin come from the test table when it has a row
    // and from the stored view otherwise, while the person type comes only from the test table, so
    // a prospect without a row there gets Null. It must run before origen(), which writes into the
    // table created here.
    exec(
        "CREATE TABLE prueba_origen (folio integer PRIMARY KEY, tipocompra citext, tipopersona citext, origen citext);"
        "ALTER VIEW v_prosp_razon RENAME TO v_prosp_razon_propia;"
        "CREATE VIEW v_prosp_razon AS SELECT b.razon, b.folio, b.c_promotor, b.apellido_paterno, b.apellido_materno,"
        " b.nombre_pila, b.compania, b.clave_titulo, b.cargo, b.sexo, b.direccion, b.colonia, b.ciudad, b.delegacion,"
        " b.cp, b.estado, b.telefonos, b.celular, b.e_mail, b.rfc, b.calle_trabajo, b.numext_trabajo,"
        " b.colonia_trabajo, b.delegacion_trabajo, b.ciudad_trabajo, b.cp_trabajo, b.telefono_trabajo,"
        " b.telefono2_trabajo, b.fax_trabajo, b.e_mail_trabajo, b.estado_trabajo, b.c_sector, b.c_status, b.idfuente,"
        " coalesce(o.tipocompra, b.tipocompra) AS tipocompra, o.tipopersona,"
        " coalesce(o.origen, b.origen) AS origen"
        " FROM v_prosp_razon_propia b LEFT JOIN prueba_origen o ON o.folio = b.folio");
  }
  void origen(std::int32_t folio, const char* tipocompra, const char* tipopersona, const char* origenes) {
    // A null tipoPersona pointer becomes a database Null rather than an empty string, so the view
    // returns Null for that prospect's person type.
    sql("INSERT INTO prueba_origen VALUES ($1, $2, $3, $4)",
        {folio, std::string(tipocompra), tipopersona ? vb::Variant(std::string(tipopersona)) : vb::Variant(vb::Null),
         std::string(origenes)});
  }
  frm_datos_Prospecto& abre(const std::string& folio) {
    // The folio is written into the first box before Show, so the window reads that folio when it
    // loads; the instance is returned so the test can inspect it afterwards.
    auto& w = forms::instance<frm_datos_Prospecto>();
    w.txt_cata[0].Text(folio);
    w.Show();
    return w;
  }
};

TEST_F(DatosProspecto, AStoredProspectThroughTheViewAsItStands) {
  const std::int32_t folio = prospecto({.paterno = "HERNANDEZ", .materno = "RUIZ", .nombre = "MARIA",
                                        .calle = "BLVD. CAMPESTRE", .numext = "1201", .colonia = "JARDINES",
                                        .telefono1 = "4777150011", .telefono2 = "4777150012"});
  sql("UPDATE v_prospecto SET compañia = 'ACEROS DEL BAJIO', cargo = 'GERENTE', cp = '37160',"
      " telefono1_trabajo = '4777000000' WHERE folio = $1",
      {folio});
  auto& w = abre(std::to_string(folio));
  EXPECT_EQ(w.Caption(), "Datos del Prospecto");
  // Compared with the view's own razon, so the test holds whatever the view builds for that name.
  EXPECT_EQ(w.lbl_ligas.Caption(), valor("SELECT razon FROM v_prosp_razon WHERE folio = " + std::to_string(folio)));
  EXPECT_EQ(w.txt_cata[8].Text(), "ACEROS DEL BAJIO");
  EXPECT_EQ(w.txt_cata[9].Text(), "GERENTE");
  // The street and the outer number are shown in one box, joined by a blank.
  EXPECT_EQ(w.txt_cata[1].Text(), "BLVD. CAMPESTRE 1201");
  EXPECT_EQ(w.txt_cata[2].Text(), "JARDINES");
  EXPECT_EQ(w.txt_cata[3].Text(), "LEON");
  EXPECT_EQ(w.txt_cata[4].Text(), "37160");
  // Both home phones appear together in one box, separated by a blank.
  EXPECT_EQ(w.txt_cata[5].Text(), "4777150011 4777150012");
  EXPECT_EQ(w.txt_cata[10].Text(), "4777000000");
  // With the stored view in place, the person type is spelled out as FISICA.
  EXPECT_EQ(w.txt_cata[7].Text(), "FISICA");
  EXPECT_TRUE(w.cmd_prospec.Enabled()) << "an own prospect asks nothing";
  // Every box from 0 to 10 is read-only, and the next line checks that typing into one of them is
  // refused.
  for (int i = 0; i <= 10; ++i) EXPECT_FALSE(w.txt_cata[i].Enabled()) << i;
  driver_.cannotType(w.txt_cata[1], "X");
  driver_.click(w.cmd_prospec);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(DatosProspecto, PersonTypesAndTheImportedProspectsQuestion) {
  conOrigenes();
  struct Caso {
    const char* tipoPersona;  // nullptr: Null
    const char* origen;
    int respuesta;            // 0: no question
    const char* muestra;
    bool aceptar;
  } casos[] = {
      {"F", "A", 0, "FISICA", true},      {"M", "A", 0, "MORAL", true},  {"X", "A", 0, "", true},
      {nullptr, "A", 0, "", true},        {"M", "I", forms::vbNo, "MORAL", false},
      {"F", "", forms::vbYes, "FISICA", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipoPersona ? c.tipoPersona : "(null)") + "/" + c.origen);
    const std::int32_t folio = prospecto();
    origen(folio, "CONTADO", c.tipoPersona, c.origen);
    // The question appears while the window shows, so it is queued before abre() only for the
    // cases that expect it. Answering vbNo disables cmd_prospec and answering vbYes leaves it
    // enabled. The cases with origin "A" ask nothing, and the person types "X" and Null show an
    // empty box.
    if (c.respuesta)
      driver_.expectBox("Prospecto Importado de un Sistema externo,¿Desea Modificarlo?", forms::vbQuestion, c.respuesta);
    auto& w = abre(std::to_string(folio));
    EXPECT_EQ(w.txt_cata[7].Text(), c.muestra);
    EXPECT_EQ(w.txt_cata[6].Text(), "CONTADO");
    EXPECT_EQ(w.cmd_prospec.Enabled(), c.aceptar);
    // Escape unloads the window, so the next case opens a fresh one.
    driver_.pressEscape(w);
    EXPECT_FALSE(w.isLoaded());
  }
}

TEST_F(DatosProspecto, EveryReturnToTheWindowReadsTheRowAgainAndAsksAgain) {
  conOrigenes();
  const std::int32_t folio = prospecto();
  origen(folio, "", "M", "I");
  // Answered No on the first opening, so accepting is disabled.
  driver_.expectBox("Prospecto Importado de un Sistema externo,¿Desea Modificarlo?", forms::vbQuestion, forms::vbNo);
  auto& w = abre(std::to_string(folio));
  EXPECT_FALSE(w.cmd_prospec.Enabled());
  driver_.cannotClick(w.cmd_prospec);

  auto& otra = forms::get<frm_otra>();
  otra.Show();
  // The city changes behind the data window while the other form is active, so the new value can
  // only appear if activation reads the row again.
  sql("UPDATE v_prospecto SET ciudad = 'SILAO' WHERE folio = $1", {folio});
  driver_.expectBox("Prospecto Importado de un Sistema externo,¿Desea Modificarlo?", forms::vbQuestion, forms::vbYes);
  driver_.activate(w);
  EXPECT_EQ(w.txt_cata[3].Text(), "SILAO");
  EXPECT_TRUE(w.cmd_prospec.Enabled());
  driver_.click(w.cmd_Salir);
  EXPECT_FALSE(w.isLoaded());
  // The other form is unloaded so no later test finds it still shown.
  otra.Unload();
}

TEST_F(DatosProspecto, AFolioThatNamesNoProspectShowsNothing) {
  // Covers an empty folio, one that matches no prospect, one with SQL text and one that is not
  // numeric; each must leave every box empty.
  for (const char* folio : {"", "999999", "31 OR 1=1", "abc"}) {
    SCOPED_TRACE(folio);
    auto& w = abre(folio);
    EXPECT_EQ(w.lbl_ligas.Caption(), "");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(w.txt_cata[i].Text(), "") << i;
    EXPECT_TRUE(w.cmd_prospec.Enabled());
    driver_.click(w.cmd_Salir);
  }
  // No message box is shown for any of these folios.
  EXPECT_TRUE(driver_.boxes().empty());
}

}  // namespace
