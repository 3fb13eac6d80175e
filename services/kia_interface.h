#pragma once
// The client of the dealer group's gateway for the maker Kia (interface names "KMM_"). Each
// member sends one notice or query through the gateway (services/interfaz_gateway.h says how)
// and answers True when the gateway accepted it; it shows its own boxes and never changes the
// caller's values. A caller makes an instance inside its handler, calls members on it and lets
// it go; the address and the log id stay on the instance between calls.
//
// The desk calls Get_Process_Contract (a plan authorised or cancelled: the send log says which)
// and Get_Process_Submit_PO (the MySales lead of a linked plan); the other members are the
// gateway's public operations, sent the same way.
#include <cstdint>
#include <string>

#include "services/interfaz_gateway.h"

class Kia_Interface : public services::InterfazGateway {
 public:
  // The account of the maker's service-order interface.
  const std::string& Token() const { return token_; }
  void Token(std::string token) { token_ = std::move(token); }
  const std::string& User() const { return user_; }
  void User(std::string user) { user_ = std::move(user); }

  // "KMM_GET_VEHICLE_ORDER_STATUS": the dealer code alone; limited to kTimeoutEstado.
  bool Get_Vehicle_Order_Status(const std::string& sDealerCode);
  // "KMM_GET_RECALL_CAMPAIGN", "KMM_GET_VEHICLE_SERVICE_HISTORY", "KMM_GET_CLAIM_HISTORY":
  // dealer code | serial.
  bool Get_Recall_Campaign(const std::string& sDealerCode, const std::string& sNumSerie);
  bool Get_Vehicle_ServiceHistory(const std::string& sDealerCode, const std::string& sNumSerie);
  bool Get_Claim_History(const std::string& sDealerCode, const std::string& sNumSerie);
  // "KMM_PROCESS_CONTRACT": dealer code | plan | branch.
  bool Get_Process_Contract(const std::string& sDealerCode, std::int32_t iNumPlan, std::int16_t iLocalidad);
  // "KMM_PROCESS_RETAIL_INVOICE": dealer code | invoice | branch.
  bool Get_Process_Retail_Invoice(const std::string& sDealerCode, std::int32_t iFactura, std::int16_t iLocalidad);
  // "KMM_PROCESS_REPAIR_ORDER": dealer code | order | workshop.
  bool Get_Process_Repair_Order(const std::string& sDealerCode, std::int32_t iNumorden, std::int16_t iTaller);
  // "KMM_PROCESS_SUBMIT_PO_VIN_DATA", "KMM_PROCESS_SUBMIT_INVOICE_DATA": dealer code | lead id.
  bool Get_Process_Submit_PO(const std::string& sDealerCode, const std::string& sLeadID);
  bool Get_Process_Submit_Invoice(const std::string& sDealerCode, const std::string& sLeadID);

 private:
  std::string token_;
  std::string user_;
};
