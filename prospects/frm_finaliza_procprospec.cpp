/*
 * Finishes a sales process. The person picks the finish type, a reason of that type and, for a
 * fallen sale, the competing brand; Aceptar then writes them through FinalizaProceso with the
 * finished status. tipo_ ties the options to the reasons: CambiaTipo sets it and refills
 * cmb_Motivo, and Llena_Motivos reads it. On success the window unloads itself and then the
 * activity window. iProceso must be set before Aceptar.
 */
#include "prospects/frm_finaliza_procprospec.h"

#include <initializer_list>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "crm/v_motivos.h"
#include "crm/v_otrasmarcas.h"
#include "platform/db/resultset.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "prospects/frm_det_actividadagenda.h"
#include "prospects/v_procesoprospeccion.h"

namespace {

int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

// The finished status of a process.
constexpr std::int16_t kFinalizado = 2;

}  // namespace

frm_Finaliza_ProcProspec::frm_Finaliza_ProcProspec() : Form("frm_Finaliza_ProcProspec") {
  Caption("Finalizar Proceso de Prospección");
  KeyPreview(true);
  Width(6600);
  Height(5400);
  grid(6, 3);

  lbl_Finaliza.add(2, this, "Tipo Finalización").place(0, 0);
  frmTipo.grid(1, 2).place(0, 1, 1, 2);
  optTipoMotivo.add(0, frmTipo, "Cierre de Venta").place(0, 0);
  optTipoMotivo.add(1, frmTipo, "Venta Caída").place(0, 1);
  lbl_Finaliza.add(0, this, "Motivo").place(1, 0);
  cmb_Motivo.place(1, 1, 1, 2);
  lbl_Finaliza.add(1, this, "Otras Marcas").place(2, 0);
  cmb_OtrasMarcas.Enabled(false).place(2, 1, 1, 2);
  lbl_Finaliza.add(3, this, "Comentarios").place(3, 0);
  txt_Comentarios.MultiLine(true).MaxLength(200).place(3, 1, 2, 2);
  cmdAceptar.place(5, 1);
  cmdCancelar.place(5, 2);

  int orden = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &optTipoMotivo[0], &optTipoMotivo[1], &lbl_Finaliza[0], &cmb_Motivo, &lbl_Finaliza[1], &cmb_OtrasMarcas,
           &lbl_Finaliza[3], &txt_Comentarios, &cmdAceptar, &cmdCancelar})
    c->TabIndex(orden++);

  // The handler acts only when the clicked option is now on, so CambiaTipo runs once for each real
  // selection.
  optTipoMotivo.Click = core::Protegido([this](int index) {
    if (optTipoMotivo[index].Value()) CambiaTipo(index);
  });
  txt_Comentarios.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  cmdAceptar.Click = core::Protegido([this] { Aceptar(); });
  cmdCancelar.Click = [this] { Unload(); };
}

void frm_Finaliza_ProcProspec::Form_Load() {
  core::Protegido([this] {
    Publico::CentraForma(*this);
    optTipoMotivo[0].Value(true);
    // tipo_ is set by hand next to the option, so Llena_Motivos reads "V" at load whether or not
    // setting Value raises Click.
    tipo_ = "V";
    Llena_Motivos();
    Llena_OtrasMarcas();
  })();
}

void frm_Finaliza_ProcProspec::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

void frm_Finaliza_ProcProspec::Llena_Motivos() {
  forms::Hourglass espera;
  cmb_Motivo.Clear();
  db::Resultset rs = V_Motivos().ListaPorTipo(tipo_);
  for (; !rs.eof(); rs.moveNext()) {
    cmb_Motivo.AddItem(Publico::ValidaNulo(rs.value("descripcion")));
    // ItemData holds idmotivo, so Aceptar takes the id rather than the text from the selected
    // entry.
    cmb_Motivo.ItemData(cmb_Motivo.NewIndex(), vb::CLng(rs.value("idmotivo")));
  }
  if (cmb_Motivo.ListCount() > 0) cmb_Motivo.ListIndex(0);
}

void frm_Finaliza_ProcProspec::Llena_OtrasMarcas() {
  db::Resultset rs = V_OtrasMarcas().lista("Descripcion", "A");
  for (; !rs.eof(); rs.moveNext()) {
    const std::int32_t marca = vb::CLng(rs.value("idmarca"));
    // Brand 1 is placed at position 0 and the others are added with -1. ItemData is set through
    // NewIndex, which follows wherever the item landed, so ListIndex(0) below selects brand 1
    // whenever it is listed.
    cmb_OtrasMarcas.AddItem(Publico::ValidaNulo(rs.value("descripcion")), marca == 1 ? 0 : -1);
    cmb_OtrasMarcas.ItemData(cmb_OtrasMarcas.NewIndex(), marca);
  }
  if (cmb_OtrasMarcas.ListCount() > 0) cmb_OtrasMarcas.ListIndex(0);
}

void frm_Finaliza_ProcProspec::CambiaTipo(int index) {
  // Option 1 (Venta Caída) gives "C" and lets a brand be picked. Any other index gives "V",
  // disables the brands and resets them to the first entry, so a closed sale still carries that
  // brand.
  if (index == 1) {
    tipo_ = "C";
    cmb_OtrasMarcas.Enabled(true);
  } else {
    tipo_ = "V";
    cmb_OtrasMarcas.Enabled(false);
    if (cmb_OtrasMarcas.ListCount() > 0) cmb_OtrasMarcas.ListIndex(0);
  }
  Llena_Motivos();
}

void frm_Finaliza_ProcProspec::Aceptar() {
  // A finish needs a reason and a brand: from an empty list nothing can be picked.
  for (forms::ComboBox* lista : {&cmb_Motivo, &cmb_OtrasMarcas}) {
    // Both lists are checked even while the brand list is disabled; focus moves only to a list
    // that can take it.
    if (lista->ListCount() == 0) {
      Publico::Aviso("Falta Información...", forms::vbInformation);
      if (lista->Enabled()) lista->SetFocus();
      return;
    }
  }
  if (Publico::Aviso("Estan Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) == forms::vbNo) return;
  V_ProcesoProspeccion proceso;
  proceso.IDProceso = iProceso;
  // The ids come from ItemData of the selected entries, narrowed to the record's 16-bit fields.
  proceso.IDMotivo = static_cast<std::int16_t>(cmb_Motivo.ItemData(cmb_Motivo.ListIndex()));
  proceso.IDStatusP = kFinalizado;
  proceso.IDMarca = static_cast<std::int16_t>(cmb_OtrasMarcas.ItemData(cmb_OtrasMarcas.ListIndex()));
  // Comments may be empty; only the two lists are required.
  proceso.Comentarios = vb::Trim(txt_Comentarios.Text());
  if (!proceso.FinalizaProceso()) return;
  Publico::Aviso("El Proceso Ha sido Finalizado", forms::vbInformation);
  Unload();
  // The activity window is unloaded after this one, so both close on a successful finish.
  forms::Unload(forms::instance<frm_Det_ActividadAgenda>());
}
