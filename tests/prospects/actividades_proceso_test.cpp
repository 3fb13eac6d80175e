// The activity editor as the process editor opens it: its four behaviours, the checks of an
// accepted activity, and what an acceptance leaves in the process editor's agenda.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "prospects/editor_proceso.h"
#include "prospects/frm_actividades_proceso.h"
#include "prospects/frm_procesos_prospeccion.h"
#include "prospects/ventanas.h"
#include "tests/prospects/fixture.h"

namespace {

using Editor = frm_Procesos_Prospeccion;
using Actividad = frm_Actividades_Proceso;

// Every test works on the one prospect created in SetUp, after the CRM catalogues are loaded and
// the prospect windows registered; TearDown passes an empty value to EditorProceso::Registra
// before the base teardown.
class ActividadesProceso : public zen::testing::Prospectos {
 protected:
  void SetUp() override {
    Prospectos::SetUp();
    catalogosCrm();
    folio_ = prospecto();
    prospects::RegistraVentanas();
  }
  void TearDown() override {
    EditorProceso::Registra({});
    Prospectos::TearDown();
  }
  // The editor on process `proceso`; `persona` works in it, then it is closed without saving.
  void editor(std::int32_t proceso, const std::function<void(Editor&)>& persona) {
    // The modal handler must be armed before Muestra, which shows the editor modally; after
    // persona runs, Cancelar and a Yes to the exit question close it without saving.
    driver_.onModal<Editor>([&](Editor& w) {
      persona(w);
      driver_.expectBox("Desea Salir de la Ventana?", forms::vbQuestion, forms::vbYes);
      driver_.click(w.cmdCancelar);
    });
    EXPECT_TRUE(EditorProceso::Muestra(true, proceso, folio_, "JUAN PEREZ LOPEZ"));
  }
  // `boton` of the editor opens the activity editor, where `persona` works.
  void actividad(forms::CommandButton& boton, const std::function<void(Actividad&)>& persona) {
    // Armed before the click, because the click is what shows the modal activity editor.
    driver_.onModal<Actividad>([&](Actividad& a) { persona(a); });
    driver_.click(boton);
  }
  // Dates, time and comment typed, then "Aceptar" and Yes.
  void acepta(Actividad& a, const std::string& fecha, const std::string& hora, const std::string& comentario) {
    driver_.retype(a.dteFecha, fecha);
    driver_.retype(a.timeHora, hora);
    driver_.retype(a.txt_Comentarios, comentario);
    // The confirmation is asked inside the click, so it is expected first; answering Yes accepts
    // the activity into the editor's list.
    driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.click(a.cmdAceptar);
  }
  // Column c of every list row, each followed by "|"; two rows with comments A and B give "A|B|".
  static std::string columna(Editor& w, int c) {
    std::string r;
    for (int i = 0; i < w.listActividades.rowCount(); ++i) r += w.listActividades.cellText(i, c) + "|";
    return r;
  }
  // The first test relies on these three rows: row 0 is done (status R), row 1 has no tipo and is
  // a template row, row 2 has tipo M and is a hand row.
  std::int32_t procesoConAgenda() {
    const auto p = proceso({.prospecto = folio_});
    Prospectos::actividad({.proceso = p, .orden = 1, .actividad = 1, .fecha = "2024-06-12", .hora = "09:00",
                           .status = "R", .comentarios = "HECHA"});
    Prospectos::actividad({.proceso = p, .orden = 2, .actividad = 2, .fecha = "2024-06-17", .hora = "10:00",
                           .comentarios = "DEL GRUPO"});
    Prospectos::actividad({.proceso = p, .orden = 3, .actividad = 1, .fecha = "2024-06-18", .hora = "11:00",
                           .tipo = "M", .comentarios = "A MANO"});
    return p;
  }

