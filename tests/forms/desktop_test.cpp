// Desktop services through the headless desktop: message and input boxes (and the driver failing
// the test on an unexpected one), the hourglass, printers, clipboard, documents, clock.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/testing/driver.h"
#include "tests/support/titulo_mensajes.h"

using namespace forms;
using forms::testing::Driver;

namespace {

TEST(MessageBoxes, EveryBoxIsRecordedWithItsButtonsIconDefaultAndTitle) {
  struct Case {
    int style;
    const char* title;
    int buttons, icon, defaultButton;
    const char* shownTitle;
  };
  // The style splits into buttons, icon and default button. With no vbDefaultButton flag the
  // default is 1, and an empty title shows as the program's own.
  const Case cases[] = {
      {vbOKOnly, "", vbOKOnly, 0, 1, "Zentrolia"},  // no title: the program's own
      {vbOKCancel | vbExclamation, "Velquor", vbOKCancel, vbExclamation, 1, "Velquor"},
      {vbYesNo | vbQuestion | vbDefaultButton2, "Velquor", vbYesNo, vbQuestion, 2, "Velquor"},
      {vbYesNoCancel | vbCritical | vbDefaultButton3, "Velquor", vbYesNoCancel, vbCritical, 3, "Velquor"},
      {vbInformation, "Otro", vbOKOnly, vbInformation, 1, "Otro"},
  };
  Driver d;
  for (const auto& c : cases) {
    // One answer is queued before each box, so all five boxes are answered and recorded.
    d.answer(vbOK);
    EXPECT_EQ(MsgBox("Texto", c.style, c.title), vbOK);
    const RecordedBox& b = d.lastBox();
    EXPECT_EQ(b.prompt, "Texto");
    EXPECT_EQ(b.buttons, c.buttons);
    EXPECT_EQ(b.icon, c.icon);
    EXPECT_EQ(b.defaultButton, c.defaultButton);
    EXPECT_EQ(b.title, c.shownTitle);
  }
  EXPECT_EQ(d.boxes().size(), 5u);
}

TEST(MessageBoxes, QueuedAnswersAreGivenInOrder) {
  Driver d;
  // Answers are used in the order queued. The second one also names the prompt its box must show.
  d.answer(vbNo).answer(vbYes, "Segunda?");
  EXPECT_EQ(MsgBox("Primera?", vbYesNo), vbNo);
  EXPECT_EQ(MsgBox("Segunda?", vbYesNo), vbYes);
  EXPECT_TRUE(d.sawBox("Primera?"));
  EXPECT_FALSE(d.sawBox("Tercera?"));
}

TEST(MessageBoxes, AnExpectedBoxMatchesTextIconAndTheProgramsTitle) {
  const std::string titulo(zen::testing::kTituloMensajes);
  Driver d;
  // Each expectation checks the prompt and icon, plus the button to press if one is given. The
  // title must be kTituloMensajes.
  d.expectBox("Folio guardado", vbInformation)
      .expectBox("¿Guardar los cambios?", vbQuestion)
      .expectBox("¿Guardar los cambios?", vbQuestion, vbYes);
  EXPECT_EQ(MsgBox("Folio guardado", vbInformation, titulo), vbOK);
  // The expectation gives no button, so the box answers with its default: vbDefaultButton2 on
  // Yes/No gives No.
  EXPECT_EQ(MsgBox("¿Guardar los cambios?", vbYesNo | vbQuestion | vbDefaultButton2, titulo), vbNo)
      << "without a button the box's default answers";
  EXPECT_EQ(MsgBox("¿Guardar los cambios?", vbYesNo | vbQuestion | vbDefaultButton2, titulo), vbYes);

  struct Caso {
    const char* prompt;
    int style;
    const char* title;
    const char* falla;
  };
  const Caso fallas[] = {
      {"Folio guardado", vbExclamation, "Velquor", "shows the exclamation icon, not the information icon"},
      {"Folio guardado", vbOKOnly, "Velquor", "shows no icon, not the information icon"},
      {"Folio guardado", vbInformation, "", "is titled \"Zentrolia\", not \"Velquor\""},
      {"Folio grabado", vbInformation, "Velquor", "expected the message box \"Folio guardado\""},
  };
  // Each case queues a fresh expectation, and the mismatch must be reported as a nonfatal failure
  // whose message contains falla.
  for (const Caso& c : fallas) {
    EXPECT_NONFATAL_FAILURE(
        {
          d.expectBox("Folio guardado", vbInformation);
          MsgBox(c.prompt, c.style, c.title);
        },
        c.falla);
  }
}

TEST(MessageBoxes, AnUnexpectedBoxFailsTheTestWithItsText) {
  // With nothing queued, the box itself fails the test, and the failure names its prompt.
  EXPECT_NONFATAL_FAILURE(
      {
        Driver d;
        MsgBox("Sistema no configurado", vbOKOnly, "Velquor");
      },
      "Sistema no configurado");
}

TEST(MessageBoxes, ABoxThatSaysSomethingElseFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        Driver d;
        d.answer(vbYes, "Desea Salir de la Ventana?");
        MsgBox("Desea Grabar esta Información?", vbYesNo);
      },
      "Desea Grabar esta Información?");
}

