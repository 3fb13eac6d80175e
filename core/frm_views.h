#pragma once
// The quick list picker ("Consultas Rápidas"): a caller runs its own query, llena_views turns
// every row into a line of frm_views.ListView1, and frm_views shows modally. A double click
// answers the line's first column in vg_ClaveConsulta; Escape answers the empty text. While the
// picker is open vg_ConsultaAbierta is True, and the callers' field validations stand aside.
//
//     Publico::vg_ConsultaAbierta = true;
//     llena_views lista;
//     lista.sourcecontrol(forms::get<frm_views>().ListView1);
//     lista.sourcers(Publico::vg_Conexion->openResultset("SELECT ...", {...}, db::CursorType::Static));
//     lista.llena();
//     forms::get<frm_views>().Show(forms::vbModal);
//     // Publico::vg_ClaveConsulta holds the answer
//
// ConsultaRapida does exactly that.
#include <string>

#include "platform/db/resultset.h"
#include "platform/forms/forms.h"

class frm_views : public forms::Form {
 public:
  forms::ListView ListView1{this, "ListView1"};

  frm_views();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
};

// Fills a list view with the rows of a result set, one line per row and one column per result
// column, each cell shown by its column's type.
class llena_views {
 public:
  // The list to fill.
  void sourcecontrol(forms::ListView& lista) { lista_ = &lista; }
  // The rows to show; llena closes them.
  void sourcers(db::Resultset filas) { filas_ = std::move(filas); }
  // Fills the list under the hourglass: True when rows were listed; False for an empty result
  // (the list then has no column headers) or a failure, whose description is shown in a box
  // titled "Zentrolia" (the lines added before it stay).
  bool llena();

 private:
  forms::ListView* lista_ = nullptr;
  db::Resultset filas_;
};

// The text a cell of a column of category `tipo` shows for `valor` (not Null), and the width the
// column's header takes for it.
struct CeldaVista {
  std::string texto;
  int ancho = 0;
};
CeldaVista FormatoCelda(db::TypeCategory tipo, const vb::Variant& valor);

namespace Publico {
// Sets vg_ConsultaAbierta, fills the picker with `filas`, shows it modally and returns
// vg_ClaveConsulta as the picker leaves it.
std::string ConsultaRapida(db::Resultset filas);
}  // namespace Publico
