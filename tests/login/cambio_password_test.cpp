// The password change: the suggested password, the refusals in their order, the birth date that
// the first change stores and every later one repeats, and a change that is all or nothing (refused,
// or with its session lost half-way).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/frm_pass_cambio.h"
#include "platform/db/testing.h"
#include "tests/login/login_fixture.h"
#include "tests/support/vb_error.h"

namespace {

using zen::testing::UsuarioPrueba;

class CambioPassword : public zen::testing::LoginFixture {
 protected:
  // The user's row as it stands: password, password expiry and birth date.
  std::string Fila() {
    // PostgreSQL's || yields NULL if any column is NULL, and Valor then returns "(null)".
    // Comparing two results of this call therefore catches a change in any of the three columns.
    return Valor("SELECT encode(password, 'hex') || ' ' || fecalta || ' ' || cumpleanos FROM g_paswor"
                 " WHERE usuario = 'PRUEBA'");
  }
  // Opens the window for PRUEBA as the login does, on PRUEBA's own connection, and runs `script`
  // inside it once the person has asked to change the password.
  void Cambia(const std::function<void(frm_pass_cambio&)>& script) {
    // The shared connection is opened once, as PRUEBA through the test service. Later calls in the
    // same test reuse it, and the empty password is accepted because the cluster trusts its local
    // users.
    if (!Publico::vg_Conexion->isOpen()) Publico::vg_Conexion->open(kServicio, "", "PRUEBA", "");
    // The handler has to be in place before run, because Show with vbModal does not return until
    // the window closes. Clicking Command1 first is the step that asks for the change and shows
    // Frame1.
    driver_.onModal<frm_pass_cambio>([&](frm_pass_cambio& w) {
      driver_.click(w.Command1);
      script(w);
    });
    driver_.run([] {
      auto& w = forms::get<frm_pass_cambio>();
      // The id field is filled before Show, in the same way as when the login opens this window.
      w.txt_catalogos[0].Text("PRUEBA");
      w.Show(forms::vbModal);
    });
  }
  std::string Sugiere(frm_pass_cambio& w) {
    // Each click draws a new suggestion into field 2, and the return value reads it back.
    driver_.click(w.Bt_SugerirPass);
    return w.txt_catalogos[2].Text();
  }
};

}  // namespace

TEST_F(CambioPassword, FromTheSignInNoticeToTheNewPasswordAndTheMainWindow) {
  Usuario({.diasPassword = 10});
  Inicia();
  std::string nueva;
  driver_.onModal<frm_pass_cambio>([&](frm_pass_cambio& w) {
    // At 500 ms the window has turned red. Command1 then stops the blinking and restores
    // vbActiveBorder.
    driver_.advance(500);
    driver_.click(w.Command1);
    EXPECT_FALSE(w.fraMainFrame.Visible());
    EXPECT_TRUE(w.Frame1.Visible());
    EXPECT_FALSE(w.Command1.Visible());
    EXPECT_EQ(w.BackColor(), forms::vbActiveBorder);
    EXPECT_EQ(w.lbl_catalogos[5].Caption(),
              "La fecha de nacimiento que teclees se guardará en el sistema y será utilizada para validar tu "
              "siguiente cambio de contraseña");
    driver_.advance(20000);
    ASSERT_TRUE(w.isShown()) << "the timers stop once the person asks for the change";
    EXPECT_EQ(w.BackColor(), forms::vbActiveBorder);

    nueva = Sugiere(w);
    driver_.type(w.txt_catalogos[1], "clave1");
    EXPECT_EQ(w.txt_catalogos[1].displayText(), "******") << "the old password is masked";
    driver_.type(w.txt_catalogos[3], nueva);
    driver_.type(w.TDBDate1, "15/03/1990");
    driver_.click(w.Command2);
    EXPECT_FALSE(w.isLoaded());
  });
  Ingresa("PRUEBA", "clave1");
  EXPECT_TRUE(driver_.boxes().empty());
  EXPECT_TRUE(Principal());
  ASSERT_EQ(nueva.size(), 6u);
  // The expiry goes from current_date + 10 (the date on file) to current_date + 130, that is, 120
  // days on.
  EXPECT_EQ(Fila(), zen::testing::passwordHex(nueva) + " " +
                        Valor("SELECT (current_date + 130)::text") + " 1990-03-15")
      << "the password stored scrambled, its expiry 120 days on from the date on file, the birth date kept";
}

