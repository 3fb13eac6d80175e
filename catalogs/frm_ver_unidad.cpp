#include "catalogs/frm_ver_unidad.h"

#include "catalogs/editor_plan.h"
#include "catalogs/unidad.h"
#include "core/aviso.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

// The list's columns: 0 to 5 shown, 6 to 9 kept hidden; the array's column 10 holds the
// salesperson of the unit's reservation and has no list column.
constexpr int kColumnas = 11;
constexpr int kSerie = 0;
constexpr int kEstatus = 5;
constexpr int kSuma = 9;
constexpr int kAgente = 10;

std::string comoTexto(std::string_view valor) { return std::string(valor); }

}  // namespace

frm_ver_unidad::frm_ver_unidad() : Form("frm_ver_unidad") {
  Caption("Búsqueda por No. de Serie");
  Width(10800);
  Height(6000);
  grid(3, 2);
  opt_opcion.add(0, this, "Por Número de Serie").place(0, 0);
  opt_opcion.add(1, this, "Por Modelo").place(0, 1);
  opt_opcion[0].Value(true);
  txt_catalogos.place(1, 0, 1, 2);
  lst_unidad.addColumn("No. de Serie")
      .addColumn("Descripción")
      .addColumn("Paquete")
      .addColumn("Color")
      .addColumn("Depcia")
      .addColumn("Estatus")
      .addColumn("Tipovta")
      .addColumn("Numinv1")
      .addColumn("Numinv2")
      .addColumn("Suma2D")
      .ColumnHeaders(true);
  for (int c = 6; c <= 9; ++c) lst_unidad.ColumnVisible(c, false);
  lst_unidad.place(2, 0, 1, 2);
  // The serial search comes first in the tab order.
  opt_opcion[0].TabIndex(0);
  opt_opcion[1].TabIndex(1);
  txt_catalogos.TabIndex(2);
  lst_unidad.TabIndex(3);

  txt_catalogos.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii == forms::vbKeyReturn) {
      keyAscii = 0;
      Busca();
      return;
    }
    if (keyAscii >= 32 && keyAscii <= 255) keyAscii = vb::Asc(vb::UCase(vb::Chr(keyAscii)));
  });
  lst_unidad.RowChange = core::Protegido([this] {
    const vb::Variant serie = lst_unidad.ColumnValue(kSerie);
    serie_ = serie.isNull() ? "0" : serie.toString();
  });
  lst_unidad.DblClick = core::Protegido([this] { Toma(); });
  lst_unidad.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    Toma();
  });
}

void frm_ver_unidad::Form_Load() {
  serie_.clear();
  unidades_ = std::make_shared<forms::XArray>();
  unidades_->ReDim(0, -1, 0, kColumnas - 1);
  core::Protegido([this] {
    Publico::CentraForma(*this);
    lst_unidad.SplitStyle("Caption");
  })();
}

