/*
 * Inserts test rows into the program's tables, with one inserta overload per kind of row. Each
 * overload binds the builder's fields as $n parameters on the given connection and returns the key
 * a test uses to refer to the row. Rows that span several tables (a user with menus and rights, a
 * unit with its stock row, a quotation with its lines) are written in one db::Transaction that is
 * committed only after every statement has run. Day counts are added to or subtracted from
 * current_date in SQL, so dates follow the database server's day. Passwords are stored as the
 * program scrambles them, and passwordHex gives the same bytes as hex.
 */
#include "tests/support/desk_rows.h"

#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace zen::testing {

namespace {

// An empty optional binds SQL NULL; otherwise the contained value is bound.
vb::Variant nullable(const std::optional<std::string>& v) { return v ? vb::Variant(*v) : vb::Variant(vb::Null); }
vb::Variant nullable(const std::optional<double>& v) { return v ? vb::Variant(*v) : vb::Variant(vb::Null); }

// Runs the password through the program's own EncriptaPassword and converts the result to
// Windows-1252. Because inserta and passwordHex both use it, the stored bytes and the hex form
// always agree.
std::string scrambled(std::string_view password) { return vb::toWindows1252(Publico::EncriptaPassword(password)); }

}  // namespace

std::int16_t inserta(db::Connection& cn, const Empresa& e) {
  cn.execute(
      "INSERT INTO daempres (compania, razonsoc, no_dist, tipdis, rfc, direccio, numext, colonia, ciudad, estado, cp,"
      " telefono, correo, codact) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14)",
      {e.compania, e.razonsoc, e.no_dist, e.tipdis, e.rfc, e.direccio, e.numext, e.colonia, e.ciudad, e.estado, e.cp,
       e.telefono, e.correo, e.codact});
  return e.compania;
}

// Writes the g_paswor row, then one g_permisos row per menu and one g_autoriza row (module 'D')
// per rights code. fecalta is current_date plus diasPassword. vigencia is current_date plus
// diasCuenta days at the time of day horaCuenta; for example 30 and 18:00 give 18:00 thirty days
// ahead. The password is bound with db::bytes, so it is stored as raw bytes.
std::string inserta(db::Connection& cn, const Usuario& u) {
  db::Transaction t(cn);
  cn.execute(
      "INSERT INTO g_paswor (usuario, password, nivel, nombre, modulos, status, perfil, depto, email, invitado,"
      " fecalta, vigencia, cumpleanos)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, current_date + $11::integer,"
      " current_date + $12::integer + $13::time, $14::date)",
      {u.id, db::bytes(scrambled(u.password)), u.nivel, u.nombre, nullable(u.modulos), u.status, u.perfil, u.depto,
       u.email, u.invitado, u.diasPassword, u.diasCuenta, u.horaCuenta, u.cumpleanos});
  for (const std::string& menu : u.menus)
    cn.execute("INSERT INTO g_permisos (usuario, menu) VALUES ($1, $2)", {u.id, menu});
  for (std::int16_t codigo : u.derechos)
    cn.execute("INSERT INTO g_autoriza (codigo, usuario, modulo) VALUES ($1, $2, 'D')", {codigo, u.id});
  t.commit();
  return u.id;
}

std::int16_t inserta(db::Connection& cn, const Agente& a) {
  cn.execute(
      "INSERT INTO v_agente (nume, nombre, usuario, status, base, iniciale, promotor, alias)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
      {a.nume, a.nombre, a.usuario, a.status, a.base, a.iniciale, a.promotor, a.alias});
  return a.nume;
}

// The number is bound as a 32-bit integer. An unset valornum or valtext is stored as NULL.
int inserta(db::Connection& cn, const Parametro& p) {
  cn.execute(
      "INSERT INTO g_parame (modulo, numvariable, valornum, valtext, status) VALUES ($1, $2, $3, $4, $5)",
      {p.modulo, static_cast<std::int32_t>(p.numero), nullable(p.valornum), nullable(p.valtext), p.status});
  return p.numero;
}

