// The identification format chooser as the sales desk uses it: the plan check on leaving the
// number, the formats offered by person type, the checks of "Continua" in their order, and the
// hand-over to the natural person window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "identification/frm_cedula_clientes.h"
#include "identification/frm_cedula_fideicomiso.h"
#include "identification/frm_cedula_fisica.h"
#include "identification/frm_cedula_fisica_extranjera.h"
#include "identification/frm_cedula_moral.h"
#include "identification/frm_cedula_moral_publico.h"
#include "identification/frm_cedula_orginternacional.h"
#include "platform/vb/strings.h"
#include "tests/identification/fixture.h"

namespace {

using zen::testing::Cedulas;
using zen::testing::FacturaUnidad;
using zen::testing::FilaCedula;
using zen::testing::PlanVenta;

class Selector : public Cedulas {
 protected:
  void SetUp() override {
    Cedulas::SetUp();
    cliente({.clave = "000102", .razon = "MARIA GONZALEZ RUIZ", .tipopers = "E", .nombre = "MARIA",
             .apepat = "GONZALEZ", .apemat = "RUIZ"});
    plan({.numope = 1002, .nombre = "MARIA GONZALEZ R. (CONTADORA)", .clave = "000102", .numinv2 = 1002});
    cliente({.clave = "000105", .razon = "TRANSPORTES DEL BAJIO, S.A. DE C.V.", .tipopers = "M"});
    plan({.numope = 1005, .nombre = "TRANSPORTES DEL BAJIO", .clave = "000105", .numinv2 = 1005});
  }

