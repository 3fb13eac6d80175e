// Saving a quotation: the header, its equipment lines and its concept lines in one transaction.
#include <string>

#include "core/login_state.h"
#include "tests/quotes/cotizaciones.h"

namespace zen::testing {
namespace {

// Adds nothing to Cotizaciones: it groups the save tests, which use that fixture's database
// helpers and its prepared quotations.
class Guardado : public Cotizaciones {};

// The trigger inserts a second header inside our own insert, so a save that took the table's
// newest folio would get the other row's number and hang its lines there. The checks below see our
// folio below the other one and the other row without lines. The IF on the name stops the trigger
// from firing again on its own insert.
TEST_F(Guardado, ANewQuotationIsEmittedUnderItsOwnFolioEvenWhenAnotherUserInsertsRightAfter) {
  // Another user's quotation goes in right after ours, inside our insert: the table's latest
  // folio is then not ours.
  exec(R"(
    CREATE FUNCTION otro_usuario() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
      IF NEW.nombre <> 'OTRO USUARIO' THEN INSERT INTO v_cotiza_e (nombre) VALUES ('OTRO USUARIO'); END IF;
      RETURN NEW;
    END $$;
    CREATE TRIGGER otro_usuario AFTER INSERT ON v_cotiza_e FOR EACH ROW EXECUTE FUNCTION otro_usuario();)");
  V_Cotiza_E c = nueva();
  // The "C" given here is not kept: the expected row below shows the new quotation stored with
  // status "E".
  c.Status = "C";
  // The quotes in the name and notes go through as data. The name is stored as given, while the
  // notes lose their colon, hyphen and quotes.
  c.Nombre = "O'BRIEN";
  c.Observaciones = "ENTREGA: 15-DIC 'URGENTE'";
  // One equipment line in five cells. Once saved, it also takes the unit's presentation columns
  // (26, RIO, L), and its description becomes the header's descripeqopcional.
  c.oCotizaP.Arreglo(lista(5, {{"1", -1, "TAP", "TAPETES ALFOMBRA", "1800"}}));
  // The concept amounts are given with thousands separators and come back as plain numbers such as
  // 5800.0000, while the description keeps its quotes.
  c.oCotizaA.Arreglo(lista(6, {{1, 2, "SEGURO 'PLUS' DE AUTO", "5,800.00", "800.00", "5,000.00"}}));

  // Folio 0 asks for a new quotation; true asks for the concept lines to be written too.
  ASSERT_TRUE(c.Guarda(0, true));

  const int folio = c.Folio;
  const int otro = std::stoi(valor("SELECT folio FROM v_cotiza_e WHERE nombre = 'OTRO USUARIO'"));
  EXPECT_GT(otro, folio);
  // The folio is handed back to the header and to both line lists, so all three sets of rows share
  // it.
  EXPECT_EQ(c.oCotizaP.Folio, folio);
  EXPECT_EQ(c.oCotizaA.Folio, folio);
  EXPECT_EQ(valor("SELECT concat_ws('|', localidad, idagente, fecha = current_date, vigencia = current_date + 15,"
                  " idprospecto, nombre, direccion, colonia, ciudad, estado, cp, telefono, ivadesgl, status,"
                  " tipounidad, presnume, presalfa, presenta, color_e, color_i, preciobase, ivaunidad, isanunidad,"
                  " totalunidad, piva, observaciones, adicionales, ivaadicionales, totaladicional,"
                  " totalcotizacion, planventa, idproceso, descripeqopcional)"
                  " FROM v_cotiza_e WHERE folio = " + std::to_string(folio)),
            "1|12|t|t|31|O'BRIEN|BLVD. CAMPESTRE 1201|JARDINES DEL MORAL|LEON|GUANAJUATO|37160|4777150011|S|E|"
            "N|26|RIO|L|BLA|NEG|284396.5500|45503.4500|5687.9300|335587.9300|16.0000|ENTREGA 15DIC URGENTE|"
            "0.0000|0.0000|0.0000|335587.9300|1|1|TAPETES ALFOMBRA");
  EXPECT_EQ(equipo(folio), "1|26|RIO|L|TAP|TAPETES ALFOMBRA|1800.0000");
  EXPECT_EQ(conceptos(folio), "1|2|SEGURO 'PLUS' DE AUTO|5800.0000|800.0000|5000.0000");
  EXPECT_EQ(equipo(otro) + conceptos(otro), "");
  // The older columns the quotation reports read.
  EXPECT_EQ(valor("SELECT concat_ws('|', numcot = folio, vendedor, cliente, telclien, rfc)"
                  " FROM v_cotiza_e WHERE folio = " + std::to_string(folio)),
            "t|12|O'BRIEN|4777150011|");
}

TEST_F(Guardado, AnUpdateKeepsTheStoredProspectAndStatusAndRewritesTheLines) {
  // The stored status is "P". The update keeps the stored prospect, contact data and status, and
  // rewrites the location, unit type, notes, amounts and lines.
  const int folio = cotizacion({.status = "P"});
  V_Cotiza_E c;
  ASSERT_TRUE(c.Trae(folio));
  c.IDProspecto = 99;
  c.Nombre = "OTRO NOMBRE";
  c.Direccion = c.Colonia = c.Ciudad = c.Estado = c.CP = c.Telefono = "OTRO";
  c.Status = "E";
  c.localidad = 2;
  c.TipoUnidad = "U";
  c.Observaciones = "KILOMETRAJE: 42,000";
  c.PrecioBase(monto("188793.10"));
  c.IVAUnidad(monto("30206.90"));
  c.ISANUnidad(vb::Currency());
  c.TotalUnidad(monto("219000"));
  c.TotalCotizacion(monto("224800"));
  // Blank cells are stored as zeros, and the description is trimmed and loses its colon. For unit
  // type "U" each stored line carries 0, USADO and 0 instead of the unit's presentation, and the
  // descriptions join with ", " into descripeqopcional.
  c.oCotizaP.Arreglo(lista(5, {{"", 0, "", " RINES: 16 ", ""}, {"", 0, "ALR", "ALARMA", "2,500.50"}}));
  c.oCotizaA.Arreglo(lista(6, {}));

  // False leaves the concept lines out of the save, so the empty concept list given here deletes
  // nothing.
  ASSERT_TRUE(c.Guarda(folio, false));

  EXPECT_EQ(c.Folio, folio);
  EXPECT_EQ(cuenta("v_cotiza_e"), 1);
  EXPECT_EQ(valor("SELECT concat_ws('|', idprospecto, nombre, direccion, colonia, ciudad, estado, cp, telefono,"
                  " status, localidad, tipounidad, observaciones, preciobase, totalcotizacion, descripeqopcional)"
                  " FROM v_cotiza_e WHERE folio = " + std::to_string(folio)),
            "31|MARIA JOSE HERNANDEZ RUIZ|BLVD. CAMPESTRE 1201|JARDINES DEL MORAL|LEON|GUANAJUATO|37160|4777150011|"
            "P|2|U|KILOMETRAJE 42,000|188793.1000|224800.0000|RINES 16, ALARMA");
  EXPECT_EQ(equipo(folio), "1|0|USADO|0|0|RINES 16|0.0000;2|0|USADO|0|ALR|ALARMA|2500.5000");
  // The concepts were not asked for: the stored ones stay.
  EXPECT_EQ(conceptos(folio), "1|1|PLACAS Y TENENCIA|5800.0000|800.0000|5000.0000");

  // Asked for, an empty concept list deletes them; an empty equipment list leaves no description.
  c.oCotizaP.Arreglo(lista(5, {}));
  // Now the concepts are asked for: the empty concept list and the empty equipment list both
  // delete their stored rows.
  ASSERT_TRUE(c.Guarda(folio, true));
  EXPECT_EQ(equipo(folio) + conceptos(folio), "");
  EXPECT_EQ(columna(folio, "descripeqopcional"), "");
}

TEST_F(Guardado, AFolioNoLongerInTheTableIsSavedAsANewQuotation) {
  V_Cotiza_E c = nueva();
  // 777 names no stored row, so the save inserts, and the folio it hands back is a different one.
  c.Folio = 777;
  c.oCotizaP.Arreglo(lista(5, {{"1", -1, "TAP", "TAPETES ALFOMBRA", "1800"}}));
  c.oCotizaA.Arreglo(lista(6, {{1, 1, "PLACAS Y TENENCIA", "5,800.00", "800.00", "5,000.00"}}));

  ASSERT_TRUE(c.Guarda(777));  // the concepts not asked for: a new quotation has none

  EXPECT_NE(c.Folio, 777);
  // Only one header exists, the one just inserted, so nothing was written under 777.
  EXPECT_EQ(valor("SELECT string_agg(folio::text, ',') FROM v_cotiza_e"), std::to_string(c.Folio));
  EXPECT_EQ(columna(c.Folio, "status"), "E");
  EXPECT_EQ(equipo(c.Folio), "1|26|RIO|L|TAP|TAPETES ALFOMBRA|1800.0000");
  EXPECT_EQ(cuenta("v_cotiza_a"), 0);
}

// A statement refused on the way shows one box with the driver's text and takes the whole save
// back: a new quotation leaves nothing, an update leaves the quotation as it was stored.
TEST_F(Guardado, ARefusedStatementShowsOneBoxAndNothingOfThatSaveRemains) {
  // One stored quotation with one equipment line and one concept line; every refused save must
  // leave exactly these rows.
  const int guardada = cotizacion({});
  const auto guardadaComoEstaba = [&] {
    return valor("SELECT concat_ws('|', tipounidad, totalcotizacion, descripeqopcional) FROM v_cotiza_e"
                 " WHERE folio = " + std::to_string(guardada)) + " / " + equipo(guardada) + " / " +
           conceptos(guardada);
  };
  const std::string antes = guardadaComoEstaba();
  // Each table is refused in turn, both for a new save and for an update of the stored quotation,
  // so every table's statement fails on both paths.
  for (const char* tabla : {"v_cotiza_e", "v_cotiza_p", "v_cotiza_a"}) {
    for (bool nueva_ : {true, false}) {
      SCOPED_TRACE(std::string(tabla) + (nueva_ ? ", new" : ", update"));
      // The trigger refuses every insert and update on the table, so the save fails at its first
      // statement there.
      exec(std::string("CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                       " RAISE EXCEPTION 'renglón rechazado'; END $$;"
                       "CREATE TRIGGER rechaza BEFORE INSERT OR UPDATE ON ") + tabla +
           " FOR EACH ROW EXECUTE FUNCTION rechaza();");
      V_Cotiza_E c = nueva();
      c.TipoUnidad = "O";
      c.TotalCotizacion(monto("1"));
      c.oCotizaP.Arreglo(lista(5, {{"", 0, "", "PINTURA", "100"}}));
      c.oCotizaA.Arreglo(lista(6, {{1, 1, "PLACAS", "116", "16", "100"}}));

      driver_.expectBox("Se Generó el Siguiente Error: renglón rechazado", forms::vbCritical);
      EXPECT_FALSE(c.Guarda(nueva_ ? 0 : guardada, true));
      // Folio is 0 after a failure, for an update as well as for a new save.
      EXPECT_EQ(c.Folio, 0);

      // No transaction is left open: the failed save rolled back instead of stopping half-way.
      EXPECT_EQ(Publico::vg_Conexion->transactionLevel(), 0);
      EXPECT_EQ(cuenta("v_cotiza_e"), 1);
      EXPECT_EQ(cuenta("v_cotiza_p") + cuenta("v_cotiza_a"), 2);
      EXPECT_EQ(guardadaComoEstaba(), antes);
      // Dropped at the end of each pass so that the next pass refuses only its own table.
      exec(std::string("DROP TRIGGER rechaza ON ") + tabla + "; DROP FUNCTION rechaza();");
    }
  }
  // Nothing is left half-way: the same save now goes through.
  V_Cotiza_E c = nueva();
  c.oCotizaA.Arreglo(lista(6, {{1, 1, "PLACAS", "116", "16", "100"}}));
  // With no trigger left, the update of the stored quotation succeeds, and its concept lines are
  // replaced by the one given.
  EXPECT_TRUE(c.Guarda(guardada, true));
  EXPECT_EQ(conceptos(guardada), "1|1|PLACAS|116.0000|16.0000|100.0000");
}

}  // namespace
}  // namespace zen::testing
