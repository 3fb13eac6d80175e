/*
 * Implements the agenda record. Single-row loads fill the members, and list loads rebuild the
 * shared Arreglo one row at a time. Writes run a lambda through core::Escribe or
 * core::EscribeEnTransaccion, where answering True keeps the work and False drops it. Times of day
 * are carried as dates on the base day built by fromParts(1899, 12, 30, ...) and sent as
 * "HH:MM:SS" text cast to time in SQL. ReprogramaActividad and ActualizaStatus use members set by
 * an earlier Trae (IDProceso, IDActividad, Tipo, IDAgenda), so a load must come first.
 */
#include "prospects/v_agenda.h"

#include <cstdio>

#include "core/aviso.h"
#include "core/escritura.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "crm/v_grupoactividades.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/forms/msgbox.h"
#include "platform/vb/strings.h"
#include "prospects/v_procesoprospeccion.h"

namespace {

// A time of day as the database takes it, "HH:MM:SS".
std::string Hora(vb::Date hora) {
  // "HH:MM:SS" needs 9 bytes with its terminator, so 16 leaves room.
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", hora.hour(), hora.minute(), hora.second());
  return texto;
}

// The desktop's time of day to the minute, as the stamps keep it.
vb::Date HoraEscritorio() {
  const vb::Date ahora = forms::Now();
  // Seconds are dropped: 09:41:27 on the desktop is stamped 09:41:00.
  return *vb::Date::fromParts(1899, 12, 30, ahora.hour(), ahora.minute());
}

// Strips the date and keeps hour, minute and second, so a stored value read with a date part
// compares and formats as a pure time of day.
vb::Date SoloHora(const vb::Variant& valor) {
  const vb::Date d = valor.toDate();
  return *vb::Date::fromParts(1899, 12, 30, d.hour(), d.minute(), d.second());
}

// The date part and the time part of a list text "dd/mm/yyyy hh:mm AM" (seconds allowed).
void PartesFechaHora(const vb::Variant& texto, vb::Date& fecha, vb::Date& hora) {
  const vb::Date d = vb::CDate(texto);
  // The parsed text yields both parts: "05/03/2024 02:05 PM" gives that day at midnight and
  // 14:05:00.
  fecha = d.dateOnly();
  hora = *vb::Date::fromParts(1899, 12, 30, d.hour(), d.minute(), d.second());
}

std::string NoExiste(std::int32_t agenda) { return "La Actividad " + std::to_string(agenda) + " No Existe"; }

}  // namespace

std::shared_ptr<forms::XArray> V_Agenda::Arreglo() {
  // Created lazily and shared, so a list load fills the array a caller passed through the setter.
  if (!arreglo_) arreglo_ = std::make_shared<forms::XArray>();
  return arreglo_;
}

std::string V_Agenda::TextoStatus(std::string_view letra) {
  // Upper-casing makes "p" and "P" give the same text.
  const std::string l = vb::UCase(letra);
  if (l == "P") return "P - PENDIENTE";
  if (l == "R") return "R - REALIZADA";
  if (l == "C") return "C - CANCELADA";
  if (l == "E") return "E - REPROGRAMADA";
  return "";
}

std::string V_Agenda::FechaHora(vb::Date fecha, vb::Date hora) {
  // SoloHora discards any date carried by `hora`, so only its clock part is printed: 14:05 prints
  // as "02:05 PM".
  return vb::Format(fecha.dateOnly(), "dd/mm/yyyy") + " " + vb::Format(SoloHora(hora), "hh:mm AM/PM");
}

