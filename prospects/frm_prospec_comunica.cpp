/*
 * Records one contact with a prospect by e-mail, SMS or phone call. The load fills the
 * message-type list and the SMS-template list and reads the prospect by iFolio. Leaving the type
 * list runs Medio, which sets medio_ and enables, fills and empties the fields for that medium;
 * leaving the template list runs Plantilla, which loads the template text and its length. Aceptar
 * sends or records according to medio_ and then logs an activity done on iProceso through
 * RegistraActividad. SMS sends and calls are also written to G_BitacoraPV through Bitacora.
 */
#include "prospects/frm_prospec_comunica.h"

#include <exception>
#include <initializer_list>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/g_empresas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/valida_privilegio.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"
#include "prospects/v_agenda.h"
#include "services/mmx_sms.h"

namespace {

// The elements of lbl_Comunica.
constexpr int kTitulo = 7;
// The description's length outside an SMS template.
constexpr int kLargoDescripcion = 200;
// The operation right of an SMS.
constexpr std::int16_t kDerechoSms = 341;

// Codes below 32, such as backspace, pass through unchanged; other keys are turned to upper case
// (Mayuscula) or lower case (Minuscula).
int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }
int Minuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::LCase(vb::Chr(keyAscii))) : keyAscii; }

void Vacia(std::initializer_list<forms::TextBox*> cajas) {
  for (forms::TextBox* c : cajas) c->Text("");
}
void Habilita(std::initializer_list<forms::TextBox*> cajas, bool habilitada) {
  for (forms::TextBox* c : cajas) c->Enabled(habilitada);
}

}  // namespace

frm_prospec_comunica::frm_prospec_comunica() : Form("frm_prospec_comunica") {
  Caption("Comunicación Prospecto");
  // Lets Form_KeyDown see Esc before the focused control does.
  KeyPreview(true);
  Width(7800);
  Height(5400);
  grid(9, 4);
  // The indices of lbl_Comunica are fixed, not in order: element 7 is the subject/title label that
  // Medio renames.
  lbl_Comunica.add(4, this, "Prospecto:").place(0, 0);
  lbl_prospecto.place(0, 1, 1, 3);
  lbl_Comunica.add(0, this, "Tipo Mensaje:").place(1, 0);
  cmb_Tipo.place(1, 1, 1, 2);
  lbl_Comunica.add(5, this, "E-Mail:").place(2, 0);
  txt_email.MaxLength(40).place(2, 1, 1, 2);
  lbl_ejemplo.Caption("(ejemplo@correo.com)").place(2, 3);
  // The subject and the SMS templates share a row: one shows at a time.
  lbl_Comunica.add(kTitulo, this, "Asunto:").place(3, 0);
  txt_asunto.MaxLength(30).place(3, 1, 1, 3);
  // The template list and its length label stay hidden until the SMS medium is chosen.
  cmb_Tiposeg.Visible(false).place(3, 1, 1, 2);
  lbl_Maximo.Visible(false).place(3, 3);
  lbl_Comunica.add(3, this, "Descripción:").place(4, 0);
  txt_descripcion.MultiLine(true).MaxLength(kLargoDescripcion).place(4, 1, 2, 3);
  lbl_Comunica.add(1, this, "Teléfono1: ").place(6, 0);
  txt_Telefono1.MaxLength(30).place(6, 1);
  lbl_Comunica.add(2, this, "Teléfono2: ").place(6, 2);
  txt_Telefono2.MaxLength(30).place(6, 3);
  lbl_Comunica.add(6, this, "Celular:").place(7, 0);
  txt_celular.MaxLength(10).place(7, 1);
  cmdAceptar.place(8, 2);
  cmdCancelar.place(8, 3);
  // The person may always leave, even from an address still refused.
  cmdCancelar.CausesValidation(false);

  // The list's order becomes the tab order, counting up from 0.
  int orden = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &cmb_Tipo, &txt_email, &txt_asunto, &cmb_Tiposeg, &txt_descripcion, &txt_Telefono1, &txt_Telefono2,
           &txt_celular, &cmdAceptar, &cmdCancelar})
    c->TabIndex(orden++);

  // Medio runs when the type list is left, not on each click, so the fields change once the person
  // moves on.
  cmb_Tipo.Validate = core::Protegido([this](bool& /*cancel*/) { Medio(); });
  cmb_Tiposeg.Validate = core::Protegido([this](bool& /*cancel*/) { Plantilla(); });
  // Setting cancel keeps the focus in the address box until the address is accepted.
  txt_email.Validate = core::Protegido([this](bool& cancel) {
    if (Publico::ValidaCorreo(vb::Trim(txt_email.Text()))) return;
    Publico::Aviso("La Dirección de correo no es válida\r(ejemplo@correo.com)", forms::vbCritical);
    cancel = true;
  });
  for (forms::TextBox* caja : {&txt_email, &txt_asunto, &txt_descripcion, &txt_Telefono1, &txt_Telefono2,
                               &txt_celular})
    caja->GotFocus = core::Protegido([caja] { Vizavaz_var::SeleccionaTexto(*caja); });
  // The subject and description are typed in upper case and the address in lower case; the cell
  // phone accepts only digits.
  txt_asunto.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_descripcion.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_email.KeyPress = [](int& keyAscii) { keyAscii = Minuscula(keyAscii); };
  txt_celular.KeyPress = [](int& keyAscii) { keyAscii = Vizavaz_var::FiltraTecla("0123456789", keyAscii); };
  cmdAceptar.Click = core::Protegido([this] { Aceptar(); });
  cmdCancelar.Click = [this] { Unload(); };
}

