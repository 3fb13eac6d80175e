// The prospect record: loading, saving (insert, update, a row that is gone, a refusal), the
// search list's rows, the same-name check, the agenda lists, the phones, the status, the
// validity of the data and the full list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/error.h"
#include "prospects/v_prospecto.h"
#include "tests/prospects/fixture.h"

namespace {

using zen::testing::Prospecto;

// Extends the shared prospect fixture with helpers that read the record's list back as strings and
// count the stored rows, so the tests can compare whole lists at once.
class ProspectRecord : public zen::testing::Prospectos {
 protected:
  // The rows of the record's list, each row's columns joined by "|".
  static std::vector<std::string> filas(v_prospecto& p) {
    std::vector<std::string> out;
    const auto arreglo = p.Arreglo();
    // Walks each dimension from its lower to its upper bound, so the rows come out even if the
    // list does not start at zero. A separator goes before every column but the first: columns
    // "1", "A" and "7" give "1|A|7".
    for (int r = arreglo->LowerBound(1); r <= arreglo->UpperBound(1); ++r) {
      std::string fila;
      for (int c = arreglo->LowerBound(2); c <= arreglo->UpperBound(2); ++c)
        fila += (c > arreglo->LowerBound(2) ? "|" : "") + (*arreglo)(r, c).toString();
      out.push_back(fila);
    }
    return out;
  }
  // Reads column 0 of each row, starting at row 0. In the lists built by ConsultaProspectos that
  // column holds the full name, so there the helper returns names rather than numbers.
  static std::vector<std::string> folios(v_prospecto& p) {
    std::vector<std::string> out;
    const auto arreglo = p.Arreglo();
    for (int r = 0; r <= arreglo->UpperBound(1); ++r) out.push_back((*arreglo)(r, 0).toString());
    return out;
  }
  // Counts the rows of the table itself, whatever the record holds in memory. std::stoi throws if
  // the query does not return a number.
  int cuantos() const { return std::stoi(valor("SELECT count(*) FROM v_prospecto")); }
};

// Every text member of the record.
const std::vector<std::string v_prospecto::*> kTextos = {
    &v_prospecto::Apellido_Paterno,  &v_prospecto::Apellido_Materno,   &v_prospecto::Nombre_Pila,
    &v_prospecto::N_Nombre,          &v_prospecto::Compañia,           &v_prospecto::Clave_Titulo,
    &v_prospecto::cargo,             &v_prospecto::sexo,               &v_prospecto::Calle,
    &v_prospecto::NumExt,            &v_prospecto::Colonia,            &v_prospecto::Delegacion,
    &v_prospecto::Ciudad,            &v_prospecto::CP,                 &v_prospecto::Estado,
    &v_prospecto::Telefono1,         &v_prospecto::Telefono2,          &v_prospecto::Celular,
    &v_prospecto::E_Mail,            &v_prospecto::RFC,                &v_prospecto::Calle_Trabajo,
    &v_prospecto::NumExt_Trabajo,    &v_prospecto::Colonia_Trabajo,    &v_prospecto::Delegacion_Trabajo,
    &v_prospecto::Ciudad_Trabajo,    &v_prospecto::CP_Trabajo,         &v_prospecto::Estado_Trabajo,
    &v_prospecto::Telefono1_Trabajo, &v_prospecto::Telefono2_Trabajo,  &v_prospecto::Fax_Trabajo,
    &v_prospecto::E_mail_Trabajo,    &v_prospecto::C_Sector,           &v_prospecto::C_Status,
    &v_prospecto::profesio,          &v_prospecto::e_civil,            &v_prospecto::nomconyu,
    &v_prospecto::Dato1,             &v_prospecto::Dato2,              &v_prospecto::Dato3};

TEST_F(ProspectRecord, AFolioThatDoesNotExistLeavesNothingOfThePreviousProspect) {
  // Sets the workstation clock six days past the 14/06 work date, so the assertions can tell which
  // of the two dates each cleared field takes.
  driver_.setNow(*vb::Date::fromParts(2024, 6, 20, 10, 0));  // the workstation is days ahead
  const std::int32_t folio = prospecto({.fuente = 3, .sector = "SALUD", .dato1 = "INE"});
  v_prospecto p;
  ASSERT_TRUE(p.Trae(folio));
  // Fills the list with the salesperson's single prospect. The final Count(1) check then shows
  // that a failed load does not touch the list.
  p.traeLike("", "", "", true);

  EXPECT_FALSE(p.Trae(folio + 100));
  // Every text member listed in kTextos must be emptied, not only the ones the first load set.
  for (auto miembro : kTextos) EXPECT_EQ(p.*miembro, "");
  EXPECT_EQ(p.Folio, 0);
  EXPECT_EQ(p.C_Promotor, 0);
  EXPECT_EQ(p.IDFuente, 0);
  EXPECT_EQ(p.FechaAlta, fecha(14, 6, 2024));  // the work date, not the workstation's
  EXPECT_EQ(p.Fecha_Nac, fecha(14, 6, 2024));
  // Unlike the two dates above, the spouse's birth date and the last-save date reset to the 1980
  // no-date rather than the work date.
  EXPECT_EQ(p.Fnac_Cony, vb::Date::noDate1980());
  EXPECT_EQ(p.FechaActualizado, vb::Date::noDate1980());
  EXPECT_EQ(p.Arreglo()->Count(1), 1) << "the list is not the load's";
}

TEST_F(ProspectRecord, AStoredProspectLoadsWholeWithItsNullsAsEmptyOrToday) {
  driver_.setNow(*vb::Date::fromParts(2024, 6, 20, 10, 0));
  const std::int32_t folio = prospecto({.materno = std::nullopt,
                                        .colonia = std::nullopt,
                                        .telefono2 = "4779998877",
                                        .email = "juan@correo.com",
                                        .diasAlta = 4,
                                        .fuente = 2,
                                        .status = "C",
                                        .fechaNac = std::nullopt,
                                        .fechaNacConyuge = std::nullopt,
                                        .actualizado = "2024-06-03"});
  // Writes the company and a Null civil status straight into the table, so loading them is tested
  // apart from how the fixture builds the row.
  database_.exec("UPDATE v_prospecto SET compañia = 'FARMACIAS DEL BAJIO', e_civil = NULL WHERE folio = " +
                 std::to_string(folio));
  v_prospecto p;
  ASSERT_TRUE(p.Trae(folio));
  EXPECT_EQ(p.Folio, folio);
  EXPECT_EQ(p.Apellido_Paterno, "PEREZ");
  EXPECT_EQ(p.Apellido_Materno, "");
  // The full name ends in a space because the Null mother's surname reads as empty: "JUAN" + " " +
  // "PEREZ" + " " + "".
  EXPECT_EQ(p.N_Nombre, "JUAN PEREZ ");
  EXPECT_EQ(p.Colonia, "");
  EXPECT_EQ(p.e_civil, "");
  EXPECT_EQ(p.Compañia, "FARMACIAS DEL BAJIO");
  EXPECT_EQ(p.Telefono2, "4779998877");
  EXPECT_EQ(p.E_Mail, "juan@correo.com");
  EXPECT_EQ(p.C_Promotor, 7);
  EXPECT_EQ(p.IDFuente, 2);
  EXPECT_EQ(p.C_Status, "C");
  EXPECT_EQ(p.Dato2, "P07");
  // diasAlta = 4 puts the creation date four days before the 14/06 work date, which is 10/06.
  EXPECT_EQ(p.FechaAlta, fecha(10, 6, 2024));
  EXPECT_EQ(p.FechaActualizado, fecha(3, 6, 2024));
  // A Null date loads as the 20/06 workstation date. After a failed load, by contrast, the record
  // takes the 14/06 work date.
  EXPECT_EQ(p.Fecha_Nac, fecha(20, 6, 2024)) << "a Null birth date reads as the workstation's date";
  EXPECT_EQ(p.Fnac_Cony, fecha(20, 6, 2024));
}

TEST_F(ProspectRecord, AnInsertCleansTheTextsAndStampsItsOwnDates) {
  // Makes the two sources of today's date differ, so the expected row shows which one each stamp
  // uses. Creation takes the workstation's 14/06; last-save takes vg_FechaServidor's 13/06.
  Publico::vg_FechaServidor = fecha(13, 6, 2024);  // signed in yesterday; the workstation says 14/06
  v_prospecto p;
  p.Nombre_Pila = "JUAN";
  p.Apellido_Paterno = "O'NEIL";
  p.Apellido_Materno = "";
  p.E_Mail = "juan_perez-1@correo.com";
  p.RFC = "PEPJ-800101";
  p.Calle = "5 DE MAYO \"B\" 10/2";
  p.sexo = "M";
  p.e_civil = "C";
  p.C_Status = "X";
  p.C_Promotor = 7;
  p.IDFuente = 4;
  p.Dato2 = "P07";
  p.Fecha_Nac = vb::Date::noDate1900();
  p.Fnac_Cony = vb::Date::noDate1900();
  // Both dates are given values that the insert must ignore, because it stamps its own.
  p.FechaAlta = fecha(1, 1, 2000);
  p.FechaActualizado = fecha(1, 1, 2000);

  ASSERT_TRUE(p.Guarda());
  ASSERT_EQ(cuantos(), 1);
  const std::string folio = valor("SELECT folio FROM v_prospecto");
  // Apostrophes, underscores, hyphens, double quotes and slashes are stripped before writing. So
  // "O'NEIL" becomes "ONEIL", "PEPJ-800101" becomes "PEPJ800101" and "10/2" becomes "102". The
  // stored full name is built from the cleaned parts, and status "X" is stored as "P".
  EXPECT_EQ(valor("SELECT apellido_paterno || '|' || nombre_pila || '|[' || n_nombre || ']|' || e_mail || '|' || rfc"
                  " || '|' || calle || '|' || c_status || '|' || sexo || '|' || e_civil || '|' || c_promotor || '|'"
                  " || idfuente || '|' || dato2 FROM v_prospecto"),
            "ONEIL|JUAN|[JUAN ONEIL ]|juanperez1@correo.com|PEPJ800101|5 DE MAYO B 102|P|M|C|7|4|P07");
  EXPECT_EQ(valor("SELECT to_char(fechaalta, 'DD/MM/YYYY') || ' ' || to_char(fechaactualizado, 'DD/MM/YYYY') || ' '"
                  " || to_char(fecha_nac, 'DD/MM/YYYY') FROM v_prospecto"),
            "14/06/2024 13/06/2024 01/01/1900");
  // The record does not learn its number nor the dates it wrote.
  EXPECT_EQ(p.Folio, 0);
  // In memory the status follows the stored "P", but the full name is built from the uncleaned
  // surname, so it keeps the apostrophe.
  EXPECT_EQ(p.C_Status, "P");
  EXPECT_EQ(p.N_Nombre, "JUAN O'NEIL ");
  EXPECT_EQ(p.FechaAlta, fecha(1, 1, 2000));
  EXPECT_EQ(p.FechaActualizado, fecha(1, 1, 2000));
  // A successful save shows no message box.
  EXPECT_TRUE(driver_.boxes().empty());
}

TEST_F(ProspectRecord, AnUpdateKeepsTheCreationDateAndRebuildsTheFullName) {
  // diasAlta = 30 puts the creation date at 15/05/2024. The stale last-save date shows that an
  // update restamps it to the work date.
  const std::int32_t folio = prospecto({.diasAlta = 30, .status = "X", .actualizado = "2024-01-02"});
  v_prospecto p;
  ASSERT_TRUE(p.Trae(folio));
  p.Nombre_Pila = "PEDRO";
  // This assigned full name is discarded: the update rebuilds it from the given name and surnames
  // as "PEDRO PEREZ LOPEZ". The status "Q" is kept, unlike on an insert.
  p.N_Nombre = "OTRO NOMBRE";
  p.C_Status = "Q";
  p.Telefono2 = "477-555'01";
  p.FechaAlta = fecha(1, 1, 2000);

  ASSERT_TRUE(p.Guarda());
  EXPECT_EQ(cuantos(), 1);
  EXPECT_EQ(columna(folio, "n_nombre || '|' || c_status || '|' || telefono2 || '|' || to_char(fechaalta, 'DD/MM/YYYY')"
                           " || '|' || to_char(fechaactualizado, 'DD/MM/YYYY')"),
            "PEDRO PEREZ LOPEZ|Q|47755501|15/05/2024|14/06/2024");
  // An update keeps the loaded folio.
  EXPECT_EQ(p.Folio, folio);
}

TEST_F(ProspectRecord, SavingAProspectThatIsNoLongerStoredWritesNothing) {
  const std::int32_t folio = prospecto();
  v_prospecto borrado;
  ASSERT_TRUE(borrado.Trae(folio));
  // Deletes the row from under a record that has already been loaded, so the save takes the update
  // path for a row that is gone.
  database_.exec("DELETE FROM v_prospecto WHERE folio = " + std::to_string(folio));
  driver_.expectBox("Se Generó el Siguiente Error: El Prospecto " + std::to_string(folio) + " No Existe",
                    forms::vbCritical);
  EXPECT_FALSE(borrado.Guarda());

  v_prospecto nunca;
  // Any nonzero folio is saved as an update. A folio that was never stored fails the same way and
  // does not fall back to an insert.
  nunca.Folio = 4321;
  nunca.Nombre_Pila = "LUIS";
  driver_.expectBox("Se Generó el Siguiente Error: El Prospecto 4321 No Existe", forms::vbCritical);
  EXPECT_FALSE(nunca.Guarda());
  EXPECT_EQ(cuantos(), 0);
}

TEST_F(ProspectRecord, ARefusalOfTheDatabaseIsToldAndNothingIsWritten) {
  v_prospecto p;
  p.Nombre_Pila = "JUAN";
  // The database rejects the over-long street, so the save reports the refusal instead of writing.
  p.Calle = std::string(101, 'A');  // longer than the column
  // Queues the OK answer for the critical box the failed save raises.
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(p.Guarda());
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(driver_.lastBox().title, "Velquor");
  // rfind with position 0 only matches at the start, so this checks that the message begins with
  // the fixed prefix.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Se Generó el Siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  // After the prefix comes the database's own error text, which names the table.
  EXPECT_NE(driver_.lastBox().prompt.find("v_prospecto"), std::string::npos) << "the database's own description";
  EXPECT_EQ(cuantos(), 0);
}

TEST_F(ProspectRecord, TheSalespersonsListHoldsHisThirtyLatestProspectsNewestFirst) {
  // P00 to P31 are created 0 to 31 days ago, so P00 is the newest and P31 the oldest.
  for (int i = 0; i < 32; ++i) prospecto({.paterno = "P" + std::string(i < 10 ? "0" : "") + std::to_string(i), .diasAlta = i});
  prospecto({.paterno = "ABREGO"});                           // the same day as P00: by surname
  // These three rows must stay out of the list. Inclusion takes both the owner 7 and the code
  // "P07": the owner alone or the code alone is not enough.
  prospecto({.paterno = "SINDUENO", .agente = 0});             // his code but no owner
  prospecto({.paterno = "OTRO", .agente = 9, .dato2 = "P09"});  // another salesperson's
  prospecto({.paterno = "SINCLAVE", .dato2 = ""});             // owned by him, without his code
  agente({.nume = 9, .nombre = "PEDRO", .usuario = "PEDRO", .promotor = "P09"});

  v_prospecto p;
  // With the last argument true, the name arguments are ignored. Nothing matches "NADA DE ESTO",
  // yet the salesperson's list still comes back.
  ASSERT_TRUE(p.traeLike("NADA", "DE", "ESTO", true));
  const auto rows = filas(p);
  ASSERT_EQ(rows.size(), 30u);
  std::vector<std::string> apellidos;
  // Takes the six characters after the first "|". The second column starts with the paternal
  // surname, a space and the mother's surname, as in "P00 LO".
  for (const std::string& r : rows) apellidos.push_back(r.substr(r.find('|') + 1, 6));
  EXPECT_EQ(apellidos.front(), "ABREGO");
  EXPECT_EQ(apellidos[1], "P00 LO");
  // Thirty rows are ABREGO plus P00 to P28, so the three oldest, P29 to P31, are left out.
  EXPECT_EQ(apellidos.back(), "P28 LO");
  for (const std::string& r : rows) EXPECT_EQ(r.substr(r.rfind('|')), "|7") << r;

  // The list follows Publico::vg_Agente. Switching to salesperson 9 gives only his one prospect,
  // OTRO.
  Publico::vg_Agente = 9;
  ASSERT_TRUE(p.traeLike("", "", "", true));
  EXPECT_EQ(filas(p).size(), 1u);
}

TEST_F(ProspectRecord, TheSearchMatchesInsideTheNamesOfEverySalesperson) {
  const auto a = std::to_string(prospecto({.paterno = "PEREZ", .materno = "LOPEZ", .nombre = "JUAN"}));
  const auto b = std::to_string(prospecto({.paterno = "PEREZ", .materno = "GARCIA", .nombre = "JUAN CARLOS",
                                           .agente = 9, .dato2 = "P09"}));
  const auto c = std::to_string(prospecto({.paterno = "PEREZ", .materno = "LOPEZ", .nombre = "MARIA"}));
  // Null mother's surname, so in the row below the full name has two spaces between the surname
  // and the given name.
  const auto e = std::to_string(prospecto({.paterno = "PERALTA", .materno = std::nullopt, .nombre = "JUANA"}));
  struct Caso {
    const char* nombre;
    const char* paterno;
    const char* materno;
    std::vector<std::string> folios;
  } casos[] = {
      {"JUAN", "PEREZ", "", {b, a}},
      {"JUAN", "PEREZ", "   ", {b, a}},  // a blank mother's surname does not narrow
      {"juan", "perez", "lop", {a}},     // typed in lower case, found inside the surname
      {"", "PER", "", {e, b, a, c}},     // by surnames, then given name
      {"J%N", "PEREZ", "", {b, a}},      // "%" still matches any text
      {"JU'AN", "PE-REZ", "", {b, a}},   // cleaned before the search
      {"JUAN", "PEREZ", "GARC", {b}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.nombre) + "/" + caso.paterno + "/" + caso.materno);
    v_prospecto p;
    // With false, prospects of every salesperson are searched, so b, owned by salesperson 9,
    // appears. Results are ordered by paternal surname, then mother's surname, then given name:
    // PERALTA, PEREZ GARCIA, PEREZ LOPEZ JUAN, PEREZ LOPEZ MARIA.
    ASSERT_TRUE(p.traeLike(caso.nombre, caso.paterno, caso.materno, false));
    EXPECT_EQ(folios(p), caso.folios);
  }
  v_prospecto p;
  ASSERT_TRUE(p.traeLike("JUAN", "PERALTA", "", false));
  // A search row holds folio, full name, address, city and the promoter number.
  EXPECT_EQ(filas(p), std::vector<std::string>{e + "|PERALTA  JUANA|MADERO 12  COL. CENTRO|LEON, GUANAJUATO|7"});
  // Nothing found: the previous rows stay.
  EXPECT_FALSE(p.traeLike("PEDRO", "PEREZ", "", false));
  EXPECT_EQ(folios(p), std::vector<std::string>{e});
}

