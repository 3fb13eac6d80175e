// The review window's unit look-up and field reactions: the new or used unit of the plan's serial,
// the unit that is not there, the branch's managers, the cash check boxes and the lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formas.h"
#include "review/frm_cat_plan_cons.h"
#include "tests/review/fixture.h"

namespace zen::testing {
namespace {

// Uses the review fixture's helpers: unidad, plan, sucursal, abre and monto.
class Unidad : public Revision {};

TEST_F(Unidad, ANewUnitOfModel19IsA2019) {
  sql("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (19, 'SORENTO', 'SORENTO', 'KIA')");
  unidad({.numinv2 = 777, .numserie = "5XYPG4A30KG000777", .modelo = 19, .cvemod = "SORENTO", .localida = 1,
          .presenta = "L"});
  plan(1001, "numserie = '5XYPG4A30KG000777', nummod = 19, alfmod = 'SORENTO', modelo = ''");
  auto& w = abre(1001, "V");
  // Model 19 of the unit comes out as year "2019". The masked field shows the model number with
  // its key, "19 SORENTO".
  EXPECT_EQ(w.txt_catalogos[9].Text(), "2019");
  EXPECT_EQ(w.msk_catalogos.Text(), "19 SORENTO");
  EXPECT_EQ(w.txt_catalogos[12].Text(), "SORENTO");
  EXPECT_EQ(w.txt_catalogos[10].Text(), "") << "the version has no row for this model";
  EXPECT_EQ(w.tipovta_unidad(), "N");
  // Only numinv2 was given for the unit, yet numinv1 reads 1.
  EXPECT_EQ(w.numinv1(), 1);
  EXPECT_EQ(w.numinv2(), 777);
}

TEST_F(Unidad, AUsedUnitKeepsTheSaleTypeOfTheUnitBefore) {
  unidad({.tipovta = "U", .numinv1 = 2, .numinv2 = 501, .numserie = "KNAFK411AK5050501", .modelo = 2019,
          .descripcion = "FORTE SEDAN 2019", .marca = "KIA", .colorExterior = "AZUL", .localida = 1});
  plan(1001);
  plan(1002, "tipauto = 'USADO', numserie = 'KNAFK411AK5050501', marca = '', tipovta = 'U'");
  auto& w = abre(1001, "V");
  ASSERT_EQ(w.tipovta_unidad(), "N");
  // Closing the plan lets the same window instance load plan 1002, so `w` still refers to it after
  // the next abre.
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));

  abre(1002, "V");
  // The unit row and plan 1002 both say 'U', yet the sale type stays "N", as read for plan 1001.
  EXPECT_EQ(w.tipovta_unidad(), "N");
  EXPECT_EQ(w.numinv1(), 2);
  EXPECT_EQ(w.numinv2(), 501);
  EXPECT_EQ(w.txt_catalogos[12].Text(), "FORTE SEDAN 2019");
  EXPECT_EQ(w.txt_catalogos[9].Text(), "2019");
  EXPECT_EQ(w.txt_catalogos[8].Text(), "AZUL");
  EXPECT_EQ(w.txt_catalogos[13].Text(), "KIA");
  // The credit manager is written first; the sales manager stays.
  EXPECT_EQ(w.txt_catalogos[23].Text(), "JORGE RAMIREZ SOTO");

  // "Marca" is open for a used unit (what is typed there is not saved), in upper case.
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
  // Text typed in lower case is shown in upper case. The serial field, 6, stays closed even for a
  // used unit.
  ASSERT_TRUE(driver_.retype(w.txt_catalogos[13], "hyundai"));
  EXPECT_EQ(w.txt_catalogos[13].Text(), "HYUNDAI");
  driver_.cannotType(w.txt_catalogos[6], "X");
}

TEST_F(Unidad, ANewUnitLeavesMarcaShut) {
  plan(1001);
  auto& w = abre(1001, "V");
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 1));
  EXPECT_FALSE(w.txt_catalogos[13].Enabled());
  driver_.cannotType(w.txt_catalogos[13], "X");
}

