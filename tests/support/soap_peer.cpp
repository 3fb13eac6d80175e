/*
 * Starts the SOAP server script for one test in a fresh temporary folder and talks to it only
 * through files in that folder. reply() writes a file named "reply.<operation>", and calls()
 * parses the "calls" log found there. The constructor creates the folder with mkdtemp, then calls
 * StartPeerScript, which returns the port and receives pid_ by reference. stop() runs both when
 * the constructor fails and in the destructor; it clears folder_ after removing it, so a second
 * call has no folder left to remove.
 */
#include "tests/support/soap_peer.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/support/peer_process.h"

namespace zen::testing {

SoapPeer::SoapPeer() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zen-soap-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("SoapPeer: no temporary folder");
  folder_ = pattern;
  try {
    port_ = StartPeerScript("soap_server.py", folder_.string(), pid_, "SoapPeer");
  } catch (const std::runtime_error& e) {
    // A constructor that throws never gets its destructor run, so without this call the temporary
    // folder would be left behind.
    stop();
    throw std::runtime_error(std::string(e.what()) + " (is python3-spyne installed?)");
  }
}

SoapPeer::~SoapPeer() { stop(); }

void SoapPeer::stop() {
  StopPeerScript(pid_);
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
  // The temporary stream truncates, writes and closes within this statement, so the file holds
  // exactly `text` when reply returns; an empty operation writes the file "reply.".
  std::ofstream(folder_ / ("reply." + operation), std::ios::binary | std::ios::trunc) << text;
}

std::vector<SoapPeer::Call> SoapPeer::calls() const {
  std::vector<Call> result;
  std::ifstream file(folder_ / "calls");
  for (std::string line; std::getline(file, line);) {
    // The operation, then each value percent-encoded, one blank before each (an empty value
    // is nothing between two blanks).
    Call call;
    // For example, "RfcExiste TOKEN GOMJ800101AB1" gives the operation "RfcExiste" and the values
    // {"TOKEN", "GOMJ800101AB1"}, and "Op  x" gives {"", "x"}. A line without blanks gives no
    // values, and a missing log file gives an empty result because getline fails at once.
    std::size_t start = 0, blank = line.find(' ');
    call.operation = line.substr(0, blank);
    while (blank != std::string::npos) {
      start = blank + 1;
      blank = line.find(' ', start);
      call.values.push_back(PercentDecode(line.substr(start, blank == std::string::npos ? std::string::npos : blank - start)));
    }
    result.push_back(call);
  }
  return result;
}

}  // namespace zen::testing
