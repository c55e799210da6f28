#pragma once
// Where the shipped resources live, and how a resource path of the game
// ("Sound/BGM1", "Prefabs/UI/UISetting") becomes a file: the loader adds the folder and
// the file ending.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace tt::res {

// The resources folder: $TT_RESOURCE_DIR, else resources/ beside the binary or one
// folder up, else the source tree's resources/ the build was made from.
const std::filesystem::path& Root();
void SetRoot(const std::filesystem::path& root);

// The first existing file Root()/path + one of the endings, in the order given.
// Paths that climb out of the root ("..") or are absolute are refused.
std::optional<std::filesystem::path> Find(std::string_view path, std::initializer_list<std::string_view> endings);

}  // namespace tt::res