TEST_F(Unidad, AnUnknownSerialIsToldAndEmptiesTheUnit) {
  plan(1001, "numserie = 'NOEXISTE0000001', motor = 'M1', color = 'ROJO'");
  // The message is expected before opening because it appears while the plan loads.
  driver_.expectBox("No se encontró el registro.", forms::vbInformation);
  auto& w = abre(1001, "V");
  // Fields 6 through 13 and the masked model field are all emptied, both inventory numbers go to
  // 0, and the window stays open.
  for (int i = 6; i <= 13; ++i) EXPECT_EQ(w.txt_catalogos[i].Text(), "") << "field " << i;
  EXPECT_EQ(w.msk_catalogos.Text(), "");
  EXPECT_EQ(w.numinv1(), 0);
  EXPECT_EQ(w.numinv2(), 0);
  EXPECT_TRUE(w.Visible());
}

TEST_F(Unidad, GerenciaEndsWithTheSalesManagerOfTheUnitBranch) {
  sucursal({.clave = 2, .descrip = "AUTOMOTRIZ VELQUOR IRAPUATO", .gtevent = "SOFIA LUNA", .gtecred = "PEDRO CANO"});
  unidad({.numinv2 = 1002, .numserie = "3KPA24AD5SE101002", .localida = 2});
  plan(1001, "numserie = '3KPA24AD5SE101002'");
  auto& w = abre(1001, "V");
  // Field 23 takes the sales manager of branch 2, the unit's branch, rather than a manager of the
  // plan's own branch.
  EXPECT_EQ(w.txt_catalogos[23].Text(), "SOFIA LUNA");
  EXPECT_EQ(w.localidad_unidad(), 2);
  ASSERT_TRUE(driver_.click(w.cmd_catalogos[2]));

  // A unit type neither new nor used looks no unit up, but the manager of the branch kept from
  // the earlier unit still comes.
  plan(1002, "tipauto = 'OTRO', fgerencia = 'DEL PLAN'");
  abre(1002, "V");
  // -1 means no entry of the unit type list was selected for tipauto 'OTRO'.
  EXPECT_EQ(w.cmb_movs[1].ListIndex(), -1);
  EXPECT_EQ(w.txt_catalogos[23].Text(), "SOFIA LUNA");
}

TEST_F(Unidad, ACashCheckBoxMovesItsChargeOnlyWhenItsValueChanges) {
  plan(1001, "tipope = 2, plista = 100000, gtiaext = 1500, contado = 0, chk02 = '1', chk04 = '1'");
  auto& w = abre(1001, "C");
  // Loaded: "Garantia Extendida" financed (its box unticked).
  ASSERT_EQ(monto(w, 4), "1,500.00");
  // Worked numbers: with field 6 at 100,000 and no charges, ticking box 2 moves the 1,500 extended
  // warranty into the charges, giving 98,500.00 and 1,500.00.
  w.num_catalogos[6].Value(vb::Variant(100000));
  w.cargos.Value(vb::Variant(0));
  w.chk_catalogos[2].Value(forms::vbChecked);
  EXPECT_EQ(monto(w, 6), "98,500.00");
  EXPECT_EQ(w.cargos.Text(), "1,500.00");
  // Setting the box to the value it already has moves nothing, so the amounts do not double.
  w.chk_catalogos[2].Value(forms::vbChecked);
  EXPECT_EQ(monto(w, 6), "98,500.00");
  EXPECT_EQ(w.cargos.Text(), "1,500.00");
  // Unticking moves the 1,500 back, giving 100,000.00 and 0.00.
  w.chk_catalogos[2].Value(forms::vbUnchecked);
  EXPECT_EQ(monto(w, 6), "100,000.00");
  EXPECT_EQ(w.cargos.Text(), "0.00");
  // The boxes lie in the shut amounts frame.
  ASSERT_TRUE(driver_.selectTab(w.SSTab1, 2));
  driver_.cannotCheck(w.chk_catalogos[2], true);
}

