// The slot of an opener: nothing opens until an opener is installed, the values reach it, and an
// opener that installs another while its window is open finishes as it began.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ranura.h"

namespace {

using Abridor = std::function<void(int numope, const std::string& origen)>;

TEST(Ranura, OpensOnlyThroughAnInstalledOpener) {
  core::Ranura<Abridor> ranura;
  EXPECT_FALSE(ranura.Existe());
  EXPECT_FALSE(ranura.Abre(1001, "V"));

  std::vector<std::string> abiertas;
  ranura.Registra([&](int numope, const std::string& origen) { abiertas.push_back(std::to_string(numope) + origen); });
  EXPECT_TRUE(ranura.Existe());
  EXPECT_TRUE(ranura.Abre(1001, "V"));
  EXPECT_TRUE(ranura.Abre(1005, "C"));
  EXPECT_EQ(abiertas, (std::vector<std::string>{"1001V", "1005C"}));

  // An empty opener removes the window.
  ranura.Registra({});
  EXPECT_FALSE(ranura.Existe());
  EXPECT_FALSE(ranura.Abre(1001, "V"));
  EXPECT_EQ(abiertas.size(), 2u);
}

TEST(Ranura, AnOpenerThatInstallsAnotherWhileOpenFinishesWithWhatItHeld) {
  core::Ranura<Abridor> ranura;
  std::vector<std::string> abiertas;
  const std::string ventana = "frm_entrega_unidad";
  ranura.Registra([&, ventana](int numope, const std::string&) {
    // The window, once loaded, installs its successor; what this opener holds is read afterwards.
    ranura.Registra([&](int n, const std::string&) { abiertas.push_back("otra " + std::to_string(n)); });
    abiertas.push_back(ventana + " " + std::to_string(numope));
  });
  EXPECT_TRUE(ranura.Abre(1003, ""));
  EXPECT_TRUE(ranura.Abre(1004, ""));
  EXPECT_EQ(abiertas, (std::vector<std::string>{"frm_entrega_unidad 1003", "otra 1004"}));
}

}  // namespace
