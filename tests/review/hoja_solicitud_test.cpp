// The credit application behind the sheet: the required fields in their order, the save of a new
// application and of a loaded one, each kind of field read back into the field it was typed in,
// the load by number with its refusals, the delete, and an application another user accepted
// meanwhile, which neither the save nor the delete touches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/review/hoja.h"

namespace {

using zen::testing::Hoja;

// The message both the save and the delete show when the application's row was changed elsewhere
// while it was loaded.
constexpr const char* kModificada = "La Solicitud fue modificada por otro usuario. No se realizó ningún cambio.";

class HojaSolicitud : public Hoja {
 protected:
  // Brings the page, and when interna is not -1 also the inner tab, to the front before clearing,
  // so the driver acts on a shown control.
  void vacia(frmhoja& w, int tab, int interna, forms::Control& c) {
    pagina(w, tab, interna);
    ASSERT_TRUE(driver_.clear(c));
  }
  // An application of salesperson `promotor` as another program leaves it.
  void solicitud(std::int32_t numsol, std::int16_t promotor, const std::string& status, const std::string& cliente,
                 std::int32_t prospecto) {
    // Writes the row straight into v_solperfis with the fixed name ANA SOLIS MORA and fixed
    // amounts, so the loads can be checked against known values.
    sql("INSERT INTO v_solperfis (numsol, promotor, status, cliente, prospect, solnomraz, solapepat, solapemat,"
        " tipoauto, marca, nummod, alfmod, paquete, \"año\", valfact, montofinan, gtiaext, otros)"
        " VALUES ($1, $2, $3, $4, $5, 'ANA', 'SOLIS', 'MORA', 'NUEVO', 'KIA', 26, 'RIO', 'L', 2026, 320000,"
        " 256000, 12000, 3500)",
        {numsol, promotor, status, cliente, prospecto});
  }
  // Types the number into "Solicitud No." and leaves the box.
  void carga(frmhoja& w, std::int32_t numsol) {
    // The trailing tab leaves "Solicitud No.", which is what makes the sheet read the application.
    pagina(w, frmhoja::kSolicitante);
    ASSERT_TRUE(driver_.type(w.num_catalogos[frmhoja::kNumero], std::to_string(numsol) + "\t"));
  }
};

// Each case starts from a fully filled sheet and removes one entry, so the message it expects can
// only come from that one missing field.
TEST_F(HojaSolicitud, TheRequiredFieldsAreCheckedInOrderAndNothingIsWrittenUntilTheyAreFilled) {
  using W = frmhoja;
  struct Caso {
    const char* que;
    std::function<void(W&)> quita;
    const char* mensaje;
    int pagina;
    int interna;  // -1: the inner tab is not asked for
    std::function<forms::Control&(W&)> foco;
  };
  // Builds the action that clears text field indice on its page, and on the inner tab when one is
  // given.
  const auto texto = [this](int tab, int indice, int interna = -1) {
    return [=, this](W& w) { vacia(w, tab, interna, w.txt_catalogos[indice]); };
  };
  // Builds the action that types a zero, written as "0" or "0.00", into a number box, which counts
  // as missing.
  const auto caja = [this](int tab, int indice, const char* cero) {
    return [=, this](W& w) {
      pagina(w, tab);
      escribe(w.num_catalogos[indice], cero);
    };
  };
  // Sets the list index to -1 directly rather than through the driver, which leaves the combo with
  // nothing chosen.
  const auto sinElegir = [](int indice) { return [=](W& w) { w.cmb_solicitud[indice].ListIndex(-1); }; };
  const auto t = [](int i) { return [=](W& w) -> forms::Control& { return w.txt_catalogos[i]; }; };
  const auto n = [](int i) { return [=](W& w) -> forms::Control& { return w.num_catalogos[i]; }; };
  const auto c = [](int i) { return [=](W& w) -> forms::Control& { return w.cmb_solicitud[i]; }; };
  // A single applicant, used in cases 20 and 23 to show what still applies without a spouse.
  const auto soltero = [this](W& w) {
    pagina(w, W::kSolicitante);
    elige(w.cmb_solicitud[W::kEstadoCivil], "Soltero(a)");
  };
  // Short names for the pages, so the table below stays readable.
  const int S = W::kSolicitante, O = W::kOcupacion, P = W::kPersonales, C = W::kConyuge, V = W::kOperacion;
  const Caso casos[] = {
      {"1", texto(S, 1), "Falta el nombre o la razon social", S, -1, t(1)},
      {"2", texto(S, 2), "Indique el número de dependientes, 0 para ninguno", S, -1, t(2)},
      {"3", texto(S, 3), "Falta el Apellido paterno", S, -1, t(3)},
      {"4", [this](W& w) { vacia(w, W::kSolicitante, -1, w.msk_catalogos[0]); }, "Falta el R.F.C.", S, -1,
       [](W& w) -> forms::Control& { return w.msk_catalogos[0]; }},
      {"5", [this](W& w) { vacia(w, W::kSolicitante, -1, w.txt_cliente); }, "Falta clave del Cliente o Prospecto", S,
       -1, [](W& w) -> forms::Control& { return w.txt_cliente; }},
      {"6", texto(S, 6), "Falta el teléfono del cliente", S, -1, t(6)},
      {"7", sinElegir(3), "Indique el estado civil del solicitante", S, -1, c(3)},
      {"8", texto(S, 10), "Falta especificar el domicilio actual", S, -1, t(10)},
      {"9", texto(S, 11), "Falta especificar la Colonia del domicilio actual", S, -1, t(11)},
      {"10", texto(S, 12), "Falta especificar la ciudad del domicilio actual", S, -1, t(12)},
      {"11", texto(S, 13), "Falta especificar el estado del domicilio actual", S, -1, t(13)},
      {"12", caja(S, 0, "0"), "Falta especificar el código postal del domicilio actual", S, -1, n(0)},
      {"13: 0 years, 6 months",
       [this](W& w) {
         // Six months with zero years is still refused, and the focus goes to the years box.
         pagina(w, W::kSolicitante);
         escribe(w.num_catalogos[1], "0");
         escribe(w.num_catalogos[2], "6");
       },
       "Falta especificar el número de años de vivir en el domicilio actual", S, -1, n(1)},
      {"14", texto(O, 20), "Falta especificar la empresa donde trabaja actualmente", O, -1, t(20)},
      {"15", texto(O, 21), "Falta especificar el domicilio del trabajo actual", O, -1, t(21)},
      {"16", texto(O, 28), "Falta especificar la antiguedad en el trabajo actual", O, -1, t(28)},
      {"17", texto(O, 27), "Debe especificar el puesto que ocupa en su trabajo", O, -1, t(27)},
      {"18: 0.00", caja(O, 7, "0.00"), "Debe especificar sus ingresos mensuales", O, -1, n(7)},
      {"19", texto(O, 30), "Es necesario que indique el teléfono de su trabajo", O, -1, t(30)},
      {"20: single",
       [&](W& w) {
         // Even a single applicant needs the person type on the spouse page, although the spouse's
         // name and R.F.C. are no longer asked for.
         soltero(w);
         sinElegir(8)(w);
       },
       "Es necesario que indique el tipo de persona del Cónyuge,Co-acreditado o Aval", C, -1, c(8)},
      {"21: married", texto(C, 40, W::kGenerales), "Indique el nombre del del Cónyuge,Co-acreditado o Aval", C,
       W::kGenerales, t(40)},
      {"22: married", [this](W& w) { vacia(w, W::kConyuge, W::kGenerales, w.msk_catalogos[1]); },
       "Indique el R.F.C. del del Cónyuge,Co-acreditado o Aval", C, W::kGenerales,
       [](W& w) -> forms::Control& { return w.msk_catalogos[1]; }},
      {"23: single, no spouse, only the relative's address missing",
       [&](W& w) {
         // With the spouse fields emptied as allowed for a single applicant, an empty address
         // alone still gives the relative message, and the focus goes to the name field 56.
         soltero(w);
         vacia(w, W::kConyuge, W::kGenerales, w.txt_catalogos[40]);
         vacia(w, W::kConyuge, W::kGenerales, w.msk_catalogos[1]);
         vacia(w, W::kPersonales, -1, w.txt_catalogos[58]);
       },
       "Debe indicar el nombre o domicilio de un familiar cercano que no vive con el solicitante", P, -1, t(56)},
      {"23: the name", texto(P, 56),
       "Debe indicar el nombre o domicilio de un familiar cercano que no vive con el solicitante", P, -1, t(56)},
      {"24", texto(P, 54), "Debe indicar el apellido paterno del familiar", P, -1, t(54)},
      {"25", texto(P, 55), "Debe indicar el apellido materno del familiar", P, -1, t(55)},
      {"26", texto(P, 59), "Debe especificar el teléfono del familiar cercano", P, -1, t(59)},
      {"27", texto(P, 57), "Indique el parentesco del familiar cercano", P, -1, t(57)},
      {"28: the address", texto(P, 60),
       "Debe indicar el nombre o domicilio de un pariente cercano que no vive con el solicitante", P, -1, t(63)},
      {"29", texto(P, 64), "Debe indicar el apellido paterno del familiar", P, -1, t(64)},
      {"30", texto(P, 71), "Debe indicar el apellido materno del familiar", P, -1, t(71)},
      {"31", texto(P, 62), "Debe especificar el teléfono del pariente cercano", P, -1, t(62)},
      {"32", texto(P, 61), "Indique el parentesco del pariente cercano", P, -1, t(61)},
      {"33", texto(P, 81), "Debe indicar el nombre de un amigo del solicitante", P, -1, t(81)},
      {"34", texto(P, 82), "Debe indicar el apellido paterno del Amigo", P, -1, t(82)},
      {"35", texto(P, 83), "Debe indicar el apellido materno del Amigo", P, -1, t(83)},
      {"36", texto(P, 78), "Debe indicar el domicilio del amigo", P, -1, t(78)},
      {"37", texto(P, 80), "Debe especificar el teléfono del amigo", P, -1, t(80)},
      {"38", texto(P, 88), "Indique el tiempo de conocer al amigo", P, -1, t(88)},
      {"39", texto(V, 19), "Indique la marca del automovil", V, -1, t(19)},
      {"40", sinElegir(W::kTipoAuto), "Indique el tipo de automovil", V, -1, c(W::kTipoAuto)},
      {"41", [this](W& w) { vacia(w, W::kOperacion, -1, w.msk_model); }, "Indique el modelo del automovil", V, -1,
       [](W& w) -> forms::Control& { return w.msk_model; }},
      {"42", [this](W& w) { vacia(w, W::kOperacion, -1, w.txt_cata[0]); }, "Indique el paquete", V, -1,
       [](W& w) -> forms::Control& { return w.txt_cata[0]; }},
      {"43: 0.00", caja(V, 50, "0.00"), "Debe especificar el valor de la factura", V, -1, n(50)},
      {"44", caja(V, 51, "0"), "Debe especificar el monto de la inversion inicial", V, -1, n(51)},
      {"45: \"Monto a Financiar:\"", caja(V, 53, "0.00"), "Debe especificar el monto solicitado", V, -1, n(53)},
      {"46", caja(V, 59, "0"), "Debe indicar el plazo solicitado", V, -1, n(59)},
      {"47", caja(V, 56, "0.00"), "Indique el monto de la tasa fija", V, -1, n(56)},
      {"48", caja(V, 57, "0"), "Debe indicar el monto de la mensualidad", V, -1, n(57)},
      {"49", sinElegir(W::kPromotor), "Debe especificar el Agente promotor", V, -1, c(W::kPromotor)},
  };
  // A new sheet per case, unloaded at the end, so no state carries from one case to the next.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    auto& w = abre();
    llena(w);
    caso.quita(w);
    // The page in front before the save, so that a check without a page shows it stays.
    driver_.expectBox(caso.mensaje, forms::vbExclamation);
    // Command1 is the save; the check fails, so the sheet must stay loaded.
    ASSERT_TRUE(driver_.click(w.Command1));
    EXPECT_EQ(w.SSTab1.Tab(), caso.pagina);
    if (caso.interna >= 0) {
      EXPECT_EQ(w.SSTab2.Tab(), caso.interna);
    }
    // The focus lands on the field that is missing, not only on its page.
    EXPECT_EQ(w.ActiveControl(), &caso.foco(w));
    EXPECT_TRUE(w.isLoaded());
    w.Unload();
  }
  // After every refusal v_solperfis is still empty.
  EXPECT_EQ(solicitudes(), "(null)");
}

