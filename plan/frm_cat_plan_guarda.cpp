// "&Guardar" of the plan editor: the checks of the typed plan, then its write as one
// transaction (the plan, its receipts, the customer's data and the prospect link), the messages,
// the print offer and the clear. A plan on a unit that another plan holds authorised by sales or
// invoiced is not written. A loaded plan that another desk saved or decided on since this
// window read it is not written: the window says so and keeps what the person typed.
#include <optional>
#include <string>

#include "core/aviso.h"
#include "core/confi_velquor.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "customers/a_contacto.h"
#include "plan/frm_cat_plan.h"
#include "plan/zentrolia.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/vb/strings.h"

namespace {

// The indices of the customer's text fields in txt_catalogos, read by the save's checks and by
// ActualizaCliente; the other fields use the plan's own index constants.
constexpr int kTelefono = 5;
constexpr int kColonia = 27;
constexpr int kReferenciaTexto = 28;
constexpr int kNumExt = 29;
constexpr int kCelular = 30;
constexpr int kOficina = 31;
constexpr int kEmail = 32;
constexpr int kPais = 34;

// These index num_catalogos, not txt_catalogos, so kCargos and kCelular share the number 30
// without clashing; the two totals are compared to decide whether the plan squares.
constexpr int kCargos = 30;
constexpr int kAbonos = 31;
constexpr int kTotalFormaPago = 42;  // "TOTAL" of the payment terms: documents and interest

// An RFC equal to this value skips the format and SAT checks of the save.
constexpr const char* kGenerico = "XAXX-010101-000";

// Only a text that is empty after trimming counts as missing, so a field of spaces is still
// missing.
bool Vacio(const std::string& texto) { return vb::Trim(texto).empty(); }

// A step that failed after showing its own message: the save rolls back without a second one.
struct YaMostrado {};

}  // namespace

