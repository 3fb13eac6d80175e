/*
 * Builds the legal representative's section on tab kPestana of any identification window and
 * implements its SeccionCedula side. The constructor filters the full box list by the window's
 * differences (Apoderado(formato)) into cajas_, and the documents into documentos_. A column's
 * position in these vectors is its index in txt_apoderado (and lbl_apoderado) or chk_apoderado, so
 * caja() and documento() turn a column into a control index. dispone lays the controls on the grid
 * and conecta wires their events; completa, llena, muestra and limpia then use the same index
 * mapping. Carga loads row "A" through the frame's shared record object.
 */
#include "identification/seccion_apoderado.h"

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

// One possible box: the record column it edits, its label and its maximum length.
struct Campo {
  std::string V::*propiedad;
  const char* etiqueta;  // nullptr: the window's own wording, or the "Otros" box above it
  int largo;
};

// Every box a representative section may have, in tab order.
const std::vector<Campo>& Campos() {
  // The order here becomes the index order of the boxes after filtering, and with it the tab
  // order.
  static const std::vector<Campo> campos = {
      {&V::Nombre, nullptr, 34},
      {&V::ApPat, "Ap. Paterno:", 33},
      {&V::ApMat, "Ap. Materno:", 33},
      {&V::LugarNac, "Lugar de Nacimiento:", 30},
      {&V::Nacionalidad, "Nacionalidad:", 30},
      {&V::StatusMigra, "Calidad Migratoria:", 30},
      {&V::RFC, "R.F.C.:", 15},
      {&V::CURP, "CURP:", 30},
      {&V::TipoDoc, nullptr, 30},
      {&V::NumFolio, "Número o Folio:", 30},
      {&V::AutEmisora, "Autoridad Emisora de la Identificación:", 50},
      {&V::TelPart, "Teléfono Particular:", 10},
      {&V::Extension, "Ext.:", 6},
      {&V::Email, "Correo Electrónico:", 50},
      {&V::Otros_Especifica, nullptr, 50},
      {&V::MotivoSinRFC, "Manifiesto bajo protesta de decir la verdad que no cuento con RFC debido a que:", 50},
      {&V::Observaciones, "Observaciones:", 100},
  };
  return campos;
}

// A linear search; a column absent from the list throws std::logic_error.
const Campo& campo(std::string V::*propiedad) {
  for (const Campo& c : Campos())
    if (c.propiedad == propiedad) return c;
  throw std::logic_error("columna sin caja de apoderado");
}

// The labels that carry no box's index.
enum EtiquetaApoderado : int { kEtiquetaFechaNac = 20, kEtiquetaDocumentos };

// The grid of the section's frame: label, box, label, box, label, box.
constexpr int kColumnas = 6;
// The checklist heading sits on row 6, so the documents start on row 7.
constexpr int kFilaCotejados = 6;

// Shared by all of completa's checks: one message, then the focus on the gap.
void falta(forms::Control& control) {
  Publico::Aviso("Falta Información...", forms::vbInformation);
  control.SetFocus();
}

}  // namespace

SeccionApoderado::SeccionApoderado(MarcoCedula& ventana)
    : frm_apoderado{ventana.TabCedula.page(kPestana), "frm_apoderado"},
      lbl_apoderado{&ventana, "lbl_apoderado"},
      txt_apoderado{&ventana, "txt_apoderado"},
      txt_fecapoderado{frm_apoderado, "txt_fecapoderado"},
      chk_apoderado{&ventana, "chk_apoderado"},
      ventana_(ventana),
      diferencias_(identification::Apoderado(ventana.datos().formato)) {
  // Of the 17 entries, the migratory box is kept only with migratoria and the three contact boxes
  // only with contacto; with neither, 13 boxes remain and Observaciones is index 12.
  for (const Campo& c : Campos()) {
    if (c.propiedad == &V::StatusMigra && !diferencias_.migratoria) continue;
    if ((c.propiedad == &V::TelPart || c.propiedad == &V::Extension || c.propiedad == &V::Email) &&
        !diferencias_.contacto)
      continue;
    cajas_.push_back(c.propiedad);
  }
  // Four fixed documents, then the optional proof of address, then CURP, RFC and "Otros": 7 or 8
  // entries, with the RFC copy at index 5 or 6.
  documentos_ = {&V::CertificadoCons, &V::Identificacion, &V::CedulaSAT, &V::PoderLegal};
  if (diferencias_.comprobante) documentos_.push_back(&V::Comprobante);
  for (auto p : {&V::CopiaCurp, &V::CopiaRfc, &V::Otros}) documentos_.push_back(p);
  dispone();
  conecta();
}