bool V_Agenda::GuardaDetalles() {
  return core::EscribeEnTransaccion(core::MuestraErrorGenerado, [&](db::Connection& cn) {
    // All rows of the process are deleted first; inside the transaction a later failed insert
    // takes the deletion back with it.
    cn.execute("DELETE FROM v_agenda WHERE idproceso = $1", {IDProceso});
    const auto& a = *Arreglo();
    // An array sized 0 to -1 inserts nothing, which leaves the process with no agenda.
    for (int i = a.LowerBound(1); i <= a.UpperBound(1); ++i) {
      vb::Date fechaPro, horaPro, fechaTer, horaTer;
      PartesFechaHora(a(i, 1), fechaPro, horaPro);
      PartesFechaHora(a(i, 3), fechaTer, horaTer);
      // Only the first letter of the status text is stored: "P - PENDIENTE" gives "P", and an
      // empty text stays empty.
      const std::string status = a(i, 4).toString();
      // No idagenda column is named, so array column 6 is not written, and IDProceso comes from
      // the member rather than column 8.
      cn.execute(
          "INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro, horapro, fechater, horater, comentarios,"
          " status, tipo) VALUES ($1, $2, $3, $4, $5::time, $6, $7::time, $8, $9, $10)",
          {IDProceso, vb::CInt(a(i, 0)), vb::CLng(a(i, 7)), fechaPro, Hora(horaPro), fechaTer, Hora(horaTer),
           vb::UCase(a(i, 5).toString()), status.substr(0, status.empty() ? 0 : 1), a(i, 9).toString()});
    }
    return true;
  });
}

bool V_Agenda::Trae(std::int32_t agenda) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT * FROM v_agenda WHERE idagenda = $1", {agenda},
                                                         db::CursorType::ForwardOnly);
  // An empty result is the only case where both bof and eof hold at once.
  if (rs.bof() && rs.eof()) {
    IDAgenda = 0;
    IDProceso = 0;
    Orden = 0;
    IDActividad = 0;
    FechaPro = Publico::vg_FechaServidor;
    FechaTer = Publico::vg_FechaServidor;
    HoraPro = vb::Date();
    HoraTer = vb::Date();
    Comentarios.clear();
    Tipo.clear();
    Status = "P";
    oActividad = G_Actividad();
    return false;
  }
  IDAgenda = rs.value("idagenda").toLong();
  IDProceso = rs.value("idproceso").toLong();
  Orden = static_cast<std::int16_t>(rs.value("orden").toInteger());
  IDActividad = rs.value("idactividad").toLong();
  FechaPro = rs.value("fechapro").toDate().dateOnly();
  HoraPro = SoloHora(rs.value("horapro"));
  FechaTer = rs.value("fechater").toDate().dateOnly();
  HoraTer = SoloHora(rs.value("horater"));
  Comentarios = Publico::ValidaNulo(rs.value("comentarios"));
  Status = rs.value("status").toString();
  Tipo = rs.value("tipo").toString();
  // Cleared before the lookup, so a key outside the 16-bit range leaves no activity from an
  // earlier load.
  oActividad = G_Actividad();
  // The activity's key is looked up as the catalogue takes it (a 16-bit key).
  if (IDActividad >= -32768 && IDActividad <= 32767) oActividad.Trae(static_cast<std::int16_t>(IDActividad));
  return true;
}