// The three applicant kinds are saved one after another: prospect, customer, or neither.
TEST_F(HojaSolicitud, ANewApplicationIsAddedPendingUnderItsPromoterAndTheSheetCloses) {
  const struct {
    int opcion;
    std::string clave;
    std::string guardado;  // prospect|cliente
  } casos[] = {
      {frmhoja::kProspecto, "31", "31|"},
      {frmhoja::kCliente, "000101", "0|000101"},
      {frmhoja::kOtro, "", "0|"},
  };
  int numero = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opcion);
    auto& w = abre();
    llena(w);
    pagina(w, frmhoja::kSolicitante);
    // Choosing another option, the name and surname are typed again, and the customer key only for
    // kCliente.
    if (c.opcion != frmhoja::kProspecto) {
      ASSERT_TRUE(driver_.click(w.opt_cotiza[c.opcion]));
      if (c.opcion == frmhoja::kCliente) escribe(w.txt_cliente, c.clave);
      escribe(w.txt_catalogos[1], "ANA");
      escribe(w.txt_catalogos[3], "SOLIS");
    }
    // The table numbers applications, so the three saves get 1, 2 and 3 and the expected message
    // follows that count.
    ++numero;
    driver_.expectBox("Se Agregó la Solicitud No. " + std::to_string(numero), forms::vbInformation);
    ASSERT_TRUE(driver_.click(w.Command1));
    // A successful save closes the sheet.
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(valor("SELECT concat_ws('|', status, promotor, prospect, cliente) FROM v_solperfis WHERE numsol = " +
                    std::to_string(numero)),
              "P|8|" + c.guardado);
  }
  EXPECT_EQ(valor("SELECT count(*) FROM v_solperfis"), "3");
}

