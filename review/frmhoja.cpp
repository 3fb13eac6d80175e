/*
 * A financing application for a natural person: the constructor lays out the header, the six pages
 * of SSTab1 and the buttons, fixes the tab order and wires each event, most of them through
 * core::Protegido so that an error in a handler is shown rather than thrown. Form_Load fills the
 * fixed choice lists, the salespeople the signed-in one promotes and the distributor. The
 * applicant is looked up by key or by the start of the name, the model by description or key into
 * the masked box (two characters of number, then the key), and the version is checked against that
 * model. A page change puts the focus on that page's first field, and the two print buttons
 * preview one side of the application whose number is in num_catalogos[kNumero].
 */
#include "review/frmhoja.h"

#include <cctype>
#include <exception>
#include <string>

#include "catalogs/v_presen.h"
#include "core/aviso.h"
#include "core/formas.h"
#include "core/frm_views.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/sql_utils.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The focus to `control` when a person could put it there (the load runs the model's checks
// while another page is in front).
void Enfoca(forms::Control& control) {
  if (control.canTakeFocus()) control.SetFocus();
}

// Every typed letter becomes upper case.
void Mayusculas(int& keyAscii) {
  // Only ASCII a to z are changed; accented letters, digits and signs pass as typed.
  if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii = std::toupper(keyAscii);
}

}  // namespace

frmhoja::frmhoja() : Form("frmhoja") {
  Caption("Solicitud Financiera (Persona Física)");
  KeyPreview(true);
  Width(18000);
  Height(10500);
  grid(3, 8);
  DisenaEncabezado();
  // The tab control takes the whole middle row, all eight columns, with its own 4 by 1 grid for
  // the pages.
  SSTab1.TabsPerRow(6).grid(4, 1).place(1, 0, 1, 8);
  DisenaSolicitante();
  DisenaOcupacion();
  DisenaBancos(fraCuenta, fraCredito, false);
  DisenaPersonales();
  DisenaConyuge();
  DisenaOperacion();
  Command1.place(2, 1);
  Eliminar.place(2, 2);
  Cara_A.place(2, 3);
  Cara_B.place(2, 4);
  Command2.place(2, 6);
  // The single controls stand beside the fields they belong to; the buttons come last.
  txt_cliente.TabIndex(opt_cotiza[kOtro].TabIndex() + 1);
  cmb_cliente.TabIndex(txt_cliente.TabIndex() + 1);
  Label89.TabIndex(fecha[kAnio].TabIndex() + 1);
  msk_model.TabIndex(Label89.TabIndex() + 1);
  models.TabIndex(msk_model.TabIndex() + 1);
  // All five buttons get the same large index, so every field, whatever its own index, comes
  // before them.
  for (forms::CommandButton* b : {&Command1, &Eliminar, &Cara_A, &Cara_B, &Command2}) b->TabIndex(1 << 20);

  Command1.Click = core::Protegido([this] { Guarda(); });
  Eliminar.Click = core::Protegido([this] { Elimina(); });
  Command2.Click = [this] { Unload(); };
  Cara_A.Click = core::Protegido([this] { Imprime("Solicitud lado acreditado.rpt"); });
  Cara_B.Click = core::Protegido([this] { Imprime("Solicitud lado aval_conyuge.rpt"); });
  // Only leaving the number field (kNumero) loads; the other members of num_catalogos do nothing
  // on LostFocus.
  num_catalogos.LostFocus = core::Protegido([this](int index) {
    if (index == kNumero) Carga();
  });
  SSTab1.Click = core::Protegido([this](int anterior) { Pagina(anterior); });
  SSTab2.Click = core::Protegido([this](int anterior) { PaginaConyuge(anterior); });
  opt_cotiza.Click = core::Protegido([this](int index) { Opcion(index); });
  txt_cliente.KeyPress = [](int& keyAscii) { Mayusculas(keyAscii); };
  cmb_cliente.KeyPress = [](int& keyAscii) { Mayusculas(keyAscii); };
  txt_cata.KeyPress = [](int /*index*/, int& keyAscii) { Mayusculas(keyAscii); };
  msk_model.KeyPress = [](int& keyAscii) { Mayusculas(keyAscii); };
  // Typing a new key empties the name box and its list, so matches for the previous key are not
  // offered.
  txt_cliente.Change = [this] {
    cmb_cliente.Text("");
    cmb_cliente.Clear();
  };
  txt_cliente.LostFocus = core::Protegido([this] { BuscaClave(); });
  cmb_cliente.DropDown = core::Protegido([this] { BuscaNombre(); });
  cmb_cliente.Click = core::Protegido([this] { EligeNombre(); });
  cmb_solicitud.Click = core::Protegido([this](int index) { TipoAuto(index); });
  models.DropDown = core::Protegido([this] { BuscaModelos(); });
  models.Click = core::Protegido([this] { EligeModelo(); });
  msk_model.LostFocus = core::Protegido([this] { ValidaModelo(); });
  txt_cata.Change = [this](int /*index*/) { lbl_ligas[1].Caption(""); };
  txt_cata.KeyDown = core::Protegido([this](int /*index*/, int& keyCode, int /*shift*/) { ListaVersiones(keyCode); });
  txt_cata.LostFocus = core::Protegido([this](int /*index*/) { ValidaVersion(); });
}

