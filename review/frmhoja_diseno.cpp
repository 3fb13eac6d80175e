// The layout of the credit application sheet: the header, the six tab pages and their frames,
// each field an element of its control array beside its caption.
#include <utility>

#include "review/frmhoja.h"

namespace {

// Display formats of the number boxes: amounts and the rate with two decimals, and whole numbers
// such as postal codes, years, months and the term.
constexpr const char* kImporte = "#####0.00";
constexpr const char* kTasa = "#0.00";
constexpr const char* kEntero = "#####0";
// The captions' index kept for "Paq." (Label2(91)).
constexpr int kEtiquetaPaquete = 91;

// Item lists shared by both sides of the sheet; a list box built from one offers exactly these
// entries, in this order.
const std::vector<const char*> kSexos{"Masculino", "Femenino"};
const std::vector<const char*> kFrecuencias{"Semanal", "Quincdenal", "Mensual"};
const std::vector<const char*> kResponsabilidades{"Titular", "Adicional"};
const std::vector<const char*> kSiNo{"SI", "NO"};

}  // namespace

// Each call takes the next free index of Label2, so captions are numbered in the order the Disena
// methods run and reordering calls renumbers every later caption; index 91 is passed over because
// DisenaOperacion adds the "Paq." caption at that index itself.
forms::Label& frmhoja::Etiqueta(forms::Host host, const char* texto, int fila, int columna, int ancho) {
  if (siguienteEtiqueta_ == kEtiquetaPaquete) ++siguienteEtiqueta_;
  return Label2.add(siguienteEtiqueta_++, host, texto).place(fila, columna, 1, ancho);
}

// With a caption, the caption takes the given column and the box the next one; with nullptr the
// box takes the given column itself, as in the credit and reference grids. The index, not the
// place on screen, ties the box to valores() and the load: text box i is column 59 + i of kCarga.
forms::TextBox& frmhoja::Texto(forms::Host host, int indice, int largo, const char* texto, int fila, int columna,
                               int ancho) {
  if (texto) Etiqueta(host, texto, fila, columna);
  return txt_catalogos.add(indice, host).MaxLength(largo).place(fila, columna + (texto ? 1 : 0), 1, ancho);
}

// Every number box starts at 0, which cero() counts as missing, so a required amount left
// untouched fails Valida.
forms::NumberBox& frmhoja::Numero(forms::Host host, int indice, const char* formato, const char* texto, int fila,
                                  int columna) {
  if (texto) Etiqueta(host, texto, fila, columna);
  forms::NumberBox& caja = num_catalogos.add(indice, host, formato);
  caja.Value(0).place(fila, columna + (texto ? 1 : 0));
  return caja;
}

// Dropdown-list style, so only the items added can be chosen; an empty elements vector adds no
// items here.
forms::ComboBox& frmhoja::Lista(forms::Host host, int indice, std::vector<const char*> elementos, const char* texto,
                                int fila, int columna, int ancho) {
  if (texto) Etiqueta(host, texto, fila, columna);
  forms::ComboBox& lista = cmb_solicitud.add(indice, host, forms::vbComboDropdownList);
  for (const char* e : elementos) lista.AddItem(e);
  return lista.place(fila, columna + (texto ? 1 : 0), 1, ancho);
}

// Unlike the other helpers this one always writes a caption, so the date without a caption in the
// last frame is added directly instead.
forms::DTPicker& frmhoja::Fecha(forms::Host host, int indice, const char* texto, int fila, int columna) {
  Etiqueta(host, texto, fila, columna);
  return fecha.add(indice, host).place(fila, columna + 1);
}

// The header sits on the form itself, above the tabs: number, request date and promoter across row
// 0, the promoter list spanning three columns. The number box starts at 0, which Guarda and Carga
// read as a new application.
void frmhoja::DisenaEncabezado() {
  Etiqueta(this, "Solicitud No.", 0, 0);
  num_catalogos.add(kNumero, this, kEntero).Value(0).place(0, 1);
  Fecha(this, kFechaSolicitud, "Fecha de Sol.", 0, 2);
  Lista(this, kPromotor, {}, "Agente promotor:", 0, 4, 3);
}