TEST_F(Unidad, TheOperationKindShowsTheCashBoxesAndClearsThePaymentTerms) {
  // Plan 0 opens an empty window, so the operation kind starts unchosen.
  auto& w = abre(0);
  ASSERT_TRUE(driver_.choose(w.cmb_movs[0], "2 - CREDITO"));
  EXPECT_EQ(w.tipo(), "P");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(w.chk_catalogos[i].Visible()) << i;
    EXPECT_EQ(w.chk_catalogos[i].Value(), forms::vbChecked) << i;
  }
  EXPECT_FALSE(w.chk_catalogos[0].Visible());
  EXPECT_TRUE(w.lbl_movs[24].Visible());
  EXPECT_TRUE(w.cmd_catalogos[8].Enabled());
  EXPECT_TRUE(w.num_catalogos[14].Enabled());
  // Every payment term field and the term in months are filled, so that switching to cash shows
  // which ones it empties.
  for (int i = 14; i <= 26; ++i) w.num_catalogos[i].Value(vb::Variant(5));
  w.num_plazo.Value(vb::Variant(12));

  ASSERT_TRUE(driver_.choose(w.cmb_movs[0], "1 - CONTADO"));
  EXPECT_EQ(w.tipo(), "C");
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.chk_catalogos[i].Visible()) << i;
  EXPECT_FALSE(w.chk_catalogos[0].Visible()) << "box 0 stays as it was";
  EXPECT_FALSE(w.lbl_movs[24].Visible());
  EXPECT_FALSE(w.cmd_catalogos[8].Enabled());
  EXPECT_FALSE(w.num_catalogos[14].Enabled());
  // Field 16 is skipped on purpose; it keeps its 5.00.
  for (int i = 14; i <= 26; ++i) {
    if (i == 16) continue;
    EXPECT_EQ(w.num_catalogos[i].Value().toCurrency(), vb::Currency()) << i;
  }
  EXPECT_EQ(monto(w, 16), "5.00") << "the trade-in of the payment terms is not a term field";
  EXPECT_EQ(w.num_plazo.Value().toLong(), 0);

  // Choosing credit again shows boxes 1 to 3 again.
  ASSERT_TRUE(driver_.choose(w.cmb_movs[0], "2 - CREDITO"));
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(w.chk_catalogos[i].Visible()) << i;
}

TEST_F(Unidad, TheUnitTypeOpensMarcaOnlyForAUsedUnitAndEmptiesTheUnit) {
  plan(1001);
  auto& w = abre(1001, "V");
  for (const char* tipo : {"USADO", "NUEVO"}) {
    SCOPED_TRACE(tipo);
    // The unit fields and Marca are filled before each type is chosen, so that the emptying can be
    // seen for both the used and the new type.
    w.txt_catalogos[6].Text("SERIE");
    w.txt_catalogos[13].Text("KIA");
    w.msk_catalogos.Text("26 RIO");
    Publico::BuscaCombo(w.cmb_movs[1], tipo);
    EXPECT_EQ(w.txt_catalogos[13].Enabled(), std::string(tipo) == "USADO");
    for (int i = 6; i <= 13; ++i) EXPECT_EQ(w.txt_catalogos[i].Text(), "") << i;
    EXPECT_EQ(w.msk_catalogos.Text(), "");
  }
}

TEST_F(Unidad, TheKeyOfACustomerEntryIsWhatComesBeforeItsHyphen) {
  plan(1001);
  auto& w = abre(1001, "V");
  struct Caso {
    std::string entrada;
    bool tomada;
    std::string clave;
  };
  // An entry with " - " gives the key before the hyphen, and an entry without one is taken whole.
  // An empty entry is refused and field 0 keeps "000101".
  for (const Caso& caso : {Caso{"000102 - MARIA GONZALEZ RUIZ", true, "000102"}, Caso{"P00031", true, "P00031"},
                           Caso{"", false, "000101"}}) {
    SCOPED_TRACE(caso.entrada);
    w.txt_catalogos[0].Text("000101");
    w.cmb_cliente.AddItem(caso.entrada);
    w.cmb_cliente.ListIndex(0);
    EXPECT_EQ(w.lee_clave_cliente(), caso.tomada);
    EXPECT_EQ(w.txt_catalogos[0].Text(), caso.clave);
    // Clearing the list keeps the next case's entry at index 0.
    w.cmb_cliente.Clear();
  }
  // With no entry at all, lee_clave_cliente returns false.
  EXPECT_FALSE(w.lee_clave_cliente()) << "an empty list";
}

}  // namespace
}  // namespace zen::testing
