// The reprint of a unit invoice's papers and the list of its invoice letters: the branch and
// invoice checks as the person leaves each box, each paper run with its entries (the invoice on the
// current printer by its unit's template, the exit pass with or without the signature, the
// delivery sheet), the letters listed and one previewed, the presets, a report that cannot run,
// and the installation's templates on a sold unit's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "delivery/frm_imp_doctos.h"
#include "delivery/frm_ver_cartas.h"
#include "platform/vb/strings.h"
#include "tests/delivery/mostrador.h"

namespace {

namespace fs = std::filesystem;

// Indexes into txt_numeros: box 0 holds the invoice number and box 1 the branch, as escribe and
// numero use them.
constexpr int kFactura = 0;
constexpr int kLocalidad = 1;

// A template that prints the invoice, branch and signature it was handed ("-" for no signature).
std::string papel(const std::string& titulo) {
  // The detail prints "{?Factura}/{?Localidad}/{?Firma}", so a run such as "1700/1/-" means
  // invoice 1700 at branch 1 with no signature handed over. The "-" comes from Firma's default
  // whenever the window leaves that parameter unset.
  return "<report title=\"" + titulo +
         "\"><parameter name=\"Factura\" type=\"integer\" default=\"0\"/>"
         "<parameter name=\"Localidad\" type=\"integer\" default=\"0\"/><parameter name=\"Firma\" default=\"-\"/>"
         "<detail height=\"6\"><text w=\"180\">{?Factura}/{?Localidad}/{?Firma}</text></detail></report>";
}

// The letter's template: its eight parameters, side by side.
constexpr const char* kCarta =
    "<report title=\"Carta Factura\"><parameter name=\"Num. Inventario\"/><parameter name=\"A Ttravez de\"/>"
    "<parameter name=\"Plazo (Meses)\" type=\"integer\"/><parameter name=\"Entregar Factura A:\"/>"
    "<parameter name=\"Nombre del Gerente\"/><parameter name=\"Puesto\"/>"
    "<parameter name=\"Factura\" type=\"integer\"/><parameter name=\"Localidad\" type=\"integer\"/>"
    "<detail height=\"6\"><text w=\"180\">{?Num. Inventario}|{?A Ttravez de}|{?Plazo (Meses)}|"
    "{?Entregar Factura A:}|{?Nombre del Gerente}|{?Puesto}|{?Factura}|{?Localidad}</text></detail></report>";

// A fixture for the reprint window and its letters list. It writes each paper's template under
// "unidades" with its file name as the report title, so a job's or a preview's title tells which
// file was loaded. It also adds one cancelled invoice and one used unit's invoice, and gives
// helpers to type into a box and leave it, read a box back as a number, add a letter, and read
// what each preview showed.
class Reimpresion : public zen::testing::Mostrador {
 protected:
  void SetUp() override {
    Mostrador::SetUp();
    for (const char* nombre : {"Impresion de Facturas Anteriores", "Impresion de Facturas Unidades Usadas",
                               "Pase de Salida", "Ficha de Entrega"})
      raiz.write(fs::path("unidades") / (std::string(nombre) + ".rpt"), papel(nombre));
    raiz.write("unidades/Carta Factura.rpt", kCarta);
    // Invoice 1600 is cancelled (status "C"). It is the cancelled case in the invoice check and
    // the only invoice with a letter in AnInvoiceWithoutLettersSaysSo.
    factura({.factura = 1600, .status = "C", .foliofiscal = "LEO-1600", .fechacan = "2024-06-05"});
    // Sale type "U" is what picks the used-units template once the invoice box is left. The unit
    // is inventory 2-700.
    factura({.factura = 1700, .tipovta = "U", .numinv1 = 2, .numinv2 = 700, .foliofiscal = "LEO-1700"});
  }

