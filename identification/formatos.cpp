/*
 * Static tables for the six identification formats: the chooser's entries, each format's window
 * settings, and where the beneficial owner and legal representative sections differ. Each table is
 * a function-local static built on the first call and returned by reference, so the references
 * stay valid for the rest of the program. Lookups scan by format number. BuscaFormato answers
 * nullptr for an unknown number, while Ventana, Beneficiario and Apoderado throw
 * std::out_of_range. LeyendaBeneficiario builds the declaration caption, padded by the blank count
 * of a BeneficiarioVentana row.
 */
#include "identification/formatos.h"

#include <stdexcept>

namespace identification {

// The chooser walks this list in order, so its entries appear as formats 1 to 6. Each character of
// personas is one customer person type the format is offered to: "FE" offers formats 5 and 6 to
// both "F" and "E" customers. Format 1's null tipo makes the chooser hand over the customer's own
// person type.
const std::vector<Formato>& Formatos() {
  // The initializer is positional, so each row's values must follow the field order of Formato:
  // numero, entrada, personas, tipo, nombreCorto.
  static const std::vector<Formato> formatos = {
      {1, "Persona Moral Mexicana o Extranjera", "M", nullptr, "Persona Moral Mexicana o Extranjera"},
      {2, "Embajada, Consulado u Organismo Internacional", "M", "E", "Embajada, Consulado u Org. Internacional"},
      {3, "Personal Moral Mexicana de Derecho Público", "M", "P", "Persona Moral de Derecho Público"},
      {4, "Fideicomiso", "M", "I", "Fideicomiso"},
      {5, "Persona Física Mexicana o Extranjera Residente", "FE", "F", "Persona Física Mexicana o Extranjera"},
      {6, "Persona Física Extranjera Visitante", "FE", "V", "Persona Física Extranjera Visitante"},
  };
  return formatos;
}

// The pointer refers into the static list and stays valid. A number such as 0 (no chooser
// selection) or a stored format outside 1 to 6 gives nullptr, which each caller handles itself.
const Formato* BuscaFormato(int numero) {
  for (const Formato& f : Formatos())
    if (f.numero == numero) return &f;
  return nullptr;
}

// The rows are positional aggregates in VentanaCedula's field order. Row 1, for example, has the
// representative on tab 1, the beneficial owner on tab 2, three date boxes and dependents "AB".
// Rows 5 and 6 have no representative (-1) and put the beneficial owner on tab 1. For format 6,
// correo 21 and telefonos {18, 20} are the e-mail, home phone and mobile boxes of that window's
// field table.
const VentanaCedula& Ventana(int formato) {
  static const std::vector<VentanaCedula> ventanas = {
      {1, "M", "frm_cedula_moral", "Cédula de Clientes Persona Moral Mexicana o Extranjera",
       {"Persona Moral Mexicana o Extranjera", "Apoderado Legal", "Beneficiario"}, 1, 2,
       "frm_moral", "txt_moral", "txt_fechamoral", 3, true, "AB",
       "Para Poder Eliminar el Registro debe primero Eliminar su Apoderado Legal y Beneficiario", true,
       {1, 3, 4, 5, 10, 15, 16, 17}, 0, 17, {15},
       "\\Zentrolia\\Cedula Cliente Persona Moral.rpt", "Cédula de Clientes"},
      {2, "E", "frm_cedula_orginternacional", "Cédula de Clientes Embajada, Consulado u Org. Internacional",
       {"Embajada, Consulado u Org. Internacional", "Apoderado Legal", "Beneficiario"}, 1, 2,
       "frm_embajada", "txt_embajada", "txt_fechaembajada", 2, true, "AB",
       "Para Poder Eliminar el Registro debe primero Eliminar su Apoderado Legal y Beneficiario", true,
       {6, 11, 12, 13}, 0, 13, {11},
       "\\Zentrolia\\Cedula Cliente Embajada.rpt", "Cédula de Clientes Embajada"},
      {3, "P", "frm_cedula_moral_publico", "Cédula de Clientes Persona Moral de Derecho Público",
       {"Personal Moral de Derecho Público", "Apoderado Legal"}, 1, -1,
       "frm_publico", "txt_moral", "txt_fechamoral", 2, true, "A",
       "Para Poder Eliminar el Registro debe primero Eliminar su Apoderado Legal", true,
       {6, 12}, 0, 13, {11},
       "\\Zentrolia\\Cedula Cliente Moral Derecho Publico.rpt", "Cédula de Clientes Persona Moral de Derecho Público"},
      {4, "I", "frm_cedula_fideicomiso", "Cédula de Clientes Fideicomiso",
       {"Fideicomiso", "Apoderado Legal"}, 1, -1,
       "frm_fideicomiso", "txt_fideicomiso", "txt_fechafide", 1, false, "A",
       "Para Poder Eliminar el Registro debe primero Eliminar su Apoderado Legal", true,
       {1}, 0, -1, {},
       "\\Zentrolia\\Cedula Cliente Fideicomiso.rpt", "Cédula de Clientes Persona Moral Fideicomiso"},
      {5, "F", "frm_cedula_fisica", "Cédula de Clientes Persona Física",
       {"Persona Física", "Beneficiario"}, -1, 1,
       "frm_fisica", "txt_fisica", "txt_fechafisica", 2, true, "B",
       "Para Poder Eliminar el Registro debe primero Eliminar su Beneficiario", false,
       {3, 4, 6, 7, 8, 9, 10, 15, 20, 21, 22, 23, 24, 25, 26}, 5, 23, {20, 22},
       "\\Zentrolia\\Cedula Cliente Persona Fisica.rpt", "Cédula de Clientes Persona Física"},
      {6, "V", "frm_cedula_fisica_extranjera", "Cédula de Clientes Persona Física Extranjera",
       {"Pers. Física Extranjera Visitante", "Beneficiario"}, -1, 1,
       "frm_fisica", "txt_fisica", "txt_fechafisica", 2, true, "B",
       "Para Poder Eliminar el Registro debe primero Eliminar su Beneficiario", false,
       {3, 4, 5, 6, 7, 8, 13, 18, 19, 20, 21, 22, 23}, 4, 21, {18, 20},
       "\\Zentrolia\\Cedula Cliente Fisica Extrajera Visitante.rpt",
       "Cédula de Clientes Persona Física Extranjera con residencia visitante"},
  };
  // The returned reference points into the static vector, not to a copy.
  for (const VentanaCedula& v : ventanas)
    if (v.formato == formato) return v;
  // The message carries the requested number.
  throw std::out_of_range("No hay ventana de cédula para el formato " + std::to_string(formato));
}

// Only formats 5, 6, 1 and 2 have a row; the lookup does not depend on their order. Each pestana
// matches that format's pestanaBeneficiario in Ventana (1 for 5 and 6, 2 for 1 and 2). Each
// blancos is the padding given to LeyendaBeneficiario, and the format 5 window passes the same 17.
const BeneficiarioVentana& Beneficiario(int formato) {
  static const std::vector<BeneficiarioVentana> secciones = {
      {5, 1, 17, false, false, false, false},
      {6, 1, 17, true, false, false, true},
      {1, 2, 22, true, true, false, false},
      {2, 2, 22, true, true, true, false},
  };
  for (const BeneficiarioVentana& b : secciones)
    if (b.formato == formato) return b;
  throw std::out_of_range("El formato " + std::to_string(formato) + " no tiene beneficiario");
}

// The shared captions are pointers to the same literals in several rows. In formats 1 to 3 the
// eight documents are indexed 0 to 7, with RFC at 6 and "Otros" at 7, so the order
// {0,1,2,3,4,5,7,6} tabs to "Otros" before RFC. Format 4 has no proof of address (comprobante
// false), so it has seven documents, "Otros" is already last at 6, and the order is straight.
const ApoderadoVentana& Apoderado(int formato) {
  static constexpr const char* kNombreApoderado = "Nombre del Apoderado Legal o Representante (Sin Abreviatura)";
  static constexpr const char* kTipoDocApoderado =
      "Tipo de Documento de Identificación Oficial del Apoderado o Representante Emitida por Autoridad Local o "
      "Federal:";
  static constexpr const char* kSat = "Cédula de Identificación Fical Expedida por el SAT";
  static constexpr const char* kPoder = "Poder del Representante Legal";
  static constexpr const char* kComprobante = "Comprobante de Domicilio con Antigüedad No mayor a 3 meses";
  static const std::vector<ApoderadoVentana> secciones = {
      {1, 14, kNombreApoderado, kTipoDocApoderado,
       {"Acta Constitutiva Inscrita en el Registro Público de la Propiedad",
        "Identificación Oficial del Representante Legal", kSat, kPoder, kComprobante, "CURP", "RFC",
        "Otros (Especifique)"},
       true, true, false, {0, 1, 2, 3, 4, 5, 7, 6}},
      {2, 14, kNombreApoderado, kTipoDocApoderado,
       {"Documento que comprueba su constitución, Representación o Establicimiento en nuestro País (Ejem. "
        "Certificado de Matrícula Consular)",
        "Identificación Oficial del Apoderado Legal", kSat, kPoder, kComprobante, "CURP", "RFC",
        "Otros (Especifique)"},
       true, true, false, {0, 1, 2, 3, 4, 5, 7, 6}},
      {3, 13, "Nombre Completo del Funcionario o Servidor Público:",
       "Tipo de Documento de Identificación Oficial Emitida por Autoridad Local o Federal:",
       {"Documento que Sirva para acreditar su constitución o Legal Existencia",
        "Identificación Oficial del Funcionario o Servidor Público", kSat,
        "Documento que riva para comprobar las Facultades del Funcionario o Servidor Público", kComprobante, "CURP",
        "RFC", "Otros (Especifique)"},
       true, false, false, {0, 1, 2, 3, 4, 5, 7, 6}},
      {4, 17, "Nombre del Apoderado Legal o Deleg. Fiduciario (Sin Abreviatura)", kTipoDocApoderado,
       {"Testimonio del Instrumento que Contenga la Constitución del Fideicomiso",
        "Identificación Oficial del Representante Legal", kSat, "Poder del Delegado Fiduciario", "CURP", "RFC",
        "Otros (Especifique)"},
       false, true, true, {0, 1, 2, 3, 4, 5, 6}},
  };
  // Formats 5 and 6 have no row and fall through to the throw.
  for (const ApoderadoVentana& a : secciones)
    if (a.formato == formato) return a;
  throw std::out_of_range("El formato " + std::to_string(formato) + " no tiene apoderado legal");
}

// The padding separates the two sentences inside the check box caption. With blancos 17, for
// example, seventeen spaces stand between "(Dueño Beneficiario)" and "(Requisitar Información)".
// The count is expected to be non-negative.
std::string LeyendaBeneficiario(int blancos) {
  return "La Persona o Grupo de Personas que ejercerán los Derechos de uso, goce, disfrute, aprovechamiento o "
         "disposición del vehículo objeto de la operación son distintas al cliente. (Dueño Beneficiario)" +
         std::string(static_cast<std::size_t>(blancos), ' ') + "(Requisitar Información)";
}

}  // namespace identification