TEST_F(ProspectRecord, TheAddressAndCityColumnsLeaveOutWhatIsMissing) {
  struct Caso {
    Prospecto prospecto;
    std::string domicilio;
    std::string ciudad;
  } casos[] = {
      {{.paterno = "A1", .calle = "JUAREZ", .numext = "1", .colonia = "CENTRO"}, "JUAREZ 1  COL. CENTRO",
       "LEON, GUANAJUATO"},
      // No colony part for a Null colony, whatever the row before showed.
      {{.paterno = "A2", .calle = "HIDALGO", .numext = "5", .colonia = std::nullopt, .ciudad = std::nullopt},
       "HIDALGO 5 ", ", GUANAJUATO"},
      {{.paterno = "A3", .calle = "", .numext = "", .colonia = "", .ciudad = "", .estado = ""}, "", ""},
      {{.paterno = "A4", .calle = "", .numext = "", .colonia = "OBREGON", .estado = std::nullopt}, "   COL. OBREGON",
       "LEON, "},
  };
  // The four surnames A1 to A4 sort in the same order as the cases, so row r matches casos[r].
  for (const Caso& c : casos) prospecto(c.prospecto);
  v_prospecto p;
  ASSERT_TRUE(p.traeLike("", "A", "", false));
  const auto arreglo = p.Arreglo();
  ASSERT_EQ(arreglo->Count(1), 4);
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    // The address is street, a space, number, a space, then " COL. " and the colony when there is
    // one: "JUAREZ 1  COL. CENTRO". The city is city, ", " and state. The all-empty case A3 gives
    // empty strings for both.
    EXPECT_EQ((*arreglo)(r, 2).toString(), casos[r].domicilio);
    EXPECT_EQ((*arreglo)(r, 3).toString(), casos[r].ciudad);
  }
}