// For "USADO" the model and the package checks are skipped; the row keeps no model number and
// empty model, package and description.
TEST_F(HojaSolicitud, AUsedVehicleNeedsNeitherModelNorPackage) {
  auto& w = abre();
  llena(w);
  pagina(w, frmhoja::kOperacion);
  elige(w.cmb_solicitud[frmhoja::kTipoAuto], "USADO");
  ASSERT_TRUE(driver_.clear(w.txt_cata[0]));
  ASSERT_TRUE(driver_.clear(w.msk_model));
  driver_.expectBox("Se Agregó la Solicitud No. 1", forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.Command1));
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(valor("SELECT concat_ws('|', tipoauto, coalesce(nummod::text, 'null'), alfmod, paquete, descauto)"
                  " FROM v_solperfis"),
            "USADO|null|||");
}

// Enters optional fields of every kind (combo, number, date, text, inner-tab bank data), saves,
// loads the number in a second sheet and compares the two 224-value arrays item by item.
TEST_F(HojaSolicitud, EachKindOfFieldComesBackIntoTheFieldItWasTypedIn) {
  auto& w = abre();
  llena(w);
  pagina(w, frmhoja::kSolicitante);
  elige(w.cmb_solicitud[4], "RENTADA");
  escribe(w.num_catalogos[6], "4500.75");
  ASSERT_TRUE(driver_.pickDate(w.fecha[0], vb::Date::serial(1985, 3, 14)));
  // The apostrophe must come back unchanged after the save and the load.
  escribe(w.txt_catalogos[15], "O'HIGGINS 45");
  escribe(w.num_catalogos[3], "2");
  pagina(w, frmhoja::kBancarias);
  escribe(w.txt_catalogos[90], "BANORTE");
  elige(w.cmb_solicitud[12], "Adicional");
  escribe(w.num_catalogos[27], "35000.1");
  pagina(w, frmhoja::kConyuge, frmhoja::kConyugeBancos);
  escribe(w.txt_catalogos[110], "BBVA");
  elige(w.cmb_solicitud[19], "Titular");
  pagina(w, frmhoja::kOperacion);
  escribe(w.num_catalogos[54], "12000.5");
  escribe(w.num_catalogos[55], "3500");
  ASSERT_TRUE(driver_.pickDate(w.fecha[frmhoja::kAnio], vb::Date::serial(2026, 6, 30)));
  elige(w.cmb_solicitud[20], "SMARTBUY");
  elige(w.cmb_solicitud[22], "SI");
  ASSERT_TRUE(driver_.pickDate(w.fecha[2], vb::Date::serial(2031, 1, 31)));
  // valores() is the array the save sends; its 224 entries match the procedure's array length.
  const auto guardados = w.valores();
  ASSERT_EQ(guardados.size(), 224u);

  driver_.expectBox("Se Agregó la Solicitud No. 1", forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.Command1));
  // The three amounts by their labels.
  EXPECT_EQ(valor("SELECT concat_ws('|', montofinan, gtiaext, otros, tasa, solalqmen, \"año\", nummod, alfmod,"
                  " paquete, soltipcas, solfecnac) FROM v_solperfis"),
            "256000.0000|12000.5000|3500.0000|13.5000|4500.7500|2026|26|RIO|L|RENTADA|1985-03-14");

  // A second sheet loads application 1, so that everything shown comes from the stored row.
  auto& otra = abre();
  carga(otra, 1);
  EXPECT_FALSE(otra.num_catalogos[frmhoja::kNumero].Enabled());
  auto leidos = otra.valores();
  // The number travels as value 59; the rest is what was typed.
  EXPECT_EQ(leidos[58].toString(), "1");
  // Item 59 holds the application number: the new sheet sent what it had, the loaded one sends 1,
  // so that item alone is excluded from the comparison.
  leidos[58] = guardados[58];
  for (std::size_t i = 0; i < guardados.size(); ++i) {
    SCOPED_TRACE("value " + std::to_string(i + 1));
    EXPECT_EQ(leidos[i].isNull(), guardados[i].isNull());
    if (!guardados[i].isNull()) {
      EXPECT_EQ(leidos[i].toString(), guardados[i].toString());
    }
  }
  EXPECT_EQ(otra.txt_catalogos[15].Text(), "O'HIGGINS 45");
  EXPECT_EQ(otra.num_catalogos[6].Text(), "4500.75");
  EXPECT_EQ(otra.num_catalogos[53].Text(), "256000.00");
  // The model box shows the number and the letters through its mask, padded with spaces.
  EXPECT_EQ(otra.msk_model.Text(), "26-     RIO");
  EXPECT_EQ(otra.models.Text(), "RIO SEDAN");
  EXPECT_EQ(otra.lbl_ligas[1].Caption(), "LX TM");
  EXPECT_EQ(otra.fecha[frmhoja::kAnio].Text(), "2026");
  EXPECT_EQ(otra.cmb_cliente.Text(), "SOLIS MORA ANA");
}