// Always returns 1 as the key. The table keeps only one row, so a second call in the same database
// meets that rule.
std::int16_t inserta(db::Connection& cn, const ParametrosVentas& p) {
  cn.execute(
      "INSERT INTO v_parame (intcxp, reqprospecto, monpre, ivacpra, carfac, folped, ordcomp, pagares, piva)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)",
      {p.intcxp, p.reqprospecto, p.monpre, p.ivacpra, p.carfac, p.folped, p.ordcomp, p.pagares, p.piva});
  return 1;
}

// Type "U" (used) goes to v_usadas and any other type goes to v_unidad; both get a v_unidade row
// below. ferecep is current_date minus diasRecibida.
ClaveUnidad inserta(db::Connection& cn, const Unidad& u) {
  db::Transaction t(cn);
  if (u.tipovta == "U") {
    cn.execute(
        "INSERT INTO v_usadas (numinv1, numinv2, numserie, nummotor, anomod, descrip1, marca, colext, colint, estado,"
        " localida, transmi, totalv, totald, ferecep, sumad)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, current_date - $15::integer, $16)",
        {u.numinv1, u.numinv2, u.numserie, u.nummotor, u.modelo, u.descripcion, u.marca, u.colorExterior,
         u.colorInterior, u.estado, u.localida, u.transmi, u.totalv, u.totald, u.diasRecibida, u.costo});
  } else {
    // Parameter $18, the cost, fills both sumad and suma2d.
    cn.execute(
        "INSERT INTO v_unidad (tipovta, numinv1, numinv2, numserie, nummotor, nummod, cvemod, descpres, desccext,"
        " desccint, estado, localida, transmi, totalv, totald, ferecep, presenta, sumad, suma2d, claven)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, current_date - $16::integer,"
        " $17, $18, $18, $19)",
        {u.tipovta, u.numinv1, u.numinv2, u.numserie, u.nummotor, u.modelo, u.cvemod, u.descripcion,
         u.colorExterior, u.colorInterior, u.estado, u.localida, u.transmi, u.totalv, u.totald, u.diasRecibida,
         u.presenta, u.costo, u.claven});
  }
  // A free unit carries salesperson 0, the no-date value, 0 days and empty notes and prospect.
  const bool apartada = u.agente != 0;
  // For a reserved unit, fecapart is current_date minus apartadaHace; for example, agent 5 and
  // apartadaHace 3 date the reservation three days back. The $5::smallint cast gives the agent
  // parameter a type for the CASE comparison.
  cn.execute(
      "INSERT INTO v_unidade (tipovta, numinv1, numinv2, depcia, agente, fecapart, diasapart, notasapart, prospecto)"
      " VALUES ($1, $2, $3, $4, $5, CASE WHEN $5::smallint = 0 THEN DATE '1980-01-01' ELSE current_date - $6::integer END,"
      " $7, $8, $9)",
      {u.tipovta, u.numinv1, u.numinv2, u.depcia, u.agente, static_cast<std::int32_t>(u.apartadaHace),
       static_cast<std::int32_t>(apartada ? u.diasApartado : 0), apartada ? u.notasApartado : std::string(),
       apartada ? u.prospecto : std::string()});
  t.commit();
  // A unit is identified by its sale type and two inventory numbers.
  return {u.tipovta, u.numinv1, u.numinv2};
}

std::int16_t inserta(db::Connection& cn, const Almacen& a) {
  cn.execute("INSERT INTO o_depcia (clave, localizacion, dealercode) VALUES ($1, $2, $3)",
             {a.clave, a.localizacion, a.dealercode});
  return a.clave;
}

// The access row is returned by its warehouse number.
std::int16_t inserta(db::Connection& cn, const Acceso& a) {
  cn.execute("INSERT INTO g_accesos (usuario, modulo, almacen, status) VALUES ($1, $2, $3, $4)",
             {a.usuario, a.modulo, a.almacen, a.status});
  return a.almacen;
}

