#pragma once
// Resources by path: texts, templates and image sizes. Sprites and fonts are loaded by
// the renderer, audio clips by the audio layer, each with its own cache.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ui/Math.h"

namespace tt::res {

// A text resource ("Config/Cash" → Config/Cash.txt, also .json); nullopt when missing.
std::optional<std::string> LoadText(std::string_view path);
// A template ("Prefabs/UI/UISetting" → .json), parsed once and cached. Throws
// std::runtime_error naming the file and the fault when it is missing or malformed.
const nlohmann::json& LoadTemplate(std::string_view path);
void ClearTemplateCache();
// Puts a template made in code under a resource path (tests, tools), in place of a file.
void RegisterTemplate(std::string_view path, nlohmann::json description);
// A sprite's size in pixels, read from the PNG header.
std::optional<Vec2> ImageSize(std::string_view path);

}  // namespace tt::res
