#pragma once
// What the loopback servers of the tests share (SoapPeer, SmsPeer): a Python script started on
// a free port, stopped by its process id, and the percent-encoded lines it records.
#include <string>
#include <sys/types.h>

namespace zen::testing {

// Starts "/usr/bin/python3 <source>/tests/support/<script> <folder>" and waits (30 s at most)
// for the line "port N" it prints once it listens; returns N and sets `pid`. Throws
// std::runtime_error naming `what` and the cause when it does not start.
int StartPeerScript(const std::string& script, const std::string& folder, pid_t& pid, const std::string& what);
// Ends the process `pid` (when > 0), waits for it and sets `pid` to -1.
void StopPeerScript(pid_t& pid);
// "%3D" -> "=": the values the scripts record.
std::string PercentDecode(const std::string& s);

}  // namespace zen::testing
