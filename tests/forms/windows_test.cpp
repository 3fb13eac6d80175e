// Windows: the one instance per window class, loading on first touch, the design state coming
// back at each load, modal shows nested in handlers, closing with QueryUnload/Unload, MDI, End.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
#include "platform/vb/error.h"
#include "tests/support/vb_error.h"

using namespace forms;
using forms::testing::Driver;

namespace {

// Shared across tests: each window's handlers append to it, and each test that checks it clears it
// first, so the expected sequences count only that test's events.
std::vector<std::string> journal;

// A window with a public variable, a few controls, and a load that reads the variable.
class frm_record : public Form {
 public:
  bool Administra = false;  // public variable, set by openers
  // A plain public variable with no design value: the control-state test sets it to 7 and still
  // reads 7 after an unload and reload.
  int counter = 0;
  // Starts true so that the false seen in the first-touch test can only have been copied by
  // Form_Load, before the opener set Administra.
  bool administraDuringLoad = true;
  // Counts Form_Load runs; being a public variable it outlives an unload, which is how a second
  // load shows up as 2.
  int loads = 0;

  Frame frm_datos{this, "frm_datos", "Datos"};
  TextBox txt_nombre{frm_datos, "txt_nombre"};
  // The third argument is passed to the control as written; the tests only set and read the
  // number's Value.
  NumberBox num_plan{frm_datos, "num_plan", "#######"};
  CheckBox chk_activo{frm_datos, "chk_activo", "Activo"};
  ComboBox cmb_tipo{frm_datos, "cmb_tipo", vbComboDropdownList};
  // The array starts empty; the constructor adds element 0, so the design state holds one label
  // and any element loaded at run time is dropped on unload.
  ControlArray<Label> lbl_movs{this, "lbl_movs"};
  CommandButton cmd_guardar{this, "cmd_guardar", "&Guardar"};