  std::int32_t folio_ = 0;
};

// For the rows chosen here, add and insert both open at 14/06/2024, 10:00 AM with CONTACTO; modify
// loads the chosen row and locks its activity only on a template row; a done row opens for
// consultation only.
TEST_F(ActividadesProceso, FourBehavioursFollowTheEditorsVariables) {
  const auto p = procesoConAgenda();
  struct Caso {
    const char* que;
    std::function<forms::CommandButton&(Editor&)> boton;
    int fila;
    const char* fecha;
    const char* hora;
    const char* actividad;
    const char* comentarios;
    bool lista;     // the activity list can be changed
    bool consulta;  // everything disabled but "Cancelar", "CONSULTA DE LA ACTIVIDAD" shown
  } casos[] = {
      {"add", [](Editor& w) -> forms::CommandButton& { return w.cmd_Agregar; }, 0, "14/06/2024", "10:00 AM",
       "CONTACTO", "", true, false},
      {"insert", [](Editor& w) -> forms::CommandButton& { return w.cmd_Insertar; }, 1, "14/06/2024", "10:00 AM",
       "CONTACTO", "", true, false},
      {"modify a template row", [](Editor& w) -> forms::CommandButton& { return w.cmd_Modificar; }, 1, "17/06/2024",
       "10:00 AM", "COTIZACION", "DEL GRUPO", false, false},
      {"modify a hand row", [](Editor& w) -> forms::CommandButton& { return w.cmd_Modificar; }, 2, "18/06/2024",
       "11:00 AM", "CONTACTO", "A MANO", true, false},
      {"consult a done row", [](Editor& w) -> forms::CommandButton& { return w.cmd_Modificar; }, 0, "12/06/2024",
       "09:00 AM", "CONTACTO", "HECHA", false, true},
  };
  editor(p, [&](Editor& w) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.que);
      driver_.choose(w.listActividades, c.fila);
      actividad(c.boton(w), [&](Actividad& a) {
        EXPECT_EQ(a.Caption(), "Actividad del Proceso de Prospección");
        EXPECT_EQ(a.dteFecha.Text(), c.fecha);
        EXPECT_EQ(a.timeHora.Text(), c.hora);
        EXPECT_EQ(a.cmb_Actividad.Text(), c.actividad);
        EXPECT_EQ(a.txt_Comentarios.Text(), c.comentarios);
        EXPECT_EQ(a.cmb_Actividad.effectivelyEnabled(), c.lista);
        EXPECT_EQ(a.frm_Actividad.Enabled(), !c.consulta);
        EXPECT_EQ(a.lbl_Consulta.Visible(), c.consulta);
        EXPECT_EQ(a.cmdAceptar.Enabled(), !c.consulta);
        // Escape leaves each window without accepting, which the unchanged flag and comment column
        // below confirm.
        driver_.pressEscape(a);
      });
    }
    EXPECT_FALSE(w.ModificoDetalles) << "closing writes nothing";
    EXPECT_EQ(columna(w, 5), "HECHA|DEL GRUPO|A MANO|");
    // A double click modifies too.
    driver_.choose(w.listActividades, 2);
    driver_.onModal<Actividad>([&](Actividad& a) {
      EXPECT_EQ(a.txt_Comentarios.Text(), "A MANO");
      driver_.click(a.cmdCancelar);
    });
    // The double click on the chosen hand row opens the same editor loaded with its comment,
    // closed here by Cancelar.
    driver_.dblClick(w.listActividades);
  });
  // Read after the window closed: its activity id is back to 0 even though the last opening loaded
  // a row.
  EXPECT_EQ(forms::instance<Actividad>().iIDActividad, 0) << "set back at every unload";
}

