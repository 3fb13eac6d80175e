#pragma once
// One FTP account on one server, in passive mode, kept open between commands:
//
//   net::FtpConnection ftp("ftp.velquor.mx", "manuales", clave);   // logs in (or throws)
//   ftp.changeDirectory("ManualesVelquor");                         // relative or absolute
//   ftp.download("Ventas.pdf", "Manuales/Ventas.pdf", false);
//
// The server may carry ":port" (21 otherwise). Connecting gives up after waitLimitMs() (http.h);
// every command is bounded by the timeout given (milliseconds; 0 or less: waitLimitMs()); a
// download may take longer while data keeps coming, and fails once nothing arrives for that long.
// Every failure throws net::Error with a reason naming ftp://server:port and the cause, never the
// password: an empty server (Address), no connection (Transport), no answer in time (Timeout), a
// refusal of the server (Refused: the login, a missing folder or file), a local file (Local).
#include <filesystem>
#include <memory>
#include <string>

#include "platform/net/error.h"
#include "platform/net/http.h"

namespace net {

class FtpConnection {
 public:
  FtpConnection(const std::string& server, const std::string& user, const std::string& password, long timeoutMs = 0);
  ~FtpConnection();  // closes the session, quietly
  FtpConnection(const FtpConnection&) = delete;
  FtpConnection& operator=(const FtpConnection&) = delete;

  // The current remote folder: "/" after the login, then the last one changed to ("/a/b").
  const std::string& currentDirectory() const;
  // Moves to `path`: absolute from "/", else under the current folder; "..", "." and repeated
  // "/" are resolved. The folder stays as it was when the server refuses the new one.
  void changeDirectory(const std::string& path);
  // Fetches `remote` (under the current folder unless absolute) into `local`. With
  // `failIfExists` an existing local file is an error (Local) and stays untouched; without it
  // the file is replaced. The data go to a temporary file beside `local`, renamed to it once
  // whole: a failed transfer leaves nothing.
  void download(const std::string& remote, const std::filesystem::path& local, bool failIfExists);
  // Deletes the remote file, removes the remote (empty) folder.
  void remove(const std::string& remote);
  void removeDirectory(const std::string& remote);
  // Ends the session; later commands throw Error(Address). Closing twice does nothing.
  void close();
  bool isOpen() const;

  // ftp://server:port, as the reasons name it.
  const std::string& address() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
