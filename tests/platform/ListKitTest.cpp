// What panels build lists and dialogs from: the vertical and grid layouts that size their
// content, the row list that makes rows from a hidden template child and reuses them, and
// template pieces included by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RowList.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"
#include "platform/ui/Widgets.h"

namespace {

using nlohmann::json;

// A row that counts how often it was made and shows the item it was bound to.
int rowsMade = 0;
// The row's element needs a child "Label" with a Text, because Awake looks it up without a check.
// Awake has to run before a row is bound, as the binding writes through label.
struct ItemTestRow : tt::Behaviour {
  const char* TypeName() const override { return "ItemTestRow"; }
  void Awake() override {
    ++rowsMade;
    label = element()->Find("Label")->Get<tt::Text>();
  }
  tt::Text* label = nullptr;
};

// A scroll list's content hanging from the top of a 600 x 500 view.
json ListTemplate(const json& layout) {
  // The layout is patched in as the one component of Content (/children/0), so the vertical and
  // grid tests share the rest of the template. Item is the row template: 500 x 100 with a label
  // whose "?" is replaced when a row is bound.
  return json::parse(R"({"name": "List", "size": [600, 500], "components": [{"type": "ScrollRect"}],
    "children": [{"name": "Content", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 0],
      "children": [{"name": "Item", "rowTemplate": true, "size": [500, 100], "components": [{"type": "ItemTestRow"}],
                    "children": [{"name": "Label", "components": [{"type": "Text", "text": "?"}]}]}]}]})")
      .patch(json::array({{{"op", "add"}, {"path", "/children/0/components"}, {"value", json::array({layout})}}}));
}

// Builds a list under the scene's root and binds a RowList to its content. Build, or the same
// steps by hand, must come before ShowItems and Shown, since content is null and rows is attached
// to nothing until then.
class ListKit : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The template names its row component by a string, so the type has to be registered before
    // BuildElement reads it; once for the suite serves all its tests.
    tt::BehaviourRegistry::Register("ItemTestRow", [] { return std::unique_ptr<tt::Behaviour>(new ItemTestRow()); });
  }
  // The count is a global that rows add to from Awake, so it would carry over from one test to the
  // next.
  void SetUp() override { rowsMade = 0; }
  tt::Element* Build(const json& layout) {
    list = scene.root()->AddChild(tt::BuildElement(ListTemplate(layout), "test"));
    content = list->Find("Content");
    rows.Attach(content, "Item");
    return content;
  }
  void ShowItems(const std::vector<std::string>& items) {
    rows.Show(items, [](ItemTestRow& row, const std::string& item, size_t) { row.label->SetText(item); });
  }
  // Walks the content's children in sibling order and skips the inactive ones, so the hidden
  // template and spare rows do not appear in the result.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < content->childCount(); ++i)
      if (content->child(i)->activeSelf()) names.push_back(content->child(i)->name());
    return names;
  }

  tt::Scene scene;
  tt::Element* list = nullptr;
  tt::Element* content = nullptr;
  tt::RowList<ItemTestRow> rows;
};

TEST_F(ListKit, RowsAreMadeFromTheHiddenTemplateReusedAndBoundInOrder) {
  Build({{"type", "VerticalLayout"}, {"spacing", 20}, {"padding", {0, 10, 0, 30}}});
  EXPECT_FALSE(content->Find("Item")->activeSelf()) << "the template itself never shows";
  ShowItems({"a", "b", "c"});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Item0", "Item1", "Item2"}));
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].label->text(), "b");
  // Three items, three Awakes: the hidden template has a row component too, but it adds nothing to
  // the count.
  EXPECT_EQ(rowsMade, 3);

  // Going from three items to one leaves Item1 and Item2 in place but hidden, ready for the next
  // call.
  ShowItems({"x"});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Item0"})) << "extra rows are hidden";
  EXPECT_EQ(rows[0].label->text(), "x");
  ShowItems({"p", "q", "r", "s"});
  // Of the four rows now needed three exist already, so the count rises from 3 to 4.
  EXPECT_EQ(rowsMade, 4) << "hidden rows come back before new ones are made";
  EXPECT_EQ(rows[3].label->text(), "s");
  EXPECT_EQ(content->Find("Item0/Label")->Get<tt::Text>()->text(), "p");
}

// A list whose template is its first row (the goods of coin redemption) shows it as row 0
// and names the rows after it on from the template's number.
TEST_F(ListKit, ATemplateThatIsItsOwnFirstRowShowsAndIsCountedOn) {
  // The same template with its row renamed from Item to Item1, so numbering has to go on from 1
  // and not start at 0.
  list = scene.root()->AddChild(tt::BuildElement(
      ListTemplate({{"type", "VerticalLayout"}})
          .patch(json::array({{{"op", "replace"}, {"path", "/children/0/children/0/name"}, {"value", "Item1"}}})),
      "test"));
  content = list->Find("Content");
  // The template itself becomes row 0 and takes the first item, which leaves two rows to make for
  // three items.
  rows.Attach(content, "Item1", tt::FirstRow::IsTemplate);
  ShowItems({"a", "b", "c"});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Item1", "Item2", "Item3"}));
  EXPECT_EQ(content->Find("Item1")->Get<ItemTestRow>()->label->text(), "a");
  EXPECT_EQ(rowsMade, 3) << "the template and two made rows";
  ShowItems({});
  EXPECT_EQ(Shown(), (std::vector<std::string>{})) << "the template hides like any row";
}

