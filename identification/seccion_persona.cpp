/*
 * Supplies the person fields that sections share: a table of 27 boxes giving each its label,
 * tooltip, stored column and maximum length, a grid place for each, and free functions that act on
 * a SeccionPersona of references to a section's control arrays. DisponePersona lays out the frame
 * and ConectaPersona wires typing, validation and checklist clicks. MuestraPersona and
 * LlenaPersona copy between the controls and a V_CedulaClientes row through member pointers,
 * PrellenaPersona copies from a customer and LimpiaPersona empties. PersonaCompleta checks the
 * section before a save. Box index i means the same field in CamposPersona, kLugares and the box
 * array, so the three must stay in step.
 */
#include "identification/seccion_persona.h"

#include <algorithm>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "platform/vb/strings.h"

namespace identification {

namespace {

using V = V_CedulaClientes;

// Where each box stands on the frame's grid, with its label: the label's row and column, then
// the box's column and span (the box shares the label's row).
struct Lugar {
  int fila;
  int columnaEtiqueta;
  int spanEtiqueta;
  int columna;
  int span;
};
// Entry i places box i of CamposPersona; entry 24 (other document) has column -1 and span 0
// because that box has no label, and rows 12 and 13 are left to the checklist.
constexpr std::array<Lugar, 27> kLugares = {{
    {1, 2, 1, 3, 1},   {1, 4, 1, 5, 1},   {1, 6, 1, 7, 1},                      // names
    {2, 2, 1, 3, 1},   {2, 4, 1, 5, 1},                                         // country of birth, nationality
    {3, 0, 1, 1, 1},   {3, 2, 1, 3, 1},                                         // RFC, CURP
    {4, 0, 1, 1, 7},                                                            // activity
    {5, 0, 3, 3, 1},   {5, 4, 1, 5, 1},   {6, 0, 1, 1, 3},                      // document, folio, authority
    {7, 0, 1, 1, 3},   {7, 4, 1, 5, 1},   {7, 6, 1, 7, 1},                      // street, numbers
    {8, 0, 1, 1, 3},   {8, 4, 1, 5, 3},                                         // colonia, municipality
    {9, 0, 1, 1, 3},   {9, 4, 1, 5, 3},                                         // country, city
    {10, 0, 1, 1, 1},  {10, 2, 1, 3, 1},  {10, 4, 1, 5, 1}, {10, 6, 1, 7, 1},   // state, CP, phone, extension
    {11, 0, 1, 1, 1},  {11, 2, 1, 3, 3},                                        // mobile, e-mail
    {14, -1, 0, 2, 6},                                                          // other document
    {15, 0, 3, 3, 5},  {16, 0, 1, 1, 7},                                        // no-RFC statement, remarks
}};

// Checklist captions by box index; kFlags at the same index is the column each box writes as "S"
// or "N".
constexpr std::array<const char*, 5> kDocumentos = {"Identificación Oficial", "CURP", "Comprobante de Domicilio",
                                                    "RFC", "Otros (Especifique)"};
constexpr std::array<std::string V::*, 5> kFlags = {&V::Identificacion, &V::CopiaCurp, &V::Comprobante, &V::CopiaRfc,
                                                    &V::Otros};

// For example, 5 March 1990 becomes "05/03/1990".
std::string fechaTexto(const vb::Date& d) { return vb::Format(vb::Variant(d), "dd/mm/yyyy"); }

// Shows the notice and moves focus to the gap, so PersonaCompleta stops at the first missing item.
void falta(forms::Control& control) {
  Publico::Aviso("Falta Información...", forms::vbInformation);
  control.SetFocus();
}

}  // namespace

// Built once on first call; largo becomes the box's MaxLength, ayuda its tooltip, and propiedad
// the column that is shown and filled.
const std::array<CampoPersona, 27>& CamposPersona() {
  static const std::array<CampoPersona, 27> campos = {{
      {"Nombre:", "", &V::Nombre, 34},
      {"Ap. Paterno:", "", &V::ApPat, 33},
      {"Ap. Materno:", "", &V::ApMat, 33},
      {"País de Nacimiento:", "", &V::PaisNacim, 30},
      {"Nacionalidad:", "", &V::Nacionalidad, 30},
      {"R.F.C.:", "", &V::RFC, 15},
      {"CURP:", "", &V::CURP, 30},
      {"Actividad Ocupación o Profesión:", "", &V::Actividad, 100},
      {"Tipo de Documento de Identificación Oficial Emitida por Autoridad Local o Federal:", "", &V::TipoDoc, 30},
      {"Número o Folio:", "", &V::NumFolio, 30},
      {"Autoridad Emisora:", "", &V::AutEmisora, 50},
      {"Domicilio:", "Calle, Avenida o Vía", &V::Calle, 100},
      {"No. Exterior:", "", &V::NumExt, 20},
      {"No. Interior:", "", &V::NumInt, 20},
      {"Colonia:", "", &V::Colonia, 50},
      {"Delegación/ Municipio/ Demarcación Política:", "", &V::Delegacion, 50},
      {"País:", "", &V::Pais, 50},
      {"Ciudad/Población:", "", &V::Ciudad, 50},
      {"Entidad Federativa/Estado:", "", &V::Estado, 20},
      {"C.P.:", "", &V::CP, 5},
      {"Teléfono Particular:", "Incluir Clavee Lada/Clave Internacional", &V::TelPart, 10},
      {"Ext.:", "Incluir Clavee Lada/Clave Internacional", &V::Extension, 6},
      {"Celular (10 Dígitos):", "Incluir Clave Lada/Clave Internacional", &V::Telcel, 10},
      {"Correo Electrónico:", "", &V::Email, 50},
      {nullptr, "", &V::Otros_Especifica, 50},
      {"Manifiesto bajo protesta de decir la verdad que no cuento con RFC debido a que:", "", &V::MotivoSinRFC, 50},
      {"Observaciones:", "", &V::Observaciones, 100},
  }};
  return campos;
}

const std::vector<int>& CajasRequeridas() {
  // Names, country of birth, nationality, activity, document, folio, authority, street, exterior
  // number, colonia, country, city, state and CP; RFC, CURP, interior number, municipality, phones
  // and e-mail may stay empty.
  static const std::vector<int> cajas = {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 14, 16, 17, 18, 19};
  return cajas;
}

void DisponePersona(const SeccionPersona& s) {
  // 19 rows by 8 columns: row 0 holds the first title, row 12 the second, row 16 the remarks.
  s.marco.grid(19, 8);
  const auto& campos = CamposPersona();
  auto etiqueta = [&](int indice, const char* texto, int fila, int columna, int span) {
    s.etiquetas.add(indice, s.marco, texto).Alignment(forms::vbRightJustify).WordWrap(true).place(fila, columna, 1, span);
  };
  auto caja = [&](int i) {
    const CampoPersona& c = campos[static_cast<std::size_t>(i)];
    const Lugar& l = kLugares[static_cast<std::size_t>(i)];
    if (c.etiqueta) etiqueta(i, c.etiqueta, l.fila, l.columnaEtiqueta, l.spanEtiqueta);
    forms::TextBox& t = s.cajas.add(i, s.marco).MaxLength(c.largo).ToolTipText(c.ayuda);
    if (i == kMotivoSinRfc || i == kObservaciones) t.MultiLine(true);
    t.place(l.fila, l.columna, 1, l.span);
  };
  s.etiquetas.add(kRequeridos, s.marco, "DOCUMENTOS REQUERIDOS").FontBold(true).ForeColor(kColorTitulo).place(0, 0, 1, 8);
  etiqueta(kEtiquetaFecha, "Fecha:", 1, 0, 1);
  // The registration date is read-only and is set only by LimpiaPersona or MuestraPersona.
  s.fechas.add(kFechaRegistro, s.marco).ReadOnly(true).BackColor(kColorBloqueado).place(1, 1);
  for (int i = kNombre; i <= kApMat; ++i) caja(i);
  etiqueta(kEtiquetaNacimiento, "Fecha Nacimiento:", 2, 0, 1);
  s.fechas.add(kFechaNacimiento, s.marco).place(2, 1);
  // With the names loop and the loop after the checklist, indices 0 to 26 are each added once, in
  // grid order.
  for (int i = kPaisNacim; i <= kCorreo; ++i) caja(i);
  s.etiquetas.add(kCotejados, s.marco, "DOCUMENTOS PREVIAMENTE COTEJADOS")
      .FontBold(true)
      .ForeColor(kColorTitulo)
      .place(12, 0, 1, 6);
  for (int d = kIdentificacion; d <= kOtros; ++d) {
    forms::CheckBox& c = s.documentos.add(d, s.marco, kDocumentos[static_cast<std::size_t>(d)]);
    // "Otros" sits alone on row 14 beside its description box, while the other four take two
    // columns each on row 13, e.g. RFC (3) at column 6.
    if (d == kOtros)
      c.place(14, 0, 1, 2);
    else
      c.place(13, d * 2, 1, 2);
  }
  for (int i = kOtrosEspecifica; i <= kObservaciones; ++i) caja(i);
}

void ConectaPersona(const SeccionPersona& s, const std::vector<int>& telefonos, int correo, int rfc) {
  forms::ControlArray<forms::TextBox>& cajas = s.cajas;
  cajas.GotFocus = [&cajas](int i) { Vizavaz_var::SeleccionaTexto(cajas[i]); };
  cajas.KeyPress = [correo](int i, int& keyAscii) {
    // Control keys below 32 such as backspace, and codes above 255, pass unchanged; every other
    // box forces uppercase.
    if (keyAscii < 32 || keyAscii > 255) return;
    const std::string tecla = vb::Chr(keyAscii);
    keyAscii = vb::Asc(i == correo ? vb::LCase(tecla) : vb::UCase(tecla));
  };
  // An empty box always passes; only the RFC, phone and e-mail boxes are checked, and only the
  // e-mail failure shows its own message here.
  cajas.Validate = [&cajas, telefonos, correo, rfc](int i, bool& cancel) {
    const std::string texto = cajas[i].Text();
    if (i == rfc) {
      if (!texto.empty() && !Publico::ValidaRFC(texto)) cancel = true;
    } else if (std::find(telefonos.begin(), telefonos.end(), i) != telefonos.end()) {
      // The check works on a copy: the box keeps what was typed.
      std::string telefono = vb::Trim(texto);
      if (!telefono.empty() && !Publico::ValidaTelefono(telefono, "")) cancel = true;
    } else if (i == correo) {
      const std::string direccion = vb::Trim(texto);
      if (!direccion.empty() && !Publico::ValidaCorreo(direccion)) {
        Publico::Aviso("Formato de Mail Incorrecto", forms::vbCritical);
        cancel = true;
      }
    }
  };
  forms::ControlArray<forms::DateBox>& fechas = s.fechas;
  fechas.Validate = [&fechas](int i, bool&) {
    // An empty date is filled with the server date instead of being refused.
    if (fechas[i].ValueIsNull()) fechas[i].Value(Publico::vg_FechaServidor);
  };
  forms::ControlArray<forms::CheckBox>& documentos = s.documentos;
  // These match PersonaCompleta, which needs the statement only without RFC and the description
  // only with "Otros", so a box no longer needed is emptied.
  documentos.Click = [&cajas, &documentos](int d) {
    if (d == kCopiaRfc && documentos[d].Value() == forms::vbChecked) cajas[kMotivoSinRfc].Text("");
    if (d == kOtros && documentos[d].Value() == forms::vbUnchecked) cajas[kOtrosEspecifica].Text("");
  };
}

void MuestraPersona(const SeccionPersona& s, const V_CedulaClientes& cedula) {
  s.fechas[kFechaRegistro].Value(cedula.Fecha);
  s.fechas[kFechaNacimiento].Value(cedula.FechaNac);
  const auto& campos = CamposPersona();
  for (int i = 0; i < static_cast<int>(campos.size()); ++i)
    s.cajas[i].Text(cedula.*(campos[static_cast<std::size_t>(i)].propiedad));
  for (int d = kIdentificacion; d <= kOtros; ++d)
    s.documentos[d].Value(cedula.*kFlags[static_cast<std::size_t>(d)] == "S" ? forms::vbChecked : forms::vbUnchecked);
}

void LlenaPersona(const SeccionPersona& s, V_CedulaClientes& cedula) {
  // dateOnly drops any time part before the date is stored.
  cedula.Fecha = s.fechas[kFechaRegistro].Value().toDate().dateOnly();
  cedula.FechaNac = s.fechas[kFechaNacimiento].Value().toDate().dateOnly();
  const auto& campos = CamposPersona();
  for (int i = 0; i < static_cast<int>(campos.size()); ++i)
    cedula.*(campos[static_cast<std::size_t>(i)].propiedad) = vb::Trim(s.cajas[i].Text());
  // The trimmed parts are joined with single spaces, so an empty mother's surname leaves a
  // trailing space, e.g. "JUAN PEREZ ".
  cedula.RazonSoc = cedula.Nombre + " " + cedula.ApPat + " " + cedula.ApMat;
  for (int d = kIdentificacion; d <= kOtros; ++d)
    cedula.*kFlags[static_cast<std::size_t>(d)] = s.documentos[d].Value() == forms::vbChecked ? "S" : "N";
  // Columns that a person row has no use for are emptied or set to "N", with the constitution date
  // set to the 1980 no-date value.
  cedula.LugarNac.clear();
  cedula.StatusMigra.clear();
  cedula.IDFiscal.clear();
  cedula.CertificadoCons = cedula.CedulaSAT = cedula.PoderLegal = "N";
  cedula.Fecha_Const = vb::Date::noDate1980();
}

void PrellenaPersona(const SeccionPersona& s, const a_client& cliente) {
  s.fechas[kFechaNacimiento].Text(fechaTexto(cliente.fech_nac));
  // The customer's Pais fills both country of birth and country; nationality, CURP, the document
  // boxes, municipality, extension and the last three boxes are left untouched.
  const std::pair<int, const std::string*> datos[] = {
      {kNombre, &cliente.Nombre},     {kApPat, &cliente.apepat},   {kApMat, &cliente.apemat},
      {kPaisNacim, &cliente.Pais},    {kRfc, &cliente.RFC},        {kActividad, &cliente.profesio},
      {kCalle, &cliente.Direccio},    {kNumExt, &cliente.NumExt},  {kNumInt, &cliente.NumInt},
      {kColonia, &cliente.Colonia},   {kPais, &cliente.Pais},      {kCiudad, &cliente.Ciudad},
      {kEstado, &cliente.Estado},     {kCP, &cliente.CP},          {kTelPart, &cliente.telcasa},
      {kTelcel, &cliente.Telcel},     {kCorreo, &cliente.Email},
  };
  for (const auto& [caja, valor] : datos) s.cajas[caja].Text(*valor);
}

// cajas lists the box indices to empty, while documentos is a count that unticks boxes 0 to
// documentos - 1; both dates always reset to the server date.
void LimpiaPersona(const SeccionPersona& s, const std::vector<int>& cajas, int documentos) {
  for (int i : cajas) s.cajas[i].Text("");
  for (int d = 0; d < documentos; ++d) s.documentos[d].Value(forms::vbUnchecked);
  s.fechas[kFechaRegistro].Value(Publico::vg_FechaServidor);
  s.fechas[kFechaNacimiento].Value(Publico::vg_FechaServidor);
}

bool PersonaCompleta(const SeccionPersona& s, bool pideCurp) {
  // Checks run in a fixed order: required boxes by index, then the three mandatory documents, then
  // the RFC and "Otros" pairings, then the birth date.
  for (int i : CajasRequeridas()) {
    if (vb::Trim(s.cajas[i].Text()).empty()) {
      falta(s.cajas[i]);
      return false;
    }
  }
  for (int d : {kIdentificacion, kCopiaCurp, kComprobante}) {
    // The CURP copy is demanded only when the window's format asks for it.
    if (d == kCopiaCurp && !pideCurp) continue;
    if (s.documentos[d].Value() == forms::vbUnchecked) {
      falta(s.documentos[d]);
      return false;
    }
  }
  if (s.documentos[kCopiaRfc].Value() == forms::vbUnchecked && vb::Trim(s.cajas[kMotivoSinRfc].Text()).empty()) {
    falta(s.cajas[kMotivoSinRfc]);
    return false;
  }
  if (s.documentos[kOtros].Value() == forms::vbChecked && vb::Trim(s.cajas[kOtrosEspecifica].Text()).empty()) {
    falta(s.cajas[kOtrosEspecifica]);
    return false;
  }
  if (s.fechas[kFechaNacimiento].ValueIsNull()) {
    falta(s.fechas[kFechaNacimiento]);
    return false;
  }
  return true;
}

}  // namespace identification
