#pragma once
// Panel templates: JSON files describing an element tree with its components and
// behaviours. Behaviours are made by class name from a registry, so a template names
// its panel class and the panel manager finds it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ui/Element.h"

namespace tt {

class BehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  static bool Register(const std::string& className, Factory factory);
  static std::unique_ptr<Behaviour> Create(std::string_view className);
  static bool Has(std::string_view className);
};

// Registers a behaviour class under its own name: TT_REGISTER_BEHAVIOUR(UISetting);
// Each folder with behaviours registers all of them in one function of its own
// (RegisterPanelsBehaviours), and the game calls those at start, before any template is
// built: a registration left to a static initialiser is dropped with its unused object
// file when the folder is linked as a library.
#define TT_REGISTER_BEHAVIOUR(Class) \
  ::tt::BehaviourRegistry::Register(#Class, [] { return std::unique_ptr<::tt::Behaviour>(new Class()); })

// Builds a detached element tree from the template at a resource path
// ("Prefabs/UI/UISetting"). The root is named like the template's last path part.
// Throws std::runtime_error naming the file and the fault, whatever the fault (a value of
// the wrong type in any field included): nothing else leaves a build.
std::unique_ptr<Element> Instantiate(std::string_view templatePath);
// Builds from JSON already read; source names the file in errors, thrown as above.
std::unique_ptr<Element> BuildElement(const nlohmann::json& node, const std::string& source, int depth = 0);

// A fresh copy of a row template (an element built with "rowTemplate": true), as its
// template describes it, detached. Throws when the element is not a row template.
std::unique_ptr<Element> InstantiateRow(const Element& rowTemplate);

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
Color ParseColor(const nlohmann::json& value);

}  // namespace tt
