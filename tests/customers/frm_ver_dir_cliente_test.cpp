// The alternative address picker: the customer's addresses newest first, and a choice written
// into the sale plan editor through the fields the plan area installs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/direccion_plan.h"
#include "customers/frm_ver_dir_cliente.h"
#include "tests/customers/contactos_fixture.h"

namespace {

// Each test starts with customer 000101 holding three addresses, and with the plan editor's two
// callbacks replaced by ones that record every write in escrito_ as "index=text" or "estado=text",
// in call order.
class AlternativeAddresses : public zen::testing::ContactosDesk {
 protected:
  void SetUp() override {
    ContactosDesk::SetUp();
    cliente({.clave = "000101"});
    // The second row is the newest and the third the oldest, so the picker is expected to list
    // PLAYA, OFICINA, RANCHO.
    direccion(1, "OFICINA", "AV. LOPEZ MATEOS", "1102", "PISO 3", "CENTRO", "LEON", "GUANAJUATO", "37000", "2023-06-01");
    direccion(2, "PLAYA", "CALLE DEL MAR", "14", "", "", "ZAPOPAN", "Jalisco", "45050", "2024-11-20");
    direccion(3, "RANCHO", "KM 12", "", "", "EJIDO", "SILAO", "GUANAJUATO", "36270", "2019-01-15");
    // The plan editor, standing in: what it was told, in order.
    DireccionPlan::Registra({[this](int indice, const std::string& texto) {
                               escrito_.push_back(std::to_string(indice) + "=" + texto);
                             },
                             [this](const std::string& estado) { escrito_.push_back("estado=" + estado); }});
  }
  void TearDown() override {
    // The callbacks capture this, so an empty registration is installed before the fixture goes
    // away; otherwise a later write would reach a destroyed escrito_.
    DireccionPlan::Registra({});
    ContactosDesk::TearDown();
  }

  void direccion(int idir, const char* referencia, const char* calle, const char* ext, const char* interior,
                 const char* colonia, const char* ciudad, const char* estado, const char* cp, const char* alta) {
    // Every row belongs to customer 000101, the ten arguments bind to $1..$10 in order, and the
    // text date is cast to a timestamp so the server can order rows by it.
    Publico::vg_Conexion->execute(
        "INSERT INTO a_clidir (clave, idir, referencia, direccio, numext, numint, colonia, ciudad, estado, cp,"
        " fechaalta) VALUES ('000101', $1, $2, $3, $4, $5, $6, $7, $8, $9, $10::timestamp)",
        {idir, referencia, calle, ext, interior, colonia, ciudad, estado, cp, alta});
  }

  // The key is set before Show because the window fills its label and list from sCliente when
  // shown; the same instance is reused across calls.
  frm_ver_dir_cliente& abre(const std::string& cliente) {
    auto& w = forms::instance<frm_ver_dir_cliente>();
    w.sCliente = cliente;
    w.Show();
    return w;
  }

  std::vector<std::string> escrito_;
};

// Column 0 holds the reference, so rows 0 to 2 show the newest-first order, and column 6 holds the
// postal code.
TEST_F(AlternativeAddresses, TheNewestComesFirstAndTheCustomerIsNamed) {
  auto& w = abre("000101");
  EXPECT_EQ(w.Caption(), "Direcciones Alternativas del Cliente");
  EXPECT_EQ(w.lbl_Cliente.Caption(), "000101 - JUAN PEREZ LOPEZ");
  ASSERT_EQ(w.listDirecciones.rowCount(), 3);
  EXPECT_EQ(w.listDirecciones.cellText(0, 0), "PLAYA");
  EXPECT_EQ(w.listDirecciones.cellText(1, 0), "OFICINA");
  EXPECT_EQ(w.listDirecciones.cellText(2, 0), "RANCHO");
  EXPECT_EQ(w.listDirecciones.cellText(1, 6), "37000");
}

// The editor is expected to receive street, exterior number, interior number, colony and city
// under indexes 1, 29, 33, 27 and 2, then the state through its own callback, then the postal code
// under 4.
TEST_F(AlternativeAddresses, EnterAndDoubleClickWriteTheAddressInTheEditorsOrderAndClose) {
  const std::vector<std::string> oficina = {"1=AV. LOPEZ MATEOS", "29=1102", "33=PISO 3", "27=CENTRO",
                                            "2=LEON",             "estado=GUANAJUATO", "4=37000"};
  const std::vector<std::string> playa = {"1=CALLE DEL MAR", "29=14", "33=", "27=", "2=ZAPOPAN", "estado=Jalisco",
                                          "4=45050"};
  auto& w = abre("000101");
  driver_.clickCell(w.listDirecciones, 1, 0);
  driver_.press(w.listDirecciones, forms::vbKeyReturn);
  EXPECT_EQ(escrito_, oficina);
  EXPECT_FALSE(w.isLoaded());

  // Empty values are written too.
  escrito_.clear();
  abre("000101");
  // Row 0 is PLAYA; the double click is on column 2, showing that any cell of a row selects the
  // whole address.
  driver_.dblClickCell(w.listDirecciones, 0, 2);
  EXPECT_EQ(escrito_, playa);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(AlternativeAddresses, EscapeAndAnEmptyListWriteNothing) {
  auto& w = abre("000101");
  driver_.clickCell(w.listDirecciones, 2, 0);
  driver_.press(w.listDirecciones, forms::vbKeyEscape);
  EXPECT_FALSE(w.isLoaded());

  // Customer 000102 has no name and no addresses, so the label keeps the key and separator, and
  // neither Enter nor a double click closes an empty list.
  abre("000102");
  EXPECT_EQ(w.lbl_Cliente.Caption(), "000102 - ");
  EXPECT_EQ(w.listDirecciones.rowCount(), 0);
  driver_.press(w.listDirecciones, forms::vbKeyReturn);
  driver_.dblClick(w.listDirecciones);
  EXPECT_TRUE(w.isLoaded());
  driver_.press(w.listDirecciones, forms::vbKeyEscape);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_TRUE(escrito_.empty());
}

// Without a registered editor a choice still closes the window, and nothing is recorded.
TEST_F(AlternativeAddresses, WithoutTheEditorAChoiceOnlyCloses) {
  DireccionPlan::Registra({});
  auto& w = abre("000101");
  driver_.dblClickCell(w.listDirecciones, 0, 0);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_TRUE(escrito_.empty());
}

// A key containing an apostrophe yields an empty list and no message boxes.
TEST_F(AlternativeAddresses, AKeyWithAnApostropheListsNothingAndFailsNothing) {
  auto& w = abre("00'1");
  EXPECT_EQ(w.listDirecciones.rowCount(), 0);
  EXPECT_TRUE(driver_.boxes().empty());
}

}  // namespace
