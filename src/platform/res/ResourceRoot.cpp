/*
 * Settles on one resources folder at first use and turns resource paths into files under it.
 * Root() and SetRoot() share the path held by RootSlot(), and Find() joins that root, the path and
 * an ending, and tests the results in turn.
 */
#include "platform/res/ResourceRoot.h"

#include <cstdlib>
#include <mutex>
#include <string>

#include <unistd.h>

namespace tt::res {
namespace {

std::filesystem::path& RootSlot() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path Discover() {
  if (const char* env = std::getenv("TT_RESOURCE_DIR"); env && *env) return env;
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) {
    buf[n] = 0;
    auto dir = std::filesystem::path(buf).parent_path();
    for (auto candidate : {dir / "resources", dir.parent_path() / "resources"}) {
      // A folder counts once it holds Prefabs or Sound: for /opt/a/bin/game, /opt/a/bin/resources
      // is tried before /opt/a/resources.
      if (std::filesystem::is_directory(candidate / "Prefabs") || std::filesystem::is_directory(candidate / "Sound"))
        return candidate;
    }
  }
#ifdef TT_RESOURCE_DIR
  return TT_RESOURCE_DIR;
#else
  return "resources";
#endif
}

}  // namespace

const std::filesystem::path& Root() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (RootSlot().empty()) RootSlot() = Discover();
  });
  return RootSlot();
}

// Root() runs first and uses up the once_flag, so discovery cannot later fill in a path left empty
// here.
void SetRoot(const std::filesystem::path& root) {
  (void)Root();
  RootSlot() = root;
}

std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> endings) {
  std::filesystem::path rel(path);
  if (rel.is_absolute()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  for (auto ending : endings) {
    auto file = Root() / (std::string(path) + std::string(ending));
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

}  // namespace tt::res
