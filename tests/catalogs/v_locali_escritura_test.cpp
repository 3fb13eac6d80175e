// The branch record's writers and helpers: the save of the whole row, the managers' save, the
// delete with the database's refusals while units, orders or used units name the branch, the
// combo of every branch and the invoice-letter counter.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/v_locali.h"
#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/forms/forms.h"
#include "tests/catalogs/fixture.h"

namespace {

using zen::testing::Catalogos;

// A form with just the drop-down list that CargaCMB fills, registered under the name
// frm_sucursales so forms::get can create it.
class frm_sucursales : public forms::Form {
 public:
  forms::ComboBox cmb_localidad{this, "cmb_localidad", forms::vbComboDropdownList};
  frm_sucursales() : Form("frm_sucursales") {}
};

// Runs on the Catalogos fixture, whose driver_ records and checks message boxes and whose sucursal
// and parametrosVentas helpers seed rows.
class BranchWriters : public Catalogos {
 protected:
  // A branch with every one of its 40 properties set to a value of its own.
  static v_locali completa(std::int16_t clave) {
    v_locali s;
    s.Clave = clave;
    s.MySales = "S";
    s.EscrituraP = "ESC-1";
    s.ExpedienteU = "EXP-U";
    s.ExpedienteN = "EXP-N";
    s.NPoder = "P-77";
    // FechaUsado gets the 1980 no-date value; the read-back later shows it is stored as the real
    // date 01/01/1980, not as Null.
    s.FechaUsado = vb::Date::noDate1980();
    s.AprobaUsado = "AU-1";
    s.FechaNuevo = *vb::Date::fromParts(2021, 3, 15);
    s.AprobaNuevo = "AN-1";
    s.Credencial = "CRED";
    s.correo = "leon@velquor.mx";
    s.Representante = "JUAN O'NEIL";
    s.empresa = 2;
    s.ReqProsUsadas = "S";
    s.GrupoBon = 3;
    s.NumCopias = 4;
    s.Status = "B";
    s.SerieAnt = "ANT";
    s.SerieNcr = "NCR";
    s.SerieCfd = "CFD";
    s.Depcia = 5;
    s.Caja = 6;
    s.Carfac = 70000;
    s.Numope = 80000;
    s.iesp = 1.5;
    s.piva = 16;
    s.Forma = "G";
    s.NotaGast = 11;
    s.NotaCarg = 12;
    s.NotaCred = 13;
    s.Facturas = 14;
    s.abre = "LEO";
    s.Descrip = "AUTOMOTRIZ LEON";
    s.gtegral = "GENERAL";
    s.gtevent = "VENTAS";
    s.gtecred = "CREDITO";
    s.gteadmvo = "ADMINISTRATIVO";
    s.tipoloc = "I";
    s.gteusa = "USADOS";
    return s;
  }
};

// Branch 0 is never written, so the table stays empty after its Guarda.
TEST_F(BranchWriters, GuardaWritesNothingForBranchZeroAddsANewNumberAndOverwritesAllColumns) {
  v_locali cero = completa(0);
  cero.Guarda();
  EXPECT_EQ(valor("SELECT count(*) FROM v_locali"), "0");

  v_locali nueva = completa(7);
  nueva.Guarda();
  v_locali leida;
  ASSERT_TRUE(leida.Trae(7));
  v_locali esperada = completa(7);
  // Every one of the 40 columns comes back as it was set.
  EXPECT_EQ(leida.MySales, esperada.MySales);
  EXPECT_EQ(leida.EscrituraP, esperada.EscrituraP);
  EXPECT_EQ(leida.ExpedienteU, esperada.ExpedienteU);
  EXPECT_EQ(leida.ExpedienteN, esperada.ExpedienteN);
  EXPECT_EQ(leida.NPoder, esperada.NPoder);
  EXPECT_EQ(leida.FechaUsado, vb::Date::noDate1980());
  EXPECT_EQ(leida.AprobaUsado, esperada.AprobaUsado);
  EXPECT_EQ(leida.FechaNuevo, esperada.FechaNuevo);
  EXPECT_EQ(leida.AprobaNuevo, esperada.AprobaNuevo);
  EXPECT_EQ(leida.Credencial, esperada.Credencial);
  EXPECT_EQ(leida.correo, esperada.correo);
  EXPECT_EQ(leida.Representante, "JUAN O'NEIL");
  EXPECT_EQ(leida.empresa, 2);
  EXPECT_EQ(leida.ReqProsUsadas, "S");
  EXPECT_EQ(leida.GrupoBon, 3);
  EXPECT_EQ(leida.NumCopias, 4);
  EXPECT_EQ(leida.Status, "B");
  EXPECT_EQ(leida.SerieAnt, "ANT");
  EXPECT_EQ(leida.SerieNcr, "NCR");
  EXPECT_EQ(leida.SerieCfd, "CFD");
  EXPECT_EQ(leida.Depcia, 5);
  EXPECT_EQ(leida.Caja, 6);
  EXPECT_EQ(leida.Carfac, 70000);
  EXPECT_EQ(leida.Numope, 80000);
  EXPECT_EQ(leida.iesp, 1.5);
  EXPECT_EQ(leida.piva, 16.0);
  EXPECT_EQ(leida.Forma, "G");
  EXPECT_EQ(leida.NotaGast, 11);
  EXPECT_EQ(leida.NotaCarg, 12);
  EXPECT_EQ(leida.NotaCred, 13);
  EXPECT_EQ(leida.Facturas, 14);
  EXPECT_EQ(leida.abre, "LEO");
  EXPECT_EQ(leida.Descrip, "AUTOMOTRIZ LEON");
  EXPECT_EQ(leida.Clave, 7);
  EXPECT_EQ(leida.gtegral, "GENERAL");
  EXPECT_EQ(leida.gtevent, "VENTAS");
  EXPECT_EQ(leida.gtecred, "CREDITO");
  EXPECT_EQ(leida.gteadmvo, "ADMINISTRATIVO");
  EXPECT_EQ(leida.tipoloc, "I");
  EXPECT_EQ(leida.gteusa, "USADOS");
  // The no-date value reaches the table as 1 January 1980.
  EXPECT_EQ(valor("SELECT to_char(fechausado, 'DD/MM/YYYY') FROM v_locali WHERE clave = 7"), "01/01/1980");

  // The same number again overwrites the row; no second row.
  v_locali cambio = completa(7);
  // Descrip, Status, piva and FechaNuevo change; a second row for number 7 would make the count 2
  // instead of 1.
  cambio.Descrip = "AUTOMOTRIZ LEON CENTRO";
  cambio.Status = "A";
  cambio.piva = 8;
  cambio.FechaNuevo = vb::Date::noDate1980();
  cambio.Guarda();
  EXPECT_EQ(valor("SELECT count(*) FROM v_locali"), "1");
  // piva 8 prints as 8 and the no-date FechaNuevo as 1980-01-01, showing every changed column was
  // rewritten.
  EXPECT_EQ(valor("SELECT descrip || '|' || status || '|' || piva || '|' || fechanuevo FROM v_locali"),
            "AUTOMOTRIZ LEON CENTRO|A|8|1980-01-01");
}

// Status holds one character, so "AB" makes the database refuse the row; the exception reaches the
// caller and the count stays 0, so no partial row is left.
TEST_F(BranchWriters, AGuardaTheDatabaseRefusesWritesNothingAndTellsTheCaller) {
  v_locali larga = completa(8);
  larga.Status = "AB";  // one letter at most
  EXPECT_ANY_THROW(larga.Guarda());
  EXPECT_EQ(valor("SELECT count(*) FROM v_locali"), "0");
}

// Only the five manager columns of an existing row change, so the stored Descrip stays LEON; for a
// number with no row nothing is inserted and no box is shown.
TEST_F(BranchWriters, GuardaResponsablesWritesTheFiveManagersOfAnExistingBranchOnly) {
  sucursal({.clave = 3, .descrip = "LEON"});
  v_locali s = completa(3);
  s.Descrip = "NO SE ESCRIBE";
  s.Guarda_Responsables();
  EXPECT_EQ(valor("SELECT descrip || '|' || gtegral || '|' || gtevent || '|' || gtecred || '|' || gteadmvo || '|' ||"
                  " gteusa FROM v_locali WHERE clave = 3"),
            "LEON|GENERAL|VENTAS|CREDITO|ADMINISTRATIVO|USADOS");

  v_locali falta = completa(9);
  falta.Guarda_Responsables();
  EXPECT_EQ(valor("SELECT count(*) FROM v_locali WHERE clave = 9"), "0");
  EXPECT_TRUE(driver_.boxes().empty());
}

// After the first delete the row is gone, so the second call shows an information box; expectBox
// is set before the call it belongs to.
TEST_F(BranchWriters, EliminaTwiceTellsTheSecondTimeThatTheRowIsGone) {
  sucursal({.clave = 4, .descrip = "CELAYA"});
  v_locali s;
  s.Clave = 4;
  s.elimina();
  EXPECT_EQ(valor("SELECT count(*) FROM v_locali"), "0");
  driver_.expectBox("Este Registro ya fue Eliminado...", forms::vbInformation);
  s.elimina();

  // Branch 0 is skipped without touching the table or showing a box.
  v_locali cero;
  cero.elimina();  // branch 0: nothing, no box
}

// Each case first empties all three tables so only one kind names branch 5; elimina then shows
// that kind's critical box and the row stays.
TEST_F(BranchWriters, ABranchStillNamedByAUnitAnOrderOrAUsedUnitIsRefusedAndStays) {
  struct Caso {
    const char* quien;
    const char* fila;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"a new unit", "INSERT INTO v_unidad (tipovta, numinv1, numinv2, localida) VALUES ('N', 1, 5001, 5)",
       "Localidad ya se encuentra en Unidades. No se puede Eliminar..."},
      {"a sale order", "INSERT INTO v_pedido (tipovta, numinv1, numinv2, localida) VALUES ('N', 1, 5002, 5)",
       "Localidad ya se encuentra en Pedidos. No se puede Eliminar..."},
      {"a used unit", "INSERT INTO v_usadas (numinv1, numinv2, localida) VALUES (1, 5003, 5)",
       "Localidad ya se encuentra en Unidades Usadas. No se puede Eliminar..."},
  };
  sucursal({.clave = 5, .descrip = "IRAPUATO"});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.quien);
    exec("DELETE FROM v_unidad; DELETE FROM v_pedido; DELETE FROM v_usadas;");
    exec(c.fila);
    v_locali s;
    s.Clave = 5;
    driver_.expectBox(c.mensaje, forms::vbCritical);
    s.elimina();
    EXPECT_EQ(valor("SELECT count(*) FROM v_locali WHERE clave = 5"), "1");
  }
  // A unit's refusal comes first when every kind names the branch.
  exec("INSERT INTO v_unidad (tipovta, numinv1, numinv2, localida) VALUES ('N', 1, 5001, 5);"
       "INSERT INTO v_pedido (tipovta, numinv1, numinv2, localida) VALUES ('N', 1, 5002, 5);");
  // With a unit and an order both naming branch 5, only the units message is expected, so units
  // are checked before orders.
  v_locali s;
  s.Clave = 5;
  driver_.expectBox("Localidad ya se encuentra en Unidades. No se puede Eliminar...", forms::vbCritical);
  s.elimina();
}