  // The presets are set on the instance before Show, so the window's load sees them. A zero means
  // no preset.
  frm_imp_doctos& abre(std::int16_t localidad = 0, std::int32_t numero = 0) {
    auto& w = forms::instance<frm_imp_doctos>();
    w.vLocalidad = localidad;
    w.vFactura = numero;
    forms::get<frm_imp_doctos>().Show();
    return w;
  }
  // The person types into a box and leaves it with Tab.
  void escribe(frm_imp_doctos& w, int caja, const std::string& texto) {
    // The box gets focus before the retype, so the Tab leaves that box and runs its check.
    driver_.focus(w.txt_numeros[caja]);
    driver_.retype(w.txt_numeros[caja], texto);
    driver_.pressTab(w);
  }
  static std::int32_t numero(frm_imp_doctos& w, int caja) {
    // A cleared box holds Null and reads as 0. That is how the tests see a rejected entry.
    const vb::Variant v = w.txt_numeros[caja].Value();
    return v.isNull() ? 0 : vb::CLng(v);
  }
  std::int32_t carta(std::int32_t numero, const std::string& entregara) {
    // Each letter is tied to branch 1 and the given invoice. It has an empty "atravez", a 24-month
    // term and used unit 7-1234. The database hands back the new folio.
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "INSERT INTO v_carfac (localidad, factura, tipovta, numinv1, numinv2, cliente, atravez, plazo, entregara,"
        " gerente, puesto) VALUES (1, $1, 'U', 7, 1234, 'MARIA GONZALEZ RUIZ', '', 24, $2, 'JORGE RAMIREZ SOTO',"
        " 'GERENTE DE VENTAS') RETURNING folio",
        {numero, entregara});
    return rs.value(0).toLong();
  }
  // What each preview showed: its title and its first page's text.
  std::vector<std::string> vistasPrevias() const {
    std::vector<std::string> out;
    // Only the first page's text is taken. The title is joined in so a single string names the
    // template too.
    for (const auto& p : vistas->previews) out.push_back(p->document().title + " " + p->document().pages.front().text());
    return out;
  }
};

TEST_F(Reimpresion, TheBranchMustExistAndBeActive) {
  // Branch 2 is blocked (status 'B'). Branch 99 has no row at all.
  sql("UPDATE v_locali SET status = 'B' WHERE clave = 2");
  struct Caso {
    const char* localidad;
    const char* aviso;
    int icono;
  };
  const Caso casos[] = {{"2", "La Localidad está Bloqueada", forms::vbCritical},
                        {"99", "La localidad no Existe", forms::vbInformation}};
  // With no presets both boxes start empty, and the fifth print button is already enabled.
  auto& w = abre();
  EXPECT_EQ(w.Caption(), "Impresión de Documentos");
  EXPECT_TRUE(w.cmd_printer[4].Enabled());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.localidad);
    // The box is expected before typing because the check runs as the box is left.
    driver_.expectBox(c.aviso, c.icono);
    escribe(w, kLocalidad, c.localidad);
    // A rejected branch is cleared, its name label stays empty, and focus returns to the branch
    // box.
    EXPECT_EQ(numero(w, kLocalidad), 0);
    EXPECT_EQ(w.lbl_ligas.Caption(), "");
    EXPECT_EQ(w.ActiveControl(), &w.txt_numeros[kLocalidad]);
  }
  escribe(w, kLocalidad, "1");
  EXPECT_EQ(w.lbl_ligas.Caption(), "AUTOMOTRIZ VELQUOR LEON");
  // A valid branch shows its name and sends focus on to the invoice box.
  EXPECT_EQ(w.ActiveControl(), &w.txt_numeros[kFactura]);
}

TEST_F(Reimpresion, TheInvoiceMustExistAtTheBranchAndBeActive) {
  struct Caso {
    const char* localidad;
    const char* factura;
    const char* aviso;
  };
  // With no branch no invoice exists, not even an active one.
  const Caso casos[] = {{"1", "1600", "Factura Cancelada."},
                        {"1", "1601", "La Factura no Existe."},
                        {"0", "1700", "La Factura no Existe."},
                        {"2", "1700", "La Factura no Existe."}};
  auto& w = abre();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.localidad) + " " + c.factura);
    escribe(w, kLocalidad, c.localidad);
    driver_.expectBox(c.aviso, forms::vbInformation);
    escribe(w, kFactura, c.factura);
    // A rejected invoice is cleared and focus stays in its box.
    EXPECT_EQ(numero(w, kFactura), 0);
    EXPECT_EQ(w.ActiveControl(), &w.txt_numeros[kFactura]);
  }
  escribe(w, kLocalidad, "1");
  escribe(w, kFactura, "1700");
  EXPECT_EQ(numero(w, kFactura), 1700);
  // An accepted invoice sends focus to the first print button.
  EXPECT_EQ(w.ActiveControl(), &w.cmd_printer[0]);
}

