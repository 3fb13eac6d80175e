// Loading a quotation, a prospect's quotation list, cancelling, and the concept catalogue.
#include <string>

#include "core/login_state.h"
#include "platform/db/error.h"
#include "quotes/v_conadi.h"
#include "tests/quotes/cotizaciones.h"

namespace zen::testing {
namespace {

// Groups the reading tests over the same Cotizaciones helpers.
class Lectura : public Cotizaciones {};

TEST_F(Lectura, AQuotationLoadsWithItsLinesWhateverItsFolio) {
  // The folio sits far above the others and the quotation is dated three days back. It has a price
  // with a half cent, a rate with three decimals, two equipment lines and one concept line.
  const int folio = cotizacion({.folio = 40000,
                                .diasFecha = -3,
                                .nombre = "JUAN O'BRIEN",
                                .preciobase = 100.125,
                                .piva = 16.125,
                                .equipo = {{"TAP", "TAPETES", 1800}, {"QCO", "QUEMACOCOS", 14500.5}},
                                .conceptos = {{2, "SEGURO", 1160, 160, 1000}}});
  // Null columns come back as empty strings, as the Telefono and Color_I checks below show.
  exec("UPDATE v_cotiza_e SET telefono = NULL, color_i = NULL WHERE folio = 40000");
  V_Cotiza_E c;
  ASSERT_TRUE(c.Trae(folio));
  EXPECT_EQ(c.Folio, 40000);
  EXPECT_EQ(c.localidad, 1);
  EXPECT_EQ(c.IDAgente, 12);
  EXPECT_EQ(c.Fecha, vb::DateAdd("d", -3, Publico::vg_FechaServidor));
  // The validity is 15 days from the quotation's date: -3 + 15 = 12 days from the server date.
  EXPECT_EQ(c.Vigencia, vb::DateAdd("d", 12, Publico::vg_FechaServidor));
  EXPECT_EQ(c.IDProspecto, 31);
  EXPECT_EQ(c.Nombre, "JUAN O'BRIEN");
  EXPECT_EQ(c.Direccion + "|" + c.Colonia + "|" + c.Ciudad + "|" + c.Estado + "|" + c.CP + "|" + c.Telefono,
            "BLVD. CAMPESTRE 1201|JARDINES DEL MORAL|LEON|GUANAJUATO|37160|");
  EXPECT_EQ(c.IvaDesgl + c.Status + c.TipoUnidad, "SEN");
  EXPECT_EQ(c.PresNume, 26);
  EXPECT_EQ(c.PresAlfa + "|" + c.Presenta + "|" + c.Color_E + "|" + c.Color_I, "RIO|L|BLA|");
  EXPECT_EQ(c.PrecioBase(), monto("100.12"));  // stored 100.1250: to the even cent
  // The rate is read with its three decimals, unlike the amounts, which keep only cents.
  EXPECT_EQ(c.piva, monto("16.125"));
  EXPECT_EQ(c.IVAUnidad(), monto("45503.45"));
  EXPECT_EQ(c.ISANUnidad(), monto("5687.93"));
  EXPECT_EQ(c.TotalUnidad(), monto("335587.93"));
  // The header totals come back as stored in the header, 5000 net plus 800 IVA. They are not
  // summed from the concept line given here, whose total is 1160.
  EXPECT_EQ(c.Adicionales(), monto("5000"));
  EXPECT_EQ(c.IVAAdicionales(), monto("800"));
  EXPECT_EQ(c.TotalAdicional(), monto("5800"));
  EXPECT_EQ(c.TotalCotizacion(), monto("341387.93"));
  EXPECT_EQ(c.PlanVenta, 1);
  EXPECT_EQ(c.IDProceso, 1);
  // Rows join with ";" and cells with "|". Each equipment line reads back with -1 in its second
  // cell and its price without trailing zeros.
  EXPECT_EQ(celdas(*c.oCotizaP.Arreglo()), "1|-1|TAP|TAPETES|1800;2|-1|QCO|QUEMACOCOS|14500.5");
  EXPECT_EQ(celdas(*c.oCotizaA.Arreglo()), "1|2|SEGURO|1160|160|1000");

  // A quotation without lines empties both lists.
  const int sinLineas = cotizacion({.equipo = {}, .conceptos = {}});
  ASSERT_TRUE(c.Trae(sinLineas));
  // Count(1) gives the rows and Count(2) the columns: both lists are emptied but keep their 5 and
  // 6 columns.
  EXPECT_EQ(c.oCotizaP.Arreglo()->Count(1) + c.oCotizaA.Arreglo()->Count(1), 0);
  EXPECT_EQ(c.oCotizaP.Arreglo()->Count(2), 5);
  EXPECT_EQ(c.oCotizaA.Arreglo()->Count(2), 6);
}

TEST_F(Lectura, AMissingFolioEmptiesTheHeaderAndLeavesTheLines) {
  const int folio = cotizacion({});
  V_Cotiza_E c;
  ASSERT_TRUE(c.Trae(folio));
  const auto equipo = c.oCotizaP.Arreglo();
  const auto conceptos = c.oCotizaA.Arreglo();

  // The folio after the one just made is not stored, so Trae answers false and clears the header.
  EXPECT_FALSE(c.Trae(folio + 1));

  // Every numeric field is back to 0, both dates to the server's date, and each text field and
  // amount is empty or zero.
  EXPECT_EQ(c.Folio + c.localidad + c.IDAgente + c.IDProspecto + c.PresNume + c.PlanVenta + c.IDProceso, 0);
  EXPECT_EQ(c.Fecha, Publico::vg_FechaServidor);
  EXPECT_EQ(c.Vigencia, Publico::vg_FechaServidor);
  EXPECT_EQ(c.Nombre + c.Direccion + c.Colonia + c.Ciudad + c.Estado + c.CP + c.Telefono + c.IvaDesgl + c.Status +
                c.TipoUnidad + c.PresAlfa + c.Presenta + c.Color_E + c.Color_I + c.Observaciones,
            "");
  for (vb::Currency m : {c.PrecioBase(), c.IVAUnidad(), c.ISANUnidad(), c.TotalUnidad(), c.piva, c.Adicionales(),
                         c.IVAAdicionales(), c.TotalAdicional(), c.TotalCotizacion()})
    EXPECT_EQ(m, vb::Currency());
  // The line lists are the same objects as before and keep the lines of the last quotation read.
  EXPECT_EQ(c.oCotizaP.Arreglo(), equipo);
  EXPECT_EQ(c.oCotizaA.Arreglo(), conceptos);
  EXPECT_EQ(celdas(*equipo), "1|-1|TAP|TAPETES ALFOMBRA|1800");
  EXPECT_EQ(celdas(*conceptos), "1|1|PLACAS Y TENENCIA|5800|800|5000");
}

TEST_F(Lectura, AProspectsQuotationsAreListedNewestFirstWithTheirStatus) {
  // Five quotations of prospect 31 with different dates and statuses, plus one of prospect 32,
  // which the list must leave out.
  const int vieja = cotizacion({.diasFecha = -30, .diasVigencia = 10, .status = "C"});
  const int pedido = cotizacion({.diasFecha = -5, .status = "P"});
  const int hoy = cotizacion({});
  const int rara = cotizacion({.diasFecha = -10, .status = "X"});
  const int minuscula = cotizacion({.diasFecha = -20, .status = "e"});
  cotizacion({.idprospecto = 32});
  const auto fecha = [](int dias) { return vb::DateAdd("d", dias, Publico::vg_FechaServidor).toString(); };

  V_Cotiza_E c;
  c.ListaxProspecto(31);
  // Each row is date, folio, validity and status text, newest date first. Only E, P and C get a
  // text, so "X" and the lowercase "e" show an empty one. The oldest row's validity is -30 + 10 =
  // -20.
  EXPECT_EQ(celdas(*c.Arreglo()),
            fecha(0) + "|" + std::to_string(hoy) + "|" + fecha(15) + "|E - Emitido;" +
            fecha(-5) + "|" + std::to_string(pedido) + "|" + fecha(10) + "|P - Pedido;" +
            fecha(-10) + "|" + std::to_string(rara) + "|" + fecha(5) + "|;" +
            fecha(-20) + "|" + std::to_string(minuscula) + "|" + fecha(-5) + "|;" +
            fecha(-30) + "|" + std::to_string(vieja) + "|" + fecha(-20) + "|C - Cancelada");
  EXPECT_EQ(c.Arreglo()->Count(2), 4);

  // A prospect without quotations gives no rows but keeps the four columns.
  c.ListaxProspecto(99);
  EXPECT_EQ(c.Arreglo()->Count(1), 0);
  EXPECT_EQ(c.Arreglo()->Count(2), 4);
}

TEST_F(Lectura, CancellingMarksTheQuotationAndNothingElse) {
  const int folio = cotizacion({});
  V_Cotiza_E c;
  // Folio 0 is refused without touching the table.
  EXPECT_FALSE(c.Cancela(0));
  EXPECT_EQ(columna(folio, "status"), "E");
  // A folio with no row still answers true and changes nothing.
  EXPECT_TRUE(c.Cancela(folio + 1));
  EXPECT_EQ(columna(folio, "status"), "E");

  // Cancelling sets status "C" only; the equipment and concept lines stay.
  EXPECT_TRUE(c.Cancela(folio));
  EXPECT_EQ(columna(folio, "status"), "C");
  EXPECT_EQ(equipo(folio), "1|26|RIO|L|TAP|TAPETES ALFOMBRA|1800.0000");
  EXPECT_EQ(cuenta("v_cotiza_a"), 1);

  exec("CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
       " RAISE EXCEPTION 'cotización bloqueada'; END $$;"
       "CREATE TRIGGER rechaza BEFORE UPDATE ON v_cotiza_e FOR EACH ROW EXECUTE FUNCTION rechaza();");
  // A refused update shows one box with the driver's text, and Cancela answers false.
  driver_.expectBox("Se Generó el Siguiente Error: cotización bloqueada", forms::vbCritical);
  EXPECT_FALSE(c.Cancela(folio));
}

TEST_F(Lectura, TheConceptCatalogueListsByTypeAndLoadsByKey) {
  // Three concepts of type V and one of type C; ACCESORIOS has empty flags.
  exec("INSERT INTO v_conadi (clave, descrip, tipo, apli, iva, aplitot) VALUES"
       " (1, 'PLACAS', 'V', 'S', 'N', 'S'), (2, 'SEGURO', 'V', 'S', 'S', 'S'), (3, 'ACCESORIOS', 'V', '', '', ''),"
       " (9, 'COMISION', 'C', 'N', 'S', 'N')");
  V_Conadi conceptos;
  for (auto [tipo, esperado] : {std::pair{"V", "ACCESORIOS,PLACAS,SEGURO"},
                                std::pair{"", "ACCESORIOS,COMISION,PLACAS,SEGURO"},
                                std::pair{"X", ""}}) {
    SCOPED_TRACE(tipo);
    // Rows come ordered by the column named first. An empty type lists every concept and an
    // unknown type none.
    db::Resultset rs = conceptos.lista("Descrip", tipo);
    std::string leidos;
    EXPECT_EQ(rs.rowCount(), tipo == std::string("") ? 4 : tipo == std::string("V") ? 3 : 0);
    for (; !rs.eof(); rs.moveNext()) leidos += (leidos.empty() ? "" : ",") + rs.value("Descrip").toString();
    EXPECT_EQ(leidos, esperado);
  }
  // A column name carrying a second statement raises db::Error, and the table keeps its four rows.
  EXPECT_THROW(conceptos.lista("Descrip; DROP TABLE v_conadi", "V"), db::Error);
  EXPECT_EQ(cuenta("v_conadi"), 4);

  ASSERT_TRUE(conceptos.Trae(9));
  EXPECT_EQ(conceptos.Clave, 9);
  EXPECT_EQ(conceptos.Descrip + "|" + conceptos.Tipo + "|" + conceptos.Apli + "|" + conceptos.IVA + "|" +
                conceptos.Aplitot,
            "COMISION|C|N|S|N");
  // A missing key answers false and empties the text fields, but leaves Clave at the last key
  // read.
  EXPECT_FALSE(conceptos.Trae(5));
  EXPECT_EQ(conceptos.Clave, 9);
  EXPECT_EQ(conceptos.Descrip + conceptos.Tipo + conceptos.Apli + conceptos.IVA + conceptos.Aplitot, "");
}

}  // namespace
}  // namespace zen::testing
