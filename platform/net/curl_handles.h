#pragma once
// Private to the network layer's sources (never included by a header of the layer): libcurl's
// one-time set-up and its handles owned, shared by the HTTP and FTP requests.
#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

#include "platform/net/error.h"

namespace net::detail {

// libcurl's global set-up, once per process, before the first handle.
inline void initialiseOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw Error(ErrorKind::Transport, "No se pudo iniciar la biblioteca de comunicaciones");
  });
}

struct EasyDeleter {
  void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

// The failure of a request that ran out of time, with libcurl's reason `why`: still resolving or
// connecting (given up after `connectMs`), or connected and waiting for the answer (`answerMs`).
inline Error timedOut(const std::string& address, const std::string& why, long connectMs, long answerMs) {
  bool connecting = false;
  for (const char* start : {"Connection timed out", "Resolving timed out", "Failed to connect to"})
    connecting = connecting || why.rfind(start, 0) == 0;
  if (connecting)
    return Error(ErrorKind::Timeout, "No se pudo conectar con " + address + " en " + std::to_string(connectMs) +
                                         " ms (tiempo de espera agotado)");
  return Error(ErrorKind::Timeout,
               "No hubo respuesta de " + address + " en " + std::to_string(answerMs) + " ms (tiempo de espera agotado)");
}
using List = std::unique_ptr<curl_slist, ListDeleter>;

}  // namespace net::detail