TEST_F(Reimpresion, ANewBranchNeedsItsInvoiceTypedAgain) {
  auto& w = abre();
  escribe(w, kLocalidad, "1");
  escribe(w, kFactura, "1700");
  driver_.focus(w.txt_numeros[kLocalidad]);
  // No Tab is pressed yet. Changing the branch text alone already empties the branch's name and
  // the invoice box.
  driver_.retype(w.txt_numeros[kLocalidad], "2");
  EXPECT_EQ(w.lbl_ligas.Caption(), "");
  EXPECT_EQ(numero(w, kFactura), 0);
  driver_.pressTab(w);
  EXPECT_EQ(w.lbl_ligas.Caption(), "AUTOMOTRIZ VELQUOR IRAPUATO");

  // Nothing prints without an invoice.
  driver_.expectBox("Falta Información...", forms::vbInformation);
  // The exit pass with no invoice only shows the message and sends focus back to the invoice box.
  // No preview is made.
  driver_.click(w.cmd_printer[2]);
  EXPECT_EQ(w.ActiveControl(), &w.txt_numeros[kFactura]);
  EXPECT_TRUE(vistas->previews.empty());
}

TEST_F(Reimpresion, AUsedUnitsInvoiceGoesToTheCurrentPrinterOnItsTemplate) {
  auto& w = abre();
  escribe(w, kLocalidad, "1");
  escribe(w, kFactura, "1700");
  // The invoice button prints straight away. It makes one job on the current printer ("Laser
  // Ventas") with no print dialog and no preview, and the window stays open.
  driver_.click(w.cmd_printer[0]);
  ASSERT_EQ(vistas->jobs.size(), 1u);
  EXPECT_EQ(vistas->jobs[0].document.title, "Impresion de Facturas Unidades Usadas");
  EXPECT_TRUE(vistas->jobs[0].document.pages.front().hasRun("1700/1/-"));
  EXPECT_EQ(vistas->jobs[0].printer.DeviceName, "Laser Ventas");
  EXPECT_EQ(vistas->dialogs, 0);
  // Each parameter reads back as "name;value;true". Slot 0 holds the invoice and slot 1 the
  // branch.
  EXPECT_EQ(w.Rep.ParameterFields(0), "Factura;1700;true");
  EXPECT_EQ(w.Rep.ParameterFields(1), "Localidad;1;true");
  EXPECT_TRUE(vistas->previews.empty());
  EXPECT_TRUE(w.isShown());
}

TEST_F(Reimpresion, OnlyTheGeneralManagerSignsTheExitPass) {
  auto& w = abre();
  escribe(w, kLocalidad, "1");
  escribe(w, kFactura, "1700");
  // The first signature option is the one checked when the window opens.
  EXPECT_TRUE(w.opt_catalogos[0].Value());
  const char* firmas[] = {"G", "-", "-", "-", "-"};  // General, Ventas, Crédito, Administrativo, Ninguno
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(w.opt_catalogos[i].Caption());
    // The previews are cleared on each pass, so each click should leave exactly one preview.
    vistas->previews.clear();
    driver_.click(w.opt_catalogos[i]);
    driver_.click(w.cmd_printer[2]);
    EXPECT_EQ(vistasPrevias(), std::vector<std::string>{"Pase de Salida 1700/1/" + std::string(firmas[i])});
    // Only the first option fills slot 2 with "G". Every other option leaves the slot empty, so
    // the template prints its "-".
    EXPECT_EQ(w.Rep.ParameterFields(2), i == 0 ? "Firma;G;true" : "");
  }
  vistas->previews.clear();
  // The delivery sheet is previewed, not printed. No job is ever made in this test.
  driver_.click(w.cmd_printer[3]);
  EXPECT_EQ(vistasPrevias(), std::vector<std::string>{"Ficha de Entrega 1700/1/-"});
  EXPECT_TRUE(vistas->jobs.empty());
}

TEST_F(Reimpresion, PresetsCheckTheBranchButNotTheInvoice) {
  // The invoice is of a used unit, but no sale type is known until its box is left.
  auto& w = abre(1, 1700);
  EXPECT_EQ(w.lbl_ligas.Caption(), "AUTOMOTRIZ VELQUOR LEON");
  EXPECT_EQ(numero(w, kLocalidad), 1);
  EXPECT_EQ(numero(w, kFactura), 1700);
  driver_.click(w.cmd_printer[0]);
  ASSERT_EQ(vistas->jobs.size(), 1u);
  EXPECT_EQ(vistas->jobs[0].document.title, "Impresion de Facturas Anteriores");
  EXPECT_TRUE(vistas->jobs[0].document.pages.front().hasRun("1700/1/-"));
}

