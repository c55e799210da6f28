#include "platform/ui/Template.h"

#include <map>
#include <stdexcept>

#include "platform/res/Resources.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"

namespace tt {
namespace {

std::map<std::string, BehaviourRegistry::Factory, std::less<>>& Registry() {
  static std::map<std::string, BehaviourRegistry::Factory, std::less<>> registry;
  return registry;
}

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
  throw std::runtime_error("template " + source + ": " + what);
}

Vec2 ReadVec2(const nlohmann::json& j, const char* key, Vec2 fallback, const std::string& source) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    Fail(source, std::string("\"") + key + "\" must be an array of two numbers");
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

template <typename T>
T Read(const nlohmann::json& j, const char* key, T fallback, const std::string& source) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  try {
    return it->get<T>();
  } catch (const std::exception&) {
    Fail(source, std::string("\"") + key + "\" has the wrong type");
  }
}

TextAlign ParseAlign(const std::string& s, const std::string& source) {
  static const std::map<std::string, TextAlign> names{
      {"UpperLeft", TextAlign::UpperLeft},       {"UpperCenter", TextAlign::UpperCenter},
      {"UpperRight", TextAlign::UpperRight},     {"MiddleLeft", TextAlign::MiddleLeft},
      {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
      {"LowerLeft", TextAlign::LowerLeft},       {"LowerCenter", TextAlign::LowerCenter},
      {"LowerRight", TextAlign::LowerRight}};
  auto it = names.find(s);
  if (it == names.end()) Fail(source, "unknown text alignment \"" + s + "\"");
  return it->second;
}

void ReadGraphic(Graphic& g, const nlohmann::json& c, const std::string& source) {
  if (c.contains("color")) g.color = ParseColor(c["color"]);
  g.raycastTarget = Read<bool>(c, "raycast", g.raycastTarget, source);
}

void AddComponent(Element& e, const nlohmann::json& c, const std::string& source) {
  if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) Fail(source, "a component without a \"type\"");
  std::string type = c["type"];
  if (type == "Image") {
    auto* img = e.AddComponent<Image>();
    ReadGraphic(*img, c, source);
    img->SetSprite(Read<std::string>(c, "sprite", "", source));
    std::string kind = Read<std::string>(c, "imageType", c.contains("border") ? "sliced" : "simple", source);
    img->type = kind == "sliced" ? Image::Type::Sliced : kind == "filled" ? Image::Type::Filled : Image::Type::Simple;
    if (c.contains("border")) {
      const auto& b = c["border"];
      if (!b.is_array() || b.size() != 4) Fail(source, "\"border\" must be [left, top, right, bottom]");
      img->border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    }
    img->pixelsPerUnit = Read<float>(c, "pixelsPerUnit", 1, source);
    img->fillAmount = Read<float>(c, "fill", 1, source);
    img->fillVertical = Read<bool>(c, "fillVertical", false, source);
    img->preserveAspect = Read<bool>(c, "preserveAspect", false, source);
    if (Read<bool>(c, "nativeSize", false, source)) img->SetNativeSize();
  } else if (type == "Text") {
    auto* t = e.AddComponent<Text>();
    ReadGraphic(*t, c, source);
    t->SetText(Read<std::string>(c, "text", "", source));
    t->font = Read<std::string>(c, "font", t->font, source);
    t->fontSize = Read<float>(c, "fontSize", t->fontSize, source);
    t->wrap = Read<bool>(c, "wrap", t->wrap, source);
    t->bestFit = Read<bool>(c, "bestFit", t->bestFit, source);
    if (c.contains("align")) t->alignment = ParseAlign(Read<std::string>(c, "align", "", source), source);
    if (c.contains("shadow")) t->shadowColor = ParseColor(c["shadow"]);
    t->shadowOffset = ReadVec2(c, "shadowOffset", t->shadowOffset, source);
  } else if (type == "Button") {
    auto* b = e.AddComponent<Button>();
    b->interactable = Read<bool>(c, "interactable", true, source);
    b->pressScale = Read<float>(c, "pressScale", b->pressScale, source);
  } else if (type == "Toggle") {
    auto* t = e.AddComponent<Toggle>();
    t->onGraphic = Read<std::string>(c, "onGraphic", "", source);
    t->offGraphic = Read<std::string>(c, "offGraphic", "", source);
    t->interactable = Read<bool>(c, "interactable", true, source);
    t->SetIsOnWithoutNotify(Read<bool>(c, "isOn", false, source));
  } else if (type == "Slider") {
    auto* s = e.AddComponent<Slider>();
    s->minValue = Read<float>(c, "min", 0, source);
    s->maxValue = Read<float>(c, "max", 1, source);
    s->wholeNumbers = Read<bool>(c, "wholeNumbers", false, source);
    s->interactable = Read<bool>(c, "interactable", true, source);
    s->fillPath = Read<std::string>(c, "fill", s->fillPath, source);
    s->handlePath = Read<std::string>(c, "handle", s->handlePath, source);
    s->SetValueWithoutNotify(Read<float>(c, "value", 0, source));
  } else if (type == "InputField") {
    auto* f = e.AddComponent<InputField>();
    f->characterLimit = Read<int>(c, "limit", 0, source);
    f->textPath = Read<std::string>(c, "textPath", f->textPath, source);
    f->placeholderPath = Read<std::string>(c, "placeholderPath", f->placeholderPath, source);
    f->interactable = Read<bool>(c, "interactable", true, source);
  } else if (type == "Dropdown") {
    auto* d = e.AddComponent<Dropdown>();
    d->captionTextPath = Read<std::string>(c, "caption", d->captionTextPath, source);
    d->captionImagePath = Read<std::string>(c, "captionImage", d->captionImagePath, source);
    d->rowHeight = Read<float>(c, "rowHeight", d->rowHeight, source);
    if (c.contains("options")) {
      std::vector<Dropdown::Option> opts;
      for (const auto& o : c["options"])
        opts.push_back({Read<std::string>(o, "text", "", source), Read<std::string>(o, "image", "", source)});
      d->AddOptions(opts);
    }
  } else if (type == "ScrollRect") {
    auto* s = e.AddComponent<ScrollRect>();
    s->vertical = Read<bool>(c, "vertical", true, source);
    s->horizontal = Read<bool>(c, "horizontal", false, source);
    s->contentPath = Read<std::string>(c, "content", s->contentPath, source);
    e.clipChildren = true;
  } else if (type == "SpriteAnimation") {
    auto* a = e.AddComponent<SpriteAnimation>();
    a->frames = Read<std::vector<std::string>>(c, "frames", {}, source);
    a->framesPerSecond = Read<float>(c, "fps", 12, source);
    a->loop = Read<bool>(c, "loop", true, source);
  } else if (type == "VerticalLayout" || type == "GridLayout") {
    LayoutGroup* layout = nullptr;
    if (type == "VerticalLayout") {
      auto* v = e.AddComponent<VerticalLayout>();
      v->stretchWidth = Read<bool>(c, "stretchWidth", false, source);
      layout = v;
    } else {
      auto* g = e.AddComponent<GridLayout>();
      g->cellSize = ReadVec2(c, "cell", g->cellSize, source);
      g->columns = Read<int>(c, "columns", 0, source);
      layout = g;
    }
    if (c.contains("padding")) {
      const auto& p = c["padding"];
      if (!p.is_array() || p.size() != 4) Fail(source, "\"padding\" must be [left, top, right, bottom]");
      layout->padding = {p[0].get<float>(), p[1].get<float>(), p[2].get<float>(), p[3].get<float>()};
    }
    if (c.contains("spacing")) {
      const auto& sp = c["spacing"];
      layout->spacing = sp.is_number() ? Vec2{0, sp.get<float>()} : ReadVec2(c, "spacing", {0, 0}, source);
    }
  } else if (type == "Mesh") {
    auto* m = e.AddComponent<Mesh>();
    ReadGraphic(*m, c, source);
  } else if (BehaviourRegistry::Has(type)) {
    auto b = BehaviourRegistry::Create(type);
    b->enabled = Read<bool>(c, "enabled", true, source);
    e.AttachComponent(std::move(b));
  } else {
    Fail(source, "unknown component or behaviour \"" + type + "\"");
  }
}

}  // namespace

