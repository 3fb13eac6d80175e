#pragma once
// The one error of the network clients. Its text says what failed, in words a person can read
// after "Ocurrió el siguiente Error: "; its kind lets a caller tell the failures apart.
#include <stdexcept>
#include <string>

namespace net {

enum class ErrorKind {
  Address,      // no address given, or one the client cannot use
  Transport,    // the connection could not be made or broke
  Timeout,      // no whole answer within the time allowed
  Http,         // the server answered with an HTTP error status
  Description,  // the service description cannot be read or lacks what the call needs
  Call,         // the call does not fit the operation (unknown name, wrong number of values)
  Fault,        // the service answered with a SOAP fault
  Reply,        // the answer cannot be read
  Refused,      // the server refused the command (a login, a folder, a file)
  Local,        // a local file cannot be written (or exists where it must not)
};

class Error : public std::runtime_error {
 public:
  Error(ErrorKind kind, const std::string& description) : std::runtime_error(description), kind_(kind) {}
  ErrorKind kind() const noexcept { return kind_; }

 private:
  ErrorKind kind_;
};

}  // namespace net