TEST_F(ProspectRecord, TheSameNameCheckLooksForEqualPartsOfAKnownSalespersonsProspect) {
  agente({.nume = 9, .nombre = "PEDRO", .usuario = "PEDRO", .promotor = "P09"});
  prospecto({.paterno = "PEREZ", .materno = "LOPEZ", .nombre = "JUAN", .agente = 9, .dato2 = "P09"});
  // No mother's surname and the default owner. The expected name "A" in the cases below is what
  // the check reports for that owner.
  prospecto({.paterno = "ONEIL", .materno = "", .nombre = "JUAN"});
  // Salesperson 55 has no salesperson row, so a name match on this prospect is not reported.
  prospecto({.paterno = "GOMEZ", .materno = "RUIZ", .nombre = "LUIS", .agente = 55, .dato2 = "P55"});
  struct Caso {
    const char* nombre;
    const char* paterno;
    const char* materno;
    const char* agente;  // nullptr: not reported
  } casos[] = {
      {"JUAN", "PEREZ", "LOPEZ", "PEDRO"},
      {"juan", "perez", "lopez", "PEDRO"},
      {"JUAN", "O'NEIL", "", "A"},
      {"JUAN", "PEREZ", "LOP", nullptr},
      {"JUA", "PEREZ", "LOPEZ", nullptr},
      {"LUIS", "GOMEZ", "RUIZ", nullptr},  // its owner is no salesperson
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + " " + c.paterno + " " + c.materno);
    v_prospecto p;
    // The preset "ANTES" shows that a miss leaves oAgente.Nombre as it was and a hit overwrites
    // it. Matching is case-insensitive, sees "O'NEIL" as "ONEIL", and takes each part in full:
    // "LOP" and "JUA" miss.
    p.oAgente.Nombre = "ANTES";
    EXPECT_EQ(p.ExisteProspecto(c.nombre, c.paterno, c.materno), c.agente != nullptr);
    EXPECT_EQ(p.oAgente.Nombre, c.agente ? c.agente : "ANTES");
  }
}