bool BehaviourRegistry::Register(const std::string& className, Factory factory) {
  Registry()[className] = std::move(factory);
  return true;
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view className) {
  auto it = Registry().find(className);
  return it == Registry().end() ? nullptr : it->second();
}

bool BehaviourRegistry::Has(std::string_view className) { return Registry().count(className) > 0; }

Color ParseColor(const nlohmann::json& v) {
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
  }
  if (v.is_string()) {
    std::string s = v;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    auto hex = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    if (s.size() == 6 || s.size() == 8) {
      bool ok = s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
      if (ok) return {hex(0), hex(2), hex(4), s.size() == 8 ? hex(6) : 1.0f};
    }
  }
  throw std::runtime_error("colour must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

std::unique_ptr<Element> BuildElement(const nlohmann::json& node, const std::string& source, int depth) {
  if (depth > 64) Fail(source, "elements nested deeper than 64");
  if (!node.is_object()) Fail(source, "an element must be a JSON object");
  std::unique_ptr<Element> e;
  if (node.contains("template")) {
    std::string inner = Read<std::string>(node, "template", "", source);
    if (depth > 16) Fail(source, "templates nested too deep at \"" + inner + "\"");
    e = Instantiate(inner);
    // An included piece keeps its own name unless the including element gives one.
    const nlohmann::json& piece = res::LoadTemplate(inner);
    if (auto name = piece.find("name"); name != piece.end() && name->is_string()) e->SetName(name->get<std::string>());
  } else {
    e = std::make_unique<Element>(Read<std::string>(node, "name", "Element", source));
  }
  if (node.contains("name")) e->SetName(Read<std::string>(node, "name", "", source));
  auto& r = e->rect;
  r.anchorMin = ReadVec2(node, "anchorMin", r.anchorMin, source);
  r.anchorMax = ReadVec2(node, "anchorMax", r.anchorMax, source);
  if (node.contains("anchor")) r.anchorMin = r.anchorMax = ReadVec2(node, "anchor", r.anchorMin, source);
  if (node.value("stretch", false)) {
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
  }
  r.pivot = ReadVec2(node, "pivot", r.pivot, source);
  r.anchoredPosition = ReadVec2(node, "pos", r.anchoredPosition, source);
  r.sizeDelta = ReadVec2(node, "size", r.sizeDelta, source);
  e->localScale = ReadVec2(node, "scale", e->localScale, source);
  e->localRotation = Read<float>(node, "rotation", e->localRotation, source);
  e->clipChildren = Read<bool>(node, "clip", e->clipChildren, source);
  try {
    if (node.contains("children")) {
      if (!node["children"].is_array()) Fail(source, "\"children\" must be an array");
      for (const auto& child : node["children"]) e->AddChild(BuildElement(child, source, depth + 1));
    }
    // Components after children, so widgets can find their parts (a toggle's knob).
    if (node.contains("components")) {
      if (!node["components"].is_array()) Fail(source, "\"components\" must be an array");
      for (const auto& c : node["components"]) AddComponent(*e, c, source);
    }
  } catch (const nlohmann::json::exception& ex) {
    Fail(source, std::string("in element \"") + e->name() + "\": " + ex.what());
  }
  // An included piece's texts, by path below it: "texts": {"Title": "Settings"}.
  if (node.contains("texts")) {
    if (!node["texts"].is_object()) Fail(source, "\"texts\" must map paths to texts");
    for (const auto& [path, text] : node["texts"].items()) {
      Element* at = e->Find(path);
      Text* t = at ? at->Get<Text>() : nullptr;
      if (!t || !text.is_string()) Fail(source, "\"texts\" names \"" + path + "\", which is no text here");
      t->SetText(text.get<std::string>());
    }
  }
  if (Read<bool>(node, "rowTemplate", false, source)) {
    auto kept = std::make_shared<nlohmann::json>(node);
    kept->erase("rowTemplate");
    kept->erase("active");
    (*kept)["name"] = e->name();
    e->rowSource = std::move(kept);
    e->SetActive(false);  // the template itself never shows
  }
  if (!Read<bool>(node, "active", true, source)) e->SetActive(false);
  return e;
}

std::unique_ptr<Element> InstantiateRow(const Element& rowTemplate) {
  if (!rowTemplate.rowSource) throw std::runtime_error("\"" + rowTemplate.name() + "\" is not a row template");
  return BuildElement(*rowTemplate.rowSource, "row " + rowTemplate.name());
}

std::unique_ptr<Element> Instantiate(std::string_view templatePath) {
  const nlohmann::json& j = res::LoadTemplate(templatePath);
  std::string source(templatePath);
  auto e = BuildElement(j, source);
  size_t slash = templatePath.rfind('/');
  e->SetName(std::string(slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1)));
  return e;
}

}  // namespace tt