frm_prospec_comunica::~frm_prospec_comunica() = default;

// Pads the folio to five digits: folio 42 gives "P00042". A longer folio keeps all its digits.
std::string frm_prospec_comunica::ClaveBitacora(std::int32_t folio) { return "P" + vb::Format(folio, "00000"); }

// ---- The load.

void frm_prospec_comunica::Form_Load() {
  // Until the type list is left, medio_ stays empty and Aceptar only records the activity.
  medio_.clear();
  // Each list on its own: one that fails is told and the window still opens.
  core::Protegido([this] { Llena_TipoMensaje(); })();
  core::Protegido([this] { Llena_TipoSeguimiento(); })();
  core::Protegido([this] {
    oProspecto = v_prospecto();
    oProspecto.Trae(iFolio);
    lbl_prospecto.Caption(oProspecto.N_Nombre);
  })();
}

void frm_prospec_comunica::Llena_TipoMensaje() {
  // Only the three media handled by Medio are listed, and only active ones. ItemData carries
  // IDActividad, which RegistraActividad saves.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT IDActividad, Descripcion FROM G_Actividades WHERE Descripcion IN ('SMS','EMAIL','LLAMADA TELEFONICA')"
      " AND Status = 'A' ORDER BY Descripcion",
      {}, db::CursorType::ForwardOnly);
  for (; !rs.eof(); rs.moveNext()) {
    cmb_Tipo.AddItem(Publico::ValidaNulo(rs.value("Descripcion")));
    cmb_Tipo.ItemData(cmb_Tipo.NewIndex(), vb::CLng(rs.value("IDActividad")));
  }
  // Selecting the first item does not run Medio; that only happens on Validate.
  if (cmb_Tipo.ListCount() > 0) cmb_Tipo.ListIndex(0);
}

void frm_prospec_comunica::Llena_TipoSeguimiento() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM G_tiposegpv WHERE Modulo = 'D' AND Status = 'A' ORDER BY Descripcion", {},
      db::CursorType::ForwardOnly);
  bool primero = true;
  for (; !rs.eof(); rs.moveNext()) {
    cmb_Tiposeg.AddItem(Publico::ValidaNulo(rs.value("Descripcion")));
    cmb_Tiposeg.ItemData(cmb_Tiposeg.NewIndex(), vb::CLng(rs.value("Clave")));
    // The length label starts with the first template's length, matching the item selected below.
    if (primero) lbl_Maximo.Caption(Publico::ValidaNulo(rs.value("Maxlen")) + " Carac. Máximo");
    primero = false;
  }
  if (cmb_Tiposeg.ListCount() > 0) cmb_Tiposeg.ListIndex(0);
}

