/*
 * Reads, lists, deletes and saves rows of v_carfac on the shared connection. Trae loads one letter
 * by Folio through kColumnas, and lista opens an invoice's letters. Guarda passes every field to
 * v_ins_carta_factura and takes back the number it answers.
 */
#include "delivery/v_carfac.h"

#include <string>

#include "core/aviso.h"
#include "core/login_state.h"
#include "platform/db/columns.h"
#include "platform/db/connection.h"

namespace {

// The columns Trae reads, in its order; Folio is not read back.
const db::Columns<V_Carfac> kColumnas{
    {"factura", &V_Carfac::factura},
    {"localidad", &V_Carfac::localidad},
    {"TIPOVTA", &V_Carfac::TIPOVTA},
    {"NumInv1", &V_Carfac::NumInv1},
    {"NumInv2", &V_Carfac::NumInv2},
    {"cliente", &V_Carfac::cliente},
    {"ATRAVEZ", &V_Carfac::ATRAVEZ},
    {"PLAZO", &V_Carfac::PLAZO},
    {"ENTREGARA", &V_Carfac::ENTREGARA},
    {"GERENTE", &V_Carfac::GERENTE},
    {"PUESTO", &V_Carfac::PUESTO},
    {"Y_O", &V_Carfac::Y_O},
};

}  // namespace

bool V_Carfac::Trae() {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_carfac WHERE folio = $1", {Folio},
                                                         db::CursorType::ForwardOnly);
  // Not found clears every field but Folio, so a failed load leaves nothing of an earlier letter.
  if (rs.bof() && rs.eof()) {
    localidad = 0;
    factura = 0;
    TIPOVTA.clear();
    NumInv1 = 0;
    NumInv2 = 0;
    cliente.clear();
    ATRAVEZ.clear();
    PLAZO = 0;
    ENTREGARA.clear();
    GERENTE.clear();
    PUESTO.clear();
    Y_O.clear();
    return false;
  }
  kColumnas.read(rs, *this);
  return true;
}

db::Resultset V_Carfac::lista(std::int32_t numero) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_carfac WHERE factura = $1", {numero},
                                                         db::CursorType::Static);
  if (!rs.eof()) {
    // Moving to the last row and back makes the static set's row count known before the caller
    // sees it.
    rs.moveLast();
    rs.moveFirst();
  }
  return rs;
}

void V_Carfac::elimina() { Publico::vg_Conexion->execute("DELETE FROM v_carfac WHERE folio = $1", {Folio}); }

void V_Carfac::Guarda() {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT v_ins_carta_factura($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)",
      {Folio, localidad, factura, TIPOVTA, NumInv1, NumInv2, cliente, ATRAVEZ, PLAZO, ENTREGARA, GERENTE, PUESTO, Y_O},
      db::CursorType::ForwardOnly);
  const std::int32_t numero = rs.value(0).toLong();
  rs.close();
  // The message is chosen from Folio before Folio is replaced, so a new letter (Folio 0) gets the
  // registered text and a saved one the updated text.
  Publico::Aviso((Folio != 0 ? "Se Actualizo la Carta Factura No. " : "Se Regitro la Carta Factura No. ") +
                     std::to_string(numero),
                 forms::vbInformation);
  // Keeping the returned number makes the next Guarda of this record an update.
  Folio = numero;
}
