#include "delivery/frm_imp_doctos.h"

#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/sql_utils.h"
#include "delivery/frm_ver_cartas.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The boxes of txt_numeros.
constexpr int kFactura = 0;
constexpr int kLocalidad = 1;

// The buttons of cmd_printer.
constexpr int kImprimeFactura = 0;
constexpr int kCartas = 1;
constexpr int kPase = 2;
constexpr int kFicha = 3;
constexpr int kSalir = 4;

// The signature choices of opt_catalogos; only "General" signs the exit pass.
constexpr int kGeneral = 0;

}  // namespace

frm_imp_doctos::frm_imp_doctos() : Form("frm_imp_doctos") {
  Caption("Impresión de Documentos");
  KeyPreview(true);
  Width(7200);
  Height(4600);
  grid(7, 4);
  lbl_movs.add(kLocalidad, this, "Localidad").place(0, 0);
  txt_numeros.add(kLocalidad, this, "###").MinValue(-999).MaxValue(999).place(0, 1);
  lbl_ligas.place(0, 2, 1, 2);
  lbl_movs.add(kFactura, this, "Factura").place(1, 0);
  txt_numeros.add(kFactura, this, "########").MinValue(-99999999).MaxValue(99999999).place(1, 1);

  static constexpr const char* kDocumentos[] = {"FACTURA", "CARTA FACTURA", "PASE DE SALIDA", "FICHA DE ENTREGA"};
  for (int i = 0; i < 4; ++i) {
    cmd_printer.add(i, this, "Imprimir").ToolTipText(kDocumentos[i]).place(2 + i, 0);
    lbl_printer.add(i, this, kDocumentos[i]).place(2 + i, 1);
  }
  cmd_printer.add(kSalir, this, "Salir").CausesValidation(false).Enabled(false).place(6, 0);

  frm_gerente.Caption("Gerente").grid(5, 1).place(2, 2, 4, 2);
  static constexpr const char* kFirmas[] = {"General", "Ventas", "Crédito", "Administrativo", "Ninguno"};
  for (int i = 0; i < 5; ++i) opt_catalogos.add(i, frm_gerente, kFirmas[i]).place(i, 0);
  opt_catalogos[kGeneral].Value(true);

  // A new branch needs its invoice typed again (not while presets are set).
  txt_numeros.Change = [this](int index) {
    if (index != kLocalidad || vLocalidad != 0 || vFactura != 0) return;
    lbl_ligas.Caption("");
    txt_numeros[kFactura].Value(vb::Variant(0));
  };
  txt_numeros.Validate = core::Protegido([this](int index, bool& cancel) {
    if (index == kLocalidad)
      cancel = !ValidaLocalidad();
    else if (index == kFactura)
      cancel = !ValidaFactura();
  });
  cmd_printer.Click = core::Protegido([this](int index) { Imprime(index); });
}

void frm_imp_doctos::Form_Load() {
  core::Protegido([this] {
    cmd_printer[kSalir].Enabled(true);
    if (vFactura != 0 && vLocalidad != 0) {
      txt_numeros[kLocalidad].Value(vb::Variant(vLocalidad));
      ValidaLocalidad();
      txt_numeros[kFactura].Value(vb::Variant(vFactura));
    }
    Publico::CentraForma(*this);
  })();
}

void frm_imp_doctos::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

std::int32_t frm_imp_doctos::Numero(int index) const {
  const vb::Variant valor = txt_numeros[index].Value();
  return valor.isNull() ? 0 : vb::CLng(valor);
}

// The branch of the box must exist and be active; otherwise the box goes back to 0 (False).
bool frm_imp_doctos::ValidaLocalidad() {
  const std::int32_t numero = Numero(kLocalidad);
  if (numero == 0) return true;
  if (!localidad_) localidad_ = std::make_unique<v_locali>();
  if (!localidad_->Trae(static_cast<std::int16_t>(numero))) {
    Publico::Aviso("La localidad no Existe", forms::vbInformation);
    txt_numeros[kLocalidad].Value(vb::Variant(0));
    return false;
  }
  if (localidad_->Status != "A") {
    Publico::Aviso("La Localidad está Bloqueada", forms::vbCritical);
    txt_numeros[kLocalidad].Value(vb::Variant(0));
    lbl_ligas.Caption("");
    return false;
  }
  lbl_ligas.Caption(localidad_->Descrip);
  return true;
}

