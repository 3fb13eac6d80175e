/*
 * Reads and writes the sale order of one unit, keyed by TIPOVTA, NumInv1 and NumInv2, on the
 * shared connection Publico::vg_Conexion. trae_pedido reads a row through kColumnas, a map from
 * column names to members, or builds a blank order with the help of kTextos. Each write builds its
 * statement with Llamada, which only numbers the placeholders; the values travel bound, in the
 * order the procedure expects them. The two invoicing calls read their answer from a result row
 * and show it with Publico::Aviso. The key members must be set before any method runs, because
 * every statement is built from them.
 */
#include "delivery/v_pedido.h"

#include <string>

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"

namespace {

// Every column but the key, in the table's order.
const db::Columns<v_pedido> kColumnas{
    {"PEDIDO", &v_pedido::PEDIDO},
    {"ORDENVTA", &v_pedido::ORDENVTA},
    {"factura", &v_pedido::factura},
    {"PresNume", &v_pedido::PresNume},
    {"PresAlfa", &v_pedido::PresAlfa, db::NullAsEmpty},
    {"Presenta", &v_pedido::Presenta, db::NullAsEmpty},
    {"FECHPEDI", &v_pedido::FECHPEDI},
    {"fechafac", &v_pedido::fechafac},
    {"TipoComi", &v_pedido::TipoComi, db::NullAsEmpty},
    {"Status", &v_pedido::Status, db::NullAsEmpty},
    {"agente", &v_pedido::agente},
    {"condpago", &v_pedido::condpago, db::NullAsEmpty},
    {"OBSERVAC", &v_pedido::OBSERVAC, db::NullAsEmpty},
    {"cliente", &v_pedido::cliente, db::NullAsEmpty},
    {"DIRECLI1", &v_pedido::DIRECLI1, db::NullAsEmpty},
    {"DIRECLI2", &v_pedido::DIRECLI2, db::NullAsEmpty},
    {"CIUCLIEN", &v_pedido::CIUCLIEN, db::NullAsEmpty},
    {"TELCLIEN", &v_pedido::TELCLIEN, db::NullAsEmpty},
    {"AVAL", &v_pedido::AVAL, db::NullAsEmpty},
    {"DIREAVA1", &v_pedido::DIREAVA1, db::NullAsEmpty},
    {"DIREAVA2", &v_pedido::DIREAVA2, db::NullAsEmpty},
    {"CIUDAVAL", &v_pedido::CIUDAVAL, db::NullAsEmpty},
    {"TELEAVAL", &v_pedido::TELEAVAL, db::NullAsEmpty},
    {"P_BASEV", &v_pedido::P_BASEV},
    {"E_OPCIV", &v_pedido::E_OPCIV},
    {"DESCUENT", &v_pedido::DESCUENT},
    {"PNETO", &v_pedido::PNETO},
    {"ACONDICV", &v_pedido::ACONDICV},
    {"TRASLADV", &v_pedido::TRASLADV},
    {"IMPTOV", &v_pedido::IMPTOV},
    {"ADIC1", &v_pedido::ADIC1},
    {"DESC1", &v_pedido::DESC1, db::NullAsEmpty},
    {"PVEN1", &v_pedido::PVEN1},
    {"ADIC2", &v_pedido::ADIC2},
    {"DESC2", &v_pedido::DESC2, db::NullAsEmpty},
    {"PVEN2", &v_pedido::PVEN2},
    {"ADIC3", &v_pedido::ADIC3},
    {"DESC3", &v_pedido::DESC3, db::NullAsEmpty},
    {"PVEN3", &v_pedido::PVEN3},
    {"ADIC4", &v_pedido::ADIC4},
    {"DESC4", &v_pedido::DESC4, db::NullAsEmpty},
    {"PVEN4", &v_pedido::PVEN4},
    {"ADIC5", &v_pedido::ADIC5},
    {"DESC5", &v_pedido::DESC5, db::NullAsEmpty},
    {"PVEN5", &v_pedido::PVEN5},
    {"ADIC6", &v_pedido::ADIC6},
    {"DESC6", &v_pedido::DESC6, db::NullAsEmpty},
    {"PVEN6", &v_pedido::PVEN6},
    {"piva", &v_pedido::piva},
    {"IVACONTA", &v_pedido::IVACONTA},
    {"PCONTADO", &v_pedido::PCONTADO},
    {"INTERESE", &v_pedido::INTERESE},
    {"REGCONTR", &v_pedido::REGCONTR},
    {"COBRANZA", &v_pedido::COBRANZA},
    {"APERCRED", &v_pedido::APERCRED},
    {"IVACREDI", &v_pedido::IVACREDI},
    {"PCONCRED", &v_pedido::PCONCRED},
    {"ANTICIPO", &v_pedido::ANTICIPO},
    {"CONTADO", &v_pedido::CONTADO},
    {"RECUSADA", &v_pedido::RECUSADA, db::NullAsEmpty},
    {"UNIUSADA", &v_pedido::UNIUSADA},
    {"MARCAUSA", &v_pedido::MARCAUSA, db::NullAsEmpty},
    {"MODELOUS", &v_pedido::MODELOUS, db::NullAsEmpty},
    {"COLORUSA", &v_pedido::COLORUSA, db::NullAsEmpty},
    {"NOSERUSA", &v_pedido::NOSERUSA, db::NullAsEmpty},
    {"NUMDCTO1", &v_pedido::NUMDCTO1},
    {"VALDCTO1", &v_pedido::VALDCTO1},
    {"IMPDCTO1", &v_pedido::IMPDCTO1},
    {"NUMDCTO2", &v_pedido::NUMDCTO2},
    {"VALDCTO2", &v_pedido::VALDCTO2},
    {"IMPDCTO2", &v_pedido::IMPDCTO2},
    {"NUMDCTO3", &v_pedido::NUMDCTO3},
    {"VALDCTO3", &v_pedido::VALDCTO3},
    {"IMPDCTO3", &v_pedido::IMPDCTO3},
    {"FECH1ERV", &v_pedido::FECH1ERV},
    {"PGDOYDEB", &v_pedido::PGDOYDEB},
    {"TENENCIA", &v_pedido::TENENCIA},
    {"PLACAS", &v_pedido::PLACAS},
    {"TRAMITAC", &v_pedido::TRAMITAC},
    {"ACCESORI", &v_pedido::ACCESORI},
    {"OTROCON1", &v_pedido::OTROCON1, db::NullAsEmpty},
    {"IMPOTRO1", &v_pedido::IMPOTRO1},
    {"OTROCON2", &v_pedido::OTROCON2, db::NullAsEmpty},
    {"IMPOTRO2", &v_pedido::IMPOTRO2},
    {"PAGADICI", &v_pedido::PAGADICI},
    {"SUBTOTAL", &v_pedido::SUBTOTAL},
    {"IVA", &v_pedido::IVA},
    {"Total", &v_pedido::Total},
    {"impresa", &v_pedido::impresa, db::NullAsEmpty},
    {"localida", &v_pedido::localida},
    {"STATUSPE", &v_pedido::STATUSPE, db::NullAsEmpty},
    {"VENDEDO1", &v_pedido::VENDEDO1},
    {"COMVEND1", &v_pedido::COMVEND1},
    {"VENDEDO2", &v_pedido::VENDEDO2},
    {"COMVEND2", &v_pedido::COMVEND2},
    {"VENDEDO3", &v_pedido::VENDEDO3},
    {"COMVEND3", &v_pedido::COMVEND3},
    {"VENDEDO4", &v_pedido::VENDEDO4},
    {"COMVEND4", &v_pedido::COMVEND4},
    {"VENDEDO5", &v_pedido::VENDEDO5},
    {"COMVEND5", &v_pedido::COMVEND5},
    {"IvaDesgl", &v_pedido::IvaDesgl, db::NullAsEmpty},
    {"VtaProv", &v_pedido::VtaProv, db::NullAsEmpty},
    {"PORCONT", &v_pedido::PORCONT},
    {"TOTDOC", &v_pedido::TOTDOC},
    {"PORINT", &v_pedido::PORINT},
    {"FACTOR", &v_pedido::FACTOR},
    {"RFC", &v_pedido::RFC, db::NullAsEmpty},
    {"CLACLI", &v_pedido::CLACLI, db::NullAsEmpty},
    {"REFER", &v_pedido::REFER, db::NullAsEmpty},
    {"BANCO", &v_pedido::BANCO, db::NullAsEmpty},
    {"PAGAINI", &v_pedido::PAGAINI},
    {"PAGAFIN", &v_pedido::PAGAFIN},
    {"Carfac", &v_pedido::Carfac},
    {"TPCAMBIO", &v_pedido::TPCAMBIO},
    {"CP", &v_pedido::CP, db::NullAsEmpty},
    {"firma", &v_pedido::firma, db::NullAsEmpty},
    {"iespconta", &v_pedido::iespconta},
    {"piesp", &v_pedido::piesp},
    {"iesp", &v_pedido::iesp},
};

// The text members, which a unit without an order reads as "0".
constexpr std::string v_pedido::*kTextos[] = {
    &v_pedido::PresAlfa, &v_pedido::Presenta, &v_pedido::TipoComi, &v_pedido::Status, &v_pedido::condpago,
    &v_pedido::OBSERVAC, &v_pedido::cliente, &v_pedido::DIRECLI1, &v_pedido::DIRECLI2, &v_pedido::CIUCLIEN,
    &v_pedido::TELCLIEN, &v_pedido::AVAL, &v_pedido::DIREAVA1, &v_pedido::DIREAVA2, &v_pedido::CIUDAVAL,
    &v_pedido::TELEAVAL, &v_pedido::DESC1, &v_pedido::DESC2, &v_pedido::DESC3, &v_pedido::DESC4,
    &v_pedido::DESC5, &v_pedido::DESC6, &v_pedido::RECUSADA, &v_pedido::MARCAUSA, &v_pedido::MODELOUS,
    &v_pedido::COLORUSA, &v_pedido::NOSERUSA, &v_pedido::OTROCON1, &v_pedido::OTROCON2, &v_pedido::impresa,
    &v_pedido::STATUSPE, &v_pedido::IvaDesgl, &v_pedido::VtaProv, &v_pedido::RFC, &v_pedido::CLACLI,
    &v_pedido::REFER, &v_pedido::BANCO, &v_pedido::CP, &v_pedido::firma,
};

// "SELECT * FROM <procedimiento>($1, $2, ..., $n)": the call of a billing procedure of n values;
// of a procedure that takes them as one row of the type `fila`, "...(ROW($1, ..., $n)::<fila>)".
std::string Llamada(std::string_view procedimiento, int n, std::string_view fila = {}) {
  // Builds only the placeholder list, so the value list the caller binds must hold exactly n
  // values in the procedure's order.
  std::string valores;
  // The first placeholder has no separator and the later ones take ", $". For n = 3 this gives
  // "$1", then "$1, $2", then "$1, $2, $3".
  for (int i = 1; i <= n; ++i) valores += (i > 1 ? ", $" : "$") + std::to_string(i);
  // With a row type, the list is wrapped so it reaches the procedure as a single argument: n = 2
  // with fila "t" gives "ROW($1, $2)::t".
  if (!fila.empty()) valores = "ROW(" + valores + ")::" + std::string(fila);
  // Llamada("p", 3) gives "SELECT * FROM p($1, $2, $3)", and n = 0 gives "SELECT * FROM p()".
  return "SELECT * FROM " + std::string(procedimiento) + "(" + valores + ")";
}

// A date as the order's save sends it: "dd/mm/yyyy" text.
std::string Fecha(const vb::Date& d) { return vb::Format(vb::Variant(d), "dd/mm/yyyy"); }

}  // namespace

