/*
 * frm_views sets vg_ConsultaAbierta while it is loaded and leaves its answer in vg_ClaveConsulta.
 * llena_views::llena writes the headers and one line per row, shaping each cell with FormatoCelda,
 * and then closes the rows.
 */
#include "core/frm_views.h"

#include "core/formas.h"
#include "core/login_state.h"
#include "platform/db/error.h"
#include "platform/vb/strings.h"

frm_views::frm_views() : Form("frm_views") {
  Caption("Consultas Rápidas");
  Width(7200);
  Height(4800);
  grid(1, 1);
  ListView1.View(3).FullRowSelect(true).GridLines(true).HideSelection(false).Width(7000).Height(4400).place(0, 0);

  ListView1.KeyDown = [this](int& keyCode, int) {
    if (keyCode == forms::vbKeyEscape) {
      Publico::vg_ClaveConsulta.clear();
      Unload();
    }
  };
  ListView1.DblClick = [this] {
    const forms::ListItem* linea = ListView1.SelectedItem();
    // A double click with no line selected also answers the empty text.
    Publico::vg_ClaveConsulta = linea ? linea->Text() : std::string();
    Unload();
  };
}

void frm_views::Form_Load() {
  Publico::CentraForma(*this);
  Publico::vg_ConsultaAbierta = true;
}

void frm_views::Form_Unload(int&) { Publico::vg_ConsultaAbierta = false; }

CeldaVista FormatoCelda(db::TypeCategory tipo, const vb::Variant& valor) {
  switch (tipo) {
    case db::TypeCategory::Float: {
      std::string texto = vb::Format(valor, "#,##0.00");
      const std::int64_t largo = vb::Len(texto);
      // Pads to nine characters: 1234.5 formats as "1,234.50" (eight characters) and gains one
      // leading space.
      if (largo < 9) texto = vb::Space(9 - largo) + texto;
      return {texto, 900};
    }
    case db::TypeCategory::Date:
    case db::TypeCategory::Time:
    case db::TypeCategory::Timestamp: {
      const vb::Date fecha = valor.toDate();
      // A day serial of 0 means the value carries only a time.
      const bool conDia = fecha.dateOnly().serial() != 0.0;
      if (fecha.hasTime() && conDia) return {vb::Format(valor, "dd/mmm/yyyy hh:mm"), 1100};
      // A time with no day, or a Time column whose value has no time part, shows as "hh:mm"; any
      // other value without a time shows the date only.
      if (fecha.hasTime() || tipo == db::TypeCategory::Time) return {vb::Format(valor, "hh:mm"), 1100};
      return {vb::Format(valor, "dd/mmm/yyyy"), 1100};
    }
    case db::TypeCategory::Text: {
      std::string texto = valor.toString();
      // Text over seven characters widens its column to 3000, and shorter text sets it to 800.
      return {texto, vb::Len(texto) > 7 ? 3000 : 800};
    }
    case db::TypeCategory::Bit:
      return {valor.toBool() ? "SI" : "NO", 800};
    default:
      return {valor.toString(), 800};
  }
}

bool llena_views::llena() {
  forms::Hourglass reloj;
  bool resultado = false;
  try {
    forms::ListView& lista = *lista_;
    if (filas_.eof()) {
      lista.ColumnHeadersClear();
    } else {
      const int columnas = filas_.columnCount();
      // The headers share the list's width equally: 7000 across four columns gives 1750 each.
      for (int i = 0; i < columnas; ++i) lista.addColumnHeader(filas_.columnName(i), lista.Width() / columnas);
      while (!filas_.eof()) {
        // The first column becomes the line's Text, unformatted, and it is what a double click
        // answers.
        forms::ListItem& linea = lista.addItem(filas_.value(0).toString());
        for (int i = 1; i < columnas; ++i) {
          const vb::Variant valor = filas_.value(i);
          // Null cells stay empty and leave their header's width alone.
          if (valor.isNull()) continue;
          const CeldaVista celda = FormatoCelda(filas_.columnType(i), valor);
          // Header numbers start at 1, so column i is header i + 1. Each formatted cell resets
          // that width, so the last non-Null row decides it.
          lista.ColumnHeaders(i + 1).Width(celda.ancho);
          linea.SubItems(i, celda.texto);
        }
        filas_.moveNext();
      }
      resultado = true;
    }
    filas_.close();
    filas_ = db::Resultset();
  } catch (const db::Error& e) {
    forms::MsgBox(e.description(), forms::vbOKOnly, forms::kAppTitle);
  } catch (const std::exception& e) {
    forms::MsgBox(e.what(), forms::vbOKOnly, forms::kAppTitle);
  }
  return resultado;
}

namespace Publico {

std::string ConsultaRapida(db::Resultset filas) {
  vg_ConsultaAbierta = true;
  {
    // The filler lives only inside this block, so it is gone before the picker shows.
    llena_views lista;
    lista.sourcecontrol(forms::get<frm_views>().ListView1);
    lista.sourcers(std::move(filas));
    lista.llena();
  }
  forms::get<frm_views>().Show(forms::vbModal);
  return vg_ClaveConsulta;
}

}  // namespace Publico