// ---- The medium and the template.

void frm_prospec_comunica::Medio() {
  const std::string texto = cmb_Tipo.ListIndex() < 0 ? std::string() : cmb_Tipo.List(cmb_Tipo.ListIndex());
  // The item text decides the medium, so it must match the descriptions the query selects.
  const bool sms = texto == "SMS";
  if (sms) {
    medio_ = "S";
    // Each branch fills its own fields from the prospect, enables them, and disables and empties
    // the rest.
    txt_celular.Text(oProspecto.Celular);
    Habilita({&txt_celular}, true);
    Habilita({&txt_email, &txt_asunto, &txt_Telefono1, &txt_Telefono2}, false);
    Vacia({&txt_email, &txt_asunto, &txt_Telefono1, &txt_Telefono2});
  } else if (texto == "EMAIL") {
    medio_ = "E";
    txt_email.Text(vb::LCase(oProspecto.E_Mail));
    Habilita({&txt_email, &txt_asunto}, true);
    Habilita({&txt_celular, &txt_Telefono1, &txt_Telefono2}, false);
    Vacia({&txt_Telefono1, &txt_Telefono2, &txt_celular});
  } else if (texto == "LLAMADA TELEFONICA") {
    medio_ = "L";
    txt_Telefono1.Text(oProspecto.Telefono1);
    txt_Telefono2.Text(oProspecto.Telefono2);
    Habilita({&txt_Telefono1, &txt_Telefono2}, true);
    Habilita({&txt_email, &txt_asunto, &txt_celular}, false);
    Vacia({&txt_email, &txt_asunto});
  } else {
    return;  // no medium of these: nothing changes
  }
  cmb_Tiposeg.Visible(sms);
  lbl_Maximo.Visible(sms);
  txt_asunto.Visible(!sms);
  lbl_Comunica[kTitulo].Caption(sms ? "Título:" : "Asunto:");
  // Only other media restore the 200-character limit; choosing SMS keeps the current limit until a
  // template is applied.
  if (!sms) txt_descripcion.MaxLength(kLargoDescripcion);
}

void frm_prospec_comunica::Plantilla() {
  if (cmb_Tiposeg.ListIndex() < 0) return;
  // Looks up the chosen template again by its key, kept in ItemData.
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM G_tiposegpv WHERE Clave = $1",
                                                         {cmb_Tiposeg.ItemData(cmb_Tiposeg.ListIndex())},
                                                         db::CursorType::ForwardOnly);
  if (rs.eof()) return;
  // A template without a length keeps the description's own.
  const std::string largo = Publico::ValidaNulo(rs.value("Maxlen"));
  txt_descripcion.Text(Publico::ValidaNulo(rs.value("Mensaje")));
  lbl_Maximo.Caption(largo + " Carac. Máximo");
  // With template length 160 the description accepts 160 characters. An empty Maxlen gives 200.
  txt_descripcion.MaxLength(largo.empty() ? kLargoDescripcion : vb::CLng(rs.value("Maxlen")));
}

// ---- Aceptar.

void frm_prospec_comunica::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyEscape) Unload();
}

// The description is required for every medium, including the fallback that only records the
// activity.
void frm_prospec_comunica::Aceptar() {
  if (vb::Trim(txt_descripcion.Text()).empty()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_descripcion.SetFocus();
    return;
  }
  if (medio_ == "E") {
    EnviaCorreo();
  } else if (medio_ == "S") {
    EnviaMensaje();
  } else if (medio_ == "L") {
    RegistraLlamada();
  } else {
    RegistraActividad();  // no medium settled: the activity alone, the window stays
  }
}