void V_Agenda::GeneraActividades(std::int16_t grupo) {
  // The first prompt proposes 10:00 AM; later prompts propose the last parsed answer, even one
  // rejected for its range.
  vb::Date preferida = *vb::Date::fromParts(1899, 12, 30, 10, 0);
  const vb::Date desde = *vb::Date::fromParts(1899, 12, 30, 8, 0);
  const vb::Date hasta = *vb::Date::fromParts(1899, 12, 30, 19, 0);
  for (;;) {
    const std::string respuesta =
        vb::Trim(forms::InputBox("Capture el Horario Preferente del Cliente para Generar la Actividad",
                                 Publico::kTituloMensajes, vb::Format(preferida, "hh:mm AM/PM")));
    // An empty answer leaves before Arreglo is touched.
    if (respuesta.empty()) return;
    if (!vb::IsDate(vb::Variant(respuesta))) {
      Publico::Aviso("El Horario es Incorrecto", forms::vbCritical);
      continue;
    }
    preferida = SoloHora(vb::Variant(vb::CDate(vb::Variant(respuesta))));
    // Both limits are accepted: 08:00 AM and 07:00 PM pass, 07:59 AM does not.
    if (preferida < desde || preferida > hasta) {
      Publico::Aviso("Intérvalo de Hora Incorrecto", forms::vbCritical);
      continue;
    }
    break;
  }
  V_GrupoActividades_Det plantilla;
  // The template is read only after a valid hour, and a failed read keeps Arreglo as it was.
  if (!plantilla.TraeDetallesGrupo(grupo)) return;
  const auto& lineas = *plantilla.Arreglo();
  auto& a = *Arreglo();
  // Arreglo is emptied only once the template is known, then grown one row per template line.
  a.ReDim(0, -1, 0, 9);
  vb::Date fecha = Publico::vg_FechaServidor.dateOnly();
  for (int i = lineas.LowerBound(1); i <= lineas.UpperBound(1); ++i) {
    const std::int16_t tiempo = vb::CInt(lineas(i, 3));
    // Offsets accumulate: lines of 0, 2 and 1 days from a Thursday give Thursday, Saturday and
    // Sunday, and that Sunday moves to Monday.
    if (tiempo != 0) fecha = vb::DateAdd("d", tiempo, fecha);
    // The moved date becomes the base for later lines, so a following offset of 1 lands on
    // Tuesday.
    if (vb::Weekday(fecha) == 1) fecha = vb::DateAdd("d", 1, fecha);
    const int r = a.UpperBound(1) + 1;
    a.ReDim(0, r, 0, 9);
    a(r, 0) = lineas(i, 0);
    a(r, 1) = vb::Variant(FechaHora(fecha, preferida));
    a(r, 2) = lineas(i, 1);
    a(r, 3) = vb::Variant(std::string("01/01/1900 12:00 AM"));
    a(r, 4) = vb::Variant(std::string("P - PENDIENTE"));
    a(r, 5) = vb::Variant(std::string());
    // Columns 6 and 8 (IDAgenda, IDProceso) are 0 because the row is not stored yet.
    a(r, 6) = vb::Variant(0);
    a(r, 7) = lineas(i, 5);
    a(r, 8) = vb::Variant(0);
    // "A" marks the row as coming from the template, which ActualizaStatus checks when a row is
    // completed.
    a(r, 9) = vb::Variant(std::string("A"));
  }
}

// The inner join lists only rows whose activity exists in g_actividades.
bool V_Agenda::TraeDetallesAgenda(std::int32_t proceso) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT g.orden, g.fechapro, g.horapro, a.descripcion AS actividad, g.fechater, g.horater, g.status,"
      " g.comentarios, g.idagenda, g.idactividad, g.idproceso, g.tipo"
      " FROM v_agenda AS g JOIN g_actividades a ON g.idactividad = a.idactividad"
      " WHERE g.idproceso = $1 ORDER BY g.fechapro, g.horapro",
      {proceso}, db::CursorType::ForwardOnly);
  auto& a = *Arreglo();
  // Emptied up front, so a process without rows leaves an empty array and answers False.
  a.ReDim(0, -1, 0, 9);
  int r = -1;
  while (!rs.eof()) {
    ++r;
    a.ReDim(0, r, 0, 9);
    a(r, 0) = vb::Variant(rs.value("orden").toString());
    a(r, 1) = vb::Variant(FechaHora(rs.value("fechapro").toDate(), SoloHora(rs.value("horapro"))));
    a(r, 2) = vb::Variant(Publico::ValidaNulo(rs.value("actividad")));
    a(r, 3) = vb::Variant(FechaHora(rs.value("fechater").toDate(), SoloHora(rs.value("horater"))));
    a(r, 4) = vb::Variant(TextoStatus(rs.value("status").toString()));
    a(r, 5) = vb::Variant(Publico::ValidaNulo(rs.value("comentarios")));
    a(r, 6) = vb::Variant(rs.value("idagenda").toString());
    a(r, 7) = vb::Variant(rs.value("idactividad").toString());
    a(r, 8) = vb::Variant(rs.value("idproceso").toString());
    a(r, 9) = vb::Variant(rs.value("tipo").toString());
    rs.moveNext();
  }
  return r >= 0;
}

