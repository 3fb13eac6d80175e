/*
 * Builds a one-column list bound to a shared array that LlenaNotas refills from g_notas_version;
 * the single button closes the window.
 */
#include "core/frm_lista_notasver.h"

#include "core/formas.h"
#include "core/login_state.h"
#include "platform/db/connection.h"

frm_lista_notasver::frm_lista_notasver() : Form("frm_lista_notasver") {
  Caption("Notas Versión");
  Width(7200);
  Height(4800);
  grid(2, 3);
  list_Notas.addColumn("Observaciones", 0).place(0, 0, 1, 3);
  cmd_aceptar.Default(true).Cancel(true).place(1, 2);  // Enter or Escape on the list accepts the notes
  cmd_aceptar.Click = [this] { Unload(); };
}

void frm_lista_notasver::Form_Load() {
  Publico::CentraForma(*this);
  // The empty array is bound before the query runs, so a failing LlenaNotas still leaves the list
  // bound to a valid, empty array.
  notas_->ReDim(0, -1, 0, 0);
  list_Notas.Array(notas_);
  LlenaNotas();
}

void frm_lista_notasver::LlenaNotas() {
  {
    // The hourglass lives only in this block: it ends once the rows are read, before the list is
    // bound again.
    forms::Hourglass reloj;
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT * FROM g_notas_version WHERE modulo = 'D' AND vigencia >= $1 AND status = 'A' ORDER BY fecha",
        {Publico::vg_FechaServidor}, db::CursorType::ForwardOnly);
    notas_->ReDim(0, -1, 0, 0);
    for (int fila = 0; !rs.eof(); ++fila, rs.moveNext()) {
      notas_->ReDim(0, fila, 0, 0);
      (*notas_)(fila, 0) = vb::Variant(rs.value("observaciones").toString());
    }
  }
  list_Notas.Array(notas_);
  list_Notas.ReBind();
}
