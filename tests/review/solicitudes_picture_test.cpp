// The credit application status list on the demo's two pending applications and the maker re-send
// window on the demo's two pending Kia notices, drawn by the Qt view on the offscreen platform
// (kept in the build tree as artifacts/autoriza_solicitud.png and reenvio_zentrol.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <string>

#include "review/frm_autoriza_solicitud.h"
#include "review/frm_reenvio_zentrol.h"
#include "tests/support/pictures.h"

namespace {

class ApplicationPictures : public zen::testing::Pictures {};

TEST_F(ApplicationPictures, TheStatusListAndTheReSendWindow) {
  auto& solicitudes = forms::instance<frm_autoriza_solicitud>();
  ASSERT_TRUE(muestra(solicitudes));
  ASSERT_TRUE(waitFor([&] { return solicitudes.TDBList1.rowCount() == 2; }));
  EXPECT_EQ(solicitudes.TDBList1.cellText(0, 1), "MARIA GONZALEZ RUIZ");
  EXPECT_EQ(solicitudes.TDBList1.cellText(1, 1), "MARIA JOSE HERNANDEZ RUIZ");
  retrata(solicitudes, "autoriza_solicitud.png");
  ASSERT_TRUE(oculta(solicitudes));

  auto& reenvio = forms::instance<frm_reenvio_zentrol>();
  ASSERT_TRUE(muestra(reenvio));
  ASSERT_TRUE(waitFor([&] { return reenvio.lst_zentrol.rowCount() == 2; }));
  EXPECT_EQ(reenvio.lst_zentrol.cellText(0, 0), "1001");
  EXPECT_EQ(reenvio.lst_zentrol.cellText(1, 3), "FORTE SEDAN 2019");
  retrata(reenvio, "reenvio_zentrol.png");
}

}  // namespace