std::int16_t inserta(db::Connection& cn, const Sucursal& s) {
  cn.execute(
      "INSERT INTO v_locali (clave, descrip, status, tipoloc, depcia, caja, piva, gtevent, gtecred, gteusa, mysales,"
      " reqprosusadas, seriecfd) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)",
      {s.clave, s.descrip, s.status, s.tipoloc, s.depcia, s.caja, s.piva, s.gtevent, s.gtecred, s.gteusa, s.mysales,
       s.reqprosusadas, s.seriecfd});
  return s.clave;
}

std::string inserta(db::Connection& cn, const Cliente& c) {
  cn.execute(
      "INSERT INTO a_client (clave, razon, tipopers, rfc, nombre, apepat, apemat, direccio, numext, numint, colonia,"
      " ciudad, estado, cp, pais, telcasa, telcel, telofic, email, carapli, usuario, seguimiento)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19, $20, $21, $22)",
      {c.clave, c.razon, c.tipopers, c.rfc, c.nombre, c.apepat, c.apemat, c.direccio, c.numext, c.numint, c.colonia,
       c.ciudad, c.estado, c.cp, c.pais, c.telcasa, c.telcel, c.telofic, c.email, c.carapli, c.usuario, c.seguimiento});
  return c.clave;
}

// vigencia is current_date plus diasVigencia, so a negative count makes an account that has
// already expired.
std::string inserta(db::Connection& cn, const CuentaCliente& c) {
  cn.execute(
      "INSERT INTO a_clienc (clave, area, vigencia, condpago, tipocred)"
      " VALUES ($1, $2, current_date + $3::integer, $4, $5)",
      {c.clave, c.area, static_cast<std::int32_t>(c.diasVigencia), c.condpago, c.tipocred});
  return c.clave;
}

std::int32_t inserta(db::Connection& cn, const PlanVenta& p) {
  cn.execute(
      "INSERT INTO v_zentrolia (numope, nombre, clave, agente, status, tipovta, numinv1, numinv2, localida, idprospecto)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)",
      {p.numope, p.nombre, p.clave, p.agente, p.status, p.tipovta, p.numinv1, p.numinv2, p.localida, p.idprospecto});
  return p.numope;
}

// fecha is sent as text and cast to date. An unset fechacan is stored as NULL, meaning an invoice
// with no cancellation date.
std::int32_t inserta(db::Connection& cn, const FacturaUnidad& f) {
  cn.execute(
      "INSERT INTO v_fact_f (factura, localida, tipovta, numinv1, numinv2, fecha, status, entregado, foliofiscal,"
      " numplan, fechacan, motivocan, autorizo)"
      " VALUES ($1, $2, $3, $4, $5, $6::date, $7, $8, $9, $10, $11::date, $12, $13)",
      {f.factura, f.localida, f.tipovta, f.numinv1, f.numinv2, f.fecha, f.status, f.entregado, f.foliofiscal,
       f.numplan, nullable(f.fechacan), f.motivocan, f.autorizo});
  return f.factura;
}

// fechpedi is current_date minus diasPedido, and total is cast to numeric.
ClaveUnidad inserta(db::Connection& cn, const PedidoUnidad& p) {
  cn.execute(
      "INSERT INTO v_pedido (tipovta, numinv1, numinv2, pedido, factura, status, statuspe, fechpedi, agente, cliente,"
      " clacli, total, localida)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7, current_date - $8::integer, $9, $10, $11, $12::numeric, $13)",
      {p.tipovta, p.numinv1, p.numinv2, p.pedido, p.factura, p.status, p.statuspe,
       static_cast<std::int32_t>(p.diasPedido), p.agente, p.cliente, p.clacli, p.total, p.localida});
  return {p.tipovta, p.numinv1, p.numinv2};
}