void frmhoja::DisenaSolicitante() {
  // Each frame gets its rows and columns, then its cell in the page; the three address frames
  // stack in rows 0 to 2.
  fraGenerales.grid(5, 8).place(0, 0);
  fraDomicilio.grid(3, 8).place(1, 0);
  fraAnterior.grid(3, 8).place(2, 0);

  forms::Frame& g = fraGenerales;
  // Shown but not editable; its text still goes out as text value 0 of the save.
  Texto(g, kDistribuidor, 50, "Concesionario", 0, 0, 3).Enabled(false);
  Lista(g, 0, {}, "Tipo de persona:", 0, 4);
  Lista(g, 1, {}, "Tipo de acreditado:", 0, 6);
  // Prospecto is chosen at start; Valida asks for a key in txt_cliente unless Otro is chosen.
  opt_cotiza.add(kProspecto, g, "Prospecto").Value(true).place(1, 0);
  opt_cotiza.add(kCliente, g, "Cliente").place(1, 1);
  opt_cotiza.add(kOtro, g, "Otro").place(1, 2);
  Etiqueta(g, "Clave:", 1, 3);
  // Up to 10 characters; for a prospect the save sends only the key's leading number, for a client
  // the text as typed.
  txt_cliente.MaxLength(10).place(1, 4);
  Etiqueta(g, "Búsqueda por nombre:", 1, 5);
  cmb_cliente.place(1, 6, 1, 2);
  // Indices follow the load's column order, not the screen: name is text 1, dependents 2, surnames
  // 3 and 4, as kCarga lists solnomraz, solnumdep, solapepat, solapemat.
  Texto(g, 1, 60, "Nombre:", 2, 0);
  Texto(g, 3, 25, "A. paterno:", 2, 2);
  Texto(g, 4, 25, "A. materno:", 2, 4);
  Texto(g, 2, 3, "Dependientes:", 2, 6);
  Lista(g, 2, kSexos, "Sexo", 3, 0);
  Etiqueta(g, "R.F.C.", 3, 2);
  // Upper-cased taxpayer id of four alphanumerics, six digits and three alphanumerics; Valida and
  // the save read ClipText, the text without the mask's literals.
  msk_catalogos.add(0, g, ">AAAA999999AAA").place(3, 3);
  Texto(g, 6, 12, "Teléfono:", 3, 4);
  Fecha(g, 0, "F. de Nacimiento:", 3, 6);
  Texto(g, 7, 35, "Lugar de Nacimiento:", 4, 0);
  Lista(g, kEstadoCivil,
        {"Casado(a) (Mancomunados)", "Casado(a) (Separación de Bienes)", "Soltero(a)", "Divorciado(a)", "Viudo(a)",
         "Unión Libre"},
        "Estado civil:", 4, 2);
  Texto(g, 8, 30, "Nacionalidad:", 4, 4);
  Texto(g, 9, 30, "E-Mail", 4, 6);

  forms::Frame& d = fraDomicilio;
  Texto(d, 10, 60, "Domicilio actual:", 0, 0, 3);
  Texto(d, 11, 25, "Colonia:", 0, 4);
  Texto(d, 12, 35, "Ciudad:", 0, 6);
  Texto(d, 13, 30, "Estado:", 1, 0);
  // This C.P. is number 0 and the previous address's C.P. below is number 5, matching solcodpos
  // and solcodant in kCarga.
  Numero(d, 0, kEntero, "C.P.", 1, 2);
  Numero(d, 1, kEntero, "Años en el domicilio:", 1, 4);
  Numero(d, 2, kEntero, "Meses:", 1, 6);
  Lista(d, 4, {}, "Habita en casa:", 2, 0);
  // Number 6 is the monthly payment, column solalqmen of the load.
  Numero(d, 6, kImporte, "Pago mensual:", 2, 2);

  forms::Frame& a = fraAnterior;
  Texto(a, 15, 60, "Domicilio anterior:", 0, 0, 3);
  Texto(a, 16, 25, "Colonia:", 0, 4);
  Texto(a, 17, 35, "Ciudad:", 0, 6);
  Texto(a, 18, 30, "Estado:", 1, 0);
  Numero(a, 5, kEntero, "C.P.", 1, 2);
  Numero(a, 3, kEntero, "Años en el domicilio:", 1, 4);
  Numero(a, 4, kEntero, "Meses:", 1, 6);
  Lista(a, 5, {}, "Habitaba en casa:", 2, 0);
  Texto(a, 14, 12, "Teléfono:", 2, 2);
}