  // The chooser as the menu shows it for `actor`.
  frm_cedula_clientes& abre(std::uint8_t actor) {
    auto& w = forms::instance<frm_cedula_clientes>();
    w.vm_Actor = actor;
    forms::get<frm_cedula_clientes>().Show();
    return w;
  }
  static std::vector<std::string> entradas(const frm_cedula_clientes& w) {
    std::vector<std::string> out;
    for (int i = 0; i < w.cbo_formato.ListCount(); ++i)
      out.push_back(w.cbo_formato.List(i) + " #" + std::to_string(w.cbo_formato.ItemData(i)));
    return out;
  }
  // What the natural person window was handed when it opened; it is closed at once.
  struct Entrega {
    std::string cliente, tipo;
    std::int32_t numope = 0;
    bool ventanaAbierta = false;
  };
  // The same for the window of another format.
  template <class W>
  Entrega entregaA(frm_cedula_clientes& w) {
    Entrega e;
    driver_.onModal<W>([&](W& f) {
      e = {f.vm_Cliente, f.vm_TipoPers, f.vm_numope, Publico::vg_VentanaAbierta};
      driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
      driver_.click(f.cmd_salir);
    });
    driver_.click(w.cmd_continuar);
    return e;
  }
  Entrega entregaAlContinuar(frm_cedula_clientes& w) {
    Entrega e;
    driver_.onModal<frm_cedula_fisica>([&](frm_cedula_fisica& f) {
      e = {f.vm_Cliente, f.vm_TipoPers, f.vm_numope, Publico::vg_VentanaAbierta};
      driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
      driver_.click(f.cmd_salir);
    });
    driver_.click(w.cmd_continuar);
    return e;
  }
};

TEST_F(Selector, ACancelledPlanIsRefusedOnLeavingTheNumberAndTheBoxIsLeftAtZero) {
  plan({.numope = 1004, .nombre = "ANA TORRES MEJIA", .status = "K"});
  auto& w = abre(2);
  EXPECT_EQ(w.Caption(), "Cédula de Clientes");
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  // A good plan first, so that the refusal shows what it empties.
  driver_.retype(w.txt_numope, "1001\t");
  EXPECT_EQ(w.lbl_nombre.Caption(), "JUAN PEREZ LOPEZ");

  driver_.expectBox("El Zentrolia está Cancelado", forms::vbCritical);
  driver_.retype(w.txt_numope, "1004\t");
  EXPECT_EQ(w.ActiveControl(), &w.txt_numope);
  EXPECT_EQ(vb::CLng(w.txt_numope.Value()), 0);
  EXPECT_EQ(w.cbo_formato.ListCount(), 0);
  EXPECT_EQ(w.lbl_nombre.Caption(), "");

  // Now the box can be left; "Continua" asks for a plan.
  driver_.expectBox("Capture el Zentrolia", forms::vbInformation);
  driver_.click(w.cmd_continuar);
  EXPECT_EQ(w.ActiveControl(), &w.txt_numope);

  // A plan whose customer is not in the customer record is no plan at all; 0 or less checks
  // nothing.
  plan({.numope = 1006, .clave = "009999"});
  driver_.expectBox("Número de Plan Incorrecto", forms::vbCritical);
  driver_.retype(w.txt_numope, "1006\t");
  EXPECT_EQ(w.ActiveControl(), &w.txt_numope);
  driver_.retype(w.txt_numope, "1001\t");
  driver_.retype(w.txt_numope, "-5\t");
  EXPECT_EQ(w.lbl_nombre.Caption(), "JUAN PEREZ LOPEZ");
  EXPECT_EQ(w.cbo_formato.ListCount(), 2);
}

TEST_F(Selector, EachPersonTypeIsOfferedItsFormatsAndTheNaturalPersonWindowGetsThePlan) {
  auto& w = abre(2);
  driver_.retype(w.txt_numope, "1005\t");
  EXPECT_EQ(entradas(w), (std::vector<std::string>{"PERSONA MORAL MEXICANA O EXTRANJERA #1",
                                                    "EMBAJADA, CONSULADO U ORGANISMO INTERNACIONAL #2",
                                                    "PERSONAL MORAL MEXICANA DE DERECHO PÚBLICO #3", "FIDEICOMISO #4"}));

  // A natural person with business activity: the two natural-person formats, the plan's name.
  driver_.retype(w.txt_numope, "1002\t");
  EXPECT_EQ(entradas(w), (std::vector<std::string>{"PERSONA FÍSICA MEXICANA O EXTRANJERA RESIDENTE #5",
                                                    "PERSONA FÍSICA EXTRANJERA VISITANTE #6"}));
  EXPECT_EQ(w.cbo_formato.ListIndex(), 0);
  EXPECT_EQ(w.lbl_nombre.Caption(), "MARIA GONZALEZ R. (CONTADORA)");
  EXPECT_TRUE(w.lbl_nombre.FontBold());

  const Entrega e = entregaAlContinuar(w);
  EXPECT_EQ(e.cliente, "000102");
  EXPECT_EQ(e.tipo, "F");
  EXPECT_EQ(e.numope, 1002);
  EXPECT_TRUE(e.ventanaAbierta);
  // The window cleared the one-window flag; the chooser keeps its plan for another round.
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(vb::CLng(w.txt_numope.Value()), 1002);
  EXPECT_EQ(w.cbo_formato.ListIndex(), 0);
  EXPECT_EQ(w.lbl_nombre.Caption(), "MARIA GONZALEZ R. (CONTADORA)");
  EXPECT_EQ(entregaAlContinuar(w).numope, 1002);

}

TEST_F(Selector, EachFormatOpensItsWindowWithItsThreeInputsAndTheChooserGoesOn) {
  auto& w = abre(2);
  struct Caso {
    const char* plan;
    int entrada;
    Entrega (Selector::*continua)(frm_cedula_clientes&);
    Entrega esperada;
  } casos[] = {
      {"1002", 1, &Selector::entregaA<frm_cedula_fisica_extranjera>, {"000102", "V", 1002, true}},
      {"1005", 0, &Selector::entregaA<frm_cedula_moral>, {"000105", "M", 1005, true}},
      {"1005", 1, &Selector::entregaA<frm_cedula_orginternacional>, {"000105", "E", 1005, true}},
      {"1005", 2, &Selector::entregaA<frm_cedula_moral_publico>, {"000105", "P", 1005, true}},
      {"1005", 3, &Selector::entregaA<frm_cedula_fideicomiso>, {"000105", "I", 1005, true}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.plan) + " #" + std::to_string(c.entrada));
    driver_.retype(w.txt_numope, std::string(c.plan) + "\t");
    driver_.choose(w.cbo_formato, c.entrada);
    const Entrega e = (this->*c.continua)(w);
    EXPECT_EQ(e.cliente, c.esperada.cliente);
    EXPECT_EQ(e.tipo, c.esperada.tipo);
    EXPECT_EQ(e.numope, c.esperada.numope);
    EXPECT_TRUE(e.ventanaAbierta);
    EXPECT_FALSE(Publico::vg_VentanaAbierta);
    EXPECT_TRUE(w.isShown());
  }
}

