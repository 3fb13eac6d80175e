#include "delivery/frm_lista_facturas_unidades.h"

#include "core/aviso.h"
#include "core/crea_planilla_excel.h"
#include "core/formas.h"
#include "core/llena_lista.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "delivery/abre_entrega.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

namespace {

// The list array's columns (v_lista_fact_entrega).
constexpr int kColumnas = 17;
constexpr int kFolio = 0;
constexpr int kPlan = 3;
constexpr int kEntregado = 10;
constexpr int kStatus = 11;
constexpr int kFactura = 12;
constexpr int kFechaCan = 13;
constexpr int kMotivoCan = 14;
constexpr int kAutorizo = 15;
constexpr int kLocalidad = 16;

// The most rows a search lists (its counter is a 16-bit number).
constexpr int kMaximoRenglones = 32767;

// A date column as "dd/mm/yyyy" (a missing cancellation date stays empty).
std::string Fecha(std::string_view texto) {
  return texto.empty() ? std::string() : vb::Format(vb::Variant(vb::CDate(vb::Variant(std::string(texto)))), "dd/mm/yyyy");
}

int Mayuscula(int keyAscii) { return keyAscii >= 32 ? vb::Asc(vb::UCase(vb::Chr(keyAscii))) : keyAscii; }

}  // namespace

frm_lista_facturas_unidades::frm_lista_facturas_unidades() : Form("frm_lista_facturas_unidades") {
  Caption("Lista de Facturas de Unidades");
  MDIChild(true);
  KeyPreview(true);
  Width(14500);
  Height(8000);
  grid(5, 4);
  SSPanel1.Caption("Lista de Facturas de Unidades").FontBold(true).place(0, 0, 1, 4);
  frm_busqueda.grid(4, 6).place(1, 0, 1, 4);

  lbl_lista.add(0, frm_busqueda, "Tipo de Unidad").place(0, 0);
  cbo_tipouni.place(1, 0);
  lbl_lista.add(1, frm_busqueda, "Localidad:").place(0, 1);
  cbo_localidad.place(1, 1);
  lbl_lista.add(2, frm_busqueda, "Vendedor").place(0, 2, 1, 2);
  cbo_vendedor.place(1, 2, 1, 2);
  lbl_lista.add(3, frm_busqueda, "De:").place(2, 0);
  txt_fecha.add(0, frm_busqueda).place(3, 0);
  lbl_lista.add(5, frm_busqueda, "A:").place(2, 1);
  txt_fecha.add(1, frm_busqueda).place(3, 1);
  lbl_lista.add(4, frm_busqueda, "Nombre del Cliente / Núm.Serie").place(2, 2, 1, 2);
  txt_cliente.place(3, 2, 1, 2);
  cmd_buscar.place(1, 4);
  cmd_excel.ToolTipText("Exportar Lista a Excel").place(1, 5);
  SSRibbon1.place(3, 4);

  cbo_tipouni.AddItem("NO ENTREGADAS");
  cbo_tipouni.ItemData(cbo_tipouni.NewIndex(), 1);
  cbo_tipouni.AddItem("ENTREGADAS");
  cbo_tipouni.ItemData(cbo_tipouni.NewIndex(), 2);
  cbo_tipouni.AddItem("FACTURAS CANCELADAS");
  cbo_tipouni.ItemData(cbo_tipouni.NewIndex(), 3);
  cbo_tipouni.AddItem("EN PROCESO DE ENTREGA");
  cbo_tipouni.ItemData(cbo_tipouni.NewIndex(), 4);

  for (const char* titulo : {"Factura", "Fecha", "Nombre Cliente", "No. de Zentrolia", "Vendedor", "No. de Serie",
                             "Descripción", "Paquete", "Color", "Localización", "Entregado", "Status"})
    listFacturas.addColumn(titulo);
  listFacturas.ColumnHeaders(true).ColumnVisible(kEntregado, false).ColumnVisible(kStatus, false);
  listFacturas.place(2, 0, 1, 4);
  lbl_lista.add(6, this, "Registros Encontrados").place(3, 0);
  lbl_registros.place(3, 1);
  lbl_leyenda.place(4, 0, 1, 4);

  // The filters in their order, then the buttons and the list.
  int orden = 0;
  for (forms::Control* c : std::initializer_list<forms::Control*>{&cbo_tipouni, &cbo_localidad, &cbo_vendedor,
                                                                   &txt_fecha[0], &txt_fecha[1], &txt_cliente,
                                                                   &cmd_buscar, &cmd_excel, &SSRibbon1, &listFacturas})
    c->TabIndex(orden++);

  cmd_buscar.Click = core::Protegido([this] { lista_facturas(); });
  cmd_excel.Click = core::Protegido([this] { Exporta(); });
  // A push button: it acts when it goes down and comes up again at once.
  SSRibbon1.Click = core::Protegido([this](int value) {
    if (value == 0) return;
    SSRibbon1.Value(false);
    Limpia();
  });
  txt_cliente.KeyPress = [](int& keyAscii) { keyAscii = Mayuscula(keyAscii); };
  txt_fecha.Validate = [this](int index, bool& /*cancel*/) {
    if (vb::IsDate(vb::Variant(txt_fecha[index].Text()))) return;
    txt_fecha[index].Value(vb::Variant(index == 0 ? inicio_ : Publico::vg_FechaServidor.dateOnly()));
  };
  listFacturas.DblClick = core::Protegido([this] { AbreFactura(); });
  listFacturas.KeyPress = core::Protegido([this](int& keyAscii) {
    if (keyAscii != forms::vbKeyReturn) return;
    keyAscii = 0;
    AbreFactura();
  });
}