void frmhoja::DisenaOcupacion() {
  fraEmpleo.grid(5, 8).place(0, 0);
  fraEmpleoAnterior.grid(2, 8).place(1, 0);

  forms::Frame& e = fraEmpleo;
  Texto(e, 20, 50, "Empresa:", 0, 0, 3);
  Texto(e, 21, 50, "Domicilio:", 0, 4, 3);
  Texto(e, 22, 30, "Colonia:", 1, 0);
  Texto(e, 23, 30, "Estado:", 1, 2);
  Texto(e, 24, 30, "Ciudad:", 1, 4);
  Texto(e, 25, 30, "CP:", 1, 6);
  Texto(e, 26, 60, "Ocupación:", 2, 0, 3);
  Texto(e, 27, 30, "Puesto:", 2, 4);
  Texto(e, 28, 15, "Antiguedad:", 2, 6);
  Texto(e, 29, 60, "Jefe inmediato:", 3, 0, 3);
  Texto(e, 30, 12, "Teléfono:", 3, 4);
  // Number 7 is the monthly income Valida requires; number 8 below is the previous job's and is
  // optional.
  Numero(e, 7, kImporte, "Ingresos mensuales:", 3, 6);
  Lista(e, 6, kFrecuencias, "Frec. de Ingresos", 4, 0);

  forms::Frame& a = fraEmpleoAnterior;
  Texto(a, 31, 60, "Empresa:", 0, 0, 3);
  Texto(a, 32, 50, "Puesto:", 0, 4);
  Texto(a, 33, 12, "Antiguedad:", 0, 6);
  Texto(a, 34, 60, "Jefe inmediato:", 1, 0, 3);
  Texto(a, 35, 12, "Teléfono:", 1, 4);
  Numero(a, 8, kImporte, "I. Mensuales:", 1, 6);
}

// The account and the credit references of one side. On the spouse's side the account boxes are
// numbered from right to left and the credit rows from the last one up.
void frmhoja::DisenaBancos(forms::Frame& cuenta, forms::Frame& credito, bool conyuge) {
  // For the applicant the account boxes are texts 90, 91, 92 and the month amounts numbers 10 to
  // 24; for the spouse they are texts 110, 109, 108 and numbers 30 to 44.
  cuenta.grid(5, 6).place(0, 0);
  credito.grid(6, 6).place(1, 0);

  const int banco = conyuge ? 110 : 90;
  const int paso = conyuge ? -1 : 1;
  Texto(cuenta, banco, 100, "Banco", 0, 0);
  Texto(cuenta, banco + paso, 100, "Cuenta", 0, 2);
  Texto(cuenta, banco + 2 * paso, 100, "Tipo de Cuenta", 0, 4);
  int columna = 1;
  for (const char* titulo : {"Saldo Inicial", "Depósitos", "Retiros", "Saldo Final", "Saldo Promedio"})
    Etiqueta(cuenta, titulo, 1, columna++);
  // Month m (0 to 2), column c (0 to 4) is number primerMes + 5m + c: the applicant's third month,
  // "Saldo Final" (c = 3), is 10 + 10 + 3 = 23.
  const int primerMes = conyuge ? 30 : 10;
  for (int mes = 0; mes < 3; ++mes) {
    Etiqueta(cuenta, mes == 0 ? "1)" : mes == 1 ? "2)" : "3)", 2 + mes, 0);
    for (int c = 0; c < 5; ++c) Numero(cuenta, primerMes + 5 * mes + c, kImporte, nullptr, 2 + mes, 1 + c);
  }

  columna = 1;
  for (const char* titulo :
       {"Responsabilidad", "No. de Tarjeta", "Límite de Crédito", "Banco/Empresa", "Tipo de Cuenta"})
    Etiqueta(credito, titulo, 0, columna++);
  static const char* const kRenglones[] = {"1)", "2)", "3)", "4)", "5)"};
  for (int n = 1; n <= 5; ++n) {
    Etiqueta(credito, kRenglones[n - 1], n, 0);
    // Row n: the applicant gets list 9 + n, texts 90 + 3n to 92 + 3n and number 24 + n, so row 1
    // is list 10, texts 93 to 95, number 25; the spouse gets list 20 - n, texts 128 - 3n down to
    // 126 - 3n and number 44 + n, so row 1 is list 19, texts 125 to 123, number 45, and row 5 is
    // list 15, texts 113 to 111, number 49.
    Lista(credito, conyuge ? 20 - n : 9 + n, kResponsabilidades, nullptr, n, 1);
    Texto(credito, conyuge ? 128 - 3 * n : 90 + 3 * n, 100, nullptr, n, 2);
    Numero(credito, conyuge ? 44 + n : 24 + n, kImporte, nullptr, n, 3);
    Texto(credito, conyuge ? 127 - 3 * n : 91 + 3 * n, 100, nullptr, n, 4);
    Texto(credito, conyuge ? 126 - 3 * n : 92 + 3 * n, 100, nullptr, n, 5);
  }
}

