/*
 * Shows one customer's alternative addresses in a grid and hands the chosen one to the sale plan
 * editor. Form_Load reads the customer for the header caption and calls Consulta, which fills a
 * fresh shared array from a_clidir and binds it to the grid. EligeDireccion later reads the
 * bookmarked row of that same array, so it relies on Consulta having run first. Double click and
 * Enter choose an address, Escape closes.
 */
#include "customers/frm_ver_dir_cliente.h"

#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "customers/direccion_plan.h"

frm_ver_dir_cliente::frm_ver_dir_cliente() : Form("frm_ver_dir_cliente") {
  Caption("Direcciones Alternativas del Cliente");
  Width(10500);
  Height(4800);
  grid(3, 6);
  lbl_catalogos.add(0, this, "Cliente").place(0, 0);
  lbl_Cliente.BorderStyle(1).BackColor(0xC0FFFF).place(0, 1, 1, 5);
  listDirecciones.AllowUpdate(false).AllowAddNew(false).AllowDelete(false).MarqueeStyle(3);
  listDirecciones.ToolTipText("Doble Click o Enter - Selecciona la Dirección");
  listDirecciones.addColumn("Referencia").Width(1500);
  listDirecciones.addColumn("Dirección").Width(2600);
  listDirecciones.addColumn("NumExt.").Width(800);
  listDirecciones.addColumn("Colonia").Width(1800);
  listDirecciones.addColumn("Ciudad").Width(1300);
  listDirecciones.addColumn("Estado").Width(1300);
  listDirecciones.addColumn("").Width(700);
  listDirecciones.addColumn("IDir").Visible(false);
  listDirecciones.place(1, 0, 1, 6);
  lbl_leyenda.place(2, 0, 1, 6);

  listDirecciones.DblClick = core::Protegido([this] { EligeDireccion(); });
  // Setting keyAscii to 0 consumes Enter and Escape, so the grid does not act on them after the
  // window has chosen or closed.
  listDirecciones.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) {
      keyAscii = 0;
      EligeDireccion();
    } else if (keyAscii == forms::vbKeyEscape) {
      keyAscii = 0;
      Unload();
    }
  });
}

void frm_ver_dir_cliente::Form_Load() {
  core::Protegido([this] {
    listDirecciones.SplitStyle("Caption");
    cliente_.Trae(sCliente);
    lbl_Cliente.Caption(sCliente + " - " + cliente_.Razon);
    Consulta();
  })();
}

void frm_ver_dir_cliente::Consulta() {
  direcciones_ = std::make_shared<forms::XArray>();
  // Rows 0 to -1 make an empty array of nine columns, so a customer with no addresses leaves
  // Count(1) at 0 and a choice does nothing.
  direcciones_->ReDim(0, -1, 0, 8);
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT referencia, direccio, numext, colonia, ciudad, estado, cp, idir, numint FROM a_clidir"
      " WHERE clave = $1 ORDER BY fechaalta DESC",
      {sCliente}, db::CursorType::ForwardOnly);
  core::LlenaLista(*direcciones_, rs,
                   {{"Referencia", db::NullAsEmpty}, {"Direccio", db::NullAsEmpty}, {"NumExt", db::NullAsEmpty},
                    {"Colonia", db::NullAsEmpty}, {"Ciudad", db::NullAsEmpty}, {"Estado", db::NullAsEmpty},
                    {"CP", db::NullAsEmpty}, {"IDir", db::NullAsEmpty}, {"NumInt", db::NullAsEmpty}});
  listDirecciones.Array(direcciones_);
  listDirecciones.ReBind();
}

void frm_ver_dir_cliente::EligeDireccion() {
  if (!direcciones_ || direcciones_->Count(1) == 0) return;
  const vb::Variant marca = listDirecciones.Bookmark();
  // A null bookmark means there is no current row, so the window stays open.
  if (marca.isNull()) return;
  const int fila = marca.toLong();
  // Without an installed editor no field is written, yet the window still closes.
  if (DireccionPlan::Existe()) {
    const DireccionPlan::Editor editor = DireccionPlan::Actual();
    const auto texto = [&](int columna) { return (*direcciones_)(fila, columna).toString(); };
    editor.txt_catalogos(1, texto(1));   // street
    editor.txt_catalogos(29, texto(2));  // exterior number
    // Column 8 holds the interior number, which the grid keeps hidden.
    editor.txt_catalogos(33, texto(8));  // interior number
    editor.txt_catalogos(27, texto(3));  // neighbourhood
    editor.txt_catalogos(2, texto(4));   // city
    editor.Selec_Estado(texto(5));
    editor.txt_catalogos(4, texto(6));   // postal code
  }
  Unload();
}
