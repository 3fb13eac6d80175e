#pragma once
// The empty window in which a report's preview is shown.
#include "platform/forms/forms.h"

class frm_creportes : public forms::Form {
 public:
  frm_creportes();
  void Form_Load() override;
};
