// The employee window with the demo salesperson's record and the list of same-name employees,
// drawn by the Qt view on the offscreen platform. The pictures are kept in the build tree
// (artifacts/employee_window.png, employee_window_personal.png, employee_window_contract.png and
// same_name_employees.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "core/login_state.h"
#include "personnel/frm_empleado.h"
#include "personnel/frm_lista_empleados.h"
#include "platform/forms/runtime.h"
#include "platform/forms/user.h"
#include "platform/qtview/qt_desktop.h"
#include "tests/support/qt_wait.h"
#include "tests/support/test_database.h"

namespace {

int colores(const QImage& image) {
  QSet<QRgb> vistos;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) vistos.insert(image.pixel(x, y));
  return static_cast<int>(vistos.size());
}

QImage guarda(QWidget* ventana, const char* archivo) {
  const std::filesystem::path artifacts = ZEN_ARTIFACTS_DIR;
  std::filesystem::create_directories(artifacts);
  const QImage imagen = ventana->grab().toImage();
  EXPECT_TRUE(imagen.save(QString::fromStdString((artifacts / archivo).string()), "PNG"));
  return imagen;
}

TEST(PersonnelPictures, TheEmployeeWindowWithTheDemoRecordAndTheSameNameList) {
  zen::testing::TestDatabase database;
  database.loadDemo();
  core::resetLoginState();
  forms::detail::resetRuntime();
  auto installed = std::make_unique<qtview::QtDesktop>();
  qtview::QtDesktop& qt = *installed;
  auto previous = forms::installDesktop(std::move(installed));
  Publico::vg_Conexion->open(zen::testing::TestDatabase::serviceName(), database.name(),
                             zen::testing::TestDatabase::user(), "");
  Publico::vg_Usuario = "ADMIN";
  Publico::vg_FechaServidor = *vb::Date::fromParts(2024, 6, 15);

  // The personnel office opens the demo salesperson's record.
  auto& w = forms::instance<frm_empleado>();
  w.TipoSesion = 3;
  w.bNuevo = false;
  const auto clave = database.scalar("SELECT clave FROM g_personal WHERE usuario = 'VENTAS1'");
  ASSERT_TRUE(clave.has_value());
  w.iClave = static_cast<std::int32_t>(std::stol(*clave));
  qt.run([&] { w.Show(); });
  auto* pestanas = qobject_cast<QTabWidget*>(qt.widgetOf(w.tab_Personal));
  ASSERT_NE(pestanas, nullptr);
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(w)->isVisible() && pestanas->isVisible(); }));
  EXPECT_EQ(pestanas->count(), 4);
  EXPECT_EQ(pestanas->tabText(2), "Datos del Contrato");
  auto* empresa = qobject_cast<QComboBox*>(qt.widgetOf(w.cmb_empresa));
  ASSERT_NE(empresa, nullptr);
  EXPECT_EQ(empresa->currentText(), "  1 - AUTOMOTRIZ VELQUOR DEL BAJIO");
  const QImage generales = guarda(qt.windowOf(w), "employee_window.png");
  EXPECT_GE(generales.width(), 600);
  EXPECT_GT(colores(generales), 20);

  qt.run([&] { forms::user::selectTab(w.tab_Personal, 1); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return pestanas->currentIndex() == 1; }));
  EXPECT_GT(colores(guarda(qt.windowOf(w), "employee_window_personal.png")), 20);

  qt.run([&] { forms::user::selectTab(w.tab_Personal, 2); });
  ASSERT_TRUE(zen::testing::waitFor([&] { return pestanas->currentIndex() == 2; }));
  const QImage contrato = guarda(qt.windowOf(w), "employee_window_contract.png");
  EXPECT_GT(colores(contrato), 20);

  // The employees of the demo user's surnames, as "Continuar" offers them.
  auto& lista = forms::instance<frm_lista_empleados>();
  auto filas = std::make_shared<forms::XArray>();
  filas->ReDim(0, 1, 0, 3);
  const char* datos[2][4] = {{"RICARDO SALAS MORA", "", "ASESOR DE VENTAS", "3"},
                             {"MARTHA SALAS MORA", "MSALAS", "CAJERA", "7"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) (*filas)(r, c) = vb::Variant(std::string(datos[r][c]));
  lista.sArreglo = filas;
  lista.sUser = "ASESOR2";
  qt.run([&] { lista.Show(); });
  auto* renglones = qobject_cast<QTreeWidget*>(qt.widgetOf(lista.listEmpleados));
  ASSERT_NE(renglones, nullptr);
  ASSERT_TRUE(zen::testing::waitFor([&] { return qt.windowOf(lista)->isVisible() && renglones->isVisible(); }));
  ASSERT_EQ(renglones->topLevelItemCount(), 2);
  EXPECT_EQ(renglones->topLevelItem(1)->text(1), "MSALAS");
  const QImage imagenLista = guarda(qt.windowOf(lista), "same_name_employees.png");
  EXPECT_GE(imagenLista.width(), 400);
  EXPECT_GT(colores(imagenLista), 10);

  qt.run([&] {
    lista.Unload();
    w.Unload();
  });
  lista.sArreglo.reset();
  forms::installDesktop(std::move(previous));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  forms::detail::resetRuntime();
  core::resetLoginState();
}

}  // namespace
