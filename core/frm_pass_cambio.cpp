/*
 * Walks a user through a password change that starts as a blinking notice: Command1 stops the
 * timers, hides the notice and shows Frame1. The new password is never typed; SugierePassword
 * draws it into a locked box and the user retypes it to confirm. CambiaPassword checks the fields,
 * the stored password and, when one is on file, the birth date; GuardaCambio then writes date,
 * expiry and password in one transaction. fechaEnArchivo_ carries what AbreCambio found about the
 * birth date to both later steps.
 */
#include "core/frm_pass_cambio.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

namespace {

// Shows the refusal and sends the focus to the control the user must correct.
void Rechaza(std::string_view texto, int icono, forms::Control& foco) {
  Publico::Aviso(texto, icono);
  foco.SetFocus();
}

}  // namespace

frm_pass_cambio::frm_pass_cambio() : Form("frm_pass_cambio") {
  Caption("");
  Width(7200);
  Height(5400);
  grid(3, 1);

  fraMainFrame.grid(1, 4).place(0, 0);
  Image1.place(0, 0);
  Etiqueta.WordWrap(true).Alignment(forms::vbCenter).FontBold(true).place(0, 1, 1, 3);
  Command1.place(1, 0);

  // Frame1 stays hidden until AbreCambio; Check1 and Check2 stay hidden too, so by default the
  // suggestion table holds only the ten digits.
  Frame1.grid(7, 3).Visible(false).place(2, 0);
  lbl_catalogos.add(0, Frame1, "Usuario : ").place(0, 0);
  txt_catalogos.add(0, Frame1).MaxLength(8).Locked(true).place(0, 1);
  lbl_catalogos.add(1, Frame1, "Contraseña Anterior:").place(1, 0);
  txt_catalogos.add(1, Frame1).MaxLength(16).PasswordChar("*").place(1, 1);
  lbl_catalogos.add(3, Frame1, "Contraseña Nueva:").place(2, 0);
  // Locked: the new password reaches this box only from SugierePassword.
  txt_catalogos.add(2, Frame1).MaxLength(16).Locked(true).place(2, 1);
  lbl_catalogos.add(2, Frame1, "Escribe aquí la contraseña nueva").place(3, 0);
  txt_catalogos.add(3, Frame1)
      .MaxLength(16)
      .PasswordChar("*")
      .ToolTipText("Escribe la contraseña nueva aquí")
      .place(3, 1);
  lbl_catalogos.add(4, Frame1, "Escribe aquí tu fecha de nacimiento:").place(4, 0);
  TDBDate1.place(4, 1);
  lbl_catalogos.add(5, Frame1, "Contraseña Nueva:").WordWrap(true).place(5, 0, 1, 3);
  Check1.Value(forms::vbChecked).Visible(false).place(0, 2);
  Check2.Value(forms::vbUnchecked).Visible(false).place(1, 2);
  Bt_SugerirPass.place(2, 2);
  Command2.place(6, 1);
  Command3.place(6, 2);

  // Tab order: the fields in the order they are filled, then the buttons.
  int orden = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Command1, &txt_catalogos[0], &txt_catalogos[1], &Bt_SugerirPass, &txt_catalogos[2], &txt_catalogos[3],
           &TDBDate1, &Command2, &Command3})
    c->TabIndex(orden++);

  Timer1.Tick = [this] { Unload(); };
  Timer2.Tick = [this] { Vizavaz_var::Parpadea(*this, fase_); };
  Command1.Click = core::Protegido([this] { AbreCambio(); });
  Bt_SugerirPass.Click = [this] { SugierePassword(); };
  Command2.Click = core::Protegido([this] { CambiaPassword(); });
  Command3.Click = [this] { Unload(); };
  // Enter moves from the user box to the old password and from the confirmation box to Command2;
  // setting keyAscii to 0 swallows the key.
  txt_catalogos.KeyPress = [this](int index, int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    if (index == 0) {
      keyAscii = 0;
      txt_catalogos[1].SetFocus();
    } else if (index == 3) {
      keyAscii = 0;
      Command2.SetFocus();
    }
  };
}

void frm_pass_cambio::Form_Load() {
  fase_ = false;
  fechaEnArchivo_ = 0;
  Publico::CentraForma(*this);
}

void frm_pass_cambio::AbreCambio() {
  // With the timers off the window no longer closes itself or blinks while the user types; the
  // fixed background replaces whichever blink colour was showing.
  Timer1.Enabled(false);
  Timer2.Enabled(false);
  BackColor(forms::vbActiveBorder);
  Refresh();
  fraMainFrame.Visible(false);
  Frame1.Visible(true);
  Command1.Visible(false);
  usuario_.Trae(txt_catalogos[0].Text());
  // noDate1900 marks a user without a birth date: that user sets one now (fechaEnArchivo_ 0), any
  // other user must repeat it (1).
  if (usuario_.Cumpleanos == vb::Date::noDate1900()) {
    lbl_catalogos[5].Caption(
        "La fecha de nacimiento que teclees se guardará en el sistema y será utilizada para validar tu "
        "siguiente cambio de contraseña");
    fechaEnArchivo_ = 0;
  } else {
    lbl_catalogos[5].Caption("");
    fechaEnArchivo_ = 1;
  }
  txt_catalogos[1].SetFocus();
}

