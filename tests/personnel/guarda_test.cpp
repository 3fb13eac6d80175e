// The save of the personnel mode: its checks in their order, each with its message, tab and
// field; the operation-right check before anything is written; and the columns each save
// writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/frm_autoriza.h"
#include "core/login_state.h"
#include "tests/personnel/fixture.h"

namespace {

using zen::testing::Empleado;

// Adds nothing to the personnel fixture; the single tests and SaveChecks share it, so every case
// starts from the same signed-in desk, lists and dates.
class PersonnelSave : public zen::testing::Personal {};

// One refusal of the save: what the person changes first, what he is told, and where the save
// takes him.
struct Revision {
  // Names the case in the test name and, through PrintTo, in failure output, so it must be unique
  // and made only of letters, digits and underscores.
  const char* nombre;
  const char* antes;  // SQL run before the window opens; "" none
  // May be empty: the namesake, category and cost-centre cases change nothing in the window and
  // rely on their `antes` SQL alone, which is why the test checks it before calling it.
  std::function<void(forms::testing::Driver&, frm_empleado&)> cambia;
  const char* mensaje;
  // The icon the refusal box must show: vbInformation for a missing value, vbCritical for a wrong
  // one.
  int icono;
  int tab;
  // The control that must hold the focus after the refusal; tab and control are checked together.
  std::function<forms::Control&(frm_empleado&)> campo;
};

// Without this, gtest would print the parameter's bytes; the case name is enough to find the
// failing row.
void PrintTo(const Revision& r, std::ostream* os) { *os << r.nombre; }

class SaveChecks : public PersonnelSave, public ::testing::WithParamInterface<Revision> {};

using D = forms::testing::Driver;
using W = frm_empleado;

// The one message shared by every empty-field refusal, so only the tab and the focused control
// tell those cases apart.
constexpr const char* kFalta = "Falta Información...";

// Each case breaks one thing in a record that is otherwise complete, so the refusal seen belongs
// to that one check; the cases run through tabs 0 to 3.
const Revision kRevisiones[] = {
    {"branch_empty", "", [](D& d, W& w) { d.clear(w.txt_generales[5]); }, kFalta, forms::vbInformation, 0,
     [](W& w) -> forms::Control& { return w.txt_generales[5]; }},
    {"branch_of_two", "", [](D& d, W& w) { d.retype(w.txt_generales[5], "mt"); }, "Se requieren mínimo 3 caracteres",
     forms::vbInformation, 0, [](W& w) -> forms::Control& { return w.txt_generales[5]; }},
    {"position_empty", "", [](D& d, W& w) { d.clear(w.txt_generales[6]); }, kFalta, forms::vbInformation, 0,
     [](W& w) -> forms::Control& { return w.txt_generales[6]; }},
    {"birth_date_today", "", [](D& d, W& w) { d.retype(w.txt_fecha[0], "15/06/2024"); },
     "La Fecha de Nacimiento no puede ser Igual a Hoy...", forms::vbCritical, 0,
     [](W& w) -> forms::Control& { return w.txt_fecha[0]; }},
    {"rfc_too_short", "", [](D& d, W& w) { d.retype(w.txt_generales[4], "GORM8503"); },
     "El RFC debe tener al menos 4 letras y 6 números", forms::vbCritical, 0,
     [](W& w) -> forms::Control& { return w.txt_generales[4]; }},
    {"namesake", "INSERT INTO g_personal (nombres, appaterno, apmaterno) VALUES ('MARIA', 'GOMEZ', 'RUIZ')",
     {}, "El Empleado que esta capturando ya esta Registrado", forms::vbInformation, 0,
     [](W& w) -> forms::Control& { return w.txt_generales[0]; }},
    {"district_empty", "", [](D& d, W& w) { d.selectTab(w.tab_Personal, 1); d.clear(w.txt_personales[1]); }, kFalta,
     forms::vbInformation, 1, [](W& w) -> forms::Control& { return w.txt_personales[1]; }},
    {"postal_code_empty", "", [](D& d, W& w) { d.selectTab(w.tab_Personal, 1); d.clear(w.txt_personales[4]); }, kFalta,
     forms::vbInformation, 1, [](W& w) -> forms::Control& { return w.txt_personales[4]; }},
    {"address_of_nine", "",
     [](D& d, W& w) {
       d.selectTab(w.tab_Personal, 1);
       // Eleven characters as typed, but only nine once the blanks are trimmed ("calle 1 a"), so
       // the ten-character minimum counts the trimmed text.
       d.retype(w.txt_personales[0], " calle 1 a ");
     },
     "Se Requieren mínimo 10 caracteres", forms::vbInformation, 1,
     [](W& w) -> forms::Control& { return w.txt_personales[0]; }},
    {"city_of_four", "", [](D& d, W& w) { d.selectTab(w.tab_Personal, 1); d.retype(w.txt_personales[2], "leon"); },
     "Se Requieren mínimo 5 caracteres", forms::vbInformation, 1,
     [](W& w) -> forms::Control& { return w.txt_personales[2]; }},
    {"state_of_four", "", [](D& d, W& w) { d.selectTab(w.tab_Personal, 1); d.retype(w.txt_personales[3], "gto."); },
     "Se Requieren mínimo 5 caracteres", forms::vbInformation, 1,
     [](W& w) -> forms::Control& { return w.txt_personales[3]; }},
    {"blocked_without_comments", "", [](D& d, W& w) { d.selectTab(w.tab_Personal, 2); d.click(w.opt_status[1]); },
     kFalta, forms::vbInformation, 2, [](W& w) -> forms::Control& { return w.txt_Contrato[1]; }},
    {"leave_on_the_hire_date", "",
     [](D& d, W& w) {
       // Comments are typed so the blocked-without-comments check passes and the date check is the
       // one reached.
       d.selectTab(w.tab_Personal, 2);
       d.click(w.opt_status[2]);
       d.type(w.txt_Contrato[1], "renuncia");
       d.retype(w.txt_fecha[1], "01/03/2024");
       // A leave date equal to the hire date is refused, although the message speaks only of
       // "mayor"; a day later passes in the full-save test below.
       d.retype(w.txt_fecha[4], "01/03/2024");
     },
     "Fecha de Baja Incorrecta. No puede ser mayor que la Fecha de Ingreso...", forms::vbCritical, 2,
     [](W& w) -> forms::Control& { return w.txt_fecha[4]; }},
    {"no_category", "DELETE FROM g_categorias", {}, kFalta,
     forms::vbInformation, 3, [](W& w) -> forms::Control& { return w.cmb_Categoria; }},
    {"no_cost_centre", "UPDATE g_personal SET ccostos = ''", {}, kFalta, forms::vbInformation, 3,
     [](W& w) -> forms::Control& { return w.cmb_ccostos; }},
    {"customer_without_portfolio", "",
     [](D& d, W& w) {
       d.selectTab(w.tab_Personal, 3);
       // A customer with no portfolio sends the focus to the first portfolio list.
       d.type(w.txt_Deudores[0], "000101");
     },
     kFalta, forms::vbInformation, 3, [](W& w) -> forms::Control& { return w.cmb_Cartera; }},
    {"customer_without_second_portfolio", "",
     [](D& d, W& w) {
       d.selectTab(w.tab_Personal, 3);
       d.type(w.txt_Deudores[0], "000101");
       d.choose(w.cmb_Cartera, "DE - DEUDORES EMPLEADOS");
     },
     kFalta, forms::vbInformation, 3, [](W& w) -> forms::Control& { return w.cmb_carterand; }},
    {"customer_without_card", "",
     [](D& d, W& w) {
       d.selectTab(w.tab_Personal, 3);
       d.type(w.txt_Deudores[0], "000101");
       d.choose(w.cmb_Cartera, "DE - DEUDORES EMPLEADOS");
       // DX is inactive ('B') in the fixture yet still gets past the portfolio checks; the refusal
       // comes from the empty card.
       d.choose(w.cmb_carterand, "DX - DEUDORES DIVERSOS");
     },
     kFalta, forms::vbInformation, 3, [](W& w) -> forms::Control& { return w.txt_Deudores[1]; }},
    {"customer_with_one_portfolio_twice", "",
     [](D& d, W& w) {
       d.selectTab(w.tab_Personal, 3);
       d.type(w.txt_Deudores[0], "000101");
       d.choose(w.cmb_Cartera, "DE - DEUDORES EMPLEADOS");
       // The same portfolio in both lists is refused even with a card typed, with a critical box
       // and focus on the second list.
       d.choose(w.cmb_carterand, "DE - DEUDORES EMPLEADOS");
       d.type(w.txt_Deudores[1], "TJ-9");
     },
     "Debe Seleccionar otra Cartera para NO Deducibles", forms::vbCritical, 3,
     [](W& w) -> forms::Control& { return w.cmb_carterand; }},
};

// Each refusal on a stored employee whose record is otherwise complete; nothing is written.
TEST_P(SaveChecks, RefusesWithItsMessageTabAndField) {
  const Revision& r = GetParam();
  cliente({});  // 000101, the customer the debtor cases type
  const std::int32_t clave = empleado({.usuario = "MGOMEZ"});
  // One-character district and postal code and a three-character branch are the smallest values
  // that pass, and the cost centre is set, so no check but the case's own fires.
  exec("UPDATE g_personal SET ccostos = '0310', colonia = 'C', cp = '3', sucursal = 'LEO'"
       " WHERE clave = " + std::to_string(clave));
  // An empty `antes` starts with its terminating zero, so the test skips it.
  if (*r.antes) exec(r.antes);
  // The whole row as text, so any column the refused save might have written shows up in the
  // comparison.
  const std::string antes = valor("SELECT g_personal::text FROM g_personal WHERE clave = " + std::to_string(clave));
  abre(3, false, clave, [this, &r](frm_empleado& w) {
    if (r.cambia) r.cambia(driver_, w);
    driver_.selectTab(w.tab_Personal, r.tab == 0 ? 1 : 0);  // the refusal brings its own tab to the front
    driver_.expectBox(r.mensaje, r.icono);
    driver_.click(w.cmd_guardar);
    // The refusal must have brought its own tab to the front, not left the one selected just
    // before.
    EXPECT_EQ(w.tab_Personal.Tab(), r.tab);
    EXPECT_TRUE(r.campo(w).hasFocus()) << driver_.activeWindow()->ActiveControl()->qualifiedName();
    // Leaving the card box takes the focus to the save: the person moves on before "Salir".
    if (w.txt_Deudores[1].hasFocus()) driver_.pressTab(w);
    // The window stays open after a refusal, and closing it asks for a confirmation.
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  EXPECT_EQ(valor("SELECT g_personal::text FROM g_personal WHERE clave = " + std::to_string(clave)), antes);
  // No audit record means the refusal came before the right check, which writes one when it
  // passes.
  EXPECT_EQ(auditoria(), "");
}

// The generated test name is the case's name, so a failure reads as SaveChecks/branch_empty and so
// on.
INSTANTIATE_TEST_SUITE_P(Checks, SaveChecks, ::testing::ValuesIn(kRevisiones),
                         [](const ::testing::TestParamInfo<Revision>& caso) { return std::string(caso.param.nombre); });

// The same stored employee passes every check: a one-character district and postal code, a
// three-character branch, and his own name, which is no namesake.
TEST_F(PersonnelSave, TheWholeRecordIsWrittenAfterTheRightCheckAndTheLeaveBlocksTheUser) {
  cliente({});
  usuario({.id = "MGOMEZ", .password = "mgomez1", .nombre = "MARIA GOMEZ"});
  const std::int32_t clave = empleado({.usuario = "MGOMEZ"});
  // The same minimum lengths as in the refusals pass here too.
  exec("UPDATE g_personal SET colonia = 'C', cp = '3', sucursal = 'LEO' WHERE clave = " + std::to_string(clave));
  abre(3, false, clave, [this](frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 2);
    driver_.choose(w.cmb_contrato, "  2 - PERIODO DE PRUEBA");
    driver_.choose(w.cmb_nomina, " 12 - CORPORATIVO BAJIO");
    driver_.retype(w.txt_fecha[1], "01/03/2024");
    driver_.type(w.txt_Contrato[0], "4779990011");
    // The leave option: unlike the blocked one, it also takes a leave reason and date, and the
    // saved status comes out as 'B'.
    driver_.click(w.opt_status[2]);
    driver_.choose(w.cmb_motivos, "02 - TERMINO DE CONTRATO");
    driver_.retype(w.txt_fecha[4], "02/03/2024");  // a day after the hire passes
    driver_.type(w.txt_Contrato[1], "fin de contrato");
    driver_.selectTab(w.tab_Personal, 3);
    driver_.choose(w.cmb_Categoria, "V - VENTAS");
    driver_.choose(w.cmb_ccostos, "0310 - VENTAS NUEVOS");
    driver_.type(w.txt_Deudores[0], "000101");
    driver_.choose(w.cmb_Cartera, "DE - DEUDORES EMPLEADOS");
    driver_.choose(w.cmb_carterand, "DX - DEUDORES DIVERSOS");
    driver_.type(w.txt_Deudores[1], "tj-9");
    // Leaving the card box first, as in the refusal cases, before the representative check box is
    // ticked.
    driver_.pressTab(w);
    driver_.check(w.chk_Representado);
    guarda(w);
  });
  // Traced from the typed values: "  2 - PERIODO DE PRUEBA" gives contrato 2, " 12 - CORPORATIVO
  // BAJIO" gives 12, and the free texts "fin de contrato" and "tj-9" are stored in capitals.
  EXPECT_EQ(valor("SELECT contrato || '|' || empnomina || '|' || to_char(fechaingreso, 'DD/MM/YYYY') || '|' ||"
                  " celular || '|' || status || '|' || comentarios || '|' || motivobaja || '|' ||"
                  " to_char(fechabaja, 'DD/MM/YYYY') || '|' || usuario || '|' || categoria || '|' || cliente || '|'"
                  " || representado || '|' || cartera || '|' || tarjeta || '|' || ccostos || '|' || carterand"
                  " FROM g_personal WHERE clave = " + std::to_string(clave)),
            "2|12|01/03/2024|4779990011|B|FIN DE CONTRATO|02|02/03/2024|MGOMEZ|V|000101|S|DE|TJ-9|0310|DX");
  // The right check wrote the only audit record.
  EXPECT_EQ(auditoria(),
            "992|LGOMEZ|10.0.0.7|AUDITORIA|Se modificó el Registro de : MARIA GOMEZ RUIZ en el Catálogo de Personal");
  // The leave also rewrites the user's name in g_paswor to the employee's full name and sets the
  // user's status to 'B'.
  EXPECT_EQ(valor("SELECT nombre || '|' || status FROM g_paswor WHERE usuario = 'MGOMEZ'"), "MARIA GOMEZ RUIZ|B");
}

TEST_F(PersonnelSave, ARefusedRightWritesNothingAndSaysNothingOfItsOwn) {
  // With no row in g_autoriza, LGOMEZ lacks right 992 for this save.
  exec("DELETE FROM g_autoriza WHERE usuario = 'LGOMEZ'");
  const std::int32_t clave = empleado({.usuario = "MGOMEZ"});
  exec("UPDATE g_personal SET ccostos = '0310' WHERE clave = " + std::to_string(clave));
  abre(3, false, clave, [this](frm_empleado& w) {
    driver_.retype(w.txt_generales[6], "gerente regional");
    driver_.answer(forms::vbYes, "Están Correctos los Datos?");
    driver_.expectBox("No Tiene privilegios para realizar esta Operación...Codigo # 992", forms::vbInformation);
    // The authorization window opens with the audit text; cancelling it must stop the save without
    // another message.
    driver_.onModal<frm_autoriza>([this](frm_autoriza& a) {
      EXPECT_EQ(a.txt_Accion.Text(), "Se modificó el Registro de : MARIA GOMEZ RUIZ en el Catálogo de Personal");
      driver_.click(a.cmdCancel);
    });
    driver_.click(w.cmd_guardar);
    // The refused right leaves the window open and the typed position unsaved.
    EXPECT_TRUE(w.isShown());
    driver_.expectBox("Desea Cerrar la Ventana?", forms::vbQuestion, forms::vbYes);
    driver_.click(w.cmd_salir);
  });
  EXPECT_EQ(valor("SELECT puesto FROM g_personal"), "GERENTE DE CREDITO");
  EXPECT_EQ(auditoria(), "");
}

TEST_F(PersonnelSave, ANewEmployeeWithoutAUserGetsTheKeyOfItsOwnInsert) {
  // A second employee already tied to a user, so the new row must get its own key and stay tied to
  // none.
  empleado({.nombres = "OTRO", .usuario = "OTRO"});
  Publico::vg_Nivel = 1;  // a level-1 user passes with the right 911, audited under his own id
  abre(3, true, 0, [this](frm_empleado& w) {
    nombre(w, "rosa", "luna", "paez");
    completa(w);
    driver_.selectTab(w.tab_Personal, 3);
    // Chosen by list position; the stored row below shows it as cost centre 0310.
    driver_.choose(w.cmb_ccostos, 1);
    guarda(w);
  });
  const std::string clave = valor("SELECT clave FROM g_personal WHERE nombres = 'ROSA'");
  // After the insert the window holds the key the database gave the new row, not the other
  // employee's.
  EXPECT_EQ(std::to_string(forms::instance<frm_empleado>().iClave), clave);
  // A new record saves with no user, status 'A', leave reason 0, the leave date 01/01/1900 and the
  // server's date as its registration date.
  EXPECT_EQ(valor("SELECT usuario || '|' || status || '|' || motivobaja || '|' || to_char(fechabaja, 'DD/MM/YYYY')"
                  " || '|' || to_char(fecharegistro, 'DD/MM/YYYY') || '|' || ccostos || '|' || categoria"
                  " FROM g_personal WHERE clave = " + clave),
            "|A|0|01/01/1900|15/06/2024|0310|A");
  // The audit is written with right 911 for the level-1 user, under his own id and address.
  EXPECT_EQ(auditoria(),
            "911|LGOMEZ|10.0.0.7|AUDITORIA|Se modificó el Registro de : ROSA LUNA PAEZ en el Catálogo de Personal");
}

}  // namespace
