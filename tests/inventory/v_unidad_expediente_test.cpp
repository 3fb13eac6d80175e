// The unit's dossier: its general data, its purchase with the payables documents, and the
// payments of one document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/inventory/fixture.h"
#include "tests/support/vb_error.h"

namespace {

using zen::testing::Inventario;

// The rows of an array, cells joined by "|".
std::vector<std::string> filas(const forms::XArray& a) {
  // The row loop runs to UpperBound(1), which is -1 for an empty array, so an array with no rows
  // gives an empty vector rather than one blank row.
  std::vector<std::string> out;
  for (int i = 0; i <= a.UpperBound(1); ++i) {
    std::string fila;
    // A bar goes only between cells, so a row of n cells has n-1 bars and an empty last cell still
    // shows as a trailing bar, as in the first expected row below.
    for (int j = 0; j <= a.UpperBound(2); ++j) fila += (j ? "|" : "") + a(i, j).toString();
    out.push_back(fila);
  }
  return out;
}

TEST_F(Inventario, TheGeneralDataShowTheUnitWithItsDatesAndLabels) {
  // Two rows share the key N-5-1234 and a third has another key; only the first two come back, in
  // the order inserted. The second row turns each lower-case or NULL code into an empty or
  // negative label.
  exec("INSERT INTO v_datosgeneralesunidad (tipovta, numinv1, numinv2, feasigna, ferecep, descpres, desccext, desccint,"
       " transmi, nummotor, numserie, nomlocali, estado, marca, tipounidad, tipouni, procedencia, capacida, tipocapaci,"
       " cilindro, apliisan, combustible, clasific, puertas, interior, descripmodconta, observac, ubicacion, cveisan,"
       " costoadic) VALUES"
       " ('N', 5, 1234, '2015-03-05', '2015-03-05', 'SPORTAGE EX', 'ROJO', 'NEGRO', 'A', 'G4KJ1', 'KNA1', 'LEON', 'F',"
       "  'KIA', 'CAMIONETA', 'SUV', 'COREA', '5', 'PASAJEROS', 4, 'S', 'GASOLINA', 'B', '5', 'TELA', 'SPORTAGE',"
       "  'Sin detalle', 'PATIO 2', NULL, 1500.25),"
       " ('N', 5, 1234, NULL, NULL, 'SPORTAGE EX', 'ROJO', 'NEGRO', 'a', 'G4KJ1', 'KNA1', 'LEON', 'P',"
       "  'KIA', NULL, 'SUV', 'COREA', NULL, 'PASAJEROS', 4, 's', 'GASOLINA', 'B', '5', 'TELA', 'SPORTAGE',"
       "  'Sin detalle', 'PATIO 2', 'ISAN9', 320),"
       " ('N', 5, 9999, '2015-03-05', '2015-03-05', 'OTRA', '', '', 'M', '', '', '', 'R', '', '', '', '', '', '', 0, '',"
       "  '', '', '', '', '', '', '', '', 1)");
  v_unidad u;
  ASSERT_TRUE(u.Trae_DatosUnidad("N", 5, 1234));
  // Each row holds 25 cells. Transmission "A" becomes AUTOMATICO while "a" gives nothing. ISAN "S"
  // is SI and "s" is NO. State "F" shows as "F - FACTURADA". A NULL unit type leaves " - SUV" and
  // a NULL capacity leaves " PASAJEROS". NULL dates show as empty cells.
  EXPECT_EQ(filas(*u.ArregloGrales()),
            (std::vector<std::string>{
                "N-5/1234|05/03/2015|05/3/2015|SPORTAGE EX|ROJO|NEGRO|AUTOMATICO|G4KJ1|KNA1|LEON|F - FACTURADA|KIA|"
                "CAMIONETA - SUV|COREA|5 PASAJEROS|4|SI|GASOLINA|B|5|TELA|SPORTAGE|Sin detalle|PATIO 2|",
                "N-5/1234|||SPORTAGE EX|ROJO|NEGRO||G4KJ1|KNA1|LEON|P - PEDIDA|KIA| - SUV|COREA| PASAJEROS|4|NO|"
                "GASOLINA|B|5|TELA|SPORTAGE|Sin detalle|PATIO 2|ISAN9",
            }));
  // CostoAdic keeps the value of the last row read: 320, neither the first row's 1500.25 nor their
  // sum.
  EXPECT_EQ(u.CostoAdic, importe("320"));  // the last row's

  // Nothing for the key: no rows, 25 columns, the cost kept.
  EXPECT_FALSE(u.Trae_DatosUnidad("N", 5, 4321));
  // A miss returns false and empties the array to zero rows, but it keeps the 25 columns.
  // CostoAdic is not reset, so it still holds 320 from the earlier call.
  EXPECT_EQ(u.ArregloGrales()->UpperBound(1), -1);
  EXPECT_EQ(u.ArregloGrales()->Count(2), 25);
  EXPECT_EQ(u.CostoAdic, importe("320"));

  // A Null plain text cannot be shown.
  exec("UPDATE v_datosgeneralesunidad SET marca = NULL");
  // NULL dates, type and capacity were shown as empty above, but a NULL brand raises the VB error
  // instead of an empty cell.
  EXPECT_VB_ERROR(u.Trae_DatosUnidad("N", 5, 1234), vb::ErrorNumber::InvalidUseOfNull);
}

// Fixture that writes the purchase row and the payables documents of unit N-5.
class Compras : public Inventario {
 protected:
  // Apart from numinv2 and the subtotal, every value is fixed. The subtotal text is pasted into
  // the SQL as a bare numeric literal, so it must be a valid number.
  void compra(std::int32_t numinv2, const char* subtotal) {
    exec(std::string("INSERT INTO v_datoscompras_unidades (tipovta, numinv1, numinv2, financiera, preciobase,"
                     " eq_opcional, sumad, acondicionamiento, traslado, adic1, desc1, pdis1, adic2, desc2, pdis2, adic3,"
                     " desc3, pdis3, adic4, desc4, pdis4, adic5, desc5, pdis5, subtotal, piva, iva, total, tipoadq,"
                     " fechacompra) VALUES ('N', 5, ") +
         std::to_string(numinv2) +
         ", 'KIA FINANCE', 412345.678, 1250.5, 413596.18, 2500, 3000, 1, 'TAPETES', 1100, 2, 'ALARMA', 2500,"
         " 0, '', 0, 0, '', 0, 0, '', NULL, " + subtotal + ", 16, 66175.39, 480000, 'PISO', '2024-01-08')");
  }
  // A payables document of the unit: status, due date, portfolio and document number.
  void documento(const std::string& status, const std::string& vence, const std::string& docto) {
    // Every document belongs to unit N-5-1234 with series A, portfolio CXP, movement FA and suffix
    // B. Only the status, due date and document number vary, and all three are pasted in as quoted
    // strings.
    exec("INSERT INTO v_datoscartera_unidad (tipovta, numinv1, numinv2, serie, cartera, tipomov, docto, alfdoc,"
         " totalpartida, vencimto, pagado, status, fecha, totaimporte) VALUES ('N', 5, 1234, 'A', 'CXP', 'FA', '" +
         docto + "', 'B', 1000.5, '" + vence + "', 250, '" + status + "', '2024-01-09', 480000)");
  }
};

// Subtotal 10.125 shows as 10.12 here, and 10.375 shows as 10.38 below. Together they show that a
// tie rounds to the even digit.
TEST_F(Compras, ThePurchaseAndItsDocumentsWithTheirDueStates) {
  compra(1234, "10.125");
  // Status "0" is a pending document. Due dates one day apart split VENCIDO from POR VENCER, so
  // these expectations depend on the current date the code sees.
  documento("0", "2024-06-15", "101");
  documento("0", "2024-06-16", "102");
  // Status "P" reads as PAGADO and "C" as CANCELADO. Neither gets a due state, even though their
  // due date is earlier.
  documento("P", "2024-05-01", "103");
  documento("C", "2024-05-01", "104");
  v_unidad u;
  ASSERT_TRUE(u.Trae_DatosComprasUnidad("N", 5, 1234));
  const forms::XArray& compras = *u.ArregloCompras();
  // The purchase row's cells 26 to 28 take the portfolio key, date and total of the last document
  // read (104), not the first. Amounts get thousands separators, the VAT rate gets " %", and the
  // tax and total get "$".
  EXPECT_EQ(filas(compras),
            (std::vector<std::string>{
                "KIA FINANCE|412,345.68|1,250.50|413,596.18|2,500.00|3,000.00|1|TAPETES|1,100.00|2|ALARMA|2,500.00|"
                "0||0.00|0||0.00|0|||10.12|16.00 %|$66,175.39|$480,000.00|PISO|CXP - FA - 104 - B|09/01/2024|"
                "$480,000.00|08/01/2024"}));
  // Because cell 21 is a Currency variant, its toString applies the rounding seen in the subtotal
  // cases.
  EXPECT_EQ(compras(0, 21).type(), vb::VarType::Currency);  // a number, not a text
  EXPECT_EQ(filas(*u.ArregloComprasCartera()),
            (std::vector<std::string>{
                "A|1,000.50|15/06/2024|250.00|P - PENDIENTE|VENCIDO|CXP|FA|101|B",
                "A|1,000.50|16/06/2024|250.00|P - PENDIENTE|POR VENCER|CXP|FA|102|B",
                "A|1,000.50|01/05/2024|250.00|P - PAGADO||CXP|FA|103|B",
                "A|1,000.50|01/05/2024|250.00|C - CANCELADO||CXP|FA|104|B",
            }));

  // No purchase: the purchase emptied, the documents of the earlier call kept.
  EXPECT_FALSE(u.Trae_DatosComprasUnidad("N", 5, 4321));
  // With no purchase found, the purchase array drops to zero rows of 30 columns. The document
  // array is left untouched and still has its four rows.
  EXPECT_EQ(u.ArregloCompras()->UpperBound(1), -1);
  EXPECT_EQ(u.ArregloCompras()->Count(2), 30);
  EXPECT_EQ(u.ArregloComprasCartera()->UpperBound(1), 3);

  // A purchase without documents: the last three cells empty, no documents.
  compra(1235, "10.375");
  // compras is a reference taken before this call. Reading through it shows that the same array is
  // refilled in place, not replaced.
  ASSERT_TRUE(u.Trae_DatosComprasUnidad("N", 5, 1235));
  EXPECT_EQ(compras(0, 21).toString(), "10.38");
  // When a purchase has no documents, the three document cells (26 to 28) stay empty and the
  // document array is emptied to 10 columns.
  for (int j = 26; j <= 28; ++j) EXPECT_EQ(compras(0, j).toString(), "");
  EXPECT_EQ(u.ArregloComprasCartera()->UpperBound(1), -1);
  EXPECT_EQ(u.ArregloComprasCartera()->Count(2), 10);
}

// Only the payment matching all five keys comes back. The row with series Z and the row with
// reference 102 are left out. The amount prints unformatted (250.5), unlike the purchase amounts.
TEST_F(Compras, ThePaymentsOfOneDocument) {
  exec("INSERT INTO p_abonos (cartera, movtipo, referencia, docalf, serie, tipomov, docto, alfdoc, fecha, pago) VALUES"
       " ('CXP', 'FA', 101, 'B', 'A', 'PA', '9001', 'X', '2024-02-01', 250.5),"
       " ('CXP', 'FA', 101, 'B', 'Z', 'PA', '9002', 'X', '2024-02-02', 1),"
       " ('CXP', 'FA', 102, 'B', 'A', 'PA', '9003', 'X', '2024-02-03', 1)");
  v_unidad u;
  u.Trae_Pagos_ComprasUnidad("CXP", "FA", 101, "B", "A");
  EXPECT_EQ(filas(*u.ArregloComprasCXP()), (std::vector<std::string>{"PA|9001|X|01/02/2024|250.5"}));
  u.Trae_Pagos_ComprasUnidad("CXP", "FA", 103, "B", "A");
  EXPECT_EQ(u.ArregloComprasCXP()->UpperBound(1), -1);
  // When no payment matches, the array has zero rows but keeps its 5 columns.
  EXPECT_EQ(u.ArregloComprasCXP()->Count(2), 5);
}

TEST_F(Inventario, TheSelectedEquipmentOfTheUnitByLine) {
  nueva("N", 5, 1234);
  nueva("N", 5, 1235);
  exec("INSERT INTO v_uninue (tipovta, numinv1, numinv2, partida, selec, codigo, descrip, p_venta, p_distri) VALUES"
       " ('N', 5, 1234, 3, 'X', 'ALA', 'ALARMA', 3500.5, 2800.25), ('N', 5, 1234, 1, 'X', 'TAP', 'TAPETES', 1500, 1200),"
       " ('N', 5, 1234, 2, '', 'GAN', 'GANCHO', 99, 80), ('N', 5, 1235, 1, '', 'GAN', 'GANCHO', 99, 80)");
  v_unidad u;
  u.Trae_Equipo_Opcional("N", 5, 1234);
  EXPECT_EQ(filas(*u.ArregloEqOpc()),
            (std::vector<std::string>{"1|TAP|TAPETES|1500|1200", "3|ALA|ALARMA|3500.5|2800.25"}));
  u.Trae_Equipo_Opcional("N", 5, 1235);
  EXPECT_EQ(u.ArregloEqOpc()->UpperBound(1), -1);
  EXPECT_EQ(u.ArregloEqOpc()->Count(2), 5);
}

TEST_F(Inventario, TheRelatedDocumentsGoEachToTheListOfItsType) {
  // Documents go to a list by exact type. The lower-case "f" lands in no list, and the row for
  // unit 9999 is ignored.
  exec("INSERT INTO v_doctosrelacion_unidades (tipovta, numinv1, numinv2, tipodocto, factura, fecha, status, nomlocali,"
       " condpago, cvecliente, nomcliente, total, nomagente, tipoplan, localida, agente) VALUES"
       " ('N', 5, 1234, 'F', 902, '2024-03-02', 'F', 'LEON', 'CONTADO', '000123', 'ANA RUIZ', 480000, 'PEDRO', 'CONTADO',"
       "  1, 12),"
       " ('N', 5, 1234, 'F', 901, '2024-03-01', 'C', 'LEON', 'CONTADO', '000123', NULL, 470000, 'PEDRO', 'CONTADO', 1,"
       "  12),"
       " ('N', 5, 1234, 'V', 50, '2024-03-05', 'A', 'LEON', 'CREDITO', '000123', 'ANA RUIZ', 100, 'PEDRO', 'CREDITO', 1,"
       "  12),"
       " ('N', 5, 1234, 'f', 1, '2024-03-05', 'F', 'LEON', '', '', '', 1, '', '', 1, 12),"
       " ('N', 5, 1234, 'V', 51, '2024-03-06', 'a', 'LEON', 'CREDITO', '000123', 'ANA RUIZ', 100, 'PEDRO', 'CREDITO', 1,"
       "  12),"
       " ('N', 5, 1234, 'V', 52, '2024-03-06', 'C', 'LEON', '', '', '', 100, '', '', 1, 12),"
       " ('N', 5, 1234, 'V', 53, '2024-03-06', NULL, 'LEON', '', '', '', 100, '', '', 1, 12),"
       " ('N', 5, 9999, 'F', 903, '2024-03-02', 'F', 'LEON', '', '', '', 1, '', '', 1, 12)");
  v_unidad u;
  u.Trae_Doctos_Relacionados("N", 5, 1234);
  // Invoices come out by number, so 901 comes before 902. A NULL customer name leaves "000123 - ".
  EXPECT_EQ(filas(*u.ArregloFacturas()),
            (std::vector<std::string>{
                "901|01/03/2024|C|LEON|CONTADO|000123 - |$470,000.00|PEDRO|CONTADO",
                "902|02/03/2024|F|LEON|CONTADO|000123 - ANA RUIZ|$480,000.00|PEDRO|CONTADO",
            }));
  // In vouchers, status "A" shows as APLICADO. Status "a", "C" and NULL all show as CANCELADO.
  // Each row carries an empty last cell.
  EXPECT_EQ(filas(*u.ArregloVales()),
            (std::vector<std::string>{
                "50|05/03/2024|APLICADO|LEON|CREDITO|000123 - ANA RUIZ|PEDRO|CREDITO|",
                "51|06/03/2024|CANCELADO|LEON|CREDITO|000123 - ANA RUIZ|PEDRO|CREDITO|",
                "52|06/03/2024|CANCELADO|LEON|| - |||",
                "53|06/03/2024|CANCELADO|LEON|| - |||",
            }));
  // Lists with no document of their type still have 9 columns. The cost list has 5.
  for (auto arreglo : {u.ArregloNotas(), u.ArregloFinancieros(), u.ArregloTraslados()}) {
    EXPECT_EQ(arreglo->UpperBound(1), -1);
    EXPECT_EQ(arreglo->Count(2), 9);
  }
  EXPECT_EQ(u.ArregloCostos()->UpperBound(1), -1);
  EXPECT_EQ(u.ArregloCostos()->Count(2), 5);

  // A cost document and a transfer, each in its own layout; the earlier lists start empty again.
  exec("INSERT INTO v_doctosrelacion_unidades (tipovta, numinv1, numinv2, tipodocto, factura, fecha, status, nomlocali,"
       " condpago, cvecliente, nomcliente, total, nomagente, tipoplan, localida, agente) VALUES"
       " ('N', 5, 1235, 'A', 70, '2024-04-01', 'A', 'LEON', '', '', '', 2500.5, '', 'CONTADO', 3, 12),"
       " ('N', 5, 1235, 'T', 80, '2024-04-02', 'T', 'CELAYA', 'TRASPASO', '000123', 'ANA RUIZ', 0, 'PEDRO', 'CONTADO',"
       "  3, 12)");
  u.Trae_Doctos_Relacionados("N", 5, 1235);
  // The cost row joins the branch (3), then the agent and plan as "12 - CONTADO", and ends with
  // the total in currency.
  EXPECT_EQ(filas(*u.ArregloCostos()), (std::vector<std::string>{"70|01/04/2024|3|12 - CONTADO|$2,500.50"}));
  EXPECT_EQ(filas(*u.ArregloTraslados()),
            (std::vector<std::string>{"80|02/04/2024|T|CELAYA|TRASPASO|000123|ANA RUIZ|PEDRO|CONTADO"}));
  // A second call first clears every list, so the invoices and vouchers of unit 1234 do not
  // survive the read of unit 1235.
  EXPECT_EQ(u.ArregloFacturas()->UpperBound(1), -1);
  EXPECT_EQ(u.ArregloVales()->UpperBound(1), -1);
}

class Ventas : public Inventario {
 protected:
  void SetUp() override {
    Inventario::SetUp();
    // Four invoices inserted out of order. One has an apostrophe in the customer name, one has
    // NULL branch and agent names, and one has a NULL plan name and an unknown status "X".
    exec("INSERT INTO v_facturas_unidad (numserie, cliente, clave, localida, agente, tipoplan, desctipoplan, fecha,"
         " factura, tipovta, numinv1, numinv2, nomlocali, nomagente, status) VALUES"
         " ('KNA300', 'O''CONNOR LUIS', '000300', 1, 12, '2', 'CREDITO', '2024-06-01', 300, 'N', 5, 3, 'LEON', 'PEDRO', 'F'),"
         " ('KNA100', 'ANA RUIZ', '000100', 1, 12, '1', 'CONTADO', '2024-05-31', 100, 'N', 5, 1, 'LEON', 'PEDRO', 'F'),"
         " ('KNA200', 'BETO SOL', '000200', 2, 15, '1', 'CONTADO', '2024-06-15', 200, 'I', 5, 2, NULL, NULL, 'C'),"
         " ('USA400', 'ANA RUIZ', '000100', 2, 12, '1', NULL, '2024-06-16', 400, 'U', 7, 4, 'CELAYA', 'PEDRO', 'X')");
  }
  std::vector<std::string> facturas(v_unidad& u) {
    std::vector<std::string> out;
    const forms::XArray& a = *u.Arreglo();
    // Column 1 of each row is the invoice number.
    for (int i = 0; i <= a.UpperBound(1); ++i) out.push_back(a(i, 1).toString());
    return out;
  }
};

TEST_F(Ventas, TheFiltersNarrowTheUnitInvoicesEachAloneAndAllTogether) {
  const vb::Date inicio = dia(2024, 6, 1), fin = dia(2024, 6, 15);
  struct Caso {
    const char* nombre;
    std::string serie, cliente;
    std::int16_t localidad, agente;
    std::int32_t plan;
    bool rango;
    std::vector<std::string> facturas;
  };
  // A zero branch, agent or plan means no filter, and a false range ignores both dates. The serial
  // match ignores case ("kna" finds KNA). Plan 1 matches the stored "1". The range keeps 06-01 and
  // 06-15 but drops 05-31 and 06-16.
  const std::vector<Caso> casos{
      {"no filter", "", "", 0, 0, 0, false, {"100", "200", "300", "400"}},
      {"a serial fragment", "kna", "", 0, 0, 0, false, {"100", "200", "300"}},
      {"a customer fragment with an apostrophe", "", "O'CON", 0, 0, 0, false, {"300"}},
      {"a branch", "", "", 2, 0, 0, false, {"200", "400"}},
      {"a salesperson", "", "", 0, 12, 0, false, {"100", "300", "400"}},
      {"a plan type", "", "", 0, 0, 1, false, {"100", "200", "400"}},
      {"a date range, both days included", "", "", 0, 0, 0, true, {"200", "300"}},
      {"all together", "KNA", "BETO", 2, 15, 1, true, {"200"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    v_unidad u;
    EXPECT_TRUE(u.Trae_Ventas_Unidades(c.serie, c.cliente, c.localidad, c.agente, c.plan, c.rango, inicio, fin));
    EXPECT_EQ(facturas(u), c.facturas);
  }
  v_unidad u;
  // When no invoice matches, the call returns false and leaves zero rows of 12 columns.
  EXPECT_FALSE(u.Trae_Ventas_Unidades("", "NADIE", 0, 0, 0, false, inicio, fin));
  EXPECT_EQ(u.Arreglo()->UpperBound(1), -1);
  EXPECT_EQ(u.Arreglo()->Count(2), 12);
}

TEST_F(Ventas, EachInvoiceShowsItsUnitCustomerAndLabels) {
  v_unidad u;
  ASSERT_TRUE(u.Trae_Ventas_Unidades("", "", 0, 0, 0, false, {}, {}));
  // The key is built as sale type-numinv1-numinv2, and the customer as code - name. "F" and "C"
  // get labels while "X" gives an empty cell. Rows run in ascending invoice number, which here
  // also follows numinv2, though 300 was inserted first.
  EXPECT_EQ(filas(*u.Arreglo()),
            (std::vector<std::string>{
                "N-5-1|100|31/05/2024|KNA100|000100 - ANA RUIZ|LEON|F - FACTURADA|PEDRO|CONTADO|N|5|1",
                "I-5-2|200|15/06/2024|KNA200|000200 - BETO SOL||C - CANCELADA||CONTADO|I|5|2",
                "N-5-3|300|01/06/2024|KNA300|000300 - O'CONNOR LUIS|LEON|F - FACTURADA|PEDRO|CREDITO|N|5|3",
                "U-7-4|400|16/06/2024|USA400|000100 - ANA RUIZ|CELAYA||PEDRO||U|7|4",
            }));
}

TEST_F(Inventario, TheDossierReadsByTheUnitsKeyThroughIndexes) {
  // The 20000 rows and the ANALYZE make a sequential scan the costlier plan, so the planner
  // chooses the key index if it exists.
  exec("INSERT INTO v_datosgeneralesunidad (tipovta, numinv1, numinv2) SELECT 'N', 1, n FROM generate_series(1, 20000) n;"
       "INSERT INTO v_datoscompras_unidades (tipovta, numinv1, numinv2) SELECT 'N', 1, n FROM generate_series(1, 20000) n;"
       "INSERT INTO v_datoscartera_unidad (tipovta, numinv1, numinv2) SELECT 'N', 1, n FROM generate_series(1, 20000) n;"
       "ANALYZE v_datosgeneralesunidad; ANALYZE v_datoscompras_unidades; ANALYZE v_datoscartera_unidad");
  exec("INSERT INTO v_doctosrelacion_unidades (tipovta, numinv1, numinv2) SELECT 'N', 1, n FROM generate_series(1, 20000) n;"
       "ANALYZE v_doctosrelacion_unidades");
  for (const std::string tabla : {"v_datosgeneralesunidad", "v_datoscompras_unidades", "v_datoscartera_unidad",
                                  "v_doctosrelacion_unidades"}) {
    SCOPED_TRACE(tabla);
    // The plan must name an index whose name is the table name plus "_unidad".
    EXPECT_NE(plan("SELECT * FROM " + tabla + " WHERE tipovta = 'N' AND numinv1 = 1 AND numinv2 = 77")
                  .find(tabla + "_unidad"),
              std::string::npos);
  }
}

}  // namespace
