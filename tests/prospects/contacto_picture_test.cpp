// The windows of contacting a prospect over the demo: the contact window on demo prospect 31 in
// SMS mode, the e-mail window to her, and her notes and references on each tab, drawn by the Qt
// view on the offscreen platform (artifacts/prospect_contact.png, prospect_email.png,
// prospect_notes_<tab>.png). Each is checked for a finished look and for a name of its own on
// every control, as assistive tools read it.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTreeWidget>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/forms/user.h"
#include "prospects/frm_email.h"
#include "prospects/frm_prospec_comunica.h"
#include "prospects/frm_refer_prospecto.h"
#include "tests/support/pictures.h"

namespace {

class ContactPictures : public zen::testing::Pictures {
 protected:
  // The controls on the screen whose accessible name is only their own name: nothing names them.
  std::vector<std::string> sinNombre(const forms::Form& forma) {
    std::vector<std::string> r;
    for (const forms::Control* c : forma.Controls()) {
      QWidget* w = widgetOf(*c);
      if (!w || !w->isVisibleTo(windowOf(forma))) continue;
      if (w->accessibleName().toStdString() == c->qualifiedName()) r.push_back(c->qualifiedName());
    }
    return r;
  }
};

TEST_F(ContactPictures, TheContactWindowInSmsMode) {
  auto& w = forms::instance<frm_prospec_comunica>();
  w.iFolio = 31;
  w.iProceso = 1;
  ASSERT_TRUE(muestra(w));
  run([&] {
    for (int i = 0; i < w.cmb_Tipo.ListCount(); ++i)
      if (w.cmb_Tipo.List(i) == "SMS") forms::user::choose(w.cmb_Tipo, i);
    forms::user::focus(w.txt_descripcion);
  });
  ASSERT_TRUE(waitFor([&] { return widgetOf(w.cmb_Tiposeg)->isVisible(); }));
  zen::testing::processPendingEvents();
  EXPECT_EQ(w.lbl_prospecto.Caption(), "MARIA JOSE HERNANDEZ RUIZ");
  EXPECT_EQ(w.txt_celular.Text(), "4771234501");
  EXPECT_EQ(w.cmb_Tiposeg.ListCount(), 2) << "the desk's active templates";
  retrata(w, "prospect_contact.png");
  EXPECT_EQ(sinAcabar(w), std::vector<std::string>{});
  EXPECT_EQ(sinNombre(w), std::vector<std::string>{});
  EXPECT_TRUE(oculta(w));
}

TEST_F(ContactPictures, TheEmailWindow) {
  auto& w = forms::instance<frm_email>();
  w.vm_folio = 31;
  w.sAgente = "LAURA MENDEZ ORTIZ";
  ASSERT_TRUE(muestra(w));
  zen::testing::processPendingEvents();
  EXPECT_EQ(w.lbl_prospecto.Caption(), "31 - MARIA JOSE HERNANDEZ RUIZ");
  EXPECT_EQ(w.txt_Destinatario.Text(), "mjhernandez@correo.com");
  retrata(w, "prospect_email.png");
  EXPECT_EQ(sinAcabar(w), std::vector<std::string>{});
  EXPECT_EQ(sinNombre(w), std::vector<std::string>{});
  EXPECT_TRUE(oculta(w));
}

TEST_F(ContactPictures, TheNotesAndReferencesOnEachTab) {
  auto& w = forms::instance<frm_refer_prospecto>();
  w.iFolio = 31;
  ASSERT_TRUE(muestra(w));
  zen::testing::processPendingEvents();
  EXPECT_EQ(w.gridNotas.rowCount(), 3) << "her deleted note is hidden";
  EXPECT_EQ(w.listBitacora.rowCount(), 3);
  EXPECT_EQ(w.listClaves.rowCount(), 1);
  EXPECT_EQ(w.listUnidades.rowCount(), 2);
  for (int tab = 0; tab < 4; ++tab) {
    SCOPED_TRACE(tab);
    const QImage imagen = guardaPagina(w, w.tab_Prospectos, tab, "prospect_notes_" + std::to_string(tab) + ".png");
    EXPECT_GT(colores(imagen), 10);
    EXPECT_EQ(sinAcabar(w), std::vector<std::string>{});
    EXPECT_EQ(sinNombre(w), std::vector<std::string>{});
  }
  // The panel of a new note over the grid.
  run([&] { forms::user::selectTab(w.tab_Prospectos, 0); });
  run([&] { forms::user::click(w.cmd_Agregar); });
  ASSERT_TRUE(waitFor([&] { return widgetOf(w.frm_Nota)->isVisible(); }));
  zen::testing::processPendingEvents();
  guarda(windowOf(w), "prospect_notes_panel.png");
  EXPECT_EQ(sinNombre(w), std::vector<std::string>{});
  EXPECT_TRUE(oculta(w));
}

}  // namespace
