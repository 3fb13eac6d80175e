// The employee window with the demo salesperson's record and the list of same-name employees,
// drawn by the Qt view on the offscreen platform. The pictures are kept in the build tree
// (artifacts/employee_window.png, employee_window_personal.png, employee_window_contract.png,
// employee_window_debtors.png and same_name_employees.png).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "personnel/frm_empleado.h"
#include "personnel/frm_imparchivo.h"
#include "personnel/frm_lista_empleados.h"
#include "platform/forms/user.h"
#include "tests/support/pictures.h"

namespace {

class PersonnelPictures : public zen::testing::Pictures {
 protected:
  PersonnelPictures() {
    usuario_ = "ADMIN";
    fechaServidor_ = *vb::Date::fromParts(2024, 6, 15);
  }
};

TEST_F(PersonnelPictures, TheEmployeeWindowWithTheDemoRecordAndTheSameNameList) {
  // The personnel office opens the demo salesperson's record.
  auto& w = forms::instance<frm_empleado>();
  w.TipoSesion = 3;
  w.bNuevo = false;
  const auto clave = database_.scalar("SELECT clave FROM g_personal WHERE usuario = 'VENTAS1'");
  ASSERT_TRUE(clave.has_value());
  w.iClave = static_cast<std::int32_t>(std::stol(*clave));
  run([&] { w.Show(); });
  auto* pestanas = widgetOf<QTabWidget>(w.tab_Personal);
  ASSERT_NE(pestanas, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(w)->isVisible() && pestanas->isVisible(); }));
  EXPECT_EQ(pestanas->count(), 4);
  EXPECT_EQ(pestanas->tabText(2), "Datos del Contrato");
  auto* empresa = widgetOf<QComboBox>(w.cmb_empresa);
  ASSERT_NE(empresa, nullptr);
  EXPECT_EQ(empresa->currentText(), "  1 - AUTOMOTRIZ VELQUOR DEL BAJIO");
  const QImage generales = guarda(windowOf(w), "employee_window.png");
  EXPECT_GE(generales.width(), 600);
  EXPECT_GT(colores(generales), 20);

  run([&] { forms::user::selectTab(w.tab_Personal, 1); });
  ASSERT_TRUE(waitFor([&] { return pestanas->currentIndex() == 1; }));
  EXPECT_GT(colores(guarda(windowOf(w), "employee_window_personal.png")), 20);

  run([&] { forms::user::selectTab(w.tab_Personal, 2); });
  ASSERT_TRUE(waitFor([&] { return pestanas->currentIndex() == 2; }));
  const QImage contrato = guarda(windowOf(w), "employee_window_contract.png");
  EXPECT_GT(colores(contrato), 20);

  // The debtor data: her customer record and her manager as representative.
  run([&] { forms::user::selectTab(w.tab_Personal, 3); });
  ASSERT_TRUE(waitFor([&] { return pestanas->currentIndex() == 3; }));
  EXPECT_EQ(w.lbl_cliente.Caption(), "LAURA MENDEZ ORTIZ");
  ASSERT_EQ(w.listRepresen.rowCount(), 1);
  EXPECT_EQ(w.listRepresen.cellText(0, 1), "JORGE RAMIREZ SOTO");
  EXPECT_GT(colores(guarda(windowOf(w), "employee_window_debtors.png")), 20);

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
  run([&] { lista.Show(); });
  auto* renglones = widgetOf<QTreeWidget>(lista.listEmpleados);
  ASSERT_NE(renglones, nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(lista)->isVisible() && renglones->isVisible(); }));
  ASSERT_EQ(renglones->topLevelItemCount(), 2);
  EXPECT_EQ(renglones->topLevelItem(1)->text(1), "MSALAS");
  const QImage imagenLista = guarda(windowOf(lista), "same_name_employees.png");
  EXPECT_GE(imagenLista.width(), 400);
  EXPECT_GT(colores(imagenLista), 10);

  run([&] {
    lista.Unload();
    w.Unload();
  });
  lista.sArreglo.reset();
}

// The text import window, its file chosen in the Qt view's Open dialog: the text and CSV files
// first, every file second. Every control carries a name an assistive tool reads.
TEST_F(PersonnelPictures, TheTextImportWindowAndItsOpenDialog) {
  const std::filesystem::path carpeta = std::filesystem::temp_directory_path() / "zen_import_picture";
  std::filesystem::create_directories(carpeta);
  const std::filesystem::path archivo = carpeta / "prospectos.csv";
  std::ofstream(archivo) << "GARCIA,LOPEZ,ANA\n";

  auto& w = forms::instance<frm_ImpArchivo>();
  ASSERT_TRUE(muestra(w));
  QStringList filtros;
  whenReady([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
            [&] {
              auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
              filtros = dialogo->nameFilters();
              dialogo->selectFile(QString::fromStdString(archivo.string()));
              static_cast<QDialog*>(dialogo)->accept();  // as its "Abrir" button does
            });
  run([&] { forms::user::click(w.cmd_import[0]); });
  ASSERT_TRUE(waitFor([&] { return w.txt_import.Text() == archivo.string(); }));
  EXPECT_EQ(filtros, (QStringList{"Archivos (*.txt *.csv)", "Todos los Archivos (*)"}));
  EXPECT_EQ(w.sArchivo, "prospectos.csv");

  retrata(w, "text_import.png");
  for (const std::string& p : sinAcabar(w)) ADD_FAILURE() << p;
  for (const forms::Control* c : w.Controls()) {
    QWidget* control = widgetOf(*c);
    ASSERT_NE(control, nullptr) << c->qualifiedName();
    EXPECT_NE(control->accessibleName().toStdString(), c->qualifiedName()) << "no name of its own";
    EXPECT_FALSE(control->accessibleName().isEmpty()) << c->qualifiedName();
  }
  EXPECT_EQ(widgetOf(w.txt_import)->accessibleName(), "Archivo");
  run([&] { w.Unload(); });
  std::filesystem::remove_all(carpeta);
}

}  // namespace
