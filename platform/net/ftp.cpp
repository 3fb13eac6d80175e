/*
 * Keeps one FTP session on a single libcurl easy handle held by Impl, which the constructor opens
 * by logging in with a bodyless request to the server's root. Every public command first resolves
 * its path against the remembered folder segments with resolve. It then turns them into an
 * absolute address or an absolute name with url or joined, and runs one libcurl request through
 * Impl::perform. perform sets the shared options anew each time and maps libcurl's failure codes
 * onto net::Error kinds. The current folder lives only on the client side: changeDirectory checks
 * a folder by asking for it and then stores it. Downloads stream into a temporary file that is
 * renamed over the destination only after the transfer and the close succeed.
 */
#include "platform/net/ftp.h"
#include "platform/net/curl_handles.h"

#include <curl/curl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <vector>

namespace net {
namespace {

using detail::EasyDeleter;
using detail::initialiseOnce;
using detail::ListDeleter;

// The segments of an absolute folder or file: `path` absolute from "/", else under `base`.
std::vector<std::string> resolve(const std::vector<std::string>& base, const std::string& path) {
  // An absolute path starts from no segments, a relative one from a copy of base. Example: base
  // {a,b} and path "../c//./d" give {a}, then {a,c}, then skip "" and ".", then {a,c,d}.
  std::vector<std::string> r = path.starts_with('/') ? std::vector<std::string>{} : base;
  std::size_t start = 0;
  // The test is <= so the part after the last "/" is read too; a trailing "/" yields one last
  // empty part, which is skipped.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      // A ".." above the root is dropped rather than failing, so "/../x" resolves to {x}.
      if (!r.empty()) r.pop_back();
    } else if (!part.empty() && part != ".") {
      r.push_back(part);
    }
    start = end + 1;
  }
  return r;
}

// Turns segments into an absolute name such as "/a/b"; no segments give "/".
std::string joined(const std::vector<std::string>& segments) {
  std::string r;
  for (const std::string& s : segments) r += "/" + s;
  return r.empty() ? "/" : r;
}

// Write callback for downloads: fwrite's item count times size gives the bytes written, so a short
// write returns less than size*count and libcurl stops with CURLE_WRITE_ERROR, which perform
// reports as a Local error.
std::size_t toFile(char* data, std::size_t size, std::size_t count, void* target) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(target)) * size;
}

// Installed for every command without an output file, so a handle left by an earlier download
// never calls toFile with a null target, and any data the command produces is dropped.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace

struct FtpConnection::Impl {
  // The one handle of the session, reused by every command; null means the session is closed.
  std::unique_ptr<CURL, EasyDeleter> h;
  std::string address;  // ftp://host:port
  std::string user;
  std::string password;
  // folder and folderText change together, only in changeDirectory; folderText is always folder
  // joined.
  std::vector<std::string> folder;  // the current folder's segments
  std::string folderText = "/";
  // Always positive after the constructor, which replaces a timeout of 0 or less with
  // waitLimitMs().
  long timeoutMs = 0;

  // The address of an absolute path (from the server's root, whatever the login's folder).
  std::string url(const std::vector<std::string>& segments, bool isFolder) const {
    std::string r = address + "/%2F";
    for (std::size_t i = 0; i < segments.size(); ++i) {
      char* escaped = curl_easy_escape(h.get(), segments[i].c_str(), static_cast<int>(segments[i].size()));
      if (i > 0) r += "/";
      r += escaped ? escaped : "";
      curl_free(escaped);
    }
    // A folder address ends in "/" so libcurl changes into it instead of fetching a file.
    if (isFolder && !segments.empty()) r += "/";
    return r;
  }

  // Every command passes through here, so after close() each one throws Address instead of using a
  // null handle.
  CURL* handle() const {
    if (!h) throw Error(ErrorKind::Address, "La conexión con " + address + " está cerrada");
    return h.get();
  }

