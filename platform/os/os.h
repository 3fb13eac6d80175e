#pragma once
// Operating-system services the program needs: the workstation's adapter addresses and the
// folders and files it looks up. Lookups of names ignore case, as the desktop the program
// was written for did, so "DEMO.CFG" finds "demo.cfg".
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// The IPv4 address of each network adapter, in the order the system reports the adapters;
// "0.0.0.0" for an adapter that has none. Loopback adapters are not network adapters.
std::vector<std::string> adapterAddresses();

std::filesystem::path currentFolder();
// The folder of the running executable.
std::filesystem::path programFolder();

// The entry of `folder` whose name equals `name` without regard to case, or nothing.
std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& folder, std::string_view name);

// The regular files of `folder` whose names match `pattern` ("*" and "?" wildcards, case ignored),
// sorted by name.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view pattern);

// Resolves a path written with backslashes or slashes under `root`, matching each component
// without regard to case ("\\Zentrolia\\ESP\\x.Rpt" finds root/zentrolia/esp/X.rpt).
std::optional<std::filesystem::path> resolveNoCase(const std::filesystem::path& root, std::string_view relative);

// Wildcard match of a name, case ignored for ASCII letters.
bool matchesPattern(std::string_view name, std::string_view pattern);

// The person's home folder ($HOME, else the account's).
std::filesystem::path homeFolder();
// The person's documents folder, where the files the program makes for the person go: the
// desktop's documents folder (XDG_DOCUMENTS_DIR from the environment, else from the desktop's
// user-dirs.dirs) when it exists, else the home folder.
std::filesystem::path documentsFolder();

// Writes a new file named `name` into `folder`, or, when that name is taken, the name with a
// number added before its extension ("Ventas (2).xlsx", "Ventas (3).xlsx"…). `write` makes the
// whole file at the path it is given (a hidden name in the same folder), which then takes the
// free name: a file already there is never replaced, and a write that fails leaves nothing
// behind. Returns the file's path. Raises what `write` raises, or std::filesystem::filesystem_error.
std::filesystem::path writeNewFile(const std::filesystem::path& folder, std::string_view name,
                                   const std::function<void(const std::filesystem::path&)>& write);

// Renames `from` to `to` in one step, never replacing a file already named `to`. Raises
// std::filesystem::filesystem_error: no_such_file_or_directory when `from` is not there,
// file_exists when `to` is taken, another code when the folder refuses it.
void renameNew(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace os
