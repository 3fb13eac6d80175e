// The delivery papers window: its refusals, a run on the chosen printer with each document's
// entries and copies, a missing template reported and passed over, the privacy notice opened, or
// reported with its path where no program opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "delivery/frm_rep_entregaunidad.h"
#include "tests/delivery/mostrador.h"

namespace {

namespace fs = std::filesystem;

// A template that prints the parameters it was handed ("-" or 0 when it got none).
std::string plantilla(const std::string& titulo) {
  // Each parameter has a default, so a document that is not handed a value prints "-" or 0 in its
  // place. The detail line joins the five values with slashes. For example, a pass for a new unit
  // handed N, 2 and 502 prints "N/2/502/0/0", which is the text trabajos() looks for.
  return "<report title=\"" + titulo +
         "\"><parameter name=\"TipoVta\" default=\"-\"/><parameter name=\"NumInv1\" type=\"integer\" default=\"0\"/>"
         "<parameter name=\"NumInv2\" type=\"integer\" default=\"0\"/><parameter name=\"Factura\" type=\"integer\" "
         "default=\"0\"/><parameter name=\"Localidad\" type=\"integer\" default=\"0\"/>"
         "<detail height=\"6\"><text w=\"180\">{?TipoVta}/{?NumInv1}/{?NumInv2}/{?Factura}/{?Localidad}</text></detail>"
         "</report>";
}

// The tests use raiz, vistas and driver_ from the Mostrador base.
class ReportesEntrega : public zen::testing::Mostrador {
 protected:
  void SetUp() override {
    Mostrador::SetUp();
    // Each template's title is also its file name, so a print job's document title tells which
    // template printed.
    for (const char* nombre : {"Pase de Salida", "Pase de Salida Usadas", "Ficha de Entrega", "Ficha de Entrega Usadas",
                               "Contrato de Adhesion"})
      raiz.write(fs::path("unidades") / (std::string(nombre) + ".rpt"), plantilla(nombre));
    // Only the notice's path matters here: the tests check that a run asks the desktop to open
    // exactly this file.
    raiz.write("unidades/Aviso de Privacidad.pdf", "%PDF-1.4");
    // This is the printer the print dialog answers with. Resetting it makes the dialog come back
    // with no printer chosen.
    vistas->answer = report::Printer{"Laser Ventas", "HP LaserJet", "LPT1:"};
  }

  // The sale type and the unit, invoice and locality numbers are set before Show. The contract's
  // expected "-/0/0/8801/1" comes from the invoice 8801 and locality 1 set here.
  frm_rep_entregaunidad& abre(const std::string& tipovta) {
    auto& w = forms::instance<frm_rep_entregaunidad>();
    w.vm_tipovta = tipovta;
    w.vm_NumInv1 = 2;
    w.vm_NumInv2 = 502;
    w.vm_Factura = 8801;
    w.vm_locali = 1;
    forms::get<frm_rep_entregaunidad>().Show();
    return w;
  }
  // Each print job: template title, what it printed, printer and copies.
  std::vector<std::string> trabajos() const {
    // Only each job's first page is searched.
    std::vector<std::string> out;
    for (const auto& j : vistas->jobs) {
      const auto& pagina = j.document.pages.front();
      std::string impreso;
      // If a page holds none of the three runs, impreso stays empty, so a wrong page still shows
      // up in the compared vector.
      for (const char* t : {"U/2/502/0/0", "N/2/502/0/0", "-/0/0/8801/1"})
        if (pagina.hasRun(t)) impreso = t;
      out.push_back(j.document.title + " " + impreso + " " + j.printer.DeviceName + " x" +
                    std::to_string(j.copies));
    }
    return out;
  }

