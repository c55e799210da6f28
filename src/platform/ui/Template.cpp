/*
 * Turns template JSON into a detached tree of elements. Instantiate goes through BuildTemplate to
 * BuildElement, which wraps BuildNode in the error handling; BuildNode calls itself for children,
 * goes back through BuildTemplate for an included piece, and hands each entry of "components" to
 * AddComponent. Within a node the order matters: placement, children, components, text overrides,
 * row source, active flag, because later steps look up what earlier ones made. The behaviour
 * registry is shared by all builds, so a class has to be registered before a template naming it is
 * built.
 */
#include "platform/ui/Template.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "platform/res/Resources.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"

namespace tt {
namespace {

// A static inside the function is made at its first use, so a registration works however early it
// runs. std::less<> lets find and count take a string_view without building a string.
std::map<std::string, BehaviourRegistry::Factory, std::less<>>& Registry() {
  static std::map<std::string, BehaviourRegistry::Factory, std::less<>> registry;
  return registry;
}

// Being noreturn, it can end a function that owes a value, as in Read. The type matters too:
// BuildElement catches JSON and logic errors only, so this one passes with its text unchanged,
// while BuildNode catches it to add the including template's name.
[[noreturn]] void Fail(const std::string& source, const std::string& what) {
  throw std::runtime_error("template " + source + ": " + what);
}

// A number as a float or an int, or nullopt when it is none or does not fit: a size of
// 1e100 would become infinite as a float, and then not a number where it is drawn.
template <typename T>
std::optional<T> Number(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if constexpr (std::is_same_v<T, int>) {
    // The cast cuts toward zero, so the bounds are open and one wider than int: 2147483647.5
    // passes and becomes 2147483647, while 2147483648 is refused. Out of that range the cast would
    // be undefined. Putting the test in the negative makes a NaN fail as well.
    if (!(d > INT_MIN - 1.0 && d < INT_MAX + 1.0)) return std::nullopt;
  } else {
    if (!(std::fabs(d) <= FLT_MAX)) return std::nullopt;
  }
  return static_cast<T>(d);
}

// Numbers of an array of n, written [left, top, right, bottom] or [x, y].
template <size_t n>
std::optional<std::array<float, n>> Numbers(const nlohmann::json& v) {
  // The length must match exactly; one number too many or too few refuses the whole array, and so
  // does one bad entry.
  if (!v.is_array() || v.size() != n) return std::nullopt;
  std::array<float, n> out{};
  for (size_t i = 0; i < n; ++i) {
    const auto x = Number<float>(v[i]);
    if (!x) return std::nullopt;
    out[i] = *x;
  }
  return out;
}

// Only a key that is absent gives the fallback. A key that is present but malformed, null
// included, is a fault.
Vec2 ReadVec2(const nlohmann::json& j, const char* key, Vec2 fallback, const std::string& source) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  const auto xy = Numbers<2>(*it);
  if (!xy) Fail(source, std::string("\"") + key + "\" must be an array of two numbers");
  return {(*xy)[0], (*xy)[1]};
}

template <typename T>
T Read(const nlohmann::json& j, const char* key, T fallback, const std::string& source) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  // Numbers take the checked path because the JSON library's own get converts an oversized value
  // without complaint and reads true as 1. Here true is refused, as is_number does not count
  // booleans.
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int>) {
    const auto number = Number<T>(*it);
    if (!number) Fail(source, std::string("\"") + key + "\" must be a number in range");
    return *number;
  } else {
    try {
      return it->get<T>();
    } catch (const std::exception&) {
      Fail(source, std::string("\"") + key + "\" has the wrong type");
    }
  }
}

