// The contact persons of a customer: the one principal contact of a legal entity, loads and
// lists, and the plan editor's copy of the customer's data into the principal contact.
#include <gtest/gtest.h>

#include <string>

#include "customers/a_contacto.h"
#include "platform/db/error.h"
#include "platform/vb/strings.h"
#include "tests/customers/contactos_fixture.h"

namespace {

// SetUp seeds legal entity M1 (tipopers "M") with principal contact 10 and active contact 11, and
// moves the idcontacto sequence to 100 so that the next inserted contact gets key 101.
class ContactPersons : public zen::testing::ContactosDesk {
 protected:
  void SetUp() override {
    ContactosDesk::SetUp();
    // A legal entity with its principal contact and an active one.
    cliente({.clave = "M1", .razon = "TRANSPORTES DEL BAJIO", .tipopers = "M", .rfc = "TBA-010816-9X4"});
    contacto({.id = 10, .cliente = "M1", .status = "P", .nombre = "ROBERTO", .appaterno = "NUÑEZ", .apmaterno = "CASTRO"});
    contacto({.id = 11, .cliente = "M1", .status = "A", .nombre = "SILVIA", .appaterno = "ROJAS", .apmaterno = "MEDINA"});
    database_.exec("SELECT setval(pg_get_serial_sequence('a_contacto', 'idcontacto'), 100)");
  }

