#pragma once
// The client of the dealer group's gateway for the maker Hyundai (interface names "HMM_"), the
// same calls as Kia_Interface (services/kia_interface.h) without the MySales and service-order
// members. Its repair-order notice goes out only while the parameter row S 12 says "S".
#include <cstdint>
#include <string>

#include "services/interfaz_gateway.h"

class Hyu_Interface : public services::InterfazGateway {
 public:
  // "HMM_GET_VEHICLE_ORDER_STATUS": the dealer code, and the order number written with ten
  // digits ("D1234|0000000057") unless it is 0; limited to kTimeoutEstado.
  bool Get_Vehicle_Order_Status(const std::string& sDealerCode, std::int32_t iNumorden);
  // "HMM_GET_RECALL_CAMPAIGN", "HMM_GET_VEHICLE_SERVICE_HISTORY", "HMM_GET_CLAIM_HISTORY":
  // dealer code | serial.
  bool Get_Recall_Campaign(const std::string& sDealerCode, const std::string& sNumSerie);
  bool Get_Vehicle_ServiceHistory(const std::string& sDealerCode, const std::string& sNumSerie);
  bool Get_Claim_History(const std::string& sDealerCode, const std::string& sNumSerie);
  // "HMM_PROCESS_CONTRACT": dealer code | plan | branch.
  bool Get_Process_Contract(const std::string& sDealerCode, std::int32_t iNumPlan, std::int16_t iLocalidad);
  // "HMM_PROCESS_RETAIL_INVOICE": dealer code | invoice | branch.
  bool Get_Process_Retail_Invoice(const std::string& sDealerCode, std::int32_t iFactura, std::int16_t iLocalidad);
  // "HMM_PROCESS_REPAIR_ORDER": dealer code | order | workshop, only while the active row S 12
  // holds exactly "S". Without the row: False, silently; with another value: True (the notice
  // is switched off), and nothing is sent either way.
  bool Get_Process_Repair_Order(const std::string& sDealerCode, std::int32_t iNumorden, std::int16_t iTaller);
};