  // Whatever the constructor sets is the design state that every later load restores: caption,
  // MaxLength 30, the two list items, the disabled button and label 0.
  frm_record() : Form("frm_record") {
    Caption("Registro");
    txt_nombre.MaxLength(30);
    cmb_tipo.AddItem("P - Público").AddItem("D - Distribuidor");
    lbl_movs.add(0, this, "Nombre");
    cmd_guardar.Enabled(false);
  }
  // Copies Administra at load time, so the tests can tell whether an assignment came before or
  // after the load.
  void Form_Load() override {
    ++loads;
    administraDuringLoad = Administra;
    journal.push_back("Load");
  }
};

TEST(WindowInstances, TouchingAControlLoadsTheWindowBeforeTheCallersAssignment) {
  Driver d;
  journal.clear();
  // instance<> hands back the one object without loading it; only touching a control, a property
  // or a method loads.
  auto& w = instance<frm_record>();
  EXPECT_FALSE(w.isLoaded());

  // The opener's first statement touches the plan number: the load runs there, before it and
  // before the public variable set on the next line.
  instance<frm_record>().num_plan.Value(25);
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(w.loads, 1);
  EXPECT_EQ(w.num_plan.Value().toDouble(), 25.0);  // the caller's value, not overwritten by the load
  // Runs after the load already happened on the previous statement, so administraDuringLoad keeps
  // the earlier false.
  instance<frm_record>().Administra = true;
  EXPECT_FALSE(w.administraDuringLoad);
  EXPECT_EQ(journal, (std::vector<std::string>{"Load"}));
}

TEST(WindowInstances, SettingAPublicVariableDoesNotLoad) {
  Driver d;
  auto& w = instance<frm_record>();
  w.Administra = true;
  w.counter = 3;
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(w.loads, 0);
  EXPECT_TRUE(get<frm_record>().isLoaded());  // get loads
  // Administra was set before get<> triggered the load, so Form_Load copied true.
  EXPECT_TRUE(w.administraDuringLoad);
  EXPECT_EQ(&get<frm_record>(), &w);  // one instance
}

TEST(WindowInstances, ReadingACaptionOrCallingAMethodLoadsToo) {
  Driver d;
  EXPECT_EQ(instance<frm_record>().Caption(), "Registro");
  EXPECT_EQ(instance<frm_record>().loads, 1);
  // After the unload the object is still there; calling any method on it, here Refresh, loads it
  // again and bumps loads to 2.
  Unload(instance<frm_record>());
  instance<frm_record>().Refresh();
  EXPECT_EQ(instance<frm_record>().loads, 2);
}

TEST(WindowInstances, ControlsComeBackInTheirDesignStateWhilePublicVariablesSurvive) {
  Driver d;
  auto& w = get<frm_record>();
  w.Show();
  w.counter = 7;
  ASSERT_TRUE(d.type(w.txt_nombre, "JUAN"));
  d.check(w.chk_activo);
  w.cmb_tipo.AddItem("F - Filiales");
  w.cmb_tipo.ListIndex(2);
  w.cmd_guardar.Enabled(true);
  w.Caption("Registro - Agente: PEDRO");
  w.lbl_movs.load(1).Caption("cargado");
  w.frm_datos.Visible(false);
  ASSERT_EQ(w.lbl_movs.Count(), 2);

  // Unload returns true when neither QueryUnload nor Unload cancelled; the refusal case is tested
  // under Closing.
  ASSERT_TRUE(w.Unload());
  EXPECT_FALSE(w.isLoaded());
  // get<> reloads the same object: public variables keep their values while every control goes
  // back to what the constructor set.
  auto& again = get<frm_record>();
  EXPECT_EQ(&again, &w);
  EXPECT_EQ(again.counter, 7);
  EXPECT_EQ(again.txt_nombre.Text(), "");
  EXPECT_EQ(again.chk_activo.Value(), vbUnchecked);
  EXPECT_EQ(again.cmb_tipo.ListCount(), 2);
  EXPECT_EQ(again.cmb_tipo.ListIndex(), -1);
  EXPECT_FALSE(again.cmd_guardar.Enabled());
  EXPECT_EQ(again.Caption(), "Registro");
  EXPECT_TRUE(again.frm_datos.Visible());
  EXPECT_EQ(again.lbl_movs.Count(), 1);  // the element loaded at run time is gone
  EXPECT_EQ(again.txt_nombre.MaxLength(), 30);
}

TEST(WindowInstances, ReleaseForgetsThePublicVariablesAndRunsTerminate) {
  // Static so the local class's member function can reach it; a local class cannot use the
  // enclosing function's automatic variables.
  static int terminated = 0;
  class frm_temp : public Form {
   public:
    int value = 0;
    frm_temp() : Form("frm_temp") {}
    void Form_Terminate() override { ++terminated; }
  };
  Driver d;
  terminated = 0;
  get<frm_temp>().value = 9;
  // Unlike Unload, release also runs Form_Terminate and drops the public variables: the next
  // instance<> reads value as 0, not 9.
  release<frm_temp>();
  EXPECT_EQ(terminated, 1);
  EXPECT_FALSE(isLoaded<frm_temp>());
  EXPECT_EQ(instance<frm_temp>().value, 0);
}

// ---- Modal windows nested in event handlers.

class frm_pregunta : public Form {
 public:
  // Filled by the Aceptar click just before the window unloads, and still readable afterwards
  // through instance<>, as the capture handler does.
  std::string respuesta;  // public variable read by the opener
  TextBox txt_respuesta{this, "txt_respuesta"};
  CommandButton cmd_aceptar{this, "cmd_aceptar", "&Aceptar"};
  frm_pregunta() : Form("frm_pregunta") {
    // Makes Enter in the text box press this button, which is how the scripts end the modal dialog
    // by typing "42\n".
    cmd_aceptar.Default(true);
    cmd_aceptar.Click = [this] {
      respuesta = txt_respuesta.Text();
      Unload();
    };
  }
  void Form_Load() override { journal.push_back("pregunta Load"); }
};

class frm_captura : public Form {
 public:
  TextBox txt_clave{this, "txt_clave"};
  TextBox txt_otro{this, "txt_otro"};
  frm_captura() : Form("frm_captura") {
    // keyAscii is a reference: setting it to 0 swallows the Enter, so the box keeps only "A".
    txt_clave.KeyPress = [this](int& keyAscii) {
      if (keyAscii != vbKeyReturn) return;
      keyAscii = 0;
      journal.push_back("before");
      // Show(vbModal) does not return until the dialog closes, so "after" is journaled with the
      // answer already in respuesta.
      get<frm_pregunta>().Show(vbModal);
      journal.push_back("after: " + instance<frm_pregunta>().respuesta);
    };
  }
};

TEST(ModalWindows, AModalChildShownInsideKeyPressRunsBeforeTheHandlersNextStatement) {
  Driver d;
  journal.clear();
  auto& w = get<frm_captura>();
  w.Show();
  // Registers the script that plays the dialog while it is shown modally; without one, or when the
  // script leaves the window open, the Driver fails the test, as the next two tests show.
  d.onModal<frm_pregunta>([&](frm_pregunta& p) {
    journal.push_back("inside");
    EXPECT_TRUE(p.isModal());
    EXPECT_FALSE(w.acceptsInput());  // the window below takes no input meanwhile
    d.type(p.txt_respuesta, "42\n");  // Enter presses the default button, which unloads
  });
  // "A" lands in the box; the newline fires KeyPress with Enter, which opens the modal dialog.
  ASSERT_TRUE(d.type(w.txt_clave, "A\n"));
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "pregunta Load", "inside", "after: 42"}));
  EXPECT_EQ(w.txt_clave.Text(), "A");  // the swallowed Enter added nothing
  EXPECT_TRUE(w.acceptsInput());
  EXPECT_FALSE(isLoaded<frm_pregunta>());
}