// Returns -1 for a column this window has no box for.
int SeccionApoderado::caja(std::string V::*propiedad) const {
  const auto i = std::find(cajas_.begin(), cajas_.end(), propiedad);
  return i == cajas_.end() ? -1 : static_cast<int>(i - cajas_.begin());
}

int SeccionApoderado::documento(std::string V::*propiedad) const {
  const auto i = std::find(documentos_.begin(), documentos_.end(), propiedad);
  return i == documentos_.end() ? -1 : static_cast<int>(i - documentos_.begin());
}

void SeccionApoderado::dispone() {
  frm_apoderado.place(0, 0);
  frm_apoderado.grid(15, kColumnas);
  // A label takes its box's index; the two fixed labels use 20 and 21, above the highest box
  // index, 16.
  auto etiqueta = [&](int indice, const char* texto, int fila, int columna, int span) {
    lbl_apoderado.add(indice, frm_apoderado, texto)
        .Alignment(forms::vbRightJustify)
        .WordWrap(true)
        .place(fila, columna, 1, span);
  };
  // Where each box stands: its row, its label's column and span, its own column and span.
  auto pon = [&](std::string V::*propiedad, int fila, int columna, int spanEtiqueta, int span) {
    const int i = caja(propiedad);
    // A box the window has no column for gets neither a label nor a place, and its grid cells stay
    // empty.
    if (i < 0) return;
    const Campo& c = campo(propiedad);
    const char* texto = c.etiqueta;
    if (propiedad == &V::Nombre) texto = diferencias_.etiquetaNombre;
    if (propiedad == &V::TipoDoc) texto = diferencias_.etiquetaTipoDoc;
    if (texto) etiqueta(i, texto, fila, columna, spanEtiqueta);
    forms::TextBox& t = txt_apoderado.add(i, frm_apoderado).MaxLength(c.largo);
    if (propiedad == &V::Observaciones) t.MultiLine(true);
    // With a label, the box starts after it; for example, ApPat's label goes to column 2 and its
    // box to column 3.
    const int desde = texto ? columna + spanEtiqueta : columna;
    t.place(fila, desde, 1, span);
  };
  // In tab order: the names, the birth date, the rest of the boxes, the checklist, the last three.
  pon(&V::Nombre, 0, 0, 1, 1);
  pon(&V::ApPat, 0, 2, 1, 1);
  pon(&V::ApMat, 0, 4, 1, 1);
  etiqueta(kEtiquetaFechaNac, "Fecha de Nacimiento:", 1, 0, 1);
  // The birth date is not in cajas_, so it is placed here with a fixed label.
  txt_fecapoderado.place(1, 1);
  pon(&V::LugarNac, 1, 2, 1, 1);
  pon(&V::Nacionalidad, 1, 4, 1, 1);
  pon(&V::StatusMigra, 2, 0, 1, 1);
  pon(&V::RFC, 2, 2, 1, 1);
  pon(&V::CURP, 2, 4, 1, 1);
  // The document-type label spans three columns, and its box takes the other three.
  pon(&V::TipoDoc, 3, 0, 3, 3);
  pon(&V::NumFolio, 4, 0, 1, 1);
  pon(&V::AutEmisora, 4, 2, 1, 3);
  pon(&V::TelPart, 5, 0, 1, 1);
  pon(&V::Extension, 5, 2, 1, 1);
  pon(&V::Email, 5, 4, 1, 1);
  lbl_apoderado.add(kEtiquetaDocumentos, frm_apoderado, "DOCUMENTOS PREVIAMENTE COTEJADOS")
      .FontBold(true)
      .ForeColor(kColorTitulo)
      .place(kFilaCotejados, 0, 1, kColumnas);
  // Two columns: the constitution, the SAT certificate, the proof of address (the trust: the
  // CURP) and "Otros" on the left, the others on the right.
  int izquierda = 0, derecha = 0;
  // Places are computed for every document, in documentos_ order, each going to the next free row
  // of its column.
  std::vector<std::pair<int, int>> lugares(documentos_.size());
  for (std::size_t d = 0; d < documentos_.size(); ++d) {
    const auto p = documentos_[d];
    // With the proof of address, the left column gets rows 7 to 10 and so does the right; without
    // it, CURP moves to the left, and the left has 4 rows against 3 on the right.
    const bool aLaIzquierda = p == &V::CertificadoCons || p == &V::CedulaSAT || p == &V::Comprobante ||
                              p == &V::Otros || (p == &V::CopiaCurp && !diferencias_.comprobante);
    lugares[d] = aLaIzquierda ? std::pair{kFilaCotejados + 1 + izquierda++, 0}
                              : std::pair{kFilaCotejados + 1 + derecha++, 3};
  }
  // Check boxes are created in the window's order, each under its documentos_ index and at that
  // index's place.
  for (int d : diferencias_.ordenDocumentos) {
    const auto [fila, columna] = lugares[static_cast<std::size_t>(d)];
    chk_apoderado.add(d, frm_apoderado, diferencias_.documentos[static_cast<std::size_t>(d)]).place(fila, columna, 1, 3);
  }
  // Both layouts give 4 rows on the longer side, so this is row 11.
  const int fila = kFilaCotejados + 1 + std::max(izquierda, derecha);
  // No label and label span 0, so the box starts at column 0.
  pon(&V::Otros_Especifica, fila, 0, 0, 3);
  // Placed by hand because the statement's label and its box stand on different rows.
  etiqueta(caja(&V::MotivoSinRFC), campo(&V::MotivoSinRFC).etiqueta, fila, 3, 3);
  txt_apoderado.add(caja(&V::MotivoSinRFC), frm_apoderado).MaxLength(50).place(fila + 1, 3, 1, 3);
  // Row 13, with the buttons on row 14, the last of the 15 grid rows.
  pon(&V::Observaciones, fila + 2, 0, 1, 5);
  // The boxes a save requires are shaded.
  for (auto p : {&V::Nombre, &V::ApPat, &V::ApMat, &V::TipoDoc, &V::NumFolio, &V::AutEmisora})
    txt_apoderado[caja(p)].BackColor(kColorRequerido);
  // Guarded because without contact boxes caja() would return -1.
  if (diferencias_.contacto)
    for (auto p : {&V::TelPart, &V::Extension})
      txt_apoderado[caja(p)].ToolTipText("Incluir Clavee Lada/Clave Internacional");
  // Created under kPestana so the frame's handlers route them to Guardar and Eliminar with this
  // tab's index.
  ventana_.cmd_guardar.add(kPestana, frm_apoderado, "Guardar").ToolTipText("Guardar").place(fila + 3, 5);
  ventana_.cmd_eliminar.add(kPestana, frm_apoderado, "Eliminar").ToolTipText("Eliminar").place(fila + 3, 0);
}

