/*
 * Implements the Kia gateway members, each one line over the shared Consulta, and the
 * service-order client built on ConsultaOrdenes. Actualiza_CVIS finds the maker's order for a
 * local repair order and sends it again through Save.
 */
#include "services/kia_interface.h"

#include <exception>
#include <optional>

#include "core/aviso.h"
#include "core/login_state.h"
#include "core/mensaje_error.h"
#include "platform/db/connection.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/net/soap.h"
#include "platform/vb/strings.h"
#include "platform/vb/variant.h"

bool Kia_Interface::Get_Vehicle_Order_Status(const std::string& sDealerCode) {
  // The dealer code alone, with the order-status time limit.
  return Consulta("KMM_GET_VEHICLE_ORDER_STATUS", sDealerCode, kTimeoutEstado);
}

bool Kia_Interface::Get_Recall_Campaign(const std::string& sDealerCode, const std::string& sNumSerie) {
  return Consulta("KMM_GET_RECALL_CAMPAIGN", campos(sDealerCode, sNumSerie));
}

bool Kia_Interface::Get_Vehicle_ServiceHistory(const std::string& sDealerCode, const std::string& sNumSerie) {
  return Consulta("KMM_GET_VEHICLE_SERVICE_HISTORY", campos(sDealerCode, sNumSerie));
}

bool Kia_Interface::Get_Claim_History(const std::string& sDealerCode, const std::string& sNumSerie) {
  return Consulta("KMM_GET_CLAIM_HISTORY", campos(sDealerCode, sNumSerie));
}

bool Kia_Interface::Get_Process_Contract(const std::string& sDealerCode, std::int32_t iNumPlan,
                                         std::int16_t iLocalidad) {
  return Consulta("KMM_PROCESS_CONTRACT", campos(sDealerCode, iNumPlan, iLocalidad));
}

bool Kia_Interface::Get_Process_Retail_Invoice(const std::string& sDealerCode, std::int32_t iFactura,
                                               std::int16_t iLocalidad) {
  return Consulta("KMM_PROCESS_RETAIL_INVOICE", campos(sDealerCode, iFactura, iLocalidad));
}

bool Kia_Interface::Get_Process_Repair_Order(const std::string& sDealerCode, std::int32_t iNumorden,
                                             std::int16_t iTaller) {
  return Consulta("KMM_PROCESS_REPAIR_ORDER", campos(sDealerCode, iNumorden, iTaller));
}

bool Kia_Interface::Get_Process_Submit_PO(const std::string& sDealerCode, const std::string& sLeadID) {
  return Consulta("KMM_PROCESS_SUBMIT_PO_VIN_DATA", campos(sDealerCode, sLeadID));
}

bool Kia_Interface::Get_Process_Submit_Invoice(const std::string& sDealerCode, const std::string& sLeadID) {
  return Consulta("KMM_PROCESS_SUBMIT_INVOICE_DATA", campos(sDealerCode, sLeadID));
}

// ---- The service-order interface.

void Kia_Interface::LeeCuentaOrdenes() {
  {
    // The first result set has its own block, so it is closed before the token query runs; a query
    // without rows leaves the value already held.
    db::Resultset rs = Publico::vg_Conexion->openResultset(
        "SELECT username FROM kia_api_usersinfomedia WHERE tipo = 'A' LIMIT 1", {}, db::CursorType::ForwardOnly);
    if (!rs.eof()) user_ = rs.value("UserName").toString();
  }
  db::Resultset rs = Publico::vg_Conexion->openResultset("SELECT accesstoken FROM kia_api_users WHERE email = $1",
                                                         {std::string(services::kCuentaServicioKia)},
                                                         db::CursorType::ForwardOnly);
  if (!rs.eof()) token_ = rs.value("accessToken").toString();
}

