#pragma once
// The used-unit picker ("Búsqueda por No. de Serie (Usadas)"): the plan editor shows it modally
// and, once it has closed, reads the hand-back. The person types at least six characters of a
// serial and presses Enter; the list shows the used units that may still be sold (neither
// cancelled nor invoiced, or invoiced no more than the configured days before the server date,
// once per such invoice), by serial. A double click or Enter on a row hands its inventory number
// back and closes the picker; only the close box (or Escape, as it does) closes it otherwise,
// handing back nothing.
#include <cstdint>
#include <memory>

#include "platform/forms/forms.h"

class frm_ver_usadas : public forms::Form {
 public:
  forms::Label lbl_serie{this, "lbl_serie", "Núm. Serie"};
  forms::TextBox txt_catalogos{this, "txt_catalogos"};
  forms::DataList lst_unidad{this, "lst_unidad"};

  // The hand-back, 0 and 0 at each opening: the inventory number of the unit picked. iNuminv2 0
  // means nothing was picked.
  std::int16_t iNuminv1 = 0;
  std::int32_t iNuminv2 = 0;

  frm_ver_usadas();
  void Form_Load() override;

 private:
  void Busca();
  void Toma();

  std::shared_ptr<forms::XArray> unidades_;
};
