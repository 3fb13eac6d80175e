// Start-up: Main and the login window's load, its installation list, the user box and Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frm_inicio_ventas.h"
#include "core/login_state.h"
#include "core/main.h"
#include "core/version.h"
#include "platform/report/environment.h"
#include "platform/forms/testing/driver.h"
#include "tests/app/working_folder.h"

using forms::testing::Driver;
using zen::testing::WorkingFolder;

namespace {

// Each test gets its own temporary working folder and a Driver. Members are destroyed in reverse
// order, so `d` goes first and `folder` then restores the previous working directory and deletes
// the folder.
class Start : public ::testing::Test {
 protected:
  // Resetting the login state first means values such as Publico::vg_Usuario start empty. The
  // password test relies on this when it expects an empty user.
  void SetUp() override { core::resetLoginState(); }
  void TearDown() override {
    // Main installs report callbacks (checked in the report test below). Clearing them here keeps
    // them from outliving the test that set them.
    report::setEnvironment({});
    core::resetLoginState();
  }

  // This is the one shared login form instance. Tests call it only after Main has run, which loads
  // the form.
  frm_inicio_ventas& login() { return forms::instance<frm_inicio_ventas>(); }
  // Copies List1's entries in index order, so comparisons against the expected vector also check
  // the order.
  std::vector<std::string> listed() {
    std::vector<std::string> out;
    for (int i = 0; i < login().List1.ListCount(); ++i) out.push_back(login().List1.List(i));
    return out;
  }