TEST_F(Reimpresion, AReportThatCannotRunIsShownAndTheWindowStays) {
  // Button 3 now has no template file. Button 0's template queries a table that does not exist.
  fs::remove(raiz.path() / "unidades" / "Ficha de Entrega.rpt");
  raiz.write("unidades/Impresion de Facturas Unidades Usadas.rpt",
             "<report><query>SELECT nada FROM ninguna_tabla</query></report>");
  auto& w = abre();
  escribe(w, kLocalidad, "1");
  escribe(w, kFactura, "1700");
  for (int boton : {3, 0}) {
    SCOPED_TRACE(boton);
    // An OK answer is queued before each click so the error box closes itself.
    driver_.answer(forms::vbOK);
    driver_.click(w.cmd_printer[boton]);
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_EQ(driver_.lastBox().title, "Velquor");
    EXPECT_TRUE(w.isShown());
    EXPECT_EQ(numero(w, kFactura), 1700);
  }
  // After the loop the last box is button 0's. Its prompt tells that the data could not be read.
  EXPECT_NE(driver_.lastBox().prompt.find("No se pudieron leer los datos"), std::string::npos)
      << driver_.lastBox().prompt;
  EXPECT_TRUE(vistas->previews.empty());
  EXPECT_TRUE(vistas->jobs.empty());
}

TEST_F(Reimpresion, AnInvoiceWithoutLettersSaysSo) {
  // The only letter belongs to invoice 1600, so invoice 1700 has none.
  carta(1600, "BANCO DEL BAJIO, S.A.");
  auto& w = abre();
  escribe(w, kLocalidad, "1");
  escribe(w, kFactura, "1700");
  driver_.expectBox("No existen Cartas Facturas para esta Factura", forms::vbInformation);
  driver_.click(w.cmd_printer[1]);
  EXPECT_TRUE(w.isShown());
}

TEST_F(Reimpresion, TheLettersOfAnInvoiceAbove16BitsAreListed) {
  // Invoice 40000 and inventory 70000 lie above 32767, the largest 16-bit value. Both must still
  // reach the list intact.
  factura({.factura = 40000, .numinv2 = 70000, .foliofiscal = "LEO-40000"});
  const std::int32_t folio = carta(40000, "BANCO DEL BAJIO, S.A.");
  // The letter of 1700 must not show in the list for 40000.
  carta(1700, "KIA FINANCE MEXICO");
  auto& w = abre();
  escribe(w, kLocalidad, "1");
  escribe(w, kFactura, "40000");
  bool mostrada = false;
  // The handler runs when the list opens modally. mostrada proves it did run.
  driver_.onModal<frm_ver_cartas>([&](frm_ver_cartas& l) {
    mostrada = true;
    // The list gets the invoice and branch the reprint window checked.
    EXPECT_EQ(l.Fact, 40000);
    EXPECT_EQ(l.Loc, 1);
    ASSERT_EQ(l.TDBList1.rowCount(), 1);
    EXPECT_EQ(l.TDBList1.cellText(0, 0), std::to_string(folio));
    EXPECT_EQ(l.TDBList1.cellText(0, 3), "40000");
    driver_.close(l);
  });
  driver_.click(w.cmd_printer[1]);
  EXPECT_TRUE(mostrada);
}

