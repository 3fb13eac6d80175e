/*
 * Only centres the window when it loads; a report's preview is shown inside it.
 */
#include "core/frm_creportes.h"

#include "core/formas.h"

frm_creportes::frm_creportes() : Form("frm_creportes") { Caption("Reportes"); }

void frm_creportes::Form_Load() { Publico::CentraForma(*this); }
