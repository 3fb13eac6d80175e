#include "delivery/v_pedido.h"

#include "core/login_state.h"
#include "core/reloj.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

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

}  // namespace

bool v_pedido::trae_pedido() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_pedido WHERE numinv2 = $1 AND numinv1 = $2 AND tipovta = $3", {NumInv2, NumInv1, TIPOVTA},
      db::CursorType::ForwardOnly);
  if (rs.bof() && rs.eof()) {
    v_pedido vacio;
    vacio.TIPOVTA = TIPOVTA;
    vacio.NumInv1 = NumInv1;
    vacio.NumInv2 = NumInv2;
    vacio.FecNota = FecNota;
    for (std::string v_pedido::*texto : kTextos) vacio.*texto = "0";
    vacio.FECHPEDI = vacio.fechafac = vacio.FECH1ERV = core::Hoy();
    *this = vacio;
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}