void frm_prospec_comunica::EnviaCorreo() {
  const std::string asunto = vb::Trim(txt_asunto.Text());
  if (asunto.empty()) {
    Publico::Aviso("Falta Información...", forms::vbInformation);
    txt_asunto.SetFocus();
    return;
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  bool enviado = false;
  {
    forms::Hourglass espera;
    g_empresas& e = *Publico::vg_Empresa;
    // The sender's details come from company 1.
    e.Trae(1);
    using Publico::QuitaSeparador;
    const std::string usuario = vb::UCase(Publico::vg_Usuario);
    // The data is one pipe-separated record: the description, nine empty fields, the user in upper
    // case, the nine company fields, and 13 empty fields at the end.
    std::string datos = QuitaSeparador(vb::Trim(txt_descripcion.Text())) + std::string(10, '|') + usuario;
    for (const std::string* campo : {&e.RazonSoc, &e.Direccio, &e.Colonia, &e.Ciudad, &e.Estado, &e.CP, &e.Telefono,
                                     &e.Fax, &e.sitioweb})
      datos += "|" + QuitaSeparador(*campo);
    datos += std::string(13, '|');
    const std::string correo = vb::Trim(txt_email.Text());
    enviado = Publico::EnviaCorreo(e.RazonSoc, e.correo, oProspecto.N_Nombre + "|" + correo, correo, asunto, datos,
                                   usuario, "DAA", vb::CInt(vb::Variant(e.Codact)), 0);
  }
  if (!enviado) return;  // the mail routine has told why; everything typed stays
  Publico::Aviso("Mensaje Enviado Con Éxito", forms::vbInformation);
  // The second notice appears only when the activity is logged; the window closes either way
  // because the mail already went out.
  if (RegistraActividad()) Publico::Aviso("El Mensaje ha sido Enviado", forms::vbInformation);
  Unload();
}

void frm_prospec_comunica::EnviaMensaje() {
  const std::string celular = vb::Trim(txt_celular.Text());
  // The number must be exactly 10 characters; the key filter already limits it to digits.
  if (vb::Len(celular) != 10) {
    Publico::Aviso("El Número de teléfono Celular es Incorrecto, verifique...(10 dígitos)", forms::vbInformation);
    txt_celular.SetFocus();
    return;
  }
  if (Publico::Aviso("Estan Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  // Sending needs right 341. The prospect's name and the number are passed with the request.
  if (!Publico::ValidaPrivilegio(kDerechoSms, "Envio de Mensaje SMS CRM Prospecto: " + lbl_prospecto.Caption() +
                                                  " Tel Cel.: " + celular))
    return;
  // Each failure below leaves the window open with everything typed. A failed activity log stops
  // here even though the message was sent.
  if (!Envia_SMS(vb::Trim(txt_descripcion.Text()), celular)) return;
  if (!RegistraActividad()) return;
  Publico::Aviso("El Mensaje ha sido Enviado", forms::vbInformation);
  Unload();
}

void frm_prospec_comunica::RegistraLlamada() {
  const std::string tel1 = vb::Trim(txt_Telefono1.Text());
  const std::string tel2 = vb::Trim(txt_Telefono2.Text());
  if (tel1.empty() && tel2.empty()) {
    Publico::Aviso("Necesita indicar al menos un número de Teléfono", forms::vbExclamation);
    txt_Telefono1.SetFocus();
    return;
  }
  if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  // Logs the first phone given: with phone 1 empty, phone 2 is logged.
  Bitacora("LLAMADA TELEFONICA", "LLAMADA REALIZADA", tel1.empty() ? tel2 : tel1);
  // Both phones, including an empty one, are written back to the prospect.
  oProspecto.Telefono1 = tel1;
  oProspecto.Telefono2 = tel2;
  oProspecto.Actualiza_Tels();  // tells its own failure; the call stays logged
  Publico::Aviso("La Llamada ha sido registrada", forms::vbInformation);
  Unload();
}

bool frm_prospec_comunica::RegistraActividad() {
  V_Agenda agenda;
  agenda.IDProceso = iProceso;
  agenda.IDActividad = cmb_Tipo.ItemData(cmb_Tipo.ListIndex());
  // The activity is recorded as already done: planned and finished on the server date, both times
  // set to now, status "R".
  agenda.FechaPro = Publico::vg_FechaServidor;
  agenda.FechaTer = Publico::vg_FechaServidor;
  agenda.HoraPro = forms::Now();
  agenda.HoraTer = forms::Now();
  agenda.Comentarios = vb::Trim(txt_descripcion.Text());
  agenda.Status = "R";
  agenda.Tipo = "M";
  return agenda.InsertaActividad(iProceso);
}

void frm_prospec_comunica::Bitacora(const std::string& mensaje, const std::string& resultado,
                                    const std::string& telefono) {
  // Six positional parameters fill the record, with a timestamp from the database's now().
  Publico::vg_Conexion->execute(
      "INSERT INTO G_BitacoraPV VALUES ('D', $1, $2, now(), $3, 0, 'S', $4, $5, $6, '')",
      {ClaveBitacora(iFolio), lbl_prospecto.Caption(), vb::UCase(Publico::vg_Usuario), mensaje, resultado, telefono});
}

// ---- The SMS gateway.

bool frm_prospec_comunica::Envia_SMS(const std::string& mensaje, const std::string& celular) {
  // Declared outside the try so the catch can show the last login answer, or an empty code if the
  // login never ran.
  std::string estado;
  try {
    std::string cuenta, usuario, clave;
    {
      // Only the first configuration row is used.
      db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM G_smsservicios", {},
                                                             db::CursorType::ForwardOnly);
      if (rs.eof()) {
        Publico::Aviso("No existe Configuración de cuenta para envio de Mensajes", forms::vbCritical);
        return false;
      }
      cuenta = Publico::ValidaNulo(rs.value("cuenta"));
      usuario = Publico::ValidaNulo(rs.value("Usuario"));
      clave = Publico::LimpiaCadena(Publico::ValidaNulo(rs.value("ClaveSMS")));
    }
    // The gateway object is created on first use and kept for later sends from this window.
    if (!sms_) sms_ = std::make_unique<mmx_sms>();
    estado = vb::UCase(sms_->SetLogin(cuenta, usuario, clave));
    // Any answer other than "8101" is treated as a failed login.
    if (estado != "8101") {
      Publico::Aviso("No se pudo Conectar al Servicio, ERROR: " + mmx_sms::Error_SMS(estado) +
                         ". Contacte a Informática...",
                     forms::vbCritical);
      return false;
    }
    const auto numero = [this](const char* dato) {
      return static_cast<std::int64_t>(vb::Val(sms_->UserInformation(dato)));
    };
    // The remaining quota is total minus used: 100 and 95 give 5, which triggers the warning. At 0
    // or below no warning shows and the send is still attempted.
    const std::int64_t quedan = numero("MensajesTotal") - numero("MensajesUsados");
    if (quedan > 0 && quedan < 10) {
      Publico::Aviso("Esta por Terminarse su Cuota de Envios de Mensajes, Gestione la Compra de Más Crédito... "
                     "Mensajes Disponibles: " +
                         std::to_string(quedan),
                     forms::vbInformation);
    }
    const std::string resultado = sms_->sendSMS(celular, mensaje, "YYYY-MM-DD", "HH:MM");
    // Any answer other than "8106" counts as a failed send, and the session is closed before
    // returning.
    if (resultado != "8106") {
      Publico::Aviso("No se pudo enviar el Mensaje, ERROR: " + mmx_sms::Error_SMS(resultado) +
                         "; Verifique el Número de Teléfono o Contacte a Informática...",
                     forms::vbCritical);
      sms_->SessionExit();
      return false;
    }
    // The log entry is written only after a successful send, before logging out.
    Bitacora(mensaje, "Mensaje SMS Enviado Correctamente", celular);
    sms_->SessionExit();
    return true;
  } catch (const forms::EndOfProcess&) {
    throw;
  } catch (const std::exception&) {
    forms::MsgBox("No se pudo Conectar al Servicio, ERROR: " + estado + "; Contacte a Informática...", forms::vbOKOnly);
    if (sms_) {
      // A logout that throws is ignored, so the person sees only the first error.
      try {
        sms_->SessionExit();
      } catch (const std::exception&) {
        // the logout of a session that failed is passed over
      }
    }
    return false;
  }
}
