#pragma once
// Loopback peers of the network tests that never answer:
//
//   PuertoMudo   takes every connection and never says a word (a server hung after accept);
//   PuertoLleno  listens with its queue full, so a new connection is never completed: the
//                kernel drops its opening packets as it does those of a host that cannot be
//                reached.
//
// Each holds its port until it goes away; "127.0.0.1:<port>" is its address. EsperaDeServicios
// sets the installation's wait for outside servers for one test.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace zen::testing {

class PuertoMudo {
 public:
  PuertoMudo() : PuertoMudo(16) {}
  ~PuertoMudo() {
    for (int fd : clientes_) close(fd);
    if (fd_ >= 0) close(fd_);
  }
  PuertoMudo(const PuertoMudo&) = delete;
  PuertoMudo& operator=(const PuertoMudo&) = delete;

  int port() const { return port_; }
  std::string direccion() const { return "127.0.0.1:" + std::to_string(port_); }

 protected:
  explicit PuertoMudo(int cola) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof a;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), largo) != 0 || listen(fd_, cola) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &largo) != 0)
      throw std::runtime_error("no loopback port to listen on");
    port_ = ntohs(a.sin_port);
  }
  // Opens a connection of its own to the port, kept until the peer goes away.
  void ocupa() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<std::uint16_t>(port_));
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      if (fd >= 0) close(fd);
      throw std::runtime_error("the listening queue could not be filled");
    }
    clientes_.push_back(fd);
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> clientes_;
};

class PuertoLleno : public PuertoMudo {
 public:
  // A queue of one, taken by a connection of the peer's own.
  PuertoLleno() : PuertoMudo(0) { ocupa(); }
};

// The installation's wait (net::kWaitVariable, whole seconds) while the object lives; the earlier
// setting comes back after it. Null: unset.
class EsperaDeServicios {
 public:
  explicit EsperaDeServicios(const char* segundos) {
    const std::optional<std::string> nueva = segundos ? std::optional<std::string>(segundos) : std::nullopt;
    if (const char* v = std::getenv(net::kWaitVariable)) anterior_ = v;
    pon(nueva ? nueva->c_str() : nullptr);
  }
  ~EsperaDeServicios() { pon(anterior_ ? anterior_->c_str() : nullptr); }
  EsperaDeServicios(const EsperaDeServicios&) = delete;
  EsperaDeServicios& operator=(const EsperaDeServicios&) = delete;

  static void pon(const char* segundos) {
    if (segundos) setenv(net::kWaitVariable, segundos, 1);
    else unsetenv(net::kWaitVariable);
  }

 private:
  std::optional<std::string> anterior_;
};

}  // namespace zen::testing
