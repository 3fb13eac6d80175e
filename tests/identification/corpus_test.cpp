// The hostile texts in the natural person's identification form: each, pasted into the free texts
// of a plan's first record and saved, is stored as the form leaves it (blanks trimmed, the
// characters that must not reach SQL text dropped, the box's length), and nothing but the
// record changes.
#include <gtest/gtest.h>

#include <string>

#include "core/publico.h"
#include "identification/frm_cedula_fisica.h"
#include "tests/identification/fixture.h"
#include "tests/support/hostile_texts.h"

namespace {

using namespace identification;
using zen::testing::enCaja;
using zen::testing::kTextosHostiles;

class IdentificationCorpus : public zen::testing::Cedulas {};

TEST_F(IdentificationCorpus, EachTextPastedIntoTheFreeTextsOfANewRecordIsStoredAsTheFormLeavesIt) {
  database_.exec("UPDATE a_client SET fech_nac = DATE '1985-03-14', profesio = 'INGENIERO' WHERE clave = '000101'");
  // The boxes: the box, the column, MaxLength.
  struct Caja {
    int indice;
    const char* columna;
    int largo;
  };
  const Caja cajas[] = {{kNacionalidad, "nacionalidad", 30}, {kActividad, "actividad", 100},
                        {kTipoDoc, "tipodoc", 30},           {kNumFolio, "numfolio", 30},
                        {kAutEmisora, "autemisora", 50},     {kObservaciones, "observaciones", 100}};
  const std::string antes = zen::testing::huellas(database_, {"v_cedulaclientes"});
  ASSERT_NE(antes, "");
  for (const auto& t : kTextosHostiles) {
    SCOPED_TRACE(t.nombre);
    database_.exec("DELETE FROM v_cedulaclientes");
    auto& w = forms::instance<frm_cedula_fisica>();
    w.vm_Cliente = "000101";
    w.vm_TipoPers = "F";
    w.vm_numope = 1001;
    driver_.onModal<frm_cedula_fisica>([&](frm_cedula_fisica& f) {
      for (const Caja& c : cajas) {
        driver_.clear(f.txt_fisica[c.indice]);
        driver_.paste(f.txt_fisica[c.indice], t.texto);
      }
      for (int d : {kIdentificacion, kCopiaCurp, kComprobante, kCopiaRfc}) driver_.check(f.chk_fisica[d]);
      driver_.answer(forms::vbYes, "Están Correctos los Datos?");
      driver_.expectBox("Datos Actualizados...", forms::vbInformation);
      driver_.click(f.cmd_guardar[0]);
      driver_.answer(forms::vbYes, "Desea Cerrar de la Ventana?");
      driver_.click(f.cmd_salir);
    });
    forms::get<frm_cedula_fisica>().Show(forms::vbModal);
    for (const Caja& c : cajas) {
      EXPECT_EQ(columna(1001, "F", c.columna), Publico::LimpiaCadena(vb::Trim(enCaja(t, c.largo)))) << c.columna;
    }
  }
  EXPECT_EQ(zen::testing::huellas(database_, {"v_cedulaclientes"}), antes);
}

}  // namespace