TEST_F(ProspectRecord, TheAgendaListsHoldTheSalespersonsProspectsEachOnce) {
  agente({.nume = 9, .nombre = "PEDRO", .usuario = "PEDRO", .promotor = "P09"});
  const auto ana = prospecto({.paterno = "ROSAS", .nombre = "ANA"});
  const auto beto = prospecto({.paterno = "ROBLES", .nombre = "BETO"});
  const auto carla = prospecto({.paterno = "RODA", .nombre = "CARLA"});
  const auto dora = prospecto({.paterno = "ROMO", .nombre = "DORA"});
  const auto elsa = prospecto({.paterno = "RIOS", .nombre = "ELSA"});
  const auto fito = prospecto({.paterno = "ROCHA", .nombre = "FITO", .agente = 9, .dato2 = "P09"});
  // A Null first phone appears as an empty column in the agenda row.
  database_.exec("UPDATE v_prospecto SET telefono1 = NULL WHERE folio = " + std::to_string(elsa));
  // Processes: (prospect, salesperson, status) and the planned days of their agendas.
  auto proceso = [this](std::int32_t folio, int agente, int status, std::initializer_list<const char*> dias) {
    // Creates a process and returns its id, which each agenda row then references.
    const std::string id = valor("INSERT INTO v_procesoprospeccion (fechaini, idagente, idprospecto, idstatusp) VALUES"
                                 " (DATE '2024-06-01', " + std::to_string(agente) + ", " + std::to_string(folio) +
                                 ", " + std::to_string(status) + ") RETURNING idproceso");
    for (const char* dia : dias)
      database_.exec("INSERT INTO v_agenda (idproceso, fechapro) VALUES (" + id + ", DATE '" + dia + "')");
  };
  // Dates fall on 14/06 and 20/06 inside the 12/06 to 20/06 range, yet ANA appears once. ELSA
  // likewise appears once for two processes on the same day.
  proceso(ana, 7, 1, {"2024-06-10", "2024-06-14", "2024-06-20"});
  proceso(beto, 7, 2, {"2024-06-14"});  // finished
  proceso(carla, 9, 1, {"2024-06-14"});  // another salesperson's process
  proceso(dora, 7, 3, {"2024-06-21"});  // after the range
  proceso(elsa, 7, 1, {"2024-06-12"});
  proceso(elsa, 7, 3, {"2024-06-12"});
  // Agenda rows are chosen by the process's salesperson, not the prospect's owner. FITO belongs to
  // salesperson 9 but has salesperson 7's process, so he is listed.
  proceso(fito, 7, 1, {"2024-06-13"});  // his process on another's prospect

  v_prospecto p;
  ASSERT_TRUE(p.TraeProspectosAgenda(fecha(12, 6, 2024), fecha(20, 6, 2024)));
  // Each row holds full name, first phone and folio, ordered by name.
  EXPECT_EQ(filas(p), (std::vector<std::string>{"ANA ROSAS LOPEZ|4771112233|" + std::to_string(ana),
                                                 "ELSA RIOS LOPEZ||" + std::to_string(elsa),
                                                 "FITO ROCHA LOPEZ|4771112233|" + std::to_string(fito)}));
  EXPECT_FALSE(p.TraeProspectosAgenda(fecha(1, 7, 2024), fecha(31, 7, 2024)));
  EXPECT_EQ(p.Arreglo()->Count(1), 0);
  // An empty result leaves no rows, yet the list keeps its three columns.
  EXPECT_EQ(p.Arreglo()->Count(2), 3);

  ASSERT_TRUE(p.ConsultaProspectos("ro"));  // his own prospects whose name holds it
  // The lower-case "ro" matches ROSAS, ROBLES, RODA and ROMO. FITO's ROCHA is left out because he
  // belongs to salesperson 9.
  EXPECT_EQ(folios(p), (std::vector<std::string>{"ANA ROSAS LOPEZ", "BETO ROBLES LOPEZ", "CARLA RODA LOPEZ",
                                                  "DORA ROMO LOPEZ"}));
  EXPECT_FALSE(p.ConsultaProspectos("ZZ"));
  EXPECT_EQ(p.Arreglo()->Count(1), 0);
  EXPECT_EQ(p.Arreglo()->Count(2), 3);
}

