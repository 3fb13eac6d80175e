// The MySales lead link window as the credit manager uses it from the review window: the plan's
// customer, the open leads that no active link holds, and the link written by "Guardar".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/frm_kia_mysales.h"
#include "tests/support/desk.h"

namespace {

// Plan 100 sits at location 1. There are five leads: MS-A and MS-B are open and free, MS-C is held
// by plan 200's active link, MS-O'D is held only by a cancelled link, and MS-E is closed with
// status 'C'.
class MySalesLink : public zen::testing::Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    // The header joins street and number with a space, and city and state with a comma.
    database_.exec(
        "INSERT INTO v_zentrolia (numope, nombre, clave, direccion, numext, colonia, ciudad, estado, localida, status)"
        " VALUES (100, 'JUAN PEREZ LOPEZ', '000101', 'BLVD. LOPEZ MATEOS', '1520', 'JARDINES DEL MORAL', 'LEON',"
        " 'GUANAJUATO', 1, 'V')");
    database_.exec(
        "INSERT INTO kia_api_mslead (dealercode, leadid, leadopendate, customertype, firstname, lastname1, lastname2,"
        " companyname, salesconsultantname, modelcode, version, modelyear, baseprice, gapinsurancecost, accessorycost,"
        " downpayment, tradeinvalue, status) VALUES"
        " ('K0412', 'MS-A', '2025-01-10', 'P', 'JUAN', 'PEREZ', 'LOPEZ', 'NO SE MUESTRA', 'LAURA MENDEZ', 'RIO',"
        "  'LX', 2025, 329900, 8500.5, 0, 65980, 0, 'N'),"
        " ('K0412', 'MS-B', '2025-01-05', 'M', 'NO', 'SE', 'MUESTRA', 'TRANSPORTES DEL BAJIO', 'LAURA MENDEZ',"
        "  'SPORTAGE', 'EX', 2025, 1589900, 14200, 1250.75, 117980, 150000, 'N'),"
        " ('K0412', 'MS-C', '2025-01-01', 'P', 'ANA', 'RUIZ', 'SOTO', '', 'LAURA MENDEZ', 'RIO', 'LX', 2025, 1, 1, 1,"
        "  1, 1, 'N'),"
        " ('K0413', 'MS-O''D', '2025-01-20', 'P', 'ROSA', 'DIAZ', 'VEGA', '', 'SERGIO OCHOA', 'SOLUTO', 'LX', 2025,"
        "  289900, 0, 0, 0, 45000, 'N'),"
        " ('K0412', 'MS-E', '2024-12-01', 'P', 'PEDRO', 'GOMEZ', 'DIAZ', '', 'LAURA MENDEZ', 'RIO', 'LX', 2024, 1, 1,"
        "  1, 1, 1, 'C')");
    // MS-C is held by another plan's active link; MS-O'D only by a cancelled one.
    database_.exec("INSERT INTO kia_api_mspo (leadid, numope, facturavtas, localidad, status) VALUES"
                   " ('MS-C', 200, 0, 0, 'P'), ('MS-O''D', 201, 0, 0, 'K')");
  }

  // Opens the window for the plan as the review window does, and runs `sesion` inside it.
  template <class F>
  void abre(F sesion, std::int32_t numope = 100) {
    // iNumOpe is set before the modal Show, as the review window does. The session given to
    // onModal runs while the window is modal.
    auto& w = forms::instance<frm_kia_mysales>();
    w.iNumOpe = numope;
    driver_.onModal<frm_kia_mysales>(sesion);
    w.Show(forms::vbModal);
  }

  // Each link reads leadid, numope, facturavtas, localidad and status, joined by " / " in id
  // order, so new links land at the end.
  std::string ligas() const {
    return valor("SELECT string_agg(leadid || ',' || numope || ',' || facturavtas || ',' || localidad || ',' || status,"
                 " ' / ' ORDER BY id) FROM kia_api_mspo");
  }
  // The two links written by SetUp.
  const std::string kLigasIniciales = "MS-C,200,0,0,P / MS-O'D,201,0,0,K";
};