// Fills each table with 20000 rows spread over 40 branch numbers and analyzes it so the planner
// has statistics; the plan for a lookup by localida must then name the index <table>_localida.
TEST_F(BranchWriters, TheRefusalsLookUpEachKindThroughItsBranchIndex) {
  exec("INSERT INTO v_unidad (tipovta, numinv1, numinv2, localida) SELECT 'N', 1, n, n % 40 FROM generate_series(1, 20000) n;"
       "INSERT INTO v_pedido (tipovta, numinv1, numinv2, localida) SELECT 'N', 1, n, n % 40 FROM generate_series(1, 20000) n;"
       "INSERT INTO v_usadas (numinv1, numinv2, localida) SELECT 1, n, n % 40 FROM generate_series(1, 20000) n;"
       "ANALYZE v_unidad; ANALYZE v_pedido; ANALYZE v_usadas;");
  for (const std::string tabla : {"v_unidad", "v_pedido", "v_usadas"}) {
    SCOPED_TRACE(tabla);
    db::Resultset plan =
        Publico::vg_Conexion->openResultset("EXPLAIN SELECT 1 FROM " + tabla + " WHERE localida = 77");
    std::string texto;
    for (; !plan.eof(); plan.moveNext()) texto += plan.value(0).toString() + "\n";
    EXPECT_NE(texto.find(tabla + "_localida"), std::string::npos) << texto;
  }
}

