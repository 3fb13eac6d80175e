// The hostile texts in the customers' windows: pasted into every free text of a new contact and
// saved, each is stored as the contacts editor leaves it (blanks trimmed, the characters that
// must not reach SQL text dropped, the box's length) and no other table changes; pasted into the
// customer search, each finds the one customer whose name begins with it.
#include <gtest/gtest.h>

#include <string>

#include "core/publico.h"
#include "customers/frm_busca_cliente.h"
#include "customers/frm_cat_cli_contacto.h"
#include "tests/customers/contactos_fixture.h"
#include "tests/support/hostile_texts.h"

namespace {

using zen::testing::enCaja;
using zen::testing::kTextosHostiles;

class CustomersCorpus : public zen::testing::ContactosDesk {};

TEST_F(CustomersCorpus, EveryFreeTextOfANewContactIsStoredAsTheEditorLeavesIt) {
  estados({"GUANAJUATO"});
  cliente({.clave = "M1", .razon = "AUTOPARTES DEL CENTRO SA", .tipopers = "M"});
  // The boxes: index, the column, the tab they are on, MaxLength.
  struct Caja {
    int indice;
    const char* columna;
    int pestana;
    int largo;
  };
  const Caja cajas[] = {{0, "prefijo", 0, 10},  {1, "appaterno", 0, 50}, {2, "apmaterno", 0, 50},
                        {3, "nombre", 0, 50},   {8, "relacion", 0, 200}, {10, "calle", 1, 100},
                        {11, "numext", 1, 20},  {12, "numint", 1, 20},   {13, "colonia", 1, 50},
                        {15, "ciudad", 1, 50},  {16, "pais", 1, 20}};
  const std::string antes = zen::testing::huellas(database_, {"a_contacto"});
  ASSERT_NE(antes, "");
  for (const auto& t : kTextosHostiles) {
    SCOPED_TRACE(t.nombre);
    auto& w = forms::instance<frm_cat_cli_contacto>();
    w.sCliente = "M1";
    w.vm_nuevo = false;
    w.Show();
    driver_.click(w.cmd_Agregar);
    driver_.type(w.txt_contacto[9], "f");
    driver_.type(w.txt_contacto[4], "4777009988");
    for (const Caja& c : cajas) {
      driver_.selectTab(w.tab_contacto, c.pestana);
      driver_.paste(w.txt_contacto[c.indice], t.texto);
    }
    driver_.type(w.txt_contacto[14], "37000");
    driver_.choose(w.cmb_estado, "GUANAJUATO");
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_guarda);
    for (const Caja& c : cajas) {
      EXPECT_EQ(valor(std::string("SELECT ") + c.columna + " FROM a_contacto ORDER BY idcontacto DESC LIMIT 1"),
                Publico::LimpiaCadena(vb::Trim(enCaja(t, c.largo))))
          << c.columna;
    }
    driver_.answer(forms::vbYes, "Desea Salir de la Ventana?");
    w.Unload();
  }
  EXPECT_EQ(valor("SELECT count(*) FROM a_contacto WHERE idcliente = 'M1'"), std::to_string(kTextosHostiles.size()));
  EXPECT_EQ(zen::testing::huellas(database_, {"a_contacto"}), antes);
}

TEST_F(CustomersCorpus, EachTextPastedIntoTheCustomerSearchFindsTheOneNameThatBeginsWithIt) {
  int clave = 200;
  for (const auto& t : kTextosHostiles) cliente({.clave = std::to_string(++clave), .razon = vb::Trim(t.caja)});
  // Names that a pattern character would match as well.
  cliente({.clave = "300", .razon = "100X ROJAS"});
  cliente({.clave = "301", .razon = "ROJASXLUNA"});
  driver_.onModal<frm_busca_cliente>([&](frm_busca_cliente& w) {
    int esperada = 200;
    for (const auto& t : kTextosHostiles) {
      SCOPED_TRACE(t.nombre);
      driver_.clear(w.txt_nombre);
      driver_.paste(w.txt_nombre, t.texto);
      driver_.pressEnter(w);
      ASSERT_EQ(w.list_clientes.rowCount(), 1);
      EXPECT_EQ(w.list_clientes.cellText(0, 0), std::to_string(++esperada));
    }
    driver_.click(w.cmd_cancelar);
  });
  customers::BuscaCliente("Corpus");
}

}  // namespace