// Loading a saved number and saving again replaces that row: still one row, now with the new
// monthly payment, and the "Actualizó" message instead of "Agregó".
TEST_F(HojaSolicitud, ALoadedApplicationIsSavedAgainUnderItsNumber) {
  auto& w = abre();
  llena(w);
  driver_.expectBox("Se Agregó la Solicitud No. 1", forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.Command1));

  auto& otra = abre();
  carga(otra, 1);
  pagina(otra, frmhoja::kOperacion);
  escribe(otra.num_catalogos[57], "7100");
  // Once loaded, item 59 carries the number, which is what makes the save a replace.
  EXPECT_EQ(otra.valores()[58].toString(), "1");
  driver_.expectBox("Se Actualizó la Solicitud No. 1", forms::vbInformation);
  ASSERT_TRUE(driver_.click(otra.Command1));
  EXPECT_FALSE(otra.isLoaded());
  EXPECT_EQ(valor("SELECT count(*) || '|' || max(mensualidad) FROM v_solperfis"), "1|7100.0000");
}

// A trigger makes every insert fail, so the save's error path is taken.
TEST_F(HojaSolicitud, ARefusedSaveKeepsTheSheetWithEverythingTyped) {
  exec(
      "CREATE FUNCTION rechaza() RETURNS trigger LANGUAGE plpgsql AS $$"
      " BEGIN RAISE EXCEPTION 'solicitud rechazada por la prueba'; END $$;"
      "CREATE TRIGGER rechaza BEFORE INSERT ON v_solperfis FOR EACH ROW EXECUTE FUNCTION rechaza();");
  auto& w = abre();
  llena(w);
  // The box is answered OK without a fixed prompt, since its text comes from the database error.
  driver_.answer(forms::vbOK);
  ASSERT_TRUE(driver_.click(w.Command1));
  ASSERT_EQ(driver_.boxes().size(), 1u);
  EXPECT_EQ(driver_.boxes()[0].title, "Zentrolia");
  EXPECT_NE(driver_.boxes()[0].prompt.find("solicitud rechazada por la prueba"), std::string::npos);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(w.txt_catalogos[1].Text(), "ANA");
  EXPECT_EQ(w.num_catalogos[57].Text(), "6950.25");
  // The number stays "0", so a later save is still a new application.
  EXPECT_EQ(w.num_catalogos[frmhoja::kNumero].Text(), "0");
  EXPECT_EQ(solicitudes(), "(null)");
}