void frm_ver_unidad::Busca() {
  const std::string texto = vb::Trim(txt_catalogos.Text());
  if (texto.empty()) return;
  const bool porSerie = opt_opcion[0].Value();
  if (porSerie && vb::Len(texto) < 6) {
    Publico::Aviso("Debe Indicar al menos 6 caracteres para la búsqueda", forms::vbCritical);
    txt_catalogos.SetFocus();
    return;
  }
  if (!porSerie && vb::Len(texto) < 3) {
    Publico::Aviso("Debe Indicar al menos 3 caracteres para la búsqueda", forms::vbCritical);
    txt_catalogos.SetFocus();
    return;
  }

  // The text is a pattern: "%" and "_" typed in it match as in LIKE. The columns are citext, whose
  // LIKE no index serves: each is matched as the ILIKE of its text (the same case-insensitive
  // match, so the same rows), which its trigram index serves (db/schema/889), and the list is
  // sorted by the serial in lower case, the order citext gives it, without citext's comparison
  // per pair of rows. Both queries give the list's columns under the same names. A new unit's
  // location row is read by its key for each unit found (the OFFSET keeps the planner from joining
  // the whole stock's location rows instead), so a broad model costs the units it lists.
  const bool nuevas = vTipUni == "NUEVO";
  std::string sql;
  db::Params parametros{texto};
  if (nuevas) {
    // New units only in the warehouses where the user holds an active right of the desk.
    sql = "SELECT U.numserie, U.descpres AS descripcion, U.presenta AS paquete, U.desccext AS color,"
          " E.depcia::text || ' - ' || D.localizacion AS ubicacion, U.estado, U.tipovta, U.numinv1, U.numinv2,"
          " U.suma2d AS suma, E.agente::text AS agente"
          " FROM v_unidad U"
          " CROSS JOIN LATERAL (SELECT L.depcia, L.agente FROM v_unidade L WHERE L.numinv2 = U.numinv2"
          " AND L.numinv1 = U.numinv1 AND L.tipovta = U.tipovta OFFSET 0) E"
          " INNER JOIN o_depcia D ON E.depcia = D.clave"
          " INNER JOIN g_accesos A ON E.depcia = A.almacen AND A.modulo = 'D' AND A.usuario = $2"
          " AND A.status = 'A'"
          " WHERE ";
    parametros.add(vb::UCase(Publico::vg_Usuario));
    sql += porSerie ? "U.numserie::text ILIKE '%' || $1 || '%'"
                    : "U.descpres::text ILIKE '%' || $1 || '%' AND U.estado NOT IN ('F', 'C')";
  } else {
    sql = "SELECT U.numserie, U.descrip1 AS descripcion, 'N/A' AS paquete, U.colext AS color,"
          " E.depcia::text || ' - ' || D.localizacion AS ubicacion, U.estado, 'U' AS tipovta, U.numinv1, U.numinv2,"
          " U.sumad AS suma, '' AS agente"
          " FROM v_usadas U"
          " INNER JOIN v_unidade E ON U.numinv2 = E.numinv2 AND U.numinv1 = E.numinv1 AND E.tipovta = 'U'"
          " INNER JOIN o_depcia D ON E.depcia = D.clave"
          " WHERE ";
    sql += porSerie ? "U.numserie::text ILIKE '%' || $1 || '%'"
                    : "U.descrip1::text ILIKE '%' || $1 || '%' AND U.estado NOT IN ('F', 'C')";
  }
  sql += " ORDER BY lower(U.numserie::text)";
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, parametros, db::CursorType::Static);
  if (rs.bof() && rs.eof()) {
    Publico::Aviso(porSerie ? "No se encontraron Números de Serie Similares a lo capturado"
                            : "No se encontraron Modelos Similares a lo capturado",
                   forms::vbInformation);
    txt_catalogos.SetFocus();
    return;
  }

  // Every cell is text; the state shows its label ("" for a letter that is no state).
  auto unidades = std::make_shared<forms::XArray>();
  unidades->ReDim(0, -1, 0, kColumnas - 1);
  const auto columna = [](const char* nombre) { return core::ColumnaLista{nombre, db::NullAsEmpty, comoTexto}; };
  core::LlenaLista(*unidades, rs,
                   {"numserie", columna("descripcion"), columna("paquete"), columna("color"), columna("ubicacion"),
                    {"estado", db::NullAsEmpty, [](std::string_view e) { return EstadoUnidad::Etiqueta(e); }},
                    columna("tipovta"), columna("numinv1"), columna("numinv2"), columna("suma"), columna("agente")});
  unidades_ = unidades;
  lst_unidad.Array(unidades_);
  lst_unidad.ReBind();
  lst_unidad.Refresh();
}

void frm_ver_unidad::Toma() {
  const vb::Variant fila = lst_unidad.SelectedItem();
  if (serie_.empty() || fila.isNull()) return;
  const std::string etiqueta = lst_unidad.ColumnValue(kEstatus).toString();
  const bool apartadaParaElAgente = vb::Val(lst_unidad.ColumnValue(kAgente).toString()) == iNumAgente;
  std::string mensaje = EstadoUnidad::Rechazo(vb::Left(etiqueta, 1), apartadaParaElAgente);
  if (vb::Val(lst_unidad.ColumnValue(kSuma).toString()) == 0)
    mensaje = "La Unidad no ha sido Recepcionada. No Procede la toma";
  if (!mensaje.empty()) {
    Publico::Aviso(mensaje, forms::vbCritical);
    lst_unidad.SetFocus();
    return;
  }
  if (EditorPlan::EntregaSerie(lst_unidad.ColumnValue(kSerie).toString())) Unload();
}
