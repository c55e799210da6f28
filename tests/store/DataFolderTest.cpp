/*
 * Checks which folder the store uses: XDG_DATA_HOME if absolute, otherwise .local/share under
 * HOME, unless SetDataFolder has chosen one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/DataFolder.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace tt::store;

namespace {

// Sets or clears an environment variable for one test, restoring it after.
struct Env {
  std::string name;
  // Empty when the variable was unset, which differs from set to ""; the destructor then unsets it
  // again.
  std::optional<std::string> old;
  Env(std::string n, const char* value) : name(std::move(n)) {
    // Copied, because the setenv below may invalidate the pointer getenv returned.
    if (const char* v = std::getenv(name.c_str())) old = v;
    if (value) {
      ::setenv(name.c_str(), value, 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  ~Env() {
    if (old) {
      ::setenv(name.c_str(), old->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
};

TEST(DataFolder, FromTheEnvironmentOrTheCommandLineCreatedOnFirstUse) {
  TempDir t("store");
  // Named strings, since the cases keep only their c_str() pointers.
  const std::string xdg = (t.Path() / "xdg").string();
  const std::string home = (t.Path() / "home").string();
  struct Case {
    const char* xdg;
    const char* home;
    fs::path expected;
  } cases[] = {
      {xdg.c_str(), home.c_str(), t.Path() / "xdg" / "tiletray"},
      {nullptr, home.c_str(), t.Path() / "home" / ".local" / "share" / "tiletray"},
      {"", home.c_str(), t.Path() / "home" / ".local" / "share" / "tiletray"},
      {"relative/path", home.c_str(), t.Path() / "home" / ".local" / "share" / "tiletray"},
  };
  // Drops any folder chosen earlier, which would hide the environment.
  SetDataFolder("");
  for (const Case& c : cases) {
    Env a("XDG_DATA_HOME", c.xdg), b("HOME", c.home);
    EXPECT_EQ(DefaultDataFolder(), c.expected);
    EXPECT_EQ(DataFolder(), c.expected);
    // The last three cases share one folder, so only the first of them shows it being created.
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
  // Neither level exists yet, so parents must be created too.
  SetDataFolder(t.Path() / "chosen" / "deep");
  EXPECT_EQ(DataFile("PlayerData.txt"), t.Path() / "chosen" / "deep" / "PlayerData.txt");
  EXPECT_TRUE(fs::is_directory(t.Path() / "chosen" / "deep"));
  SetDataFolder("");
}

}  // namespace
