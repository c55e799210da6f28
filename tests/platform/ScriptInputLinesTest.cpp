// The script lines that type into an input field and choose a dropdown option, as a
// player would: through the field's own input path and through the real hit test.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScriptRunResult.h"
#include "platform/loop/FrameLoop.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"

namespace {

// Runs script lines against a small headless form with an input field and three dropdowns, and
// checks the runner's answer together with what the widgets did. Run returns the exit code and the
// printed reason, while listeners on the field and on Chooser count finished edits and value
// changes. The tests set these counters to 0 before each table line. Chooser's value is not reset,
// so the order of the choose cases matters.
class ScriptInputLines : public ::testing::Test {
 protected:
  ScriptInputLines() : loop(scene, tt::Renderer::CreateHeadless(54, 96)), runner(loop) {
    tt::Element* form = scene.root()->CreateChild("Form");
    form->rect.anchorMin = {0, 0};
    form->rect.anchorMax = {1, 1};
    tt::Element* f = Place(form->CreateChild("Field"), {0, 700});
    f->AddComponent<tt::Image>();
    f->CreateChild("Text")->AddComponent<tt::Text>();
    field = f->AddComponent<tt::InputField>();
    field->onEndEdit.AddListener([this](const std::string&) { ++endEdits; });
    chooser = AddChooser(form, "Chooser", {-250, 300}, 3);
    chooser->onValueChanged.AddListener([this](int) { ++changes; });
    // With no options, even index 0 is out of range.
    AddChooser(form, "Empty", {-250, -600}, 0);
    AddChooser(form, "Covered", {250, 300}, 2);
    // Over the covered chooser's option list, not over the chooser itself.
    Place(form->CreateChild("Cover"), {250, 100})->SetSize({400, 300});
    // The image makes the cover catch taps. Measured from its centre at y = 100 it reaches from
    // -50 to 250, and the chooser, centred at 300, begins at 250, so the chooser can be opened but
    // its list lies under the cover.
    form->Find("Cover")->AddComponent<tt::Image>();
  }

  // Returns the element so that calls can be chained; the cover uses this to replace the 400 x 100
  // set here with a size of its own.
  static tt::Element* Place(tt::Element* e, tt::Vec2 at) {
    e->SetSize({400, 100});
    e->rect.anchoredPosition = at;
    return e;
  }
  tt::Dropdown* AddChooser(tt::Element* form, const std::string& name, tt::Vec2 at, int options) {
    tt::Element* e = Place(form->CreateChild(name), at);
    e->AddComponent<tt::Image>();
    e->CreateChild("Label")->AddComponent<tt::Text>();
    auto* d = e->AddComponent<tt::Dropdown>();
    std::vector<tt::Dropdown::Option> list;
    for (int i = 0; i < options; ++i) list.push_back({"option " + std::to_string(i), ""});
    d->AddOptions(list);
    return d;
  }

  std::pair<int, std::string> Run(const std::string& script) { return RunScriptText(runner, script); }

  // The order of declaration matters: loop is built from scene and runner from loop, and they are
  // destroyed in reverse.
  tt::Scene scene;
  tt::FrameLoop loop;
  tt::ScriptRunner runner;
  tt::InputField* field = nullptr;
  tt::Dropdown* chooser = nullptr;
  int endEdits = 0;
  int changes = 0;
};

TEST_F(ScriptInputLines, TypeReplacesTheFieldsTextThroughItsOwnCapAndFilter) {
  struct Case {
    std::string line;
    std::string text;     // what the field holds after the line
    std::string failure;  // empty: the line passes
  };
  // Escapes are doubled for C++, so the runner reads \t and \x01 and turns them into control
  // characters, which the field then filters out: a\tb\x01c\x7F ends as "abc". The word repeat is
  // a count only when more follows; alone it is typed as text. The huge count must be refused with
  // the old text still in place.
  const Case cases[] = {
      {"type Form/Field player@example.com", "player@example.com", ""},
      {"type Form/Field two  words kept", "two  words kept", ""},
      {"type Form/Field", "", ""},
      {"type Form/Field a\\tb\\x01c\\x7F", "abc", ""},
      {"type Form/Field back\\\\slash", "back\\slash", ""},
      {"type Form/Field \\xC3\\xA9t\\xC3\\xA9", "\xC3\xA9t\xC3\xA9", ""},
      {"type Form/Field repeat 3 ab", "ababab", ""},
      {"type Form/Field repeat 1048576 x", std::string(tt::InputField::kHardLimit, 'x'), ""},
      {"type Form/Field repeat 0 x", "", ""},
      {"type Form/Field repeat", "repeat", ""},
      {"type Form/Field \\q", "old", "unknown escape at \\q; use \\\\, \\t, \\n, \\r or \\xHH"},
      {"type Form/Field \\x4", "old", "unknown escape at \\x4; use \\\\, \\t, \\n, \\r or \\xHH"},
      {"type Form/Field repeat many x", "old", "not a number of times: many"},
      {"type Form/Field repeat 99999999999 xx", "old", "more than 64 MiB to type"},
      {"type Form/Chooser x", "old", "Form/Chooser has no input field"},
      {"type Form/Nope x", "old", "no element at Form/Nope"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Starting from "old" shows both outcomes: a line that passes replaces the text and does not
    // add to it, and a refused line leaves it alone.
    field->SetText("old");
    endEdits = 0;
    auto [code, failure] = Run(c.line);
    EXPECT_EQ(code, c.failure.empty() ? 0 : 1);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(endEdits, c.failure.empty() ? 1 : 0) << "the field is left as a player leaves it";
    EXPECT_FALSE(field->focused());
  }
  // Comes after the table, since from here on the field refuses typing.
  field->interactable = false;
  EXPECT_EQ(Run("type Form/Field x").second, "Form/Field is not interactable");
}

TEST_F(ScriptInputLines, ChooseTapsTheOptionSoTheChangeRunsAsForAPlayer) {
  struct Case {
    std::string line;
    int value, changes;
    std::string failure;
  };
  // The value is what Chooser holds after the line, carried over from the line before: 2, still 2
  // with no change told, then 0. The failing lines must leave it at 0, including those that name
  // another element.
  const Case cases[] = {
      {"choose Form/Chooser 2", 2, 1, ""},
      {"choose Form/Chooser 2", 2, 0, ""},  // the option already chosen: no change to tell
      {"choose Form/Chooser 0", 0, 1, ""},
      {"choose Form/Chooser 3", 0, 0, "option 3 is out of range, Form/Chooser has 3 options"},
      {"choose Form/Chooser -1", 0, 0, "option -1 is out of range, Form/Chooser has 3 options"},
      {"choose Form/Chooser one", 0, 0, "not an option index: one"},
      {"choose Form/Chooser", 0, 0, "usage: choose PATH INDEX"},
      {"choose Form/Empty 0", 0, 0, "option 0 is out of range, Form/Empty has 0 options"},
      {"choose Form/Field 0", 0, 0, "Form/Field has no dropdown"},
      {"choose Form/Covered 1", 0, 0, "option 1 of Form/Covered could not be tapped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    changes = 0;
    auto [code, failure] = Run(c.line);
    EXPECT_EQ(code, c.failure.empty() ? 0 : 1);
    EXPECT_EQ(failure, c.failure);
    // Looks at Chooser even when the line names Empty, Covered or Field, which shows that a failed
    // line does not reach a different dropdown.
    EXPECT_EQ(chooser->value(), c.value);
    EXPECT_EQ(changes, c.changes);
    EXPECT_FALSE(chooser->expanded()) << "the list closes once an option is picked";
  }
}

}  // namespace
