// The employee window's save: the checks, the confirmation, the employee row, the user row with
// the leave cascade, and the audit record, written together or not at all.
#include <utility>
#include <vector>

#include "core/aviso.h"
#include "core/g_bitacoras.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "core/publico.h"
#include "core/reloj.h"
#include "core/valida_privilegio.h"
#include "personnel/frm_empleado.h"
#include "platform/db/connection.h"
#include "platform/vb/strings.h"

namespace {

constexpr const char* kFaltaInformacion = "Falta Información...";

// The columns of one INSERT or UPDATE of g_personal, each with its bound value.
class Columnas {
 public:
  void agrega(std::string columna, vb::Variant valor) { pares_.emplace_back(std::move(columna), std::move(valor)); }

  std::string insert() const {
    std::string columnas, marcas;
    for (std::size_t i = 0; i < pares_.size(); ++i) {
      columnas += (i ? ", " : "") + pares_[i].first;
      marcas += (i ? ", $" : "$") + std::to_string(i + 1);
    }
    return "INSERT INTO g_personal (" + columnas + ") VALUES (" + marcas + ") RETURNING clave";
  }
  std::string update() const {
    std::string sql = "UPDATE g_personal SET ";
    for (std::size_t i = 0; i < pares_.size(); ++i)
      sql += (i ? ", " : "") + pares_[i].first + " = $" + std::to_string(i + 1);
    return sql + " WHERE clave = $" + std::to_string(pares_.size() + 1);
  }
  db::Params valores() const {
    db::Params params;
    for (const auto& par : pares_) params.add(par.second);
    return params;
  }

 private:
  std::vector<std::pair<std::string, vb::Variant>> pares_;
};

// A typed text as stored: trimmed and cleaned.
std::string limpio(const std::string& texto) { return Publico::LimpiaCadena(vb::Trim(texto)); }

// The code at the start of a list item, as many characters as the list's keys take.
std::string codigo(const forms::ComboBox& combo, int ancho) {
  return vb::Trim(vb::Left(combo.List(combo.ListIndex()), ancho));
}

}  // namespace

// "&Guardar". At the first login a user who meanwhile got an employee record cannot save another.
void frm_empleado::Guardar() {
  if (TipoSesion == 1 && Existe_Usuario_Empleado()) {
    Publico::Aviso(
        "Ya existe un Empleado configurado con el Usuario " + vb::UCase(sUsuario) + "\r Verifique con Sistemas",
        forms::vbCritical);
    return;
  }
  Guarda_Empleado();
}

// Checks, confirmation, the right check of the personnel mode, then the writes; any failure is
// said and leaves the database and the window as they were.
void frm_empleado::Guarda_Empleado() {
  const std::int32_t claveAntes = iClave;
  try {
    if (!RevisaDatos()) return;
    if (Publico::Aviso("Están Correctos los Datos?", forms::vbYesNo | forms::vbQuestion) != forms::vbYes) return;
    const std::string nombreCompleto = limpio(txt_generales[0].Text()) + " " + limpio(txt_generales[1].Text()) +
                                       " " + limpio(txt_generales[2].Text());
    std::string referencia;
    if (TipoSesion == 3) {
      if (!Publico::ValidaPrivilegio(Publico::vg_Nivel == 1 ? 911 : 992,
                                     "Se modificó el Registro de : " + nombreCompleto + " en el Catálogo de Personal"))
        return;
    } else {
      referencia = sUsuario + (TipoSesion == 1 ? " - Registro Inicial en el Catálogo de Personal"
                                               : " - Actualización de Registro en el Catálogo de Personal");
    }
    EscribeEmpleado(nombreCompleto, referencia);
  } catch (const std::exception& error) {
    iClave = claveAntes;
    Publico::Aviso("Se Generó el siguiente Error: " + core::DescripcionError(error), forms::vbCritical);
    return;
  }
  Publico::Aviso("Los Datos han sido Actualizados", forms::vbInformation);
  Unload();
}

