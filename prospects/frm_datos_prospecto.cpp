#include "prospects/frm_datos_prospecto.h"

#include <string>

#include "core/aviso.h"
#include "core/formas.h"
#include "core/mensaje_error.h"
#include "core/sql_utils.h"
#include "platform/db/types.h"
#include "platform/vb/strings.h"

namespace {

// Where each box's value stands in a row of v_prosp_razon (from 1), box by box.
struct Dato {
  int caja;
  int posicion;
};
constexpr Dato kDatos[] = {{8, 7}, {9, 9}, {1, 11}, {2, 12}, {3, 13}, {4, 15}, {5, 17}, {10, 27}, {6, 35}};
constexpr int kNombre = 1;
constexpr int kTipoPersona = 36;  // shown spelled out in box 7, or not at all
constexpr int kOrigen = 37;       // "A" own; any other value an outside system's

// The folio typed as a whole number, bound; anything else names no prospect.
vb::Variant FolioDe(const std::string& texto) {
  const std::string folio = vb::Trim(texto);
  if (folio.empty() || folio.size() > 9 || folio.find_first_not_of("0123456789") != std::string::npos) return vb::Null;
  return static_cast<std::int32_t>(std::stol(folio));
}

}  // namespace

frm_datos_Prospecto::frm_datos_Prospecto() : Form("frm_datos_Prospecto") {
  Caption("Datos del Prospecto");
  KeyPreview(true);
  Width(7800);
  Height(4400);
  grid(10, 4);
  struct Caja {
    int indice;
    int etiqueta;
    const char* titulo;
    int largo;
    int fila;
    int columna;
    int ancho;
  };
  // Folio and name on the first row, then the boxes two to a row, address lines across.
  const Caja cajas[] = {
      {0, 0, "Prospecto", 10, 0, 1, 1},         {8, 7, "Compañía", 50, 1, 1, 3},
      {9, 8, "Cargo", 50, 2, 1, 3},              {1, 1, "Dirección", 50, 3, 1, 3},
      {2, 2, "Colonia", 30, 4, 1, 3},            {3, 3, "Ciudad", 30, 5, 1, 1},
      {4, 4, "C.P.", 5, 5, 3, 1},                {5, 5, "Telefonos", 30, 6, 1, 3},
      {10, 16, "Tel. Trabajo", 50, 7, 1, 3},     {6, 6, "Tipo de Compra", 15, 8, 1, 1},
      {7, 10, "Tipo de Persona", 15, 8, 3, 1},
  };
  for (const Caja& c : cajas) {
    const int columnaEtiqueta = c.columna == 3 ? 2 : 0;
    lbl_catalogos.add(c.etiqueta, this, c.titulo).place(c.fila, columnaEtiqueta);
    txt_cata.add(c.indice, this).MaxLength(c.largo).Enabled(false).place(c.fila, c.columna, 1, c.ancho);
  }
  lbl_ligas.BorderStyle(1).place(0, 2, 1, 2);
  cmd_prospec.Default(true).place(9, 2);
  cmd_Salir.place(9, 3);

  cmd_prospec.Click = [this] { Unload(); };
  cmd_Salir.Click = [this] { Unload(); };
}

void frm_datos_Prospecto::Form_Load() { Publico::CentraForma(*this); }

void frm_datos_Prospecto::Form_Activate() {
  core::Protegido([this] { Muestra_Datos(); })();
}

void frm_datos_Prospecto::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == forms::vbKeyEscape) {
    keyCode = 0;
    Unload();
  }
}

void frm_datos_Prospecto::Muestra_Datos() {
  SQL_utils::AgregaSQL("SELECT * FROM v_prosp_razon WHERE folio = $1");
  SQL_utils::EjecutaSQL("", {FolioDe(txt_cata[0].Text())});
  if (!SQL_utils::SiguienteRenglon()) return;
  // Every value is read before the question: its box waits for the person, and the row must not.
  const std::string nombre = SQL_utils::Campo(kNombre);
  const std::string tipo = SQL_utils::Campo(kTipoPersona);
  const std::string origen = SQL_utils::Campo(kOrigen);
  std::string valores[std::size(kDatos)];
  for (std::size_t i = 0; i < std::size(kDatos); ++i) valores[i] = SQL_utils::Campo(kDatos[i].posicion);
  while (SQL_utils::SiguienteRenglon()) {
  }

  if (origen != "A") {
    const int respuesta = Publico::Aviso("Prospecto Importado de un Sistema externo,¿Desea Modificarlo?",
                                         forms::vbYesNo | forms::vbQuestion);
    cmd_prospec.Enabled(respuesta == forms::vbYes);
  }
  lbl_ligas.Caption(nombre);
  for (std::size_t i = 0; i < std::size(kDatos); ++i) txt_cata[kDatos[i].caja].Text(valores[i]);
  if (tipo == "F") {
    txt_cata[7].Text("FISICA");
  } else if (tipo == "M") {
    txt_cata[7].Text("MORAL");
  }
}
