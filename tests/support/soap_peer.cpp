#include "tests/support/soap_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace zen::testing {
namespace {

std::string decode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

SoapPeer::SoapPeer() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zen-soap-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("SoapPeer: no temporary folder");
  folder_ = pattern;

  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("SoapPeer: no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  const std::string script = std::string(ZEN_SOURCE_DIR) + "/tests/support/soap_server.py";
  const std::string folder = folder_.string();
  // The system's interpreter, where Debian's python3-spyne is installed.
  char* argv[] = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>(script.c_str()),
                  const_cast<char*>(folder.c_str()), nullptr};
  const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    pid_ = -1;
    stop();
    throw std::runtime_error("SoapPeer: /usr/bin/python3 does not start");
  }

  // The server prints "port N" once it listens.
  std::string line;
  pollfd pfd{out[0], POLLIN, 0};
  while (line.find('\n') == std::string::npos) {
    if (poll(&pfd, 1, 30000) <= 0) break;
    char buffer[64];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  if (line.rfind("port ", 0) != 0) {
    stop();
    throw std::runtime_error("SoapPeer: the SOAP server did not start (is python3-spyne installed?)");
  }
  port_ = std::stoi(line.substr(5));
}

SoapPeer::~SoapPeer() { stop(); }

void SoapPeer::stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  folder_.clear();
}

std::string SoapPeer::base() const { return "http://127.0.0.1:" + std::to_string(port_); }
std::string SoapPeer::documentUrl() const { return base() + "/empresa/?wsdl"; }
std::string SoapPeer::rpcUrl() const { return base() + "/rpc?wsdl"; }
std::string SoapPeer::gatewayUrl() const { return base() + "/gateway/?wsdl"; }
std::string SoapPeer::ordenesUrl() const { return base() + "/ordenes/?wsdl"; }

void SoapPeer::reply(const std::string& operation, const std::string& text) const {
  std::ofstream(folder_ / ("reply." + operation), std::ios::binary | std::ios::trunc) << text;
}

std::vector<SoapPeer::Call> SoapPeer::calls() const {
  std::vector<Call> result;
  std::ifstream file(folder_ / "calls");
  for (std::string line; std::getline(file, line);) {
    // The operation, then each value percent-encoded, one blank before each (an empty value
    // is nothing between two blanks).
    Call call;
    std::size_t start = 0, blank = line.find(' ');
    call.operation = line.substr(0, blank);
    while (blank != std::string::npos) {
      start = blank + 1;
      blank = line.find(' ', start);
      call.values.push_back(decode(line.substr(start, blank == std::string::npos ? std::string::npos : blank - start)));
    }
    result.push_back(call);
  }
  return result;
}

}  // namespace zen::testing
