#pragma once
// The prospects' world: the signed-in desk (tests/support/desk.h) with ANA signed in, who is
// salesperson 7 ("A", promoter code P07); the work date is Friday 14/06/2024 and the workstation's
// clock says 14/06/2024 10:00. Prospects are inserted with the builder below.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/login_state.h"
#include "platform/db/connection.h"
#include "platform/vb/date.h"
#include "tests/support/desk.h"

namespace zen::testing {

// A prospect as another writer (or an earlier save) left it in v_prospecto. Texts are stored as
// given; a field set to nothing is stored as NULL.
struct Prospecto {
  std::string paterno = "PEREZ";
  std::optional<std::string> materno = "LOPEZ";
  std::string nombre = "JUAN";
  std::string calle = "MADERO";
  std::string numext = "12";
  std::optional<std::string> colonia = "CENTRO";
  std::optional<std::string> ciudad = "LEON";
  std::optional<std::string> estado = "GUANAJUATO";
  std::string telefono1 = "4771112233";
  std::string telefono2 = "";
  std::string celular = "4771234567";
  std::string email = "";
  std::int16_t agente = 7;         // c_promotor
  std::string dato2 = "P07";       // the owner's promoter code
  int diasAlta = 0;                // created this many days before the work date
  std::int16_t fuente = 0;         // idfuente
  std::string status = "P";        // c_status
  std::string sector = "";
  std::string dato1 = "";
  std::optional<std::string> fechaNac = "1990-05-20";  // nothing: NULL
  std::optional<std::string> fechaNacConyuge = "1900-01-01";
  std::string actualizado = "2024-06-14";  // fechaactualizado
};

inline std::int32_t inserta(db::Connection& cn, const Prospecto& p) {
  auto nulo = [](const std::optional<std::string>& v) { return v ? vb::Variant(*v) : vb::Variant(vb::Null); };
  db::Resultset rs = cn.openResultset(
      "INSERT INTO v_prospecto (apellido_paterno, apellido_materno, nombre_pila, n_nombre, calle, numext, colonia,"
      " ciudad, estado, telefono1, telefono2, celular, e_mail, c_promotor, dato2, fechaalta, idfuente, c_status,"
      " c_sector, dato1, fecha_nac, fnac_cony, fechaactualizado, sexo, e_civil)"
      " VALUES ($1, $2, $3, $23, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13,"
      " $14, DATE '2024-06-14' - $15::integer, $16, $17, $18, $19, $20::date, $21::date, $22::date, 'M', 'S')"
      " RETURNING folio",
      {p.paterno, nulo(p.materno), p.nombre, p.calle, p.numext, nulo(p.colonia), nulo(p.ciudad), nulo(p.estado),
       p.telefono1, p.telefono2, p.celular, p.email, p.agente, p.dato2, static_cast<std::int32_t>(p.diasAlta), p.fuente,
       p.status, p.sector, p.dato1, nulo(p.fechaNac), nulo(p.fechaNacConyuge), p.actualizado,
       p.nombre + " " + p.paterno + " " + p.materno.value_or("")});
  return rs.value(0).toLong();
}

// A sales process as an earlier save left it in v_procesoprospeccion.
struct Proceso {
  std::int32_t prospecto = 0;
  std::int16_t grupo = 1;
  std::int16_t agente = 7;
  std::int16_t status = 1;
  std::string inicio = "2024-06-10";
  std::string fin = "1900-01-01";
  std::int16_t motivo = 0;
  std::int16_t marca = 0;
  std::int16_t nivel = 1;
  std::string comentarios = "";
};

inline std::int32_t inserta(db::Connection& cn, const Proceso& p) {
  db::Resultset rs = cn.openResultset(
      "INSERT INTO v_procesoprospeccion (fechaini, fechater, idgrupo, idagente, idprospecto, idstatusp, idmotivo,"
      " idmarca, idnivel, comentarios) VALUES ($1::date, $2::date, $3, $4, $5, $6, $7, $8, $9, $10) RETURNING idproceso",
      {p.inicio, p.fin, p.grupo, p.agente, p.prospecto, p.status, p.motivo, p.marca, p.nivel, p.comentarios});
  return rs.value(0).toLong();
}

// One agenda row of a process.
struct Actividad {
  std::int32_t proceso = 0;
  std::int16_t orden = 1;
  std::int32_t actividad = 1;
  std::string fecha = "2024-06-17";
  std::string hora = "10:00";
  std::string status = "P";
  std::string tipo = "A";
  std::string comentarios = "";
  std::string fechaTer = "1900-01-01";
  std::string horaTer = "00:00";
};

inline std::int32_t inserta(db::Connection& cn, const Actividad& a) {
  db::Resultset rs = cn.openResultset(
      "INSERT INTO v_agenda (idproceso, orden, idactividad, fechapro, horapro, fechater, horater, comentarios, status,"
      " tipo) VALUES ($1, $2, $3, $4::date, $5::time, $6::date, $7::time, $8, $9, $10) RETURNING idagenda",
      {a.proceso, a.orden, a.actividad, a.fecha, a.hora, a.fechaTer, a.horaTer, a.comentarios, a.status, a.tipo});
  return rs.value(0).toLong();
}

class Prospectos : public Desk {
 protected:
  Prospectos() {
    usuario_.id = "ANA";
    usuario_.password = "ana2024";
    usuario_.nombre = "ANA LUISA ROBLES";
  }
  void SetUp() override {
    Desk::SetUp();
    agente({.nume = 7, .nombre = "A", .usuario = "ANA", .status = "A", .promotor = "P07"});
    Publico::vg_FechaServidor = fecha(14, 6, 2024);
    Publico::vg_Agente = 7;
    driver_.setNow(*vb::Date::fromParts(2024, 6, 14, 10, 0));
  }