// Four numbers of an edge: [left, top, right, bottom].
std::array<float, 4> ReadEdges(const nlohmann::json& c, const char* key, const std::string& source) {
  // Indexing const JSON needs the key to be there, so callers test contains first. ReadColor has
  // the same precondition.
  const auto edges = Numbers<4>(c[key]);
  if (!edges) Fail(source, std::string("\"") + key + "\" must be [left, top, right, bottom]");
  return *edges;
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

// A colour of this template: a fault names the template and the key.
Color ReadColor(const nlohmann::json& c, const char* key, const std::string& source) {
  try {
    return ParseColor(c[key]);
  } catch (const std::exception& ex) {
    Fail(source, std::string("\"") + key + "\": " + ex.what());
  }
}

// The graphic's present values are the fallbacks, so a key left out keeps the default of its own
// class.
void ReadGraphic(Graphic& g, const nlohmann::json& c, const std::string& source) {
  if (c.contains("color")) g.color = ReadColor(c, "color", source);
  g.raycastTarget = Read<bool>(c, "raycast", g.raycastTarget, source);
}

// The component is attached first and then filled in, so setters that touch other elements already
// have an element to search from. The built-in names are tested before the registry: a behaviour
// registered as "Image" would not be reached from a template.
void AddComponent(Element& e, const nlohmann::json& c, const std::string& source) {
  if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) Fail(source, "a component without a \"type\"");
  std::string type = c["type"];
  if (type == "Image") {
    auto* img = e.AddComponent<Image>();
    ReadGraphic(*img, c, source);
    img->SetSprite(Read<std::string>(c, "sprite", "", source));
    // A border alone is enough to make the image sliced; an explicit "imageType" overrides that. A
    // word other than "sliced" or "filled" reads as simple.
    std::string kind = Read<std::string>(c, "imageType", c.contains("border") ? "sliced" : "simple", source);
    img->type = kind == "sliced" ? Image::Type::Sliced : kind == "filled" ? Image::Type::Filled : Image::Type::Simple;
    if (c.contains("border")) {
      const auto b = ReadEdges(c, "border", source);
      img->border = {b[0], b[1], b[2], b[3]};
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
    t->minFontSize = Read<float>(c, "minFontSize", t->minFontSize, source);
    if (c.contains("align")) t->alignment = ParseAlign(Read<std::string>(c, "align", "", source), source);
    if (c.contains("shadow")) t->shadowColor = ReadColor(c, "shadow", source);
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
    // Comes after both graphic paths, because it shows one graphic and hides the other at once.
    t->SetIsOnWithoutNotify(Read<bool>(c, "isOn", false, source));
  } else if (type == "Slider") {
    auto* s = e.AddComponent<Slider>();
    s->minValue = Read<float>(c, "min", 0, source);
    s->maxValue = Read<float>(c, "max", 1, source);
    s->wholeNumbers = Read<bool>(c, "wholeNumbers", false, source);
    s->interactable = Read<bool>(c, "interactable", true, source);
    s->fillPath = Read<std::string>(c, "fill", s->fillPath, source);
    s->handlePath = Read<std::string>(c, "handle", s->handlePath, source);
    // The value goes last: it is clamped to the range, rounded and drawn through the two paths
    // right here. With min 0, max 10 and whole numbers, 3.6 is stored as 4.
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
      const auto& options = c["options"];
      if (!options.is_array()) Fail(source, "\"options\" must be an array");
      std::vector<Dropdown::Option> opts;
      for (const auto& o : options) {
        if (!o.is_object()) Fail(source, "a dropdown option must be a JSON object");
        opts.push_back({Read<std::string>(o, "text", "", source), Read<std::string>(o, "image", "", source)});
      }
      // Needs the caption paths set above, since adding options writes the selected one into the
      // caption straight away.
      d->AddOptions(opts);
    }
  } else if (type == "ScrollRect") {
    auto* s = e.AddComponent<ScrollRect>();
    s->vertical = Read<bool>(c, "vertical", true, source);
    s->horizontal = Read<bool>(c, "horizontal", false, source);
    s->contentPath = Read<std::string>(c, "content", s->contentPath, source);
    // Components are read after the node's "clip", so a scroll area clips even where the node says
    // "clip": false.
    e.clipChildren = true;
  } else if (type == "SpriteAnimation") {
    auto* a = e.AddComponent<SpriteAnimation>();
    a->frames = Read<std::vector<std::string>>(c, "frames", {}, source);
    a->framesPerSecond = Read<float>(c, "fps", 12, source);
    a->loop = Read<bool>(c, "loop", true, source);
  } else if (type == "VerticalLayout" || type == "GridLayout") {
    // Padding and spacing belong to the shared base, so each branch reads its own keys and the
    // common ones follow once.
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
      const auto p = ReadEdges(c, "padding", source);
      layout->padding = {p[0], p[1], p[2], p[3]};
    }
    if (c.contains("spacing")) {
      const auto& sp = c["spacing"];
      // A single number spaces rows only: 8 becomes {0, 8}. An array sets both axes.
      layout->spacing =
          sp.is_number() ? Vec2{0, Read<float>(c, "spacing", 0, source)} : ReadVec2(c, "spacing", {0, 0}, source);
    }
  } else if (type == "Mesh") {
    auto* m = e.AddComponent<Mesh>();
    ReadGraphic(*m, c, source);
  } else if (BehaviourRegistry::Has(type)) {
    // Has was tested just above, so Create finds a factory. "enabled" is set before attaching, and
    // other keys of a behaviour are not read here.
    auto b = BehaviourRegistry::Create(type);
    b->enabled = Read<bool>(c, "enabled", true, source);
    e.AttachComponent(std::move(b));
  } else {
    Fail(source, "unknown component or behaviour \"" + type + "\"");
  }
}