// Each refused case shows its box and leaves focus on the control at fault before Cancelar closes
// the window; the missing-time and missing-comment boxes have different texts, only the second
// ending in dots.
TEST_F(ActividadesProceso, AnActivityIsAcceptedOnlyAfterTheClockOnAWorkdayWithAComment) {
  struct Caso {
    const char* que;
    const char* fecha;  // nullptr: as the window opened
    const char* hora;   // "" empties the box
    const char* comentario;
    const char* texto;
    int icono;
    std::function<forms::Control&(Actividad&)> foco;
  } casos[] = {
      {"the defaults: the work date at the desktop's time", nullptr, nullptr, "LLAMAR", "La Fecha de Programación es incorrecta...",
       forms::vbCritical, [](Actividad& a) -> forms::Control& { return a.dteFecha; }},
      {"a minute before the clock", "14/06/2024", "09:59", "LLAMAR", "La Fecha de Programación es incorrecta...",
       forms::vbCritical, [](Actividad& a) -> forms::Control& { return a.dteFecha; }},
      {"a Sunday ahead", "16/06/2024", "11:00", "LLAMAR",
       "El dia Seleccionado es Domingo. Introduzca una Fecha Válida...", forms::vbCritical,
       [](Actividad& a) -> forms::Control& { return a.dteFecha; }},
      {"no time", "17/06/2024", "", "LLAMAR", "Falta Información", forms::vbInformation,
       [](Actividad& a) -> forms::Control& { return a.timeHora; }},
      {"no comment", "15/06/2024", "10:00", "   ", "Falta Información...", forms::vbInformation,
       [](Actividad& a) -> forms::Control& { return a.txt_Comentarios; }},
  };
  editor(0, [&](Editor& w) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.que);
      actividad(w.cmd_Agregar, [&](Actividad& a) {
        if (c.fecha) driver_.retype(a.dteFecha, c.fecha);
        if (c.hora) {
          if (*c.hora)
            driver_.retype(a.timeHora, c.hora);
          else
            driver_.clear(a.timeHora);
        }
        // The comment is typed into a box that opens empty for an added activity; three blanks
        // still count as no comment.
        driver_.type(a.txt_Comentarios, c.comentario);
        driver_.expectBox(c.texto, c.icono);
        driver_.click(a.cmdAceptar);
        // Compared by address: the refused field must be the one holding focus.
        EXPECT_EQ(a.ActiveControl(), &c.foco(a));
        driver_.click(a.cmdCancelar);
      });
    }
    // A date that is none becomes the work date as the box is left; No to the question keeps
    // the window and writes nothing.
    actividad(w.cmd_Agregar, [&](Actividad& a) {
      driver_.retype(a.dteFecha, "31/02/2024");
      driver_.focus(a.timeHora);
      EXPECT_EQ(a.dteFecha.Text(), "14/06/2024");
      driver_.retype(a.dteFecha, "15/06/2024");
      driver_.type(a.txt_Comentarios, "SABADO");
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbNo);
      driver_.click(a.cmdAceptar);
      EXPECT_EQ(a.ActiveControl(), &a.cmdAceptar);
      driver_.click(a.cmdCancelar);
    });
    EXPECT_EQ(w.listActividades.rowCount(), 0);
    EXPECT_FALSE(w.ModificoDetalles);
    // A Saturday and a Monday pass.
    actividad(w.cmd_Agregar, [&](Actividad& a) { acepta(a, "17/06/2024", "09:00", "lunes"); });
    actividad(w.cmd_Agregar, [&](Actividad& a) { acepta(a, "15/06/2024", "10:00", "sabado"); });
    EXPECT_TRUE(w.ModificoDetalles);
    EXPECT_EQ(columna(w, 1), "15/06/2024 10:00 AM|17/06/2024 09:00 AM|");
    EXPECT_EQ(columna(w, 5), "SABADO|LUNES|");
    EXPECT_EQ(columna(w, 4), "P - PENDIENTE|P - PENDIENTE|");
    EXPECT_EQ(columna(w, 9), "M|M|");
  });
}

// The row was planned for 09:00 on the work date, already before the clock, so changing only its
// comment is refused by the date check; moving it to 10:30 lets the same acceptance pass and
// replaces both time and comment.
TEST_F(ActividadesProceso, APendingRowWhoseMomentPassedCannotBeAcceptedAsItIs) {
  const auto p = proceso({.prospecto = folio_});
  Prospectos::actividad({.proceso = p, .fecha = "2024-06-14", .hora = "09:00", .tipo = "M", .comentarios = "TARDE"});
  editor(p, [&](Editor& w) {
    actividad(w.cmd_Modificar, [&](Actividad& a) {
      driver_.retype(a.txt_Comentarios, "SOLO EL COMENTARIO");
      driver_.expectBox("La Fecha de Programación es incorrecta...", forms::vbCritical);
      driver_.click(a.cmdAceptar);
      driver_.retype(a.timeHora, "10:30");
      driver_.expectBox("Estan Correctos los Datos?", forms::vbQuestion, forms::vbYes);
      driver_.click(a.cmdAceptar);
    });
    EXPECT_EQ(columna(w, 1), "14/06/2024 10:30 AM|");
    EXPECT_EQ(columna(w, 5), "SOLO EL COMENTARIO|");
  });
}