TEST_F(ListKit, AVerticalLayoutStacksFromTheTopAndSizesItsContent) {
  // The second padding number is the top, 10, and the fourth the bottom, 30, as the height below
  // shows: 10 + 300 + 40 + 30 = 380.
  Build({{"type", "VerticalLayout"}, {"spacing", 20}, {"padding", {0, 10, 0, 30}}});
  ShowItems({"a", "b", "c"});
  EXPECT_FLOAT_EQ(content->size().y, 10 + 3 * 100 + 2 * 20 + 30);
  // Row tops at 10, 130, 250 below the content's top; centred across it.
  const float top = content->WorldPosition().y;
  for (int i = 0; i < 3; ++i) {
    tt::Element* row = content->Find("Item" + std::to_string(i));
    // Each row starts 120 below the one before, 100 of height and 20 of spacing, and the 50 leads
    // from its top to its centre. Row 2 is thus centred 10 + 240 + 50 = 300 below the top.
    EXPECT_FLOAT_EQ(row->WorldPosition().y, top - (10 + i * 120 + 50)) << i;
    EXPECT_FLOAT_EQ(row->WorldPosition().x, content->WorldPosition().x) << i;
  }
  // The scroll view scrolls as far as the list reaches and no further.
  auto* scroll = list->Get<tt::ScrollRect>();
  // Pushed far past the end on purpose: the content is 380 high in a view of 500, so clamping must
  // bring it all the way back to 0.
  content->rect.anchoredPosition.y = 1000;
  scroll->Clamp();
  EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, 0) << "a list shorter than its view does not scroll";
  ShowItems({"1", "2", "3", "4", "5", "6"});
  content->rect.anchoredPosition.y = 1000;
  scroll->Clamp();
  // Six rows have five gaps: 10 + 600 + 100 + 30 = 740, less the view's 500, leaves 240 to scroll.
  EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, (10 + 600 + 100 + 30) - 500);
}

TEST_F(ListKit, AGridFillsRowsOfCellsAndSizesItsContent) {
  struct Case {
    // 0 means as many as the width holds. Three cells take 3 * 160 + 2 * 20 = 520 of the 600,
    // while a fourth would need 700.
    int columns;
    size_t items;
    // Rows are rounded up: 7 items in 3 columns make 3 rows and 400 of height, 3 items in 2
    // columns make 2 rows and 270. With no items the padding alone remains, 20.
    float height;
  };
  // cells 160 x 120, spacing 20 x 10, padding 10 top and bottom; 600 wide fits 3 cells.
  const Case cases[] = {{0, 7, 10 + 3 * 120 + 2 * 10 + 10}, {2, 3, 10 + 2 * 120 + 10 + 10}, {0, 0, 20}};
  for (const Case& c : cases) {
    // Packs both numbers into one for the failure message: 2 columns with 3 items shows as 203.
    SCOPED_TRACE(c.columns * 100 + static_cast<int>(c.items));
    // The list is null on the first pass. Later the old list is freed here, and rows is reset
    // right after so that it keeps no hold on the freed content when Build attaches it again.
    if (list) scene.root()->RemoveChild(list).reset();
    rows = {};
    Build({{"type", "GridLayout"},
           {"cell", {160, 120}},
           {"spacing", {20, 10}},
           {"columns", c.columns},
           {"padding", {0, 10, 0, 10}}});
    ShowItems(std::vector<std::string>(c.items, "t"));
    EXPECT_FLOAT_EQ(content->size().y, c.height);
    // These positions hold for three columns and need an Item3, which only the first case has.
    if (c.items >= 4 && c.columns == 0) {
      tt::Element* first = content->Find("Item0");
      tt::Element* fourth = content->Find("Item3");
      EXPECT_FLOAT_EQ(fourth->WorldPosition().x, first->WorldPosition().x) << "the fourth starts the second row";
      // One row down is a cell height plus the vertical spacing, 120 + 10; one column across,
      // checked next, is 160 + 20.
      EXPECT_FLOAT_EQ(first->WorldPosition().y - fourth->WorldPosition().y, 130);
      EXPECT_FLOAT_EQ(content->Find("Item1")->WorldPosition().x - first->WorldPosition().x, 180);
      // The template's own size of 500 x 100 gives way to the grid's cell.
      EXPECT_EQ(first->size(), (tt::Vec2{160, 120}));
    }
  }
}

TEST(TemplatePieces, AnIncludedPieceKeepsItsNameUnlessRenamedAndTakesItsTexts) {
  tt::res::RegisterTemplate("Test/Pieces/Header", json::parse(R"({"name": "Header", "size": [640, 150],
      "children": [{"name": "Title", "components": [{"type": "Text", "text": ""}]}]})"));
  // The first entry takes the piece as it is and fills in a text by element name; the second
  // overrides its name and size and adds a child.
  auto e = tt::BuildElement(json::parse(R"({"name": "Root", "children": [
      {"template": "Test/Pieces/Header", "texts": {"Title": "Settings"}},
      {"template": "Test/Pieces/Header", "name": "Other", "size": [300, 80], "children": [{"name": "Extra"}]}]})"),
                            "test");
  ASSERT_NE(e->Find("Header/Title"), nullptr);
  EXPECT_EQ(e->Find("Header/Title")->Get<tt::Text>()->text(), "Settings");
  EXPECT_EQ(e->Find("Header")->size(), (tt::Vec2{640, 150}));
  EXPECT_EQ(e->Find("Other")->size(), (tt::Vec2{300, 80}));
  EXPECT_NE(e->Find("Other/Extra"), nullptr) << "children after the piece's own";
  // A text meant for an element the piece does not have is an error and is not dropped silently.
  EXPECT_THROW(tt::BuildElement(json::parse(R"({"template": "Test/Pieces/Header", "texts": {"Nope": "x"}})"), "test"),
               std::runtime_error);
}

}  // namespace