// Applications of salespeople 8 and 9, both promoted by 7, load without any message; the option
// and the key shown follow the stored cliente and prospect.
TEST_F(HojaSolicitud, TheLoadTakesThePendingApplicationsOfTheSalespeoplePromoted) {
  sql("INSERT INTO v_prospecto (folio, nombre_pila, apellido_paterno, apellido_materno, n_nombre, c_promotor)"
      " VALUES (40, 'EVA', 'SOLIS', 'MORA', 'EVA SOLIS MORA', 7)");
  // Customer "000101" selects kCliente, prospect 31 with no customer selects kProspecto, and an
  // empty or "0" customer with no prospect selects kOtro.
  solicitud(57, 8, "P", "000101", 0);
  solicitud(58, 9, "P", "", 31);
  solicitud(59, 8, "P", "", 0);
  solicitud(60, 8, "P", "0", 0);
  const struct {
    std::int32_t numsol;
    int opcion;
    std::string clave;
  } casos[] = {{57, frmhoja::kCliente, "000101"},
               {58, frmhoja::kProspecto, "31"},
               {59, frmhoja::kOtro, ""},
               {60, frmhoja::kOtro, "0"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numsol);
    auto& w = abre();
    carga(w, c.numsol);
    EXPECT_TRUE(driver_.boxes().empty());
    EXPECT_TRUE(w.opt_cotiza[c.opcion].Value());
    EXPECT_EQ(w.txt_cliente.Text(), c.clave);
    // The key box is hidden for kOtro, even when it holds "0".
    EXPECT_EQ(w.txt_cliente.Visible(), c.opcion != frmhoja::kOtro);
    EXPECT_EQ(w.cmb_cliente.Text(), "SOLIS MORA ANA");
    EXPECT_EQ(w.txt_catalogos[1].Text(), "ANA");
    EXPECT_EQ(w.num_catalogos[53].Text(), "256000.00");  // "Monto a Financiar:"
    EXPECT_EQ(w.num_catalogos[54].Text(), "12000.00");   // "Garantía Extendida:"
    EXPECT_EQ(w.num_catalogos[55].Text(), "3500.00");    // "Otros:"
    EXPECT_EQ(w.fecha[frmhoja::kAnio].Text(), "2026");
    EXPECT_FALSE(w.num_catalogos[frmhoja::kNumero].Enabled());
    w.Unload();
  }
}

