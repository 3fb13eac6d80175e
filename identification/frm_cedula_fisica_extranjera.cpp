/*
 * The format 6 window builds its person section from its own table, not the shared layout. Each
 * Campos row holds one box's label, tooltip, record member, length, locked and required flags,
 * prefill member and grid place. The constructor, completa, llena, muestra and trae_datos_cliente
 * all walk the table by box index, so a box's index, its Campos row and the constants kNombre to
 * kObservaciones must agree. Four checklist boxes map to record members through kFlags. The event
 * handlers convert typed letters to upper case (lower case for e-mail), check phones and e-mail,
 * and fill an emptied date with the server date.
 */
#include "identification/frm_cedula_fisica_extranjera.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "identification/seccion_persona.h"
#include "platform/vb/strings.h"

using namespace identification;
using F = frm_cedula_fisica_extranjera;

namespace {

using V = V_CedulaClientes;
using C = a_client;
// This tooltip is used by the home phone and extension boxes; the mobile box carries its own text.
constexpr const char* kLada = "Incluir Clavee Lada/Clave Internacional";

// A label stands at (fila, columna) and spans spanEtiqueta columns, and the box starts right after
// it and spans span columns. For Nombre, the label sits at row 1, column 2, and the box at row 1,
// column 3.
struct Campo {
  const char* etiqueta;  // nullptr: the box stands right of "Otros (Especifique)"
  const char* ayuda;
  // llena and muestra read and write the record through this member.
  std::string V::*propiedad;
  int largo;
  bool bloqueada;
  bool requerida;
  // A null prellena leaves the box untouched when the customer data is brought in. Pais prefills
  // both the birth country (box 3) and the address country (box 14).
  std::string C::*prellena;
  int fila, columna, spanEtiqueta, span;
};

// The array's size fixes the box count at 24, and each row's position is its box index.
const std::array<Campo, 24>& Campos() {
  static const std::array<Campo, 24> campos = {{
      {"Nombre:", "", &V::Nombre, 34, true, true, &C::Nombre, 1, 2, 1, 1},
      {"Ap. Paterno:", "", &V::ApPat, 33, true, true, &C::apepat, 1, 4, 1, 1},
      {"Ap. Materno:", "", &V::ApMat, 33, true, true, &C::apemat, 1, 6, 1, 1},
      {"País de Nacimiento:", "", &V::PaisNacim, 30, false, true, &C::Pais, 2, 2, 1, 1},
      {"Nacionalidad:", "", &V::Nacionalidad, 30, false, true, nullptr, 2, 4, 1, 1},
      {"Actividad Ocupación o Profesión:", "", &V::Actividad, 100, false, true, &C::profesio, 3, 0, 1, 7},
      {"Tipo de Documento de Identificación Oficial Emitida por Autoridad Local o Federal:", "", &V::TipoDoc, 30,
       false, true, nullptr, 4, 0, 3, 2},
      {"Número o Folio:", "", &V::NumFolio, 30, false, true, nullptr, 4, 5, 1, 2},
      {"Autoridad Emisora:", "", &V::AutEmisora, 50, false, true, nullptr, 5, 0, 1, 3},
      {"Domicilio (En su lugar de Residencia):", "Calle, Avenida o Vía", &V::Calle, 100, true, true, &C::Direccio, 6,
       0, 1, 3},
      {"No. Exterior:", "", &V::NumExt, 20, true, true, &C::NumExt, 6, 4, 1, 1},
      {"No. Interior:", "", &V::NumInt, 20, true, false, &C::NumInt, 6, 6, 1, 1},
      {"Colonia:", "", &V::Colonia, 50, true, true, &C::Colonia, 7, 0, 1, 3},
      {"Delegación/ Municipio/ Demarcación Política:", "", &V::Delegacion, 50, false, false, nullptr, 7, 4, 1, 3},
      {"País:", "", &V::Pais, 50, true, true, &C::Pais, 8, 0, 1, 3},
      {"Ciudad/Población:", "", &V::Ciudad, 50, true, false, &C::Ciudad, 8, 4, 1, 3},
      {"Entidad Federativa/Estado:", "", &V::Estado, 20, true, true, &C::Estado, 9, 0, 1, 1},
      {"C.P.:", "", &V::CP, 5, true, true, &C::CP, 9, 2, 1, 1},
      {"Teléfono Particular:", kLada, &V::TelPart, 10, false, false, &C::telcasa, 9, 4, 1, 1},
      {"Ext.", kLada, &V::Extension, 6, false, false, nullptr, 9, 6, 1, 1},
      {"Celular (10 Dígitos):", "Incluir Clave Lada/Clave Internacional", &V::Telcel, 10, false, false, &C::Telcel,
       10, 0, 1, 1},
      {"Correo Electrónico:", "", &V::Email, 50, false, false, &C::Email, 10, 2, 1, 3},
      {nullptr, "", &V::Otros_Especifica, 50, false, false, nullptr, 14, 2, 0, 6},
      {"Observaciones:", "", &V::Observaciones, 100, false, false, nullptr, 15, 0, 1, 7},
  }};
  return campos;
}

// The captions are in checklist index order, the same order as kFlags.
constexpr std::array<const char*, 4> kDocumentos = {"Pasaporte o Identificación Oficial del País de Origen",
                                                    "Documento Oficial Expedido por el Instituto Nacional de Migración",
                                                    "Comprobante de Domicilio", "Otros (Especifique)"};
// kFlags[d] is the record member that stores check box d as "S" or "N".
constexpr std::array<std::string V::*, 4> kFlags = {&V::Identificacion, &V::CertificadoCons, &V::Comprobante,
                                                    &V::Otros};

// Callers return false right after this call, so only the first missing item is reported.
void falta(forms::Control& control) {
  Publico::Aviso("Falta Información...", forms::vbInformation);
  control.SetFocus();
}

}  // namespace