// A template's tree; depth counts the elements and included pieces above it, so a piece
// that includes itself ends at the nesting limit instead of the stack's end.
std::unique_ptr<Element> BuildTemplate(std::string_view templatePath, int depth) {
  // Depth is passed on unchanged because BuildNode has already added one for the include.
  const nlohmann::json& j = res::LoadTemplate(templatePath);
  std::string source(templatePath);
  auto e = BuildElement(j, source, depth);
  size_t slash = templatePath.rfind('/');
  // Replaces whatever name the JSON root had: "Prefabs/UI/UISetting" gives "UISetting", and a path
  // without a slash is used whole.
  e->SetName(std::string(slash == std::string_view::npos ? templatePath : templatePath.substr(slash + 1)));
  return e;
}

}  // namespace

// A second registration under the same name replaces the first factory. The result is true either
// way.
bool BehaviourRegistry::Register(const std::string& className, Factory factory) {
  Registry()[className] = std::move(factory);
  return true;
}

// Makes a new object on each call and gives null for a name that was not registered.
std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view className) {
  auto it = Registry().find(className);
  return it == Registry().end() ? nullptr : it->second();
}

bool BehaviourRegistry::Has(std::string_view className) { return Registry().count(className) > 0; }

// Input that fits neither form falls through to the one throw at the end. The message has no
// template name, since this is also called without one; ReadColor adds it.
Color ParseColor(const nlohmann::json& v) {
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1, so an array of three numbers gives an opaque colour.
    std::array<float, 4> rgba{0, 0, 0, 1};
    bool numbers = true;
    for (size_t i = 0; i < v.size() && numbers; ++i) {
      const auto x = Number<float>(v[i]);
      numbers = x.has_value();
      if (numbers) rgba[i] = *x;
    }
    if (numbers) return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }
  if (v.is_string()) {
    std::string s = v;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    // Two digits make one channel: "80" is 128, or about 0.502.
    auto hex = [&](size_t at) { return std::stoi(s.substr(at, 2), nullptr, 16) / 255.0f; };
    if (s.size() == 6 || s.size() == 8) {
      // All digits are checked before any is converted, because stoi stops quietly at the first
      // bad character and would read "1g" as 1.
      bool ok = s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
      if (ok) return {hex(0), hex(2), hex(4), s.size() == 8 ? hex(6) : 1.0f};
    }
  }
  throw std::runtime_error("colour must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

namespace {

// The unfinished tree is owned by the local pointer, so a fault thrown at any step frees
// everything built so far.
std::unique_ptr<Element> BuildNode(const nlohmann::json& node, const std::string& source, int depth) {
  if (depth > 64) Fail(source, "elements nested deeper than 64");
  if (!node.is_object()) Fail(source, "an element must be a JSON object");
  std::unique_ptr<Element> e;
  if (node.contains("template")) {
    std::string inner = Read<std::string>(node, "template", "", source);
    // The limit applies to the depth of the including node, plain elements above it counted too. A
    // template whose root includes itself gets through depths 0 to 16 and fails at 17.
    if (depth > 16) Fail(source, "templates nested too deep at \"" + inner + "\"");
    // A fault in the piece (or a piece that is missing) is named with the template that
    // includes it, so the log says which file to mend.
    try {
      e = BuildTemplate(inner, depth + 1);
    } catch (const std::runtime_error& ex) {
      // Each level puts its own name in front, so the message reads from the outside in: template
      // A: includes "B": template B: and then the fault.
      Fail(source, "includes \"" + inner + "\": " + ex.what());
    }
    // An included piece keeps its own name unless the including element gives one.
    const nlohmann::json& piece = res::LoadTemplate(inner);
    if (auto name = piece.find("name"); name != piece.end() && name->is_string()) e->SetName(name->get<std::string>());
  } else {
    e = std::make_unique<Element>(Read<std::string>(node, "name", "Element", source));
  }
  if (node.contains("name")) e->SetName(Read<std::string>(node, "name", "", source));
  auto& r = e->rect;
  // From here each fallback is the element's present value. For an included piece that means the
  // including node changes just the keys it gives, and its children and components are added to
  // those of the piece.
  r.anchorMin = ReadVec2(node, "anchorMin", r.anchorMin, source);
  r.anchorMax = ReadVec2(node, "anchorMax", r.anchorMax, source);
  // Puts both anchors on one point, overriding the two keys before it.
  if (node.contains("anchor")) r.anchorMin = r.anchorMax = ReadVec2(node, "anchor", r.anchorMin, source);
  // Read before "size", so a size given along with "stretch" replaces the zeroed sizeDelta while
  // the anchors keep spanning the parent.
  if (Read<bool>(node, "stretch", false, source)) {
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
  e->disabledLook = Read<bool>(node, "disabledLook", e->disabledLook, source);
  // A JSON error caught here can still name the element; one that escapes this block gets only the
  // template's name, or that of the parent element.
  try {
    if (node.contains("children")) {
      if (!node["children"].is_array()) Fail(source, "\"children\" must be an array");
      for (const auto& child : node["children"]) e->AddChild(BuildNode(child, source, depth + 1));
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
    // Runs after the components so that the texts exist. A path that leads to no text is a fault,
    // not skipped, so renaming a part inside a piece shows up when the including template is
    // built.
    if (!node["texts"].is_object()) Fail(source, "\"texts\" must map paths to texts");
    for (const auto& [path, text] : node["texts"].items()) {
      Element* at = e->Find(path);
      Text* t = at ? at->Get<Text>() : nullptr;
      if (!t || !text.is_string()) Fail(source, "\"texts\" names \"" + path + "\", which is no text here");
      t->SetText(text.get<std::string>());
    }
  }
  if (Read<bool>(node, "rowTemplate", false, source)) {
    // A copy of the node, independent of the loaded template. "rowTemplate" is removed or each row
    // made from it would become a hidden template again, "active" so that rows start visible, and
    // the name is fixed to the one worked out above, which may have come from an included piece.
    auto kept = std::make_shared<nlohmann::json>(node);
    kept->erase("rowTemplate");
    kept->erase("active");
    (*kept)["name"] = e->name();
    e->rowSource = std::move(kept);
    e->SetActive(false);  // the template itself never shows
  }
  // This can only switch an element off: "active": true does not bring back a row template or a
  // piece that switched itself off.
  if (!Read<bool>(node, "active", true, source)) e->SetActive(false);
  return e;
}

}  // namespace

// Every fault of a template leaves as the one error that names it: a value of the wrong
// type that a JSON access meets (a type_error, an out_of_range...), or a logic error of a
// library underneath, would otherwise pass callers that catch std::runtime_error and end
// the game.
std::unique_ptr<Element> BuildElement(const nlohmann::json& node, const std::string& source, int depth) {
  // The JSON library's exceptions derive from std::exception directly, neither from logic_error
  // nor from runtime_error, so they need a catch of their own.
  try {
    return BuildNode(node, source, depth);
  } catch (const nlohmann::json::exception& ex) {
    Fail(source, ex.what());
  } catch (const std::logic_error& ex) {
    Fail(source, ex.what());
  }
}

// Builds from the stored JSON, not from the live element, so changes made to the hidden template
// since then do not reach the row. Nesting depth starts again at 0.
std::unique_ptr<Element> InstantiateRow(const Element& rowTemplate) {
  if (!rowTemplate.rowSource) throw std::runtime_error("\"" + rowTemplate.name() + "\" is not a row template");
  return BuildElement(*rowTemplate.rowSource, "row " + rowTemplate.name());
}

std::unique_ptr<Element> Instantiate(std::string_view templatePath) { return BuildTemplate(templatePath, 0); }

}  // namespace tt
