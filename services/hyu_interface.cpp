/*
 * Sends each Hyundai gateway notice or query by building its parameter string and passing it, with
 * its interface name, to the shared Consulta; only the repair-order notice first checks a
 * parameter row.
 */
#include "services/hyu_interface.h"

#include <exception>
#include <optional>

#include "core/mensaje_error.h"
#include "core/parametros.h"
#include "platform/forms/desktop.h"
#include "platform/forms/form.h"
#include "platform/vb/strings.h"

bool Hyu_Interface::Get_Vehicle_Order_Status(const std::string& sDealerCode, std::int32_t iNumorden) {
  // An order number of 0 sends the dealer code alone.
  const std::string parametros =
      iNumorden != 0 ? campos(sDealerCode, vb::Format(vb::Variant(iNumorden), "0000000000")) : sDealerCode;
  return Consulta("HMM_GET_VEHICLE_ORDER_STATUS", parametros, kTimeoutEstado);
}

bool Hyu_Interface::Get_Recall_Campaign(const std::string& sDealerCode, const std::string& sNumSerie) {
  return Consulta("HMM_GET_RECALL_CAMPAIGN", campos(sDealerCode, sNumSerie));
}

bool Hyu_Interface::Get_Vehicle_ServiceHistory(const std::string& sDealerCode, const std::string& sNumSerie) {
  return Consulta("HMM_GET_VEHICLE_SERVICE_HISTORY", campos(sDealerCode, sNumSerie));
}

bool Hyu_Interface::Get_Claim_History(const std::string& sDealerCode, const std::string& sNumSerie) {
  return Consulta("HMM_GET_CLAIM_HISTORY", campos(sDealerCode, sNumSerie));
}

bool Hyu_Interface::Get_Process_Contract(const std::string& sDealerCode, std::int32_t iNumPlan,
                                         std::int16_t iLocalidad) {
  return Consulta("HMM_PROCESS_CONTRACT", campos(sDealerCode, iNumPlan, iLocalidad));
}

bool Hyu_Interface::Get_Process_Retail_Invoice(const std::string& sDealerCode, std::int32_t iFactura,
                                               std::int16_t iLocalidad) {
  return Consulta("HMM_PROCESS_RETAIL_INVOICE", campos(sDealerCode, iFactura, iLocalidad));
}

bool Hyu_Interface::Get_Process_Repair_Order(const std::string& sDealerCode, std::int32_t iNumorden,
                                             std::int16_t iTaller) {
  // The switch is read under the busy pointer, as the call itself is.
  std::optional<bool> sinLlamada;
  try {
    // The busy pointer lasts only for the read; Consulta shows its own.
    forms::Hourglass reloj;
    const auto renglon = Parametros::Lee("S", 12, Parametros::Estado::SoloActivo);
    if (!renglon)
      sinLlamada = false;
    else if (renglon->Valtext.isNull() || renglon->Valtext.toString() != "S")
      sinLlamada = true;
  } catch (const forms::EndOfProcess&) {
    // The end-of-process signal passes through; any other failure of the read shows its box and
    // gives False.
    throw;
  } catch (const std::exception& error) {
    core::MuestraErrorOcurrido(error);
    return false;
  }
  if (sinLlamada) return *sinLlamada;
  return Consulta("HMM_PROCESS_REPAIR_ORDER", campos(sDealerCode, iNumorden, iTaller));
}