// Walks the boxes in index order, putting the checklist before the "Otros" box and the birth date
// after the mother's surname, then Save and Delete.
void SeccionApoderado::OrdenaTabulacion() {
  std::vector<forms::Control*> orden;
  for (int i = 0; i < static_cast<int>(cajas_.size()); ++i) {
    if (cajas_[static_cast<std::size_t>(i)] == &V::Otros_Especifica)
      for (int d : diferencias_.ordenDocumentos) orden.push_back(&chk_apoderado[d]);
    orden.push_back(&txt_apoderado[i]);
    if (cajas_[static_cast<std::size_t>(i)] == &V::ApMat) orden.push_back(&txt_fecapoderado);
  }
  orden.push_back(&ventana_.cmd_guardar[kPestana]);
  orden.push_back(&ventana_.cmd_eliminar[kPestana]);
  // The size is read again for each control, so each one gets the index one past the end at that
  // moment.
  for (forms::Control* c : orden) c->TabIndex(static_cast<int>(ventana_.tabOrder().size()));
}

void SeccionApoderado::conecta() {
  // The indexes are looked up once; a missing box gives -1, which never matches an event index.
  const int correo = caja(&V::Email);
  const int telefono = caja(&V::TelPart);
  const int rfc = caja(&V::RFC);
  txt_apoderado.GotFocus = [this](int i) {
    Vizavaz_var::SeleccionaTexto(txt_apoderado[i]);
    // Focusing the first box, as after a failed check, brings this tab forward.
    if (i == 0) ventana_.TabCedula.Tab(kPestana);
  };
  txt_apoderado.KeyPress = [correo](int i, int& keyAscii) {
    // Control characters and codes above 255 pass unchanged; for example, "a" becomes "A"
    // everywhere except in the e-mail box, where letters are lowercased.
    if (keyAscii < 32 || keyAscii > 255) return;
    const std::string tecla = vb::Chr(keyAscii);
    keyAscii = vb::Asc(i == correo ? vb::LCase(tecla) : vb::UCase(tecla));
  };
  // Setting cancel keeps the focus in the box; an empty RFC, phone or e-mail passes.
  txt_apoderado.Validate = core::Protegido([this, correo, telefono, rfc](int i, bool& cancel) {
    const std::string texto = txt_apoderado[i].Text();
    if (i == rfc) {
      if (!texto.empty() && !Publico::ValidaRFC(texto)) cancel = true;
    } else if (i == telefono) {
      std::string copia = vb::Trim(texto);
      if (!copia.empty() && !Publico::ValidaTelefono(copia, "")) cancel = true;
    } else if (i == correo) {
      const std::string direccion = vb::Trim(texto);
      if (!direccion.empty() && !Publico::ValidaCorreo(direccion)) {
        Publico::Aviso("Formato de Mail Incorrecto", forms::vbCritical);
        cancel = true;
      }
    }
  });
  txt_fecapoderado.Validate = [this](bool&) {
    // An empty date is replaced by the server date when the box is left.
    if (txt_fecapoderado.ValueIsNull()) txt_fecapoderado.Value(Publico::vg_FechaServidor);
  };
  chk_apoderado.Click = [this](int d) {
    // Ticking the RFC copy empties the no-RFC statement, because the statement is only needed
    // without it.
    if (d == documento(&V::CopiaRfc) && chk_apoderado[d].Value() == forms::vbChecked)
      txt_apoderado[caja(&V::MotivoSinRFC)].Text("");
  };
}