void frmhoja::DisenaPersonales() {
  forms::Frame& f = fraPersonales;
  f.grid(13, 4).place(0, 0);
  Etiqueta(f, "FAMILIAR", 0, 1);
  Etiqueta(f, "FAMILIAR", 0, 2);
  Etiqueta(f, "AMISTAD", 0, 3);
  struct Renglon {
    const char* titulo;
    int referencia[3];
    int largo;
  };
  // Each row puts one field of the three references side by side: referencia holds the text
  // indices of the two relatives and the friend, largo the length all three share. Valida checks
  // 56, 58, 54, 55, 59, 57 for the first relative, 63, 60, 64, 71, 62, 61 for the second and 81,
  // 82, 83, 78, 80, 88 for the friend.
  static const Renglon kRenglones[] = {
      {"Nombre:", {56, 63, 81}, 100},
      {"Apellido paterno:", {54, 64, 82}, 25},
      {"Apellido materno:", {55, 71, 83}, 25},
      {"Parentesco:", {57, 61, 79}, 15},
      {"Dirección:", {58, 60, 78}, 100},
      {"Colonia:", {65, 72, 84}, 100},
      {"Ciudad:", {66, 73, 85}, 100},
      {"Estado:", {67, 74, 86}, 100},
      {"CP:", {68, 75, 87}, 100},
      {"T. Conoce", {69, 76, 88}, 100},
      {"Teléfono:", {59, 62, 80}, 12},
      {"E-MAIL:", {70, 77, 89}, 12},
  };
  int fila = 1;
  for (const Renglon& r : kRenglones) {
    Etiqueta(f, r.titulo, fila, 0);
    for (int c = 0; c < 3; ++c) Texto(f, r.referencia[c], r.largo, nullptr, fila, 1 + c);
    ++fila;
  }
}

void frmhoja::DisenaConyuge() {
  // The inner tab control fills the spouse page; its first page holds the general and job frames,
  // its second the bank frames DisenaBancos fills.
  SSTab2.grid(2, 1).place(0, 0);
  fraConyuge.grid(3, 8).place(0, 0);
  fraConyugeEmpleo.grid(4, 8).place(1, 0);

  forms::Frame& g = fraConyuge;
  // List 8 is required by Valida whatever the civil status; the name (text 40) and R.F.C. only
  // when married.
  Lista(g, 8, {}, "Tipo de persona:", 0, 0);
  Texto(g, 40, 60, "Nombre:", 0, 2);
  Texto(g, 36, 25, "Apellido paterno:", 0, 4);
  Texto(g, 37, 25, "Apellido materno:", 0, 6);
  Etiqueta(g, "R.F.C.", 1, 0);
  msk_catalogos.add(1, g, ">AAAA999999AAA").place(1, 1);
  Texto(g, 38, 3, "No. Dependientes:", 1, 2);
  Lista(g, 7, kSexos, "Sexo:", 1, 4);
  Texto(g, 41, 20, "Nacionalidad:", 1, 6);
  Fecha(g, 1, "F. de nacimiento:", 2, 0);
  Texto(g, 42, 35, "Lugar de nacimiento:", 2, 2);
  Texto(g, 39, 30, "E-Mail:", 2, 4, 3);

  forms::Frame& e = fraConyugeEmpleo;
  Texto(e, 43, 25, "Empresa:", 0, 0);
  Texto(e, 44, 50, "Dirección:", 0, 2, 3);
  Texto(e, 45, 50, "Colonia:", 0, 6);
  Texto(e, 46, 25, "Ciudad:", 1, 0);
  Texto(e, 47, 25, "Estado:", 1, 2);
  Texto(e, 48, 25, "CP:", 1, 4);
  Texto(e, 49, 25, "Ocupación:", 1, 6);
  Texto(e, 50, 25, "Puesto:", 2, 0);
  Texto(e, 51, 25, "Antiguedad:", 2, 2);
  Texto(e, 52, 12, "Teléfono:", 2, 4);
  Texto(e, 53, 50, "J. inmediato:", 2, 6);
  // Spouse income is number 9 and its frequency list 9, between the applicant's numbers and the
  // bank amounts.
  Numero(e, 9, kImporte, "I. mensuales", 3, 0);
  Lista(e, 9, kFrecuencias, "F. de Ingresos", 3, 2);

  DisenaBancos(fraConyugeCuenta, fraConyugeCredito, true);
}