// The letters list, opened from the reprint as the person opens it.
TEST_F(Reimpresion, ALetterIsListedAndItsDoubleClickPreviewsIt) {
  const std::int32_t folio = carta(1700, "BANCO DEL BAJIO, S.A.");
  auto& w = abre();
  escribe(w, kLocalidad, "1");
  escribe(w, kFactura, "1700");
  driver_.onModal<frm_ver_cartas>([&](frm_ver_cartas& l) {
    EXPECT_EQ(l.Caption(), "Relación de Cartas Facturas");
    std::vector<std::string> titulos;
    // The list has four columns: folio, client, delivered to, and invoice.
    for (int i = 0; i < 4; ++i) titulos.push_back(l.TDBList1.ColumnCaption(i));
    EXPECT_EQ(titulos, (std::vector<std::string>{"Carta Factura", "Cliente", "Entregada a:", "Factura"}));
    ASSERT_EQ(l.TDBList1.rowCount(), 1);
    std::vector<std::string> fila;
    for (int i = 0; i < 4; ++i) fila.push_back(l.TDBList1.cellText(0, i));
    EXPECT_EQ(fila, (std::vector<std::string>{std::to_string(folio), "MARIA GONZALEZ RUIZ", "BANCO DEL BAJIO, S.A.",
                                              "1700"}));

    // No row reached yet: nothing.
    driver_.dblClick(l.TDBList1);
    EXPECT_TRUE(vistas->previews.empty());

    // Once row 0 is reached, the double click fills the letter template's eight parameters in its
    // own order and previews it.
    driver_.choose(l.TDBList1, 0);
    driver_.dblClick(l.TDBList1);
    std::vector<std::string> entradas;
    for (int i = 0; i < 8; ++i) entradas.push_back(l.rep.ParameterFields(i));
    // The inventory is built from sale type, a two-digit unit group and the number. U, 7 and 1234
    // give "U-07-1234". The empty "atravez" passes as an empty value.
    EXPECT_EQ(entradas, (std::vector<std::string>{
                            "Num. Inventario;U-07-1234;true", "A Ttravez de;;true", "Plazo (Meses);24;true",
                            "Entregar Factura A:;BANCO DEL BAJIO, S.A.;true", "Nombre del Gerente;JORGE RAMIREZ SOTO;true",
                            "Puesto;GERENTE DE VENTAS;true", "Factura;1700;true", "Localidad;1;true"}));
    EXPECT_EQ(vistasPrevias(), std::vector<std::string>{"Carta Factura U-07-1234||24|BANCO DEL BAJIO, S.A.|JORGE "
                                                        "RAMIREZ SOTO|GERENTE DE VENTAS|1700|1"});
    driver_.close(l);
  });
  driver_.click(w.cmd_printer[1]);
  // Once the list closes, the letter's preview is the only one left.
  EXPECT_EQ(vistas->previews.size(), 1u);
}

TEST_F(Reimpresion, ALetterDeletedMeanwhileOrNoneAtAllShowsNothing) {
  carta(1700, "BANCO DEL BAJIO, S.A.");
  // The list is opened by itself with its invoice and branch set by hand, not from the reprint
  // window.
  auto& l = forms::instance<frm_ver_cartas>();
  l.Fact = 1700;
  l.Loc = 1;
  forms::get<frm_ver_cartas>().Show();
  driver_.choose(l.TDBList1, 0);
  // Every letter is deleted after the row is chosen. The double click then finds nothing and says
  // nothing.
  sql("DELETE FROM v_carfac");
  driver_.dblClick(l.TDBList1);
  EXPECT_TRUE(vistas->previews.empty());
  EXPECT_TRUE(driver_.boxes().empty());
  l.Unload();

  // Letters gone between the reprint's look and the list's.
  l.Fact = 1700;
  // Showing the list for an invoice with no letters gives this message and leaves it empty.
  driver_.expectBox("No se encontraron Cartas Facturas", forms::vbInformation);
  forms::get<frm_ver_cartas>().Show();
  EXPECT_EQ(l.TDBList1.rowCount(), 0);
}