// The Driver lives inside the checked block because EXPECT_NONFATAL_FAILURE cannot use the test's
// local variables, and its failure must happen within the block.
TEST(ModalWindows, AModalWindowShownWithoutAScriptFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        Driver d;
        get<frm_pregunta>().Show(vbModal);
      },
      "frm_pregunta was shown modally with no script");
}

TEST(ModalWindows, AScriptThatLeavesItsWindowOpenFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        Driver d;
        d.onModal<frm_pregunta>([](frm_pregunta&) {});
        get<frm_pregunta>().Show(vbModal);
      },
      "left the window open");
}

// frm_padre's Click cannot call get<frm_hijo>() while frm_hijo is incomplete, so it goes through
// get_child, defined after frm_hijo.
class frm_hijo;
class frm_padre : public Form {
 public:
  CommandButton cmd_abrir{this, "cmd_abrir", "Abrir"};
  bool resumed = false;
  frm_padre() : Form("frm_padre") {
    cmd_abrir.Click = [this] {
      Form& child = get_child();
      child.Show(vbModal);
      resumed = true;  // runs once the child has closed, though this window is gone
    };
  }
  static Form& get_child();
};

class frm_hijo : public Form {
 public:
  CommandButton cmd_cerrar_todo{this, "cmd_cerrar_todo", "Cerrar"};
  frm_hijo() : Form("frm_hijo") {
    cmd_cerrar_todo.Click = [this] {
      Unload(instance<frm_padre>());  // a modal child unloads its modal parent
      Unload();
    };
  }
};
Form& frm_padre::get_child() { return get<frm_hijo>(); }

// Nested scripts: the parent's script arms the child's script and then clicks Abrir; the child
// unloads its parent and itself, the parent's Click resumes and sets resumed, and finally the
// opener inside d.run resumes too.
TEST(ModalWindows, AModalChildMayUnloadItsModalParentAndTheCallerResumes) {
  Driver d;
  bool openerResumed = false;
  d.onModal<frm_padre>([&](frm_padre& p) {
    d.onModal<frm_hijo>([&](frm_hijo& h) { d.click(h.cmd_cerrar_todo); });
    d.click(p.cmd_abrir);
    EXPECT_FALSE(p.isLoaded());
  });
  d.run([&] {
    get<frm_padre>().Show(vbModal);
    openerResumed = true;
  });
  EXPECT_TRUE(openerResumed);
  EXPECT_TRUE(instance<frm_padre>().resumed);
  EXPECT_FALSE(isLoaded<frm_padre>());
  EXPECT_FALSE(isLoaded<frm_hijo>());
}