// With no branches CargaCMB returns false and leaves the earlier item; with two it replaces the
// list with both as "number - description" in number order, including the branch with status B.
TEST_F(BranchWriters, CargaCMBListsEveryBranchByNumberAndKeepsTheComboWhenThereIsNone) {
  auto& f = forms::get<frm_sucursales>();
  f.cmb_localidad.AddItem("ANTERIOR");
  v_locali s;
  EXPECT_FALSE(s.CargaCMB(f.cmb_localidad));
  ASSERT_EQ(f.cmb_localidad.ListCount(), 1);
  EXPECT_EQ(f.cmb_localidad.List(0), "ANTERIOR");

  sucursal({.clave = 12, .descrip = "CELAYA", .status = "B"});
  sucursal({.clave = 1, .descrip = "LEON"});
  EXPECT_TRUE(s.CargaCMB(f.cmb_localidad));
  ASSERT_EQ(f.cmb_localidad.ListCount(), 2);
  EXPECT_EQ(f.cmb_localidad.List(0), "1 - LEON");
  EXPECT_EQ(f.cmb_localidad.List(1), "12 - CELAYA");
  f.Unload();
}

TEST_F(BranchWriters, NextFolioReadsTheCompanyOrTheBranchCounter) {
  exec("ALTER TABLE v_locali ALTER carfac DROP NOT NULL");  // other modules of the suite may leave it Null
  parametrosVentas({});
  exec("UPDATE v_parame SET carfac = 345");
  sucursal({.clave = 2, .descrip = "LEON"});
  exec("UPDATE v_locali SET carfac = NULL WHERE clave = 2");
  sucursal({.clave = 3, .descrip = "CELAYA"});
  exec("UPDATE v_locali SET carfac = 41 WHERE clave = 3");

  v_locali s;
  EXPECT_EQ(s.NextFolio(3, "G").toLong(), 345);
  EXPECT_EQ(s.NextFolio(99, "G").toLong(), 345);
  EXPECT_EQ(s.NextFolio(2, "I").toLong(), 1);
  EXPECT_EQ(s.NextFolio(3, "I").toLong(), 41);
  EXPECT_TRUE(s.NextFolio(99, "I").isEmpty());
}

}  // namespace
