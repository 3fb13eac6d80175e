#pragma once
// The six identification formats and what each format's window does differently: the format
// chooser offers the formats by the customer's person type and hands the chosen window its row
// kind; the window frame (marco_cedula.h) takes its captions, sections, refusals, boxes and
// report from the window's row; the beneficial owner section (seccion_beneficiario.h) takes the
// points in which its four windows differ.
#include <cstdint>
#include <string>
#include <vector>

namespace identification {

// One format as the chooser offers it.
struct Formato {
  std::int16_t numero;         // TipoFormato, the list entry's item data
  const char* entrada;         // the list entry, shown in upper case
  const char* personas;        // the customer person types it is offered to
  const char* tipo;            // the row kind handed to the window; nullptr: the customer's person type
  const char* nombreCorto;     // its name in the chooser's duplicate-format refusal
};

// Formats 1 to 6, in that order.
const std::vector<Formato>& Formatos();
// The format `numero`, or nullptr outside 1 to 6.
const Formato* BuscaFormato(int numero);

// What the frame does for one window.
struct VentanaCedula {
  std::int16_t formato;             // written as TipoFormato of the principal row
  const char* tipo;                 // the principal row's kind
  const char* ventana;              // the window's name
  const char* titulo;               // its caption
  std::vector<const char*> pestanas;  // tab captions; tab 0 is the principal section
  int pestanaApoderado;             // the representative's tab; -1 none
  int pestanaBeneficiario;          // the beneficial owner's tab; -1 none
  const char* marco;                // the principal frame, its text array and date boxes
  const char* cajas;
  const char* fechas;
  int numeroFechas;
  bool actualiza;                   // has the Refill button "Actualizar"
  const char* dependientes;         // kinds whose rows refuse the principal Delete, in order
  const char* rechazoEliminar;      // that refusal
  bool ocultaImprimirAlEliminar;    // the principal Delete hides Print
  std::vector<int> cajasLimpias;    // the principal boxes the section's Clear empties
  int documentos;                   // the principal checklist boxes the Clear unticks (0..n-1)
  int correo;                       // the principal e-mail box (lower case); -1 none
  std::vector<int> telefonos;       // the principal phone boxes checked on leaving
  const char* plantilla;            // the report template under the reports root
  const char* tituloReporte;        // the preview's title
};

// The window of format `formato` (1 to 6); std::out_of_range outside.
const VentanaCedula& Ventana(int formato);

// Where the beneficial owner section differs between its four windows.
struct BeneficiarioVentana {
  std::int16_t formato;
  int pestana;                  // its tab, and the index of its Save and Delete
  int blancos;                  // blanks before "(Requisitar Información)" in the declaration box
  bool pideCurp;                // the "CURP" copy is required on Save
  bool prellenaAlEliminar;      // after Delete: refilled from the customer, declaration kept
  bool fechaSeleccionaSiempre;  // date 0 selects the tab even when it is disabled
  bool coloniaAlFinal;          // the colonia box comes last in the tab order
};

// The beneficial owner section of format `formato` (1, 2, 5 or 6); std::out_of_range otherwise.
const BeneficiarioVentana& Beneficiario(int formato);

// Where the legal representative section differs between its four windows (formats 1 to 4).
struct ApoderadoVentana {
  std::int16_t formato;
  int cajas;                             // text boxes of txt_apoderado (0 to cajas - 1)
  const char* etiquetaNombre;            // label of the given-names box
  const char* etiquetaTipoDoc;           // label of the document-type box
  std::vector<const char*> documentos;   // the checklist's captions by index
  bool comprobante;                      // the checklist has the proof of address
  bool migratoria;                       // has the migratory status box
  bool contacto;                         // has phone, extension and e-mail (typed, checked)
  std::vector<int> ordenDocumentos;      // the checklist in the tab order
};

// The legal representative section of format `formato` (1 to 4); std::out_of_range otherwise.
const ApoderadoVentana& Apoderado(int formato);

// The declaration box's caption with `blancos` blanks before its second part.
std::string LeyendaBeneficiario(int blancos);

}  // namespace identification