TEST_F(ProspectRecord, ThePhonesAreWrittenAsTypedAndNothingElse) {
  const std::int32_t folio = prospecto({.telefono2 = "4770000000", .actualizado = "2024-01-02"});
  // Turns the whole row into JSON without the two phone columns, so the comparison shows that no
  // other column changes.
  const std::string resto =
      "SELECT (to_jsonb(p) - 'telefono1' - 'telefono2')::text FROM v_prospecto p WHERE folio = " + std::to_string(folio);
  const std::string antes = valor(resto);
  v_prospecto p;
  ASSERT_TRUE(p.Trae(folio));
  // Surrounding spaces are trimmed, but the hyphen and apostrophe are stored, unlike in Guarda,
  // which strips them.
  p.Telefono1 = "  477-12'34  ";
  p.Telefono2 = "";
  // This name change is never written. The unchanged JSON below proves it.
  p.Nombre_Pila = "OTRO";
  p.Actualiza_Tels();
  EXPECT_EQ(columna(folio, "telefono1 || '|' || telefono2"), "477-12'34|");
  EXPECT_EQ(valor(resto), antes);

  // Thirty-one digits exceed the column. The error message uses a different prefix from Guarda's,
  // and the earlier value stays.
  p.Telefono1 = std::string(31, '1');
  driver_.answer(forms::vbOK);
  p.Actualiza_Tels();
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
  EXPECT_EQ(columna(folio, "telefono1"), "477-12'34");
}