// Form_Load shows a box and unloads, so Show(vbModal) finds the window already gone, never enters
// modal mode and needs no onModal script.
TEST(ModalWindows, AWindowThatUnloadsItselfInItsLoadIsNeverShown) {
  class frm_vacio : public Form {
   public:
    frm_vacio() : Form("frm_vacio") {}
    void Form_Load() override {
      MsgBox("No hay datos", vbInformation, "Velquor");
      Unload();
    }
  };
  Driver d;
  get<frm_captura>().Show();
  // Queues the answer for the box whose text matches; one answer is queued per expected box, and
  // boxes() counts those shown.
  d.answer(vbOK, "No hay datos");
  d.run([&] {
    get<frm_vacio>().Show(vbModal);  // loads once; no script needed: it never shows
    // Touching a window normally loads it, but not again within the event that just unloaded it;
    // the second run is a new event and loads it once more, giving a second box.
    instance<frm_vacio>().Caption("x");  // the same event does not load it again
  });
  EXPECT_FALSE(isLoaded<frm_vacio>());
  EXPECT_EQ(d.boxes().size(), 1u);
  d.answer(vbOK, "No hay datos");
  d.run([&] { get<frm_vacio>().Show(); });  // a later event loads it again
  EXPECT_FALSE(instance<frm_vacio>().isShown());
  EXPECT_EQ(d.boxes().size(), 2u);
  EXPECT_EQ(d.activeWindow(), &instance<frm_captura>());
}

// The error thrown by the click leaves the modal loop and surfaces from Show as error 13; the
// window stays loaded but no longer modal, so the test unloads it to give activation back to
// frm_captura.
TEST(ModalWindows, AnErrorInsideAModalWindowReachesTheCodeThatShowedIt) {
  class frm_falla : public Form {
   public:
    CommandButton cmd{this, "cmd", "Falla"};
    frm_falla() : Form("frm_falla") {
      cmd.Click = [] { throw vb::Error(vb::ErrorNumber::TypeMismatch, "Type mismatch"); };
    }
  };
  Driver d;
  get<frm_captura>().Show();
  d.onModal<frm_falla>([&](frm_falla& w) { d.click(w.cmd); });
  EXPECT_VB_ERROR(get<frm_falla>().Show(vbModal), 13);
  EXPECT_FALSE(instance<frm_falla>().isModal());
  instance<frm_falla>().Unload();
  EXPECT_EQ(d.activeWindow(), &instance<frm_captura>());
}

// Load throwing stops get<> with error 94, yet the window counts as loaded from then on.
TEST(ModalWindows, AnErrorInLoadReachesTheCallerAndTheWindowStaysLoaded) {
  class frm_carga_mala : public Form {
   public:
    frm_carga_mala() : Form("frm_carga_mala") {}
    void Form_Load() override { throw vb::Error(vb::ErrorNumber::InvalidUseOfNull, "Invalid use of Null"); }
  };
  Driver d;
  EXPECT_VB_ERROR(get<frm_carga_mala>(), 94);
  EXPECT_TRUE(isLoaded<frm_carga_mala>());
}

TEST(ModalWindows, ShowRefusesWhatTheOriginalRefused) {
  Driver d;
  auto& w = get<frm_captura>();
  w.Show();
  // A window already shown modelessly cannot become modal: error 400.
  EXPECT_VB_ERROR(w.Show(vbModal), 400) << "a shown window shown modally";
  d.onModal<frm_pregunta>([&](frm_pregunta& p) {
    // While a modal window is up, showing another modeless one raises 401; the script then unloads
    // its dialog so the Driver does not fail on an open window.
    EXPECT_VB_ERROR(get<frm_record>().Show(), 401) << "a modeless window shown over a modal one";
    p.Unload();
  });
  get<frm_pregunta>().Show(vbModal);
}

// Hide also ends the modal Show, but the window stays loaded with its controls as the script left
// them.
TEST(ModalWindows, HideEndsTheModalShowAndKeepsTheWindowLoaded) {
  Driver d;
  d.onModal<frm_pregunta>([&](frm_pregunta& p) {
    p.txt_respuesta.Text("kept");
    p.Hide();
  });
  get<frm_pregunta>().Show(vbModal);
  EXPECT_TRUE(isLoaded<frm_pregunta>());
  EXPECT_FALSE(instance<frm_pregunta>().isShown());
  EXPECT_EQ(instance<frm_pregunta>().txt_respuesta.Text(), "kept");
}

// ---- Closing: QueryUnload and Unload, whatever starts it.