// ---------------------------------------------------------------------------------------------
// Opening and closing.

void frmhoja::Form_Load() {
  // The whole load runs as one protected block: an error is shown and the lists after it stay
  // unfilled.
  core::Protegido([this] {
    Publico::CentraForma(*this);
    fecha[kFechaSolicitud].Value(forms::Now().dateOnly());
    // Lists 0 and 8 are the first fields of the applicant's page and of the spouse's general page.
    for (int i : {0, 8}) {
      cmb_solicitud[i].AddItem("PERSONA FISICA");
      cmb_solicitud[i].AddItem("PERSONA FISICA CON ACT. EMPRESARIAL");
    }
    for (const char* e : {"ACREDITADO", "COACREDITADO", "AVAL"}) cmb_solicitud[1].AddItem(e);
    for (int i : {4, 5})
      for (const char* e : {"PROPIA", "HIPOTECADA", "RENTADA", "FAMILIARES"}) cmb_solicitud[i].AddItem(e);
    for (const char* e : {"TRADICIONAL", "SUBSIDIADO", "SMARTBUY", "PAGOS IRREGULARES", "ALTERNATIVO O ACCESIBLE",
                          "CORTO PLAZO", "OTRO"})
      cmb_solicitud[20].AddItem(e);

    // The salespeople the signed-in salesperson promotes (their promoter code is his number).
    db::Resultset agentes = Publico::vg_Conexion->openResultset(
        "SELECT nume::text || ' - ' || nombre AS agente FROM v_agente WHERE promotor = $1 ORDER BY nume",
        {std::to_string(Publico::vg_Agente)}, db::CursorType::ForwardOnly);
    // The promoter code is compared as text, hence the number converted with std::to_string.
    for (; !agentes.eof(); agentes.moveNext()) cmb_solicitud[kPromotor].AddItem(agentes.text(0));

    // The distributor: the last company row.
    db::Resultset empresas = Publico::vg_Conexion->openResultset(
        "SELECT no_dist || '-' || razonsoc FROM daempres ORDER BY compania", {}, db::CursorType::ForwardOnly);
    // Each row overwrites the text, so the last row by compania is the one left; with no rows the
    // field keeps what it had.
    for (; !empresas.eof(); empresas.moveNext()) txt_catalogos[kDistribuidor].Text(empresas.text(0));
  })();
}

void frmhoja::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

// ---------------------------------------------------------------------------------------------
// Tabs: the focus goes to the first field of the page shown.