// Salesperson 12 is not promoted by 7, and 99 does not exist: both get the same message. Statuses
// A, R and O get the other one.
TEST_F(HojaSolicitud, TheLoadRefusesAnotherPromotersApplicationAndOneNoLongerPending) {
  solicitud(61, 12, "P", "000101", 0);
  solicitud(62, 8, "A", "000101", 0);
  solicitud(63, 8, "R", "000101", 0);
  solicitud(64, 8, "O", "000101", 0);
  const struct {
    std::int32_t numsol;
    std::string mensaje;
  } casos[] = {
      {61, "La solicitud no existe o no eres el propietario."},
      {99, "La solicitud no existe o no eres el propietario."},
      {62, "La solicitud fué Aceptada, Rechazada o está asignada a un Zentrolia,\rfavor de verificar"},
      {63, "La solicitud fué Aceptada, Rechazada o está asignada a un Zentrolia,\rfavor de verificar"},
      {64, "La solicitud fué Aceptada, Rechazada o está asignada a un Zentrolia,\rfavor de verificar"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numsol);
    auto& w = abre();
    driver_.expectBox(c.mensaje, forms::vbInformation);
    carga(w, c.numsol);
    auto& numero = w.num_catalogos[frmhoja::kNumero];
    // After a refusal the number box is back at 0, enabled and focused, and no field was filled
    // in.
    EXPECT_EQ(numero.Text(), "0");
    EXPECT_TRUE(numero.Enabled());
    EXPECT_EQ(w.ActiveControl(), &numero);
    EXPECT_EQ(w.txt_catalogos[1].Text(), "");
    w.Unload();
  }

  // Leaving the box at 0: a new application, the box shut, nothing read.
  auto& w = abre();
  // The box count is taken before the tab, so it shows that leaving the box at 0 brings up no
  // message.
  const std::size_t cajas = driver_.boxes().size();
  ASSERT_TRUE(driver_.type(w.num_catalogos[frmhoja::kNumero], "\t"));
  EXPECT_FALSE(w.num_catalogos[frmhoja::kNumero].Enabled());
  EXPECT_EQ(driver_.boxes().size(), cajas);
}