// Checks in the order below: the required boxes, the birth date, every document before the RFC
// copy, then the statement and the "Otros" detail.
bool SeccionApoderado::completa() {
  for (auto p : {&V::Nombre, &V::ApPat, &V::ApMat, &V::TipoDoc, &V::NumFolio, &V::AutEmisora}) {
    forms::TextBox& t = txt_apoderado[caja(p)];
    if (vb::Trim(t.Text()).empty()) {
      falta(t);
      return false;
    }
  }
  if (txt_fecapoderado.ValueIsNull()) {
    falta(txt_fecapoderado);
    return false;
  }
  const int rfc = documento(&V::CopiaRfc);
  // Every document indexed before the RFC copy must be ticked; with the proof of address, indexes
  // 0 to 5.
  for (int d = 0; d < rfc; ++d) {
    if (chk_apoderado[d].Value() == forms::vbUnchecked) {
      falta(chk_apoderado[d]);
      return false;
    }
  }
  forms::TextBox& motivo = txt_apoderado[caja(&V::MotivoSinRFC)];
  // Without the RFC copy ticked, the statement must be filled in.
  if (chk_apoderado[rfc].Value() == forms::vbUnchecked && vb::Trim(motivo.Text()).empty()) {
    falta(motivo);
    return false;
  }
  forms::TextBox& especifica = txt_apoderado[caja(&V::Otros_Especifica)];
  // A ticked "Otros" needs the box that says what it is.
  if (chk_apoderado[documento(&V::Otros)].Value() == forms::vbChecked && vb::Trim(especifica.Text()).empty()) {
    falta(especifica);
    return false;
  }
  return true;
}

