#include "platform/core/DeviceId.h"

#include <fstream>
#include <random>

#include "platform/log/Log.h"

namespace tt {
namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}
std::string& Cached() {
  static std::string id;
  return id;
}

bool Valid(const std::string& s) {
  return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string Make() {
  // An identifier must differ between installs, so it comes from the system's entropy,
  // not from the game's seedable random source.
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 32; ++i) s += hex[rd() % 16];
  return s;
}

}  // namespace

void SetDeviceIdFolder(const std::filesystem::path& folder) {
  Folder() = folder;
  Cached().clear();
}

std::string DeviceUniqueIdentifier() {
  if (!Cached().empty()) return Cached();
  std::filesystem::path file = Folder().empty() ? std::filesystem::path() : Folder() / "device-id";
  std::error_code ec;
  // Only a plain file is read or replaced: a pipe in its place would block the game.
  if (!file.empty() && std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
    tt::log::Warn("{} is not a plain file; the device id is not kept this run", file.string());
    file.clear();
  }
  if (!file.empty()) {
    std::ifstream in(file);
    std::string s;
    if (in >> s && Valid(s)) return Cached() = s;
  }
  std::string id = Make();
  if (!file.empty()) {
    std::filesystem::create_directories(Folder(), ec);
    auto tmp = file;
    tmp += ".tmp";
    if (std::filesystem::exists(tmp, ec) && !std::filesystem::is_regular_file(tmp, ec))
      std::filesystem::remove(tmp, ec);
    {
      std::ofstream out(tmp, std::ios::trunc);
      out << id << "\n";
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) tt::log::Warn("device id could not be kept in {}: {}", file.string(), ec.message());
  }
  return Cached() = id;
}

}  // namespace tt