  static vb::Date fecha(int dia, int mes, int anio) { return *vb::Date::fromParts(anio, mes, dia); }

  std::int32_t prospecto(const Prospecto& p = {}) { return inserta(*Publico::vg_Conexion, p); }
  std::int32_t proceso(const Proceso& p) { return inserta(*Publico::vg_Conexion, p); }
  std::int32_t actividad(const Actividad& a) { return inserta(*Publico::vg_Conexion, a); }
  // The CRM catalogues a process needs: activities 1 CONTACTO, 2 COTIZACION, 3 PRUEBA DE MANEJO;
  // statuses 1 INICIAL, 2 FINALIZADO, 3 CONTACTADO, 4 COTIZADO, 5 NEGOCIANDO; level 1 ALTO; reason
  // 1 CONTADO; brand 1 KIA; template 1 "VENTA DE PISO" with the lines CONTACTO (0 days, to 3),
  // COTIZACION (2 days, to 4), PRUEBA DE MANEJO (0 days, to 5) and COTIZACION again (1 day, to 5).
  void catalogosCrm() {
    Publico::vg_Conexion->execute(
        "INSERT INTO g_actividades (idactividad, descripcion) VALUES (1, 'CONTACTO'), (2, 'COTIZACION'),"
        " (3, 'PRUEBA DE MANEJO');"
        "INSERT INTO v_statusproceso (idstatusp, descripcion) VALUES (1, 'INICIAL'), (2, 'FINALIZADO'),"
        " (3, 'CONTACTADO'), (4, 'COTIZADO'), (5, 'NEGOCIANDO');"
        "INSERT INTO v_nivelinfluencia (idnivel, descripcion) VALUES (1, 'ALTO');"
        "INSERT INTO v_motivos (idmotivo, descripcion, tipo) VALUES (1, 'CONTADO', 'V');"
        "INSERT INTO v_otrasmarcas (idmarca, descripcion) VALUES (1, 'KIA');"
        "INSERT INTO v_grupoactividades (idgrupo, descripcion) VALUES (1, 'VENTA DE PISO');"
        "INSERT INTO v_grupoactividades_det (idgrupo, idactividad, idstatusp, tiempo, orden) VALUES"
        " (1, 1, 3, 0, 1), (1, 2, 4, 2, 2), (1, 3, 5, 0, 3), (1, 2, 5, 1, 4)");
  }
  // A source of information (V_FuenteInformacion); its key.
  std::int16_t fuente(const std::string& descripcion, const std::string& status = "A") {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "INSERT INTO v_fuenteinformacion (descripcion, status) VALUES ($1, $2) RETURNING idfuente",
        {descripcion, status});
    return static_cast<std::int16_t>(rs.value(0).toInteger());
  }
  // An expression over the row of prospect `folio`, as text; "(null)" for NULL or no row.
  std::string columna(std::int32_t folio, const std::string& expresion) const {
    return valor("SELECT (" + expresion + ")::text FROM v_prospecto WHERE folio = " + std::to_string(folio));
  }
};

}  // namespace zen::testing
