// The delivery desk's windows drawn by the Qt view on the offscreen platform with the demo data,
// one window shown at a time: the invoice list after the advisor's search
// (artifacts/delivery_invoice_list.png), the saved exit pass of demo invoice 7002 as the sales
// administrator sees it (artifacts/delivery_exit_pass_<tab>.png), the delivery papers of a
// demo unit (artifacts/delivery_papers.png) and the printer choice they open
// (artifacts/delivery_printer_choice.png). Each looks finished: no control under another, no
// text cut short, no band of empty window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>

#include <string>

#include "delivery/frm_lista_facturas_unidades.h"
#include "delivery/frm_pase_salida.h"
#include "delivery/frm_rep_entregaunidad.h"
#include "platform/forms/user.h"
#include "platform/report/windows.h"
#include "tests/support/pictures.h"

namespace {

using ::testing::IsEmpty;

class DeliveryPictures : public zen::testing::Pictures {};

TEST_F(DeliveryPictures, TheInvoiceListAfterTheAdvisorsSearch) {
  auto& lista = forms::instance<frm_lista_facturas_unidades>();
  lista.vm_Actor = 1;
  run([&] {
    lista.Show();
    forms::user::click(lista.cmd_buscar);
  });
  ASSERT_NE(windowOf(lista), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(lista)->isVisible(); }));
  EXPECT_EQ(lista.listFacturas.cellText(0, 0), "LEO-7001");
  const QImage imagen = guarda(windowOf(lista), "delivery_invoice_list.png");
  EXPECT_GE(imagen.width(), 700);
  EXPECT_GT(colores(imagen), 20);
  run([&] { lista.Unload(); });
}

TEST_F(DeliveryPictures, TheSavedExitPassOfADemoUnit) {
  auto& pase = forms::instance<frm_pase_salida>();
  pase.oPase.TIPOVTA = "N";
  pase.oPase.NumInv1 = 1;
  pase.oPase.NumInv2 = 952;
  pase.vm_fact = 7002;
  pase.vm_locali = 1;
  pase.vm_zentrol = 1022;
  pase.vm_Actor = 2;
  run([&] { pase.Show(); });
  ASSERT_NE(windowOf(pase), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(pase)->isVisible(); }));
  EXPECT_EQ(pase.frm_movs[2].Caption(), "Existe");
  EXPECT_TRUE(pase.SSRibbon1[2].Visible());
  for (int pestana = 0; pestana < 2; ++pestana) {
    SCOPED_TRACE(pestana);
    const QImage imagen =
        guardaPagina(pase, pase.SSTab1, pestana, "delivery_exit_pass_" + std::to_string(pestana) + ".png");
    EXPECT_GE(imagen.width(), 600);
    EXPECT_GT(colores(imagen), 20);
    // The managers' full names, the inventory number beside "Confirmación de Entrega".
    EXPECT_THAT(sinAcabar(pase), IsEmpty());
  }
  EXPECT_EQ(pase.TDBGrid1.rowCount(), 3);
  run([&] { pase.Unload(); });
}

TEST_F(DeliveryPictures, TheDeliveryPapersOfADemoUnit) {
  auto& papeles = forms::instance<frm_rep_entregaunidad>();
  papeles.vm_tipovta = "N";
  papeles.vm_NumInv1 = 1;
  papeles.vm_NumInv2 = 951;
  papeles.vm_Factura = 7001;
  papeles.vm_locali = 1;
  run([&] {
    papeles.Show();
    forms::user::click(papeles.chk_reportes[0]);
  });
  ASSERT_NE(windowOf(papeles), nullptr);
  ASSERT_TRUE(waitFor([&] { return windowOf(papeles)->isVisible(); }));
  const QImage imagen = guarda(windowOf(papeles), "delivery_papers.png");
  EXPECT_GE(imagen.width(), 250);
  EXPECT_GT(colores(imagen), 10);
  EXPECT_THAT(sinAcabar(papeles), IsEmpty());
  run([&] { papeles.Unload(); });
}

TEST_F(DeliveryPictures, ThePrinterChoiceOfTheDeliveryPapers) {
  auto& eleccion = forms::instance<report::frm_Impresoras>();
  eleccion.impresoras = {{"Mostrador Entregas", "", ""}, {"Gerencia Administrativa", "", ""}};
  eleccion.actual = "Gerencia Administrativa";
  bool visto = false;
  whenReady([&] { return windowOf(eleccion) != nullptr && windowOf(eleccion)->isVisible(); },
            [&] {
              visto = true;
              const QImage imagen = guarda(windowOf(eleccion), "delivery_printer_choice.png");
              EXPECT_GT(colores(imagen), 10);
              EXPECT_EQ(widgetOf<QComboBox>(eleccion.cbo_impresoras)->currentText(), "Gerencia Administrativa");
              // "Impresora:", the list and the two buttons fill the dialog.
              EXPECT_THAT(sinAcabar(eleccion), IsEmpty());
              run([&] { forms::user::click(eleccion.cmd_cancelar); });
            });
  run([&] { eleccion.Show(forms::vbModal); });
  EXPECT_TRUE(visto);
  EXPECT_FALSE(eleccion.elegida.has_value());
}

}  // namespace
