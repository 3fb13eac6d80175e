/*
 * Runs sms_server.py on a fresh temporary folder and exchanges files with it there: reply files
 * written ahead, and a "requests" log read back.
 */
#include "tests/support/sms_peer.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/support/peer_process.h"

namespace zen::testing {

SmsPeer::SmsPeer() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zen-sms-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("SmsPeer: no temporary folder");
  folder_ = pattern;
  // If the script does not start, the folder is removed before the error goes on, since no
  // destructor runs for a half-built object.
  try {
    port_ = StartPeerScript("sms_server.py", folder_.string(), pid_, "SmsPeer");
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    throw;
  }
}

SmsPeer::~SmsPeer() {
  // The script is stopped before its folder is removed.
  StopPeerScript(pid_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string SmsPeer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/sms/gateway"; }

void SmsPeer::reply(const std::string& cmd, const std::string& text) const {
  // An empty cmd writes "reply", otherwise "reply.<cmd>", and each call overwrites that file.
  std::ofstream(folder_ / (cmd.empty() ? std::string("reply") : "reply." + cmd), std::ios::binary | std::ios::trunc)
      << text;
}

std::vector<SmsPeer::Request> SmsPeer::requests() const {
  std::vector<Request> result;
  std::ifstream file(folder_ / "requests");
  for (std::string line; std::getline(file, line);) {
    const std::size_t a = line.find(' ');
    const std::size_t b = line.find(' ', a + 1);
    // Lines with fewer than two spaces are skipped, and the third field keeps any further spaces:
    // "A B%20C D E" gives "A", "B C", "D E".
    if (a == std::string::npos || b == std::string::npos) continue;
    result.push_back({PercentDecode(line.substr(0, a)), PercentDecode(line.substr(a + 1, b - a - 1)),
                      PercentDecode(line.substr(b + 1))});
  }
  return result;
}

std::map<std::string, std::string> SmsPeer::Request::form() const {
  std::map<std::string, std::string> campos;
  auto decodifica = [](std::string s) {
    for (char& c : s)
      if (c == '+') c = ' ';
    return PercentDecode(s);
  };
  // "a=1&b=x+y&c" gives a=1, b="x y", c="": '+' becomes a space before decoding, empty pairs are
  // skipped, and a repeated name keeps its last value.
  for (std::size_t start = 0; start <= body.size();) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string par = body.substr(start, end - start);
    const std::size_t igual = par.find('=');
    if (!par.empty())
      campos[decodifica(par.substr(0, igual))] = igual == std::string::npos ? "" : decodifica(par.substr(igual + 1));
    start = end + 1;
  }
  return campos;
}

}  // namespace zen::testing