class frm_salir : public Form {
 public:
  TextBox txt_dato{this, "txt_dato"};
  CommandButton cmd_salir{this, "cmd_salir", "&Salir"};
  // Records the unloadMode of each QueryUnload, one entry per close attempt, answered or not.
  std::vector<int> modes;
  frm_salir() : Form("frm_salir") {
    // Makes Escape press this button, so the Escape route closes through Unload() and reports
    // vbFormCode, like the button.
    cmd_salir.Cancel(true);
    cmd_salir.Click = [this] { Unload(); };
  }
  void Form_QueryUnload(int& cancel, int unloadMode) override {
    modes.push_back(unloadMode);
    // MsgBox returns the answer queued by the test; No sets cancel and the window stays.
    if (MsgBox("Desea Salir de la Ventana?", vbQuestion | vbYesNo, "Velquor") == vbNo) cancel = 1;
  }
};

TEST(Closing, AnsweringNoKeepsTheWindowWhateverClosesIt) {
  // One way of closing the window, the action returning whether the Driver could perform it, and
  // the unloadMode QueryUnload should see for it.
  struct Route {
    const char* name;
    std::function<bool(Driver&, frm_salir&)> close;
    int mode;
  };
  // Each route closes twice, answered No then Yes, so modes must end with the route's mode twice.
  const std::vector<Route> routes = {
      {"close box", [](Driver& d, frm_salir& w) { return d.close(w); }, vbFormControlMenu},
      {"Escape", [](Driver& d, frm_salir& w) { return d.pressEscape(w); }, vbFormCode},
      {"button", [](Driver& d, frm_salir& w) { return d.click(w.cmd_salir); }, vbFormCode},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.name);
    // A fresh Driver each round; the check for exactly two modes relies on each round starting
    // with a fresh frm_salir.
    Driver d;
    auto& w = get<frm_salir>();
    w.Show();
    d.type(w.txt_dato, "escrito");

    d.answer(vbNo, "Desea Salir de la Ventana?");
    ASSERT_TRUE(route.close(d, w));
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(w.isShown());
    EXPECT_EQ(w.txt_dato.Text(), "escrito");
    EXPECT_EQ(d.lastBox().icon, vbQuestion);
    EXPECT_EQ(d.lastBox().buttons, vbYesNo);

    d.answer(vbYes, "Desea Salir de la Ventana?");
    ASSERT_TRUE(route.close(d, w));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.modes, (std::vector<int>{route.mode, route.mode}));
    EXPECT_TRUE(d.ended());  // that was the last window
  }
}

TEST(Closing, UnloadCanBeRefusedByTheUnloadEventToo) {
  class frm_ocupado : public Form {
   public:
    bool busy = true;
    frm_ocupado() : Form("frm_ocupado") {}
    // Unload can still be cancelled here after QueryUnload; while busy, Unload() returns false and
    // the window stays shown.
    void Form_Unload(int& cancel) override { cancel = busy ? 1 : 0; }
  };
  Driver d;
  auto& w = get<frm_ocupado>();
  w.Show();
  EXPECT_FALSE(w.Unload());
  EXPECT_TRUE(w.isShown());
  w.busy = false;
  EXPECT_TRUE(w.Unload());
  EXPECT_FALSE(w.isLoaded());
}

TEST(Closing, TheProcessEndsWhenTheLastWindowCloses) {
  Driver d;
  get<frm_record>().Show();
  get<frm_captura>().Show();
  EXPECT_FALSE(d.ended());
  ASSERT_TRUE(d.close(instance<frm_captura>()));
  EXPECT_FALSE(d.ended());
  ASSERT_TRUE(d.close(instance<frm_record>()));
  EXPECT_TRUE(d.ended());
  // The process ended because no window is left, not through End: endCalled stays false.
  EXPECT_FALSE(d.endCalled());
}

TEST(Closing, AHiddenLoadedWindowKeepsTheProcessAlive) {
  Driver d;
  get<frm_record>().Show();
  get<frm_record>().Hide();
  EXPECT_FALSE(d.ended());
  // A hidden window is still loaded and listed, so the process keeps running.
  EXPECT_EQ(d.openWindows().size(), 1u);
}

class frm_fin : public Form {
 public:
  CommandButton cmd_fin{this, "cmd_fin", "Fin"};
  bool after = false;
  int unloads = 0;
  frm_fin() : Form("frm_fin") {
    cmd_fin.Click = [this] {
      End();
      after = true;  // never runs
    };
  }
  // Counts Unload events; End skips them, so this stays 0.
  void Form_Unload(int&) override { ++unloads; }
};