// The installation's templates on sold units, new and used: each paper shows the sale's own data.
TEST_F(Reimpresion, TheTemplatesPrintTheSalesPapers) {
  // The installation's own templates are read from the source tree's reports folder.
  ConfiVelquor::vg_RutaReportes = std::string(ZEN_SOURCE_DIR) + "/reports";
  // Two active delivery documents exist. The delivery sheet lists the unit's references against
  // them.
  sql("INSERT INTO v_doctos (numero, descrip, tipo, status) VALUES (1, 'FACTURA ORIGINAL', 'E', 'A'),"
      " (2, 'POLIZA DE SEGURO', 'E', 'A')");
  struct Caso {
    std::int32_t factura;
    const char* tipovta;
    std::int16_t numinv1;
    const char* serie;
    const char* plantilla;
    const char* clase;
  };
  // One new and one used unit. Each has its serial, the title its invoice template must carry, and
  // the class text printed on it.
  const Caso casos[] = {{5001, "N", 1, "3KPA24AD5SE101001", "Factura de Unidad Nueva", "VEHÍCULO NUEVO"},
                        {5002, "U", 2, "KNAFK411AK5050501", "Factura de Unidad Usada", "VEHÍCULO USADO"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipovta);
    // Jobs and previews are cleared per case, so the indexes below count only this sale's papers.
    vistas->jobs.clear();
    vistas->previews.clear();
    venta({.factura = c.factura, .tipovta = c.tipovta, .numinv1 = c.numinv1, .numinv2 = 501,
           .foliofiscal = "LEO-" + std::to_string(c.factura), .numplan = c.factura},
          {.numope = c.factura, .nombre = "JUAN PEREZ LOPEZ"}, c.serie);
    // The order's total of 329900 is what the invoice must print as "329,900.00".
    sql("INSERT INTO v_pedido (pedido, factura, tipovta, numinv1, numinv2, cliente, pneto, iva, total, localida)"
        " VALUES ($1, $1, $2, $3, 501, 'JUAN PEREZ LOPEZ', 284396.55, 45503.45, 329900, 1)",
        {c.factura, c.tipovta, c.numinv1});
    // The exit pass row holds policy 884120, which the pass must print.
    sql("INSERT INTO v_pasesalida (tipovta, numinv1, numinv2, zentrolia, numfac, polseguro, seguro, gteventas, status)"
        " VALUES ($1, $2, 501, $3, $3, 884120, 'X', 'JORGE RAMIREZ SOTO', 'P')",
        {c.tipovta, c.numinv1, c.factura});
    // The unit's two document entries. The delivery sheet must show "POL-884120".
    sql("INSERT INTO v_rdoc_p (tipovta, numinv1, numinv2, partida, numero, refer) VALUES ($1, $2, 501, 1, 1, 'REF-A'),"
        " ($1, $2, 501, 2, 2, 'POL-884120')",
        {c.tipovta, c.numinv1});
    // The letter gives a 36-month term. The template writes it as "36 meses".
    sql("INSERT INTO v_carfac (localidad, factura, tipovta, numinv1, numinv2, cliente, atravez, plazo, entregara,"
        " gerente, puesto) VALUES (1, $1, $2, $3, 501, 'JUAN PEREZ LOPEZ', 'BANCO DEL BAJIO', 36,"
        " 'BANCO DEL BAJIO, S.A.', 'JORGE RAMIREZ SOTO', 'GERENTE DE VENTAS')",
        {c.factura, c.tipovta, c.numinv1});

    auto& w = abre();
    escribe(w, kLocalidad, "1");
    escribe(w, kFactura, std::to_string(c.factura));
    // Invoice, exit pass, delivery sheet, then the letter. The three previews therefore come as
    // pass, sheet, letter.
    driver_.click(w.cmd_printer[0]);
    driver_.click(w.cmd_printer[2]);
    driver_.click(w.cmd_printer[3]);
    driver_.onModal<frm_ver_cartas>([&](frm_ver_cartas& l) {
      driver_.choose(l.TDBList1, 0);
      driver_.dblClick(l.TDBList1);
      driver_.close(l);
    });
    driver_.click(w.cmd_printer[1]);
    ASSERT_EQ(vistas->jobs.size(), 1u);
    ASSERT_EQ(vistas->previews.size(), 3u);

    const report::Document& factura = vistas->jobs[0].document;
    EXPECT_EQ(factura.title, c.plantilla);
    const std::string impresa = factura.pages.front().text();
    for (const std::string& dato : {std::string("JUAN PEREZ LOPEZ"), std::string(c.serie), std::string(c.clase),
                                    "LEO-" + std::to_string(c.factura), std::string("329,900.00")})
      EXPECT_NE(impresa.find(dato), std::string::npos) << dato << "\n" << impresa;

    // The exit pass and the delivery sheet by invoice and branch.
    const std::string pase = vistas->previews[0]->document().pages.front().text();
    const std::string ficha = vistas->previews[1]->document().pages.front().text();
    EXPECT_NE(pase.find("884120"), std::string::npos) << pase;
    EXPECT_NE(pase.find("JUAN PEREZ LOPEZ"), std::string::npos) << pase;
    EXPECT_NE(ficha.find("POL-884120"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("LEO-" + std::to_string(c.factura)), std::string::npos) << ficha;

    // The letter's paragraph wraps: its lines read as one text.
    std::string carta = vistas->previews[2]->document().pages.front().text();
    // Newlines become blanks so phrases that the paragraph wraps can be found whole.
    std::replace(carta.begin(), carta.end(), '\n', ' ');
    EXPECT_EQ(vistas->previews[2]->document().title, "Carta Factura");
    for (const std::string& dato :
         {std::string(c.tipovta) + "-0" + std::to_string(c.numinv1) + "-501", std::string("JUAN PEREZ LOPEZ"),
          std::string(c.serie), std::string("BANCO DEL BAJIO, S.A."), std::string("36 meses"),
          std::string("JORGE RAMIREZ SOTO"), std::string("GERENTE DE VENTAS"),
          "factura No. " + std::to_string(c.factura)})
      EXPECT_NE(carta.find(dato), std::string::npos) << dato << "\n" << carta;
    // The window is unloaded so the next case opens it again with its boxes empty.
    w.Unload();
  }
}

}  // namespace