TEST_F(ProspectRecord, TheStatusIsWrittenInUpperCaseWithoutTouchingTheRecord) {
  const std::int32_t folio = prospecto();
  v_prospecto p;
  ASSERT_TRUE(p.Trae(folio));
  // The lower-case "v" is stored as "V", and the record's own status stays "P".
  p.Actualiza_Status("v");
  EXPECT_EQ(columna(folio, "c_status"), "V");
  EXPECT_EQ(p.C_Status, "P");
}

TEST_F(ProspectRecord, TheDataStayValidForTheConfiguredDaysAfterTheirLastSave) {
  struct Caso {
    const char* actualizado;
    bool parametro;  // D 6 active at 6 days; otherwise inactive
    bool vigente;
  } casos[] = {
      {"2024-06-08", true, true},    // 6 days
      {"2024-06-07", true, false},   // 7 days
      {"2024-06-14", false, true},   // without the parameter, only the work date itself
      {"2024-06-13", false, false},
      {"2024-06-20", false, true},   // saved "after" the work date
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.actualizado);
    // Each case starts from an empty parameter table and an empty prospect table.
    database_.exec("DELETE FROM g_parame; DELETE FROM v_prospecto");
    // Status "A" turns the six-day window on, so 06-08, six days before the 14/06 work date, is
    // valid and 06-07 is not. Status "B" leaves only the work date itself valid. A date after the
    // work date is still valid.
    parametro({.modulo = "D", .numero = 6, .valornum = 6, .status = c.parametro ? "A" : "B"});
    const std::int32_t folio = prospecto({.actualizado = c.actualizado});
    if (!c.vigente)
      driver_.expectBox("La Vigencia de Datos de este Prospecto Ya Expiró. Enviarlo Nuevamente desde ZUZED para"
                        " poder usarlo",
                        forms::vbCritical);
    v_prospecto p;
    EXPECT_EQ(p.Valida_Vigencia(folio), c.vigente);
  }
  driver_.expectBox("La Vigencia de Datos de este Prospecto Ya Expiró. Enviarlo Nuevamente desde ZUZED para"
                    " poder usarlo",
                    forms::vbCritical);
  v_prospecto p;
  // An unstored folio counts from 01/01/1980, so it has expired and shows the box.
  EXPECT_FALSE(p.Valida_Vigencia(9999));  // counts from 01/01/1980
}