void SeccionApoderado::llena(V_CedulaClientes& cedula) {
  // What a representative has no use for is written empty, so nothing of another row loaded
  // before reaches the table.
  for (auto p : {&V::StatusMigra, &V::TelPart, &V::Extension, &V::Email, &V::PaisNacim, &V::IDFiscal, &V::Actividad,
                 &V::Calle, &V::NumExt, &V::NumInt, &V::Colonia, &V::Delegacion, &V::Pais, &V::Ciudad, &V::Estado,
                 &V::CP, &V::Telcel})
    cedula.*p = "";
  // Written before the document loop, which replaces it when the window has the proof of address.
  cedula.Comprobante = "N";
  // The record date is the server date on every save.
  cedula.Fecha = Publico::vg_FechaServidor.dateOnly();
  // completa has already refused a null date, so the value can be read here.
  cedula.FechaNac = txt_fecapoderado.Value().toDate().dateOnly();
  for (std::size_t i = 0; i < cajas_.size(); ++i) cedula.*cajas_[i] = vb::Trim(txt_apoderado[static_cast<int>(i)].Text());
  // For example, "ANA", "LOPEZ" and "RUIZ" give "ANA LOPEZ RUIZ".
  cedula.RazonSoc = cedula.Nombre + " " + cedula.ApPat + " " + cedula.ApMat;
  for (std::size_t d = 0; d < documentos_.size(); ++d)
    cedula.*documentos_[d] = chk_apoderado[static_cast<int>(d)].Value() == forms::vbChecked ? "S" : "N";
  // The representative has no incorporation date, so a fixed no-date value is written.
  cedula.Fecha_Const = vb::Date::noDate1980();
  cedula.Beneficiario = "N";
}

void SeccionApoderado::muestra(const V_CedulaClientes& cedula) {
  // The date is set first, then the boxes.
  txt_fecapoderado.Value(cedula.FechaNac);
  for (std::size_t i = 0; i < cajas_.size(); ++i) txt_apoderado[static_cast<int>(i)].Text(cedula.*cajas_[i]);
  // After the boxes: a ticked "RFC" empties the statement as it loads.
  for (std::size_t d = 0; d < documentos_.size(); ++d)
    chk_apoderado[static_cast<int>(d)].Value(cedula.*documentos_[d] == "S" ? forms::vbChecked : forms::vbUnchecked);
}

void SeccionApoderado::limpia() {
  for (std::size_t i = 0; i < cajas_.size(); ++i) txt_apoderado[static_cast<int>(i)].Text("");
  for (std::size_t d = 0; d < documentos_.size(); ++d) chk_apoderado[static_cast<int>(d)].Value(forms::vbUnchecked);
  // Clearing resets the birth date to the server date, not to null.
  txt_fecapoderado.Value(Publico::vg_FechaServidor);
  frm_apoderado.Caption("");
}

void SeccionApoderado::Carga() {
  V_CedulaClientes& cedula = ventana_.cedula();
  // Overwrites the frame's shared record object with row "A"; when none exists, the section is
  // cleared instead.
  if (!cedula.Trae(ventana_.vm_numope, "A")) {
    limpia();
    return;
  }
  muestra(cedula);
  frm_apoderado.Caption("Existe");
  // Print becomes visible when any loaded row exists, not only the principal one.
  ventana_.SSRibbon1[1].Visible(true);
}

}  // namespace identification
