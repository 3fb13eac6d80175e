#pragma once
// The SMS gateway double of the tests (tests/support/sms_server.py, Python's http.server),
// started for one test on a free loopback port and stopped with it:
//
//   zen::testing::SmsPeer pasarela;
//   pasarela.reply("Login", "<body>...</body>");     // what the command "Login" answers
//   pasarela.reply("", "!sleep 5\n<body/>");          // every other command, late
//   pasarela.requests();                              // {{"/sms/gateway", "application/...", "cmd=Login&..."}}
//
// A command answers "<body/>" until told otherwise.
#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zen::testing {

class SmsPeer {
 public:
  SmsPeer();   // throws std::runtime_error naming the cause when the server does not start
  ~SmsPeer();  // stops the server and removes its folder
  SmsPeer(const SmsPeer&) = delete;
  SmsPeer& operator=(const SmsPeer&) = delete;

  std::string url() const;  // the gateway's address: "http://127.0.0.1:<port>/sms/gateway"

  // What the command `cmd` answers from now on ("" : every command not told its own).
  void reply(const std::string& cmd, const std::string& text) const;

  struct Request {
    std::string path;
    std::string contentType;
    std::string body;
    // The body's fields decoded as a form ("+" a blank, "%XX" a byte); a repeated name keeps
    // its last value.
    std::map<std::string, std::string> form() const;
  };
  // Every request the server received, in order.
  std::vector<Request> requests() const;

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace zen::testing