TEST_F(Selector, AStoredRecordOfAnotherFormatIsRefusedByItsShortNameAndOneOfTheSameOpens) {
  auto& w = abre(2);
  driver_.retype(w.txt_numope, "1001\t");
  struct Caso {
    int formato;
    const char* nombre;
  } casos[] = {{6, "Persona Física Extranjera Visitante"}, {1, "Persona Moral Mexicana o Extranjera"}, {9, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formato);
    database_.exec("DELETE FROM v_cedulaclientes");
    fila({.tipocli = "V", .tipoformato = static_cast<std::int16_t>(c.formato)});
    fila({.tipocli = "A", .tipoformato = 0});  // representatives and owners never count
    driver_.expectBox(std::string("Ya existe una Cédula para el Plan Seleccionado de Tipo: \r\n") + c.nombre,
                      forms::vbCritical);
    driver_.click(w.cmd_continuar);
    EXPECT_EQ(w.ActiveControl(), &w.txt_numope);
  }

  // A stored row "F" of format 5: the window opens on it.
  database_.exec("DELETE FROM v_cedulaclientes");
  fila({.tipocli = "F", .columnas = {{"nacionalidad", "MEXICANA"}, {"beneficiario", "N"}}});
  driver_.onModal<frm_cedula_fisica>([&](frm_cedula_fisica& f) {
    EXPECT_EQ(f.frm_fisica.Caption(), "Existe");
    EXPECT_EQ(f.txt_fisica[4].Text(), "MEXICANA");
    EXPECT_TRUE(f.SSRibbon1[1].Visible());
    driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
    driver_.close(f);
  });
  driver_.click(w.cmd_continuar);
  EXPECT_FALSE(forms::instance<frm_cedula_fisica>().isLoaded());
}

TEST_F(Selector, ContinuaRefusesInOrderTheSalespersonsOwnerTheOtherFormatAndTheDeliveredUnit) {
  // Plan 1003 belongs to salesperson 15 (user GTEVTAS), has a company's record and its unit was
  // invoiced and delivered: each refusal shows while the ones before it hold.
  agente({.nume = 15, .nombre = "JORGE RAMIREZ", .usuario = "GtEvTaS"});
  plan({.numope = 1003, .agente = 15, .numinv2 = 1003});
  fila({.numope = 1003, .tipocli = "M", .tipoformato = 1});
  factura({.factura = 5001, .numinv2 = 1003, .status = "F", .entregado = "S"});
  factura({.factura = 5002, .localida = 2, .numinv2 = 1003, .status = "F", .entregado = "S"});  // another branch

  auto& w = abre(1);
  driver_.retype(w.txt_numope, "1003\t");
  driver_.expectBox("El Número de Plan No le Pertenece al Usuario Conectado", forms::vbCritical);
  driver_.click(w.cmd_continuar);
  EXPECT_EQ(w.ActiveControl(), &w.txt_numope);

  // The same user id in other letters owns it.
  Publico::vg_Usuario = "gtevtas";
  driver_.expectBox("Ya existe una Cédula para el Plan Seleccionado de Tipo: \r\nPersona Moral Mexicana o Extranjera",
                    forms::vbCritical);
  driver_.click(w.cmd_continuar);

  database_.exec("DELETE FROM v_cedulaclientes");
  driver_.expectBox("La Unidad ya fue Entregada. No proceden cambios", forms::vbCritical);
  driver_.click(w.cmd_continuar);
  EXPECT_EQ(w.ActiveControl(), &w.cmd_continuar) << "the focus stays where it was";

  // Sales administration may open any plan; a cancelled invoice stops nothing, delivered or not.
  database_.exec("UPDATE v_fact_f SET status = 'C' WHERE factura = 5001");
  Publico::vg_Usuario = "VENTAS1";
  w.vm_Actor = 2;
  EXPECT_EQ(entregaAlContinuar(w).numope, 1003);

  // A salesperson without a user id stands for no one in particular: his plans pass.
  agente({.nume = 16, .nombre = "SIN USUARIO", .usuario = ""});
  plan({.numope = 1007, .agente = 16, .numinv2 = 1007});
  w.vm_Actor = 1;
  driver_.retype(w.txt_numope, "1007\t");
  EXPECT_EQ(entregaAlContinuar(w).numope, 1007);

  // A plan whose salesperson is not in the catalogue passes the check on leaving the box and is
  // refused by "Continua".
  plan({.numope = 1008, .agente = 99, .numinv2 = 1008});
  driver_.retype(w.txt_numope, "1008\t");
  EXPECT_EQ(w.lbl_nombre.Caption(), "JUAN PEREZ LOPEZ");
  driver_.expectBox("Número de Plan Incorrecto", forms::vbCritical);
  driver_.click(w.cmd_continuar);
  EXPECT_EQ(w.ActiveControl(), &w.txt_numope);
}

TEST_F(Selector, ClosingAsksFirst) {
  auto& w = abre(2);
  driver_.answer(forms::vbNo, "Desea Cerrar de la Ventana?");
  driver_.click(w.cmd_salir);
  EXPECT_TRUE(w.isShown());
  EXPECT_TRUE(Publico::vg_VentanaAbierta);
  driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
  driver_.close(w);
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(Publico::vg_VentanaAbierta);
}

}  // namespace
