// The legal-entity windows as a salesperson uses them from the format chooser on the company
// customer's plan: the company, the embassy or international organisation, the public-law entity
// and the trust; each one's prefill, Save checks, stored row, Clear, Refill, Delete and Print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "identification/frm_cedula_fideicomiso.h"
#include "identification/frm_cedula_moral.h"
#include "identification/frm_cedula_moral_publico.h"
#include "identification/frm_cedula_orginternacional.h"
#include "tests/identification/entidades.h"

namespace {

using namespace identification;
using zen::testing::Entidades;

// Adds a helper that seeds plan 1007 rows with a fixed key and record date on top of the shared
// `Entidades` fixture.
class Entidad : public Entidades {
 protected:
  // The entity row as a window saved it some days ago.
  void filaEntidad(const std::string& tipo, std::int16_t formato, std::map<std::string, std::string> columnas) {
    columnas.emplace("cvecli", "000105");
    columnas.emplace("fecha", "2024-06-01");
    fila({.numope = 1007, .tipocli = tipo, .tipoformato = formato, .columnas = columnas});
  }
};

TEST_F(Entidad, TheCompanyOpensPrefilledChecksItsBoxesInOrderAndStoresItsRow) {
  // The company window on plan 1007, where the fixture supplies the customer rows that the boxes
  // are prefilled from.
  abre<frm_cedula_moral>("M", [this](frm_cedula_moral& w) {
    EXPECT_EQ(w.Caption(), "Cédula de Clientes Persona Moral Mexicana o Extranjera");
    EXPECT_EQ(w.TabCedula.TabCaption(0), "Persona Moral Mexicana o Extranjera");
    EXPECT_EQ(w.TabCedula.TabCaption(2), "Beneficiario");
    // The beneficiary tab stays disabled until the declaration box is checked, and the print
    // ribbon is hidden until a row exists.
    EXPECT_FALSE(w.TabCedula.TabEnabled(2));
    EXPECT_FALSE(w.SSRibbon1[1].Visible());
    // Boxes 8, 12 and 13 are not checked. Box 3 and box 5, which holds the folio, start empty.
    const std::pair<int, const char*> prellenadas[] = {
        {0, "AUTOS DEL BAJIO SA DE CV"}, {1, "MEXICO"}, {2, "ABA-010101-AB1"}, {3, ""}, {4, "VENTA DE AUTOS"},
        {5, ""}, {6, "AV. INSURGENTES"}, {7, "500"}, {9, "CENTRO"}, {10, ""}, {11, "MEXICO"}, {14, "37000"},
        {15, "477-712-34"}, {16, ""}, {17, "ventas@autosbajio.mx"},
    };
    for (const auto& [caja, texto] : prellenadas) EXPECT_EQ(w.txt_moral[caja].Text(), texto) << caja;
    // All three date boxes start on 15/06/2024, which the save stores as the record date
    // 2024-06-15.
    for (int n = 0; n < 3; ++n) EXPECT_EQ(w.txt_fechamoral[n].Text(), "15/06/2024") << n;
    // Box 0 holds the company name and takes no typing. The RFC box is locked, and box 1 carries
    // the colour of a required box.
    EXPECT_TRUE(driver_.cannotType(w.txt_moral[0], "X"));
    EXPECT_TRUE(w.txt_moral[2].Locked());
    EXPECT_EQ(w.txt_moral[1].BackColor(), kColorRequerido);

    // The required boxes in index order: the typed ones here, blanks counting as empty.
    for (int caja : {1, 4, 5}) {
      SCOPED_TRACE(caja);
      const std::string antes = w.txt_moral[caja].Text();
      driver_.retype(w.txt_moral[caja], "  ");
      falta(w.cmd_guardar[0]);
      EXPECT_EQ(w.ActiveControl(), &w.txt_moral[caja]);
      // Box 5 started empty, so it is refilled with "fol 77", which is stored upper-cased as "FOL
      // 77".
      driver_.retype(w.txt_moral[caja], antes.empty() ? "fol 77" : antes);
    }
    // Date box 1 becomes fecha_const and box 2 becomes fechanac in the stored row.
    driver_.retype(w.txt_fechamoral[1], "10/03/2001");
    driver_.retype(w.txt_fechamoral[2], "20/04/2001");
    guarda(w.cmd_guardar[0]);
    // After the save the frame reads "Existe", printing becomes available and focus returns to the
    // first box.
    EXPECT_EQ(w.frm_moral.Caption(), "Existe");
    EXPECT_TRUE(w.SSRibbon1[1].Visible());
    EXPECT_EQ(w.ActiveControl(), &w.txt_moral[0]);
  });
  const auto fila = filaGuardada(1007, "M");
  // The company saves format 1 with a fixed document type. Its individual-only columns are empty
  // and its document flags and beneficiario are "N".
  const std::pair<const char*, const char*> esperado[] = {
      {"tipoformato", "1"},    {"razonsoc", "AUTOS DEL BAJIO SA DE CV"}, {"fecha", "2024-06-15"},
      {"fecha_const", "2001-03-10"}, {"fechanac", "2001-04-20"}, {"tipodoc", "REG.PUBLICO DE LA PROPIEDAD"},
      {"numfolio", "FOL 77"},  {"telpart", "477-712-34"}, {"nombre", ""},      {"curp", ""},
      {"identificacion", "N"}, {"copiarfc", "N"},       {"beneficiario", "N"},
  };
  for (const auto& [columna, valor] : esperado) EXPECT_EQ(fila.at(columna), valor) << columna;
}

TEST_F(Entidad, ACompanyWithoutColoniaIsSavedOnlyOnceTheCustomerIsCompletedAndRefilled) {
  // Empties the customer's colonia, so the window opens with box 9 empty and locked.
  database_.exec("UPDATE a_client SET colonia = '' WHERE clave = '000105'");
  abre<frm_cedula_moral>("M", [this](frm_cedula_moral& w) {
    driver_.type(w.txt_moral[5], "F1");
    falta(w.cmd_guardar[0]);
    EXPECT_EQ(w.ActiveControl(), &w.txt_moral[9]);
    // The gap cannot be filled in the window; it has to be fixed in the customer's record.
    EXPECT_TRUE(driver_.cannotType(w.txt_moral[9], "CENTRO"));
    database_.exec("UPDATE a_client SET colonia = 'CENTRO' WHERE clave = '000105'");
    driver_.answer(forms::vbYes, "Confirma Actualizar los Datos del Cliente?");
    // After the confirmation, Refill reloads the customer's data into the boxes but leaves the
    // folio the salesperson typed.
    driver_.click(w.cmd_actualizar);
    EXPECT_EQ(w.txt_moral[9].Text(), "CENTRO");
    EXPECT_EQ(w.txt_moral[5].Text(), "F1") << "the folio is not the customer's";
    guarda(w.cmd_guardar[0]);
  });
  EXPECT_EQ(columna(1007, "M", "colonia"), "CENTRO");
}

// The company with a declared owner prints only once a row "B" exists. While row "B" exists, the
// company cannot be deleted, and withdrawing the declaration removes row "B".
TEST_F(Entidad, TheCompanysDeclarationItsDeleteAndItsPrintCheckFollowRowsAAndB) {
  filaEntidad("M", 1, {{"razonsoc", "AUTOS DEL BAJIO SA DE CV"}, {"numfolio", "F1"}, {"paisnacim", "MEXICO"},
                       {"actividad", "AUTOS"}, {"calle", "AV. INSURGENTES"}, {"numext", "500"},
                       {"colonia", "CENTRO"}, {"pais", "MEXICO"}, {"ciudad", "LEON"}, {"estado", "GUANAJUATO"},
                       {"cp", "37000"}, {"beneficiario", "S"}});
  filaApoderado({{"nombre", "ANA"}, {"appat", "RUIZ"}, {"apmat", "SOTO"}});
  abre<frm_cedula_moral>("M", [this](frm_cedula_moral& w) {
    EXPECT_EQ(w.chk_benefi.Value(), forms::vbChecked);
    EXPECT_TRUE(w.TabCedula.TabEnabled(2));
    // Rows "M" with a declared owner and "A", no "B": nothing to print yet.
    driver_.expectBox("Debe Capturar la Información del Beneficiario. Imposible Imprimir", forms::vbCritical);
    driver_.click(w.SSRibbon1[1]);
    // No report action is started when the print check refuses.
    EXPECT_EQ(w.rep.Action(), 0);
  });
  // Swaps row "A" for a row "B", so the second opening has the beneficiary but no legal
  // representative.
  database_.exec("DELETE FROM v_cedulaclientes WHERE numope = 1007 AND tipocli = 'A'");
  fila({.numope = 1007, .tipocli = "B", .tipoformato = 0, .columnas = {{"nombre", "ROSA"}}});
  abre<frm_cedula_moral>("M", [this](frm_cedula_moral& w) {
    // Row "B" alone refuses the company's delete too.
    elimina(w.cmd_eliminar[0],
            "Para Poder Eliminar el Registro debe primero Eliminar su Apoderado Legal y Beneficiario",
            forms::vbCritical);
    // The declaration withdrawn and saved removes row "B".
    driver_.check(w.chk_benefi, false);
    // Unchecking the declaration disables the beneficiary tab again. The save that follows drops
    // row "B" and stores beneficiario "N".
    EXPECT_FALSE(w.TabCedula.TabEnabled(2));
    guarda(w.cmd_guardar[0]);
  });
  EXPECT_EQ(tipos(1007), "M");
  EXPECT_EQ(columna(1007, "M", "beneficiario"), "N");
}

TEST_F(Entidad, TheEmbassyStopsOnTheLowestGapShowsItsStoredRowAndClearsOnlyWhatIsTyped) {
  // Blanks the customer's address, colonia and postcode. The first box Save stops on is box 2, the
  // lowest of the three gaps.
  database_.exec("UPDATE a_client SET direccio = '', colonia = '', cp = '' WHERE clave = '000105'");
  abre<frm_cedula_orginternacional>("E", [this](frm_cedula_orginternacional& w) {
    EXPECT_EQ(w.Caption(), "Cédula de Clientes Embajada, Consulado u Org. Internacional");
    EXPECT_EQ(w.TabCedula.TabCaption(0), "Embajada, Consulado u Org. Internacional");
    falta(w.cmd_guardar[0]);
    EXPECT_EQ(w.ActiveControl(), &w.txt_embajada[2]);
  });
  database_.exec("DELETE FROM v_cedulaclientes WHERE numope = 1007");
  // A stored row with format 2 whose values differ from the customer's, so the window can be seen
  // to show the row and not the customer.
  filaEntidad("E", 2, {{"razonsoc", "CONSULADO DE CANADA"}, {"rfc", ""}, {"calle", "REFORMA"}, {"numext", "1"},
                       {"colonia", "JUAREZ"}, {"delegacion", "CUAUHTEMOC"}, {"pais", "MEXICO"},
                       {"ciudad", "CDMX"}, {"estado", "CDMX"}, {"cp", "06600"}, {"telpart", "5555123456"},
                       {"extension", "12"}, {"email", "info@canada.mx"}, {"fecha_const", "1990-01-01"},
                       {"fechanac", "1900-01-01"}, {"beneficiario", "N"}});
  database_.exec("UPDATE a_client SET direccio = 'AV. INSURGENTES', colonia = 'CENTRO', cp = '37000'"
                 " WHERE clave = '000105'");
  abre<frm_cedula_orginternacional>("E", [this](frm_cedula_orginternacional& w) {
    EXPECT_EQ(w.frm_embajada.Caption(), "Existe");
    EXPECT_EQ(w.txt_embajada[0].Text(), "CONSULADO DE CANADA");
    EXPECT_EQ(w.txt_embajada[2].Text(), "REFORMA");
    EXPECT_EQ(w.txt_fechaembajada[0].Text(), "01/06/2024");
    // Date box 1 shows the stored fecha_const of 1990-01-01 in day/month/year form.
    EXPECT_EQ(w.txt_fechaembajada[1].Text(), "01/01/1990");

    driver_.answer(forms::vbYes, "Confirma Limpiar los Datos?");
    driver_.click(w.SSRibbon1[0]);
    // After Clear, boxes 0, 2, 5 and 10 keep their values while 6, 11, 12 and 13 are emptied. The
    // constitution date returns to 15/06/2024 and printing stays available.
    const std::pair<int, const char*> tras[] = {{0, "CONSULADO DE CANADA"}, {2, "REFORMA"}, {5, "JUAREZ"},
                                                {6, ""}, {10, "06600"}, {11, ""}, {12, ""}, {13, ""}};
    for (const auto& [caja, texto] : tras) EXPECT_EQ(w.txt_embajada[caja].Text(), texto) << caja;
    EXPECT_EQ(w.txt_fechaembajada[1].Text(), "15/06/2024");
    EXPECT_TRUE(w.SSRibbon1[1].Visible());

    driver_.answer(forms::vbYes, "Confirma Actualizar los Datos del Cliente?");
    // Refill replaces the shown values with the customer's, but the test's last check shows that
    // nothing is written to the stored row.
    driver_.click(w.cmd_actualizar);
    EXPECT_EQ(w.txt_embajada[0].Text(), "AUTOS DEL BAJIO SA DE CV");
    EXPECT_EQ(w.txt_embajada[2].Text(), "AV. INSURGENTES");
    EXPECT_EQ(w.txt_embajada[11].Text(), "477-712-34");
  });
  EXPECT_EQ(columna(1007, "E", "razonsoc"), "CONSULADO DE CANADA") << "Refill saves nothing";
}

// The public-law entity has only two tabs and no beneficiary declaration. Its delete refuses while
// row "A" exists, so row "A" has to be deleted from tab 1 first.
TEST_F(Entidad, ThePublicLawEntityClearsKeepsWhatIsLockedAndDeletesAfterItsOfficial) {
  filaEntidad("P", 3, {{"razonsoc", "MUNICIPIO DE LEON"}, {"rfc", "MLE-850101-AB1"}, {"calle", "PLAZA PRINCIPAL"},
                       {"numext", "1"}, {"colonia", "CENTRO"}, {"delegacion", "LEON"}, {"pais", "MEXICO"},
                       {"ciudad", "LEON"}, {"estado", "GUANAJUATO"}, {"cp", "37000"}, {"telpart", "4777880000"},
                       {"extension", "101"}, {"email", "compras@leon.gob.mx"}, {"fecha_const", "1950-01-01"},
                       {"fechanac", "1900-01-01"}, {"beneficiario", "N"}});
  filaApoderado({{"nombre", "ANA"}, {"appat", "RUIZ"}, {"apmat", "SOTO"}});
  abre<frm_cedula_moral_publico>("P", [this](frm_cedula_moral_publico& w) {
    EXPECT_EQ(w.TabCedula.Tabs(), 2);
    EXPECT_FALSE(w.chk_benefi.Visible());
    driver_.answer(forms::vbYes, "Confirma Limpiar los Datos?");
    driver_.click(w.SSRibbon1[0]);
    // Clear keeps boxes 0, 1, 11 and 13 and empties 6 and 12, and it resets both date boxes to
    // 15/06/2024.
    const std::pair<int, const char*> tras[] = {{0, "MUNICIPIO DE LEON"}, {1, "MLE-850101-AB1"}, {6, ""},
                                                {11, "4777880000"}, {12, ""}, {13, "compras@leon.gob.mx"}};
    for (const auto& [caja, texto] : tras) EXPECT_EQ(w.txt_moral[caja].Text(), texto) << caja;
    for (int n = 0; n < 2; ++n) EXPECT_EQ(w.txt_fechamoral[n].Text(), "15/06/2024") << n;
    EXPECT_TRUE(w.SSRibbon1[1].Visible());
    EXPECT_EQ(w.frm_publico.Caption(), "");
    guarda(w.cmd_guardar[0]);

    elimina(w.cmd_eliminar[0], "Para Poder Eliminar el Registro debe primero Eliminar su Apoderado Legal",
            forms::vbCritical);
    driver_.selectTab(w.TabCedula, 1);
    elimina(w.cmd_eliminar[1], "Registro Eliminado", forms::vbInformation);
    driver_.selectTab(w.TabCedula, 0);
    // Once both rows are deleted, printing is hidden again and the boxes show the customer's data
    // once more.
    elimina(w.cmd_eliminar[0], "Registro Eliminado", forms::vbInformation);
    EXPECT_FALSE(w.SSRibbon1[1].Visible());
    EXPECT_EQ(w.txt_moral[0].Text(), "AUTOS DEL BAJIO SA DE CV");
    EXPECT_EQ(w.txt_moral[11].Text(), "477-712-34");
  });
  EXPECT_EQ(tipos(1007), "");
}

// Saving after Clear updates the existing row "P" instead of adding one: the cleared constitution
// date is stored, but the original record date stays.
TEST_F(Entidad, ThePublicLawEntitysSaveAfterClearUpdatesTheOneRow) {
  filaEntidad("P", 3, {{"razonsoc", "MUNICIPIO DE LEON"}, {"calle", "PLAZA PRINCIPAL"}, {"numext", "1"},
                       {"colonia", "CENTRO"}, {"pais", "MEXICO"}, {"ciudad", "LEON"}, {"estado", "GUANAJUATO"},
                       {"cp", "37000"}, {"fecha_const", "1950-01-01"}, {"fechanac", "1900-01-01"},
                       {"beneficiario", "N"}});
  filaApoderado({{"nombre", "ANA"}, {"appat", "RUIZ"}, {"apmat", "SOTO"}});
  abre<frm_cedula_moral_publico>("P", [this](frm_cedula_moral_publico& w) {
    driver_.answer(forms::vbYes, "Confirma Limpiar los Datos?");
    driver_.click(w.SSRibbon1[0]);
    guarda(w.cmd_guardar[0]);
  });
  EXPECT_EQ(tipos(1007), "A P");
  EXPECT_EQ(columna(1007, "P", "fecha_const"), "2024-06-15");
  EXPECT_EQ(columna(1007, "P", "fecha"), "2024-06-01") << "the update keeps the record date";
}

// The trust checks only its number, box 1. The number is upper-cased as it is typed and the RFC
// box starts empty.
TEST_F(Entidad, TheTrustRequiresOnlyItsNumberAndKeepsItsRfcAfterADelete) {
  abre<frm_cedula_fideicomiso>("I", [this](frm_cedula_fideicomiso& w) {
    EXPECT_EQ(w.Caption(), "Cédula de Clientes Fideicomiso");
    EXPECT_FALSE(w.cmd_actualizar.Visible());
    EXPECT_EQ(w.txt_fideicomiso[0].Text(), "AUTOS DEL BAJIO SA DE CV");
    EXPECT_EQ(w.txt_fideicomiso[2].Text(), "") << "the RFC is never prefilled";
    driver_.type(w.txt_fideicomiso[1], "   ");
    falta(w.cmd_guardar[0]);
    EXPECT_EQ(w.ActiveControl(), &w.txt_fideicomiso[1]);
    driver_.retype(w.txt_fideicomiso[1], "fid 2024 7");
    EXPECT_EQ(w.txt_fideicomiso[1].Text(), "FID 2024 7");
    guarda(w.cmd_guardar[0]);
  });
  const auto fila = filaGuardada(1007, "I");
  // The trust saves format 4. fechanac and fecha_const hold 1900-01-01 and 1980-01-01, which the
  // window never set.
  const std::pair<const char*, const char*> esperado[] = {
      {"tipoformato", "4"}, {"numfolio", "FID 2024 7"}, {"rfc", ""}, {"fechanac", "1900-01-01"},
      {"fecha_const", "1980-01-01"}, {"identificacion", "N"}, {"comprobante", "N"}, {"beneficiario", "N"},
  };
  for (const auto& [columna, valor] : esperado) EXPECT_EQ(fila.at(columna), valor) << columna;

  // Gives the stored trust an RFC and a name, so the reopened window can be seen to read them from
  // the row.
  database_.exec("UPDATE v_cedulaclientes SET rfc = 'FID-010101-AB1', razonsoc = 'FIDEICOMISO 7' WHERE numope = 1007");
  filaApoderado({{"nombre", "ANA"}, {"appat", "RUIZ"}, {"apmat", "SOTO"}});
  abre<frm_cedula_fideicomiso>("I", [this](frm_cedula_fideicomiso& w) {
    EXPECT_EQ(w.txt_fideicomiso[0].Text(), "FIDEICOMISO 7");
    elimina(w.cmd_eliminar[0], "Para Poder Eliminar el Registro debe primero Eliminar su Apoderado Legal",
            forms::vbCritical);
    driver_.selectTab(w.TabCedula, 1);
    elimina(w.cmd_eliminar[1], "Registro Eliminado", forms::vbInformation);
    driver_.selectTab(w.TabCedula, 0);
    // After the delete, box 0 returns to the customer's name and the number is cleared. The RFC
    // read from the deleted row stays in box 2.
    elimina(w.cmd_eliminar[0], "Registro Eliminado", forms::vbInformation);
    EXPECT_EQ(w.txt_fideicomiso[0].Text(), "AUTOS DEL BAJIO SA DE CV");
    EXPECT_EQ(w.txt_fideicomiso[2].Text(), "FID-010101-AB1");
    EXPECT_EQ(w.txt_fideicomiso[1].Text(), "");
  });
  EXPECT_EQ(tipos(1007), "");
}

}  // namespace
