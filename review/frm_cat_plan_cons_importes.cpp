// The review window's amounts: the recomputation each amount's change runs, the receipt grids of
// the plan's customer, the payment documents' check and the links of the amount labels.
#include <string>

#include "catalogs/frm_precios.h"
#include "core/aviso.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "plan/recibos.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"
#include "review/frm_cat_plan_cons.h"

namespace {

// Label indexes of the advances and other-charges links, which lbl_movs_Click compares against.
constexpr int kLblAnticipos = 25;
constexpr int kLblOtrosCargos = 26;

// How many days before the plan date a receipt may be dated.
constexpr int kDiasRecibos = 70;

}  // namespace

// The amount to finance: the price, the accessories and the extras not paid in cash.
vb::Currency frm_cat_plan_cons::MontoFinanciar() const {
  vb::Currency suma = importe(kPrecioVenta) + importe(kAccesorios);
  // Example: price 100000 and accessories 5000, with insurance 3000 ticked and warranty 2000
  // unticked, give 107000.
  if (chk_catalogos[1].Value() != forms::vbChecked) suma += importe(kSeguro);
  if (chk_catalogos[2].Value() != forms::vbChecked) suma += importe(kGarantia);
  if (chk_catalogos[3].Value() != forms::vbChecked) suma += importe(kApertura);
  return suma;
}

// Recomputes the amounts that depend on the amount at index after that amount changes. Other
// indexes fall to the default and do nothing.
void frm_cat_plan_cons::Recalcula(int index) {
  const bool plazos = vm_tipo == "P";
  auto totalDocumentos = [this] { importe(kTotalDocumentos, importe(19) + importe(22) + importe(25)); };
  switch (index) {
    case kPrecioVenta:
    case kSeguro:
    case kGarantia:
    case kApertura:
      // The amount to finance and the cash charges are rebuilt only for term plans; the amount to
      // pay is set for every kind.
      if (plazos) {
        importe(kFinanciar, MontoFinanciar());
        // Starts at zero and gathers exactly the charges MontoFinanciar leaves out, so the two
        // always cover all three charges.
        vb::Currency contado;
        if (chk_catalogos[1].Value() == forms::vbChecked) contado += importe(kSeguro);
        if (chk_catalogos[2].Value() == forms::vbChecked) contado += importe(kGarantia);
        if (chk_catalogos[3].Value() == forms::vbChecked) contado += importe(kApertura);
        cargos.Value(contado);
      }
      importe(kMontoPagar, importe(kAccesorios) + importe(kPrecioVenta));
      break;
    case kContado:
      // For term plans the down payment copies the cash amount. The amount to finance then becomes
      // MontoFinanciar less cash plus interest, for example 107000 - 20000 + 4000 = 91000.
      if (!plazos) break;
      importe(kEnganche, importe(kContado));
      importe(kFinanciar, MontoFinanciar() - importe(kContado) + importe(kInteres));
      break;
    case kFinanciar:
      // Example: 91000 shows as "91,000.00".
      lbl_movs[kLblCantidadFinanciar].Caption(vb::Format(vb::Variant(importe(kFinanciar)), "#,###,###,##0.00"));
      break;
    case kAnticipos:
    case kOtrosCargos:
    case kNCredito:
      importe(kPagos, importe(kAnticipos) + importe(kOtrosCargos) + importe(kNCredito));
      break;
    case kAccesorios:
      importe(kMontoPagar, importe(kAccesorios) + importe(kPrecioVenta));
      break;
    case kUsada:
      // A used unit is copied into the payment documents only on term plans.
      if (plazos) importe(kUsadaFormaPago, importe(kUsada));
      break;
    case kInteres:
      importe(kFinanciar, MontoFinanciar() - importe(kContado) + importe(kInteres));
      break;
    case kEnganche:
    case kUsadaFormaPago:
      totalDocumentos();
      break;
    // Each document row holds three amounts: a count (17, 20, 23), a unit value (18, 21, 24) and a
    // total (19, 22, 25). Changing either factor rewrites the total, so 12 documents of 2500 give
    // 30000.
    case 17:
    case 20:
    case 23:
      importe(index + 2, importe(index) * importe(index + 1));
      totalDocumentos();
      break;
    case 18:
    case 21:
    case 24:
      importe(index + 1, importe(index - 1) * importe(index));
      totalDocumentos();
      break;
    default: break;
  }
}

