// The identification record: what a save writes for each row kind (insert, update sets,
// encodings, the beneficial owner's clean-up, all or nothing), how a row loads, the delete of a
// missing row and the print check.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "identification/v_cedulaclientes.h"
#include "tests/identification/fixture.h"
#include "tests/support/titulo_mensajes.h"

namespace {

using zen::testing::Cedulas;
using zen::testing::FilaCedula;
using V = V_CedulaClientes;

// The properties a window fills before a save (the key and the format number aside).
struct Propiedad {
  // The database column that `filaGuardada` reports for this property, compared by name against
  // the sets of column names in the tests below.
  const char* columna;
  // Exactly one of the two alternatives is held, so a property is filled either as text or as a
  // date, never both.
  std::variant<std::string V::*, vb::Date V::*> miembro;
};
// The 44 filled properties. Together with numope, tipocli and tipoformato they make the 47 columns
// a stored row is expected to have.
const std::vector<Propiedad>& propiedades() {
  // A function-local static, so the list is built on the first call and every test afterwards
  // shares the same vector.
  static const std::vector<Propiedad> todas = {
      {"cvecli", &V::CveCli},          {"fecha", &V::Fecha},
      {"nombre", &V::Nombre},          {"appat", &V::ApPat},
      {"apmat", &V::ApMat},            {"razonsoc", &V::RazonSoc},
      {"fechanac", &V::FechaNac},      {"lugarnac", &V::LugarNac},
      {"paisnacim", &V::PaisNacim},    {"nacionalidad", &V::Nacionalidad},
      {"statusmigra", &V::StatusMigra}, {"rfc", &V::RFC},
      {"curp", &V::CURP},              {"idfiscal", &V::IDFiscal},
      {"actividad", &V::Actividad},    {"tipodoc", &V::TipoDoc},
      {"numfolio", &V::NumFolio},      {"autemisora", &V::AutEmisora},
      {"fecha_const", &V::Fecha_Const}, {"calle", &V::Calle},
      {"numext", &V::NumExt},          {"numint", &V::NumInt},
      {"colonia", &V::Colonia},        {"delegacion", &V::Delegacion},
      {"ciudad", &V::Ciudad},          {"estado", &V::Estado},
      {"pais", &V::Pais},              {"cp", &V::CP},
      {"telpart", &V::TelPart},        {"extension", &V::Extension},
      {"telcel", &V::Telcel},          {"email", &V::Email},
      {"identificacion", &V::Identificacion}, {"certificadocons", &V::CertificadoCons},
      {"copiacurp", &V::CopiaCurp},    {"comprobante", &V::Comprobante},
      {"copiarfc", &V::CopiaRfc},      {"otros", &V::Otros},
      {"cedulasat", &V::CedulaSAT},    {"poderlegal", &V::PoderLegal},
      {"otros_especifica", &V::Otros_Especifica}, {"beneficiario", &V::Beneficiario},
      {"observaciones", &V::Observaciones}, {"motivosinrfc", &V::MotivoSinRFC},
  };
  return todas;
}

// A record of plan 1001 and kind `tipo` whose every text is `texto` and every date `dia`.
V registro(const std::string& tipo, const std::string& texto, vb::Date dia) {
  // Plan 1001 matches the plan that the fixture rows and the `filaGuardada(1001, ...)` reads use
  // by default.
  V r;
  r.Numope = 1001;
  r.TipoCli = tipo;
  // Format 5 is the value the later-save test expects to survive when a second save holds format
  // 3.
  r.TipoFormato = 5;
  for (const Propiedad& p : propiedades()) {
    // `get_if` is non-null only for the alternative the variant holds, so at most one of these two
    // assignments runs per property.
    if (auto t = std::get_if<std::string V::*>(&p.miembro)) r.*(*t) = texto;
    if (auto d = std::get_if<vb::Date V::*>(&p.miembro)) r.*(*d) = dia;
  }
  return r;
}

// Gives the tests below a name of their own over the shared `Cedulas` fixture, which supplies the
// database, the driver and the row helpers.
class Registro : public Cedulas {};

// Walks every kind, including "X", which has no update, because on an empty table each save is an
// insert that writes all 47 columns.
TEST_F(Registro, TheFirstSaveOfAnyKindWritesEveryColumnTrimmedCleanedOrAsHeld) {
  // Each column as the insert writes "  D'AR-CY  ": trimmed, cleaned (the apostrophe and the
  // hyphen dropped) or exactly as held; dates with a time of day keep their day alone.
  const std::set<std::string> limpias = {"lugarnac", "paisnacim", "nacionalidad", "statusmigra", "idfiscal",
                                         "actividad", "tipodoc", "numfolio", "autemisora", "calle", "numext",
                                         "colonia", "delegacion", "ciudad", "estado", "pais", "extension",
                                         "otros_especifica", "observaciones", "motivosinrfc"};
  // Only the customer's key keeps its padding. Every other text column is at least trimmed, so "
  // D'AR-CY  " becomes "D'AR-CY", or "DARCY" when it is cleaned.
  const std::set<std::string> talCual = {"cvecli"};
  for (const char* tipo : {"F", "V", "M", "A", "B", "E", "P", "I", "X"}) {
    SCOPED_TRACE(tipo);
    // The time 10:30 is there to show that date columns store only the day: 2001-02-03.
    V r = registro(tipo, "  D'AR-CY  ", *vb::Date::fromParts(2001, 2, 3, 10, 30));
    // Beneficiario is set apart from the common text so that its trimmed "S" can be checked on its
    // own; the loop below skips it.
    r.Beneficiario = "  S  ";
    ASSERT_TRUE(r.Guarda());
    const auto fila = filaGuardada(1001, tipo);
    ASSERT_EQ(fila.size(), 47u);
    EXPECT_EQ(fila.at("numope"), "1001");
    EXPECT_EQ(fila.at("tipocli"), tipo);
    EXPECT_EQ(fila.at("tipoformato"), "5");
    EXPECT_EQ(fila.at("beneficiario"), "S");
    for (const Propiedad& p : propiedades()) {
      const std::string columna = p.columna;
      if (columna == "beneficiario") continue;
      // Date properties expect the day alone. Otherwise the cleaned set gives "DARCY", the key is
      // kept as held, and any other column is only trimmed.
      const std::string esperado = std::holds_alternative<vb::Date V::*>(p.miembro) ? "2001-02-03"
                                   : limpias.count(columna)                        ? "DARCY"
                                   : talCual.count(columna)                        ? "  D'AR-CY  "
                                                                                   : "D'AR-CY";
      EXPECT_EQ(fila.at(columna), esperado) << columna;
    }
    // Checks that the encoding is applied only to what is written; the in-memory field still holds
    // the untrimmed text.
    EXPECT_EQ(r.CURP, "  D'AR-CY  ") << "the save leaves the properties as they were";
  }
}

// Kind "X" is absent here because a second save of that kind is refused, as the failing-save test
// shows.
TEST_F(Registro, ALaterSaveRewritesOnlyTheColumnSetOfItsKind) {
  // Every column of the kind's windows (edicion_test.cpp drives them); never the key, the format,
  // the customer's key or the record date.
  struct Caso {
    const char* tipo;
    std::set<std::string> cambian;
  } casos[] = {
      {"F",
       {"nombre", "appat", "apmat", "razonsoc", "fechanac", "paisnacim", "nacionalidad", "rfc", "curp", "actividad",
        "tipodoc", "numfolio", "autemisora", "calle", "numext", "numint", "colonia", "delegacion", "ciudad", "estado",
        "pais", "cp", "telpart", "extension", "telcel", "email", "identificacion", "copiacurp", "comprobante",
        "copiarfc", "otros", "otros_especifica", "beneficiario", "observaciones", "motivosinrfc"}},
      {"V",
       {"nombre", "appat", "apmat", "razonsoc", "fechanac", "paisnacim", "nacionalidad", "actividad", "tipodoc",
        "numfolio", "autemisora", "calle", "numext", "numint", "colonia", "delegacion", "ciudad", "estado", "pais",
        "cp", "telpart", "extension", "telcel", "email", "identificacion", "certificadocons", "comprobante", "otros",
        "otros_especifica", "beneficiario", "observaciones"}},
      {"M",
       {"razonsoc", "fechanac", "paisnacim", "rfc", "idfiscal", "actividad", "tipodoc", "numfolio", "fecha_const",
        "calle", "numext", "numint", "colonia", "delegacion", "ciudad", "estado", "pais", "cp", "telpart",
        "extension", "email", "beneficiario"}},
      {"A",
       {"nombre", "appat", "apmat", "razonsoc", "fechanac", "lugarnac", "nacionalidad", "statusmigra", "rfc", "curp",
        "actividad", "tipodoc", "numfolio", "autemisora", "telpart", "extension", "email", "identificacion",
        "certificadocons", "copiacurp", "comprobante", "copiarfc", "otros", "cedulasat", "poderlegal",
        "otros_especifica", "observaciones", "motivosinrfc"}},
      {"B",
       {"nombre", "appat", "apmat", "razonsoc", "fechanac", "paisnacim", "nacionalidad", "rfc", "curp", "actividad",
        "tipodoc", "numfolio", "autemisora", "calle", "numext", "numint", "colonia", "delegacion", "ciudad", "estado",
        "pais", "cp", "telpart", "extension", "telcel", "email", "identificacion", "copiacurp", "comprobante",
        "copiarfc", "otros", "otros_especifica", "observaciones", "motivosinrfc"}},
      {"E",
       {"razonsoc", "rfc", "fecha_const", "calle", "numext", "numint", "colonia", "delegacion", "ciudad", "estado",
        "pais", "cp", "telpart", "extension", "email", "beneficiario"}},
      {"P",
       {"razonsoc", "rfc", "fecha_const", "calle", "numext", "numint", "colonia", "delegacion", "ciudad", "estado",
        "pais", "cp", "telpart", "extension", "email"}},
      {"I", {"rfc", "numfolio"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    // Empties the table so each kind's first save is an insert and its second save an update.
    database_.exec("DELETE FROM v_cedulaclientes");
    ASSERT_TRUE(registro(c.tipo, "UNO", fecha(2001, 2, 3)).Guarda());
    V segundo = registro(c.tipo, "DOS", fecha(2002, 3, 4));
    segundo.TipoFormato = 3;
    ASSERT_TRUE(segundo.Guarda());
    std::set<std::string> cambiaron;
    // A column counts as changed when it no longer holds the first save's "UNO" or 2001-02-03. The
    // key and format columns are left out, since they never hold those values.
    for (const auto& [columna, valor] : filaGuardada(1001, c.tipo))
      if (valor != "UNO" && valor != "2001-02-03" && columna != "numope" && columna != "tipocli" &&
          columna != "tipoformato")
        cambiaron.insert(columna);
    EXPECT_EQ(cambiaron, c.cambian);
    EXPECT_EQ(columna(1001, c.tipo, "tipoformato"), "5");
  }
}

// The same padded text goes through the update of each kind, and each case names one column and
// how that kind's update encodes it. For example, "F" keeps rfc's punctuation while "M" and "A"
// clean it.
TEST_F(Registro, AnUpdateTrimsCleansOrKeepsEachValueAsItsKindSays) {
  struct Caso {
    const char* tipo;
    const char* columna;
    const char* guardado;  // "  D'AR-CY  " as the kind's update writes it
  } casos[] = {
      {"F", "rfc", "D'AR-CY"},          {"F", "curp", "DARCY"},     {"F", "beneficiario", "  D'AR-CY  "},
      {"F", "telpart", "D'AR-CY"},      {"V", "beneficiario", "  D'AR-CY  "},
      {"M", "rfc", "DARCY"},            {"M", "numint", "D'AR-CY"}, {"M", "beneficiario", "  D'AR-CY  "},
      {"A", "rfc", "DARCY"},            {"A", "nombre", "DARCY"},   {"A", "razonsoc", "DARCY"},
      {"B", "rfc", "D'AR-CY"},          {"B", "curp", "D'AR-CY"},   {"B", "numint", "DARCY"},
      {"B", "nombre", "DARCY"},         {"E", "rfc", "D'AR-CY"},    {"E", "beneficiario", "  D'AR-CY  "},
      {"P", "rfc", "D'AR-CY"},          {"I", "rfc", "D'AR-CY"},    {"I", "numfolio", "DARCY"},
      {"F", "nombre", "D'AR-CY"},       {"V", "calle", "DARCY"},    {"V", "numint", "D'AR-CY"},
      {"V", "telcel", "D'AR-CY"},       {"B", "telcel", "D'AR-CY"}, {"M", "razonsoc", "D'AR-CY"},
      {"A", "telpart", "D'AR-CY"},      {"A", "extension", "DARCY"}, {"A", "email", "D'AR-CY"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.columna);
    database_.exec("DELETE FROM v_cedulaclientes");
    ASSERT_TRUE(registro(c.tipo, "UNO", fecha(2001, 2, 3)).Guarda());
    // The row already exists after the previous line, so this save goes through the kind's update
    // path rather than the insert.
    ASSERT_TRUE(registro(c.tipo, "  D'AR-CY  ", fecha(2002, 3, 4)).Guarda());
    EXPECT_EQ(columna(1001, c.tipo, c.columna), c.guardado);
  }
}

// Only kinds F, V, M and E with Beneficiario exactly "N" remove row "B". " N" and "n" do not
// match, so the comparison neither trims nor ignores case.
TEST_F(Registro, APrincipalRowWithoutABeneficialOwnerRemovesThePlansRowB) {
  struct Caso {
    const char* tipo;
    const char* beneficiario;
    bool quitaB;
  } casos[] = {
      {"F", "N", true},  {"V", "N", true},  {"M", "N", true},  {"E", "N", true},  {"F", "S", false},
      {"F", "", false},  {"M", " N", false}, {"V", "n", false}, {"P", "N", false}, {"I", "N", false},
      {"A", "N", false}, {"B", "N", false},
  };
  for (const Caso& c : casos) {
    // Each case runs twice: once where the principal row is inserted, once where it already exists
    // and is updated.
    for (bool primera : {true, false}) {
      SCOPED_TRACE(std::string(c.tipo) + " '" + c.beneficiario + "'" + (primera ? " insert" : " update"));
      database_.exec("DELETE FROM v_cedulaclientes");
      // For kind "B" the saved record is itself row "B", so no extra row is seeded; that save
      // leaves a row "B" in place, which is why its case expects "1001".
      if (std::string(c.tipo) != "B") fila({.tipocli = "B", .tipoformato = 0});
      // Plan 1002's row "B" must outlive every case, which shows the clean-up touches only the
      // saving plan.
      fila({.numope = 1002, .tipocli = "B", .tipoformato = 0});  // another plan's
      // Seeding the principal row first makes the coming save an update.
      if (!primera) fila({.tipocli = c.tipo});
      V r = registro(c.tipo, "UNO", fecha(2001, 2, 3));
      r.Beneficiario = c.beneficiario;
      ASSERT_TRUE(r.Guarda());
      // Where a removal is expected, the column read gives "(null)"; otherwise row "B" still
      // reports numope 1001.
      EXPECT_EQ(columna(1001, "B", "numope"), c.quitaB ? "(null)" : "1001");
      EXPECT_EQ(tipos(1002), "B");
    }
  }
}

// When the clean-up of row "B" fails, the principal's own update must not stay either. The save is
// all or nothing, so both rows are left exactly as they were.
TEST_F(Registro, ASaveThatFailsChangesNothingAndSaysWhy) {
  // A row "F" with a row "B"; the clean-up of row "B" is refused by the database.
  fila({.tipocli = "F", .columnas = {{"nacionalidad", "MEXICANA"}, {"beneficiario", "S"}}});
  // Format 0 is given explicitly for the row "B" the failing clean-up targets.
  fila({.tipocli = "B", .tipoformato = 0});
  // A BEFORE DELETE trigger that raises an exception refuses every row delete on the table, which
  // is what makes the row "B" clean-up fail.
  database_.exec(
      "CREATE FUNCTION niega_baja() RETURNS trigger LANGUAGE plpgsql AS $$"
      " BEGIN RAISE EXCEPTION 'No se permite borrar el beneficiario'; END $$;"
      "CREATE TRIGGER niega_baja BEFORE DELETE ON v_cedulaclientes FOR EACH ROW EXECUTE FUNCTION niega_baja()");
  V r = registro("F", "ITALIANA", fecha(2001, 2, 3));
  r.Beneficiario = "N";
  // The box shows the database's message after the fixed prefix, with the critical icon.
  driver_.expectBox("Ocurrió el siguiente Error: No se permite borrar el beneficiario", forms::vbCritical);
  EXPECT_FALSE(r.Guarda());
  // The earlier values survive, so the update to ITALIANA and the beneficiary "N" were rolled back
  // together with the refused delete.
  EXPECT_EQ(columna(1001, "F", "nacionalidad"), "MEXICANA");
  EXPECT_EQ(columna(1001, "F", "beneficiario"), "S");
  EXPECT_EQ(tipos(1001), "B F");
  // The busy pointer is reset even on the failure path.
  EXPECT_EQ(driver_.mousePointer(), forms::vbDefault);

  // A kind without an update saves once; its second save is refused by the database.
  V x = registro("X", "UNO", fecha(2001, 2, 3));
  ASSERT_TRUE(x.Guarda());
  // Queued answer that closes the error box the second save raises.
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(x.Guarda());
  // `rfind(prefix, 0) == 0` checks that the prompt starts with the prefix, whatever database text
  // follows it.
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  // No transaction is left open after the refused save.
  EXPECT_EQ(Publico::vg_Conexion->transactionLevel(), 0);
}

// A load reads every column through cleaning rules that differ by property. A load that finds no
// row resets the fields to their empty defaults but leaves the key and the format alone.
TEST_F(Registro, ALoadReadsTheRowCleanedAndAMissReturnsToTheEmptyRecord) {
  fila({.tipocli = "F",
        .tipoformato = 5,
        .columnas = {{"cvecli", "000101 "},
                     {"fecha", "2024-06-10"},
                     {"nombre", "D'ARCY"},
                     {"calle", "AV. LOPEZ - MATEOS"},
                     {"telpart", "477-700-1122"},
                     {"rfc", " PELJ-850314-AB1 "},
                     {"curp", " PELJ850314HGTRPN09 "},
                     {"email", " juan_perez-l@correo.mx "},
                     {"identificacion", "S"},
                     {"beneficiario", "S"},
                     {"motivosinrfc", "N/A: \"SIN\" <RFC>?"}}});
  V r;
  // Set before the load to show that `Trae` never touches TipoFormato.
  r.TipoFormato = 6;
  ASSERT_TRUE(r.Trae(1001, "F"));
  EXPECT_EQ(r.Numope, 1001);
  EXPECT_EQ(r.TipoCli, "F");
  EXPECT_EQ(r.TipoFormato, 6) << "never read";
  // The customer's key is read as stored, trailing space included.
  EXPECT_EQ(r.CveCli, "000101 ");
  EXPECT_EQ(r.Fecha, fecha(2024, 6, 10));
  EXPECT_EQ(r.Nombre, "DARCY");
  // Dropping the hyphen leaves the two spaces that surrounded it: "AV. LOPEZ - MATEOS" becomes
  // "AV. LOPEZ  MATEOS".
  EXPECT_EQ(r.Calle, "AV. LOPEZ  MATEOS");
  EXPECT_EQ(r.TelPart, "4777001122");
  // The RFC is trimmed but keeps its dashes. The email keeps its underscore, hyphen and at sign,
  // while the phone loses its hyphens.
  EXPECT_EQ(r.RFC, "PELJ-850314-AB1");
  EXPECT_EQ(r.CURP, "PELJ850314HGTRPN09");
  EXPECT_EQ(r.Email, "juan_perez-l@correo.mx");
  EXPECT_EQ(r.Identificacion, "S");
  // copiacurp was not set in the row, and it reads as "N".
  EXPECT_EQ(r.CopiaCurp, "N");
  EXPECT_EQ(r.Beneficiario, "S");
  // "N/A: \"SIN\" <RFC>?" loses its slash, colon, quotes, angle brackets and question mark, giving
  // "NA SIN RFC".
  EXPECT_EQ(r.MotivoSinRFC, "NA SIN RFC");
  // fecha_const was not set in the row, and it reads as 1980-01-01.
  EXPECT_EQ(r.Fecha_Const, fecha(1980, 1, 1));

  // The kind is compared with case: "f" is no row "F". A miss keeps the key and the format.
  r.TipoFormato = 2;
  // The lower-case kind finds no row, so this load reports a miss.
  EXPECT_FALSE(r.Trae(1001, "f"));
  EXPECT_EQ(r.Numope, 1001);
  EXPECT_EQ(r.TipoCli, "F");
  EXPECT_EQ(r.TipoFormato, 2);
  EXPECT_EQ(r.CveCli, "");
  EXPECT_EQ(r.Nombre, "");
  EXPECT_EQ(r.RFC, "");
  EXPECT_EQ(r.MotivoSinRFC, "");
  // On a miss every date field falls back to 1980-01-01.
  for (vb::Date d : {r.Fecha, r.FechaNac, r.Fecha_Const}) EXPECT_EQ(d, fecha(1980, 1, 1));
  // The document-check flags fall back to "N", while Beneficiario falls back to empty.
  for (const std::string* f : {&r.Identificacion, &r.CertificadoCons, &r.CopiaCurp, &r.Comprobante, &r.CopiaRfc,
                               &r.Otros, &r.CedulaSAT, &r.PoderLegal})
    EXPECT_EQ(*f, "N");
  EXPECT_EQ(r.Beneficiario, "");
}

// The load puts dashes into an undashed RFC only for rows "A" and "M", and only for the shapes
// traced below. For example, "MESR750201AB1" reads as MESR-750201-AB1 and "ABC750101ABCD" as
// ABC-750101-ABCD.
TEST_F(Registro, TheRfcOfARowWhoseLaterSavesCleanItReadsWithItsDashes) {
  struct Caso {
    const char* tipo;
    const char* guardado;
    const char* leido;
  } casos[] = {
      {"A", "MESR750201AB1", "MESR-750201-AB1"},     {"A", " MESR-750201-AB1 ", "MESR-750201-AB1"},
      {"M", "ABA010101AB1", "ABA-010101-AB1"},       {"A", "ABC750101ABCD", "ABC-750101-ABCD"},
      {"M", "A&B010101AB1", "A&B-010101-AB1"},       {"A", "", ""},
      {"A", "SIN RFC", "SIN RFC"},                   {"A", "MESR7502AB1", "MESR7502AB1"},
      {"A", "MESR750201AB", "MESR750201AB"},         {"A", "MESR750201AB12", "MESR750201AB12"},
      {"F", "MESR750201AB1", "MESR750201AB1"},       {"B", "MESR750201AB1", "MESR750201AB1"},
      {"E", "ABA010101AB1", "ABA010101AB1"},         {"I", "ABA010101AB1", "ABA010101AB1"},
  };
  // Lengths 11, 12 and 14 for "A", and rows "F", "B", "E" and "I", read back unchanged; "
  // MESR-750201-AB1 " is only trimmed.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " '" + c.guardado + "'");
    database_.exec("DELETE FROM v_cedulaclientes");
    fila({.tipocli = c.tipo, .columnas = {{"rfc", c.guardado}}});
    V r;
    ASSERT_TRUE(r.Trae(1001, c.tipo));
    EXPECT_EQ(r.RFC, c.leido);
    // The dashed form exists only in memory; the stored column is what the row was seeded with.
    EXPECT_EQ(columna(1001, c.tipo, "rfc"), c.guardado) << "reading changes nothing stored";
  }
}

// Deleting a row that is not stored must change nothing; deleting one that is stored removes just
// that row.
TEST_F(Registro, DeletingARowThatIsNotStoredSaysSoAndDeletesNothing) {
  fila({.tipocli = "F"});
  fila({.tipocli = "B", .tipoformato = 0});
  V r;
  r.Numope = 1001;
  r.TipoCli = "V";
  driver_.expectBox("La Cédula No Existe en la Base de Datos", forms::vbCritical);
  // Plan 1001 has no row "V", so the delete returns false after the critical box, and rows "B" and
  // "F" remain.
  EXPECT_FALSE(r.elimina());
  EXPECT_EQ(tipos(1001), "B F");
  r.TipoCli = "B";
  // Row "B" exists, so it is deleted on its own and row "F" is left.
  EXPECT_TRUE(r.elimina());
  EXPECT_EQ(tipos(1001), "F");
}

// Each case seeds a set of rows for plan 1001 and asks whether the given principal kind may print.
// Any refusal is announced with one of the three messages below.
TEST_F(Registro, ThePrintCheckNamesWhatIsMissing) {
  constexpr const char* kApoderado = "Hacen Falta Datos del Apoderado Legal. Imposible Imprimir";
  constexpr const char* kFisica = "Hacen Falta Datos de la Persona Física. Imposible Imprimir";
  constexpr const char* kBeneficiario = "Debe Capturar la Información del Beneficiario. Imposible Imprimir";
  struct Caso {
    const char* tipo;         // the principal kind asked
    // For example, "M:S B" seeds row "M" with beneficiario "S" and row "B" with an empty
    // beneficiario.
    const char* filas;        // the rows stored, "principal:beneficiario" first when any
    bool imprime;
    const char* mensaje;      // nullptr: silent
  } casos[] = {
      {"M", "", false, nullptr},
      {"M", "M:S B", false, kApoderado},
      {"M", "M:S A", false, kBeneficiario},
      {"E", "E:S A B", true, nullptr},
      {"E", "E:N A", true, nullptr},
      {"P", "P:S A", true, nullptr},
      {"I", "I:N", false, kApoderado},
      {"F", "", false, kFisica},
      {"F", "F:S", false, kBeneficiario},
      {"F", "F:s", true, nullptr},
      {"V", "V:S B", true, nullptr},
      {"F", "V:N", false, kFisica},
      {"A", "A", false, nullptr},
      {"B", "B", false, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " with '" + c.filas + "'");
    database_.exec("DELETE FROM v_cedulaclientes");
    std::string filas = c.filas;
    // Splits the description on spaces. The first character of each word is the kind, and whatever
    // follows the colon is the beneficiario value.
    for (std::size_t inicio = 0; inicio < filas.size();) {
      std::size_t fin = filas.find(' ', inicio);
      if (fin == std::string::npos) fin = filas.size();
      const std::string f = filas.substr(inicio, fin - inicio);
      const std::string tipo = f.substr(0, 1);
      // The check `f.size() > 2` skips the colon, so "F:S" gives "S", while a bare "A" gives an
      // empty beneficiario.
      fila({.tipocli = tipo, .columnas = {{"beneficiario", f.size() > 2 ? f.substr(2) : ""}}});
      inicio = fin + 1;
    }
    // Where a case expects no message, none is queued, so a case whose mensaje is null expects the
    // check to raise no box at all.
    if (c.mensaje) driver_.expectBox(c.mensaje, forms::vbCritical);
    V r;
    r.Numope = 1001;
    // "F:s" prints while "F:S" demands the beneficiary. A row "V" does not count as the row "F"
    // asked for, so "V:N" still reports the missing individual.
    EXPECT_EQ(r.Valida_Impresion(c.tipo), c.imprime);
  }
}

}  // namespace