// Runs the save's checks in a fixed order and stops at the first that fails: that check shows its
// message, brings its page forward and focuses its field, and the answer is False. Mismatched
// totals are the exception: outside plans of type "P" they only warn and clear vm_imprime, so the
// save goes on but no print is offered.
bool frm_cat_plan::valida_guardado() {
  // falta always answers False, so each check can return its result directly; a null focus leaves
  // the focus where it is, which is used when the field is disabled.
  auto falta = [this](const char* mensaje, int tab, forms::Control* foco, int icono = forms::vbInformation) {
    Publico::Aviso(mensaje, icono);
    SSTab1.Tab(tab);
    if (foco) Enfoca(*foco);
    return false;
  };
  if (Vacio(cmb_cliente.Text())) return falta("Falta Información", kCliente, &cmb_cliente);
  // Fields 0 to 4 must be filled. The RFC field is required only when "Desglosa IVA" is ticked;
  // otherwise asigna_rfc_generico fills it and the loop skips it.
  for (int i : {0, 1, 2, 3, 4}) {
    if (i == kRFC) {
      if (chk_Desglosa.Value() != forms::vbChecked) {
        asigna_rfc_generico();
        continue;
      }
    }
    if (Vacio(txt_catalogos[i].Text())) return falta("Falta Información", kCliente, &txt_catalogos[i]);
  }
  if (Vacio(txt_catalogos[kNumExt].Text())) return falta("Falta Información...", kCliente, &txt_catalogos[kNumExt]);
  if (Vacio(txt_catalogos[kPais].Text())) return falta("Falta Información", kCliente, &txt_catalogos[kPais]);
  if (Vacio(txt_catalogos[kColonia].Text())) return falta("Falta Información", kCliente, &txt_catalogos[kColonia]);
  // A ListIndex of -1 means no state is chosen; a typed text does not count.
  if (cmb_estado.ListIndex() == -1) return falta("Falta Información...", kCliente, &cmb_estado);
  // One phone of the three is enough: house, mobile or office.
  if (Vacio(txt_catalogos[kTelefono].Text()) && Vacio(txt_catalogos[kCelular].Text()) &&
      Vacio(txt_catalogos[kOficina].Text()))
    return falta("Debe Capturar al menos un Teléfono", kCliente, &txt_catalogos[kTelefono]);
  {
    // The data-capture policy of the desk.
    db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM g_politicas_datos WHERE modulo = 'D'", {},
                                                           db::CursorType::Static);
    // Without a policy row for module 'D', none of these four requirements applies.
    if (!rs.eof()) {
      struct Politica {
        const char* columna;
        forms::CheckBox* exento;
        int campo;
      };
      // A policy column holding "S" requires its field unless the matching exemption box is
      // ticked. For example, reqtelcel "S", chk_notiene[1] unticked and an empty mobile field stop
      // the save on the mobile field.
      const Politica politicas[] = {{"reqtelcasa", &chk_notiene[0], kTelefono},
                                    {"reqtelcel", &chk_notiene[1], kCelular},
                                    {"reqtelofic", &chk_notiene[2], kOficina},
                                    {"reqemail", &chk_email, kEmail}};
      for (const Politica& p : politicas)
        if (Publico::ValidaNulo(rs.value(p.columna)) == "S" && p.exento->Value() == forms::vbUnchecked &&
            Vacio(txt_catalogos[p.campo].Text()))
          return falta("Falta Información...", kCliente, &txt_catalogos[p.campo]);
    }
  }
  // When e-mail is required, a legal entity ("M") is checked through its principal contact and any
  // other customer through the loaded cliente_; both need a postal code of exactly 5 characters
  // after trimming.
  if (Publico::RequiereEmail()) {
    if (cliente_.tipopers == "M") {
      if (Vacio(txt_catalogos[kOficina].Text()))
        return falta("Capture el Teléfono de Oficina...", kCliente, &txt_catalogos[kClave]);
      A_Contacto contacto;
      if (!contacto.Contacto_Principal(cliente_.Clave))
        return falta("El Cliente No tiene configurado un Contacto Principal", kCliente, &txt_catalogos[kClave],
                     forms::vbCritical);
      // Only the contact's phones that are filled are validated. ValidaTelefono shows its own
      // message, so this code only moves the page and the focus.
      for (auto [telefono, etiqueta] : {std::pair{&contacto.TelefonoCelular1, "Celular"},
                                        std::pair{&contacto.TelefonoCasa, "de Casa"},
                                        std::pair{&contacto.TelefonoOficina, "de Oficina"}})
        if (!telefono->empty() && !Publico::ValidaTelefono(*telefono, etiqueta)) {
          SSTab1.Tab(kCliente);
          Enfoca(txt_catalogos[kClave]);
          return false;
        }
      if (contacto.Email1.empty())
        return falta("Debe Configurar el Email del Contacto", kCliente, &txt_catalogos[kClave], forms::vbCritical);
      if (vb::Trim(contacto.CP).size() != 5)
        return falta("El Código Postal del Contacto debe ser de 5 dígitos", kCliente, &txt_catalogos[kClave],
                     forms::vbCritical);
    } else {
      for (auto [telefono, etiqueta] : {std::pair{&cliente_.telcasa, "de Casa"},
                                        std::pair{&cliente_.telofic, "de Oficina"},
                                        std::pair{&cliente_.Telcel, "Celular"}})
        if (!telefono->empty() && !Publico::ValidaTelefono(*telefono, etiqueta)) {
          SSTab1.Tab(kCliente);
          Enfoca(txt_catalogos[kClave]);
          return false;
        }
      if (vb::Trim(cliente_.CP).size() != 5)
        return falta("El Código Postal del Cliente debe ser de 5 dígitos", kCliente, &txt_catalogos[kClave],
                     forms::vbCritical);
    }
    if (Vacio(txt_catalogos[kEmail].Text()))
      return falta("Falta Información...", kCliente,
                   txt_catalogos[kEmail].Enabled() ? &txt_catalogos[kEmail] : nullptr);
  }
  // The third movement list must show a text before the unit is checked.
  if (cmb_movs[2].Text().empty()) return falta("Falta Información...", kCliente, &cmb_movs[2]);
  // A serial the unit check did not take is no unit.
  if (Vacio(txt_catalogos[kSerie].Text()) || !vm_unidad_valida)
    return falta("Falta Información", kUnidad, txt_catalogos[kSerie].Enabled() ? &txt_catalogos[kSerie] : nullptr);
  // A unit that another plan holds authorised by sales or invoiced: the approval would refuse it.
  if (const std::optional<std::int32_t> otro =
          plan::PlanConLaUnidad(*Publico::vg_Conexion, vb::Trim(txt_catalogos[kSerie].Text()), entero(kPlan)))
    return falta(plan::UnidadAsignada(*otro).c_str(), kUnidad,
                 txt_catalogos[kSerie].Enabled() ? &txt_catalogos[kSerie] : nullptr, forms::vbCritical);
  // A default Currency is the zero these checks compare against: the branch, the sale price and
  // the list price must all be nonzero.
  const vb::Currency cero;
  if (importe(kLocalidad) == cero) return falta("Falta Información", kUnidad, &num_catalogos[kLocalidad]);
  if (importe(kPrecioVenta) == cero) return falta("Falta Información", kImportes, &num_catalogos[kPrecioVenta]);
  if (importe(kPrecioLista) == cero) return falta("Falta Información", kImportes, &num_catalogos[kPrecioLista]);
  // For a used unit, the brand is required only while its field is enabled.
  if (cmb_movs[1].Text() == "USADO" && Vacio(txt_catalogos[kMarca].Text()) && txt_catalogos[kMarca].Enabled())
    return falta("Falta Información", kUnidad, &txt_catalogos[kMarca]);
  // A plan of type "P" must finance something, and the focus goes to the payment-terms button that
  // captures the documents.
  if (vm_tipo == "P" && importe(kFinanciar) == cero)
    return falta("Monto a Financiar No puede ser Cero. Capture al menos un Documento", kImportes,
                 &cmd_catalogos[kFormaPago], forms::vbCritical);
  // A filled RFC that is not the generic value gets its format check on the trimmed text, then the
  // SAT check. A SAT refusal leaves the page and the focus unchanged.
  const std::string rfc = txt_catalogos[kRFC].Text();
  if (!Vacio(rfc) && rfc != kGenerico) {
    std::string recortado = vb::Trim(rfc);
    if (!Publico::ValidaRFC(recortado)) {
      SSTab1.Tab(kCliente);
      Enfoca(txt_catalogos[kRFC]);
      return false;
    }
    if (!Publico::ValidaRfcSAT(recortado)) return false;
  }
  // A trade-in captured in this window needs a price.
  if (vm_usada_capturada && importe(kUsada) == cero)
    return falta("Debe especificar el Precio de la unidad a cambio.", kImportes, &num_catalogos[kUsada]);
  // For type "C", the sale price must equal the sum of the payment forms to the cent. For example,
  // 100000.00 = 30000.00 down payments + 0 credit notes + 20000.00 trade-in + 50000.00 cash
  // passes, while a one-cent difference stops the save on the receipts button.
  if (vm_tipo == "C") {
    if (!cmd_catalogos[kFormaPago].Enabled() && importe(kFinanciar) != cero)
      return falta("Si la operación no es a Plazo, el monto a Financiar debe ser Cero.", kImportes, nullptr);
    if (importe(kPrecioVenta) !=
        importe(kAnticipos) + importe(kNCredito) + importe(kUsada) + importe(kContado))
      return falta("La Suma de las Formas de Pago debe ser igual al Precio de Venta", kImportes, &cmd_recibos[0],
                   forms::vbCritical);
  }
  if (cbo_metodopago.ListIndex() == -1) return falta("Falta Información...", kImportes, &cbo_metodopago);
  if (cbo_usocfdi.ListIndex() == -1) return falta("Falta Información...", kImportes, &cbo_usocfdi);
  // Types "B", "F", "P" and "A" need the reference text on the "Textos" page.
  if ((vm_tipo == "B" || vm_tipo == "F" || vm_tipo == "P" || vm_tipo == "A") &&
      Vacio(txt_catalogos[kReferenciaTexto].Text()))
    return falta("Falta Información...", kTextos, &txt_catalogos[kReferenciaTexto]);
  // valida_serie_factura shows its own message; this only moves the focus to the branch.
  if (!valida_serie_factura(static_cast<std::int16_t>(entero(kLocalidad)))) {
    SSTab1.Tab(kUnidad);
    Enfoca(num_catalogos[kLocalidad]);
    return false;
  }
  // vm_imprime is reset on every save, so one bad save does not block printing on the next. A
  // mismatch between charges and payments, or between the payment-terms total and the amount to
  // finance (when the terms are enabled), only warns for types other than "P". For "P" the same
  // mismatch stops the save and reopens the payment terms.
  vm_imprime = true;
  const char* noCuadra = "El Monto a Financiar No coincide con el Total de los Documentos. No se puede Emitir...";
  if (importe(kCargos) != importe(kAbonos)) {
    Publico::Aviso("El Documento No Cuadra en Importes. No se puede Emitir...", forms::vbExclamation);
    vm_imprime = false;
  } else if (vm_tipo != "P") {
    if (cmd_catalogos[kFormaPago].Enabled() && importe(kTotalFormaPago) != importe(kFinanciar)) {
      Publico::Aviso(noCuadra, forms::vbExclamation);
      vm_imprime = false;
    }
  } else if (importe(kTotalFormaPago) != importe(kFinanciar)) {
    Publico::Aviso(noCuadra, forms::vbExclamation);
    SSTab1.Tab(kImportes);
    AbreFormaPago();
    return false;
  }
  // The typed phones are validated once more, trimmed. On a failure the focus moves but the page
  // is not switched.
  std::string telefono = vb::Trim(txt_catalogos[kTelefono].Text());
  if (!telefono.empty() && !Publico::ValidaTelefono(telefono, "de Casa")) {
    Enfoca(txt_catalogos[kTelefono]);
    return false;
  }
  for (auto [i, etiqueta] : {std::pair{kCelular, "Celular"}, std::pair{kOficina, "de Ofic."}}) {
    std::string texto = vb::Trim(txt_catalogos[i].Text());
    if (!texto.empty() && !Publico::ValidaTelefono(texto, etiqueta)) {
      Enfoca(txt_catalogos[i]);
      return false;
    }
  }
  return true;
}

