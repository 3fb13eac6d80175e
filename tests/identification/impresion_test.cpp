// Printing the record of each window of the visiting foreigner and the legal entities: the
// report control takes the window's template, the plan and the company's name, and the template
// renders the customer's rows.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/confi_velquor.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "identification/frm_cedula_fideicomiso.h"
#include "identification/frm_cedula_fisica_extranjera.h"
#include "identification/frm_cedula_moral.h"
#include "identification/frm_cedula_moral_publico.h"
#include "identification/frm_cedula_orginternacional.h"
#include "platform/report/output.h"
#include "tests/identification/entidades.h"
#include "tests/report/report_test_support.h"
#include "tests/support/reportes_grabados.h"

namespace {

using namespace identification;
using zen::testing::Entidades;

class ImpresionCedulas : public Entidades {
 protected:
  void SetUp() override {
    Entidades::SetUp();
    // vistas_ points into the output that reportes_ records, so it must be set after emplace and
    // is not valid once TearDown resets reportes_; every preview a window opens during the test
    // lands in its previews list.
    vistas_ = &reportes_.emplace().salida();
    // The company name is written to the table and then reloaded through Trae(1); without the
    // reload the Empresa formula checked in imprime would not carry this name.
    database_.exec("UPDATE daempres SET razonsoc = 'GRUPO AUTOMOTRIZ DEL BAJIO'");
    Publico::vg_Empresa->Trae(1);
  }
  void TearDown() override {
    // Resets the recorder before the base teardown, in the reverse of the order SetUp built them.
    reportes_.reset();
    Entidades::TearDown();
  }

 public:
  // Prints the window W of row kind `tipo` and answers what its preview shows.
  template <class W>
  std::string imprime(const std::string& tipo, const std::string& plantilla, const std::string& titulo) {
    // Inside the open window it clicks the second ribbon button, then checks what the report
    // control was given: the template under the reports path, the title, the plan 1007 as the
    // first parameter and the company name as the second formula.
    abre<W>(tipo, [&](W& w) {
      driver_.click(w.SSRibbon1[1]);
      EXPECT_EQ(w.rep.ReportFileName(), ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\" + plantilla);
      EXPECT_EQ(w.rep.WindowTitle(), titulo);
      EXPECT_EQ(w.rep.ParameterFields(0), "Numope;1007;true");
      EXPECT_EQ(w.rep.Formulas(1), "Empresa='GRUPO AUTOMOTRIZ DEL BAJIO'");
    });
    // With no preview it answers an empty string, so every text check in the test fails and prints
    // what was searched for.
    if (vistas_->previews.empty()) return "";
    const auto pdf = carpeta_.path() / "cedula.pdf";
    // Only the newest preview is exported and read back as text.
    vistas_->previews.back()->exportPdf(pdf);
    return reporttest::pdfText(pdf);
  }

 protected:
  reporttest::RecordingOutput* vistas_ = nullptr;
  reporttest::TempFolder carpeta_;

 private:
  std::optional<zen::testing::ReportesGrabados> reportes_;
};

TEST_F(ImpresionCedulas, EachWindowPrintsItsTemplateWithTheCustomerAndTheCompany) {
  struct Caso {
    const char* tipo;
    // The tipoformato value stored with the customer's row for this window kind.
    std::int16_t formato;
    std::function<std::string(ImpresionCedulas&)> imprime;
  } casos[] = {
      {"V", 6, [](ImpresionCedulas& t) {
         return t.imprime<frm_cedula_fisica_extranjera>("V", "Cedula Cliente Fisica Extrajera Visitante.rpt",
                                                        "Cédula de Clientes Persona Física Extranjera con residencia "
                                                        "visitante");
       }},
      {"M", 1, [](ImpresionCedulas& t) {
         return t.imprime<frm_cedula_moral>("M", "Cedula Cliente Persona Moral.rpt", "Cédula de Clientes");
       }},
      {"E", 2, [](ImpresionCedulas& t) {
         return t.imprime<frm_cedula_orginternacional>("E", "Cedula Cliente Embajada.rpt",
                                                       "Cédula de Clientes Embajada");
       }},
      {"P", 3, [](ImpresionCedulas& t) {
         return t.imprime<frm_cedula_moral_publico>("P", "Cedula Cliente Moral Derecho Publico.rpt",
                                                    "Cédula de Clientes Persona Moral de Derecho Público");
       }},
      {"I", 4, [](ImpresionCedulas& t) {
         return t.imprime<frm_cedula_fideicomiso>("I", "Cedula Cliente Fideicomiso.rpt",
                                                  "Cédula de Clientes Persona Moral Fideicomiso");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    // Clears plan 1007 before each case so that rows from the previous window kind cannot show in
    // this one's print.
    database_.exec("DELETE FROM v_cedulaclientes WHERE numope = 1007");
    fila({.numope = 1007, .tipocli = c.tipo, .tipoformato = c.formato,
          .columnas = {{"cvecli", "000105"}, {"razonsoc", "AUTOS DEL BAJIO SA DE CV"}, {"beneficiario", "N"}}});
    // Only the legal entities get a representative row; the visiting foreigner "V" has none, which
    // is why the name check below is skipped for it.
    if (std::string(c.tipo) != "V")
      filaApoderado({{"nombre", "ANA"}, {"appat", "RUIZ"}, {"apmat", "SOTO"}, {"razonsoc", "ANA RUIZ SOTO"},
                     {"certificadocons", "S"}});
    const std::string texto = c.imprime(*this);
    // The company name comes from the formula, the customer's name from the row and the plan
    // number from the parameter, so one search checks each input.
    for (const char* visto : {"GRUPO AUTOMOTRIZ DEL BAJIO", "AUTOS DEL BAJIO SA DE CV", "Zentrolia No. 1007"})
      EXPECT_NE(texto.find(visto), std::string::npos) << visto << "\n" << texto;
    if (std::string(c.tipo) != "V") {
      EXPECT_NE(texto.find("ANA RUIZ SOTO"), std::string::npos) << texto;
    }
  }
}

}  // namespace