// End stops the click at once, unloads frm_record too without events, and leaves nothing that can
// be clicked.
TEST(Closing, EndEndsAtOnceWithoutUnloadEvents) {
  Driver d;
  auto& w = get<frm_fin>();
  w.Show();
  get<frm_record>().Show();
  EXPECT_TRUE(d.click(w.cmd_fin));
  EXPECT_TRUE(d.endCalled());
  EXPECT_TRUE(d.ended());
  EXPECT_FALSE(w.after);
  EXPECT_EQ(w.unloads, 0);
  EXPECT_TRUE(d.openWindows().empty());
  EXPECT_TRUE(d.desktop().processEnded);
  d.cannotClick(instance<frm_record>().cmd_guardar);  // nothing runs any more
  EXPECT_FALSE(instance<frm_record>().isLoaded());
}

// End from a modal script unwinds both the script and the opener inside d.run, so neither the
// ADD_FAILURE nor resumed = true runs.
TEST(Closing, EndInsideAModalWindowUnwindsEverything) {
  Driver d;
  bool resumed = false;
  d.onModal<frm_fin>([&](frm_fin& w) {
    d.click(w.cmd_fin);
    ADD_FAILURE() << "the script went on after End";
  });
  d.run([&] {
    get<frm_fin>().Show(vbModal);
    resumed = true;
  });
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(d.endCalled());
}

// ---- Load, Activate, focus order; MDI.

class frm_orden : public Form {
 public:
  TextBox txt_primero{this, "txt_primero"};
  frm_orden() : Form("frm_orden") {
    // Each event is journaled so the tests can check the order Load, Resize, Activate, GotFocus.
    txt_primero.GotFocus = [] { journal.push_back("GotFocus"); };
  }
  void Form_Load() override { journal.push_back("Load"); }
  void Form_Resize() override { journal.push_back("Resize"); }
  void Form_Activate() override { journal.push_back("Activate"); }
  void Form_Deactivate() override { journal.push_back("Deactivate"); }
};

TEST(Activation, ShowRunsLoadActivateThenTheFirstControlsGotFocus) {
  Driver d;
  journal.clear();
  get<frm_orden>().Show();
  EXPECT_EQ(journal, (std::vector<std::string>{"Load", "Resize", "Activate", "GotFocus"}));
  EXPECT_EQ(d.activeWindow(), &instance<frm_orden>());
  EXPECT_TRUE(instance<frm_orden>().txt_primero.hasFocus());
}

TEST(Activation, AModalWindowDeactivatesItsOwnerAndActivatesItAgainWhenItCloses) {
  Driver d;
  get<frm_orden>().Show();
  journal.clear();
  d.onModal<frm_pregunta>([&](frm_pregunta& p) { d.click(p.cmd_aceptar); });
  get<frm_pregunta>().Show(vbModal);
  // frm_pregunta journals only its Load; the Deactivate and Activate are frm_orden's, losing
  // activation to the dialog and getting it back when the dialog closes.
  EXPECT_EQ(journal, (std::vector<std::string>{"pregunta Load", "Deactivate", "Activate"}));
  EXPECT_EQ(d.activeWindow(), &instance<frm_orden>());
}

// A window under load is not shown yet, so SetFocus raises 5; the error is expected inside
// Form_Load, and loaded proves Load went on to the end.
TEST(Activation, SetFocusWhileTheWindowIsNotShownRaisesError5) {
  class frm_enfoca : public Form {
   public:
    TextBox txt{this, "txt"};
    bool loaded = false;
    frm_enfoca() : Form("frm_enfoca") {}
    void Form_Load() override {
      EXPECT_VB_ERROR(txt.SetFocus(), 5);
      loaded = true;
    }
  };
  Driver d;
  get<frm_enfoca>().Show();
  EXPECT_TRUE(instance<frm_enfoca>().loaded);
}

class frm_principal : public MDIForm {
 public:
  Menu mnu_archivo{this, "mnu_archivo", "&Archivo"};
  // Built with mnu_archivo as parent, so Salir is an item under the Archivo menu.
  Menu mnu_salir{mnu_archivo, "mnu_salir", "&Salir"};
  frm_principal() : MDIForm("frm_principal") {
    mnu_salir.Click = [this] { Unload(); };
  }
  void Form_QueryUnload(int&, int mode) override { journal.push_back("main QueryUnload " + std::to_string(mode)); }
  void Form_Unload(int&) override { journal.push_back("main Unload"); }
};

