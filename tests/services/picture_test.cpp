// The MySales window drawn by the Qt view on the offscreen platform with the demo leads, for the
// demo's plan 1001 (artifacts/kia_mysales.png), and the online manuals window with the demo's
// manuals (artifacts/online_manuals.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>

#include "services/frm_kia_mysales.h"
#include "services/frm_manual_linea.h"
#include "tests/support/pictures.h"

namespace {

class MySalesPictures : public zen::testing::Pictures {
 protected:
  // Set in the constructor, so the user name is in place before SetUp runs.
  MySalesPictures() { usuario_ = "GTECRED"; }
};

TEST_F(MySalesPictures, TheDemoLeadsForAPlan) {
  auto& w = forms::instance<frm_kia_mysales>();
  // The plan number is set before Show, and the window shows it in lbl_zentrol.
  w.iNumOpe = 1001;
  run([&] { w.Show(); });
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  EXPECT_EQ(w.lbl_zentrol.Caption(), "1001");
  EXPECT_EQ(w.lbl_cliente.Caption(), "JUAN PEREZ LOPEZ");
  // Waits until the list has three rows, and prints the count on failure.
  ASSERT_TRUE(waitFor([&] { return w.lst_mysales.rowCount() == 3; })) << w.lst_mysales.rowCount();
  // The list cell keeps two spaces between the names, unlike the client caption.
  EXPECT_EQ(w.lst_mysales.cellText(0, 4), "JUAN  PEREZ LOPEZ");

  // guarda saves the window's image under the given name and returns it. The width and
  // colour-count checks reject a small or nearly blank picture.
  const QImage imagen = guarda(windowOf(w), "kia_mysales.png");
  EXPECT_GE(imagen.width(), 600);
  EXPECT_GT(colores(imagen), 20);
}

class ManualPictures : public zen::testing::Pictures {};

TEST_F(ManualPictures, TheDemoManuals) {
  // The load's notice first: read and accepted.
  QString aviso;
  // The handler is registered before Show because the notice is modal and must be closed for Show
  // to go on. It clicks the default button, or accepts the box when there is none.
  whenReady([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
            [&] {
              auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
              aviso = caja->text();
              if (QPushButton* ok = caja->defaultButton()) ok->click();
              else caja->accept();
            });
  auto& w = forms::instance<frm_Manual_Linea>();
  run([&] { w.Show(); });
  EXPECT_EQ(aviso.toStdString(),
            "Se realizará la conexión al servidor de manuales, este proceso puede tardar algunos minutos");
  ASSERT_NE(windowOf(w), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible(); }));
  ASSERT_TRUE(waitFor([&] { return w.TDBList1.rowCount() == 2; })) << w.TDBList1.rowCount();
  EXPECT_EQ(w.TDBList1.cellText(0, 1), "Guía rápida de Zentrolia");
  EXPECT_EQ(w.TDBList1.cellText(1, 1), "Autorización de planes de venta");
  EXPECT_EQ(windowOf(w)->windowTitle().toStdString(), "Manuales en Línea - Módulo de Zentrolia");

  // The newest one is the manual scripts/run places in the working folder's Manuales.
  const auto manuales = zen::testing::TestDatabase::demoFiles().front().parent_path() / "manuales";
  EXPECT_TRUE(std::filesystem::is_regular_file(manuales / "Guia_Rapida_Zentrolia.pdf"));
  EXPECT_EQ(database_.scalar("SELECT liga FROM bd_corporativo.g_manuales WHERE id_manual = 1").value_or(""),
            "Guia_Rapida_Zentrolia.pdf");

  const QImage imagen = guarda(windowOf(w), "online_manuals.png");
  EXPECT_GE(imagen.width(), 400);
  EXPECT_GT(colores(imagen), 20);
}

}  // namespace