  // A new contact of M1, as the contacts editor fills it before saving.
  static A_Contacto nuevo(const std::string& status) {
    // Builds an unsaved contact of M1 with the given status, leaving IDContacto at its default,
    // which is 0.
    A_Contacto c;
    c.IDCliente = "M1";
    c.Status = status;
    c.Nombre = "HECTOR";
    c.ApPaterno = "LUNA";
    c.ApMaterno = "PAREDES";
    c.NombreCompleto = "HECTOR LUNA PAREDES";
    c.Relacion = "JEFE DE FLOTILLA";
    c.FechaRegistro = *vb::Date::fromParts(2025, 6, 14);
    c.UltAct = c.FechaRegistro;
    c.FecNacimto = *vb::Date::fromParts(1980, 1, 1);
    c.Seguimiento = "N";
    c.TelPrincipal = "M";
    return c;
  }
};

TEST_F(ContactPersons, ANewPrincipalOfALegalEntityDemotesTheOldOneOtherPersonTypesKeepSeveral) {
  // Only person type "M", exact case, demotes principal 10 to "A"; "F", "E" and lowercase "m"
  // leave M1 with two principals.
  struct Caso {
    const char* tipo;
    const char* despues;
  } casos[] = {
      {"M", "10 A ROBERTO NUÑEZ CASTRO\n11 A SILVIA ROJAS MEDINA\n101 P HECTOR LUNA PAREDES"},
      {"F", "10 P ROBERTO NUÑEZ CASTRO\n11 A SILVIA ROJAS MEDINA\n101 P HECTOR LUNA PAREDES"},
      {"E", "10 P ROBERTO NUÑEZ CASTRO\n11 A SILVIA ROJAS MEDINA\n101 P HECTOR LUNA PAREDES"},
      {"m", "10 P ROBERTO NUÑEZ CASTRO\n11 A SILVIA ROJAS MEDINA\n101 P HECTOR LUNA PAREDES"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    A_Contacto contacto = nuevo("P");
    contacto.Guarda(c.tipo);
    // Guarda does not read back the serial key, so IDContacto stays 0 even though the row is
    // stored as 101.
    EXPECT_EQ(contacto.IDContacto, 0);  // the new key is not read back
    EXPECT_EQ(contactos("M1"), c.despues);
    // Restores the rows, the status of 10 and the sequence so that each case starts from the SetUp
    // state.
    database_.exec("DELETE FROM a_contacto WHERE idcontacto > 100");
    database_.exec("UPDATE a_contacto SET status = 'P' WHERE idcontacto = 10");
    database_.exec("SELECT setval(pg_get_serial_sequence('a_contacto', 'idcontacto'), 100)");
  }
}

TEST_F(ContactPersons, ReSavingThePrincipalDemotesOnlyTheOthersAndKeepsEveryColumn) {
  // Makes 11 a second principal; re-saving 10 with type "M" demotes 11 and keeps 10 as principal.
  database_.exec("UPDATE a_contacto SET status = 'P' WHERE idcontacto = 11");
  A_Contacto roberto;
  ASSERT_TRUE(roberto.Trae(10));
  roberto.TelefonoOficina = "4777889900";
  // An apostrophe in a text column must survive the write.
  roberto.Calle = "CALLE D'ORO";
  roberto.Guarda("M");
  EXPECT_EQ(contactos("M1"), "10 P ROBERTO NUÑEZ CASTRO\n11 A SILVIA ROJAS MEDINA");

  A_Contacto leido;
  ASSERT_TRUE(leido.Trae(10));
  EXPECT_EQ(leido.IDContacto, 10);
  EXPECT_EQ(leido.IDCliente, "M1");
  EXPECT_EQ(leido.TelefonoOficina, "4777889900");
  EXPECT_EQ(leido.Calle, "CALLE D'ORO");
  EXPECT_EQ(leido.NombreCompleto, "ROBERTO NUÑEZ CASTRO");
  // Columns the test never set keep their seeded values, so the save writes back everything that
  // Trae loaded.
  EXPECT_EQ(leido.Prefijo + "|" + leido.TelefonoCasa + "|" + leido.TelefonoCelular1 + "|" + leido.Email1 + "|" +
                leido.NumExt + "|" + leido.NumInt + "|" + leido.Colonia + "|" + leido.CP + "|" + leido.Ciudad + "|" +
                leido.Estado + "|" + leido.Pais + "|" + leido.sexo + "|" + leido.Seguimiento + "|" +
                leido.TelPrincipal + "|" + leido.UsuarioRegistro + "|" + leido.Relacion,
            "ING.|4777001122|4771002233|juan.perez@correo.mx|2105|4|JARDINES DEL MORAL|37150|LEON|GUANAJUATO|MEXICO|"
            "M|S|M|VENTAS1|TITULAR");
  EXPECT_EQ(vb::Format(vb::Variant(leido.FecNacimto), "dd/mm/yyyy"), "14/03/1985");
  EXPECT_EQ(vb::Format(vb::Variant(leido.FechaRegistro), "dd/mm/yyyy"), "12/05/2023");
}

TEST_F(ContactPersons, ARefusedWriteLeavesTheOldPrincipalAsItWas) {
  // rechaza makes the table refuse HECTOR's row; Guarda throws, and contact 10 is still principal,
  // so the refused insert leaves no demotion behind.
  rechaza("a_contacto", "NEW.nombre = 'HECTOR'");
  A_Contacto contacto = nuevo("P");
  EXPECT_THROW(contacto.Guarda("M"), db::Error);
  EXPECT_EQ(contactos("M1"), "10 P ROBERTO NUÑEZ CASTRO\n11 A SILVIA ROJAS MEDINA");

  // Nothing at all without a customer key.
  contacto.IDCliente.clear();
  // With an empty IDCliente, Guarda writes nothing and throws nothing.
  contacto.Guarda("M");
  EXPECT_EQ(valor("SELECT count(*) FROM a_contacto"), "2");
}

TEST_F(ContactPersons, AMissingKeyLoadsTheDefaults) {
  A_Contacto c;
  ASSERT_TRUE(c.Trae(10));
  // A miss returns false and resets everything: numbers to 0, Seguimiento and TelPrincipal to "N",
  // the three dates to 01/01/1980 and every text to "".
  EXPECT_FALSE(c.Trae(999));
  const std::string sinFecha = "01/01/1980";
  EXPECT_EQ(c.IDContacto, 0);
  EXPECT_EQ(c.IDProspecto, 0);
  EXPECT_EQ(c.Seguimiento, "N");
  EXPECT_EQ(c.TelPrincipal, "N");
  for (const vb::Date* d : {&c.FecNacimto, &c.FechaRegistro, &c.UltAct})
    EXPECT_EQ(vb::Format(vb::Variant(*d), "dd/mm/yyyy"), sinFecha);
  EXPECT_EQ(c.IDCliente + c.Prefijo + c.NombreCompleto + c.Nombre + c.ApPaterno + c.ApMaterno + c.TelefonoCasa +
                c.TelefonoOficina + c.TelefonoCelular1 + c.TelefonoCelular2 + c.Email1 + c.Email2 + c.Relacion +
                c.UsuarioRegistro + c.UsuarioUltAct + c.Status + c.Calle + c.NumExt + c.NumInt + c.Colonia + c.CP +
                c.Ciudad + c.Estado + c.Pais + c.Tarjeta + c.sexo,
            "");
}

TEST_F(ContactPersons, TheListShowsEachContactWithItsStatusInWords) {
  // Adds a blocked contact ("B") and one with the unknown status "X" and an apostrophe and
  // ampersand in its relation.
  contacto({.id = 12, .cliente = "M1", .status = "B", .nombre = "ANA", .appaterno = "GIL", .apmaterno = "SOTO"});
  contacto({.id = 13, .cliente = "M1", .status = "X", .nombre = "ZOE", .appaterno = "RUIZ", .apmaterno = "PAZ",
            .relacion = "O'HARA & CIA"});
  A_Contacto c;
  ASSERT_TRUE(c.Lista_Contactos("M1"));
  // Arreglo holds one row per contact, sorted by full name, with the full name, the id, the
  // relation and the status in words; an unknown status is shown as empty text.
  const forms::XArray& a = *c.Arreglo();
  ASSERT_EQ(a.Count(1), 4);
  std::string filas;
  for (int r = 0; r < a.Count(1); ++r)
    filas += a(r, 0).toString() + "|" + a(r, 1).toString() + "|" + a(r, 2).toString() + "|" + a(r, 3).toString() + "\n";
  EXPECT_EQ(filas,
            "ANA GIL SOTO|12|TITULAR|B - Bloqueado\n"
            "ROBERTO NUÑEZ CASTRO|10|TITULAR|P - Principal\n"
            "SILVIA ROJAS MEDINA|11|TITULAR|A - Activo\n"
            "ZOE RUIZ PAZ|13|O'HARA & CIA|\n");

  // Without the blocked ones on request.
  db::Resultset activos = c.lista("M1", true);
  EXPECT_EQ(activos.rowCount(), 3);
  EXPECT_EQ(activos.value("nombrecompleto").toString(), "ROBERTO NUÑEZ CASTRO");
  EXPECT_EQ(c.lista("M1", false).rowCount(), 4);

  // A customer without contacts.
  EXPECT_FALSE(c.Lista_Contactos("000999"));
  EXPECT_EQ(c.Arreglo()->Count(1), 0);
  EXPECT_EQ(c.Arreglo()->Count(2), 4);
}

TEST_F(ContactPersons, ThePrincipalContactLoadsItsNamesAndPhonesOrNothing) {
  A_Contacto c;
  ASSERT_TRUE(c.Trae(11));
  // Contacto_Principal loads the principal's id, names and relation over the current object but
  // leaves Status as loaded from 11.
  ASSERT_TRUE(c.Contacto_Principal("M1"));
  EXPECT_EQ(c.IDContacto, 10);
  EXPECT_EQ(c.NombreCompleto, "ROBERTO NUÑEZ CASTRO");
  EXPECT_EQ(c.Relacion, "TITULAR");
  EXPECT_EQ(c.Status, "A");  // not among what it loads

  database_.exec("UPDATE a_contacto SET status = 'A' WHERE idcontacto = 10");
  // Without a principal it returns false and leaves the loaded properties as they were.
  EXPECT_FALSE(c.Contacto_Principal("M1"));
  EXPECT_EQ(c.IDContacto, 10);
  EXPECT_EQ(c.Nombre, "ROBERTO");
}

TEST_F(ContactPersons, ThePlanEditorsCopyReachesEveryPrincipalAndAFailureIsShownOnce) {
  database_.exec("UPDATE a_contacto SET status = 'P' WHERE idcontacto = 11");
  A_Contacto c;
  c.Calle = "AV. D'LEON";
  c.NumExt = "1";
  c.NumInt = "";
  c.Colonia = "CENTRO";
  c.CP = "37000";
  c.Ciudad = "LEON";
  c.Estado = "GUANAJUATO";
  c.Pais = "MEXICO";
  c.TelefonoCasa = "4771112233";
  c.TelefonoOficina = "";
  c.TelefonoCelular1 = "4779998877";
  c.Email1 = "flota@transbajio.mx";
  // Actualiza_Datos copies the address, phones and emails into every principal of M1 (both 10 and
  // 11 here), writing an empty NumInt as "".
  EXPECT_TRUE(c.Actualiza_Datos("M1"));
  EXPECT_EQ(valor("SELECT string_agg(calle || '|' || numint || '|' || telefonocelular1 || '|' || email1, ' / '"
                  " ORDER BY idcontacto) FROM a_contacto WHERE idcliente = 'M1'"),
            "AV. D'LEON||4779998877|flota@transbajio.mx / AV. D'LEON||4779998877|flota@transbajio.mx");

  // With updates refused, Actualiza_Datos returns false and shows exactly one critical box
  // carrying the database's message, although two principals were to be updated.
  rechaza("a_contacto", "TG_OP = 'UPDATE'");
  driver_.answer(forms::vbOK);
  EXPECT_FALSE(c.Actualiza_Datos("M1"));
  ASSERT_EQ(driver_.boxes().size(), 1U);
  EXPECT_EQ(driver_.lastBox().prompt, "Ocurrió el siguiente Error: escritura rechazada");
  EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
}

TEST_F(ContactPersons, TheSecondMobileAndTheDelete) {
  A_Contacto c;
  // Actualiza_Telcel writes the second mobile and second email of a contact by its id, without
  // loading it first.
  c.Actualiza_Telcel(11, "4775556677", "silvia@transbajio.mx");
  EXPECT_EQ(valor("SELECT telefonocelular2 || ' ' || email2 FROM a_contacto WHERE idcontacto = 11"),
            "4775556677 silvia@transbajio.mx");

  // The principal goes like any other; a second delete finds nothing; key 0 does nothing.
  ASSERT_TRUE(c.Trae(10));
  // The principal is deleted with no check; a second delete finds nothing and shows an information
  // box, and key 0 shows nothing, so one box in all.
  c.elimina();
  EXPECT_EQ(contactos("M1"), "11 A SILVIA ROJAS MEDINA");
  driver_.expectBox("Este registro ya fue eliminado...", forms::vbInformation);
  c.elimina();
  c.IDContacto = 0;
  c.elimina();
  EXPECT_EQ(driver_.boxes().size(), 1U);
}

}  // namespace
