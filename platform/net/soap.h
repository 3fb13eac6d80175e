#pragma once
// A SOAP 1.1 client made from the address of a service description (WSDL), created for one
// call and released after it:
//
//   net::SoapClient cliente(url);                      // reads the description (net::waitLimitMs() at most)
//   std::string r = cliente.call("RfcExiste", {token, rfc});
//
// Values are given by position, as texts (a number is written as its decimal text); the
// description says which part or wrapped element each position fills and in which style:
// document/literal (the operation's element, its sequence filled in order) or RPC (an element
// named after the operation holding the message's parts in order, typed when the binding is
// encoded). The reply is the text of the answer's first value.
//
// Every request gives up connecting after waitLimitMs() (http.h) and is bounded by the timeout
// given (milliseconds; 0 or less: waitLimitMs()).
// Every failure throws net::Error with its reason: no address, the description unreadable or
// without the operation, a transport failure, a time-out, an HTTP error, a SOAP fault (its
// text is the fault's), an answer that cannot be read.
#include <string>
#include <vector>

#include "platform/net/error.h"
#include "platform/net/http.h"

namespace net {

// One element of a request: its local name and namespace (empty: unqualified).
struct SoapName {
  std::string local;
  std::string ns;
};

// What the description says of one operation.
struct SoapOperation {
  std::string name;
  std::string soapAction;
  bool rpc = false;      // RPC style; otherwise document
  bool encoded = false;  // use="encoded": values carry their xsi:type
  // Document style: the element that wraps the values. RPC: the operation's name and the
  // namespace of its body.
  SoapName wrapper;
  // The values in order: the wrapped element's sequence (document) or the message's parts (RPC).
  struct Value {
    SoapName name;
    std::string typeLocal;  // the XML Schema type's local name ("string", "short"); may be empty
    std::string typeNs;
  };
  std::vector<Value> values;
};

struct ServiceDescription {
  std::string endpoint;         // where calls are posted
  std::string targetNamespace;  // of the description
  std::vector<SoapOperation> operations;

  // Reads a description; throws Error(Description) when it is not one or lacks an endpoint.
  static ServiceDescription parse(const std::string& wsdl);
  // The operation of that name (exact), or nullptr.
  const SoapOperation* find(const std::string& name) const;
};

class SoapClient {
 public:
  // Reads the description at `descriptionUrl` (http, https or file). An empty address throws
  // Error(Address).
  explicit SoapClient(const std::string& descriptionUrl, long timeoutMs = 0);

  // Calls `operation` with the values in order and returns the text of the answer's first value
  // (empty when the answer carries none, or a nil one). Fewer or more values than the operation
  // takes throw Error(Call).
  std::string call(const std::string& operation, const std::vector<std::string>& values) const;

  const ServiceDescription& description() const { return description_; }

 private:
  ServiceDescription description_;
  long timeoutMs_;
};

}  // namespace net
