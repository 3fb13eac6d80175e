#include "services/kia_interface.h"

bool Kia_Interface::Get_Vehicle_Order_Status(const std::string& sDealerCode) {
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