// The checks of the save, in order; the first that fails is said, shows its tab and puts the
// focus on its field.
bool frm_empleado::RevisaDatos() {
  // The refusal: its message (none when the check has said it), its tab and its field.
  const auto rechaza = [this](const std::string& mensaje, int icono, int tab, forms::Control* campo) {
    if (!mensaje.empty()) Publico::Aviso(mensaje, icono);
    tab_Personal.Tab(tab);
    if (campo) campo->SetFocus();
    return false;
  };
  const auto largo = [](const forms::TextBox& caja) { return vb::Len(vb::Trim(caja.Text())); };

  for (int i : {5, 6}) {
    if (largo(txt_generales[i]) == 0) return rechaza(kFaltaInformacion, forms::vbInformation, 0, &txt_generales[i]);
    if (largo(txt_generales[i]) < 3)
      return rechaza("Se requieren mínimo 3 caracteres", forms::vbInformation, 0, &txt_generales[i]);
  }
  const vb::Variant nacimiento = txt_fecha[0].Value();
  if (!nacimiento.isNull() && nacimiento.toDate().dateOnly() == core::Hoy())
    return rechaza("La Fecha de Nacimiento no puede ser Igual a Hoy...", forms::vbCritical, 0, &txt_fecha[0]);
  if (largo(txt_generales[4]) > 0 && !valida_rfc()) return rechaza("", 0, 0, &txt_generales[4]);
  if (Existe_Empleado())
    return rechaza("El Empleado que esta capturando ya esta Registrado", forms::vbInformation, 0,
                   frm_Nombre.Enabled() ? &txt_generales[0] : nullptr);
  for (int i = 0; i <= 4; ++i) {
    if (largo(txt_personales[i]) == 0) return rechaza(kFaltaInformacion, forms::vbInformation, 1, &txt_personales[i]);
    if (i == 0 && largo(txt_personales[i]) < 10)
      return rechaza("Se Requieren mínimo 10 caracteres", forms::vbInformation, 1, &txt_personales[i]);
    if ((i == 2 || i == 3) && largo(txt_personales[i]) < 5)
      return rechaza("Se Requieren mínimo 5 caracteres", forms::vbInformation, 1, &txt_personales[i]);
  }
  if (TipoSesion != 3) return true;

  if ((opt_status[1].Value() || opt_status[2].Value()) && largo(txt_Contrato[1]) == 0)
    return rechaza(kFaltaInformacion, forms::vbInformation, 2, &txt_Contrato[1]);
  if (opt_status[2].Value()) {
    const vb::Variant baja = txt_fecha[4].Value();
    const vb::Variant ingreso = txt_fecha[1].Value();
    if (baja.isNull() || (!ingreso.isNull() && baja.toDate() <= ingreso.toDate()))
      return rechaza("Fecha de Baja Incorrecta. No puede ser mayor que la Fecha de Ingreso...", forms::vbCritical, 2,
                     &txt_fecha[4]);
  }
  if (cmb_Categoria.ListIndex() < 0) return rechaza(kFaltaInformacion, forms::vbInformation, 3, &cmb_Categoria);
  if (cmb_ccostos.ListIndex() < 0) return rechaza(kFaltaInformacion, forms::vbInformation, 3, &cmb_ccostos);
  if (largo(txt_Deudores[0]) > 0) {
    if (cmb_Cartera.ListIndex() < 0) return rechaza(kFaltaInformacion, forms::vbInformation, 3, &cmb_Cartera);
    if (cmb_carterand.ListIndex() < 0) return rechaza(kFaltaInformacion, forms::vbInformation, 3, &cmb_carterand);
    if (largo(txt_Deudores[1]) == 0) return rechaza(kFaltaInformacion, forms::vbInformation, 3, &txt_Deudores[1]);
    if (vb::Left(cmb_Cartera.Text(), 3) == vb::Left(cmb_carterand.Text(), 3))
      return rechaza("Debe Seleccionar otra Cartera para NO Deducibles", forms::vbCritical, 3, &cmb_carterand);
  }
  return true;
}