void frm_lista_facturas_unidades::Form_Load() {
  Publico::vg_VentanaAbierta = true;
  core::Protegido([this] {
    Publico::CentraForma(*this);
    facturas_->ReDim(0, -1, 0, kColumnas - 1);
    listFacturas.Array(facturas_);
    listFacturas.SplitStyle("Caption");
    cbo_tipouni.ListIndex(0);
    const vb::Date hoy = Publico::vg_FechaServidor.dateOnly();
    inicio_ = *vb::Date::fromParts(hoy.year(), hoy.month(), 1);
    txt_fecha[0].Value(vb::Variant(inicio_));
    txt_fecha[1].Value(vb::Variant(hoy));
    llena_localidades();
    llena_vendedores();
  })();
}

void frm_lista_facturas_unidades::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != forms::vbKeyEscape) return;
  keyCode = 0;
  Unload();
}

void frm_lista_facturas_unidades::Form_Unload(int& /*cancel*/) {
  Publico::vg_VentanaAbierta = false;
  vm_Actor = 0;
}

void frm_lista_facturas_unidades::llena_localidades() {
  cbo_localidad.Clear();
  // Each item: the key right-aligned in two places, " - ", the name; the key as ItemData. In
  // the order of the key, as the branch table is kept: without an order the database may hand
  // the rows in any order, and the first branch chosen would change from one day to the next.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT lpad(L.clave::text, greatest(2, length(L.clave::text))) || ' - ' || coalesce(L.descrip, '') AS texto,"
      " L.clave FROM V_LOCALI L INNER JOIN G_ACCESOS P ON L.DEPCIA = P.ALMACEN"
      " WHERE P.MODULO = 'D' AND P.STATUS = 'A' AND P.USUARIO = $1 ORDER BY L.clave",
      {Publico::vg_Usuario}, db::CursorType::ForwardOnly);
  core::LlenaLista(cbo_localidad, rs, "texto", "clave");
  if (cbo_localidad.ListCount() > 0) cbo_localidad.ListIndex(0);
}

void frm_lista_facturas_unidades::llena_vendedores() {
  cbo_vendedor.Clear();
  if (Administrador()) {
    // Every active salesperson with the desk's access to one of the user's warehouses.
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT DISTINCT A.nombre, A.nume FROM V_AGENTE A INNER JOIN G_accesos P ON (A.Usuario = P.Usuario)"
        " WHERE P.Modulo = 'D' AND P.Status = 'A' AND P.Almacen IN (SELECT almacen FROM G_accesos"
        " WHERE Modulo = 'D' AND Status = 'A' AND Usuario = $1) AND A.STATUS = 'A' ORDER BY A.NOMBRE",
        {Publico::vg_Usuario}, db::CursorType::ForwardOnly);
    core::LlenaLista(cbo_vendedor, rs, "nombre", "nume");
    cbo_vendedor.AddItem("TODOS", 0);
    cbo_vendedor.ItemData(0, 0);
  } else {
    // The user's own salesperson rows, whatever their status.
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT A.nombre, A.nume FROM V_AGENTE A INNER JOIN G_PASWOR P ON A.Usuario = P.usuario"
        " WHERE P.USUARIO = $1",
        {Publico::vg_Usuario}, db::CursorType::ForwardOnly);
    core::LlenaLista(cbo_vendedor, rs, "nombre", "nume");
  }
  if (cbo_vendedor.ListCount() > 0) cbo_vendedor.ListIndex(0);
}

