#pragma once
// The FTP server of the tests (tests/support/ftp_server.py, python3-pyftpdlib), started for one
// test on a free loopback port and stopped with it:
//
//   zen::testing::FtpPeer ftp;
//   ftp.file("ManualesVelquor/Ventas.pdf", "%PDF-1.4 ...");   // under the served root
//   net::FtpConnection c(ftp.server(), FtpPeer::kUser, FtpPeer::kPassword);
//
// A file whose name starts with "cortado" is sent cut off halfway.
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace zen::testing {

class FtpPeer {
 public:
  static constexpr const char* kUser = "zentrolia";
  static constexpr const char* kPassword = "clave-ftp";

  FtpPeer();   // throws std::runtime_error naming the cause when the server does not start
  ~FtpPeer();  // stops the server and removes its folder
  FtpPeer(const FtpPeer&) = delete;
  FtpPeer& operator=(const FtpPeer&) = delete;

  std::string server() const;  // "127.0.0.1:<port>"
  int port() const { return port_; }
  // The local folder served as "/".
  std::filesystem::path root() const { return folder_ / "raiz"; }
  // Writes a file under the root (its folders made), `relative` like "a/b/f.pdf".
  void file(const std::string& relative, const std::string& content) const;

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace zen::testing
