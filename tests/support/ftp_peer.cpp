/*
 * Runs the test FTP server from a new temporary folder. The constructor makes the folder and the
 * root it serves, then starts the peer script and keeps its pid and port. The destructor stops the
 * script and deletes the folder, and file writes content under that root.
 */
#include "tests/support/ftp_peer.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/support/peer_process.h"

namespace zen::testing {

FtpPeer::FtpPeer() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zen-ftp-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place in the string's own buffer, so pattern holds the real
  // folder name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("FtpPeer: no temporary folder");
  folder_ = pattern;
  std::filesystem::create_directories(root());
  try {
    port_ = StartPeerScript("ftp_server.py", folder_.string(), pid_, "FtpPeer");
  } catch (const std::runtime_error& e) {
    // A constructor that throws gets no destructor call, so the folder is removed here before the
    // error is passed on.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    throw std::runtime_error(std::string(e.what()) + " (is python3-pyftpdlib installed? scripts/setup installs it)");
  }
}

FtpPeer::~FtpPeer() {
  StopPeerScript(pid_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string FtpPeer::server() const { return "127.0.0.1:" + std::to_string(port_); }

void FtpPeer::file(const std::string& relative, const std::string& content) const {
  const std::filesystem::path path = root() / relative;
  std::filesystem::create_directories(path.parent_path());
  // trunc replaces a file written earlier, and binary keeps the content's bytes exactly as given.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace zen::testing