std::string frm_lista_facturas_unidades::Condiciones(const std::function<std::string(const vb::Variant&)>& valor) {
  const std::string texto = vb::Trim(txt_cliente.Text());
  const vb::Variant patron("%" + Publico::LimpiaCadena(texto) + "%");
  const std::string fechas = " (F.Fecha BETWEEN " + valor(txt_fecha[0].Value()) + " AND " + valor(txt_fecha[1].Value()) + ")";
  std::string sql;
  if (Administrador() && !texto.empty()) {
    // The administrator's search by name or serial: any state, branch and salesperson. The view's
    // condition alone would join every invoice of the period to its plan and unit before testing
    // it, so the invoices it tests are first narrowed to those of the plans whose customer's name
    // holds the text, of the units whose serial holds it (each found through its trigram index:
    // the ILIKE of a citext's text is its LIKE), and, when the pattern matches an empty text (a
    // text left empty by the cleaning), all of the period's, as an invoice without a plan or a
    // unit shows an empty name and serial. The view's condition then picks the same rows as ever.
    const std::string p = valor(patron);
    sql = " WHERE" + fechas + " AND (F.NomClte LIKE " + p + " OR F.NumSerie LIKE " + p + ")" +
          " AND (F.Factura, F.Localida) IN ("
          "SELECT X.factura, X.localida FROM V_ZENTROLIA Z INNER JOIN V_FACT_F X ON X.numplan = Z.numope"
          " WHERE Z.nombre::text ILIKE " + p +
          " UNION ALL SELECT X.factura, X.localida FROM V_UNIDAD U INNER JOIN V_FACT_F X ON X.tipovta = U.tipovta"
          " AND X.numinv1 = U.numinv1 AND X.numinv2 = U.numinv2 WHERE X.tipovta <> 'U' AND U.numserie::text ILIKE " + p +
          " UNION ALL SELECT X.factura, X.localida FROM V_USADAS S INNER JOIN V_FACT_F X ON X.numinv1 = S.numinv1"
          " AND X.numinv2 = S.numinv2 WHERE X.tipovta = 'U' AND S.numserie::text ILIKE " + p +
          " UNION ALL SELECT X.factura, X.localida FROM V_FACT_F X WHERE ''::citext LIKE " + p + ")";
  } else {
    switch (cbo_tipouni.ItemData(cbo_tipouni.ListIndex())) {
      case 1:
        sql = " WHERE F.Entregado = 'N' AND NOT EXISTS (SELECT FOLIO FROM V_PASESALIDA P WHERE F.Tipovta = P.Tipovta"
              " AND F.NumInv1 = P.NumInv1 AND F.NumInv2 = P.NumInv2)";
        break;
      case 2:
        sql = " WHERE F.Entregado = 'S'";
        break;
      case 3:
        sql = " WHERE F.Status = 'C'";
        break;
      default:
        sql = " WHERE F.Entregado = 'N' AND F.Status <> 'C' AND EXISTS (SELECT FOLIO FROM V_PASESALIDA P"
              " WHERE F.Tipovta = P.Tipovta AND F.NumInv1 = P.NumInv1 AND F.NumInv2 = P.NumInv2)";
        break;
    }
    // Without a branch to choose the search cannot run (the error box says so).
    sql += " AND F.Localida = " + std::to_string(cbo_localidad.ItemData(cbo_localidad.ListIndex()));
    if (cbo_vendedor.ListIndex() >= 0 && cbo_vendedor.ItemData(cbo_vendedor.ListIndex()) != 0) {
      // The salesperson's invoices are those of his plans: read first through the plans'
      // salesperson, they leave the view's joins only his invoices to complete.
      const std::string vendedor = std::to_string(cbo_vendedor.ItemData(cbo_vendedor.ListIndex()));
      sql += " AND F.NumVend = " + vendedor + " AND F.NumPlan IN (SELECT numope FROM V_ZENTROLIA WHERE agente = " +
             vendedor + ")";
    }
    sql += " AND" + fechas;
    if (!Administrador() && !texto.empty())
      sql += " AND (F.NomClte LIKE " + valor(patron) + " OR F.NumSerie LIKE " + valor(patron) + ")";
  }
  return sql + " ORDER BY F.FECHA, F.FOLIOFISCAL";
}

