#pragma once
// The device's unique identifier: made once per install and kept in the data folder.
#include <filesystem>
#include <string>

namespace tt {

// Where the identifier is kept; the app sets it to the data folder at start.
void SetDeviceIdFolder(const std::filesystem::path& folder);
// 32 hex digits, read from "device-id" in the folder, or made and stored there first.
// With no folder (or one that cannot be written) it lives for this run only.
std::string DeviceUniqueIdentifier();

}  // namespace tt
