#pragma once
// The password change of the login. It opens as a blinking notice of the days the password has
// left and closes itself after nine seconds unless the user asks to change the password; the
// change form then takes the old password, a six-character password the window suggests, that
// password typed again and the birth date (stored by the first change, repeated by every later
// one). A change stores the new password scrambled and moves its expiry date 120 days on, all or
// nothing.
#include <cstdint>
#include <random>

#include "core/g_usuarios.h"
#include "platform/forms/forms.h"

class frm_pass_cambio : public forms::Form {
 public:
  // ---- The notice.
  forms::Frame fraMainFrame{this, "fraMainFrame"};
  // The login writes the full notice here before showing the window.
  forms::Label Etiqueta{fraMainFrame, "Etiqueta", "Tu cuenta esta próxima a caducar"};
  forms::Image Image1{fraMainFrame, "Image1"};
  forms::CommandButton Command1{this, "Command1", "Da clic aquí para cambiar tu contraseña"};

  // ---- The change form, hidden until Command1 opens it.
  forms::Frame Frame1{this, "Frame1"};
  // 0 user id ("Usuario : "), 1 old password, 2 new password (filled only by the suggestion),
  // 3 new password typed again; captions in lbl_catalogos 0, 1, 3 and 2, and 4 for the birth date.
  forms::ControlArray<forms::Label> lbl_catalogos{this, "lbl_catalogos"};
  forms::ControlArray<forms::TextBox> txt_catalogos{this, "txt_catalogos"};
  forms::DateBox TDBDate1{Frame1, "TDBDate1"};
  // What the suggestion may use; hidden, so every suggestion is made of digits.
  forms::CheckBox Check1{Frame1, "Check1", "Deseo que mi contraseña tenga numeros"};
  forms::CheckBox Check2{Frame1, "Check2", "Deseo que mi contraseña tenga letras"};
  forms::CommandButton Bt_SugerirPass{Frame1, "Bt_SugerirPass", "Sugerir Contraseña"};
  forms::CommandButton Command2{Frame1, "Command2", "Cambiar Contraseña"};
  forms::CommandButton Command3{Frame1, "Command3", "Cancelar"};

  forms::Timer Timer1{this, "Timer1", 9000};  // closes the notice
  forms::Timer Timer2{this, "Timer2", 500};   // blinks it

  frm_pass_cambio();
  void Form_Load() override;

  // A whole number from lo to hi + 1: lo and hi + 1 come half as often as the values between.
  // A range beyond 16 bits raises vb::Error 6.
  std::int16_t Rand(std::int16_t lo, std::int16_t hi);

 private:
  void AbreCambio();
  void SugierePassword();
  void CambiaPassword();
  // Stores the change in one transaction; a failure raises and leaves everything as it was.
  void GuardaCambio(const std::string& usuario, const std::string& nueva);

  bool fase_ = false;       // True while the background is red
  int fechaEnArchivo_ = 0;  // 1 when the user's birth date is on file
  g_usuarios usuario_;
  std::mt19937 azar_;
};
