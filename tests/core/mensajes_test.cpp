// The program's message boxes and the guard of the windows' event handlers.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/aviso.h"
#include "core/escritura.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/connection.h"
#include "platform/forms/forms.h"
#include "platform/forms/testing/driver.h"
#include "platform/vb/error.h"
#include "tests/support/test_database.h"

namespace {

// Every box shown by the guard starts with this text; the tests compare a prompt against it
// followed by the error's own text.
constexpr const char* kPrefijo = "Ocurrió el siguiente Error: ";

// A window whose guarded handlers each do part of their work and then fail.
class frm_captura : public forms::Form {
 public:
  forms::TextBox txt_clave{this, "txt_clave"};
  forms::TextBox txt_fecha{this, "txt_fecha"};
  forms::ControlArray<forms::CommandButton> cmd_opcion{this, "cmd_opcion"};
  forms::CommandButton cmd_guarda{this, "cmd_guarda", "&Guardar"};
  forms::CommandButton cmd_cuenta{this, "cmd_cuenta", "&Contar"};
  forms::CommandButton cmd_salir{this, "cmd_salir", "&Salir"};

  int guardados = 0;      // saves begun
  int elegida = -1;       // the option whose click arrived
  int cuentas = 0;        // clicks of cmd_cuenta, which never fails
  int borradores = 0;     // drafts the closing tried to save

  frm_captura() : Form("frm_captura") {
    grid(4, 3);
    txt_clave.place(0, 0);
    txt_fecha.place(0, 1);
    for (int i = 0; i < 3; ++i) cmd_opcion.add(i, this, "Opción " + std::to_string(i)).place(1, i);
    cmd_guarda.place(2, 0);
    cmd_cuenta.place(2, 1);
    cmd_salir.place(2, 2);

    // Protegido catches what the handler throws, shows it in an OK-only box titled "Velquor", and
    // lets the event return normally. The count is raised before the throw so the test can see the
    // work done before the failure.
    cmd_guarda.Click = core::Protegido([this] {
      ++guardados;
      throw std::runtime_error("Disco lleno");
    });
    // Every letter is written in capitals; a "Q" has no place in a key.
    txt_clave.KeyPress = core::Protegido([](int& keyAscii) {
      // keyAscii is an out-parameter, and the change made before the throw survives the error:
      // typing "aqb" leaves "AQB", Q included.
      keyAscii = std::toupper(keyAscii);
      if (keyAscii == 'Q') throw vb::Error(vb::ErrorNumber::InvalidCall, "Invalid procedure call or argument");
    });
    // The server reads the date; the focus stays until it can.
    txt_fecha.Validate = core::Protegido([this](bool& cancel) {
      // cancel is set before the query, so a failed CAST leaves it true and the focus stays; it is
      // cleared only when the server accepts the date.
      cancel = true;
      // The server decides what counts as a date: in the tests "31/02/2024" fails and "29/02/2024"
      // passes.
      Publico::vg_Conexion->execute("SELECT CAST($1 AS date)", {txt_fecha.Text()});
      cancel = false;
    });
    // The second argument gives this guard's box an exclamation icon in place of the default
    // critical one.
    cmd_opcion.Click = core::Protegido(
        [this](int index) {
          elegida = index;
          throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange, "Subscript out of range");
        },
        forms::vbExclamation);
    // This handler has no guard and never throws; the tests click it to check that the window
    // still takes clicks and moves the focus.
    cmd_cuenta.Click = [this] { ++cuentas; };
    // Unload runs Form_QueryUnload, whose error is shown, and then the window closes, because a
    // close from code leaves cancel at 0.
    cmd_salir.Click = core::Protegido([this] { Unload(); });
  }

  // A window event: its body runs through the guard.
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    // The guard wraps a two-parameter lambda and is called at once, so the cancel set before the
    // throw reaches the caller.
    core::Protegido([this](int& c, int modo) { GuardaBorrador(c, modo); })(cancel, unloadMode);
  }

 private:
  // The close box waits for the draft; closing from code lets it go.
  void GuardaBorrador(int& cancel, int unloadMode) {
    // Only the close box sets cancel; an Unload from code leaves it at 0, so the window closes
    // once the box is answered.
    if (unloadMode == forms::vbFormControlMenu) cancel = 1;
    ++borradores;
    throw std::runtime_error("No se pudo guardar el borrador");
  }
};