bool v_pedido::trae_pedido() {
  // The key is bound as numinv2, numinv1, tipovta to match the placeholders. Only the first row is
  // ever read, through a forward-only cursor.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_pedido WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3", {NumInv2, NumInv1, TIPOVTA},
      db::CursorType::ForwardOnly);
  // A result set that is both before its first row and past its last row has no rows, which means
  // the unit has no order.
  if (rs.bof() && rs.eof()) {
    // The blank order is built apart and assigned whole at the end, so every member not set here
    // takes its declared default (0 for the numbers) instead of a value left by an earlier load.
    v_pedido vacio;
    vacio.TIPOVTA = TIPOVTA;
    vacio.NumInv1 = NumInv1;
    vacio.NumInv2 = NumInv2;
    // The key and FecNota are copied in because the whole-object assignment below would otherwise
    // reset them to their defaults.
    vacio.FecNota = FecNota;
    // Walks the member pointers in kTextos and writes "0" into each listed text member of the
    // blank order.
    for (std::string v_pedido::*texto : kTextos) vacio.*texto = "0";
    // In the chained assignment core::Hoy() is called once, so the three dates can never differ.
    vacio.FECHPEDI = vacio.fechafac = vacio.FECH1ERV = core::Hoy();
    *this = vacio;
    return false;
  }
  // kColumnas leaves out the key and FecNota, so the values the caller set for them stay as they
  // were. The NullAsEmpty columns read a Null as "".
  kColumnas.read(rs, *this);
  return true;
}