frm_cedula_fisica_extranjera::frm_cedula_fisica_extranjera() : MarcoCedula("frm_cedula_fisica_extranjera", 6) {
  Width(15600);
  Height(11400);
  frm_fisica.place(0, 0);
  // The grid is 18 rows by 8 columns, and rows 0 to 17 are used.
  frm_fisica.grid(18, 8);
  auto etiqueta = [&](int indice, const char* texto, int fila, int columna, int span) {
    lbl_fisica.add(indice, frm_fisica, texto).Alignment(forms::vbRightJustify).WordWrap(true).place(fila, columna, 1,
                                                                                                    span);
  };
  // Headings span all eight columns.
  auto encabezado = [&](int indice, const char* texto, int fila) {
    lbl_catalogos.add(indice, frm_fisica, texto).FontBold(true).ForeColor(kColorTitulo).place(
        fila, 0, 1, 8);
  };
  auto caja = [&](int i) {
    const Campo& c = Campos()[static_cast<std::size_t>(i)];
    // Only the box after "Otros (Especifique)" has no label; its box starts at column 2 and spans
    // 6 columns. Box labels use the box index, so box i's label is lbl_fisica[i].
    if (c.etiqueta) etiqueta(i, c.etiqueta, c.fila, c.columna, c.spanEtiqueta);
    forms::TextBox& t = txt_fisica.add(i, frm_fisica).MaxLength(c.largo).ToolTipText(c.ayuda).Locked(c.bloqueada);
    if (c.bloqueada) t.BackColor(kColorBloqueado);
    // The required range (birth country to issuing authority, boxes 3 to 8) holds no locked box,
    // so the two colours never compete.
    if (i >= kPaisNacim && i <= kAutEmisora) t.BackColor(kColorRequerido);
    if (i == kObservaciones) t.MultiLine(true);
    t.place(c.fila, c.columna + c.spanEtiqueta, 1, c.span);
  };
  // In tab order: the record date, the names, the birth date, the boxes to the e-mail,
  // "Actualizar", the checklist, the other document, the remarks, the declaration, Save, Delete.
  encabezado(0, "DOCUMENTOS REQUERIDOS", 0);
  // Label indexes 24 and 25 come after the 24 box labels, so they do not clash with them.
  etiqueta(24, "Fecha:", 1, 0, 1);
  txt_fechafisica.add(0, frm_fisica).ReadOnly(true).BackColor(kColorBloqueado).place(1, 1);
  for (int i = kNombre; i <= kApMat; ++i) caja(i);
  etiqueta(25, "Fecha Nacimiento:", 2, 0, 1);
  txt_fechafisica.add(1, frm_fisica).place(2, 1);
  for (int i = kPaisNacim; i <= kCorreo; ++i) caja(i);
  cmd_actualizar.ToolTipText("Trae Datos del Cliente").place(11, 7);
  encabezado(1, "DOCUMENTOS PREVIAMENTE COTEJADOS", 12);
  chk_fisica.add(kPasaporte, frm_fisica, kDocumentos[0]).place(13, 0, 1, 3);
  chk_fisica.add(kMigracion, frm_fisica, kDocumentos[1]).place(13, 3, 1, 3);
  chk_fisica.add(kComprobante, frm_fisica, kDocumentos[2]).place(13, 6, 1, 2);
  chk_fisica.add(kOtros, frm_fisica, kDocumentos[3]).place(14, 0, 1, 2);
  caja(kOtrosEspecifica);
  caja(kObservaciones);
  chk_benefi.place(16, 0, 1, 8);
  cmd_guardar.add(0, frm_fisica, "Guardar").ToolTipText("Guardar").place(17, 7);
  cmd_eliminar.add(0, frm_fisica, "Eliminar").ToolTipText("Eliminar").place(17, 0);
  std::vector<forms::Control*> orden = {&txt_fechafisica[0]};
  for (int i = kNombre; i <= kApMat; ++i) orden.push_back(&txt_fisica[i]);
  orden.push_back(&txt_fechafisica[1]);
  for (int i = kPaisNacim; i <= kCorreo; ++i) orden.push_back(&txt_fisica[i]);
  orden.push_back(&cmd_actualizar);
  for (int d = kPasaporte; d <= kOtros; ++d) orden.push_back(&chk_fisica[d]);
  for (forms::Control* c : {static_cast<forms::Control*>(&txt_fisica[kOtrosEspecifica]),
                            static_cast<forms::Control*>(&txt_fisica[kObservaciones]),
                            static_cast<forms::Control*>(&chk_benefi), static_cast<forms::Control*>(&cmd_guardar[0]),
                            static_cast<forms::Control*>(&cmd_eliminar[0])})
    orden.push_back(c);
  for (forms::Control* c : orden) c->TabIndex(static_cast<int>(tabOrder().size()));

  txt_fisica.GotFocus = [this](int i) { Vizavaz_var::SeleccionaTexto(txt_fisica[i]); };
  txt_fisica.KeyPress = [](int i, int& keyAscii) {
    // Control keys such as backspace (8) pass through unchanged.
    if (keyAscii < 32 || keyAscii > 255) return;
    const std::string tecla = vb::Chr(keyAscii);
    // The e-mail box gets lower case and every other box upper case.
    keyAscii = vb::Asc(i == kCorreo ? vb::LCase(tecla) : vb::UCase(tecla));
  };
  txt_fisica.Validate = core::Protegido([this](int i, bool& cancel) {
    const std::string texto = vb::Trim(txt_fisica[i].Text());
    // An empty box passes here; whether a box is required is decided by completa.
    if (texto.empty()) return;
    if (i == kTelPart || i == kTelcel) {
      // The check works on a copy: the box keeps what was typed.
      std::string copia = texto;
      if (!Publico::ValidaTelefono(copia, "")) cancel = true;
    } else if (i == kCorreo && !Publico::ValidaCorreo(texto)) {
      Publico::Aviso("Formato de Mail Incorrecto", forms::vbCritical);
      cancel = true;
    }
  });
  txt_fechafisica.GotFocus = [this](int i) {
    // Focusing the record date brings tab 0 forward.
    if (i == 0) TabCedula.Tab(0);
  };
  txt_fechafisica.Validate = [this](int i, bool&) {
    // An emptied date gets the server date when the focus leaves it.
    if (txt_fechafisica[i].ValueIsNull()) txt_fechafisica[i].Value(Publico::vg_FechaServidor);
  };
  chk_fisica.Click = [this](int d) {
    // Unticking "Otros" empties its description box; ticking it leaves the box as it was.
    if (d == kOtros && chk_fisica[d].Value() == forms::vbUnchecked) txt_fisica[kOtrosEspecifica].Text("");
  };
  cmd_actualizar.Click = core::Protegido([this] { Actualizar(); });

  Seccion(0, *this);
  Beneficiario(beneficiario);
  TerminaDiseno();
}

