#pragma once
// Plain HTTP requests, each bounded in time:
//
//   net::Response r = net::get("http://servidor/servicio?wsdl", 5000);
//   net::Response r = net::post(url, cuerpo, {{"Content-Type", "text/xml; charset=utf-8"}});
//
// A request that cannot be made, breaks, or has no whole answer in time throws net::Error
// (Address, Transport, Timeout). Any answer the server gives is returned, whatever its status:
// the caller decides what an error status means. file:// addresses are read too (status 0).
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/error.h"

namespace net {

// The time a request may take when the caller names none (or names 0 or less).
inline constexpr long kDefaultTimeoutMs = 30000;

struct Header {
  std::string name;
  std::string value;
};

struct Response {
  long status = 0;          // the HTTP status; 0 for a file:// address
  std::string contentType;  // as the server sent it; empty when it sent none
  std::string body;
  bool ok() const { return status == 0 || (status >= 200 && status < 300); }
};

Response get(const std::string& url, long timeoutMs = 0);
Response post(const std::string& url, std::string_view body, const std::vector<Header>& headers,
              long timeoutMs = 0);

}  // namespace net
