// The device id kept in the data folder: made once, read back, and never a reason for
// the game to hang when something other than a file sits where it is kept.
#include "platform/core/DeviceId.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Fifo.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

bool LooksLikeAnId(const std::string& id) {
  return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(DeviceId, IsMadeOnceAndReadBack) {
  TempDir folder("device-id");
  tt::SetDeviceIdFolder(folder.Path());
  const std::string first = tt::DeviceUniqueIdentifier();
  EXPECT_TRUE(LooksLikeAnId(first)) << first;
  tt::SetDeviceIdFolder(folder.Path());  // forgets the cached id: as a new run would
  EXPECT_EQ(tt::DeviceUniqueIdentifier(), first);
  tt::SetDeviceIdFolder({});
}

TEST(DeviceId, APipeInItsPlaceIsLeftAloneAndNothingBlocks) {
  TempDir folder("device-id");
  MakeFifo(folder / "device-id");
  tt::SetDeviceIdFolder(folder.Path());
  LogCapture log;
  std::string id;
  EXPECT_TRUE(EndsWithoutBlockingOn(folder / "device-id", [&] { id = tt::DeviceUniqueIdentifier(); }));
  EXPECT_TRUE(LooksLikeAnId(id)) << id;
  EXPECT_TRUE(log.Has("not a plain file", spdlog::level::warn));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "device-id"));
  tt::SetDeviceIdFolder({});
}

}  // namespace
