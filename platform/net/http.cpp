/*
 * Runs single GET and POST requests, each on a fresh libcurl easy handle made by handle() and
 * released when the call returns. Both set their request's own options and hand the handle to
 * perform. perform adds the shared time limits, redirects and allowed protocols, collects the body
 * into a Response and turns libcurl's failure codes into net::Error. waitLimitMs reads the
 * environment on every call, so a change applies from the next request.
 */
#include "platform/net/http.h"
#include "platform/net/curl_handles.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace net {
namespace {

using detail::EasyDeleter;
using detail::initialiseOnce;
using detail::ListDeleter;

// Appends each chunk; returning the whole byte count tells libcurl every byte was taken.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

// 0 or less means the shared wait: effectiveTimeout(0) is waitLimitMs(), 10000 by default.
long effectiveTimeout(long timeoutMs) { return timeoutMs > 0 ? timeoutMs : waitLimitMs(); }

// Runs one prepared request and turns libcurl's failures into the client's errors.
Response perform(CURL* h, const std::string& url, long timeoutMs) {
  Response response;
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
  // Connecting never waits longer than the shared limit, even when the caller allows more for the
  // answer.
  const long connectMs = std::min(timeoutMs, waitLimitMs());
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);

  const CURLcode rc = curl_easy_perform(h);
  if (rc != CURLE_OK) {
    const std::string why = detail[0] ? detail : curl_easy_strerror(rc);
    switch (rc) {
      case CURLE_OPERATION_TIMEDOUT:
        throw net::detail::timedOut(url, why, connectMs, timeoutMs);
      case CURLE_URL_MALFORMAT:
      case CURLE_UNSUPPORTED_PROTOCOL:
        throw Error(ErrorKind::Address, "La dirección \"" + url + "\" no es válida: " + why);
      default:
        throw Error(ErrorKind::Transport, "No se pudo comunicar con " + url + ": " + why);
    }
  }
  // Read only after a completed request; an HTTP error status is not a failure here.
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  char* type = nullptr;
  if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) response.contentType = type;
  return response;
}

void append(std::unique_ptr<curl_slist, ListDeleter>& list, const std::string& line, const std::string& url) {
  // curl_slist_append returns the head of the list: the first call creates it and it is adopted,
  // later calls return the same head. On failure the list built so far stays owned by list and is
  // freed.
  curl_slist* grown = curl_slist_append(list.get(), line.c_str());
  if (!grown) throw Error(ErrorKind::Transport, "No se pudo preparar la comunicación con " + url);
  if (!list) list.reset(grown);  // later lines are added behind the same first one
}

std::unique_ptr<CURL, EasyDeleter> handle(const std::string& url) {
  // An empty or blank address throws Address before any libcurl set-up.
  if (url.find_first_not_of(" \t\r\n") == std::string::npos)
    throw Error(ErrorKind::Address, "No se indicó la dirección del servicio");
  initialiseOnce();
  std::unique_ptr<CURL, EasyDeleter> h(curl_easy_init());
  if (!h) throw Error(ErrorKind::Transport, "No se pudo preparar la comunicación con " + url);
  return h;
}

}  // namespace

long waitLimitMs() {
  const char* text = std::getenv(kWaitVariable);
  if (!text || !*text) return kDefaultWaitMs;
  char* end = nullptr;
  errno = 0;
  const long seconds = std::strtol(text, &end, 10);
  // "30" gives 30000; "0", "601", "30s" or "abc" give kDefaultWaitMs.
  if (errno != 0 || *end != '\0' || seconds < 1 || seconds > 600) return kDefaultWaitMs;
  return seconds * 1000;
}

Response get(const std::string& url, long timeoutMs) {
  auto h = handle(url);
  curl_easy_setopt(h.get(), CURLOPT_HTTPGET, 1L);
  return perform(h.get(), url, effectiveTimeout(timeoutMs));
}

Response post(const std::string& url, std::string_view body, const std::vector<Header>& headers, long timeoutMs) {
  auto h = handle(url);
  std::unique_ptr<curl_slist, ListDeleter> list;
  // Each header becomes one "name: value" line.
  for (const Header& header : headers) append(list, header.name + ": " + header.value, url);
  // Without this libcurl would wait for a "100 Continue" before sending a large body.
  append(list, "Expect:", url);

  curl_easy_setopt(h.get(), CURLOPT_POST, 1L);
  // libcurl does not copy these bytes, so body must outlive perform, which runs within this call;
  // the explicit size lets a body hold NUL bytes.
  curl_easy_setopt(h.get(), CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(h.get(), CURLOPT_HTTPHEADER, list.get());
  return perform(h.get(), url, effectiveTimeout(timeoutMs));
}

}  // namespace net
