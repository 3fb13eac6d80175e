#include "platform/os/os.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace os {
namespace fs = std::filesystem;

namespace {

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
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::optional<fs::path> findNoCase(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  fs::path exact = folder / fs::path(std::string(name));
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

}  // namespace os
