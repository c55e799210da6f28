/*
 * Picks the save folder anew on each call: the one set, else one derived from the environment,
 * else from the user's password entry. Only the set folder is shared state; it is copied under the
 * mutex, so the disk work runs without the lock.
 */
#include "platform/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace tt::store {
namespace {

std::mutex& Lock() {
  static std::mutex m;
  return m;
}
// The folder set by the command line; empty means the default.
std::filesystem::path& Chosen() {
  static std::filesystem::path p;
  return p;
}

std::filesystem::path Absolute(const char* value) {
  if (!value || !*value) return {};
  std::filesystem::path p(value);
  return p.is_absolute() ? p : std::filesystem::path();  // relative XDG paths are invalid
}

}  // namespace

void SetDataFolder(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> lock(Lock());
  Chosen() = folder;
}

std::filesystem::path DefaultDataFolder() {
  if (auto xdg = Absolute(std::getenv("XDG_DATA_HOME")); !xdg.empty()) return xdg / "tiletray";
  std::filesystem::path home = Absolute(std::getenv("HOME"));
  // HOME counts as absent when unset, empty or relative.
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = Absolute(pw->pw_dir);
  }
  if (home.empty()) return std::filesystem::path("tiletray-data");  // beside the working folder
  return home / ".local" / "share" / "tiletray";
}

std::filesystem::path DataFolder() {
  std::filesystem::path folder;
  {
    std::lock_guard<std::mutex> lock(Lock());
    folder = Chosen();
  }
  if (folder.empty()) folder = DefaultDataFolder();
  // An existing folder is no error here; a failure throws, and DataFile passes that on.
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path DataFile(std::string_view name) { return DataFolder() / std::string(name); }

}  // namespace tt::store