TEST_F(ProspectRecord, TheFullListIsOrderedOnlyByColumnsOfTheTable) {
  const auto a = std::to_string(prospecto({.paterno = "ZAVALA"}));
  const auto b = std::to_string(prospecto({.paterno = "ARCE"}));
  const auto c = std::to_string(prospecto({.paterno = "ARCE"}));
  v_prospecto p;
  // The ordering text is passed straight to the list. Surname ascending, then folio descending,
  // gives the second ARCE first, then the first ARCE, then ZAVALA.
  db::Resultset rs = p.lista("Apellido_Paterno, Folio DESC");
  EXPECT_EQ(rs.rowCount(), 3);
  std::vector<std::string> orden;
  for (; !rs.eof(); rs.moveNext()) orden.push_back(rs.value("folio").toString());
  EXPECT_EQ(orden, (std::vector<std::string>{c, b, a}));
  // A second statement, a name that is not a column of the table, an unknown direction word and an
  // empty text each throw db::Error.
  for (const char* orden_malo : {"folio; DELETE FROM v_prospecto", "nombre", "folio DESCENDING", ""}) {
    SCOPED_TRACE(orden_malo);
    EXPECT_THROW(p.lista(orden_malo), db::Error);
  }
  // Three rows remain, so the DELETE in the rejected text never ran.
  EXPECT_EQ(cuantos(), 3);
}

}  // namespace
