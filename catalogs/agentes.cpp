/*
 * Builds two MDI windows: Agentes lists the salespeople of v_agente, and FrmAddagen edits one
 * agent's name under the shared key Publico::vg_ClaveAgente. FrmAddagen shows the stored name for
 * that key when it opens. After a confirmed save through d_ins_agente it enables "&Modificar" on
 * Agentes, empties and refills that list, shows Agentes again and unloads itself. Every query goes
 * through SQL_utils: AgregaSQL builds the statement, EjecutaSQL runs it with its parameters, and
 * SiguienteRenglon and Campo walk the rows.
 */
#include "catalogs/agentes.h"

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/sql_utils.h"
#include "platform/db/error.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"

Agentes::Agentes() : Form("Agentes") {
  Caption("Catálogo de Agente");
  MDIChild(true);
  Width(5400);
  Height(5400);
  grid(7, 3);
  lbl_titulo.place(0, 0, 1, 3);
  Agent.place(1, 0, 5, 3);
  Command1.Enabled(false).place(6, 0);
  Command2.Enabled(false).place(6, 1);
  Command4.Cancel(true).place(6, 2);
  Command4.Click = [this] { Unload(); };
}

void Agentes::Form_Load() {
  Publico::CentraForma(*this);
  // Protegido returns a wrapped callable, and the trailing () runs it at once.
  core::Protegido([this] { Rellenar(); })();
}

void Agentes::Rellenar() {
  SQL_utils::AgregaSQL("Select * from v_agente ORDER BY nume");
  SQL_utils::EjecutaSQL("");
  while (SQL_utils::SiguienteRenglon()) Agent.AddItem(SQL_utils::Campo(1) + " - " + SQL_utils::Campo(2));
}

FrmAddagen::FrmAddagen() : Form("FrmAddagen") {
  MDIChild(true);
  Width(6000);
  Height(2400);
  grid(3, 4);
  lbl_titulo.place(0, 0, 1, 4);
  lbl_nombre.place(1, 0);
  Agenom.MaxLength(45).place(1, 1, 1, 3);
  Command1.Default(true).place(2, 2);
  Command2.Cancel(true).place(2, 3);
  Agenom.KeyPress = [](int& keyAscii) {
    // Only printable keys, code 32 and up, are upper-cased, so 'a' (97) becomes 'A' (65);
    // Backspace (8) and other control keys pass unchanged.
    if (keyAscii >= 32) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
  };
  Command1.Click = [this] { Guardar(); };
  Command2.Click = core::Protegido([this] { Cancelar(); });
}

void FrmAddagen::Form_Load() {
  Publico::CentraForma(*this);
  core::Protegido([this] {
    SQL_utils::AgregaSQL("Select * from D_catage where cveage = $1");
    // Each returned row overwrites the box, so if more than one came back the last row's name
    // would stay.
    SQL_utils::EjecutaSQL("", {Publico::vg_ClaveAgente});
    while (SQL_utils::SiguienteRenglon()) Agenom.Text(SQL_utils::Campo(2));
  })();
}

void FrmAddagen::Guardar() {
  try {
    // Answering No returns before any database call, and the dialog stays open.
    if (Publico::Aviso("Los datos serán almacenados, ¿Desea continuar?", forms::vbYesNo | forms::vbQuestion) ==
        forms::vbNo)
      return;
    SQL_utils::AgregaSQL("SELECT d_ins_agente($1, $2)");
    SQL_utils::EjecutaSQL("", {Publico::vg_ClaveAgente, Agenom.Text()});
    auto& agentes = forms::get<Agentes>();
    agentes.Command2.Enabled(true);
    // Rellenar only appends, so the list is emptied first to avoid doubled lines.
    agentes.Agent.Clear();
    agentes.Rellenar();
    // This is reached only after the insert and the refresh have succeeded.
    Cancelar();
  } catch (const db::Error& e) {
    // Only error 3260 shows a message; any other database error ends the save silently, and the
    // dialog keeps the typed name.
    if (e.number() == 3260)
      forms::MsgBox("Ha ocurrido algun error espere unos segundos y reintente almacenar los cambios",
                    forms::vbExclamation, "Mensaje");
  } catch (const std::exception&) {
    // Any other failure ends the save; the dialog stays open.
  }
}

void FrmAddagen::Cancelar() {
  auto& agentes = forms::get<Agentes>();
  agentes.Visible(true);
  agentes.Enabled(true);
  Unload();
}
