/*
 * Hoja builds on Desk: SetUp seeds the salespeople, customers, prospects, models and version that
 * the sheet looks up, and makes salesperson 7 the one signed in through Publico::vg_Agente. Tests
 * get the sheet from abre, bring a page to the front with pagina, then enter data with escribe and
 * elige, each of which wraps a driver call in ASSERT_TRUE. llena chains these calls page by page,
 * so every field is entered on the page it belongs to. solicitudes reads v_solperfis back as one
 * string, so a test can compare what was saved.
 */
#pragma once
// The credit application sheet's fixture: salesperson 7 signed in, who promotes salespeople 8 and
// 9; salesperson 12 promotes nobody here. A customer, a prospect of 7 and one of 12, two models
// and a version; and `llena`, a sheet filled as a person fills it, page by page, with every
// required field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/login_state.h"
#include "review/frmhoja.h"
#include "tests/support/desk.h"

namespace zen::testing {

class Hoja : public Desk {
 protected:
  void SetUp() override {
    Desk::SetUp();
    // Salespeople 8 and 9 carry "7" as their promotor, the signed-in salesperson's number, so
    // their pending applications can be loaded on this desk; 12 carries "P012" and is refused.
    agente({.nume = 7, .nombre = "JORGE LUNA VEGA", .usuario = "VENTAS1", .promotor = "P007"});
    agente({.nume = 8, .nombre = "PEDRO ROJAS PAZ", .usuario = "VENTAS8", .promotor = "7"});
    agente({.nume = 9, .nombre = "ROSA LIMA CANO", .usuario = "VENTAS9", .promotor = "7"});
    agente({.nume = 12, .nombre = "LAURA MENDEZ ORTIZ", .usuario = "VENTAS12", .promotor = "P012"});
    // Set after the agentes are written, so the sheet opens as salesperson 7.
    Publico::vg_Agente = 7;
    cliente({});  // 000101 JUAN PEREZ LOPEZ
    cliente({.clave = "000102", .razon = "MARIA PEREZ RUIZ", .nombre = "MARIA", .apepat = "PEREZ", .apemat = "RUIZ"});
    // Prospect 31 belongs to promoter 7, the one llena types; 32 belongs to 12.
    sql("INSERT INTO v_prospecto (folio, nombre_pila, apellido_paterno, apellido_materno, n_nombre, c_promotor)"
        " VALUES (31, 'ANA', 'SOLIS', 'MORA', 'ANA SOLIS MORA', 7), (32, 'LUIS', 'ORTA', 'GIL', 'LUIS ORTA GIL', 12)");
    sql("INSERT INTO v_modelo (numero, clave, descrip, marca) VALUES (5, 'ABC', 'ABC HATCH', 'KIA'),"
        " (26, 'RIO', 'RIO SEDAN', 'KIA')");
    // Only model 26 has a version row, "L" priced at 300000; the sheet reads it back as "LX TM"
    // next to model description "RIO SEDAN".
    sql("INSERT INTO v_presen (clave_num, clave_alf, present, descrip, venta) VALUES (26, 'RIO', 'L', 'LX TM', "
        "300000)");
  }

  frmhoja& abre() {
    auto& w = forms::get<frmhoja>();
    w.Show();
    return w;
  }

  // A person's entries, page by page (the page chosen before its fields).
  void pagina(frmhoja& w, int tab, int interna = -1) {
    // The tab is switched only when it differs, so calling pagina for the page already in front
    // does nothing.
    if (w.SSTab1.Tab() != tab) {
      ASSERT_TRUE(driver_.selectTab(w.SSTab1, tab));
    }
    if (interna >= 0 && w.SSTab2.Tab() != interna) {
      ASSERT_TRUE(driver_.selectTab(w.SSTab2, interna));
    }
  }
  // A failed ASSERT_TRUE in these void helpers returns only from the helper, so the calling test
  // goes on to its next step.
  void escribe(forms::Control& c, const std::string& texto) { ASSERT_TRUE(driver_.retype(c, texto)); }
  void elige(forms::ComboBox& c, const std::string& elemento) { ASSERT_TRUE(driver_.choose(c, elemento)); }

