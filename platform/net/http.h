#pragma once
// Plain HTTP requests, each bounded in time:
//
//   net::Response r = net::get("http://servidor/servicio?wsdl", 5000);
//   net::Response r = net::post(url, cuerpo, {{"Content-Type", "text/xml; charset=utf-8"}});
//
// A request gives up connecting after waitLimitMs() and gives up on its answer after the time
// the caller names (waitLimitMs() when none). One that cannot be made, breaks, or has no whole
// answer in time throws net::Error (Address, Transport, Timeout). Any answer the server gives is
// returned, whatever its status: the caller decides what an error status means. file:// addresses
// are read too (status 0).
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/error.h"

namespace net {

// How long an outside call waits for its server: to connect, always, and for the whole answer
// when the caller names no time of its own (0 or less). The installation sets it in seconds in
// the environment variable kWaitVariable, read at every request, so that every desk of a slow
// branch can wait longer and a test can wait less; unset, or not a whole number of seconds from
// 1 to 600: kDefaultWaitMs.
inline constexpr const char* kWaitVariable = "ZEN_ESPERA_SERVICIOS";
inline constexpr long kDefaultWaitMs = 10000;
long waitLimitMs();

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
