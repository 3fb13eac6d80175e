/*
 * Shares one window layout between the model and colour catalogues through the abstract
 * CatalogoImpreso. The base class builds the year box, the model list and the buttons, and on load
 * it puts the current model year in the box and lists that year's models. Modelos and Colores
 * supply the Enter and Imprime actions. Colores also reacts to a click on a model: it parses the
 * chosen line into Anio and Modelo, lists that model's colours, and later passes the same two
 * values to its report.
 */
#include "catalogs/catalogos_impresos.h"

#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "core/sql_utils.h"
#include "platform/vb/strings.h"

namespace {

// Blank or all-space text becomes Null rather than 0, so an empty year box matches no row.
// Otherwise the number Val reads is cut to 32 bits, so "26" gives 26.
vb::Variant Numero(const std::string& texto) {
  return vb::Trim(texto).empty() ? vb::Variant(vb::Null) : vb::Variant(static_cast<std::int32_t>(vb::Val(texto)));
}

}  // namespace

CatalogoImpreso::CatalogoImpreso(std::string nombre, std::string titulo) : Form(std::move(nombre)) {
  Caption(std::move(titulo));
  MDIChild(true);
  Width(5400);
  Height(5400);
  grid(8, 4);
  lbl_anio.place(0, 0);
  // The year box holds the model-year number the window opens with (the year minus 2000).
  txt_numeros.Format("#0;#0").MinValue(-99).MaxValue(99).place(0, 1);
  lbl_modelos.place(1, 0, 1, 4);
  models.place(2, 0, 3, 4);
  Command1.Enabled(false).place(7, 0);
  Command2.Enabled(false).place(7, 1);
  Command3.place(7, 2);
  Command4.Cancel(true).place(7, 3);

  // Return is swallowed by setting keyAscii to 0, and it then relists the models of the typed
  // year.
  txt_numeros.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) {
      keyAscii = 0;
      Enter();
    }
  });
  Command3.Click = core::Protegido([this] { Imprime(); });
  Command4.Click = [this] { Unload(); };
}

void CatalogoImpreso::Form_Load() {
  Publico::CentraForma(*this);
  core::Protegido([this] {
    // The year minus 2000 gives the two digits that follow the "Año 20" label.
    txt_numeros.Value(core::Hoy().year() - 2000);
    Rellenar();
  })();
}

void CatalogoImpreso::Rellenar() {
  SQL_utils::AgregaSQL("Select NUMERO,CLAVE,DESCRIP from V_MODELO where numero = $1 order by numero, clave");
  // The year goes in as the parameter built by Numero, so an empty box compares numero with Null
  // and lists nothing.
  SQL_utils::EjecutaSQL("", {Numero(txt_numeros.Text())});
  while (SQL_utils::SiguienteRenglon())
    models.AddItem(SQL_utils::Campo(1) + "-" + SQL_utils::Campo(2) + " - " + SQL_utils::Campo(3));
}

Modelos::Modelos() : CatalogoImpreso("Modelos", "Catálogo de Modelos") {}

void Modelos::Enter() {
  // The list is cleared first because Rellenar only appends. The first model is then selected if
  // the year has any.
  models.Clear();
  Rellenar();
  if (models.ListCount() > 0) models.ListIndex(0);
}

void Modelos::Imprime() {
  Reporte.WindowTitle("Catálogo de Modelos");
  Reporte.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\catmod.rpt");
  // The parameter text is name, value and flag joined by ";", with the value taken from the year
  // box as it reads.
  Reporte.ParameterFields(0, "Año;" + txt_numeros.Text() + ";true");
  Reporte.PrintReport();
}

Colores::Colores() : CatalogoImpreso("Colores", "Catálogo de Colores") {
  Height(7200);
  grid(11, 4);
  lbl_colores.place(5, 0, 1, 4);
  lst_colores.place(6, 0, 3, 4);
  // Colores has no add or modify buttons; it moves Print and Exit below the colour list in its
  // taller grid.
  Command1.Visible(false);
  Command2.Visible(false);
  Command3.place(10, 2);
  Command4.place(10, 3);
  models.Click = core::Protegido([this] { EligeModelo(); });
}

void Colores::Enter() {
  models.Clear();
  // Old colours belong to a model of the previous year, so they are emptied too.
  lst_colores.Clear();
  Rellenar();
  if (models.ListCount() > 0) models.ListIndex(0);
}

void Colores::EligeModelo() {
  // With nothing selected it returns, so Anio, Modelo and the colour list keep the previous
  // choice.
  if (models.ListCount() == 0 || models.ListIndex() < 0) return;
  // "19-ABC - SEDAN": the year before the first "-", the code up to the next one.
  const std::string linea = models.List(models.ListIndex());
  const std::size_t guion = linea.find('-');
  // For "19-ABC - SEDAN", guion is 2, Anio is "19", resto is "ABC - SEDAN" and Modelo is "ABC". A
  // line with no "-" gives the whole line as Anio and an empty Modelo.
  Anio = vb::Trim(linea.substr(0, guion));
  const std::string resto = guion == std::string::npos ? std::string() : linea.substr(guion + 1);
  Modelo = vb::Trim(resto.substr(0, resto.find('-')));
  lst_colores.Clear();
  SQL_utils::AgregaSQL("Select CLAVE,TIPO,DESCRIP from V_colore where cvemod = $1");
  SQL_utils::AgregaSQL(" and nummod = $2 order by TIPO, CLAVE");
  // The model code is sent as text; the year goes through Numero, so an empty Anio is sent as
  // Null.
  SQL_utils::EjecutaSQL("", {Modelo, Numero(Anio)});
  while (SQL_utils::SiguienteRenglon())
    lst_colores.AddItem(SQL_utils::Campo(1) + "-" + SQL_utils::Campo(2) + " - " + SQL_utils::Campo(3));
}

void Colores::Imprime() {
  Reporte.WindowTitle("Catálogo de Colores");
  Reporte.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\catcol.rpt");
  // These are the values of the model chosen last, and both are empty if none has been chosen.
  Reporte.ParameterFields(0, "CMODELO;" + Modelo + ";true");
  Reporte.ParameterFields(1, "NUMMOD;" + Anio + ";true");
  Reporte.PrintReport();
}