TEST(MessageBoxes, AnAnswerNoBoxAskedForFailsTheTest) {
  // The unused answer is reported when the Driver leaves scope, which is still inside the checked
  // block.
  EXPECT_NONFATAL_FAILURE(
      {
        Driver d;
        d.answer(vbOK);
      },
      "no box asked for them");
}

TEST(InputBoxes, AnswersAndCancelAreQueuedToo) {
  Driver d;
  // A cancelled input box returns "". Each box is recorded with its title and default text, and a
  // box with no title gets the program's own.
  d.input("ADMIN").cancelInput();
  EXPECT_EQ(InputBox("Usuario:", "Autoriza", "x"), "ADMIN");
  EXPECT_EQ(InputBox("Contraseña:"), "");
  ASSERT_EQ(d.inputs().size(), 2u);
  EXPECT_EQ(d.inputs()[0].title, "Autoriza");
  EXPECT_EQ(d.inputs()[0].defaultText, "x");
  EXPECT_EQ(d.inputs()[1].title, "Zentrolia");
  EXPECT_NONFATAL_FAILURE(
      {
        Driver inner;
        InputBox("Clave:");
      },
      "Clave:");
}

TEST(OpenDialogs, TheChosenFileIsSplitAndACancelRaisesOnlyWhenAskedTo) {
  Driver d;
  CommonDialog dialogo;
  dialogo.Filter("Textos (*.txt)|*.txt|Todos (*.*)|*.*").FilterIndex(2).FileName("previo.txt");
  // One choice and two cancels are queued: the first ShowOpen takes the file, the next two take
  // the cancels.
  d.chooseFile("/datos/ventas/lista.txt").cancelFile().cancelFile();
  dialogo.ShowOpen();
  EXPECT_EQ(dialogo.FileName(), "/datos/ventas/lista.txt");
  EXPECT_EQ(dialogo.FileTitle(), "lista.txt");
  ASSERT_EQ(d.fileDialogs().size(), 1u);
  const FileDialogRequest& visto = d.fileDialogs()[0].dialog;
  EXPECT_EQ(visto.title, "Abrir");
  // The filter string is split at '|' into description and pattern pairs. The title "Abrir"
  // appears although the code set none.
  EXPECT_EQ(visto.filters, (std::vector<std::pair<std::string, std::string>>{{"Textos (*.txt)", "*.txt"}, {"Todos (*.*)", "*.*"}}));
  EXPECT_EQ(visto.filterIndex, 2);
  EXPECT_EQ(visto.fileName, "previo.txt");
  // A cancel keeps the last choice; with CancelError it raises 32755.
  dialogo.ShowOpen();
  EXPECT_EQ(dialogo.FileName(), "/datos/ventas/lista.txt");
  dialogo.CancelError(true);
  try {
    dialogo.ShowOpen();
    ADD_FAILURE() << "no error for the cancel";
  } catch (const vb::Error& e) {
    EXPECT_EQ(static_cast<int>(e.number()), cdlCancel);
  }
  // An odd count of parts leaves a description without its pattern, and Filter throws.
  EXPECT_THROW(dialogo.Filter("Textos|*.txt|Todos"), vb::Error);
  EXPECT_NONFATAL_FAILURE(
      {
        Driver inner;
        CommonDialog().ShowOpen();
      },
      "Open dialog");
  // A chosen file left unused when the Driver goes fails the test.
  EXPECT_NONFATAL_FAILURE(
      {
        Driver inner;
        inner.chooseFile("/tmp/x.txt");
      },
      "no dialog asked for them");
}

