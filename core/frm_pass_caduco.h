#pragma once
// The account-expiry notice of the login: how many days the account has left, blinking red to
// draw attention, with a button that starts an e-mail to the company's support address. It closes
// itself nine seconds after it loads, whatever the user did; Escape closes it before.
#include "platform/forms/forms.h"

class frm_pass_caduco : public forms::Form {
 public:
  forms::Frame fraMainFrame{this, "fraMainFrame"};
  // The login writes the full notice here before showing the window.
  forms::Label Etiqueta{fraMainFrame, "Etiqueta", "Tu cuenta esta próxima a caducar"};
  forms::CommandButton Command1{fraMainFrame, "Command1",
                                "Solicita la ampliación de la contraseña por correo electrónico"};
  forms::Timer Timer1{this, "Timer1", 9000};  // closes the notice
  forms::Timer Timer2{this, "Timer2", 500};   // blinks it

  frm_pass_caduco();
  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int shift) override;

 private:
  // Starts a message to the company's support address; nothing happens when it cannot.
  void EscribeASoporte();

  bool fase_ = false;  // True while the background is red
};