void frm_lista_facturas_unidades::lista_facturas() {
  db::Params valores;
  const std::string sql = "SELECT * FROM V_Lista_Fact_Entrega F" + Condiciones([&valores](const vb::Variant& v) {
                            valores.add(v);
                            return "$" + std::to_string(valores.size());
                          });
  forms::Hourglass espera;
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, valores, db::CursorType::ForwardOnly);
  const db::NullAsEmptyRule vacio;
  const int renglones = core::LlenaLista(
      *facturas_, rs,
      {"FolioFiscal", {"Fecha", vacio, Fecha}, "NomClte", "NumPlan", "NombreVend", "NumSerie", "descpres", "Presenta",
       "desccext", "NomLocalidad", "Entregado", "Status", "factura", {"FechaCan", vacio, Fecha}, "MotivoCan",
       "autorizo", "localida"});
  if (renglones > kMaximoRenglones) throw vb::Error(vb::ErrorNumber::Overflow, "Overflow");
  if (renglones == 0) {
    Publico::Aviso("No Existen Facturas con los Criterios Seleccionados", forms::vbInformation);
    lbl_registros.Caption("0");
  } else {
    lbl_registros.Caption(vb::Format(vb::Variant(renglones), "#,##0"));
  }
  listFacturas.Array(facturas_);
  listFacturas.ReBind();
  listFacturas.SetFocus();
}

void frm_lista_facturas_unidades::Exporta() {
  if (facturas_->Count(1) == 0) return;
  // The filters as they stand now, which may differ from the last search's.
  const std::string sql =
      "SELECT FolioFiscal as Factura,Fecha,NomClte as Cliente,NumPlan as Zentrolia,NombreVend as Vendedor,Numserie,"
      " DescPres as \"Descripción\", Presenta as Paquete,desccext as Color, NomLocalidad as \"Localización\""
      " FROM V_Lista_Fact_Entrega F" +
      Condiciones([](const vb::Variant& v) {
        return db::literal(v.type() == vb::VarType::Date ? vb::Format(v, "dd/mm/yyyy") : vb::CStr(v));
      });
  CREA_PLANILLA_EXCEL::ExportaConsulta(sql, "Lista de Facturas de Unidades");
}

void frm_lista_facturas_unidades::AbreFactura() {
  if (facturas_->Count(1) == 0 || listFacturas.SelectedItem().isNull()) return;
  const int r = listFacturas.SelectedItem().toInteger();
  const auto celda = [this, r](int columna) { return vb::CStr((*facturas_)(r, columna)); };
  if (celda(kStatus) != "F") {
    Publico::Aviso("La Factura Está Cancelada con Fecha: " + celda(kFechaCan) + " " + celda(kAutorizo) + "\r" +
                       "Motivo: " + vb::Trim(celda(kMotivoCan)),
                   forms::vbCritical);
    listFacturas.SetFocus();
    return;
  }
  delivery::FacturaEntrega factura;
  factura.Numope = vb::CLng((*facturas_)(r, kPlan));
  factura.vm_Factura = vb::CLng((*facturas_)(r, kFactura));
  factura.vm_localida = vb::CInt((*facturas_)(r, kLocalidad));
  factura.vm_entregado = celda(kEntregado);
  factura.vm_Actor = static_cast<std::uint8_t>(vm_Actor);
  factura.folio = celda(kFolio);
  if (delivery::MuestraEntrega(factura)) lista_facturas();
}

void frm_lista_facturas_unidades::Limpia() {
  facturas_->ReDim(0, -1, 0, kColumnas - 1);
  listFacturas.Array(facturas_);
  listFacturas.ReBind();
  cbo_tipouni.ListIndex(0);
  if (cbo_localidad.ListCount() > 0) cbo_localidad.ListIndex(0);
  if (cbo_vendedor.ListCount() > 0) cbo_vendedor.ListIndex(0);
  txt_fecha[0].Value(vb::Variant(inicio_));
  txt_fecha[1].Value(vb::Variant(Publico::vg_FechaServidor.dateOnly()));
  txt_cliente.Text("");
  lbl_registros.Caption("0");
  cbo_tipouni.SetFocus();
}