std::int16_t frm_pass_cambio::Rand(std::int16_t lo, std::int16_t hi) {
  // Widths beyond the 16-bit range are refused: Rand(-32768, 32767) has width 65536 and raises
  // Overflow.
  const int ancho = hi - lo + 1;
  if (ancho < -32768 || ancho > 32767) throw vb::Error(vb::ErrorNumber::Overflow, "Overflow");
  // A single-precision number from 0 up to, not including, 1.
  const float r = static_cast<float>(azar_() >> 8) / 16777216.0F;
  // Example: Rand(1, 10) with r = 0.95 gives 10.5, which rounds to 10; r = 0.99 gives 10.9 and so
  // 11, one past hi.
  const float valor = static_cast<float>(ancho) * r + static_cast<float>(lo);
  const float entero = std::nearbyint(valor);  // halves to the even neighbour
  if (entero < -32768.0F || entero > 32767.0F) throw vb::Error(vb::ErrorNumber::Overflow, "Overflow");
  return static_cast<std::int16_t>(entero);
}

void frm_pass_cambio::SugierePassword() {
  // Reseeded from the clock on each click, so clicks at different clock readings give different
  // draws.
  azar_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  std::string tabla;
  if (Check2.Value() == forms::vbChecked)
    for (char c = 'A'; c <= 'Z'; ++c) tabla += c;
  if (Check1.Value() == forms::vbChecked)
    for (char c = '0'; c <= '9'; ++c) tabla += c;
  const auto n = static_cast<std::int16_t>(tabla.size());
  if (n == 0) {
    Publico::Aviso("No hay caracteres para generar la contraseña");
    return;
  }
  std::string candidata;
  for (;;) {
    candidata.clear();
    for (int escogida = 0; escogida < 6; ++escogida) {
      int posicion = 0;
      // Only the last draw of the nested loops is kept; Rand(1, 10) and the others never return 0,
      // so each loop runs at least once and posicion is always drawn.
      for (int i = Rand(1, 10); i > 0; --i)
        for (int j = Rand(1, 20); j > 0; --j)
          for (int c = Rand(1, 30); c > 0; --c) posicion = Rand(1, n);
      // The position one past the table adds nothing, and the candidate comes out short.
      if (posicion >= 1 && posicion <= n) candidata += tabla[static_cast<std::size_t>(posicion - 1)];
    }
    if (candidata.size() != 6) continue;
    int digitos = 6;
    // With digits in the table the candidate needs three or more of them; without digits any six
    // letters pass. With the default digits-only table every six-character candidate passes.
    if (Check1.Value() == forms::vbChecked) {
      digitos = 0;
      for (char c : candidata) digitos += (c >= '0' && c <= '9') ? 1 : 0;
    }
    if (digitos >= 3) break;
  }
  txt_catalogos[2].Text(candidata);
}

void frm_pass_cambio::CambiaPassword() {
  const std::string anterior = txt_catalogos[1].Text();
  const std::string nueva = txt_catalogos[2].Text();
  if (vb::Trim(anterior).empty()) {
    Rechaza("No has escrito la contraseña anterior.", forms::vbCritical, txt_catalogos[1]);
    return;
  }
  if (vb::Trim(nueva).empty()) {
    Rechaza("No has seleccionado tu nueva contraseña", forms::vbCritical, Bt_SugerirPass);
    return;
  }
  if (nueva != txt_catalogos[3].Text()) {
    Rechaza("La contraseña nueva no esta bien escrita en la verificación.", forms::vbCritical, txt_catalogos[3]);
    return;
  }
  const std::string usuario = txt_catalogos[0].Text();
  // Reloads the user so the comparison uses the stored, encrypted password as it is now, not the
  // one read by AbreCambio.
  usuario_.Trae(usuario);
  if (usuario_.password != Publico::EncriptaPassword(anterior)) {
    Rechaza("La contraseña anterior no coincide, favor de verificarla", forms::vbCritical, txt_catalogos[1]);
    return;
  }
  if (anterior == nueva) {
    Rechaza("La contraseña nueva y la contraseña anterior no pueden ser iguales", forms::vbCritical, Bt_SugerirPass);
    return;
  }
  // The dates are compared as day/month/year text, so only the day counts; the check applies only
  // to a user with a date on file.
  if (fechaEnArchivo_ == 1 &&
      vb::Format(vb::Variant(usuario_.Cumpleanos), "dd/mm/yyyy") != vb::Format(TDBDate1.Value(), "dd/mm/yyyy")) {
    Rechaza("La fecha de nacimiento no coincide, favor de verificarla", 0, TDBDate1);
    return;
  }
  GuardaCambio(usuario, nueva);  // a failure is reported by the button's guard; the window stays
  Unload();
}

void frm_pass_cambio::GuardaCambio(const std::string& usuario, const std::string& nueva) {
  db::Connection& conexion = *Publico::vg_Conexion;
  const std::string id = vb::RTrim(usuario);
  // Every write below goes through this transaction and commit is the last step, so a throw leaves
  // before the commit.
  db::Transaction transaccion(conexion);
  if (fechaEnArchivo_ == 0) {
    // An empty date box stores the no-date value: the next change is a first one again.
    const vb::Variant fecha = TDBDate1.Value();
    conexion.execute("UPDATE g_paswor SET cumpleanos = $1 WHERE usuario = $2",
                     {fecha.isNull() ? vb::Date::noDate1900() : fecha.toDate().dateOnly(), id});
  }
  // The expiry moves on from the date on file, not from today.
  if (conexion.execute("UPDATE g_paswor SET fecalta = fecalta + 120 WHERE usuario = $1", {id}) != 1 ||
      !usuario_.Trae(id)) {
    throw std::runtime_error("El usuario " + id + " ya no existe");
  }
  // The new password goes in as typed; guardaPass does the storing, and a false result also stops
  // the change before the commit.
  usuario_.password = nueva;
  if (!usuario_.guardaPass()) throw std::runtime_error("El usuario " + id + " ya no existe");
  transaccion.commit();
}