TEST_F(CambioPassword, EachRefusalNamesTheFirstFaultAndLeavesEverythingAsItWas) {
  Usuario({.diasPassword = 10, .cumpleanos = "1985-06-20"});
  struct Caso {
    const char* nombre;
    // Fills the form; given the suggestion (empty when there is none).
    std::function<void(frm_pass_cambio&)> llena;
    std::string mensaje;
    int icono;
    std::function<forms::Control&(frm_pass_cambio&)> foco;
  };
  // The cases run in the order the form checks them. Each one adds, in parentheses, a later fault
  // that goes unreported, which shows that only the first fault is named. "CLAVE1" differs from
  // the stored "clave1" only in case.
  const std::vector<Caso> casos = {
      {"no old password (and nothing else)",
       [&](frm_pass_cambio& w) { driver_.type(w.txt_catalogos[1], "   "); },
       "No has escrito la contraseña anterior.", forms::vbCritical,
       [](frm_pass_cambio& w) -> forms::Control& { return w.txt_catalogos[1]; }},
      {"no suggestion (and a wrong old password)",
       [&](frm_pass_cambio& w) { driver_.type(w.txt_catalogos[1], "CLAVE1"); },
       "No has seleccionado tu nueva contraseña", forms::vbCritical,
       [](frm_pass_cambio& w) -> forms::Control& { return w.Bt_SugerirPass; }},
      {"a different repetition (and a wrong old password)",
       [&](frm_pass_cambio& w) {
         const std::string s = Sugiere(w);
         driver_.type(w.txt_catalogos[1], "CLAVE1");
         // The repetition keeps the first five characters and replaces the sixth so it always
         // differs; for example, "483921" becomes "483922" and "483927" becomes "483921".
         driver_.type(w.txt_catalogos[3], s.substr(0, 5) + (s[5] == '1' ? "2" : "1"));
       },
       "La contraseña nueva no esta bien escrita en la verificación.", forms::vbCritical,
       [](frm_pass_cambio& w) -> forms::Control& { return w.txt_catalogos[3]; }},
      {"the old password in another case (and a wrong birth date)",
       [&](frm_pass_cambio& w) {
         const std::string s = Sugiere(w);
         driver_.type(w.txt_catalogos[1], "CLAVE1");
         driver_.type(w.txt_catalogos[3], s);
         driver_.type(w.TDBDate1, "01/01/2000");
       },
       "La contraseña anterior no coincide, favor de verificarla", forms::vbCritical,
       [](frm_pass_cambio& w) -> forms::Control& { return w.txt_catalogos[1]; }},
      {"the new password is the old one (and a wrong birth date)",
       [&](frm_pass_cambio& w) {
         const std::string s = Sugiere(w);
         // Stores the suggestion itself as the current password, in bytea hex form, so that the
         // old and new passwords are equal.
         database_.exec("UPDATE g_paswor SET password = '\\x" + zen::testing::passwordHex(s) + "'");
         driver_.type(w.txt_catalogos[1], s);
         driver_.type(w.txt_catalogos[3], s);
         driver_.type(w.TDBDate1, "01/01/2000");
       },
       "La contraseña nueva y la contraseña anterior no pueden ser iguales", forms::vbCritical,
       [](frm_pass_cambio& w) -> forms::Control& { return w.Bt_SugerirPass; }},
      {"another birth date",
       [&](frm_pass_cambio& w) {
         // The previous case overwrote the password and all cases share one database, so "clave1"
         // is put back here.
         database_.exec("UPDATE g_paswor SET password = '\\x" + zen::testing::passwordHex("clave1") + "'");
         const std::string s = Sugiere(w);
         driver_.type(w.txt_catalogos[1], "clave1");
         driver_.type(w.txt_catalogos[3], s);
         // This is one day after the 1985-06-20 on file. It is the one refusal shown with icon 0
         // instead of vbCritical.
         driver_.type(w.TDBDate1, "21/06/1985");
       },
       "La fecha de nacimiento no coincide, favor de verificarla", 0,
       [](frm_pass_cambio& w) -> forms::Control& { return w.TDBDate1; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case opens a fresh window through Cambia and closes it with Command3 at the end.
    Cambia([&](frm_pass_cambio& w) {
      // With the default 1900-01-01 the first test shows this text. Here the real date on file
      // leaves the label empty.
      EXPECT_EQ(w.lbl_catalogos[5].Caption(), "") << "a birth date is on file";
      c.llena(w);
      const std::string antes = Fila();
      // The answer is queued before the click because the refusal box is modal, and it also names
      // the message expected.
      driver_.answer(forms::vbOK, c.mensaje);
      driver_.click(w.Command2);
      EXPECT_EQ(driver_.lastBox().icon, c.icono);
      EXPECT_EQ(driver_.lastBox().title, "Velquor");
      EXPECT_TRUE(w.isShown());
      // Focus goes to the control the person has to correct.
      EXPECT_TRUE(c.foco(w).hasFocus());
      EXPECT_EQ(Fila(), antes);
      driver_.click(w.Command3);
    });
  }

  // With everything right the change goes through.
  std::string nueva;
  Cambia([&](frm_pass_cambio& w) {
    nueva = Sugiere(w);
    driver_.type(w.txt_catalogos[1], "clave1");
    driver_.type(w.txt_catalogos[3], nueva);
    driver_.type(w.TDBDate1, "20/06/1985");
    driver_.click(w.Command2);
    EXPECT_FALSE(w.isLoaded());
  });
  // After six refusals the row still held current_date + 10, so one change moves it to + 130.
  EXPECT_EQ(Fila(), zen::testing::passwordHex(nueva) + " " + Valor("SELECT (current_date + 130)::text") + " 1985-06-20");
}

TEST_F(CambioPassword, TheFirstChangeStoresTheBirthDateThatTheNextOneMustRepeat) {
  Usuario({.diasPassword = 10});
  std::string primera;
  Cambia([&](frm_pass_cambio& w) {
    primera = Sugiere(w);
    driver_.type(w.txt_catalogos[1], "clave1");
    driver_.type(w.txt_catalogos[3], primera);
    driver_.type(w.TDBDate1, "15/03/1990");
    driver_.click(w.Command2);
  });
  // The first change stores the birth date typed, replacing the 1900-01-01 default.
  ASSERT_EQ(Valor("SELECT cumpleanos::text FROM g_paswor"), "1990-03-15");

  Cambia([&](frm_pass_cambio& w) {
    EXPECT_EQ(w.lbl_catalogos[5].Caption(), "");
    const std::string segunda = Sugiere(w);
    driver_.type(w.txt_catalogos[1], primera);
    driver_.type(w.txt_catalogos[3], segunda);
    driver_.type(w.TDBDate1, "16/03/1990");
    // The first try with a date one day off is refused. The retyped correct date is then accepted
    // on the next click, in the same window.
    driver_.answer(forms::vbOK, "La fecha de nacimiento no coincide, favor de verificarla");
    driver_.click(w.Command2);
    driver_.retype(w.TDBDate1, "15/03/1990");
    driver_.click(w.Command2);
    EXPECT_FALSE(w.isLoaded());
  });
  // 10 days at the start + 120 + 120 = 250.
  EXPECT_EQ(Valor("SELECT fecalta - current_date FROM g_paswor"), "250") << "two changes, 120 days each";
}

TEST_F(CambioPassword, AFirstChangeWithoutABirthDateLeavesNoneOnFile) {
  Usuario({.diasPassword = 10});
  std::string nueva;
  Cambia([&](frm_pass_cambio& w) {
    nueva = Sugiere(w);
    driver_.type(w.txt_catalogos[1], "clave1");
    driver_.type(w.txt_catalogos[3], nueva);
    // No date is typed, so the stored cumpleanos stays at the 1900-01-01 that Usuario wrote.
    ASSERT_TRUE(w.TDBDate1.ValueIsNull());
    driver_.click(w.Command2);
    EXPECT_FALSE(w.isLoaded());
  });
  EXPECT_EQ(Fila(), zen::testing::passwordHex(nueva) + " " + Valor("SELECT (current_date + 130)::text") + " 1900-01-01");
}

TEST_F(CambioPassword, AChangeTheDatabaseRefusesIsReportedAndChangesNothing) {
  Usuario({.diasPassword = 10});
  // Any update of password raises an exception, so the save fails at the database after the form's
  // own checks have passed.
  database_.exec(
      "CREATE FUNCTION sin_cambios() RETURNS trigger LANGUAGE plpgsql AS"
      " $$ BEGIN RAISE EXCEPTION 'cambios de contraseña suspendidos'; END $$;"
      "CREATE TRIGGER sin_cambios BEFORE UPDATE OF password ON g_paswor"
      " FOR EACH ROW EXECUTE FUNCTION sin_cambios()");
  const std::string antes = Fila();
  Cambia([&](frm_pass_cambio& w) {
    const std::string s = Sugiere(w);
    driver_.type(w.txt_catalogos[1], "clave1");
    driver_.type(w.txt_catalogos[3], s);
    driver_.type(w.TDBDate1, "15/03/1990");
    // The box shows the database's message after the prefix "Ocurrió el siguiente Error: ".
    driver_.answer(forms::vbOK, "Ocurrió el siguiente Error: cambios de contraseña suspendidos");
    driver_.click(w.Command2);
    EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
    EXPECT_TRUE(w.isShown()) << "the window stays for another try";
    // The birth date and expiry are also unchanged, so the whole save is undone together with the
    // password.
    EXPECT_EQ(Fila(), antes) << "neither the birth date nor the expiry moved";
    driver_.click(w.Command3);
  });
  EXPECT_EQ(Fila(), antes);
  // Neither the failed save nor the cancel leaves a transaction open on the shared connection.
  EXPECT_EQ(Publico::vg_Conexion->transactionLevel(), 0);
}

// The session lost after each statement of a first change in turn (the birth date, the expiry, the
// password): none of them moves, the window says so and keeps what was typed, and "Aceptar" again
// (on a new session) stores all three.
TEST_F(CambioPassword, ALostSessionAnywhereInAChangeMovesNothingAndTheNextTryStoresAll) {
  Usuario({.diasPassword = 10});
  // A copy of PRUEBA's row, restored at the start of each round so that every round starts from
  // the same data.
  database_.exec("CREATE TABLE copia_paswor AS SELECT * FROM g_paswor WHERE usuario = 'PRUEBA'");
  const std::string antes = Fila();
  // The failure's box is answered OK; a save that goes through shows none.
  driver_.desktop().onBox = [this](const forms::RecordedBox&) {
    if (driver_.desktop().pendingAnswers() == 0) driver_.answer(forms::vbOK);
  };
  // Round n cuts the session after the save's n-th statement. The rounds go on until n passes the
  // last statement, when the first click saves without a cut.
  for (std::int64_t n = 1;; ++n) {
    SCOPED_TRACE("the session ends after statement " + std::to_string(n));
    database_.exec("DELETE FROM g_paswor WHERE usuario = 'PRUEBA'; INSERT INTO g_paswor SELECT * FROM copia_paswor");
    std::string nueva;
    bool perdida = false;
    Cambia([&](frm_pass_cambio& w) {
      nueva = Sugiere(w);
      driver_.type(w.txt_catalogos[1], "clave1");
      driver_.type(w.txt_catalogos[3], nueva);
      driver_.type(w.TDBDate1, "15/03/1990");
      db::testing::dropSessionAfter(*Publico::vg_Conexion, n);
      driver_.click(w.Command2);
      // Reports whether the cut was reached during this click; when it was not, the save went
      // through and nothing more is checked here.
      perdida = db::testing::takeDrop(*Publico::vg_Conexion);
      if (!perdida) return;
      EXPECT_EQ(driver_.lastBox().prompt.rfind("Ocurrió el siguiente Error: ", 0), 0u) << driver_.lastBox().prompt;
      EXPECT_EQ(driver_.lastBox().icon, forms::vbCritical);
      EXPECT_TRUE(w.isShown()) << "the window stays for another try";
      EXPECT_EQ(Fila(), antes) << "nothing of the change is stored";
      EXPECT_EQ(w.txt_catalogos[3].Text(), nueva);
      // The second click, on a new session, has to store all three values.
      driver_.click(w.Command2);
    });
    EXPECT_FALSE(forms::isLoaded<frm_pass_cambio>());
    // Whether or not the session was cut, the row ends up with the new password, + 130 days and
    // the typed birth date.
    EXPECT_EQ(Fila(), zen::testing::passwordHex(nueva) + " " + Valor("SELECT (current_date + 130)::text") +
                          " 1990-03-15");
    if (!perdida) {
      // The first round with no cut is n, so statements 1 to n-1 were each cut in turn; n of 3 or
      // more means at least two.
      EXPECT_GE(n, 3) << "two statements or more, each cut in turn";
      break;
    }
    // A cap on the rounds so that a save that never completes ends the test instead of looping
    // forever.
    ASSERT_LT(n, 40) << "the change never went through";
  }
}

TEST_F(CambioPassword, EnterMovesFromTheIdToTheOldPasswordAndFromTheRepetitionToTheButton) {
  Usuario({});
  Cambia([&](frm_pass_cambio& w) {
    driver_.focus(w.txt_catalogos[0]);
    driver_.pressEnter(w);
    EXPECT_TRUE(w.txt_catalogos[1].hasFocus());
    // The typed newline moves focus to Command2 and is not kept in the text.
    driver_.type(w.txt_catalogos[3], "abc\n");
    EXPECT_TRUE(w.Command2.hasFocus());
    EXPECT_EQ(w.txt_catalogos[3].Text(), "abc");
    driver_.click(w.Command3);
  });
}

// ---- The suggestion.

TEST_F(CambioPassword, EverySuggestionIsSixDigitsAndAnyDigitCanComeUp) {
  Usuario({});
  Cambia([&](frm_pass_cambio& w) {
    std::set<char> vistos;
    // Sixty suggestions give 360 digits, which is ample for all ten digits to come up.
    for (int i = 0; i < 60; ++i) {
      const std::string s = Sugiere(w);
      ASSERT_EQ(s.size(), 6u) << s;
      for (char c : s) {
        ASSERT_TRUE(c >= '0' && c <= '9') << s;
        vistos.insert(c);
      }
    }
    EXPECT_EQ(vistos.size(), 10u);
    // With both class boxes hidden, the suggestions are digits only.
    EXPECT_FALSE(w.Check1.Visible());
    EXPECT_FALSE(w.Check2.Visible());
    driver_.click(w.Command3);
  });
}

TEST_F(CambioPassword, TheSuggestionFollowsTheCharacterClassesItIsGiven) {
  Usuario({});
  Cambia([&](frm_pass_cambio& w) {
    // Check1 off and Check2 on gives capital letters only.
    w.Check1.Value(forms::vbUnchecked);
    w.Check2.Value(forms::vbChecked);
    for (int i = 0; i < 20; ++i) {
      const std::string s = Sugiere(w);
      ASSERT_EQ(s.size(), 6u);
      for (char c : s) ASSERT_TRUE(c >= 'A' && c <= 'Z') << s;
    }
    // With both checked, every suggestion mixes capitals and digits and has at least three digits.
    w.Check1.Value(forms::vbChecked);
    std::set<char> clases;
    for (int i = 0; i < 40; ++i) {
      const std::string s = Sugiere(w);
      ASSERT_EQ(s.size(), 6u);
      int digitos = 0;
      for (char c : s) {
        ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << s;
        digitos += (c >= '0' && c <= '9') ? 1 : 0;
        // Any character at or above 'A' is a capital letter here, and anything below it a digit.
        clases.insert(c >= 'A' ? 'L' : 'D');
      }
      ASSERT_GE(digitos, 3) << s;
    }
    EXPECT_EQ(clases.size(), 2u) << "letters and digits both come up";

    // With no class checked there is nothing to draw from, so a box is shown and the field keeps
    // its previous text.
    w.Check1.Value(forms::vbUnchecked);
    w.Check2.Value(forms::vbUnchecked);
    const std::string antes = w.txt_catalogos[2].Text();
    driver_.answer(forms::vbOK, "No hay caracteres para generar la contraseña");
    driver_.click(w.Bt_SugerirPass);
    EXPECT_EQ(driver_.lastBox().icon, 0);
    EXPECT_EQ(driver_.lastBox().title, "Velquor");
    EXPECT_EQ(w.txt_catalogos[2].Text(), antes);
    driver_.click(w.Command3);
  });
}

TEST_F(CambioPassword, RandReachesOnePastItsUpperBound) {
  Usuario({});
  Cambia([&](frm_pass_cambio& w) {
    std::set<int> uno, cinco;
    // 4000 draws are enough to hit every value of each range.
    for (int i = 0; i < 4000; ++i) {
      uno.insert(w.Rand(1, 10));
      cinco.insert(w.Rand(5, 5));
    }
    // Rand(1, 10) yields 1 through 11, and Rand(5, 5) yields 5 or 6.
    EXPECT_EQ(uno, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(cinco, (std::set<int>{5, 6}));
    // The span from -30000 to 30000 is 60000, past 32767.
    EXPECT_VB_ERROR((void)w.Rand(-30000, 30000), vb::ErrorNumber::Overflow) << "a range beyond 16 bits overflows";
    driver_.click(w.Command3);
  });
}