void frmhoja::Pagina(int /*anterior*/) {
  switch (SSTab1.Tab()) {
    case kSolicitante:
      Enfoca(cmb_solicitud[0]);
      break;
    case kOcupacion:
      Enfoca(txt_catalogos[20]);
      break;
    case kBancarias:
      Enfoca(txt_catalogos[90]);
      break;
    case kPersonales:
      Enfoca(txt_catalogos[56]);
      break;
    case kConyuge:
      // When the spouse page already shows Generales the focus is set directly; otherwise changing
      // SSTab2's tab runs its Click handler, PaginaConyuge, which sets it.
      if (SSTab2.Tab() == kGenerales)
        PaginaConyuge(kGenerales);
      else
        SSTab2.Tab(kGenerales);
      break;
    case kOperacion:
      Enfoca(cmb_solicitud[22]);
      break;
    default:
      break;
  }
}

void frmhoja::PaginaConyuge(int /*anterior*/) {
  if (SSTab2.Tab() == kGenerales)
    Enfoca(cmb_solicitud[8]);
  else
    Enfoca(txt_catalogos[110]);
}

// ---------------------------------------------------------------------------------------------
// The applicant: a prospect of the salesperson, a customer, or another person.

int frmhoja::opcion() const {
  // The first ticked option wins; when none is ticked the applicant counts as another person.
  for (int i : {kProspecto, kCliente, kOtro})
    if (opt_cotiza[i].Value()) return i;
  return kOtro;
}

void frmhoja::Opcion(int index) {
  txt_cliente.Visible(true);
  cmb_cliente.Visible(true);
  // The key, the look-up list and the name boxes 1, 3 and 4 (those BuscaClave fills) are emptied
  // only when a key or a name had been entered.
  if (!txt_cliente.Text().empty() || !cmb_cliente.Text().empty()) {
    txt_cliente.Text("");
    cmb_cliente.Text("");
    cmb_cliente.Clear();
    txt_catalogos[1].Text("");
    txt_catalogos[3].Text("");
    txt_catalogos[4].Text("");
  }
  // Another person has no look-up, so the key and the list are hidden.
  if (index == kOtro) {
    txt_cliente.Visible(false);
    cmb_cliente.Visible(false);
  }
}

// The names of the applicant found by his key into the name boxes and the look-up list.
void frmhoja::BuscaClave() {
  const std::string clave = vb::Trim(txt_cliente.Text());
  if (clave.empty()) return;
  const int o = opcion();
  if (o == kOtro) return;
  // A prospect's folio is numeric and must belong to the signed-in salesperson; vb::Val takes the
  // leading digits, so "12A" looks up folio 12 and text without digits folio 0.
  if (o == kCliente)
    SQL_utils::EjecutaSQL("SELECT apepat, apemat, nombre FROM a_client WHERE clave = $1", {clave});
  else
    SQL_utils::EjecutaSQL(
        "SELECT apellido_paterno, apellido_materno, nombre_pila FROM v_prospecto WHERE folio = $1 AND c_promotor = $2",
        {static_cast<std::int32_t>(vb::Val(clave)), Publico::vg_Agente});
  // Only the first row is used: the first name goes to box 1, the surnames to boxes 3 and 4, and
  // the list shows them as "name surname surname".
  if (SQL_utils::SiguienteRenglon()) {
    txt_catalogos[3].Text(SQL_utils::Campo(1));
    txt_catalogos[4].Text(SQL_utils::Campo(2));
    txt_catalogos[1].Text(SQL_utils::Campo(3));
    // The rest of the rows are read and dropped so the shared query ends.
    while (SQL_utils::SiguienteRenglon()) {
    }
    cmb_cliente.Text(txt_catalogos[1].Text() + " " + txt_catalogos[3].Text() + " " + txt_catalogos[4].Text());
    return;
  }
  // The message says whether the key is missing or, for a prospect, may belong to another
  // promoter; the key is then cleared.
  Publico::Aviso(o == kCliente ? "Clave No Existe en el Catálogo..."
                               : "Clave No Existe en el Catálogo o No pertenece al Promotor...",
                 forms::vbCritical);
  txt_cliente.Text("");
}