// Each acceptance re-sorts the agenda by date then time and renumbers column 0 from 1, e.g. the
// 11:00 and 13:00 rows of 01/07 fall between 28/06 and 05/07.
TEST_F(ActividadesProceso, TheAgendaIsSortedByItsMomentAndNumberedFromOne) {
  editor(0, [&](Editor& w) {
    actividad(w.cmd_Agregar, [&](Actividad& a) { acepta(a, "28/06/2024", "10:00", "UNO"); });
    actividad(w.cmd_Agregar, [&](Actividad& a) { acepta(a, "05/07/2024", "09:00", "DOS"); });
    actividad(w.cmd_Agregar, [&](Actividad& a) { acepta(a, "01/07/2024", "13:00", "TRES"); });
    actividad(w.cmd_Agregar, [&](Actividad& a) { acepta(a, "01/07/2024", "11:00", "CUATRO"); });
    EXPECT_EQ(columna(w, 1), "28/06/2024 10:00 AM|01/07/2024 11:00 AM|01/07/2024 01:00 PM|05/07/2024 09:00 AM|");
    EXPECT_EQ(columna(w, 0), "1|2|3|4|");
    // Inserted before the first row, a later date puts it last.
    driver_.choose(w.listActividades, 0);
    actividad(w.cmd_Insertar, [&](Actividad& a) { acepta(a, "10/07/2024", "10:00", "CINCO"); });
    EXPECT_EQ(columna(w, 5), "UNO|CUATRO|TRES|DOS|CINCO|");
    EXPECT_EQ(columna(w, 0), "1|2|3|4|5|");
    // Modified to an earlier day, a row moves up.
    driver_.choose(w.listActividades, 3);
    // Row 3 holds DOS at 05/07; moved to 20/06 it becomes row 0 and the numbers are assigned
    // again.
    actividad(w.cmd_Modificar, [&](Actividad& a) { acepta(a, "20/06/2024", "10:00", "DOS ANTES"); });
    EXPECT_EQ(columna(w, 5), "DOS ANTES|UNO|CUATRO|TRES|CINCO|");
    EXPECT_EQ(columna(w, 0), "1|2|3|4|5|");
  });
}

// Row 0 is a template row with activity 2 and row 1 a hand row with activity 1; only the hand
// row's activity list is enabled.
TEST_F(ActividadesProceso, AHandRowChangesItsActivityATemplateRowKeepsItsOwnEvenRetired) {
  const auto p = proceso({.prospecto = folio_});
  Prospectos::actividad({.proceso = p, .orden = 1, .actividad = 2, .fecha = "2024-06-17", .comentarios = "GRUPO"});
  Prospectos::actividad({.proceso = p, .orden = 2, .actividad = 1, .fecha = "2024-06-18", .tipo = "M",
                         .comentarios = "MANO"});
  // Retiring COTIZACION in the catalogue must not change the template row, whose combo still shows
  // it.
  exec("UPDATE g_actividades SET status = 'B' WHERE idactividad = 2");  // COTIZACION retired
  editor(p, [&](Editor& w) {
    driver_.choose(w.listActividades, 1);
    actividad(w.cmd_Modificar, [&](Actividad& a) {
      EXPECT_TRUE(a.cmb_Actividad.Enabled());
      driver_.choose(a.cmb_Actividad, "PRUEBA DE MANEJO");
      acepta(a, "18/06/2024", "10:00", "MANO");
    });
    driver_.choose(w.listActividades, 0);
    actividad(w.cmd_Modificar, [&](Actividad& a) {
      EXPECT_FALSE(a.cmb_Actividad.Enabled());
      EXPECT_EQ(a.cmb_Actividad.Text(), "COTIZACION");
      acepta(a, "17/06/2024", "12:00", "GRUPO");
    });
    // Arreglo gives the agenda's rows by (row, column): column 2 is the activity name, 7 its id
    // and 9 the row type, which reads A for the template row created without one and M for the
    // hand row now carrying activity 3.
    const auto arreglo = w.oAgenda->Arreglo();
    EXPECT_EQ((*arreglo)(0, 2).toString() + " " + (*arreglo)(0, 7).toString() + " " + (*arreglo)(0, 9).toString(),
              "COTIZACION 2 A");
    EXPECT_EQ((*arreglo)(1, 2).toString() + " " + (*arreglo)(1, 7).toString() + " " + (*arreglo)(1, 9).toString(),
              "PRUEBA DE MANEJO 3 M");
    // Row 0, moved to 12:00, stays first because its day, 17/06, is earlier than 18/06.
    EXPECT_EQ(columna(w, 1), "17/06/2024 12:00 PM|18/06/2024 10:00 AM|");
  });
}

}  // namespace