  // One command: the options every command shares, then `what` names it in a refusal.
  void perform(const std::string& target, bool bodyless, const std::string& what, curl_slist* quote = nullptr,
               std::FILE* out = nullptr) const {
    // All options are set on each call because the handle is shared by every command and keeps
    // whatever the previous one left.
    CURL* c = handle();
    // libcurl writes its readable reason into this buffer; it lives only for this call, so the
    // option is cleared again right after the request.
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, target.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password.c_str());
    // One CWD to the whole folder, then the command, instead of one CWD per segment.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);  // passive mode
    // Connecting waits for the shorter of the command's timeout and the shared limit: with 30000
    // and waitLimitMs() 10000, 10 s.
    const long connectMs = std::min(timeoutMs, waitLimitMs());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    // Seconds, rounded up: 1500 ms gives 2 s, so a timeout under one second still gives at least 1
    // s.
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, (timeoutMs + 999) / 1000);
    curl_easy_setopt(c, CURLOPT_NOBODY, bodyless ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_QUOTE, quote);
    if (out) {
      // A transfer may last while data keep coming; it fails once nothing arrives for the limit.
      curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 0L);
      // Less than 1 byte per second for that many seconds aborts with CURLE_OPERATION_TIMEDOUT,
      // reported below as a timeout.
      curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, (timeoutMs + 999) / 1000);
      curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &toFile);
      curl_easy_setopt(c, CURLOPT_WRITEDATA, out);
    } else {
      // A command other than a download gets a total limit, and the low-speed check an earlier
      // download left on the handle is switched off.
      curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
      curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 0L);
      curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 0L);
      curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &discard);
      curl_easy_setopt(c, CURLOPT_WRITEDATA, nullptr);
    }
    const CURLcode rc = curl_easy_perform(c);
    // Cleared before any return or throw, so the handle keeps no pointer to this stack buffer or
    // to the caller's quote list, which the caller frees.
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
    if (rc == CURLE_OK) return;
    // libcurl's detailed message first; the generic text of the code when the buffer stayed empty.
    const std::string why = detail[0] ? detail : curl_easy_strerror(rc);
    switch (rc) {
      case CURLE_OPERATION_TIMEDOUT:
        // timedOut tells connecting from waiting by the message text and reports connectMs or
        // timeoutMs to match.
        throw net::detail::timedOut(address, why, connectMs, timeoutMs);
      case CURLE_LOGIN_DENIED:
        throw Error(ErrorKind::Refused, address + " rechazó el acceso del usuario " + user + ": " + why);
      case CURLE_REMOTE_ACCESS_DENIED:
      case CURLE_REMOTE_FILE_NOT_FOUND:
      // A failed DELE or RMD arrives as CURLE_QUOTE_ERROR and is reported as a refusal naming
      // what.
      case CURLE_QUOTE_ERROR:
      case CURLE_FTP_COULDNT_RETR_FILE:
        throw Error(ErrorKind::Refused, address + " rechazó " + what + ": " + why);
      // Raised when toFile writes short.
      case CURLE_WRITE_ERROR:
        throw Error(ErrorKind::Local, "No se pudo escribir " + what + ": " + why);
      case CURLE_URL_MALFORMAT:
        throw Error(ErrorKind::Address, "La dirección " + address + " no es válida: " + why);
      default:
        throw Error(ErrorKind::Transport, "No se pudo comunicar con " + address + ": " + why);
    }
  }
};

FtpConnection::FtpConnection(const std::string& server, const std::string& user, const std::string& password,
                             long timeoutMs)
    : impl_(std::make_unique<Impl>()) {
  // A trailing ":" with one to five digits is the port; anything else after the last colon stays
  // in the host. "srv:2121" gives srv and 2121; "srv:ftp" keeps host "srv:ftp" and port 21.
  std::string host = server;
  long port = 21;
  if (const std::size_t colon = server.rfind(':'); colon != std::string::npos) {
    const std::string digits = server.substr(colon + 1);
    if (!digits.empty() && digits.size() <= 5 && digits.find_first_not_of("0123456789") == std::string::npos) {
      host = server.substr(0, colon);
      port = std::stol(digits);
    }
  }
  // A blank server, or one that is blank once a port is split off (":21"), is refused before
  // libcurl is touched.
  if (host.find_first_not_of(" \t\r\n") == std::string::npos)
    throw Error(ErrorKind::Address, "No se indicó el servidor FTP");
  impl_->address = "ftp://" + host + ":" + std::to_string(port);
  impl_->user = user;
  impl_->password = password;
  impl_->timeoutMs = timeoutMs > 0 ? timeoutMs : waitLimitMs();
  // libcurl's global set-up must come before the first curl_easy_init.
  initialiseOnce();
  impl_->h.reset(curl_easy_init());
  if (!impl_->h) throw Error(ErrorKind::Transport, "No se pudo preparar la comunicación con " + impl_->address);
  // The login: a bodyless request for the root connects and authenticates now, so a bad server or
  // password throws from the constructor, and impl_ with its handle is destroyed as the throw
  // unwinds.
  impl_->perform(impl_->address + "/", true, "el acceso");
}

