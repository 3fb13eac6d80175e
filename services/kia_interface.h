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
//
// The class also carries the client of the maker's service-order interface, another service
// with its own Consulta (Genera_Lista_Ordenes, Save, GetOrden, Actualiza_CVIS; no window calls
// them). A service-order call first reads the user name again (the first kia_api_usersinfomedia
// row of type "A") and the token (the kia_api_users row of kCuentaServicioKia); a value set on
// the instance survives only where no row answers. It then shows the busy pointer, reads the
// address from the parameter row G 10 (the rule of the gateway's address), makes a SOAP client
// from the description and calls Consulta with five texts in this order: token, operation
// ("list", "save", "get"), user name, the parameter string ("key=value" pairs joined by "|"),
// and an empty text. Only a reply of exactly "200" is a success; any other is the member's
// failure box. A missing address, a database or network failure, a fault, a reply later than
// the installation's wait (net::waitLimitMs()): its box, and False. The pointer is normal again before any box shows.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/net/http.h"
#include "platform/vb/date.h"
#include "services/interfaz_gateway.h"

namespace services {

// The installation's own account of the Kia service-order interface: the address (email) of
// the kia_api_users row whose access token every service-order call sends. It is a fixed value
// of the installation, not a setting; the demo's account row (db/demo/410) holds the same.
inline constexpr std::string_view kCuentaServicioKia = "ordenes.kia@velquor.mx";

}  // namespace services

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

  // ---- The service-order interface.
  // "list": "type=<type>|dealerId=<A + the code's last four characters>|creationDateFrom=
  // yyyy/mm/dd|creationDateTo=yyyy/mm/dd" (the days alone). The caller's dealer code becomes the
  // "A" form sent, once the account is read. Refused: "Ocurrió un Error en la Ejecución de la
  // Consulta".
  bool Genera_Lista_Ordenes(std::string& sDealerCode, const std::string& sType, const vb::Date& dFechaFrom,
                            const vb::Date& dFechaTo);
  // "save" and "get": "id=<id>". Refused: "Ocurrió un Error en la Ejecución de la Web Service".
  bool Save(std::int32_t iID);
  bool GetOrden(std::int32_t iID);
  // Runs kia_api_actualiza_datos_citas(order, workshop), then saves again the maker's order of
  // that workshop whose dealer-side key is "C" + the folio of the order's appointment (0 for a
  // Null folio), or "O" + the order number when no appointment has it; nothing is sent when the
  // maker has no such order. Always False: what happened shows only in the boxes of its Save.
  // Its own error box carries the program's title, not the boxes' one.
  bool Actualiza_CVIS(std::int32_t iOrden, std::int16_t iTaller);

 protected:
  // The time a service-order call may take, description and answer each; 0: the installation's
  // wait (net::waitLimitMs()). A test's double may shorten it.
  long limiteOrdenes_ = 0;

 private:
  // Steps of one service-order call; `parametros` builds the parameter string once the account
  // is read (and may change the caller's values then).
  bool ConsultaOrdenes(std::string_view operacion, const std::function<std::string()>& parametros,
                       std::string_view fallo);
  void LeeCuentaOrdenes();

  std::string token_;
  std::string user_;
};