bool V_Agenda::TraeAgenda(bool xFechas, std::int16_t agente, std::int32_t prospecto, vb::Date inicio,
                          vb::Date fin) {
  std::string sql =
      "SELECT a.*, g.descripcion, p.idprospecto FROM v_agenda a INNER JOIN v_procesoprospeccion p"
      " ON a.idproceso = p.idproceso INNER JOIN g_actividades g ON a.idactividad = g.idactividad"
      " WHERE p.idagente = $1";
  // $1 is always the salesperson; $2 and $3 follow the chosen branch.
  db::Params parametros{agente};
  if (xFechas) {
    // BETWEEN includes both ends, and the time part of both limits is removed first.
    sql += " AND a.fechapro BETWEEN $2 AND $3 AND a.status = 'P'";
    parametros.add(inicio.dateOnly());
    parametros.add(fin.dateOnly());
  } else {
    sql += " AND p.idprospecto = $2 AND a.status = 'P'";
    parametros.add(prospecto);
  }
  sql += " ORDER BY a.fechapro, a.horapro";
  db::Resultset rs = Publico::vg_Conexion->openResultset(sql, parametros, db::CursorType::ForwardOnly);
  auto& a = *Arreglo();
  a.ReDim(0, -1, 0, 7);
  int r = -1;
  while (!rs.eof()) {
    ++r;
    a.ReDim(0, r, 0, 7);
    a(r, 0) = vb::Variant(FechaHora(rs.value("fechapro").toDate(), SoloHora(rs.value("horapro"))));
    a(r, 1) = vb::Variant(Publico::ValidaNulo(rs.value("descripcion")));
    // The query keeps only status 'P', so every listed row carries the pending text.
    a(r, 2) = vb::Variant(std::string("P - PENDIENTE"));
    a(r, 3) = vb::Variant(FechaHora(rs.value("fechater").toDate(), SoloHora(rs.value("horater"))));
    a(r, 4) = vb::Variant(rs.value("idagenda").toString());
    a(r, 5) = vb::Variant(rs.value("idactividad").toString());
    a(r, 6) = vb::Variant(rs.value("idproceso").toString());
    a(r, 7) = vb::Variant(rs.value("idprospecto").toString());
    rs.moveNext();
  }
  return r >= 0;
}

bool V_Agenda::ReprogramaActividad(std::int32_t agenda, vb::Date fecha, vb::Date hora) {
  return core::EscribeEnTransaccion(core::MuestraErrorSiguiente, [&](db::Connection& cn) {
    // The returned count is the number of updated rows; 0 means no such row, and returning False
    // drops the transaction.
    if (cn.execute("UPDATE v_agenda SET status = 'E', fechater = $1, horater = $2::time WHERE idagenda = $3",
                   {Publico::vg_FechaServidor.dateOnly(), Hora(HoraEscritorio()), agenda}) == 0) {
      core::MuestraErrorSiguiente(NoExiste(agenda));
      return false;
    }
    // The next Orden is read in the same transaction: a largest of 5 gives 6, and a process
    // without rows gives 1.
    db::Resultset rs = cn.openResultset("SELECT COALESCE(MAX(orden), 0) + 1 FROM v_agenda WHERE idproceso = $1",
                                        {IDProceso});
    // Orden and Comentarios are left on the record after the write.
    Orden = static_cast<std::int16_t>(rs.value(0).toInteger());
    Comentarios = "REPROGRAMADA";
    // The copy uses the loaded IDProceso and IDActividad, not values read from row `agenda`;
    // fechater and horater are not named in this insert.
    cn.execute(
        "INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro, horapro, comentarios, status, tipo)"
        " VALUES ($1, $2, $3, $4, $5::time, $6, 'P', 'M')",
        {IDProceso, Orden, IDActividad, fecha.dateOnly(), Hora(SoloHora(hora)), Comentarios});
    return true;
  });
}

bool V_Agenda::ActualizaAgenda() {
  // A single UPDATE, written without its own transaction.
  return core::Escribe(core::MuestraErrorSiguiente, [&](db::Connection& cn) {
    // A count of 0 means IDAgenda matched no row, which is reported as a missing activity.
    if (cn.execute(
            "UPDATE v_agenda SET idproceso = $1, orden = $2, fechater = $3, horater = $4::time, comentarios = $5"
            " WHERE idagenda = $6",
            {IDProceso, Orden, FechaTer.dateOnly(), Hora(SoloHora(HoraTer)), Publico::LimpiaCadena(Comentarios),
             IDAgenda}) == 0) {
      core::MuestraErrorSiguiente(NoExiste(IDAgenda));
      return false;
    }
    return true;
  });
}