// Goes through close(), which does nothing on an already closed session.
FtpConnection::~FtpConnection() { close(); }

const std::string& FtpConnection::currentDirectory() const { return impl_->folderText; }
const std::string& FtpConnection::address() const { return impl_->address; }
bool FtpConnection::isOpen() const { return impl_->h != nullptr; }

void FtpConnection::changeDirectory(const std::string& path) {
  // folder and folderText are replaced only after perform returns, so a refused folder throws and
  // the current one stays.
  const std::vector<std::string> target = resolve(impl_->folder, path);
  impl_->perform(impl_->url(target, true), true, "la carpeta " + joined(target));
  impl_->folder = target;
  impl_->folderText = joined(target);
}

void FtpConnection::download(const std::string& remote, const std::filesystem::path& local, bool failIfExists) {
  const std::vector<std::string> file = resolve(impl_->folder, remote);
  const std::string name = joined(file);
  // Called for its check alone: a closed session throws Address before any local file is created.
  impl_->handle();
  std::error_code ec;
  // Errors of exists are absorbed by ec, and such a path counts as absent.
  if (failIfExists && std::filesystem::exists(local, ec))
    throw Error(ErrorKind::Local, "El archivo " + local.string() + " ya existe: no se descargó " + name);

  // The data go to a temporary file beside the destination, renamed once whole.
  const std::filesystem::path folder = local.has_parent_path() ? local.parent_path() : std::filesystem::path(".");
  // A hidden name beside the target, "dir/a.pdf" giving "dir/.a.pdf.descarga-XXXXXX", keeps the
  // rename on one file system; mkstemp replaces the X's and creates the file.
  std::string pattern = (folder / ("." + local.filename().string() + ".descarga-XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw Error(ErrorKind::Local, "No se pudo crear un archivo en " + folder.string());
  // When fdopen fails the descriptor is closed by hand and the empty temporary file removed.
  std::FILE* out = fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    std::filesystem::remove(pattern, ec);
    throw Error(ErrorKind::Local, "No se pudo crear un archivo en " + folder.string());
  }
  try {
    // Any failure of the transfer closes and deletes the temporary file before the same Error is
    // rethrown.
    impl_->perform(impl_->url(file, false), false, "el archivo " + name, nullptr, out);
  } catch (...) {
    std::fclose(out);
    std::filesystem::remove(pattern, ec);
    throw;
  }
  // fclose flushes the buffered tail, so a full disk may show up only here.
  const bool written = std::fclose(out) == 0;
  // The check is repeated because the destination may have appeared during the transfer; the
  // download is then dropped rather than written over it.
  if (!written || (failIfExists && std::filesystem::exists(local, ec))) {
    std::filesystem::remove(pattern, ec);
    throw Error(ErrorKind::Local, written ? "El archivo " + local.string() + " ya existe: no se descargó " + name
                                          : "No se pudo escribir " + local.string());
  }
  // With failIfExists false an existing destination is replaced by the rename.
  std::filesystem::rename(pattern, local, ec);
  if (ec) {
    std::filesystem::remove(pattern, ec);
    throw Error(ErrorKind::Local, "No se pudo escribir " + local.string());
  }
}

void FtpConnection::remove(const std::string& remote) {
  const std::string name = joined(resolve(impl_->folder, remote));
  // The deletion goes as a quote command carrying the absolute name, sent with a bodyless request
  // to the root.
  std::unique_ptr<curl_slist, ListDeleter> quote(curl_slist_append(nullptr, ("DELE " + name).c_str()));
  impl_->perform(impl_->address + "/", true, "borrar el archivo " + name, quote.get());
}

void FtpConnection::removeDirectory(const std::string& remote) {
  const std::string name = joined(resolve(impl_->folder, remote));
  std::unique_ptr<curl_slist, ListDeleter> quote(curl_slist_append(nullptr, ("RMD " + name).c_str()));
  impl_->perform(impl_->address + "/", true, "borrar la carpeta " + name, quote.get());
}

void FtpConnection::close() {
  // Returns early on a closed session, so a second close, or the destructor after close, does
  // nothing.
  if (!impl_->h) return;
  // The session's QUIT waits no longer than a command.
  curl_easy_setopt(impl_->h.get(), CURLOPT_TIMEOUT_MS, impl_->timeoutMs);
  // Resetting the pointer runs curl_easy_cleanup, which ends the session; isOpen is false
  // afterwards.
  impl_->h.reset();
}

}  // namespace net