// "S" fills the advances grid and "N" the other-charges grid; any other letter returns false. Only
// receipts of the customer key from the 70 days up to the plan date are read, under the condition
// RecibosLibresODelPlan builds on parameter 4, the plan number.
bool frm_cat_plan_cons::Trae_Anticipo(const std::string& tipo) {
  if (tipo != "S" && tipo != "N") return false;
  const bool anticipos = tipo == "S";
  // dateOnly drops the time, so the range ends on the plan date itself.
  const vb::Date hasta = Fecha[0].Value().toDate().dateOnly();
  const vb::Date desde = vb::DateAdd("d", -kDiasRecibos, hasta);
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_anticipos WHERE cliente = $1 AND fecha BETWEEN $2 AND $3 AND " +
          plan::RecibosLibresODelPlan(4) + " ORDER BY fecha, recibo, tipomov",
      {txt_catalogos[kClave].Text(), desde, hasta, entero(kPlan)},
      db::CursorType::Static);
  // With no rows, both arrays and grids are left untouched.
  if (rs.eof()) return false;
  // Both arrays are passed, the one being filled first.
  plan::LlenaRecibos(rs, anticipos ? *Arreglo : *arreglo2, anticipos ? *arreglo2 : *Arreglo, 10);
  forms::Grid& grid = anticipos ? TDBGrid1 : TDBGrid2;
  grid.Array(anticipos ? Arreglo : arreglo2).ReBind();
  grid.Enabled(true);
  return true;
}

// "E" marks the advances and "C" the other charges; any other letter does nothing. The grid is
// rebound so the marks show.
void frm_cat_plan_cons::marca_anticipos(const std::string& tipo) {
  if (tipo != "E" && tipo != "C") return;
  const bool anticipos = tipo == "E";
  plan::MarcaRecibos(anticipos ? *Arreglo : *arreglo2, anticipos, entero(kPlan), txt_catalogos[kClave].Text());
  (anticipos ? TDBGrid1 : TDBGrid2).ReBind();
}

bool frm_cat_plan_cons::valida_documentos() {
  // The three document totals are rounded to whole units before the comparison. For example,
  // 30000.40 rounds to 30000 and matches an amount to finance of 30000.
  const vb::Currency total = (importe(19) + importe(22) + importe(25)).round(0);
  if (total == importe(kFinanciar)) return true;
  Publico::Aviso("El Total es Diferente a la Cantidad a Financiar: " + lbl_movs[kLblCantidadFinanciar].Caption(),
                 forms::vbCritical);
  return false;
}

// The links of the amount labels. They lie in the amounts frame, which this window keeps shut.
void frm_cat_plan_cons::lbl_movs_Click(int index) {
  if (index == kLblPrecioVenta) {
    // The price list opens only for new units, and only when text fields 10 and 12 both hold text.
    if (cmb_movs[1].Text() != "NUEVO") return;
    if (txt_catalogos[12].Text().empty() || txt_catalogos[10].Text().empty()) {
      Publico::Aviso("Debe seleccionar una Unidad.", forms::vbInformation);
      return;
    }
    // The model mask holds the number in its first two characters and the key after them, so
    // "05ABC" gives number 5 and key "ABC".
    const std::string modelo = vb::Trim(msk_catalogos.Text());
    auto& precios = forms::instance<frm_Precios>();
    precios.Numero = static_cast<std::int16_t>(vb::Val(vb::Left(modelo, 2)));
    precios.Clave = vb::Trim(vb::Mid(modelo, 3));
    precios.PAQUETE = vb::Trim(txt_catalogos[11].Text());
    precios.Fecha = vb::Format(Fecha[0].Value(), "dd/mm/yyyy");
    precios.Show(forms::vbModal);
    // The sale and list prices are taken from the public values only when the price window reports
    // a selection.
    if (!precios.Seleccionado) return;
    importe(kPrecioVenta, vb::Currency::fromInt(Publico::vg_PrecioVenta));
    importe(kPrecioLista, vb::Currency::fromInt(Publico::vg_PrecioOtro));
  } else if (index == kLblAnticipos || index == kLblOtrosCargos) {
    const bool anticipos = index == kLblAnticipos;
    // When no receipts are found, the message appears and the frames stay as they are. Otherwise
    // the amounts frame is hidden and the matching receipts frame is shown.
    if (!Trae_Anticipo(anticipos ? "S" : "N")) {
      Publico::Aviso("No existen movimientos para este Cliente.", forms::vbCritical);
      return;
    }
    Frame2.Visible(false);
    (anticipos ? Frame1 : Frame5).Visible(true);
  }
}
