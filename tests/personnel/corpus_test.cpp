// The hostile texts in the employee window: pasted into every free text of a stored employee and
// saved, each is stored as the window leaves it (blanks trimmed, the characters that must not
// reach SQL text dropped, the box's length), and nothing but the employee and the audit record
// of the right check changes.
#include <gtest/gtest.h>

#include <string>

#include "core/publico.h"
#include "tests/personnel/fixture.h"
#include "tests/support/hostile_texts.h"

namespace {

using zen::testing::enCaja;
using zen::testing::kTextosHostiles;

class PersonnelCorpus : public zen::testing::Personal {};

TEST_F(PersonnelCorpus, EveryFreeTextOfAStoredEmployeeIsStoredAsTheWindowLeavesIt) {
  cliente({});
  const std::int32_t clave = empleado({});
  // The boxes: the tab, the box, the column, MaxLength.
  struct Caja {
    int pestana;
    forms::ControlArray<forms::TextBox> frm_empleado::*arreglo;
    int indice;
    const char* columna;
    int largo;
  };
  using W = frm_empleado;
  const Caja cajas[] = {
      {0, &W::txt_generales, 6, "puesto", 30},
      {0, &W::txt_generales, 11, "observaciones", 100}, {1, &W::txt_personales, 1, "colonia", 30},
      {1, &W::txt_personales, 8, "imss", 20},           {1, &W::txt_personales, 9, "estudios", 100},
      {1, &W::txt_personales, 10, "experienciainterna", 100}, {1, &W::txt_personales, 11, "experienciaexterna", 100},
      {1, &W::txt_personales, 12, "referencias", 100},  {1, &W::txt_personales, 13, "nomavisos", 50},
      {1, &W::txt_personales, 15, "tiposangre", 10},    {1, &W::txt_personales, 16, "padecimientos", 50},
  };
  const std::string antes = zen::testing::huellas(database_, {"g_personal", "g_bitacoras"});
  ASSERT_NE(antes, "");
  bool completo = false;
  for (const auto& t : kTextosHostiles) {
    SCOPED_TRACE(t.nombre);
    abre(3, false, clave, [&](frm_empleado& w) {
      if (!completo) {  // what the personnel mode asks of a stored employee besides his texts
        driver_.selectTab(w.tab_Personal, 2);
        driver_.choose(w.cmb_contrato, "  1 - BASE");
        driver_.choose(w.cmb_nomina, " 12 - CORPORATIVO BAJIO");
        driver_.retype(w.txt_fecha[1], "01/03/2024");
        driver_.selectTab(w.tab_Personal, 3);
        driver_.choose(w.cmb_Categoria, "V - VENTAS");
        driver_.choose(w.cmb_ccostos, "0310 - VENTAS NUEVOS");
        driver_.type(w.txt_Deudores[0], "000101");
        driver_.choose(w.cmb_Cartera, "DE - DEUDORES EMPLEADOS");
        driver_.choose(w.cmb_carterand, "CV - CLIENTES VEHICULOS");
        driver_.type(w.txt_Deudores[1], "tj-9");
        driver_.pressTab(w);
        completo = true;
      }
      for (const Caja& c : cajas) {
        driver_.selectTab(w.tab_Personal, c.pestana);
        driver_.clear((w.*c.arreglo)[c.indice]);
        driver_.paste((w.*c.arreglo)[c.indice], t.texto);
      }
      guarda(w);
      if (w.isShown()) {
        driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
        driver_.click(w.cmd_salir);
      }
    });
    for (const Caja& c : cajas) {
      EXPECT_EQ(valor(std::string("SELECT ") + c.columna + " FROM g_personal WHERE clave = " + std::to_string(clave)),
                Publico::LimpiaCadena(vb::Trim(enCaja(t, c.largo))))
          << c.columna;
    }
  }
  EXPECT_EQ(zen::testing::huellas(database_, {"g_personal", "g_bitacoras"}), antes);
}

}  // namespace