// The save is checked, confirmed and written, in that order. nuevo is read before the write: a
// plan-number field of zero means a new plan. The message and the print use vm_numope, which
// EscribePlan sets only on success. Afterwards the administration's window closes and any other
// window clears for the next plan.
void frm_cat_plan::Guardar() {
  if (!valida_guardado()) return;
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
  const bool nuevo = importe(kPlan) == vb::Currency();
  if (!EscribePlan()) return;
  Publico::Aviso((nuevo ? "Se Agregó el Zentrolia No. " : "Se Actualizó el Zentrolia No. ") + std::to_string(vm_numope),
                 forms::vbInformation);
  if (vm_imprime &&
      Publico::Aviso("¿Desea imprimir el Zentrolia No. " + std::to_string(vm_numope) + " ?",
                     forms::vbYesNo | forms::vbQuestion) == forms::vbYes)
    Imprime(vm_numope);
  if (Administra)
    Unload();
  else
    Limpia();
}

// Writes everything in one transaction and answers True with vm_numope set. Any failure rolls the
// whole save back and answers False after exactly one message.
bool frm_cat_plan::EscribePlan() {
  try {
    db::Connection& cn = *Publico::vg_Conexion;
    std::int32_t numero = 0;
    // The plan and the receipts it held come back in one request; the receipts' writes travel
    // with the customer's read, the address and the prospect link with the commit. A deadlock
    // the server reports runs the whole save once more (db::runTransaction).
    db::runTransaction(cn, [&] {
      // A loaded plan is written only over the revision this window read: the check travels in
      // the plan's own statement.
      db::Resultset escrito = plan::v_ins_zentrol_y_recibos(Valores_Plan(), vm_revision);
      // A missing row or a zero number is raised as an error, so the receipts and the customer are
      // never written without a plan number.
      numero = escrito.eof() ? 0 : escrito.value("numope").toLong();
      if (numero == 0) throw db::Error(db::ErrorKind::Usage, "No se obtuvo el número del Zentrolia");
      // EscribeRecibos receives the rest of the result set: the receipts the plan held before this
      // write.
      EscribeRecibos(numero, escrito);
      // ActualizaCliente signals its own shown failures with YaMostrado, which rolls back
      // silently.
      ActualizaCliente();
      const int elegido = cmb_Prospecto.ListIndex();
      // The prospect link is written only for a chosen prospect, whose folio is the item's
      // ItemData. ON CONFLICT DO NOTHING leaves a pair that already exists untouched.
      if (elegido >= 0)
        cn.executeLater("INSERT INTO v_prospec_cliente (folioprosp, ccliente) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                        {cmb_Prospecto.ItemData(elegido), vb::Trim(txt_catalogos[kClave].Text())});
      return true;
    });
    // Set only after the transaction returns, so a failed save keeps the number of the last plan
    // saved.
    vm_numope = numero;
    return true;
  } catch (const YaMostrado&) {
    return false;
  } catch (const db::Error& error) {
    // The plan's own refusals in the words the person knows; any other failure as it came.
    switch (error.number()) {
      case 50631: Publico::Aviso("El Zentrolia se encuentra en proceso de autorización.", forms::vbCritical); break;
      case 50632: Publico::Aviso("El Zentrolia no Existe o no eres el propietario.", forms::vbCritical); break;
      case 50633: Publico::Aviso(plan::kZentroliaModificado, forms::vbExclamation); break;
      case 50630: Publico::Aviso("El Anticipo ya ha sido utilizado", forms::vbCritical); break;
      default: core::MuestraErrorOcurrido(error); break;
    }
    return false;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}

// The customer is reread by key for saving; an unknown key returns without writing anything.
// Phones and e-mail are always merged in. The address is taken only when "Actualizar Datos del
// Cliente" is visible and ticked, and for customers other than "M" it is also copied to the
// contact. A failed contact update throws YaMostrado, so the whole save rolls back.
void frm_cat_plan::ActualizaCliente() {
  a_client cliente;
  if (!cliente.TraeParaGuardar(vb::Trim(txt_catalogos[kClave].Text()))) return;
  // An empty field never empties a stored phone or e-mail.
  auto toma = [this](std::string& guardado, int campo) {
    const std::string texto = vb::Trim(txt_catalogos[campo].Text());
    // Example: a stored "5551234" with a blank field stays "5551234", an empty stored value with a
    // blank field stays empty, and a typed "5559876" always replaces it.
    if (guardado.empty() || !texto.empty()) guardado = texto;
  };
  toma(cliente.telcasa, kTelefono);
  toma(cliente.Telcel, kCelular);
  toma(cliente.telofic, kOficina);
  toma(cliente.Email, kEmail);
  if (chk_actCliente.Visible() && chk_actCliente.Value() == forms::vbChecked) {
    cliente.Direccio = vb::Trim(txt_catalogos[1].Text());
    cliente.NumExt = vb::Trim(txt_catalogos[kNumExt].Text());
    cliente.NumInt = vb::Trim(txt_catalogos[33].Text());
    cliente.Colonia = vb::Trim(txt_catalogos[kColonia].Text());
    cliente.Ciudad = vb::Trim(txt_catalogos[2].Text());
    // With no state chosen, the stored state becomes empty.
    cliente.Estado = cmb_estado.ListIndex() < 0 ? std::string() : cmb_estado.List(cmb_estado.ListIndex());
    cliente.CP = vb::Trim(txt_catalogos[4].Text());
    cliente.Pais = vb::Trim(txt_catalogos[kPais].Text());
    if (cliente.tipopers != "M") {
      A_Contacto contacto;
      contacto.Calle = cliente.Direccio;
      contacto.NumExt = cliente.NumExt;
      contacto.NumInt = cliente.NumInt;
      contacto.Colonia = cliente.Colonia;
      contacto.CP = cliente.CP;
      contacto.Ciudad = cliente.Ciudad;
      contacto.Estado = cliente.Estado;
      contacto.Pais = cliente.Pais;
      contacto.TelefonoCasa = cliente.telcasa;
      contacto.TelefonoOficina = cliente.telofic;
      contacto.TelefonoCelular1 = cliente.Telcel;
      contacto.Email1 = cliente.Email;
      if (!contacto.Actualiza_Datos(cliente.Clave)) throw YaMostrado{};
    }
  }
  cliente.Guarda("", 0);
}

// Errors in printing are shown here and not thrown, so a failed print never undoes the saved plan.
// The report gets the plan number as its FOLIO parameter. The connection string is built from the
// configured data source only in connection mode 2; in any other mode it is empty.
void frm_cat_plan::Imprime(std::int32_t numope) {
  try {
    rep.PrinterSelect();
    rep.ReportFileName(ConfiVelquor::vg_RutaReportes + "\\Zentrolia\\Zentrolia.rpt")
        .ParameterFields(0, "FOLIO;" + std::to_string(numope) + ";true")
        .WindowTitle("Zentrolia")
        .Destination(report::ToWindow)
        .Connect(Publico::vg_ModoConexion == 2 ? "DSN=" + ConfiVelquor::vg_DSN + ";UID=" + ConfiVelquor::vg_DSN +
                                                     ";PWD=" + ConfiVelquor::vg_PasswordBD +
                                                     ";DSQ=" + ConfiVelquor::vg_BaseDatos
                                               : std::string());
    rep.Action(1);
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
  }
}