bool frm_cedula_fisica_extranjera::completa() {
  // The check runs from top to bottom, so the first missing box gets the focus. Only boxes 0 to 17
  // (names to C.P.) are checked, and of those, the ones flagged as not required are skipped:
  // interior number, municipality and city.
  for (int i = kNombre; i <= kCP; ++i) {
    if (Campos()[static_cast<std::size_t>(i)].requerida && vb::Trim(txt_fisica[i].Text()).empty()) {
      falta(txt_fisica[i]);
      return false;
    }
  }
  // The first three documents must be ticked. "Otros" is optional, but once ticked it needs a
  // description.
  for (int d = kPasaporte; d <= kComprobante; ++d) {
    if (chk_fisica[d].Value() == forms::vbUnchecked) {
      falta(chk_fisica[d]);
      return false;
    }
  }
  if (chk_fisica[kOtros].Value() == forms::vbChecked && vb::Trim(txt_fisica[kOtrosEspecifica].Text()).empty()) {
    falta(txt_fisica[kOtrosEspecifica]);
    return false;
  }
  if (txt_fechafisica[1].ValueIsNull()) {
    falta(txt_fechafisica[1]);
    return false;
  }
  return true;
}

void frm_cedula_fisica_extranjera::llena(V_CedulaClientes& cedula) {
  // dateOnly drops any time of day before the dates are stored.
  cedula.Fecha = txt_fechafisica[0].Value().toDate().dateOnly();
  cedula.FechaNac = txt_fechafisica[1].Value().toDate().dateOnly();
  for (int i = 0; i < static_cast<int>(Campos().size()); ++i)
    cedula.*(Campos()[static_cast<std::size_t>(i)].propiedad) = vb::Trim(txt_fisica[i].Text());
  // RazonSoc is made of the names joined by single spaces. An empty maternal surname leaves a
  // trailing space.
  cedula.RazonSoc = cedula.Nombre + " " + cedula.ApPat + " " + cedula.ApMat;
  for (int d = kPasaporte; d <= kOtros; ++d)
    cedula.*kFlags[static_cast<std::size_t>(d)] = chk_fisica[d].Value() == forms::vbChecked ? "S" : "N";
  cedula.Beneficiario = chk_benefi.Value() == forms::vbChecked ? "S" : "N";
  // The record fields this window has no box for are overwritten on every fill: the text fields
  // become empty and the copy flags become "N".
  for (auto p : {&V::LugarNac, &V::StatusMigra, &V::RFC, &V::CURP, &V::IDFiscal, &V::MotivoSinRFC}) cedula.*p = "";
  cedula.CopiaCurp = cedula.CedulaSAT = cedula.PoderLegal = cedula.CopiaRfc = "N";
  cedula.Fecha_Const = vb::Date::noDate1980();
}