class frm_catalogo : public Form {
 public:
  bool refuse = false;
  // Set in the constructor, so the window opens as a child inside the loaded MDI parent and
  // becomes its ActiveForm.
  frm_catalogo() : Form("frm_catalogo") { MDIChild(true); }
  void Form_QueryUnload(int& cancel, int mode) override {
    journal.push_back("child QueryUnload " + std::to_string(mode));
    cancel = refuse ? 1 : 0;
  }
  void Form_Unload(int&) override { journal.push_back("child Unload"); }
};

TEST(MDI, ClosingTheParentAsksEveryChildFirst) {
  Driver d;
  journal.clear();
  get<frm_principal>().Show();
  get<frm_catalogo>().Show();
  EXPECT_TRUE(instance<frm_catalogo>().isMDIChild());
  EXPECT_EQ(instance<frm_principal>().ActiveForm(), &instance<frm_catalogo>());
  ASSERT_TRUE(d.clickMenu(instance<frm_principal>().mnu_salir));
  // The parent is asked first (mode 1 when closed by Unload in code), then each child is asked and
  // unloaded (mode 4), and the parent's Unload comes last.
  EXPECT_EQ(journal, (std::vector<std::string>{"main QueryUnload 1", "child QueryUnload 4", "child Unload", "main Unload"}));
  EXPECT_TRUE(d.ended());
}

TEST(MDI, AChildThatRefusesKeepsTheParentOpen) {
  Driver d;
  journal.clear();
  get<frm_principal>().Show();
  get<frm_catalogo>().Show();
  instance<frm_catalogo>().refuse = true;
  ASSERT_TRUE(d.close(instance<frm_principal>()));
  // Closing by the close box gives the parent mode 0; the child's refusal stops everything before
  // any Unload event, so both stay loaded.
  EXPECT_EQ(journal, (std::vector<std::string>{"main QueryUnload 0", "child QueryUnload 4"}));
  EXPECT_TRUE(instance<frm_principal>().isLoaded());
  EXPECT_TRUE(instance<frm_catalogo>().isLoaded());
}

TEST(Layout, ControlsSitOnTheGridOfTheirContainer) {
  class frm_rejilla : public Form {
   public:
    Frame fra{this, "fra", "Datos"};
    SSTab tab{this, "tab", {"Uno", "Dos"}};
    Label lbl{fra, "lbl", "Nombre:"};
    TextBox txt{fra, "txt"};
    TextBox txt_pagina{tab.page(1), "txt_pagina"};
    frm_rejilla() : Form("frm_rejilla") {
      // The window's grid has four rows, as gridRows reports.
      grid(4, 2);
      // place takes the first cell and the spans: this frame takes row 0, column 0, one row high
      // and two columns wide, matching Cell{0, 0, 1, 2}.
      fra.grid(1, 2).place(0, 0, 1, 2);
      lbl.place(0, 0);
      // With only a cell given, both spans are one: Cell{0, 1, 1, 1}.
      txt.place(0, 1);
      tab.place(1, 0, 3, 2);
      // Built on tab.page(1), so its container is the tab and it sits on page 1 of the tab's grid.
      txt_pagina.place(2, 1, 1, 3);
    }
  };
  Driver d;
  auto& w = get<frm_rejilla>();
  EXPECT_EQ(w.gridRows(), 4);
  EXPECT_EQ(w.fra.layout(), (Cell{0, 0, 1, 2}));
  EXPECT_EQ(w.txt.layout(), (Cell{0, 1, 1, 1}));
  EXPECT_EQ(w.txt.Container(), &w.fra);
  EXPECT_EQ(w.txt_pagina.Container(), &w.tab);
  EXPECT_EQ(w.txt_pagina.page(), 1);
  EXPECT_EQ(w.txt_pagina.layout(), (Cell{2, 1, 1, 3}));
  EXPECT_EQ(w.childrenOf(&w.fra), (std::vector<Control*>{&w.lbl, &w.txt}));
  EXPECT_EQ(w.childrenOf(&w.tab, 1), (std::vector<Control*>{&w.txt_pagina}));
  // The lookup ignores case: "TXT_PAGINA" finds txt_pagina.
  EXPECT_EQ(w.findControl("TXT_PAGINA"), &w.txt_pagina);
}