// The value list must match v_valores_pedido field by field and hold 123 values, the count passed
// to Llamada. Adding a value means changing both, or the placeholders and the bound values no
// longer line up.
void v_pedido::guarda_pedido(vb::Currency pdis1, vb::Currency pdis2, vb::Currency pdis3, vb::Currency pdis4,
                             vb::Currency pdis5, vb::Currency pdis6, vb::Currency comadic) {
  // A function takes at most 100 arguments: the save's 123 go as one row of their type.
  Publico::vg_Conexion->execute(
      Llamada("v_guarda_pedido_unidad", 123, "v_valores_pedido"),
      {TIPOVTA, NumInv1, NumInv2, PEDIDO, ORDENVTA, factura, PresNume, PresAlfa, Presenta,  // 1-9
       Fecha(FECHPEDI), Fecha(fechafac), TipoComi, Status, agente, condpago, OBSERVAC, cliente, DIRECLI1,  // 10-18
       DIRECLI2, CIUCLIEN, TELCLIEN, AVAL, DIREAVA1, DIREAVA2, CIUDAVAL, TELEAVAL, P_BASEV,  // 19-27
       E_OPCIV, DESCUENT, PNETO, ACONDICV, TRASLADV, IMPTOV, ADIC1, DESC1, PVEN1,  // 28-36
       ADIC2, DESC2, PVEN2, ADIC3, DESC3, PVEN3, ADIC4, DESC4, PVEN4,  // 37-45
       ADIC5, DESC5, PVEN5, ADIC6, DESC6, PVEN6, piva, IVACONTA, PCONTADO,  // 46-54
       INTERESE, REGCONTR, COBRANZA, APERCRED, IVACREDI, PCONCRED, ANTICIPO, CONTADO, RECUSADA,  // 55-63
       UNIUSADA, NUMDCTO1, VALDCTO1, IMPDCTO1, NUMDCTO2, VALDCTO2, IMPDCTO2, NUMDCTO3, VALDCTO3,  // 64-72
       IMPDCTO3, Fecha(FECH1ERV), PGDOYDEB, TENENCIA, PLACAS, TRAMITAC, ACCESORI, OTROCON1, IMPOTRO1,  // 73-81
       OTROCON2, IMPOTRO2, PAGADICI, impresa, localida, STATUSPE, VENDEDO1, COMVEND1, VENDEDO2,  // 82-90
       COMVEND2, VENDEDO3, COMVEND3, VENDEDO4, COMVEND4, VENDEDO5, COMVEND5, IvaDesgl, VtaProv,  // 91-99
       PORCONT, TOTDOC, PORINT, FACTOR, RFC, CLACLI, REFER, BANCO, PAGAINI,  // 100-108
       PAGAFIN, Carfac, TPCAMBIO, CP, firma, pdis1, pdis2, pdis3, pdis4,  // 109-117
       pdis5, pdis6, comadic, iespconta, piesp, iesp});  // 118-123
}

