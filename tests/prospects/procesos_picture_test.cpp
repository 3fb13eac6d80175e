// The process editor on the demo salesperson's open process of prospect 31, and the activity
// editor on one of its pending template rows, drawn by the Qt view on the offscreen platform with
// the demo data (artifacts/process_editor.png, artifacts/process_activity.png). Each looks
// finished, and every control is known to assistive tools by its caption or its label.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

#include "core/login_state.h"
#include "prospects/frm_actividades_proceso.h"
#include "prospects/frm_procesos_prospeccion.h"
#include "tests/support/pictures.h"

namespace {

using ::testing::IsEmpty;

class ProcessPictures : public zen::testing::Pictures {
 protected:
  void SetUp() override {
    Pictures::SetUp();
    Publico::vg_Agente = 12;  // VENTAS1's salesperson
  }
  // The controls on the screen that assistive tools know only by their program name.
  std::vector<std::string> sinNombre(const forms::Form& f) {
    std::vector<std::string> r;
    for (const forms::Control* c : f.Controls()) {
      QWidget* w = widgetOf(*c);
      if (!w || !c->effectivelyVisible()) continue;
      const std::string nombre = w->accessibleName().toStdString();
      if (nombre.empty() || nombre == c->qualifiedName()) r.push_back(c->qualifiedName());
    }
    return r;
  }
};

TEST_F(ProcessPictures, TheEditorOnAnOpenProcessAndAPendingActivity) {
  auto& editor = forms::instance<frm_Procesos_Prospeccion>();
  editor.OrigenCatalogo = true;
  editor.iIDProceso = 1;
  editor.iIDProspecto = 31;
  run([&] { editor.lbl_prospecto.Caption("MARIA JOSE HERNANDEZ RUIZ"); });
  ASSERT_TRUE(muestra(editor));
  zen::testing::processPendingEvents();
  EXPECT_EQ(editor.listActividades.rowCount(), 4);
  EXPECT_EQ(editor.listActividades.cellText(0, 4), "R - REALIZADA");
  EXPECT_EQ(editor.cmb_Presentacion.List(editor.cmb_Presentacion.ListIndex()).substr(0, 15), "RIO SEDAN LX TM");
  EXPECT_EQ(editor.cmb_Color.Text(), "BLANCO NIEVE");
  EXPECT_FALSE(editor.cmd_GeneraActividades.Enabled()) << "its first contact is done";
  retrata(editor, "process_editor.png");
  EXPECT_THAT(sinAcabar(editor), IsEmpty());
  EXPECT_THAT(sinNombre(editor), IsEmpty());
  // The colour list and the used car's colour box take turns behind one label: each its own name.
  QWidget* lista = widgetOf(editor.cmb_Color);
  QWidget* caja = widgetOf(editor.txt_Proceso[3]);
  ASSERT_TRUE(lista && caja);
  EXPECT_EQ(lista->accessibleName().toStdString(), "Color");
  EXPECT_EQ(caja->accessibleName().toStdString(), "Color del Seminuevo");

  // Its third row, pending, from the template.
  auto& actividad = forms::instance<frm_Actividades_Proceso>();
  actividad.TipoAccion = 3;
  actividad.iIndex = 2;
  actividad.StatusAct = "P";
  actividad.TipoActividad = "A";
  actividad.iIDActividad = 3;
  run([&] {
    actividad.dteFecha.Value(vb::Variant(Publico::vg_FechaServidor));
    actividad.timeHora.Value(vb::Variant(*vb::Date::fromParts(1899, 12, 30, 10, 0)));
    actividad.txt_Comentarios.Text("LLEVAR LA UNIDAD DE DEMOSTRACION");
  });
  ASSERT_TRUE(muestra(actividad));
  zen::testing::processPendingEvents();
  EXPECT_FALSE(actividad.cmb_Actividad.Enabled());
  EXPECT_FALSE(actividad.lbl_Consulta.Visible());
  retrata(actividad, "process_activity.png");
  EXPECT_THAT(sinAcabar(actividad), IsEmpty());
  EXPECT_THAT(sinNombre(actividad), IsEmpty());
  // Both would ask or write before closing: they are left to the runtime's reset.
}

}  // namespace
