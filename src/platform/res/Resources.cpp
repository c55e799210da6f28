/*
 * Reads texts, templates and PNG sizes from files that Find() locates. Parsed templates stay in
 * one map shared by LoadTemplate, RegisterTemplate and ClearTemplateCache; the map has no lock, so
 * these three must stay on one thread.
 */
#include "platform/res/Resources.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"

namespace tt::res {

std::optional<std::string> LoadText(std::string_view path) {
  auto file = Find(path, {".txt", ".json", ""});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {
std::map<std::string, nlohmann::json, std::less<>>& TemplateCache() {
  static std::map<std::string, nlohmann::json, std::less<>> cache;
  return cache;
}
}  // namespace

const nlohmann::json& LoadTemplate(std::string_view path) {
  auto& cache = TemplateCache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto file = Find(path, {".json"});
  if (!file) throw std::runtime_error("template \"" + std::string(path) + "\" not found");
  std::ifstream in(*file, std::ios::binary);
  // Parsing without exceptions yields a discarded value on bad JSON, so one test below covers both
  // malformed text and a non-object.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object())
    throw std::runtime_error("template " + file->string() + " does not parse as a JSON object");
  // The reference stays good while other templates are added, since map nodes do not move;
  // ClearTemplateCache ends it.
  return cache.emplace(std::string(path), std::move(j)).first->second;
}

void ClearTemplateCache() { TemplateCache().clear(); }

void RegisterTemplate(std::string_view path, nlohmann::json description) {
  TemplateCache().insert_or_assign(std::string(path), std::move(description));
}

std::optional<Vec2> ImageSize(std::string_view path) {
  auto file = Find(path, {".png"});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), 24)) return std::nullopt;
  if (h[0] != 0x89 || h[1] != 'P' || h[12] != 'I' || h[13] != 'H') return std::nullopt;
  // PNG stores width and height high byte first: 00 00 01 2C at offset 16 is 256 + 44 = 300.
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return Vec2{static_cast<float>(be(16)), static_cast<float>(be(20))};
}

}  // namespace tt::res