TEST(MousePointer, TheGuardRestoresThePointerOnEveryExit) {
  Driver d;
  {
    Hourglass wait;
    EXPECT_EQ(d.mousePointer(), vbHourglass);
    EXPECT_EQ(ScreenMousePointer(), vbHourglass);
  }
  EXPECT_EQ(d.mousePointer(), vbDefault);
  try {
    // The throw leaves the scope early, and the guard still restores the default pointer.
    Hourglass wait;
    throw std::runtime_error("falla a la mitad");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(d.mousePointer(), vbDefault);
  {
    ScreenMousePointer(vbArrow);
    Hourglass nested;
    {
      Hourglass inner;
    }
    EXPECT_EQ(d.mousePointer(), vbHourglass);
  }
  // Each guard restores the pointer it found. The inner one leaves the hourglass, and the outer
  // one brings back the arrow set before it.
  EXPECT_EQ(d.mousePointer(), vbArrow);
}

TEST(Workstation, PrintersClipboardDocumentsAndFolders) {
  Driver d;
  d.setPrinters({{"HP LaserJet", "winspool", "LPT1:"}, {"PDF", "winspool", "FILE:"}});
  ASSERT_EQ(Printers().size(), 2u);
  EXPECT_EQ(Printers()[1].Port, "FILE:");
  // Before any choice, the current printer is the first one given to setPrinters.
  EXPECT_EQ(CurrentPrinter(), "HP LaserJet");
  CurrentPrinter("PDF");
  EXPECT_EQ(CurrentPrinter(), "PDF");

  Clipboard::SetText("RFC000101AAA");
  EXPECT_EQ(Clipboard::GetText(), "RFC000101AAA");
  Clipboard::Clear();
  EXPECT_EQ(Clipboard::GetText(), "");

  // The driver records the document with its verb "open" in openedDocuments.
  EXPECT_TRUE(OpenDocument("https://example.invalid/zentrolia.exe"));
  ASSERT_EQ(d.openedDocuments().size(), 1u);
  EXPECT_EQ(d.openedDocuments()[0].target, "https://example.invalid/zentrolia.exe");
  EXPECT_EQ(d.openedDocuments()[0].verb, "open");

  d.setCurrentFolder("/tmp/instalaciones");
  EXPECT_EQ(CurDir(), "/tmp/instalaciones");
  EXPECT_FALSE(AppPath().empty());
}

TEST(Clock, TheWorkstationDateAdvancesWithTheVirtualClock) {
  Driver d;
  d.setNow(*vb::Date::fromParts(2024, 12, 31, 23, 59, 0));
  // Sixty seconds on the virtual clock carry the date from 23:59 on the last day of the year into
  // the next year.
  d.advance(60 * 1000);
  EXPECT_EQ(Now(), *vb::Date::fromParts(2025, 1, 1, 0, 0, 0));
}

TEST(Events, DoEventsReturnsTheLoadedWindowsAndRunsTimersDue) {
  class frm_espera : public Form {
   public:
    Timer tmr{this, "tmr", 100};
    int ticks = 0;
    frm_espera() : Form("frm_espera") {
      tmr.Tick = [this] { ++ticks; };
    }
  };
  Driver d;
  auto& w = get<frm_espera>();
  // DoEvents returns 1, the single loaded window, frm_espera, which get loaded.
  EXPECT_EQ(DoEvents(), 1);
  // Advancing by 0 ms runs no timer, since the 100 ms interval is not yet due.
  d.desktop().advance(0);
  EXPECT_EQ(w.ticks, 0);
  d.advance(100);
  EXPECT_EQ(w.ticks, 1);
}

// A window whose command waits on the person until he closes what it opened, the way the
// report preview's loop does.
class frm_previo : public Form {
 public:
  CommandButton cmd_abrir{this, "cmd_abrir", "Abrir"};
  CommandButton cmd_paso{this, "cmd_paso", "Paso"};
  CommandButton cmd_cerrar{this, "cmd_cerrar", "Cerrar"};
  CommandButton cmd_fin{this, "cmd_fin", "Fin"};
  bool abierto = false;
  int pasos = 0;
  std::vector<std::string> diario;
  frm_previo() : Form("frm_previo") {
    // The handler keeps calling WaitForEvents until cmd_cerrar clears abierto. Each wait is where
    // the driver runs the next onWait action.
    cmd_abrir.Click = [this] {
      abierto = true;
      diario.push_back("abre");
      while (abierto) WaitForEvents(50);
      diario.push_back("cerrado");
    };
    cmd_paso.Click = [this] { ++pasos; };
    cmd_cerrar.Click = [this] { abierto = false; };
    // After End, WaitForEvents throws EndOfProcess. That ends the waiting loop before it can log
    // "cerrado".
    cmd_fin.Click = [] { End(); };
  }
};

TEST(Events, WaitForEventsLetsThePersonActOnceAWait) {
  Driver d;
  auto& w = get<frm_previo>();
  w.Show();
  // Each onWait action serves exactly one wait. The fourth action closes, so the loop makes four
  // waits, and End is never called.
  d.onWait([&] { EXPECT_TRUE(d.click(w.cmd_paso)); })
      .onWait([] {})  // this time he does nothing
      .onWait([&] { EXPECT_TRUE(d.click(w.cmd_paso)); })
      .onWait([&] { EXPECT_TRUE(d.click(w.cmd_cerrar)); });
  ASSERT_TRUE(d.click(w.cmd_abrir));
  EXPECT_EQ(w.pasos, 2);
  EXPECT_EQ(w.diario, (std::vector<std::string>{"abre", "cerrado"}));
  EXPECT_EQ(d.waits(), 4);
  EXPECT_FALSE(d.ended());
}

TEST(Events, EndWhileWaitingEndsTheCodeThatWaits) {
  Driver d;
  auto& w = get<frm_previo>();
  w.Show();
  // The click inside the wait calls End. The wait then throws EndOfProcess, which leaves
  // cmd_abrir's handler.
  d.onWait([&] { d.click(w.cmd_fin); });
  d.click(w.cmd_abrir);
  EXPECT_EQ(w.diario, std::vector<std::string>{"abre"}) << "the loop does not go on after End";
  EXPECT_TRUE(d.endCalled());
  EXPECT_THROW(WaitForEvents(50), EndOfProcess) << "a wait after End ends its caller at once";
}

TEST(Events, CodeThatWaitsWithNobodyToActFailsTheTestAndEnds) {
  // With no action queued, the first wait fails the test and the driver ends the program, so the
  // click returns with End recorded.
  EXPECT_NONFATAL_FAILURE(
      {
        Driver d;
        auto& w = get<frm_previo>();
        w.Show();
        d.click(w.cmd_abrir);
        EXPECT_TRUE(d.endCalled());
      },
      "keeps waiting for the person");
}

TEST(Events, AnActionForAWaitThatNeverCameFailsTheTest) {
  // A wait action still unused when the Driver leaves scope fails the test.
  EXPECT_NONFATAL_FAILURE(
      {
        Driver d;
        d.onWait([] {});
      },
      "waits the program never made");
}

}  // namespace
