// Every template the game ships builds, and every panel opened from its template finds
// each part its code asks for with the kind it expects (a missing element or a component
// of another kind is logged as the step's error), so a template and its panel's code
// cannot drift apart. Row templates inside panels are made into rows the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/PanelTestScene.h"
#include "platform/res/ResourceRoot.h"
#include "platform/ui/Template.h"
#include "tests/support/LogCapture.h"

namespace {

// Resource paths ("Prefabs/UI/UISetting") of every shipped template.
std::vector<std::string> ShippedTemplates() {
  std::vector<std::string> paths;
  const auto root = tt::res::Root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "Prefabs"))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      paths.push_back(std::filesystem::relative(entry.path(), root).replace_extension().generic_string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

void CollectRowTemplates(tt::Element* e, std::vector<tt::Element*>& out) {
  if (e->rowSource) out.push_back(e);
  for (size_t i = 0; i < e->childCount(); ++i) CollectRowTemplates(e->child(i), out);
}

TEST(PanelTemplates, EveryShippedTemplateBuildsAndItsPanelFindsItsParts) {
  const auto paths = ShippedTemplates();
  ASSERT_FALSE(paths.empty());
  int panels = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::unique_ptr<tt::Element> tree;
    ASSERT_NO_THROW(tree = tt::Instantiate(path));
    const std::string name = tree->name();
    // A panel: a template directly in Prefabs/UI whose root carries the object named like it.
    if (path != "Prefabs/UI/" + name || !tree->GetByTypeName(name)) continue;
    ++panels;
    PanelTestScene t;
    LogCapture log(spdlog::level::err);
    t.manager->OpenUI(name);
    t.Run(0.5f);  // creation, first show, the first frame and a little of the show
    EXPECT_TRUE(t.manager->GetUIIsOpened(name));
    std::vector<tt::Element*> rowTemplates;
    if (tt::Behaviour* panel = t.manager->FindUI(name)) CollectRowTemplates(panel->element(), rowTemplates);
    for (tt::Element* rowTemplate : rowTemplates) {
      tt::Element* row = rowTemplate->parent()->AddChild(tt::InstantiateRow(*rowTemplate));
      row->SetActive(true);
      t.Frame();
    }
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
  }
  EXPECT_GE(panels, 3);
}

}  // namespace
