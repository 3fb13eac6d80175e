/*
 * Loads and saves the model-of-interest rows of a process. Both lookups build a query and hand its
 * result set to Carga. Carga copies the first row into the members, closes the set and loads the
 * catalogue version, or clears the members when the set is empty. Guarda finds the row for the
 * same version and colour, or inserts one. It leaves only that row with Status and marks the
 * process's other rows "N", all in one transaction.
 */
#include "prospects/v_modelosprospeccion.h"

#include "core/escritura.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "platform/db/connection.h"

bool V_ModelosProspeccion::Carga(db::Resultset& rs) {
  // Status is neither cleared here nor read below, so it keeps whatever the caller set.
  if (rs.bof() && rs.eof()) {
    IDModelo = 0;
    IDProceso = 0;
    PresNume = 0;
    AnioMod = 0;
    PresAlfa.clear();
    Presenta.clear();
    ColorExt.clear();
    Descripcion.clear();
    Marca.clear();
    DescColor.clear();
    return false;
  }
  IDModelo = rs.value("idmodelo").toLong();
  IDProceso = rs.value("idproceso").toLong();
  PresNume = static_cast<std::int16_t>(rs.value("presnume").toInteger());
  PresAlfa = rs.value("presalfa").toString();
  Presenta = rs.value("presenta").toString();
  ColorExt = rs.value("colorext").toString();
  Descripcion = Publico::ValidaNulo(rs.value("descripcion"));
  AnioMod = static_cast<std::int16_t>(rs.value("aniomod").toInteger());
  Marca = rs.value("marca").toString();
  DescColor = Publico::ValidaNulo(rs.value("desccolor"));
  // Only the first row, the one with the lowest idmodelo, is read before the set is closed.
  rs.close();
  // Reset first so the version of an earlier load does not linger if this lookup finds nothing.
  oPresen = v_presen();
  oPresen.Trae(PresNume, PresAlfa, Presenta);
  return true;
}

bool V_ModelosProspeccion::TraeXProceso(std::int32_t proceso, std::string_view status) {
  db::Params parametros{proceso};
  std::string sql = "SELECT * FROM v_modelosprospeccion WHERE idproceso = $1";
  // Without a status only $1 is bound, and rows of any status are considered.
  if (!status.empty()) {
    sql += " AND status = $2";
    parametros.add(std::string(status));
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql + " ORDER BY idmodelo", parametros);
  return Carga(rs);
}

bool V_ModelosProspeccion::TraeXPresentacion(std::int32_t proceso, std::int16_t presNume, std::string_view presAlfa,
                                             std::string_view presenta) {
  // The colour is not part of the filter, so any colour of that version matches.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT * FROM v_modelosprospeccion WHERE idproceso = $1 AND presnume = $2 AND presalfa = $3 AND presenta = $4"
      " ORDER BY idmodelo",
      {proceso, presNume, std::string(presAlfa), std::string(presenta)});
  return Carga(rs);
}

std::string V_ModelosProspeccion::Trae_DescripColor(std::string_view clave) {
  // Uses the loaded PresNume and PresAlfa, so a row must be loaded first.
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT descrip FROM v_colore WHERE clave = $1 AND nummod = $2 AND cvemod = $3 AND tipo = 'E'",
      {std::string(clave), PresNume, PresAlfa});
  // No match gives an empty text, and a null description goes through ValidaNulo.
  return rs.eof() ? std::string() : Publico::ValidaNulo(rs.value(0));
}

bool V_ModelosProspeccion::Guarda() {
  return core::EscribeEnTransaccion(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    // The lookup covers all five identifying fields; with duplicates, the lowest idmodelo is the
    // one updated.
    db::Resultset rs = cn.openResultset(
        "SELECT idmodelo FROM v_modelosprospeccion WHERE idproceso = $1 AND presnume = $2 AND presalfa = $3"
        " AND presenta = $4 AND colorext = $5 ORDER BY idmodelo LIMIT 1",
        {IDProceso, PresNume, PresAlfa, Presenta, ColorExt});
    if (rs.eof()) {
      // Every existing row becomes "N" before the insert, so only the new row keeps Status.
      cn.execute("UPDATE v_modelosprospeccion SET status = 'N' WHERE idproceso = $1", {IDProceso});
      cn.execute(
          "INSERT INTO v_modelosprospeccion (idproceso, presnume, presalfa, presenta, colorext, status, descripcion,"
          " aniomod, marca, desccolor) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)",
          {IDProceso, PresNume, PresAlfa, Presenta, ColorExt, Status, Descripcion, AnioMod, Marca, DescColor});
    } else {
      const std::int32_t modelo = rs.value(0).toLong();
      rs.close();
      // Texts are rewritten only for a row without a catalogue version (PresNume 0); a catalogue
      // version keeps the texts of its first save.
      if (PresNume == 0)
        cn.execute("UPDATE v_modelosprospeccion SET status = $1, descripcion = $2, aniomod = $3, marca = $4,"
                   " desccolor = $5 WHERE idmodelo = $6",
                   {Status, Descripcion, AnioMod, Marca, DescColor, modelo});
      else
        cn.execute("UPDATE v_modelosprospeccion SET status = $1 WHERE idmodelo = $2", {Status, modelo});
      // Runs after the found row's update, so that row alone keeps Status.
      cn.execute("UPDATE v_modelosprospeccion SET status = 'N' WHERE idproceso = $1 AND idmodelo <> $2",
                 {IDProceso, modelo});
    }
    return true;
  });
}

bool V_ModelosProspeccion::EliminaModelosXProceso(std::int32_t proceso) {
  // A plain write whose failure shows "Ocurrió el Siguiente Error: " and answers False.
  return core::Escribe(core::MuestraErrorSiguiente, [&](db::Connection& cn) {
    cn.execute("DELETE FROM v_modelosprospeccion WHERE idproceso = $1", {proceso});
    return true;
  });
}