// The customers (or the salesperson's prospects) whose name starts with the list's text.
void frmhoja::BuscaNombre() {
  if (cmb_cliente.Text().empty()) return;
  // The trailing "%" makes ILIKE a case-insensitive prefix match.
  const std::string texto = Publico::LimpiaCadena(vb::UCase(cmb_cliente.Text())) + "%";
  db::Resultset rs =
      opcion() == kCliente
          ? Publico::vg_Conexion->openResultset(
                "SELECT clave, razon FROM a_client WHERE razon::text ILIKE $1 ORDER BY razon", {texto},
                db::CursorType::Static)
          : Publico::vg_Conexion->openResultset(
                "SELECT folio, razon FROM v_prosp_razon WHERE razon::text ILIKE $1 AND c_promotor = $2 ORDER BY razon",
                {texto, Publico::vg_Agente}, db::CursorType::Static);
  // With no match the list keeps its previous items.
  if (rs.eof()) return;
  cmb_cliente.Clear();
  for (; !rs.eof(); rs.moveNext()) cmb_cliente.AddItem(rs.text(0) + " - " + rs.text(1));
}

void frmhoja::EligeNombre() {
  if (cmb_cliente.ListCount() == 0) return;
  const std::string elegido = cmb_cliente.Text();
  // The key is the text before the first '-': "123 - PEREZ" gives "123"; with no '-' the whole
  // text is taken.
  const auto guion = elegido.find('-');
  txt_cliente.Text(vb::Trim(elegido.substr(0, guion)));
  // Moving the focus into the key box and out again makes its LostFocus run BuscaClave, which
  // fills the name boxes.
  Enfoca(txt_cliente);
  Enfoca(cmb_cliente);
}

// ---------------------------------------------------------------------------------------------
// The vehicle: its type colours the captions of the model and the package; the model is looked
// up by description or by key, the version by its code.

void frmhoja::TipoAuto(int index) {
  // Only the vehicle-type list matters; a type other than NUEVO or USADO leaves the colours as
  // they were.
  if (index != kTipoAuto) return;
  const std::string tipo = cmb_solicitud[kTipoAuto].Text();
  if (tipo == "NUEVO") {
    Label89.ForeColor(kRojoOscuro);
    Label2[91].ForeColor(kRojoOscuro);
  } else if (tipo == "USADO") {
    Label89.ForeColor(forms::vbButtonText);
    Label2[91].ForeColor(forms::vbButtonText);
  }
}

void frmhoja::BuscaModelos() {
  if (models.Text().empty()) return;
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT numero, clave, descrip FROM v_modelo WHERE descrip::text ILIKE $1 ORDER BY descrip",
      {Publico::LimpiaCadena(vb::UCase(models.Text())) + "%"}, db::CursorType::Static);
  if (rs.eof()) return;
  models.Clear();
  // Items read "numero-clave - descrip", which EligeModelo splits at its first two dashes.
  for (; !rs.eof(); rs.moveNext()) models.AddItem(rs.text(0) + "-" + rs.text(1) + " - " + rs.text(2));
}

void frmhoja::EligeModelo() {
  if (models.ListCount() == 0) return;
  const std::string elegido = models.Text();
  // Without a dash the choice is ignored. "3-ABC - SEDAN" gives number "3" and key "ABC", written
  // as "03" followed by the key padded with spaces to eight characters.
  const auto primero = elegido.find('-');
  if (primero == std::string::npos) return;
  const auto segundo = elegido.find('-', primero + 1);
  const std::string numero = vb::Trim(elegido.substr(0, primero));
  const std::string clave =
      vb::Trim(elegido.substr(primero + 1, segundo == std::string::npos ? std::string::npos : segundo - primero - 1));
  msk_model.Text(vb::Format(vb::Variant(vb::Val(numero)), "00") + vb::Format(vb::Variant(clave), "@@@@@@@@"));
  Enfoca(msk_model);
  // A new model empties the version and its description, which belonged to the previous one.
  Enfoca(txt_cata[0]);
  txt_cata[0].Text("");
  lbl_ligas[1].Caption("");
}