// The employee row, its key, the representatives (personnel mode), the user row and the audit
// record, in one transaction.
void frm_empleado::EscribeEmpleado(const std::string& nombreCompleto, const std::string& referencia) {
  Columnas columnas;
  columnas.agrega("fullname", nombreCompleto);
  const char* generales[] = {"nombres", "appaterno", "apmaterno", "prefijo"};
  for (int i = 0; i < 4; ++i) columnas.agrega(generales[i], limpio(txt_generales[i].Text()));
  columnas.agrega("fecnac", txt_fecha[0].Value());
  columnas.agrega("sexo", sSexo);
  columnas.agrega("rfc", vb::Trim(txt_generales[4].Text()));
  columnas.agrega("empresa", codigo(cmb_empresa, 3));
  columnas.agrega("sucursal", limpio(txt_generales[5].Text()));
  columnas.agrega("depto", codigo(cmb_areas, 3));
  const char* mas[] = {"puesto", "email1", "email2", "mensajero", "extension", "observaciones"};
  for (int i = 0; i < 6; ++i) columnas.agrega(mas[i], limpio(txt_generales[6 + i].Text()));
  const char* personales[] = {"direccion",          "colonia",            "ciudad",      "estado",    "cp",
                              "telefonopart",       "celularpersonal",    "curp",        "imss",      "estudios",
                              "experienciainterna", "experienciaexterna", "referencias", "nomavisos", "telavisos",
                              "tiposangre",         "padecimientos"};
  for (int i = 0; i < 17; ++i) columnas.agrega(personales[i], limpio(txt_personales[i].Text()));

  if (TipoSesion == 3) {
    columnas.agrega("contrato", codigo(cmb_contrato, 3));
    columnas.agrega("empnomina", codigo(cmb_nomina, 3));
    columnas.agrega("fechaingreso", txt_fecha[1].Value());
    columnas.agrega("fechamovto", txt_fecha[2].Value());
    columnas.agrega("fecharegistro", txt_fecha[3].Value());
    columnas.agrega("celular", limpio(txt_Contrato[0].Text()));
    columnas.agrega("status", sStatus);
    columnas.agrega("comentarios", limpio(txt_Contrato[1].Text()));
    if (sStatus == "B") {
      columnas.agrega("motivobaja", codigo(cmb_motivos, 2));
      columnas.agrega("fechabaja", txt_fecha[4].Value());
    } else {
      columnas.agrega("motivobaja", "0");
      columnas.agrega("fechabaja", vb::Date::noDate1900());
    }
    columnas.agrega("usuario", sUsuario);
    columnas.agrega("categoria", codigo(cmb_Categoria, 1));
    columnas.agrega("cliente", vb::Trim(txt_Deudores[0].Text()));
    columnas.agrega("representado", chk_Representado.Value() == forms::vbChecked ? "S" : "N");
    columnas.agrega("cartera", codigo(cmb_Cartera, 3));
    columnas.agrega("tarjeta", vb::Trim(txt_Deudores[1].Text()));
    columnas.agrega("ccostos", codigo(cmb_ccostos, 4));
    columnas.agrega("carterand", codigo(cmb_carterand, 3));
  } else {
    columnas.agrega("status", sStatus);
    columnas.agrega("usuario", sUsuario);
    if (bNuevo) {
      // A new employee of the first login or the user information has no debtor data.
      for (const char* vacia : {"categoria", "cliente"}) columnas.agrega(vacia, "");
      columnas.agrega("representado", "N");
      for (const char* vacia : {"cartera", "tarjeta", "ccostos", "carterand"}) columnas.agrega(vacia, "");
    }
  }

  db::Connection& conexion = *Publico::vg_Conexion;
  db::Transaction transaccion(conexion);
  if (bNuevo) {
    // The key is the one this insert got, whoever else inserts meanwhile.
    db::Resultset rs = conexion.openResultset(columnas.insert(), columnas.valores(), db::CursorType::ForwardOnly);
    iClave = rs.value("clave").toLong();
    rs.close();
  } else {
    db::Params valores = columnas.valores();
    valores.add(iClave);
    conexion.execute(columnas.update(), valores);
  }
  if (TipoSesion == 3) Guarda_Representados();
  if (!sUsuario.empty()) Actualiza_Usuario(nombreCompleto);
  if (TipoSesion != 3)
    g_Bitacoras().Registro("REGISTRO", 911, Publico::vg_Usuario, Publico::vg_IP, "AUDITORIA", referencia);
  transaccion.commit();
}

// The employee's name and contact data in his user row; a blocked or departed employee's user is
// blocked in the user table and in the staff tables of the parts, service and sales modules.
void frm_empleado::Actualiza_Usuario(const std::string& nombreCompleto) {
  std::string sql = "UPDATE g_paswor SET nombre = $1, depcia = $2, depto = $3";
  db::Params valores{nombreCompleto, limpio(txt_generales[6].Text()), vb::Mid(cmb_areas.Text(), 7)};
  const auto agrega = [&](const char* columna, vb::Variant valor) {
    valores.add(std::move(valor));
    sql += std::string(", ") + columna + " = $" + std::to_string(valores.size());
  };
  if (!vb::Trim(txt_personales[5].Text()).empty()) agrega("telefono", limpio(txt_personales[5].Text()));
  if (!vb::Trim(txt_generales[7].Text()).empty()) agrega("email", limpio(txt_generales[7].Text()));
  agrega("cumpleanos", txt_fecha[0].Value());
  if (sStatus != "A") agrega("status", sStatus);
  valores.add(sUsuario);
  sql += " WHERE usuario = $" + std::to_string(valores.size());
  db::Connection& conexion = *Publico::vg_Conexion;
  conexion.execute(sql, valores);
  if (sStatus == "A") return;
  for (const char* bloqueo : {"UPDATE g_paswor SET status = 'B' WHERE usuario = $1",
                              "UPDATE r_agente SET status = 'B' WHERE almacen = $1",
                              "UPDATE s_person SET status = 'B' WHERE clave = $1",
                              "UPDATE v_agente SET status = 'B' WHERE usuario = $1"})
    conexion.execute(bloqueo, {sUsuario});
}
