/*
 * Sends the maker notices through the Kia or Hyundai gateway client chosen by Fabricante, which
 * the send-log helpers also use to pick the log table. Every public function calls Fabricante
 * afresh, so nothing is kept between calls. Authorisation notices depend on a pending plan row in
 * the log, while cancellation notices do not. MarcaCancelacion runs inside the cancelling
 * transaction before AvisaCancelacion. envia_aviso_auditoria builds a pipe-delimited block for the
 * company web service.
 */
#include "services/aviso_fabricante.h"

#include "core/g_empresas.h"
#include "core/g_usuarios.h"
#include "core/login_state.h"
#include "core/parametros.h"
#include "core/publico.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"
#include "services/hyu_interface.h"
#include "services/kia_interface.h"

namespace services {
namespace {

// The maker the company reports to: 'K', 'H' (its switch on) or nothing.
char Fabricante() {
  const std::string& tipdis = Publico::vg_Empresa->Tipdis;
  if (tipdis == "K") return 'K';
  if (tipdis == "H" && Parametros::EnviaHyundai()) return 'H';
  // The character zero means no maker: the switches fall to default and MarcaCancelacion returns
  // early.
  return 0;
}

const char* Bitacora(char fabricante) {
  // Any letter but 'K' maps to the Hyundai log; callers only pass 'K' or 'H'.
  return fabricante == 'K' ? "v_kia_bitacora_envios" : "v_hyd_bitacora_envios";
}

// Whether the plan's row waiting to be sent as a plan is in the maker's send log.
bool PlanPendiente(char fabricante, std::int32_t numope) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      std::string("SELECT 1 FROM ") + Bitacora(fabricante) +
          " WHERE referencia = $1 AND tipodocto = 'P' AND tipo = 'P' AND enviado = 0 LIMIT 1",
      {numope}, db::CursorType::ForwardOnly);
  return !rs.eof();
}

}  // namespace

std::string Trae_DealerCode(std::int16_t localidad) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT d.dealercode FROM v_locali l INNER JOIN o_depcia d ON l.depcia = d.clave WHERE l.clave = $1",
      {localidad}, db::CursorType::ForwardOnly);
  // A branch with no row or no warehouse match gives "", and callers pass that on as the dealer
  // code.
  if (rs.eof()) return {};
  return Publico::ValidaNulo(rs.value("DealerCode"));
}

std::optional<std::string> LeadMySales(std::int32_t numope, std::string_view status) {
  db::Resultset rs = Publico::vg_Conexion->openResultset(
      "SELECT leadid FROM kia_api_mspo WHERE numope = $1 AND status = $2 ORDER BY id LIMIT 1",
      {numope, std::string(status)}, db::CursorType::ForwardOnly);
  // When several links share the status, the lowest id wins.
  if (rs.eof()) return std::nullopt;
  return Publico::ValidaNulo(rs.value("leadid"));
}

bool TieneLigaMySales(std::int32_t numope) {
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT 1 FROM kia_api_mspo WHERE numope = $1 LIMIT 1",
                                                         {numope}, db::CursorType::ForwardOnly);
  return !rs.eof();
}

void AvisaAutorizacion(std::int32_t numope, std::int16_t localidad, bool mySales, const std::string& leadid) {
  switch (Fabricante()) {
    case 'K': {
      Kia_Interface kia;
      // The dealer code is looked up again for each call, so a MySales order after a contract
      // costs a second query.
      if (PlanPendiente('K', numope)) kia.Get_Process_Contract(Trae_DealerCode(localidad), numope, localidad);
      if (mySales) kia.Get_Process_Submit_PO(Trae_DealerCode(localidad), leadid);
      break;
    }
    case 'H':
      if (PlanPendiente('H', numope)) Hyu_Interface().Get_Process_Contract(Trae_DealerCode(localidad), numope, localidad);
      break;
    default:
      break;
  }
}

// Writes on the shared connection for callers that have no transaction connection of their own.
void MarcaCancelacion(std::int32_t numope) { MarcaCancelacion(numope, *Publico::vg_Conexion); }

void MarcaCancelacion(std::int32_t numope, db::Connection& cn) {
  const char fabricante = Fabricante();
  if (!fabricante) return;
  // Matching no rows is not an error; the statement simply updates none.
  cn.execute(std::string("UPDATE ") + Bitacora(fabricante) +
                 " SET enviado = 0, tipo = 'C' WHERE referencia = $1 AND tipodocto = 'P'",
             {numope});
}

void AvisaCancelacion(std::int32_t numope, std::int16_t localidad, bool mySales) {
  switch (Fabricante()) {
    case 'K': {
      Kia_Interface kia;
      kia.Get_Process_Contract(Trae_DealerCode(localidad), numope, localidad);
      if (mySales) {
        // Only a link with status "K" is sent here, whereas the authorisation takes its lead id
        // from the caller.
        if (const auto lead = LeadMySales(numope, "K")) kia.Get_Process_Submit_PO(Trae_DealerCode(localidad), *lead);
      }
      break;
    }
    case 'H':
      Hyu_Interface().Get_Process_Contract(Trae_DealerCode(localidad), numope, localidad);
      break;
    default:
      break;
  }
}

bool envia_aviso_auditoria(const DatosAuditoria& datos) {
  const std::string destinatarios = Parametros::TraeCorreosAuditoria();
  g_empresas empresa;
  // The sender's name, address and mail come from company row 1.
  empresa.Trae(1);
  g_usuarios usuario;
  usuario.Trae(Publico::vg_Usuario);
  const std::string idUsuario = vb::UCase(Publico::vg_Usuario);

  const std::string cr = "\r";
  const std::string mensaje =
      "Se autorizó el Zentrolia No. " + std::to_string(datos.numope) + " Sin Enganche en sistema. " + cr +
      "Cliente: " + datos.cliente + "." + cr +
      "Tipo de Inventario: " + (vb::Left(datos.claveModelo, 1) == "U" ? "USADO" : "NUEVO") + "." + cr +
      "Presentación: " + datos.anio + " - " + datos.version + "." + cr +
      "Asesor de Ventas: " + datos.asesor + "." + cr +
      "Valor de Venta: " + vb::Format(vb::Variant(datos.valorVenta), "$#,##0.00") + cr +
      "Autorizó: " + vb::UCase(usuario.Nombre) + "." + cr +
      "Fecha de Aplicación: " + vb::Format(vb::Variant(Publico::vg_FechaServidor), "Short Date") + " " +
      vb::Format(vb::Variant(forms::Now()), "hh:mm");

  // Ten empty fields and the user id follow the body, then nine company fields, then thirteen more
  // separators; QuitaSeparador strips separators from the company text so each field keeps its
  // place in the block.
  std::string bloque = mensaje + std::string(10, '|') + idUsuario;
  for (const std::string* valor : {&empresa.RazonSoc, &empresa.Direccio, &empresa.Colonia, &empresa.Ciudad,
                                   &empresa.Estado, &empresa.CP, &empresa.Telefono, &empresa.Fax, &empresa.sitioweb})
    bloque += "|" + Publico::QuitaSeparador(*valor);
  bloque += std::string(13, '|');

  return Publico::EnviaCorreo(empresa.RazonSoc, empresa.correo, "Auditoria Interna|" + destinatarios, destinatarios,
                              "Auditor de Transacciones VELQUOR", bloque, idUsuario,
                              std::string(kPlantillaAuditoria), vb::CInt(vb::Variant(empresa.Codact)), 0);
}

}  // namespace services