// In the mask's unformatted text the first two characters are the model number and the rest,
// trimmed, its key.
std::string frmhoja::numeroModelo() const { return vb::Left(msk_model.ClipText(), 2); }
std::string frmhoja::claveModelo() const { return vb::Trim(vb::Mid(msk_model.ClipText(), 3)); }

void frmhoja::ValidaModelo() {
  // Nothing is checked while vg_ConsultaAbierta is set.
  if (Publico::vg_ConsultaAbierta) return;
  // An empty mask empties the description too.
  if (vb::Trim(msk_model.ClipText()).empty()) {
    if (!models.Text().empty()) models.Text("");
    return;
  }
  const auto rechaza = [this](const char* mensaje, int icono) {
    Publico::Aviso(mensaje, icono);
    models.Text("");
    msk_model.Text("");
    Enfoca(msk_model);
  };
  // From the fourth character of the formatted text (literals included) on is the key; all
  // placeholders means no key was typed.
  if (vb::Trim(vb::Mid(msk_model.Text(), 4)) == "________") {
    rechaza("Clave Incorrecta...", forms::vbCritical);
    return;
  }
  SQL_utils::EjecutaSQL("SELECT descrip FROM v_modelo WHERE numero = $1 AND clave = $2",
                        {static_cast<std::int16_t>(vb::Val(numeroModelo())), claveModelo()});
  if (SQL_utils::SiguienteRenglon()) {
    const std::string descripcion = vb::Trim(SQL_utils::Campo(1));
    while (SQL_utils::SiguienteRenglon()) {
    }
    models.Text(descripcion);
    return;
  }
  rechaza("Introduzca un Modelo Existente...", forms::vbExclamation);
}

void frmhoja::ValidaVersion() {
  // A version needs a model, so without one the version is emptied and the focus sent to the
  // model.
  if (vb::Trim(msk_model.ClipText()).empty()) {
    txt_cata[0].Text("");
    Enfoca(msk_model);
    return;
  }
  // An empty version is accepted as it is.
  if (txt_cata[0].Text().empty()) return;
  v_presen version;
  bool existe = false;
  {
    forms::Hourglass reloj;
    existe = version.Trae(static_cast<std::int16_t>(vb::Val(numeroModelo())), claveModelo(), txt_cata[0].Text());
  }
  if (existe) {
    lbl_ligas[1].Caption(version.Descrip);
    return;
  }
  Publico::Aviso("La Presentación No Existe.", forms::vbInformation);
  Enfoca(txt_cata[0]);
}

void frmhoja::ListaVersiones(int& keyCode) {
  // Only F2 opens the quick look-up, listing the versions of the model typed.
  if (keyCode != forms::vbKeyF2) return;
  if (vb::Trim(msk_model.ClipText()).empty()) {
    Enfoca(msk_model);
    return;
  }
  v_presen versiones;
  Publico::ConsultaRapida(versiones.Consulta(static_cast<std::int16_t>(vb::Val(numeroModelo())), claveModelo()));
}

// ---------------------------------------------------------------------------------------------
// Print: one side of the application in a preview.

void frmhoja::Imprime(const char* archivo) {
  const auto numero = num_catalogos[kNumero].Value();
  // With no number, or number zero, the field is enabled and focused so one can be entered.
  if (numero.isNull() || numero.toDouble() == 0) {
    Publico::Aviso("Debe especificar una Solicitud", forms::vbInformation);
    num_catalogos[kNumero].Enabled(true);
    num_catalogos[kNumero].SetFocus();
    return;
  }
  try {
    Reporte.Reset();
    // The report is looked for under the reports path in "unidades"; its first parameter field is
    // set to "Solicitud;<number>;true" and the preview goes to a window.
    Reporte.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\unidades\\" + archivo)
        .ParameterFields(1, "Solicitud;" + std::to_string(numero.toLong()) + ";true")
        .Destination(report::ToWindow);
    Reporte.Action(1);
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
  }
}