void frm_cedula_fisica_extranjera::muestra(const V_CedulaClientes& cedula) {
  // This is the reverse of llena. RazonSoc and the fields blanked in llena are not shown.
  txt_fechafisica[0].Value(cedula.Fecha);
  txt_fechafisica[1].Value(cedula.FechaNac);
  for (int i = 0; i < static_cast<int>(Campos().size()); ++i)
    txt_fisica[i].Text(cedula.*(Campos()[static_cast<std::size_t>(i)].propiedad));
  for (int d = kPasaporte; d <= kOtros; ++d)
    chk_fisica[d].Value(cedula.*kFlags[static_cast<std::size_t>(d)] == "S" ? forms::vbChecked : forms::vbUnchecked);
}

void frm_cedula_fisica_extranjera::limpia() {
  // With the format 6 row, this empties every box except the locked ones (0 to 2, 9 to 12 and 14
  // to 17). It unticks documents 0 to 3.
  for (int i : datos().cajasLimpias) txt_fisica[i].Text("");
  for (int d = 0; d < datos().documentos; ++d) chk_fisica[d].Value(forms::vbUnchecked);
  // Both dates go back to the server date, not to empty.
  txt_fechafisica[0].Value(Publico::vg_FechaServidor);
  txt_fechafisica[1].Value(Publico::vg_FechaServidor);
  frm_fisica.Caption("");
}

void frm_cedula_fisica_extranjera::trae_datos_cliente(const std::string& tipo) {
  a_client& c = cliente();
  c.Trae(vm_Cliente);
  // The customer record is loaded for every kind, but the boxes are prefilled only for kind "V".
  if (tipo != "V") return;
  // The birth date is set as text in day/month/year form.
  txt_fechafisica[1].Text(vb::Format(vb::Variant(c.fech_nac), "dd/mm/yyyy"));
  for (int i = 0; i < static_cast<int>(Campos().size()); ++i) {
    const Campo& campo = Campos()[static_cast<std::size_t>(i)];
    // Boxes without a prefill member, such as nationality or the document type, keep what they
    // hold.
    if (campo.prellena) txt_fisica[i].Text(c.*campo.prellena);
  }
}