// A folio of 0 binds NULL, so coalesce takes the next value of the table's serial sequence;
// RETURNING gives back the folio actually used. fecha is current_date plus diasFecha, and vigencia
// is that date plus diasVigencia. For example, -2 and 15 date the quote two days ago and make it
// valid until thirteen days ahead.
std::int32_t inserta(db::Connection& cn, const Cotizacion& c) {
  db::Transaction t(cn);
  db::Resultset rs = cn.openResultset(
      "INSERT INTO v_cotiza_e (folio, localidad, idagente, fecha, vigencia, idprospecto, nombre, direccion, colonia,"
      " ciudad, estado, cp, telefono, ivadesgl, status, tipounidad, presnume, presalfa, presenta, color_e, color_i,"
      " preciobase, ivaunidad, isanunidad, totalunidad, piva, observaciones, adicionales, ivaadicionales,"
      " totaladicional, totalcotizacion, planventa, idproceso, descripeqopcional)"
      " VALUES (coalesce($1, nextval(pg_get_serial_sequence('v_cotiza_e', 'folio'))::integer), $2, $3,"
      " current_date + $4::integer, current_date + $4::integer + $5::integer, $6, $7, $8, $9, $10, $11, $12, $13,"
      " $14, $15, $16, $17, $18, $19, $20, $21, $22, $23, $24, $25, $26, $27, $28, $29, $30, $31, $32, $33, $34)"
      " RETURNING folio",
      {c.folio != 0 ? vb::Variant(c.folio) : vb::Variant(vb::Null), c.localidad, c.idagente,
       static_cast<std::int32_t>(c.diasFecha), static_cast<std::int32_t>(c.diasVigencia), c.idprospecto, c.nombre,
       c.direccion, c.colonia, c.ciudad, c.estado, c.cp, c.telefono, c.ivadesgl, c.status, c.tipounidad, c.presnume,
       c.presalfa, c.presenta, c.color_e, c.color_i, c.preciobase, c.ivaunidad, c.isanunidad, c.totalunidad, c.piva,
       c.observaciones, c.adicionales, c.ivaadicionales, c.totaladicional, c.totalcotizacion, c.planventa,
       c.idproceso, c.descripeqopcional});
  const std::int32_t folio = rs.value(0).toLong();
  // The result set is closed before the line inserts run on the same connection.
  rs.close();
  // Lines of a new unit ("N") carry the quote's presentation fields. Otherwise they carry 0,
  // "USADO" for type "U" or "OTROS" for any other type, and "0".
  const bool unidad = c.tipounidad == "N";
  std::int32_t partida = 0;
  for (const EquipoCotizado& e : c.equipo)
    cn.execute(
        "INSERT INTO v_cotiza_p (folio, clave_num, clave_alf, present, partida, codigo, descrip, p_venta)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7, $8)",
        {folio, unidad ? c.presnume : std::int16_t{0},
         unidad ? c.presalfa : std::string(c.tipounidad == "U" ? "USADO" : "OTROS"),
         unidad ? c.presenta : std::string("0"), ++partida, e.codigo, e.descrip, e.p_venta});
  // Concept lines number their partida from 1 again, separately from the equipment lines.
  partida = 0;
  for (const ConceptoCotizado& a : c.conceptos)
    cn.execute(
        "INSERT INTO v_cotiza_a (folio, partida, adic, descripcion, total, iva, precio)"
        " VALUES ($1, $2, $3, $4, $5, $6, $7)",
        {folio, ++partida, a.adic, a.descripcion, a.total, a.iva, a.precio});
  t.commit();
  return folio;
}

// Writes each scrambled byte as two lowercase hex digits, high half first. Byte 167 gives 167 >> 4
// = 10, "a", and 167 & 15 = 7, "7", so "a7".
std::string passwordHex(std::string_view password) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : scrambled(password)) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

}  // namespace zen::testing