bool V_Agenda::ActualizaStatus(std::string_view status, std::int32_t proceso) {
  return core::EscribeEnTransaccion(core::MuestraErrorSiguiente, [&](db::Connection& cn) {
    // Uses core::Hoy() for the date, unlike the rescheduling, which stamps the work date.
    if (cn.execute("UPDATE v_agenda SET status = $1, fechater = $2, horater = $3::time WHERE idagenda = $4",
                   {std::string(status), core::Hoy(), Hora(HoraEscritorio()), IDAgenda}) == 0) {
      core::MuestraErrorSiguiente(NoExiste(IDAgenda));
      return false;
    }
    // Only completing a template row ("R" on Tipo "A") moves the process; cancelling or a manual
    // row changes the agenda row alone.
    if (status == "R" && Tipo == "A") {
      V_ProcesoProspeccion oProceso;
      if (oProceso.Trae(proceso) && oProceso.oGrupoActividades.oGrupoActDet) {
        const auto& lineas = *oProceso.oGrupoActividades.oGrupoActDet->Arreglo();
        const std::string actividad = std::to_string(IDActividad);
        for (int i = lineas.LowerBound(1); i <= lineas.UpperBound(1); ++i) {
          // Matches by text: IDActividad 12 matches a line whose column 5 reads "12".
          if (lineas(i, 5).toString() != actividad) continue;
          oProceso.IDStatusP = vb::CInt(lineas(i, 6));
          if (!oProceso.ActualizaStatusP()) return false;  // it has told; the row goes back too
          // Only the first matching line sets the process status.
          break;
        }
      }
    }
    return true;
  });
}

bool V_Agenda::CancelaPendientes(std::int32_t proceso) {
  return core::Escribe(core::MuestraErrorSiguiente, [&](db::Connection& cn) {
    // Only pending rows change; a process with none still answers True.
    cn.execute(
        "UPDATE v_agenda SET status = 'C', fechater = $1, horater = $2::time WHERE idproceso = $3 AND status = 'P'",
        {core::Hoy(), Hora(HoraEscritorio()), proceso});
    return true;
  });
}

bool V_Agenda::ExisteActividadRealizada(std::int32_t proceso) {
  // LIMIT 1 stops at the first done row, and an empty result gives False.
  return !Publico::vg_Conexion
              ->openResultset("SELECT 1 FROM v_agenda WHERE idproceso = $1 AND status = 'R' LIMIT 1", {proceso})
              .eof();
}

bool V_Agenda::EliminaDetallesAgenda(std::int32_t proceso) {
  return core::Escribe(core::MuestraErrorSiguiente, [&](db::Connection& cn) {
    // Deleting zero rows is still a success.
    cn.execute("DELETE FROM v_agenda WHERE idproceso = $1", {proceso});
    return true;
  });
}

bool V_Agenda::InsertaActividad(std::int32_t proceso) {
  return core::Escribe(core::MuestraErrorSiguiente, [&](db::Connection& cn) {
    // One statement: the next Orden and the row together.
    db::Resultset rs = cn.openResultset(
        "INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro, horapro, fechater, horater, comentarios,"
        " status, tipo)"
        " SELECT $1, COALESCE(MAX(orden), 0) + 1, $2, $3, $4::time, $5, $6::time, $7, $8, $9 FROM v_agenda"
        " WHERE idproceso = $1 RETURNING orden",
        {proceso, IDActividad, FechaPro.dateOnly(), Hora(SoloHora(HoraPro)), FechaTer.dateOnly(),
         Hora(SoloHora(HoraTer)), Comentarios, Status, Tipo});
    // The aggregate returns one row even for a process with no rows, so the insert still happens
    // with Orden 1; a largest of 3 gives 4.
    Orden = static_cast<std::int16_t>(rs.value(0).toInteger());
    return true;
  });
}
