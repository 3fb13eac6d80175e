/*
 * Starts a Python peer script with its output piped back, reads the port it announces, and later
 * ends and reaps it; PercentDecode restores the fields the scripts record.
 */
#include "tests/support/peer_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

extern char** environ;

namespace zen::testing {

int StartPeerScript(const std::string& script, const std::string& folder, pid_t& pid, const std::string& what) {
  int out[2];
  // Close-on-exec leaves the child only the dup2 copy of the write end, so the pipe reaches end of
  // file when the script exits.
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error(what + ": no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  const std::string path = std::string(ZEN_SOURCE_DIR) + "/tests/support/" + script;
  // The system's interpreter, where Debian's Python packages are installed.
  char* argv[] = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>(path.c_str()),
                  const_cast<char*>(folder.c_str()), nullptr};
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // Without this close, a read would never see end of file, because the parent would still hold a
  // write end.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    pid = -1;
    throw std::runtime_error(what + ": /usr/bin/python3 does not start");
  }

  // The server prints "port N" once it listens.
  std::string line;
  pollfd pfd{out[0], POLLIN, 0};
  while (line.find('\n') == std::string::npos) {
    // A timeout (30 s) or a poll error ends the wait, and the prefix check below then throws.
    if (poll(&pfd, 1, 30000) <= 0) break;
    char buffer[64];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  if (line.rfind("port ", 0) != 0) {
    StopPeerScript(pid);
    throw std::runtime_error(what + ": " + script + " did not start");
  }
  // "port 8080\n" gives 8080, since stoi stops at the newline.
  return std::stoi(line.substr(5));
}

void StopPeerScript(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  // Waits again only when a signal interrupts the wait.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  pid = -1;
}

std::string PercentDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // "a%3Db" gives "a=b", while a trailing "%3" is copied as it stands.
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace zen::testing