// Binds only the key. Nothing is read back and no member changes.
void v_pedido::cierra_pedido() {
  Publico::vg_Conexion->execute(Llamada("v_cierra_pedido_unidad", 3), {TIPOVTA, NumInv1, NumInv2});
}

void v_pedido::elimina_pedido() {
  // The hourglass lives until the function ends, so it stays up for the whole call and goes away
  // whether execute returns or throws.
  forms::Hourglass reloj;
  Publico::vg_Conexion->execute(Llamada("v_elimina_pedido", 3), {TIPOVTA, NumInv1, NumInv2});
}

// Like the close, it sends only the key and leaves every member as it was.
void v_pedido::actualiza_pedido() {
  Publico::vg_Conexion->execute(Llamada("v_actualiza_pedido", 3), {TIPOVTA, NumInv1, NumInv2});
}

// Positions 42 and 43 go as an empty text and a 32-bit 0 only to fill the procedure's output
// arguments. FECH1ERV and fech go as date values, not as the "dd/mm/yyyy" text the save uses.
void v_pedido::factura_unidad(vb::Currency cambio, const vb::Date& fech, std::string_view Area) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      Llamada("v_factura_unidad", 43),
      {TIPOVTA, NumInv1, NumInv2, agente, OBSERVAC, TipoComi, CLACLI,  // 1-7
       cliente, DIRECLI1, DIRECLI2, CIUCLIEN, TELCLIEN, CP, RFC,  // 8-14
       cambio, MARCAUSA, MODELOUS, COLORUSA, NOSERUSA, fech, IvaDesgl,  // 15-21
       firma, VtaProv, localida, condpago, BANCO, std::string(Area), PAGADICI,  // 22-28
       FECH1ERV, Publico::vg_Usuario, NUMDCTO1, NUMDCTO2, NUMDCTO3, IMPDCTO1, IMPDCTO2,  // 29-35
       IMPDCTO3, VALDCTO1, VALDCTO2, VALDCTO3, ANTICIPO, Total, std::string(),  // 36-42
       std::int32_t{0}},  // 43
      db::CursorType::ForwardOnly);
  // The outputs come back as the result row: the message, then the number.
  const std::int32_t numero = rs.value(1).toLong();
  // The message is trimmed only for the blank test at the end, so it is shown exactly as it came.
  const std::string mensaje = Publico::ValidaNulo(rs.value(0));
  // The result set is closed before any box appears, so it is not held open while a modal message
  // waits for the person.
  rs.close();
  // A refused invoicing gives number 0: the order keeps the invoice it had, so that a later save
  // of this record does not write 0 over it, and no number is announced.
  if (numero != 0) {
    // A returned 1502 sets factura to 1502 and shows "Se Asignó la Factura Num. 1502". With 0,
    // neither happens and factura keeps its earlier value.
    factura = numero;
    Publico::Aviso("Se Asignó la Factura Num. " + std::to_string(numero), forms::vbInformation);
  }
  // The blank test runs on a trimmed copy: a message of "  " shows nothing, while " Error " is
  // shown with its spaces, as a critical box after the number's box.
  if (!vb::Trim(mensaje).empty()) Publico::Aviso(mensaje, forms::vbCritical);
}

