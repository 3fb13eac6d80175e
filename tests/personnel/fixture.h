#pragma once
// The personnel office's world: the signed-in desk for LGOMEZ (password "lgomez1", level 5, a
// regular user, the right 992 of the personnel mode), company 1 whose code in the group's
// company list is "3", the personnel lists (companies, departments with 5 "VENTAS", contract
// types, leave reasons, categories, cost centres, portfolios), and the server's and the
// workstation's date 15/06/2024.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/login_state.h"
#include "personnel/frm_empleado.h"
#include "personnel/frm_lista_empleados.h"
#include "platform/db/connection.h"
#include "tests/support/desk.h"

namespace zen::testing {

// An employee row (g_personal); the columns left out take the table's defaults.
struct Empleado {
  std::string nombres = "MARIA";
  std::string appaterno = "GOMEZ";
  std::string apmaterno = "RUIZ";
  std::string usuario = "";  // "": tied to no user
  std::string puesto = "GERENTE DE CREDITO";
  std::int16_t depto = 5;
  std::string status = "A";
  std::string telefonopart = "";
  std::string email1 = "";
  std::string fecnac = "1985-03-01";
  std::string rfc = "";
};

class Personal : public Desk {
 protected:
  Personal() {
    usuario_ = {.id = "LGOMEZ", .password = "lgomez1", .nombre = "", .derechos = {992}};
    empresa_.codact = "3";
  }

  void SetUp() override {
    Desk::SetUp();
    hoy_ = *vb::Date::fromParts(2024, 6, 15);
    Publico::vg_FechaServidor = hoy_;
    Publico::vg_IP = "10.0.0.7";
    driver_.setNow(*vb::Date::fromParts(2024, 6, 15, 9, 30));
    database_.exec(
        "INSERT INTO g_empresas (clave, nombre, status, nomina) VALUES"
        " (3, 'VELQUOR LEON', 'A', 'N'), (12, 'CORPORATIVO BAJIO', 'A', 'N'),"
        " (7, 'NOMINAS DEL CENTRO', 'A', 'S'), (9, 'AGENCIA CERRADA', 'B', 'N');"
        "INSERT INTO g_areas (clave, nombre, status) VALUES"
        " (5, 'VENTAS', 'A'), (2, 'ADMINISTRACION', 'A'), (8, 'BODEGA', 'B');"
        "INSERT INTO g_contratospersonal (clave, nombre, status) VALUES"
        " (1, 'BASE', 'A'), (2, 'PERIODO DE PRUEBA', 'A'), (3, 'EVENTUAL', 'B');"
        "INSERT INTO g_motivosbajapersonal (clave, descripcion, status) VALUES"
        " ('01', 'RENUNCIA', 'A'), ('02', 'TERMINO DE CONTRATO', 'A'), ('09', 'ANTIGUO', 'B');"
        "INSERT INTO g_categorias (clave, descripcion) VALUES ('V', 'VENTAS'), ('A', 'ADMINISTRATIVO');"
        "INSERT INTO o_ccostos (clave, nombre) VALUES ('0310', 'VENTAS NUEVOS'), ('0200', 'ADMINISTRACION');"
        "INSERT INTO a_carter (clave, descrip, status) VALUES ('DE', 'DEUDORES EMPLEADOS', 'A'),"
        " ('DX', 'DEUDORES DIVERSOS', 'B'), ('CV', 'CLIENTES VEHICULOS', 'A'), ('CZ', 'CLIENTES BAJA', 'B'),"
        " ('AR', 'ARRENDAMIENTO', 'A')");
  }
  // Inserts an employee row; its key.
  std::int32_t empleado(const Empleado& e) {
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "INSERT INTO g_personal (fullname, nombres, appaterno, apmaterno, usuario, puesto, depto, status,"
        " telefonopart, email1, fecnac, rfc, sucursal, empresa, direccion, colonia, ciudad, estado, cp)"
        " VALUES ($1 || ' ' || $2 || ' ' || $3, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10::date, $11,"
        " 'LEON', 3, 'BLVD. LOPEZ MATEOS 1102', 'CENTRO', 'LEON GTO', 'GUANAJUATO', '37000') RETURNING clave",
        {e.nombres, e.appaterno, e.apmaterno, e.usuario, e.puesto, e.depto, e.status, e.telefonopart, e.email1,
         e.fecnac, e.rfc});
    return rs.value(0).toLong();
  }

  // The employee window as its callers open it: the mode and what that mode needs set first,
  // then shown modally; `sesion` is what the person does in it, and must close it.
  void abre(std::uint8_t tipo, bool nuevo, std::int32_t clave, std::function<void(frm_empleado&)> sesion) {
    auto& w = forms::instance<frm_empleado>();
    w.TipoSesion = tipo;
    w.bNuevo = nuevo;
    w.iClave = clave;
    driver_.onModal<frm_empleado>(std::move(sesion));
    w.Show(forms::vbModal);
  }

  // The audit records, one line each: event|user|address|type|reference.
  std::string auditoria() const {
    return valor(
        "SELECT coalesce(string_agg(numevento || '|' || usuario || '|' || ipadd || '|' || tipo || '|' || ref,"
        " E'\\n' ORDER BY id), '') FROM g_bitacoras");
  }

  // The first three names of the registration, typed as a person does, then "Continuar".
  void nombre(frm_empleado& w, const std::string& nombres, const std::string& paterno, const std::string& materno) {
    driver_.retype(w.txt_generales[0], nombres);
    driver_.retype(w.txt_generales[1], paterno);
    driver_.retype(w.txt_generales[2], materno);
  }

  // What a complete record holds beyond the name, typed box by box: tab 0, then tab 1.
  void completa(frm_empleado& w) {
    driver_.selectTab(w.tab_Personal, 0);
    driver_.type(w.txt_fecha[0], "12/03/1990");
    driver_.type(w.txt_generales[5], "leon centro");
    driver_.type(w.txt_generales[6], "asesor de ventas");
    driver_.choose(w.cmb_areas, "  5 - VENTAS");
    driver_.type(w.txt_generales[7], "luis.gomez@velquor.mx");
    driver_.selectTab(w.tab_Personal, 1);
    driver_.type(w.txt_personales[0], "av. juarez 1450");
    driver_.type(w.txt_personales[1], "centro");
    driver_.type(w.txt_personales[2], "irapuato");
    driver_.type(w.txt_personales[3], "guanajuato");
    driver_.type(w.txt_personales[4], "36500");
    driver_.type(w.txt_personales[5], "4621234567");
  }

  // Presses "&Guardar", confirms, and expects the save to be said.
  void guarda(frm_empleado& w) {
    driver_.expectBox("Están Correctos los Datos?", forms::vbQuestion, forms::vbYes);
    driver_.expectBox("Los Datos han sido Actualizados", forms::vbInformation);
    driver_.click(w.cmd_guardar);
  }

  vb::Date hoy_;
};

}  // namespace zen::testing
