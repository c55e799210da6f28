// Feeds arbitrary bytes to the panel template reader: the input, read as the template
// loader reads a file, is put under a resource path of its own beside the shipped
// templates (so it may include the shipped pieces, and itself) and built as the panel
// manager builds a panel. A build either gives a tree or throws std::runtime_error naming
// the template, nothing else; a row template of the tree builds again into the same shape;
// the tree then lives one frame in a scene and is drawn, as an opened panel is. A tree
// with an element reaching far past the canvas is not drawn: SDL's software renderer
// scales a copy of the whole of it, gigabytes for a sprite thousands of screens wide.
// The shipped panels' own classes are stood in for by a plain behaviour of the same name,
// so the shipped templates build through as seeds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/render/Renderer.h"
#include "platform/res/ResourceRoot.h"
#include "platform/res/Resources.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"

using fuzz::Check;

namespace {

constexpr const char* kInputPath = "Fuzz/Input";

class StandIn : public tt::Behaviour {
 public:
  explicit StandIn(std::string className) : className(std::move(className)) {}
  const char* TypeName() const override { return className.c_str(); }

 private:
  std::string className;
};

// Every component type the shipped templates name.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      if (key == "type" && value.is_string()) types.insert(value.get<std::string>());
      CollectTypes(value, types);
    }
  } else if (node.is_array()) {
    for (const auto& item : node) CollectTypes(item, types);
  }
}

void RegisterStandIns() {
  std::set<std::string> types;
  std::error_code ec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tt::res::Root() / "Prefabs", ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    CollectTypes(nlohmann::json::parse(in, nullptr, false), types);
  }
  Check(!types.empty(), "no shipped templates found");
  // Built-in components are made before the registry is asked, so their names may be here too.
  for (const std::string& type : types)
    tt::BehaviourRegistry::Register(type, [type] { return std::make_unique<StandIn>(type); });
}

// Names, components and children, depth first, as one text.
void Shape(const tt::Element& e, std::string& out) {
  out += e.name();
  out += '(';
  for (const auto& c : e.allComponents()) (out += c->TypeName()) += ',';
  for (size_t i = 0; i < e.childCount(); ++i) Shape(*e.child(i), out);
  out += ')';
}

void RowsBuildAgain(const tt::Element& e) {
  if (e.rowSource) {
    std::unique_ptr<tt::Element> row;
    try {
      row = tt::InstantiateRow(e);
    } catch (const std::runtime_error&) {
      fuzz::Fault("a row template that built once does not build again");
    }
    std::string want, got;
    Shape(e, want);
    Shape(*row, got);
    Check(want == got, "a row built again has another shape than its template");
  }
  for (size_t i = 0; i < e.childCount(); ++i) RowsBuildAgain(*e.child(i));
}

// Every element's rect within a few canvases of the canvas's centre.
bool WithinReach(const tt::Element& e) {
  constexpr float kReach = 4 * tt::Scene::kCanvasHeight;
  const tt::Affine world = e.WorldMatrix();
  const tt::Vec2 min = e.RectMin(), size = e.size();
  for (tt::Vec2 corner : {min, tt::Vec2{min.x + size.x, min.y + size.y}}) {
    const tt::Vec2 at = world.Apply(corner);
    if (!(std::fabs(at.x) < kReach && std::fabs(at.y) < kReach)) return false;
  }
  for (size_t i = 0; i < e.childCount(); ++i)
    if (!WithinReach(*e.child(i))) return false;
  return true;
}

std::unique_ptr<tt::Renderer> output;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  tt::res::SetRoot(TT_FUZZ_RESOURCES);
  RegisterStandIns();
  output = tt::Renderer::CreateHeadless(54, 96);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // As the template loader reads a file: a template is a JSON object.
  nlohmann::json description = nlohmann::json::parse(data, data + size, nullptr, false);
  if (description.is_discarded() || !description.is_object()) return 0;
  tt::res::RegisterTemplate(kInputPath, std::move(description));

  std::unique_ptr<tt::Element> tree;
  try {
    tree = tt::Instantiate(kInputPath);
  } catch (const std::runtime_error& e) {
    const std::string_view reason = e.what();
    if (reason.find(kInputPath) == std::string_view::npos && reason.find("Prefabs/") == std::string_view::npos)
      fuzz::Fault("a refused template without its name in the reason: " + std::string(reason));
    return 0;
  }
  Check(tree->name() == "Input", "the root is not named like the template");
  RowsBuildAgain(*tree);

  tt::Scene scene;
  scene.root()->AddChild(std::move(tree));
  scene.Tick(1.0f / 60);
  if (WithinReach(*scene.root())) scene.Draw(*output);
  return 0;
}
