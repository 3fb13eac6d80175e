// The customer as the sale plan editor meets it: it loads the plan's customer, writes the edited
// contact data back when the plan is saved, and reads the credit days of the customer's account
// in the sale's portfolio.
#include <gtest/gtest.h>

#include "customers/a_clienc.h"
#include "customers/a_client.h"
#include "tests/customers/fixture.h"

namespace {

class PlanCustomer : public zen::testing::Clientes {};

TEST_F(PlanCustomer, ThePlanLoadsSavesAndReadsTheCreditDaysOfItsCustomer) {
  cliente({.clave = "000101", .telcel = "4771002233", .email = "juan.perez@correo.mx"});
  cuentaCliente({.clave = "000101", .area = "CV", .diasVigencia = 30, .condpago = 45});

  a_client mostrado;
  ASSERT_TRUE(mostrado.Trae("000101"));
  EXPECT_EQ(mostrado.Razon, "JUAN PEREZ LOPEZ");
  EXPECT_EQ(mostrado.RFC, "PELJ-850314-AB1");
  EXPECT_EQ(mostrado.tipopers, "F");
  EXPECT_EQ(mostrado.Direccio + " " + mostrado.NumExt + "-" + mostrado.NumInt, "BLVD. ADOLFO LOPEZ MATEOS 2105-4");

  // At the plan save the customer is loaded again and gets the address and contact data typed
  // in the plan.
  a_client guardado;
  ASSERT_TRUE(guardado.Trae("000101"));
  guardado.Direccio = "CALLE MADERO";
  guardado.NumExt = "318";
  guardado.NumInt = "";
  guardado.Colonia = "CENTRO";
  guardado.Telcel = "4779990000";
  guardado.Email = "juan@correo.mx";
  guardado.Guarda("", 0);

  a_client releido;
  ASSERT_TRUE(releido.Trae("000101"));
  EXPECT_EQ(releido.Direccio + " " + releido.NumExt + "|" + releido.Colonia + "|" + releido.Telcel + "|" +
                releido.Email,
            "CALLE MADERO 318|CENTRO|4779990000|juan@correo.mx");
  EXPECT_EQ(releido.sUsuario, "ventas1");

  a_clienc cuenta;
  ASSERT_TRUE(cuenta.Trae("CV", "000101"));
  EXPECT_EQ(cuenta.condpago, 45);
  EXPECT_EQ(vb::Format(vb::Variant(cuenta.Vigencia), "yyyy-mm-dd"), valor("SELECT (current_date + 30)::text"));
  a_clienc otraCartera;
  EXPECT_FALSE(otraCartera.Trae("CF", "000101"));
  EXPECT_EQ(otraCartera.condpago, 0);
}

}  // namespace