  // driver_.answer pairs a reply with this prompt, which the window asks before any printing.
  static constexpr const char* kConfirma = "Confirma Imprimir los Documentos Seleccionados?";
};

TEST_F(ReportesEntrega, TheRefusalsKeepTheWindowAndItsTicks) {
  auto& w = abre("N");
  EXPECT_EQ(w.Caption(), "Reportes de Entrega Unidad");
  EXPECT_EQ(w.txt_copias.Text(), "1");
  // A fresh window starts with no document ticked and one copy.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.chk_reportes[i].Value(), forms::vbUnchecked);

  // Nothing ticked.
  driver_.expectBox("No ha seleccionado ningún Documento", forms::vbInformation);
  // With nothing ticked, the click shows only an information box and puts the focus back on the
  // first document.
  driver_.click(w.cmd_imprimir);
  EXPECT_EQ(w.ActiveControl(), &w.chk_reportes[0]);

  // Not confirmed, then no printer chosen: the notice alone still asks both.
  driver_.check(w.chk_reportes[3]);
  // Answering No stops the run before the printer dialog, so the dialog count stays 0.
  driver_.answer(forms::vbNo, kConfirma);
  driver_.click(w.cmd_imprimir);
  EXPECT_EQ(vistas->dialogs, 0);
  vistas->answer.reset();
  driver_.answer(forms::vbYes, kConfirma);
  driver_.click(w.cmd_imprimir);
  EXPECT_EQ(vistas->dialogs, 1);

  // A refused run leaves the window open with its ticks kept.
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(w.chk_reportes[3].Value(), forms::vbChecked);
  EXPECT_TRUE(vistas->jobs.empty());
  EXPECT_TRUE(driver_.openedDocuments().empty());
  // The last box is still the confirmation question, so cancelling the printer dialog added no box
  // of its own.
  EXPECT_EQ(driver_.boxes().back().icon, forms::vbQuestion);
}

TEST_F(ReportesEntrega, TheCopiesStayBetweenOneAndFive) {
  auto& w = abre("N");
  // Going down from 1 stays at 1, and six clicks up from 1 stop at 5.
  driver_.clickUpDown(w.incremento, false);
  EXPECT_EQ(w.txt_copias.Text(), "1");
  for (int i = 0; i < 6; ++i) driver_.clickUpDown(w.incremento, true);
  EXPECT_EQ(w.txt_copias.Text(), "5");
  driver_.clickUpDown(w.incremento, false);
  EXPECT_EQ(w.txt_copias.Text(), "4");
}

TEST_F(ReportesEntrega, ARunPrintsTheTickedDocumentsOpensTheNoticeAndCloses) {
  struct Caso {
    const char* tipovta;
    const char* pase;
    const char* ficha;
    const char* unidad;
  };
  // A used unit prints the used-unit pass and sheet and the common contract; each document gets
  // its own entries only (the contract never sees the unit's numbers).
  const Caso casos[] = {{"N", "Pase de Salida", "Ficha de Entrega", "N/2/502/0/0"},
                        {"U", "Pase de Salida Usadas", "Ficha de Entrega Usadas", "U/2/502/0/0"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipovta);
    // jobs and openedDocuments build up across cases, so jobs is cleared and the opened count is
    // noted before each run.
    vistas->jobs.clear();
    const std::size_t abiertos = driver_.openedDocuments().size();
    auto& w = abre(c.tipovta);
    for (int i = 0; i < 4; ++i) driver_.check(w.chk_reportes[i]);
    // Two clicks take the copies from 1 to 3. The pass and the sheet print three copies each, but
    // the contract prints one.
    driver_.clickUpDown(w.incremento, true);
    driver_.clickUpDown(w.incremento, true);
    driver_.answer(forms::vbYes, kConfirma);
    driver_.click(w.cmd_imprimir);
    EXPECT_EQ(trabajos(), (std::vector<std::string>{std::string(c.pase) + " " + c.unidad + " Laser Ventas x3",
                                                    std::string(c.ficha) + " " + c.unidad + " Laser Ventas x3",
                                                    "Contrato de Adhesion -/0/0/8801/1 Laser Ventas x1"}));
    // Each run opens the notice once, and only after a Yes to the confirmation.
    ASSERT_EQ(driver_.openedDocuments().size(), abiertos + 1);
    EXPECT_EQ(driver_.openedDocuments().back().target, (raiz.path() / "unidades" / "Aviso de Privacidad.pdf").string());
    EXPECT_EQ(driver_.openedDocuments().back().verb, "open");
    // A successful run unloads the window.
    EXPECT_FALSE(w.isLoaded());
  }
  // The report connection uses vg_DSN for both DSN and UID and an empty password.
  EXPECT_EQ(forms::instance<frm_rep_entregaunidad>().rep.Connect(),
            "DSN=" + ConfiVelquor::vg_DSN + ";UID=" + ConfiVelquor::vg_DSN + ";PWD=;DSQ=" + ConfiVelquor::vg_BaseDatos);
}

// A desktop without a program that opens the privacy notice: a box says so and where the file is,
// after the papers have printed; the window closes as after any run.
TEST_F(ReportesEntrega, ANoticeNoProgramOpensIsReportedWithItsPath) {
  // With the desktop unable to open files, the notice gives an exclamation box after the pass has
  // printed. That makes two boxes with the confirmation.
  driver_.desktop().openSucceeds = false;
  auto& w = abre("N");
  driver_.check(w.chk_reportes[0]);
  driver_.check(w.chk_reportes[3]);
  driver_.answer(forms::vbYes, kConfirma);
  const std::string aviso = (raiz.path() / "unidades" / "Aviso de Privacidad.pdf").string();
  driver_.expectBox("No hay en esta computadora un programa que abra el Aviso de Privacidad:\r\n" + aviso,
                    forms::vbExclamation);
  driver_.click(w.cmd_imprimir);
  EXPECT_EQ(trabajos(), std::vector<std::string>{"Pase de Salida N/2/502/0/0 Laser Ventas x1"});
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_EQ(driver_.openedDocuments().back().target, aviso);
  EXPECT_EQ(driver_.boxes().size(), 2u);
  EXPECT_FALSE(w.isLoaded());
}

// With no printers installed, one exclamation box covers all three papers. No printer dialog
// opens, each paper goes to a preview in tick order, and the notice is still opened.
TEST_F(ReportesEntrega, WithoutPrintersThePapersAreShownOnScreenAfterSayingSo) {
  vistas->installed.clear();
  auto& w = abre("N");
  for (int i = 0; i < 4; ++i) driver_.check(w.chk_reportes[i]);
  driver_.answer(forms::vbYes, kConfirma);
  driver_.expectBox(report::kNoPrintersNotice, forms::vbExclamation);
  driver_.click(w.cmd_imprimir);
  EXPECT_EQ(driver_.boxes().size(), 2u) << "said once for the three papers";
  EXPECT_EQ(vistas->dialogs, 0);
  EXPECT_TRUE(vistas->jobs.empty());
  std::vector<std::string> vistos;
  for (const auto& p : vistas->previews) vistos.push_back(p->title());
  EXPECT_EQ(vistos, (std::vector<std::string>{"Pase de Salida", "Ficha de Entrega", "Contrato de Adhesion"}));
  ASSERT_EQ(driver_.openedDocuments().size(), 1u);
  EXPECT_FALSE(w.isLoaded());
}

// Each missing template gets its own critical box and is skipped while the others print. The
// contract's message spells Adhesión with an accent, though its file name has none.
TEST_F(ReportesEntrega, AMissingTemplateIsReportedAndTheOthersPrint) {
  fs::remove(raiz.path() / "unidades" / "Pase de Salida.rpt");
  fs::remove(raiz.path() / "unidades" / "Contrato de Adhesion.rpt");
  auto& w = abre("N");
  driver_.check(w.chk_reportes[0]);
  driver_.check(w.chk_reportes[1]);
  driver_.check(w.chk_reportes[2]);
  driver_.answer(forms::vbYes, kConfirma);
  driver_.expectBox("El Pase de Salida No se encuentra en la Ruta. Comunicarse a Sistemas!!", forms::vbCritical);
  driver_.expectBox("El Reporte Contrato de Adhesión No se encuentra en la Ruta. Comunicarse a Sistemas!!",
                    forms::vbCritical);
  driver_.click(w.cmd_imprimir);
  EXPECT_EQ(trabajos(), std::vector<std::string>{"Ficha de Entrega N/2/502/0/0 Laser Ventas x1"});
  EXPECT_FALSE(w.isLoaded());
}

// A template with no parameters and no detail makes the run fail.
TEST_F(ReportesEntrega, AFailedRunShowsTheErrorAndKeepsTheWindow) {
  raiz.write("unidades/Ficha de Entrega.rpt", "<report><nada/></report>");
  auto& w = abre("N");
  driver_.check(w.chk_reportes[1]);
  driver_.answer(forms::vbYes, kConfirma);
  // The OK here answers the error box that follows the confirmation.
  driver_.answer(forms::vbOK);
  driver_.click(w.cmd_imprimir);
  EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
  EXPECT_TRUE(vistas->jobs.empty());
  // Unlike a successful run, a failed run leaves the window loaded and shown.
  EXPECT_TRUE(w.isShown());
}

// The installation's templates on a sold unit, new and used: each paper shows the unit's own data.
TEST_F(ReportesEntrega, TheTemplatesPrintTheUnitsPapers) {
  // These are the templates from the source tree's reports directory, not the fixture's.
  ConfiVelquor::vg_RutaReportes = std::string(ZEN_SOURCE_DIR) + "/reports";
  // The document catalogue rows give the delivery sheet the description "POLIZA DE SEGURO" for
  // document 1 and 2 references.
  Publico::vg_Conexion->execute(
      "INSERT INTO v_doctos (numero, descrip, tipo, status) VALUES (1, 'FACTURA ORIGINAL', 'E', 'A'),"
      " (2, 'POLIZA DE SEGURO', 'E', 'A')");
  struct Caso {
    const char* tipovta;
    std::int16_t numinv1;
    const char* serie;
  };
  // The new unit uses inventory 1 and the used unit inventory 2. The invoice number goes up by one
  // per case, so each case's rows stay apart.
  const Caso casos[] = {{"N", 1, "3KPA24AD5SE101001"}, {"U", 2, "KNAFK411AK5050501"}};
  std::int32_t factura = 5001;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipovta);
    vistas->jobs.clear();
    venta({.factura = factura, .tipovta = c.tipovta, .numinv1 = c.numinv1, .numinv2 = 501,
           .foliofiscal = "LEO-" + std::to_string(factura), .numplan = factura},
          {.numope = factura, .nombre = "JUAN PEREZ LOPEZ"}, c.serie);
    Publico::vg_Conexion->execute(
        "INSERT INTO v_pasesalida (tipovta, numinv1, numinv2, zentrolia, numfac, polseguro, seguro, gteventas, status)"
        " VALUES ($1, $2, 501, $3, $3, 884120, 'X', 'JORGE RAMIREZ SOTO', 'P')",
        {c.tipovta, c.numinv1, factura});
    Publico::vg_Conexion->execute(
        "INSERT INTO v_rdoc_p (tipovta, numinv1, numinv2, partida, numero, refer) VALUES ($1, $2, 501, 1, 1, 'REF-A'),"
        " ($1, $2, 501, 2, 2, 'POL-884120')",
        {c.tipovta, c.numinv1});
    Publico::vg_Conexion->execute(
        "INSERT INTO v_pedido (pedido, factura, tipovta, numinv1, numinv2, cliente, pneto, iva, total, localida)"
        " VALUES ($1, $1, $2, $3, 501, 'JUAN PEREZ LOPEZ', 284396.55, 45503.45, 329900, 1)",
        {factura, c.tipovta, c.numinv1});
    // abre sets 2, 502 and 8801; these assignments replace them with the numbers of the rows just
    // inserted, before the print click reads them.
    auto& w = abre(c.tipovta);
    w.vm_NumInv1 = c.numinv1;
    w.vm_NumInv2 = 501;
    w.vm_Factura = factura;
    // Only the three papers are ticked and not the notice at index 3, so exactly three jobs print.
    for (int i = 0; i < 3; ++i) driver_.check(w.chk_reportes[i]);
    driver_.answer(forms::vbYes, kConfirma);
    driver_.click(w.cmd_imprimir);
    ASSERT_EQ(vistas->jobs.size(), 3u);
    const std::string pase = vistas->jobs[0].document.pages.front().text();
    const std::string ficha = vistas->jobs[1].document.pages.front().text();
    const std::string contrato = vistas->jobs[2].document.pages.front().text();
    // The customer name, serial number and fiscal folio must appear on every paper.
    for (const std::string& texto : {pase, ficha, contrato}) {
      EXPECT_NE(texto.find("JUAN PEREZ LOPEZ"), std::string::npos) << texto;
      EXPECT_NE(texto.find(c.serie), std::string::npos) << texto;
      EXPECT_NE(texto.find("LEO-" + std::to_string(factura)), std::string::npos) << texto;
    }
    EXPECT_NE(pase.find("884120"), std::string::npos) << pase;
    EXPECT_NE(pase.find("JORGE RAMIREZ SOTO"), std::string::npos) << pase;
    EXPECT_NE(ficha.find("POLIZA DE SEGURO"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("POL-884120"), std::string::npos) << ficha;
    // The contract prints the order total 329900 with a thousands separator and two decimals.
    EXPECT_NE(contrato.find("329,900.00"), std::string::npos) << contrato;
    ++factura;
  }
}

}  // namespace