bool Kia_Interface::ConsultaOrdenes(std::string_view operacion, const std::function<std::string()>& parametros,
                                    std::string_view fallo) {
  try {
    // Read outside the busy pointer; a database failure here ends in the error box and False
    // before any request.
    LeeCuentaOrdenes();
    std::string respuesta;
    {
      forms::Hourglass reloj;
      // The builder runs before the address is read, so its change to the caller's values happens
      // even when no address is found.
      const std::string texto = parametros();
      Trae_Url(true);
      if (!url_.empty()) {
        const net::SoapClient cliente(url_, limiteOrdenes_);
        respuesta = cliente.call("Consulta", {token_, std::string(operacion), user_, texto, ""});
        ultimaRespuesta_ = respuesta;
      }
    }
    if (url_.empty()) {
      Publico::Aviso(kSinDireccion, forms::vbCritical);
      return false;
    }
    // Only the exact text "200" counts; "200 OK" or an empty reply gives the failure box.
    if (respuesta == "200") return true;
    Publico::Aviso(fallo, forms::vbCritical);
    return false;
  } catch (const forms::EndOfProcess&) {
    throw;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
}

bool Kia_Interface::Genera_Lista_Ordenes(std::string& sDealerCode, const std::string& sType,
                                         const vb::Date& dFechaFrom, const vb::Date& dFechaTo) {
  return ConsultaOrdenes(
      "list",
      [&] {
        // "D1234" becomes "A1234" and "12345" becomes "A2345"; a code shorter than four characters
        // is kept whole after the A.
        sDealerCode = "A" + vb::Right(sDealerCode, 4);
        return "type=" + sType + "|dealerId=" + sDealerCode +
               "|creationDateFrom=" + vb::Format(vb::Variant(dFechaFrom), "yyyy/mm/dd") +
               "|creationDateTo=" + vb::Format(vb::Variant(dFechaTo), "yyyy/mm/dd");
      },
      "Ocurrió un Error en la Ejecución de la Consulta");
}

bool Kia_Interface::Save(std::int32_t iID) {
  return ConsultaOrdenes("save", [&] { return "id=" + std::to_string(iID); },
                         "Ocurrió un Error en la Ejecución de la Web Service");
}

bool Kia_Interface::GetOrden(std::int32_t iID) {
  return ConsultaOrdenes("get", [&] { return "id=" + std::to_string(iID); },
                         "Ocurrió un Error en la Ejecución de la Web Service");
}

bool Kia_Interface::Actualiza_CVIS(std::int32_t iOrden, std::int16_t iTaller) {
  try {
    std::optional<std::int32_t> id;
    {
      forms::Hourglass reloj;
      // The function's result is not read.
      Publico::vg_Conexion->execute("SELECT kia_api_actualiza_datos_citas($1, $2)", {iOrden, iTaller});
      // The dealer-side key: the appointment's folio when the order comes from one, else the order.
      std::string clave = "O" + std::to_string(iOrden);
      {
        db::Resultset cita = Publico::vg_Conexion->openResultset(
            "SELECT COALESCE(folio, 0) AS folio FROM s_citas WHERE numorden = $1 AND taller = $2 LIMIT 1",
            {iOrden, iTaller}, db::CursorType::ForwardOnly);
        // Order 57 whose appointment has folio 812 gives "C812"; with no appointment row the key
        // stays "O57"; a Null folio gives "C0" through COALESCE.
        if (!cita.eof()) clave = "C" + std::to_string(vb::CLng(cita.value("FOLIO")));
      }
      db::Resultset orden = Publico::vg_Conexion->openResultset(
          "SELECT id FROM kia_api_orden WHERE externalid = $1 AND workshopid = $2 LIMIT 1",
          {clave, std::to_string(iTaller)}, db::CursorType::ForwardOnly);
      if (!orden.eof()) id = vb::CLng(orden.value("ID"));
    }
    // Save runs after the pointer is released and shows its own boxes; its answer is dropped.
    if (id) Save(*id);
  } catch (const forms::EndOfProcess&) {
    throw;
  } catch (const std::exception& error) {
    // This box shows the error's description directly rather than through the shared error
    // display.
    forms::MsgBox("Ocurrió el siguiente Error: " + core::DescripcionError(error), forms::vbCritical);
  }
  return false;
}
