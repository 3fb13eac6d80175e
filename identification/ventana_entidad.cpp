/*
 * Builds a principal identification section whose layout comes from a DisenoEntidad table, and
 * serves the window frame that hosts it. The constructor lays out one label and box per table
 * entry, wires the handlers and the tab order, then registers this section, the representative's
 * section and, when the format has a beneficiary tab, the beneficiary's section. completa, llena,
 * muestra, limpia and trae_datos_cliente each walk the same table. A box's index in diseno.cajas
 * is its index in txt_entidad and its label's index in lbl_entidad, and a date's index in
 * diseno.fechas is its index in txt_fechaentidad.
 */
#include "identification/ventana_entidad.h"

#include <algorithm>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "identification/seccion_persona.h"
#include "platform/vb/strings.h"

namespace identification {

namespace {

using V = V_CedulaClientes;

// "txt_moral" -> "lbl_moral".
std::string etiquetas(const char* cajas) {
  const std::string nombre = cajas;
  // With no '_' in the name, find gives npos, npos + 1 wraps to 0 and the whole name follows the
  // prefix: "moral" becomes "lbl_moral".
  return "lbl_" + nombre.substr(nombre.find('_') + 1);
}

// Stops at one gap per save attempt: the notice comes first, then the focus moves to the box the
// person must fill.
void falta(forms::Control& control) {
  Publico::Aviso("Falta Información...", forms::vbInformation);
  control.SetFocus();
}

// Every text column but the key, the kind and the customer key.
constexpr std::string V::*kTextos[] = {
    &V::Nombre,   &V::ApPat,  &V::ApMat,   &V::RazonSoc,   &V::LugarNac,   &V::PaisNacim, &V::Nacionalidad,
    &V::StatusMigra, &V::RFC, &V::CURP,    &V::IDFiscal,   &V::Actividad,  &V::TipoDoc,   &V::NumFolio,
    &V::AutEmisora, &V::Calle, &V::NumExt, &V::NumInt,     &V::Colonia,    &V::Delegacion, &V::Ciudad,
    &V::Estado,   &V::Pais,   &V::CP,      &V::TelPart,    &V::Extension,  &V::Telcel,    &V::Email,
    &V::Otros_Especifica, &V::Observaciones, &V::MotivoSinRFC,
};
// llena sets all eight flags to "N" first, so a document with no box in the table is saved as not
// collated unless diseno.fijos sets it.
constexpr std::string V::*kDocumentos[] = {&V::Identificacion, &V::CertificadoCons, &V::CopiaCurp, &V::Comprobante,
                                           &V::CopiaRfc,       &V::Otros,           &V::CedulaSAT, &V::PoderLegal};

}  // namespace

// When pestanaBeneficiario is below 0, chk_benefi gets an empty caption and is hidden further
// down.
VentanaEntidad::VentanaEntidad(std::string nombre, int formato, const DisenoEntidad& diseno)
    : MarcoCedula(std::move(nombre), formato),
      frm_entidad{TabCedula.page(0), datos().marco},
      lbl_entidad{this, etiquetas(datos().cajas)},
      txt_entidad{this, datos().cajas},
      txt_fechaentidad{this, datos().fechas},
      lbl_requeridos{frm_entidad, "lbl_requeridos", "DOCUMENTOS REQUERIDOS"},
      cmd_actualizar{frm_entidad, "cmd_actualizar", "Actualizar"},
      chk_benefi{frm_entidad, "chk_benefi",
                 datos().pestanaBeneficiario < 0
                     ? std::string()
                     : LeyendaBeneficiario(identification::Beneficiario(formato).blancos)},
      apoderado{*this},
      diseno_(diseno) {
  Width(15600);
  Height(11400);
  frm_entidad.place(0, 0);
  frm_entidad.grid(diseno.filas, diseno.columnas);
  if (diseno.encabezado)
    lbl_requeridos.FontBold(true).ForeColor(kColorTitulo).place(0, 0, 1, diseno.columnas);
  else
    lbl_requeridos.Visible(false);
  // Each label spans `span` columns and its box starts right after it: a label at column 0 with
  // span 2 puts its box at column 2.
  auto etiqueta = [&](int indice, const char* texto, int fila, int columna, int span) {
    lbl_entidad.add(indice, frm_entidad, texto).Alignment(forms::vbRightJustify).WordWrap(true).place(fila, columna, 1,
                                                                                                      span);
  };
  // Date labels start at index 100 so they cannot collide with box labels, which take the box's
  // own index from 0 up.
  const int kEtiquetasFecha = 100;
  for (int n = 0; n < static_cast<int>(diseno.fechas.size()); ++n) {
    const FechaEntidad& f = diseno.fechas[static_cast<std::size_t>(n)];
    etiqueta(kEtiquetasFecha + n, f.etiqueta, f.fila, f.columna, f.spanEtiqueta);
    forms::DateBox& d = txt_fechaentidad.add(n, frm_entidad).ReadOnly(f.soloLectura);
    if (f.color) d.BackColor(f.color);
    d.place(f.fila, f.columna + f.spanEtiqueta);
  }
  for (int i = 0; i < static_cast<int>(diseno.cajas.size()); ++i) {
    const CajaEntidad& c = diseno.cajas[static_cast<std::size_t>(i)];
    etiqueta(i, c.etiqueta, c.fila, c.columna, c.spanEtiqueta);
    forms::TextBox& t = txt_entidad.add(i, frm_entidad).MaxLength(c.largo).ToolTipText(c.ayuda).Locked(c.bloqueada);
    if (c.color) t.BackColor(c.color);
    t.place(c.fila, c.columna + c.spanEtiqueta, 1, c.span);
  }
  const bool conBeneficiario = datos().pestanaBeneficiario >= 0;
  if (datos().actualiza)
    cmd_actualizar.ToolTipText("Trae Datos del Cliente").place(diseno.filaActualizar, diseno.columnas - 1);
  else
    cmd_actualizar.Visible(false);
  if (conBeneficiario)
    chk_benefi.place(diseno.filas - 2, 0, 1, diseno.columnas);
  else
    chk_benefi.Visible(false);
  cmd_guardar.add(0, frm_entidad, "Guardar").ToolTipText("Guardar").place(diseno.filas - 1, diseno.columnas - 1);
  cmd_eliminar.add(0, frm_entidad, "Eliminar").ToolTipText("Eliminar").place(diseno.filas - 1, 0);

  // Tab order: the table's, "Actualizar", the declaration, Delete and Save; then the other tabs.
  std::vector<forms::Control*> orden;
  // A negative entry names a date box as -1 - o: -1 is date 0 and -2 is date 1. Any other entry is
  // a box index.
  for (int o : diseno.orden) orden.push_back(o < 0 ? static_cast<forms::Control*>(&txt_fechaentidad[-1 - o])
                                                   : static_cast<forms::Control*>(&txt_entidad[o]));
  if (datos().actualiza) orden.push_back(&cmd_actualizar);
  if (conBeneficiario) orden.push_back(&chk_benefi);
  orden.push_back(&cmd_eliminar[0]);
  orden.push_back(&cmd_guardar[0]);
  for (forms::Control* c : orden) c->TabIndex(static_cast<int>(tabOrder().size()));
  // Runs after this section has set its own indexes, so the representative's controls come after
  // Delete and Save.
  apoderado.OrdenaTabulacion();

  const int correo = datos().correo;
  const std::vector<int> telefonos = datos().telefonos;
  txt_entidad.GotFocus = [this](int i) { Vizavaz_var::SeleccionaTexto(txt_entidad[i]); };
  // Codes below 32 or above 255 pass unchanged. Any other key goes through Chr, a case change and
  // Asc, so 'a' becomes 'A', except in box `correo`, where 'A' becomes 'a'.
  txt_entidad.KeyPress = [correo](int i, int& keyAscii) {
    if (keyAscii < 32 || keyAscii > 255) return;
    const std::string tecla = vb::Chr(keyAscii);
    keyAscii = vb::Asc(i == correo ? vb::LCase(tecla) : vb::UCase(tecla));
  };
  // Empty text always passes, so a box can be cleared. Setting cancel keeps the focus in the box
  // until its text passes the phone or e-mail check.
  txt_entidad.Validate = core::Protegido([this, correo, telefonos](int i, bool& cancel) {
    const std::string texto = vb::Trim(txt_entidad[i].Text());
    if (texto.empty()) return;
    if (std::find(telefonos.begin(), telefonos.end(), i) != telefonos.end()) {
      // The check works on a copy: the box keeps what was typed.
      std::string copia = texto;
      if (!Publico::ValidaTelefono(copia, "")) cancel = true;
    } else if (i == correo && !Publico::ValidaCorreo(texto)) {
      Publico::Aviso("Formato de Mail Incorrecto", forms::vbCritical);
      cancel = true;
    }
  });
  txt_fechaentidad.GotFocus = [this](int i) {
    // Entering date 0, even from another tab, brings tab 0 forward.
    if (i == 0) TabCedula.Tab(0);
  };
  txt_fechaentidad.Validate = [this](int i, bool&) {
    // A date box left without a value takes the server's date instead of staying empty.
    if (txt_fechaentidad[i].ValueIsNull()) txt_fechaentidad[i].Value(Publico::vg_FechaServidor);
  };
  cmd_actualizar.Click = core::Protegido([this] { Actualizar(); });

  Seccion(0, *this);
  Apoderado(apoderado);
  if (conBeneficiario) {
    beneficiario = std::make_unique<SeccionBeneficiario>(*this, chk_benefi);
    Beneficiario(*beneficiario);
  }
  TerminaDiseno();
}

// Checks the required boxes in table order, then the required dates. The first gap found answers
// False.
bool VentanaEntidad::completa() {
  for (int i = 0; i < static_cast<int>(diseno_.cajas.size()); ++i) {
    if (diseno_.cajas[static_cast<std::size_t>(i)].requerida && vb::Trim(txt_entidad[i].Text()).empty()) {
      falta(txt_entidad[i]);
      return false;
    }
  }
  for (int n = 0; n < static_cast<int>(diseno_.fechas.size()); ++n) {
    if (diseno_.fechas[static_cast<std::size_t>(n)].requerida && txt_fechaentidad[n].ValueIsNull()) {
      falta(txt_fechaentidad[n]);
      return false;
    }
  }
  return true;
}

void VentanaEntidad::llena(V_CedulaClientes& cedula) {
  for (auto p : kTextos) cedula.*p = "";
  for (auto p : kDocumentos) cedula.*p = "N";
  cedula.FechaNac = *vb::Date::fromParts(1900, 1, 1);
  cedula.Fecha_Const = vb::Date::noDate1980();
  for (int n = 0; n < static_cast<int>(diseno_.fechas.size()); ++n)
    cedula.*(diseno_.fechas[static_cast<std::size_t>(n)].propiedad) = txt_fechaentidad[n].Value().toDate().dateOnly();
  for (int i = 0; i < static_cast<int>(diseno_.cajas.size()); ++i)
    cedula.*(diseno_.cajas[static_cast<std::size_t>(i)].propiedad) = vb::Trim(txt_entidad[i].Text());
  if (diseno_.fijos) diseno_.fijos(cedula);
  // Beneficiario is "S" only when the beneficiary section exists and its box is ticked; otherwise
  // it is "N", and Guarda then removes the plan's row "B" for the kinds that do that.
  cedula.Beneficiario = beneficiario && chk_benefi.Value() == forms::vbChecked ? "S" : "N";
}

// Boxes and dates are shown exactly as the record holds them, with no trimming.
void VentanaEntidad::muestra(const V_CedulaClientes& cedula) {
  for (int n = 0; n < static_cast<int>(diseno_.fechas.size()); ++n)
    txt_fechaentidad[n].Value(cedula.*(diseno_.fechas[static_cast<std::size_t>(n)].propiedad));
  for (int i = 0; i < static_cast<int>(diseno_.cajas.size()); ++i)
    txt_entidad[i].Text(cedula.*(diseno_.cajas[static_cast<std::size_t>(i)].propiedad));
}

// Only boxes marked `limpia` are emptied; the rest keep their text. Every date takes the server's
// date.
void VentanaEntidad::limpia() {
  for (int i = 0; i < static_cast<int>(diseno_.cajas.size()); ++i)
    if (diseno_.cajas[static_cast<std::size_t>(i)].limpia) txt_entidad[i].Text("");
  for (int n = 0; n < static_cast<int>(diseno_.fechas.size()); ++n) txt_fechaentidad[n].Value(Publico::vg_FechaServidor);
  frm_entidad.Caption("");
}

// The customer record of vm_Cliente is always loaded, but the boxes change only when `tipo` is
// this section's kind, and then only those with a `prellena` member.
void VentanaEntidad::trae_datos_cliente(const std::string& tipo) {
  a_client& c = cliente();
  c.Trae(vm_Cliente);
  if (tipo != datos().tipo) return;
  for (int i = 0; i < static_cast<int>(diseno_.cajas.size()); ++i) {
    const CajaEntidad& caja = diseno_.cajas[static_cast<std::size_t>(i)];
    if (!caja.prellena) continue;
    const std::string& valor = c.*caja.prellena;
    // The home phone box takes ten characters.
    txt_entidad[i].Text(caja.prellena == &a_client::telcasa ? vb::Left(valor, 10) : valor);
  }
}

}  // namespace identification