  // Every required field of a new application of prospect 31, promoted by salesperson 8: a
  // married applicant buying a new RIO, version L.
  void llena(frmhoja& w) {
    // Each page is brought to the front before its fields are entered, in the order a person would
    // fill them.
    pagina(w, frmhoja::kSolicitante);
    elige(w.cmb_solicitud[0], "PERSONA FISICA");
    // Prospect 31 of salesperson 7, with "PERSONA FISICA" chosen just before.
    escribe(w.txt_cliente, "31");
    escribe(w.txt_catalogos[2], "2");
    escribe(w.msk_catalogos[0], "SOMA850314AB1");
    escribe(w.txt_catalogos[6], "4777001122");
    // Married: the spouse page's name and R.F.C. are then required, which is why llena fills them
    // on kConyuge.
    elige(w.cmb_solicitud[3], "Casado(a) (Mancomunados)");
    escribe(w.txt_catalogos[10], "AV. JUAREZ 120");
    escribe(w.txt_catalogos[11], "CENTRO");
    escribe(w.txt_catalogos[12], "LEON");
    escribe(w.txt_catalogos[13], "GUANAJUATO");
    escribe(w.num_catalogos[0], "37000");
    // Years at the current address must be above zero; months alone do not satisfy the check.
    escribe(w.num_catalogos[1], "3");
    pagina(w, frmhoja::kOcupacion);
    escribe(w.txt_catalogos[20], "TALLERES DEL BAJIO");
    escribe(w.txt_catalogos[21], "BLVD. LA LUZ 300");
    escribe(w.txt_catalogos[27], "SUPERVISOR");
    escribe(w.txt_catalogos[28], "5 AÑOS");
    escribe(w.num_catalogos[7], "28000");
    escribe(w.txt_catalogos[30], "4777334455");
    // The spouse page has inner tabs, so kGenerales is chosen as well.
    pagina(w, frmhoja::kConyuge, frmhoja::kGenerales);
    elige(w.cmb_solicitud[8], "PERSONA FISICA");
    escribe(w.txt_catalogos[40], "LUCIA");
    escribe(w.msk_catalogos[1], "MELU870101XX1");
    pagina(w, frmhoja::kPersonales);
    // The close relative (54 to 59), the other relative (60 to 64, 71) and the friend (78 to 88),
    // typed in a loop keyed by field index.
    for (const auto& [indice, texto] : std::initializer_list<std::pair<int, const char*>>{{56, "ROBERTO"},
                                                                                          {54, "SOLIS"},
                                                                                          {55, "MORA"},
                                                                                          {57, "HERMANO"},
                                                                                          {58, "CALLE 5 NUM 10"},
                                                                                          {59, "4777112233"},
                                                                                          {63, "ELENA"},
                                                                                          {64, "SOLIS"},
                                                                                          {71, "DIAZ"},
                                                                                          {60, "CALLE 9 NUM 4"},
                                                                                          {62, "4777445566"},
                                                                                          {61, "TIA"},
                                                                                          {81, "MARCO"},
                                                                                          {82, "RUIZ"},
                                                                                          {83, "PONS"},
                                                                                          {78, "CALLE 2 NUM 8"},
                                                                                          {80, "4777889900"},
                                                                                          {88, "10 AÑOS"}})
      escribe(w.txt_catalogos[indice], texto);
    pagina(w, frmhoja::kOperacion);
    escribe(w.txt_catalogos[19], "KIA");
    elige(w.cmb_solicitud[frmhoja::kTipoAuto], "NUEVO");
    escribe(w.msk_model, "26RIO");
    escribe(w.txt_cata[0], "L");
    // Invoice value 320000 minus the initial investment of 64000 leaves the 256000 typed as the
    // amount to finance, over 48 months at 13.5 with a payment of 6950.25.
    escribe(w.num_catalogos[50], "320000");
    escribe(w.num_catalogos[51], "64000");
    escribe(w.num_catalogos[53], "256000");
    escribe(w.num_catalogos[59], "48");
    escribe(w.num_catalogos[56], "13.5");
    escribe(w.num_catalogos[57], "6950.25");
    // Promoter 8 is one of the salespeople 7 promotes, so every saved application comes out under
    // promoter 8.
    elige(w.cmb_solicitud[frmhoja::kPromotor], "8 - PEDRO ROJAS PAZ");
  }

  // The applications stored, "number:status:promoter" each.
  std::string solicitudes() const {
    // string_agg yields NULL when the table is empty; the tests compare that with "(null)".
    return valor("SELECT string_agg(numsol || ':' || status || ':' || promotor, ',' ORDER BY numsol) FROM v_solperfis");
  }
};

}  // namespace zen::testing