void frmhoja::DisenaOperacion() {
  fraFinanciamiento.grid(2, 6).place(0, 0);
  fraTermino.grid(1, 8).place(1, 0);
  fraVehiculo.grid(2, 8).place(2, 0);
  fraGMAC.grid(4, 4).place(3, 0);

  forms::Frame& f = fraFinanciamiento;
  // Numbers 50 to 57 and 59 follow valfact through plazo in kCarga; 58 is left out because it is
  // the application number in the header.
  Numero(f, 50, kImporte, "Valor factura:", 0, 0);
  Numero(f, 51, kImporte, "Inversión inicial:", 0, 2);
  Numero(f, 52, kImporte, "Seguro financiado:", 0, 4);
  Numero(f, 53, kImporte, "Monto a Financiar:", 1, 0);
  Numero(f, 54, kImporte, "Garantía Extendida:", 1, 2);
  Numero(f, 55, kImporte, "Otros:", 1, 4);

  forms::Frame& t = fraTermino;
  Numero(t, 56, kTasa, "Tasa fija %:", 0, 0);
  Numero(t, 57, kImporte, "Mensualidad:", 0, 2);
  Numero(t, 59, kEntero, "Plazo en meses:", 0, 4);
  Lista(t, 20, {}, "Tipo de plan:", 0, 6);

  forms::Frame& v = fraVehiculo;
  Texto(v, 19, 20, "Marca:", 0, 0);
  Lista(v, kTipoAuto, {"NUEVO", "USADO"}, "Tipo:", 0, 2);
  // Shows only the year; the save keeps the last four characters of its text and the load sets it
  // to 1 January of the stored year.
  Fecha(v, kAnio, "Año:", 0, 4).Format(forms::dtpCustom).CustomFormat("yyyy");
  // The model caption, mask and list are members placed here; the mask "99-&&&&&&&&" holds the
  // two-digit number and eight-character key that numeroModelo and claveModelo split.
  Label89.place(1, 0);
  msk_model.place(1, 1);
  models.place(1, 2, 1, 2);
  // Added directly at the index Etiqueta reserves for it.
  Label2.add(kEtiquetaPaquete, v, "Paq.").place(1, 4);
  // The package is one character; Valida requires it only for a NUEVO vehicle.
  txt_cata.add(0, v).MaxLength(1).place(1, 5);
  lbl_ligas.add(1, v).place(1, 6, 1, 2);

  forms::Frame& g = fraGMAC;
  // Each question's caption spans two columns and its answer sits in column 2: lists 22 and 23,
  // text 5 for the contract numbers and date 2 for the expiry.
  Etiqueta(g, "1.- ¿Ha tenido usted financiamientos anteriores con GMAC?", 0, 0, 2);
  Lista(g, 22, kSiNo, nullptr, 0, 2);
  Etiqueta(g, "2.- Contrato(s) Número(s)", 1, 0, 2);
  Texto(g, 5, 100, nullptr, 1, 2, 2);
  Etiqueta(g, "3.- ¿Tiene usted en su mano una carta de cliente distinguido GMAC?", 2, 0, 2);
  Lista(g, 23, kSiNo, nullptr, 2, 2);
  Etiqueta(g, "4.- ¿Qué fecha de vencimiento tiene?", 3, 0, 2);
  fecha.add(2, g).place(3, 2);
}
