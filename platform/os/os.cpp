/*
 * Linux versions of the os services: getifaddrs for adapter addresses, /proc/self/exe for the
 * program folder, and the environment and user-dirs.dirs for the documents folder. Name lookups
 * scan folders with a byte-wise tolower fold. Renames use renameat2 with RENAME_NOREPLACE and fall
 * back to link then unlink. writeNewFile has the caller write a hidden draft, which takeName then
 * moves to the name or a numbered variant of it. Lookups turn their errors into empty results; the
 * renames throw filesystem_error.
 */
#include "platform/os/os.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

namespace os {
namespace fs = std::filesystem;

namespace {

// The cast to unsigned char keeps bytes above 127 out of std::tolower's undefined negative range.
char fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace

std::vector<std::string> adapterAddresses() {
  std::vector<std::string> names;
  std::vector<std::string> addresses;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  auto indexOf = [&](const char* name) -> std::size_t {
    auto it = std::find(names.begin(), names.end(), name);
    if (it != names.end()) return static_cast<std::size_t>(it - names.begin());
    names.emplace_back(name);
    addresses.emplace_back("0.0.0.0");
    return names.size() - 1;
  };
  for (ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
    if (a->ifa_name == nullptr || (a->ifa_flags & IFF_LOOPBACK) != 0) continue;
    const std::size_t i = indexOf(a->ifa_name);
    // Only the adapter's first IPv4 address is kept: a later one finds the slot already filled.
    if (a->ifa_addr != nullptr && a->ifa_addr->sa_family == AF_INET && addresses[i] == "0.0.0.0") {
      sockaddr_in in{};
      std::copy_n(reinterpret_cast<const unsigned char*>(a->ifa_addr), sizeof in, reinterpret_cast<unsigned char*>(&in));
      std::array<char, INET_ADDRSTRLEN> text{};
      if (inet_ntop(AF_INET, &in.sin_addr, text.data(), text.size()) != nullptr) addresses[i] = text.data();
    }
  }
  freeifaddrs(list);
  return addresses;
}

fs::path currentFolder() {
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  return ec ? fs::path(".") : p;
}

fs::path programFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? currentFolder() : exe.parent_path();
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
  // Iterative wildcard match with backtracking to the last "*".
  std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // A mismatch after a '*' lets the star take one more character and retries from there. For
      // example, "*.TXT" against "a.txt" fails '.' on 'a', resumes at n=1 and then matches ".txt"
      // with case folded.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars match nothing, so "abc*" matches "abc"; an empty pattern matches only an empty
  // name.
  return p == pattern.size();
}

void renameNew(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    // A file system without the one-step rename: link under the new name (which fails when it is
    // taken), then drop the old one.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return;
    }
    error = errno;
  }
  throw fs::filesystem_error("rename", from, to, std::error_code(error, std::generic_category()));
}

std::optional<fs::path> findNoCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  fs::path exact = folder / fs::path(std::string(name));
  // The exact name is tried first, so it wins over case variants. Otherwise the first folding
  // match in the folder's unspecified order is returned; an unreadable folder gives nothing.
  if (fs::exists(exact, ec)) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (equalNoCase(it->path().filename().string(), name)) return it->path();
  }
  return std::nullopt;
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view pattern) {
  std::vector<fs::path> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // An entry whose type cannot be read is skipped. The sort compares paths, so names are ordered
    // byte by byte, with case counted.
    if (it->is_regular_file(typeError) && matchesPattern(it->path().filename().string(), pattern)) {
      found.push_back(it->path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::optional<fs::path> resolveNoCase(const fs::path& root, std::string_view relative) {
  fs::path current = root;
  std::size_t start = 0;
  // The `<=` makes the loop also visit the part after the last separator. Empty and "." parts are
  // skipped, so a leading backslash is harmless and an empty `relative` gives `root`.
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (!part.empty() && part != ".") {
      auto next = findNoCase(current, part);
      if (!next) return std::nullopt;
      current = *next;
    }
    start = end + 1;
  }
  return current;
}

fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) return account->pw_dir;
  return currentFolder();
}

namespace {

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

// A folder as the desktop's settings write it: "$HOME/Documentos" or an absolute path.
fs::path desktopFolder(std::string value, const fs::path& home) {
  // A quoted value first loses its quotes, then a leading "$HOME" is replaced:
  // "\"$HOME/Documentos\"" gives the home folder followed by "/Documentos". Any other relative
  // value gives an empty path, which isFolder rejects.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.rfind("$HOME", 0) == 0) return home.string() + value.substr(5);
  if (value.empty() || value.front() != '/') return {};
  return value;
}

// The documents folder the desktop's user-dirs.dirs names, if any.
fs::path documentsOfDesktopSettings(const fs::path& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const fs::path settings = (config && *config ? fs::path(config) : home / ".config") / "user-dirs.dirs";
  std::ifstream in(settings);
  std::string line;
  fs::path found;
  while (std::getline(in, line)) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    const std::size_t at = line.find_first_not_of(" \t");
    // Leading blanks are allowed. A line commented with "#" or holding another key is passed over,
    // and a later matching line replaces an earlier one.
    if (at == std::string::npos || line.compare(at, key.size(), key) != 0) continue;
    found = desktopFolder(line.substr(at + key.size()), home);
  }
  return found;
}

}  // namespace

fs::path documentsFolder() {
  const fs::path home = homeFolder();
  if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents && *documents) {
    if (const fs::path p = desktopFolder(documents, home); isFolder(p)) return p;
  }
  if (const fs::path p = documentsOfDesktopSettings(home); isFolder(p)) return p;
  return home;
}

namespace {

// `name` with the number n added before its extension: "Ventas (2).xlsx".
std::string numbered(const std::string& name, int n) {
  // n=1 leaves the name unchanged. The number goes before the last extension only, so ("a.tar.gz",
  // 2) gives "a.tar (2).gz".
  if (n == 1) return name;
  const fs::path p(name);
  return p.stem().string() + " (" + std::to_string(n) + ")" + p.extension().string();
}

// Gives `from` the name `to` unless a file is already there. False when the name is taken.
bool takeName(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  int error = errno;
  if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
    // A file system that cannot rename without replacing: a second link, then the first goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return true;
    }
    error = errno;
  }
  // A taken name is no error: returning false lets the caller try the next number. Any other
  // failure throws.
  if (error == EEXIST) return false;
  throw fs::filesystem_error("No se pudo guardar el archivo", from, to, std::error_code(error, std::generic_category()));
}

}  // namespace

fs::path writeNewFile(const fs::path& folder, std::string_view name,
                      const std::function<void(const fs::path&)>& write) {
  std::random_device random;
  // The leading dot hides the draft. Keeping it in the target folder keeps the final rename within
  // one file system, and the random number separates drafts of the same name.
  const fs::path draft = folder / (".zentrolia-" + std::to_string(random()) + "-" + std::string(name));
  auto drop = [&] {
    std::error_code ec;
    fs::remove(draft, ec);
  };
  try {
    write(draft);
    // Tries "Ventas.xlsx", then "Ventas (2).xlsx" and so on, with no upper bound, until takeName
    // claims one.
    for (int n = 1;; ++n) {
      const fs::path target = folder / numbered(std::string(name), n);
      if (takeName(draft, target)) return target;
    }
  } catch (...) {
    drop();
    throw;
  }
}

}  // namespace os