  WorkingFolder folder;
  Driver d;
};

TEST_F(Start, WithoutAnInstallationTheLoginGoesAndTheProgramEndsAfterTheMessage) {
  // Neither file counts as an installation: the backup name contains ".CFG" but does not end with
  // it.
  folder.addFile("notas.txt");
  folder.addFile("VELQUOR.CFG.bak");
  // Queues an OK answer for the box with this text. The test then checks that exactly one box
  // appeared.
  d.answer(forms::vbOK, "Sistema no configurado");
  d.run([] { Main(); });

  ASSERT_EQ(d.boxes().size(), 1u);
  const auto& box = d.lastBox();
  EXPECT_EQ(box.title, "Velquor");
  EXPECT_EQ(box.buttons, forms::vbOKOnly);
  EXPECT_EQ(box.icon, 0);
  EXPECT_FALSE(forms::isLoaded<frm_inicio_ventas>());
  EXPECT_TRUE(d.ended());
  EXPECT_FALSE(d.endCalled());  // the program ends because no window is left, not by End
  // Finding no installation leaves the configuration file name at its default.
  EXPECT_EQ(Publico::vg_ArchivoConfig, "VELQUOR.CFG");
}

TEST_F(Start, KeepsOneWorkstationAddressAndTheDefaultConfigurationName) {
  folder.addInstallation("NORTE.CFG");
  d.run([] { Main(); });
  // The check is only that no '+' appears in vg_IP. The streamed value is printed if it fails.
  EXPECT_EQ(Publico::vg_IP.find('+'), std::string::npos) << Publico::vg_IP;
  // With an installation present, Main alone still does not change vg_ArchivoConfig away from the
  // default name.
  EXPECT_EQ(Publico::vg_ArchivoConfig, "VELQUOR.CFG");
  EXPECT_TRUE(d.boxes().empty());
  EXPECT_FALSE(d.ended());
}

// `name` labels the case, `files` are created in the working folder, `entries` are List1's
// expected contents in order, and `listVisible` is List1's expected visibility.
struct ListCase {
  const char* name;
  std::vector<std::string> files;
  std::vector<std::string> entries;
  bool listVisible;
};

// Lets gtest print only the case name in messages instead of the struct's raw bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class InstallationList : public Start, public ::testing::WithParamInterface<ListCase> {};

TEST_P(InstallationList, ListsTheConfigurationFilesOfTheWorkingFolder) {
  const ListCase& c = GetParam();
  for (const auto& f : c.files) {
    // Names longer than four characters that end in one of these three spellings of the extension
    // get a real installation record; every other file gets dummy text. For example "centro.cfg"
    // becomes an installation and "leeme.txt" does not.
    if (f.size() > 4 && (f.ends_with(".CFG") || f.ends_with(".cfg") || f.ends_with(".Cfg"))) {
      folder.addInstallation(f);
    } else {
      folder.addFile(f);
    }
  }
  d.run([] { Main(); });

  ASSERT_TRUE(forms::isLoaded<frm_inicio_ventas>());
  EXPECT_TRUE(login().isShown());
  // In AnyCaseOfTheExtension the expected order is Bajio, NORTE, centro. That is byte order, where
  // capitals sort before lowercase letters.
  EXPECT_EQ(listed(), c.entries);
  // The first entry is selected even in the one-file case, where the list is hidden.
  EXPECT_EQ(login().List1.ListIndex(), 0);
  EXPECT_EQ(login().List1.Visible(), c.listVisible);
  EXPECT_TRUE(d.boxes().empty());
}

// The generator turns each case's name into the test's suffix, so names must contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Folders, InstallationList,
    ::testing::Values(ListCase{"OneFileHidesTheList", {"NORTE.CFG", "leeme.txt"}, {"NORTE"}, false},
                      ListCase{"TwoFilesAreListedFirstSelected", {"NORTE.CFG", "SUR.CFG"}, {"NORTE", "SUR"}, true},
                      ListCase{"AnyCaseOfTheExtension", {"centro.cfg", "Bajio.Cfg", "NORTE.CFG"}, {"Bajio", "NORTE", "centro"}, true},
                      ListCase{"TheEntryEndsAtTheFirstDot", {"A.B.CFG", "C.CFG"}, {"A", "C"}, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Start, ReportsReadThroughTheSharedConnectionAndTheConfiguredRootFromTheStart) {
  folder.addInstallation("NORTE.CFG");
  // The environment is cleared before Main, so the callbacks checked below can only come from
  // Main.
  report::setEnvironment({});
  d.run([] { Main(); });
  const report::Environment& env = report::environment();
  ASSERT_TRUE(env.connection);
  ASSERT_TRUE(env.reportsRoot);
  // The connection callback hands out the address of the object held by Publico::vg_Conexion, not
  // a copy.
  EXPECT_EQ(env.connection(), &*Publico::vg_Conexion);
  // The root is read when a report runs: the one the sign-in configures later counts.
  ConfiVelquor::vg_RutaReportes = folder.path().string();
  // Setting the root after Main still changes what the callback returns. This shows the root is
  // looked up on each call.
  EXPECT_EQ(env.reportsRoot(), folder.path());
}

TEST_F(Start, TheLoadShowsTheRevisionAndCentresTheWindow) {
  folder.addInstallation("NORTE.CFG");
  d.run([] { Main(); });
  auto& w = login();
  // The caption is assembled from the three App version numbers.
  EXPECT_EQ(w.Label1.Caption(), "Rev. " + std::to_string(App::Major) + "." + std::to_string(App::Minor) + "." +
                                    std::to_string(App::Revision));
  EXPECT_EQ(w.Label2.Caption(), "ZENTROLIA");
  EXPECT_EQ(w.Caption(), "");
  // KeyPreview lets the form see keys before its controls do, which the Escape tests below depend
  // on.
  EXPECT_TRUE(w.KeyPreview());
  const forms::Area area = d.desktop().workArea();
  // Centring uses integer division. For example, with a work area left of 0 and width 1024 and a
  // window 400 wide, Left is 312.
  EXPECT_EQ(w.Left(), area.left + (area.width - w.Width()) / 2);
  EXPECT_EQ(w.Top(), area.top + (area.height - w.Height()) / 2);
}

TEST_F(Start, TheUserBoxFollowsIntoTheLoginStateKeyByKey) {
  folder.addInstallation("NORTE.CFG");
  d.run([] { Main(); });
  auto& w = login();

  d.type(w.txt_Usuario, "ven");
  EXPECT_EQ(Publico::vg_Usuario, "ven");
  // "ven" plus "tas1xyz" is ten characters. Only the first eight, "ventas1x", are kept.
  d.type(w.txt_Usuario, "tas1xyz");  // eight characters at most
  EXPECT_EQ(w.txt_Usuario.Text(), "ventas1x");
  EXPECT_EQ(Publico::vg_Usuario, "ventas1x");
  // Backspace also goes through the key path, so the login state loses its last character too.
  d.press(w.txt_Usuario, forms::vbKeyBack);
  EXPECT_EQ(Publico::vg_Usuario, "ventas1");
}

TEST_F(Start, ThePasswordShowsStarsAndTakesSixteenCharacters) {
  folder.addInstallation("NORTE.CFG");
  d.run([] { Main(); });
  auto& w = login();
  // The 25-character input is cut to its first 16 characters.
  d.type(w.txt_contraseña, "clave-muy-larga-de-veinte");
  EXPECT_EQ(w.txt_contraseña.Text(), "clave-muy-larga-");
  EXPECT_EQ(w.txt_contraseña.displayText(), std::string(16, '*'));
  EXPECT_EQ(Publico::vg_Usuario, "");  // only the user box goes into the login state
}

class EscapeIn : public Start, public ::testing::WithParamInterface<bool> {};

TEST_P(EscapeIn, EndsTheProgramWhicheverBoxHasTheFocus) {
  folder.addInstallation("NORTE.CFG");
  d.run([] { Main(); });
  auto& w = login();
  // The parameter picks the box: true means the password box, false the user box.
  forms::TextBox& box = GetParam() ? w.txt_contraseña : w.txt_Usuario;
  // Text is typed first so that Escape is tested with a non-empty box.
  d.type(box, "ab");
  d.press(box, forms::vbKeyEscape);
  EXPECT_FALSE(forms::isLoaded<frm_inicio_ventas>());
  EXPECT_TRUE(d.ended());
}

INSTANTIATE_TEST_SUITE_P(Boxes, EscapeIn, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "PasswordBox" : "UserBox"); });

TEST_F(Start, OtherKeysLeaveTheWindowOpen) {
  folder.addInstallation("NORTE.CFG");
  folder.addInstallation("SUR.CFG");
  d.run([] { Main(); });
  auto& w = login();
  // With two installations, Down moves the selection from 0 to 1.
  d.press(w.List1, forms::vbKeyDown);
  EXPECT_EQ(w.List1.ListIndex(), 1);
  d.press(w.txt_Usuario, forms::vbKeyF4);
  // Neither F4 nor Return, with the boxes empty, unloads the window.
  d.press(w.txt_Usuario, forms::vbKeyReturn);
  EXPECT_TRUE(forms::isLoaded<frm_inicio_ventas>());
  EXPECT_FALSE(d.ended());
}

}  // namespace
