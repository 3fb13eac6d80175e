#pragma once
// The fields of a person section, shared by the natural person's principal section and every
// beneficial owner section: 27 text boxes (0 to 26), two date boxes (0 the record date, 1 the
// birth date) and a checklist of five collated documents, each tied to a column of the
// identification record. The section's window declares the control arrays; the functions here
// lay them out, show a row in them, fill a record from them, prefill them from the customer
// record, clear them and check them before a save.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "customers/a_client.h"
#include "identification/v_cedulaclientes.h"
#include "platform/forms/array.h"
#include "platform/forms/forms.h"

namespace identification {

// 0x00BBGGRR, as the controls take their colours.
constexpr std::int32_t RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }
// Locked boxes and read-only date boxes.
inline constexpr std::int32_t kColorBloqueado = RGB(243, 220, 226);
// Boxes a save requires.
inline constexpr std::int32_t kColorRequerido = RGB(180, 214, 254);
// The headings "DOCUMENTOS REQUERIDOS" and "DOCUMENTOS PREVIAMENTE COTEJADOS".
inline constexpr std::int32_t kColorTitulo = RGB(0, 0, 192);

// The boxes by index.
enum CajaPersona : int {
  kNombre = 0, kApPat, kApMat, kPaisNacim, kNacionalidad, kRfc, kCurp, kActividad, kTipoDoc, kNumFolio,
  kAutEmisora, kCalle, kNumExt, kNumInt, kColonia, kDelegacion, kPais, kCiudad, kEstado, kCP,
  kTelPart, kExtension, kTelcel, kCorreo, kOtrosEspecifica, kMotivoSinRfc, kObservaciones,
};
// The checklist by index.
enum DocumentoPersona : int { kIdentificacion = 0, kCopiaCurp, kComprobante, kCopiaRfc, kOtros };
// The date boxes by index.
enum FechaPersona : int { kFechaRegistro = 0, kFechaNacimiento };
// The labels' indexes in the section's label array: a box's label carries the box's index; then
// these.
enum EtiquetaPersona : int { kEtiquetaFecha = 27, kEtiquetaNacimiento, kRequeridos, kCotejados };

struct CampoPersona {
  const char* etiqueta;  // nullptr: the box stands beside its check box
  const char* ayuda;     // tooltip
  std::string V_CedulaClientes::*propiedad;
  int largo;             // what may be typed
};
const std::array<CampoPersona, 27>& CamposPersona();

// The boxes a save requires: 0 to 19 but RFC, CURP, the interior number and the municipality.
const std::vector<int>& CajasRequeridas();

// The controls of one person section.
struct SeccionPersona {
  forms::Frame& marco;
  forms::ControlArray<forms::Label>& etiquetas;
  forms::ControlArray<forms::TextBox>& cajas;
  forms::ControlArray<forms::DateBox>& fechas;
  forms::ControlArray<forms::CheckBox>& documentos;
};

// Creates the section's labels, boxes and checklist on its frame, in the tab order date 0, boxes
// 0 to 2, date 1, boxes 3 to 23, the checklist, boxes 24 to 26, and lays them out on the frame's
// grid of 19 rows and 8 columns: the headings on rows 0 and 12, the record date read-only. Rows
// 17 and 18 are left to the window (the declaration box, Delete and Save), and the last column
// of row 12 (the Refill button).
void DisponePersona(const SeccionPersona& s);

// The field handlers: the whole text selected on entry; letters typed in capitals, in the
// e-mail box `correo` in small letters; on leaving a phone box of `telefonos`, the e-mail box or
// (when `rfc` is not -1) the RFC box, its check, the focus kept there until the text passes or is
// emptied; a date box left without a date takes the server's date; ticking "RFC" empties the
// no-RFC statement, unticking "Otros (Especifique)" its specification.
void ConectaPersona(const SeccionPersona& s, const std::vector<int>& telefonos, int correo, int rfc);

// The row on screen: the dates, then boxes 0 to 26 as the record holds them, then each document
// ticked when its flag is "S" (their Click handlers run).
void MuestraPersona(const SeccionPersona& s, const V_CedulaClientes& cedula);
// The section's values into the record: the dates as their day, the boxes' texts trimmed,
// RazonSoc the three trimmed name parts joined by blanks, the documents "S" or "N", and the
// fixed values of a person row (LugarNac, StatusMigra, IDFiscal empty; CertificadoCons, CedulaSAT,
// PoderLegal "N"; Fecha_Const 01/01/1980). The key, the format, CveCli and Beneficiario are the
// caller's.
void LlenaPersona(const SeccionPersona& s, V_CedulaClientes& cedula);
// The customer's data into the boxes that come from the customer record (names, countries, RFC,
// profession, address, phones, e-mail) and the birth date; nothing else changes.
void PrellenaPersona(const SeccionPersona& s, const a_client& cliente);
// Empties `cajas`, unticks documents 0 to `documentos` - 1 and sets both dates to the server's
// date.
void LimpiaPersona(const SeccionPersona& s, const std::vector<int>& cajas, int documentos);
// The save checks in order: the required boxes, documents 0, 1 (when `pideCurp`) and 2 ticked,
// the no-RFC statement when "RFC" is unticked, the specification when "Otros (Especifique)" is
// ticked, a birth date. The first gap shows "Falta Información..." and takes the focus; False.
bool PersonaCompleta(const SeccionPersona& s, bool pideCurp);

}  // namespace identification