// The status changes through exec, outside the sheet, between the load and the save.
TEST_F(HojaSolicitud, AnApplicationAcceptedMeanwhileIsNeitherSavedNorDeleted) {
  auto& w = abre();
  llena(w);
  driver_.expectBox("Se Agregó la Solicitud No. 1", forms::vbInformation);
  ASSERT_TRUE(driver_.click(w.Command1));

  auto& otra = abre();
  carga(otra, 1);
  // The credit manager accepts it from his own desk.
  exec("UPDATE v_solperfis SET status = 'A' WHERE numsol = 1");
  pagina(otra, frmhoja::kOperacion);
  escribe(otra.num_catalogos[57], "7100");
  // The save finds the application no longer pending, writes nothing, and keeps the sheet with the
  // 7100 just typed.
  driver_.expectBox(kModificada, forms::vbExclamation);
  ASSERT_TRUE(driver_.click(otra.Command1));
  EXPECT_TRUE(otra.isLoaded());
  EXPECT_EQ(otra.num_catalogos[57].Text(), "7100.00");

  // The delete asks first; after Yes it also finds the row changed and keeps it.
  driver_.expectBox("El registro será eliminado sin posibilidad de recuperación, ¿Desea continuar?", forms::vbQuestion,
                    forms::vbYes);
  driver_.expectBox(kModificada, forms::vbExclamation);
  ASSERT_TRUE(driver_.click(otra.Eliminar));
  EXPECT_TRUE(otra.isLoaded());
  // The row keeps status A, promoter 8 and the first payment of 6950.25.
  EXPECT_EQ(solicitudes(), "1:A:8");
  EXPECT_EQ(valor("SELECT mensualidad FROM v_solperfis"), "6950.2500");
}

TEST_F(HojaSolicitud, TheDeleteAsksAndRemovesTheLoadedApplication) {
  solicitud(57, 8, "P", "000101", 0);
  solicitud(58, 8, "P", "000101", 0);
  // A sheet without an application asks nothing.
  auto& w = abre();
  // With no application loaded, the delete shows no question and does nothing.
  ASSERT_TRUE(driver_.click(w.Eliminar));
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_TRUE(w.isLoaded());

  carga(w, 57);
  driver_.expectBox("El registro será eliminado sin posibilidad de recuperación, ¿Desea continuar?", forms::vbQuestion,
                    forms::vbNo);
  // Answering No leaves both rows.
  ASSERT_TRUE(driver_.click(w.Eliminar));
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(solicitudes(), "57:P:8,58:P:8");

  driver_.expectBox("El registro será eliminado sin posibilidad de recuperación, ¿Desea continuar?", forms::vbQuestion,
                    forms::vbYes);
  ASSERT_TRUE(driver_.click(w.Eliminar));
  // After Yes only 57 is removed, 58 stays, and the sheet closes.
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(solicitudes(), "58:P:8");
}

}  // namespace