// Sends 59 values in fixed positions: emite first, elaboro at 9 before autorizo at 10, the invoice
// `factura` at 32, FecNota at 58, and an empty text at 59 in the message's output position.
void v_pedido::cancela_factura_unidad(std::string_view emite, std::string_view autorizo, std::string_view elaboro,
                                      vb::Currency calcsi, vb::Currency costpol, std::int32_t Folio) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      Llamada("v_cancela_factura_unidad", 59),
      {std::string(emite), TIPOVTA, NumInv1, NumInv2, cliente, DIRECLI1, DIRECLI2, CIUCLIEN,  // 1-8
       std::string(elaboro), std::string(autorizo), Total, SUBTOTAL, piva, IVA, ANTICIPO, CONTADO,  // 9-16
       UNIUSADA, IMPTOV, PCONTADO, INTERESE, REGCONTR, COBRANZA, APERCRED, calcsi,  // 17-24
       VtaProv, TipoComi, CLACLI, condpago, TOTDOC, localida, IvaDesgl, factura,  // 25-32
       ADIC1, PVEN1, ADIC2, PVEN2, ADIC3, PVEN3, ADIC4, PVEN4,  // 33-40
       ADIC5, PVEN5, ADIC6, PVEN6, PNETO, DESCUENT, ACONDICV, TRASLADV,  // 41-48
       agente, costpol, IVACREDI, CP, TELCLIEN, PAGADICI, fechafac, Folio,  // 49-56
       Publico::vg_Usuario, FecNota, std::string()},  // 57-59
      db::CursorType::ForwardOnly);
  // Only the first column, the message, is read back.
  const std::string mensaje = Publico::ValidaNulo(rs.value(0));
  rs.close();
  // A blank or all-space message becomes "Proceso Aplicado...". Whatever the procedure returns is
  // shown with the information icon, unlike factura_unidad's critical box.
  Publico::Aviso(vb::Trim(mensaje).empty() ? std::string("Proceso Aplicado...") : mensaje, forms::vbInformation);
}