// The invoice of the box must exist at the branch of its box and be active; its unit's sale type
// is kept. Otherwise the box goes back to 0 (False).
bool frm_imp_doctos::ValidaFactura() {
  const std::int32_t factura = Numero(kFactura);
  if (factura == 0) return true;
  SQL_utils::AgregaSQL("Select STATUS,TIPOVTA,NUMINV1,NUMINV2 from v_fact_f where Factura=$1");
  SQL_utils::AgregaSQL(" and localida=$2");
  SQL_utils::EjecutaSQL("", {factura, static_cast<std::int16_t>(Numero(kLocalidad))});
  if (!SQL_utils::SiguienteRenglon()) {
    Publico::Aviso("La Factura no Existe.", forms::vbInformation);
    txt_numeros[kFactura].Value(vb::Variant(0));
    return false;
  }
  if (SQL_utils::Campo(1) != "F") {
    Publico::Aviso("Factura Cancelada.", forms::vbInformation);
    txt_numeros[kFactura].Value(vb::Variant(0));
    return false;
  }
  tipovta_ = SQL_utils::Campo(2);
  return true;
}

void frm_imp_doctos::Imprime(int index) {
  if (index == kSalir) {
    Unload();
    return;
  }
  const std::int32_t factura = Numero(kFactura);
  if (factura == 0) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_numeros[kFactura].SetFocus();
    return;
  }
  switch (index) {
    case kImprimeFactura:
      Ejecuta(tipovta_ == "U" ? "\\unidades\\Impresion de Facturas Unidades Usadas.rpt"
                              : "\\unidades\\Impresion de Facturas Anteriores.rpt",
              report::ToPrinter, "");
      break;
    case kCartas:
      if (!ver_cartas_factura(factura))
        Publico::Aviso("No existen Cartas Facturas para esta Factura", forms::vbInformation);
      break;
    case kPase:
      Ejecuta("\\unidades\\Pase de Salida.rpt", report::ToWindow,
              opt_catalogos[kGeneral].Value() ? "Firma;G;true" : "");
      break;
    case kFicha:
      Ejecuta("\\unidades\\Ficha de Entrega.rpt", report::ToWindow, "");
      break;
    default:
      break;
  }
}

// Runs `plantilla` for the invoice and branch of the boxes (and the signature entry, when given)
// to `destino`: the preview, or the current printer. A report that cannot run is shown in a box.
void frm_imp_doctos::Ejecuta(const std::string& plantilla, int destino, const std::string& firma) {
  Rep.ReportFileName(ConfiVelquor::vg_RutaReportes + plantilla);
  Rep.ParameterFields(0, "Factura;" + std::to_string(Numero(kFactura)) + ";true");
  Rep.ParameterFields(1, "Localidad;" + std::to_string(Numero(kLocalidad)) + ";true");
  Rep.ParameterFields(2, firma);
  Rep.Destination(destino);
  Rep.PrintReport();
}

// Lists the invoice's letters in frm_ver_cartas (modal) when it has any: True; False when none.
bool frm_imp_doctos::ver_cartas_factura(std::int32_t factura) {
  {
    db::Resultset cartas = Publico::vg_Conexion->openResultset("SELECT * FROM v_carfac WHERE factura = $1", {factura},
                                                               db::CursorType::Static);
    if (cartas.bof() && cartas.eof()) return false;
  }
  auto& lista = forms::instance<frm_ver_cartas>();
  lista.Loc = static_cast<std::int16_t>(Numero(kLocalidad));
  lista.Fact = factura;
  forms::get<frm_ver_cartas>().Show(forms::vbModal);
  return true;
}