// Asks before ending the program.
class frm_termina : public forms::Form {
 public:
  forms::CommandButton cmd_si{this, "cmd_si", "&Sí"};
  int despuesDelFin = 0;

  frm_termina() : Form("frm_termina") {
    cmd_si.Click = core::Protegido([this] {
      // End throws forms::EndOfProcess, which the guard lets pass without a box, so the increment
      // after it never runs.
      forms::End();
      ++despuesDelFin;
    });
  }
};

class Guard : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetLoginState();
    // Every test in this fixture shares one connection to its own test database; the validate
    // handler and the write tests need the server.
    Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database_.name(),
                               zen::testing::TestDatabase::user(), "");
  }
  // The login state is reset again, leaving the connection released for whatever test runs next.
  void TearDown() override { core::resetLoginState(); }

  static frm_captura& abre() {
    auto& w = forms::get<frm_captura>();
    w.Show();
    return w;
  }

  zen::testing::TestDatabase database_;
};

TEST_F(Guard, AnErrorInAHandlerIsShownAndTheWindowGoesOn) {
  struct Caso {
    const char* handler;
    std::function<void(forms::testing::Driver&, frm_captura&)> accion;
    // The validate case leaves this empty, since the server's wording varies; only the prefix is
    // checked then.
    std::string texto;  // after the prefix; only its start for a database error
    int icono;
    // The out-parameters as the handler left them, and the window still in use.
    std::function<void(forms::testing::Driver&, frm_captura&)> despues;
  } casos[] = {
      {"click",
       [](auto& d, auto& w) { d.click(w.cmd_guarda); },
       "Disco lleno",
       forms::vbCritical,
       [](auto& d, auto& w) {
         EXPECT_EQ(w.guardados, 1);
         EXPECT_TRUE(d.click(w.cmd_cuenta));
         EXPECT_EQ(w.cuentas, 1);
       }},
      {"key press: the key as the handler changed it",
       [](auto& d, auto& w) { d.type(w.txt_clave, "aqb"); },
       "Invalid procedure call or argument",
       forms::vbCritical,
       [](auto&, auto& w) {
         EXPECT_EQ(w.txt_clave.Text(), "AQB");  // the typing after the failure goes on
         EXPECT_EQ(w.ActiveControl(), &w.txt_clave);
       }},
      {"validate: the cancel set before the error keeps the focus",
       [](auto& d, auto& w) {
         d.type(w.txt_fecha, "31/02/2024");
         d.click(w.cmd_cuenta);
       },
       "",
       forms::vbCritical,
       [](auto& d, auto& w) {
         EXPECT_EQ(w.ActiveControl(), &w.txt_fecha);
         // The kept focus blocks the click, so the counter stays at 0.
         EXPECT_EQ(w.cuentas, 0) << "the click that would have moved the focus is stopped";
         d.retype(w.txt_fecha, "29/02/2024");
         EXPECT_TRUE(d.click(w.cmd_cuenta));
         EXPECT_EQ(w.ActiveControl(), &w.cmd_cuenta);
         EXPECT_EQ(w.cuentas, 1);
       }},
      {"control array, with an icon of its own",
       [](auto& d, auto& w) { d.click(w.cmd_opcion[2]); },
       "Subscript out of range",
       forms::vbExclamation,
       [](auto& d, auto& w) {
         EXPECT_EQ(w.elegida, 2);
         // The second failure shows a box with the same text, answered here before the click.
         d.answer(forms::vbOK, kPrefijo + std::string("Subscript out of range"));
         EXPECT_TRUE(d.click(w.cmd_opcion[0]));
         EXPECT_EQ(w.elegida, 0);
       }},
      {"query unload by the close box: the cancel set before the error keeps it open",
       [](auto& d, auto& w) { d.close(w); },
       "No se pudo guardar el borrador",
       forms::vbCritical,
       [](auto& d, auto& w) {
         EXPECT_EQ(w.borradores, 1);
         EXPECT_TRUE(d.click(w.cmd_cuenta));
         EXPECT_EQ(w.cuentas, 1);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.handler);
    forms::testing::Driver d;  // a fresh window each time
    auto& w = abre();
    // A plain OK answer with no prompt accepts whatever box the case shows first.
    d.answer(forms::vbOK);
    c.accion(d, w);
    ASSERT_FALSE(d.boxes().empty());
    const forms::RecordedBox caja = d.boxes().front();
    // rfind from position 0 succeeds only when the prompt starts with the prefix and the expected
    // text.
    EXPECT_EQ(caja.prompt.rfind(kPrefijo + c.texto, 0), 0u) << caja.prompt;
    EXPECT_EQ(caja.icon, c.icono);
    EXPECT_EQ(caja.buttons, forms::vbOKOnly);
    EXPECT_EQ(caja.title, "Velquor");
    // After the box the window is still loaded and visible, and the program has not ended.
    EXPECT_TRUE(w.isLoaded() && w.isShown());
    EXPECT_FALSE(d.ended());
    c.despues(d, w);
  }
}

TEST_F(Guard, ADatabaseErrorShowsTheServersMessage) {
  forms::testing::Driver d;
  auto& w = abre();
  d.answer(forms::vbOK);
  d.type(w.txt_fecha, "31/02/2024");
  d.click(w.cmd_cuenta);
  std::string servidor;
  try {
    // The same CAST, run directly, gives the server's own description; the box must show it
    // unchanged after the prefix.
    Publico::vg_Conexion->execute("SELECT CAST('31/02/2024' AS date)");
  } catch (const db::Error& e) {
    servidor = e.description();
  }
  ASSERT_FALSE(servidor.empty());
  EXPECT_EQ(d.lastBox().prompt, kPrefijo + servidor);
}

TEST_F(Guard, AQueryUnloadThatDidNotCancelClosesTheWindowAfterTheBox) {
  forms::testing::Driver d;
  auto& w = abre();
  d.answer(forms::vbOK, kPrefijo + std::string("No se pudo guardar el borrador"));
  // The click counts as handled even though the query-unload body failed inside its guard.
  EXPECT_TRUE(d.click(w.cmd_salir));
  EXPECT_EQ(w.borradores, 1);
  // The error did not set cancel, so the unload went through and the window is gone.
  EXPECT_FALSE(w.isLoaded());
  EXPECT_FALSE(d.endCalled());
}

TEST_F(Guard, EndGoesThroughEveryGuardAndEndsTheProgram) {
  forms::testing::Driver d;
  auto& w = abre();
  auto& pregunta = forms::instance<frm_termina>();
  // The save button is given a guarded handler that opens the modal question, so End has to pass
  // two guards on its way out.
  w.cmd_guarda.Click = core::Protegido([&] {
    forms::get<frm_termina>().Show(forms::vbModal);
    ++w.guardados;
  });
  // When the question shows modally, the driver clicks Sí, which calls End.
  d.onModal<frm_termina>([&](frm_termina& t) { d.click(t.cmd_si); });
  d.click(w.cmd_guarda);
  EXPECT_TRUE(d.endCalled());
  EXPECT_TRUE(d.boxes().empty()) << "End is no error";
  EXPECT_EQ(pregunta.despuesDelFin, 0);
  // EndOfProcess unwinds through the outer handler as well, so its increment after Show never
  // runs.
  EXPECT_EQ(w.guardados, 0) << "the handler that showed the question ends too";
}

// A record's write: committed when it answers True, undone when it answers False or fails, a
// failure shown in the record's own box.
TEST_F(Guard, ARecordsWriteAnswersWhetherItWroteAndShowsItsFailureInTheRecordsBox) {
  db::Connection& cn = *Publico::vg_Conexion;
  cn.execute("CREATE TEMP TABLE nota (id integer PRIMARY KEY)");
  // escribe builds a write that inserts row 1 and then runs resto; its answer decides whether that
  // row is kept.
  auto escribe = [&](bool transaccion, core::AvisoDeFalla aviso, std::function<bool()> resto) {
    auto escritura = [&](db::Connection& c) {
      c.execute("INSERT INTO nota VALUES (1)");
      return resto();
    };
    // The flag chooses the transactional write, which undoes the insert on false or on failure, or
    // the plain write, which keeps what already ran.
    return transaccion ? core::EscribeEnTransaccion(aviso, escritura) : core::Escribe(aviso, escritura);
  };
  struct Caso {
    const char* que;
    bool transaccion;
    core::AvisoDeFalla aviso;
    std::function<bool()> resto;  // after the row is written
    bool respuesta;
    const char* caja;  // nothing: no box
    const char* filas;
  } casos[] = {
      {"written", true, core::MuestraErrorGenerado, [] { return true; }, true, nullptr, "1"},
      {"stopped after telling why: undone", true, core::MuestraErrorGenerado,
       [] {
         // The write's own box is the only one: answering False after telling why adds no second
         // box and undoes the row.
         core::MuestraErrorGenerado("El Proceso 9 No Existe");
         return false;
       },
       false, "Se Generó el Siguiente Error: El Proceso 9 No Existe", "0"},
      {"failed: undone and shown", true, core::MuestraErrorSiguiente,
       []() -> bool { throw vb::Error(vb::ErrorNumber::Overflow, "Overflow"); }, false,
       "Ocurrió el Siguiente Error: Overflow", "0"},
      {"failed without a transaction: what ran stays", false, core::MuestraErrorGenerado,
       []() -> bool { throw std::runtime_error("Disco lleno"); }, false, "Se Generó el Siguiente Error: Disco lleno",
       "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    forms::testing::Driver d;
    // The table is emptied before each case, so the count reflects only that case's insert.
    cn.execute("DELETE FROM nota");
    if (c.caja) d.answer(forms::vbOK, c.caja);
    EXPECT_EQ(escribe(c.transaccion, c.aviso, c.resto), c.respuesta);
    // A box appears exactly when the case expects one, so a failure is never shown twice.
    EXPECT_EQ(d.boxes().size(), c.caja ? 1u : 0u);
    if (c.caja) {
      EXPECT_EQ(d.lastBox().icon, forms::vbCritical);
    }
    EXPECT_EQ(cn.openResultset("SELECT count(*) FROM nota").value(0).toString(), c.filas);
  }

  forms::testing::Driver d;
  cn.execute("DELETE FROM nota");
  // End inside a transactional write leaves as EndOfProcess, shows no box and undoes the row, as
  // the count of 0 below shows.
  EXPECT_THROW(escribe(true, core::MuestraErrorGenerado, []() -> bool { forms::End(); }), forms::EndOfProcess);
  EXPECT_TRUE(d.boxes().empty()) << "End is no failure";
  EXPECT_EQ(cn.openResultset("SELECT count(*) FROM nota").value(0).toString(), "0");
}

TEST(Aviso, TitlesTheBoxAndReturnsTheAnswer) {
  forms::testing::Driver d;
  d.answer(forms::vbOK, "Sistema no configurado");
  // Aviso returns the button the driver answered with.
  EXPECT_EQ(Publico::Aviso("Sistema no configurado"), forms::vbOK);
  EXPECT_EQ(d.lastBox().title, "Velquor");
  EXPECT_EQ(d.lastBox().icon, 0);
  EXPECT_EQ(d.lastBox().buttons, forms::vbOKOnly);

  d.answer(forms::vbNo, "¿Desea guardar los cambios?");
  // The flags combine buttons, icon and default button, and the recorded box splits them into
  // three fields, the default being the second button.
  EXPECT_EQ(Publico::Aviso("¿Desea guardar los cambios?", forms::vbYesNoCancel | forms::vbQuestion | forms::vbDefaultButton2),
            forms::vbNo);
  const forms::RecordedBox& caja = d.lastBox();
  EXPECT_EQ(caja.title, "Velquor");
  EXPECT_EQ(caja.buttons, forms::vbYesNoCancel);
  EXPECT_EQ(caja.icon, forms::vbQuestion);
  EXPECT_EQ(caja.defaultButton, 2);
}

}  // namespace
