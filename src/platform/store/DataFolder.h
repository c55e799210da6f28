#pragma once
// The folder that holds the save files: $XDG_DATA_HOME/tiletray, else
// $HOME/.local/share/tiletray, unless the command line set another (--data-dir).
// Created on first use.
#include <filesystem>
#include <string>
#include <string_view>

namespace tt::store {

// Called by the command line before the first save or load; "" returns to the default.
void SetDataFolder(const std::filesystem::path& folder);

// The folder, created if missing. Throws std::filesystem::filesystem_error when it can
// neither be found nor made (nothing could be saved).
std::filesystem::path DataFolder();

// DataFolder() / name.
std::filesystem::path DataFile(std::string_view name);

// The folder the environment names, without creating it (for --help and tests).
std::filesystem::path DefaultDataFolder();

}  // namespace tt::store