TEST(Layout, CentringUsesTheWorkArea) {
  Driver d;
  d.desktop().area = Area{0, 0, 12000, 9000};
  auto& w = get<frm_record>();
  w.Move(0, 0, 4000, 3000);
  // Centres within the 12000 by 9000 work area: left = (12000 - 4000) / 2 = 4000 and top = (9000 -
  // 3000) / 2 = 3000.
  w.centreOnWorkArea();
  EXPECT_EQ(w.Left(), 4000);
  EXPECT_EQ(w.Top(), 3000);
}

}  // namespace

// ---- What a view sees.

namespace {

// Implements both observer interfaces and keeps each notice as "name number"; the same type serves
// as a window observer and as a control observer.
struct Recorder : FormObserver, ControlObserver {
  std::vector<std::string> seen;
  void formChanged(Form& f, Prop what) override { seen.push_back(f.Name() + " " + std::to_string(static_cast<int>(what))); }
  // qualifiedName carries the index of array elements, giving entries like "lbl_movs(0)".
  void controlChanged(Control& c, Prop what) override {
    seen.push_back(c.qualifiedName() + " " + std::to_string(static_cast<int>(what)));
  }
  bool has(const std::string& s) const { return std::find(seen.begin(), seen.end(), s) != seen.end(); }
};

// Builds an entry in the same "name number" form Recorder stores, so has() can match it.
std::string entry(const std::string& who, Prop what) { return who + " " + std::to_string(static_cast<int>(what)); }

TEST(Views, ObserversHearOfEveryChangeOfTheWindowAndItsControls) {
  Driver d;
  auto& w = get<frm_record>();
  Recorder form, control;
  w.addObserver(&form);
  w.txt_nombre.addObserver(&control);
  w.Show();
  d.type(w.txt_nombre, "A");
  w.chk_activo.Value(vbChecked);
  w.lbl_movs[0].Caption("Otro");
  w.cmb_tipo.ListIndex(1);
  w.frm_datos.Enabled(false);
  w.Caption("Nuevo");
  EXPECT_TRUE(control.has(entry("txt_nombre", Prop::Text)));
  // Typing into the box gives it focus, so the control observer also hears Focus.
  EXPECT_TRUE(control.has(entry("txt_nombre", Prop::Focus)));
  EXPECT_FALSE(control.has(entry("chk_activo", Prop::Value)));  // only its own control
  EXPECT_TRUE(form.has(entry("chk_activo", Prop::Value)));
  EXPECT_TRUE(form.has(entry("lbl_movs(0)", Prop::Caption)));
  // Changing ListIndex is reported as Current, not as Text.
  EXPECT_TRUE(form.has(entry("cmb_tipo", Prop::Current)));
  EXPECT_TRUE(form.has(entry("frm_datos", Prop::Enabled)));
  EXPECT_TRUE(form.has(entry("frm_record", Prop::Caption)));
  w.Unload();
  // Unloading restores the design state and reports it as a single All notice for the window, the
  // last one heard.
  EXPECT_EQ(form.seen.back(), entry("frm_record", Prop::All));  // back to the design state
  // Both Recorders are locals, so they are detached before the test ends and destroys them.
  w.removeObserver(&form);
  w.txt_nombre.removeObserver(&control);
}

TEST(Views, TheDesktopIsToldOfLoadsShowsActivationsAndUnloads) {
  Driver d;
  get<frm_orden>().Show();
  d.onModal<frm_pregunta>([&](frm_pregunta& p) { d.click(p.cmd_aceptar); });
  get<frm_pregunta>().Show(vbModal);
  get<frm_orden>().Hide();
  // Closing the dialog logs hide before unload and activates frm_orden again; the later Hide of
  // frm_orden logs no deactivation.
  EXPECT_EQ(d.desktop().windowLog,
            (std::vector<std::string>{"load frm_orden", "show frm_orden", "activate frm_orden", "load frm_pregunta",
                                      "show frm_pregunta modal", "activate frm_pregunta", "hide frm_pregunta",
                                      "unload frm_pregunta", "activate frm_orden", "hide frm_orden"}));
}

}  // namespace