TEST_F(MySalesLink, ShowsThePlansCustomerAndTheOpenLeadsNoActiveLinkHoldsOldestFirst) {
  abre([this](frm_kia_mysales& w) {
    EXPECT_EQ(w.Caption(), "My Sales");
    EXPECT_EQ(w.lbl_zentrol.Caption(), "100");
    EXPECT_EQ(w.lbl_clave.Caption(), "000101");
    EXPECT_EQ(w.lbl_cliente.Caption(), "JUAN PEREZ LOPEZ");
    EXPECT_EQ(w.lbl_direccion.Caption(), "BLVD. LOPEZ MATEOS 1520");
    EXPECT_EQ(w.lbl_colonia.Caption(), "JARDINES DEL MORAL");
    EXPECT_EQ(w.lbl_ciudad.Caption(), "LEON, GUANAJUATO");

    const std::vector<std::string> captions{"Suc.",   "ID Lead",     "Fecha",  "Tipo Cli",   "Cliente",  "Vendedor",
                                            "Modelo", "Precio Base", "Seguro", "Accesorios", "Enganche", "Total"};
    ASSERT_EQ(w.lst_mysales.columns().size(), captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(w.lst_mysales.ColumnCaption(static_cast<int>(i)), captions[i]);

    // Rows run by open date: 5, 10 and 20 January. MS-C is left out for its active link and MS-E
    // for its status, while MS-O'D stays because only a cancelled link holds it. Suc. shows the
    // dealercode and Total shows the tradeinvalue. A 'P' customer is shown as first name, two
    // spaces and both last names; an 'M' customer shows the company name.
    const std::vector<std::vector<std::string>> esperadas{
        {"K0412", "MS-B", "05/01/2025", "PERS. MORAL", "TRANSPORTES DEL BAJIO", "LAURA MENDEZ", "SPORTAGE",
         "1,589,900.00", "14,200.00", "1,250.75", "117,980.00", "150,000.00"},
        {"K0412", "MS-A", "10/01/2025", "PERS. FISICA", "JUAN  PEREZ LOPEZ", "LAURA MENDEZ", "RIO", "329,900.00",
         "8,500.50", "0.00", "65,980.00", "0.00"},
        {"K0413", "MS-O'D", "20/01/2025", "PERS. FISICA", "ROSA  DIAZ VEGA", "SERGIO OCHOA", "SOLUTO", "289,900.00",
         "0.00", "0.00", "0.00", "45,000.00"},
    };
    ASSERT_EQ(w.lst_mysales.rowCount(), static_cast<int>(esperadas.size()));
    for (int r = 0; r < w.lst_mysales.rowCount(); ++r)
      for (int c = 0; c < 12; ++c)
        EXPECT_EQ(w.lst_mysales.cellText(r, c), esperadas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
            << "row " << r << " column " << c;

    // Answering No writes nothing and keeps the window; "Salir" writes nothing either.
    driver_.expectBox("¿Están Correctos los Datos?", forms::vbQuestion, forms::vbNo);
    // Answering No keeps the window open and writes nothing.
    driver_.click(w.cmd_guardar);
    EXPECT_TRUE(w.Visible());
    // Salir closes the window, which ends the modal session.
    driver_.click(w.cmd_salir);
  });
  // Neither the No answer nor Salir added a link.
  EXPECT_EQ(ligas(), kLigasIniciales);
}

TEST_F(MySalesLink, GuardarLinksTheChosenLeadEvenOneWithAnApostropheAndCloses) {
  abre([this](frm_kia_mysales& w) {
    // Index 2 is the third row, MS-O'D.
    driver_.choose(w.lst_mysales, 2);
    driver_.expectBox("¿Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Información Generada correctamente", forms::vbInformation);
    driver_.click(w.cmd_guardar);
  });
  // The new link is plan 100 with facturavtas and localidad 0 and status 'P', and the apostrophe
  // is stored intact.
  EXPECT_EQ(ligas(), kLigasIniciales + " / MS-O'D,100,0,0,P");
  EXPECT_EQ(driver_.mousePointer(), 0);

  // Opened for another plan, the lead now held by the active link is gone.
  abre([this](frm_kia_mysales& w) {
    // Plan 100's active link now holds MS-O'D, so the list for plan 101 drops it.
    ASSERT_EQ(w.lst_mysales.rowCount(), 2);
    EXPECT_EQ(w.lst_mysales.cellText(0, 1), "MS-B");
    EXPECT_EQ(w.lst_mysales.cellText(1, 1), "MS-A");
    // Without a pick, the first lead is the one linked.
    driver_.expectBox("¿Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Información Generada correctamente", forms::vbInformation);
    driver_.click(w.cmd_guardar);
  }, 101);
  // MS-B was the first row, so it is the lead linked when nothing is chosen.
  EXPECT_EQ(ligas(), kLigasIniciales + " / MS-O'D,100,0,0,P / MS-B,101,0,0,P");
}

TEST_F(MySalesLink, WithNoOpenLeadGuardarDoesNothingAtAll) {
  // Closing every lead empties the list.
  database_.exec("UPDATE kia_api_mslead SET status = 'C'");
  database_.exec("DELETE FROM v_zentrolia");  // nor a plan: the header stays blank
  abre([this](frm_kia_mysales& w) {
    EXPECT_EQ(w.lst_mysales.rowCount(), 0);
    EXPECT_EQ(w.lbl_cliente.Caption(), "");
    EXPECT_EQ(w.lbl_ciudad.Caption(), "");
    // With no rows, Guardar shows neither the question nor a message, and the window stays open.
    driver_.click(w.cmd_guardar);
    EXPECT_TRUE(w.Visible());
    driver_.close(w);
  });
  // No box was shown during the whole session.
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_EQ(ligas(), kLigasIniciales);
}

TEST_F(MySalesLink, ARefusedInsertIsShownAndTheWindowStaysForAnotherTry) {
  // The constraint lets plan 100 have only one link per status, and the row inserted next already
  // takes status 'P'.
  database_.exec("ALTER TABLE kia_api_mspo ADD CONSTRAINT un_lead_por_plan UNIQUE (numope, status)");
  database_.exec("INSERT INTO kia_api_mspo (leadid, numope, status) VALUES ('MS-X', 100, 'P')");
  abre([this](frm_kia_mysales& w) {
    driver_.expectBox("¿Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    // Answers the error box with OK.
    driver_.answer(forms::vbOK);
    driver_.click(w.cmd_guardar);
    // The prompt starts with this text, followed by the database's message.
    EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(driver_.mousePointer(), 0);
    EXPECT_TRUE(w.Visible());
    driver_.click(w.cmd_salir);
  });
  // Only the link inserted before the window opened is left for plan 100.
  EXPECT_EQ(valor("SELECT count(*) FROM kia_api_mspo WHERE numope = 100"), "1");
}

}  // namespace
