// Templates and widgets: what a template builds, how it fails, and the widgets' rules.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/res/Resources.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"
#include "platform/ui/Widgets.h"

namespace {

using nlohmann::json;

// Builds from an inline template and then reads the result back through Find. The paths are
// relative to the built root, so they start at "BG" and leave out "Root", and a slash goes one
// level down.
TEST(TemplateTest, BuildsTheTreeWithLayoutComponentsAndInactiveChildren) {
  json j = json::parse(R"({"name": "Root", "stretch": true, "children": [
      {"name": "BG", "size": [400, 300], "pos": [0, 50],
       "components": [{"type": "Image", "sprite": "Image/UI/panel", "border": [10, 10, 10, 10], "color": "#FF000080"}],
       "children": [{"name": "Hidden", "active": false},
                    {"name": "Label", "components": [{"type": "Text", "text": "Hi", "align": "UpperLeft"}]}]}]})");
  auto e = tt::BuildElement(j, "test");
  tt::Element* bg = e->Find("BG");
  // A fatal check, because bg is dereferenced on the next lines; a plain EXPECT would go on and
  // use the null pointer. The same holds for img below.
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->size(), (tt::Vec2{400, 300}));
  auto* img = bg->Get<tt::Image>();
  ASSERT_NE(img, nullptr);
  // The template gives no "imageType", only a "border": that alone has to turn the image into a
  // sliced one.
  EXPECT_EQ(img->type, tt::Image::Type::Sliced);
  // The fourth pair of "#FF000080" is the alpha: 0x80 is 128, so 128 / 255, about 0.502. The
  // tolerance leaves room for float rounding.
  EXPECT_NEAR(img->color.a, 128 / 255.0f, 1e-4);
  // Find has to return inactive elements too; if it skipped them, this line would dereference
  // null.
  EXPECT_FALSE(e->Find("BG/Hidden")->activeSelf());
  EXPECT_EQ(e->Find("BG/Label")->Get<tt::Text>()->text(), "Hi");
}

// Each case is built under the name "Prefabs/UI/Broken", and the message has to hold both that
// name and the fault. The checks after the table are about depth and unknown paths, where only the
// type of the exception matters.
TEST(TemplateTest, FaultsNameTheFileAndTheFault) {
  struct Case {
    const char* json;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"components": [{"type": "NoSuchBehaviour"}]})", "unknown component or behaviour \"NoSuchBehaviour\""},
      {R"({"pos": [1]})", "\"pos\" must be an array of two numbers"},
      {R"({"children": {}})", "\"children\" must be an array"},
      {R"({"components": [{"type": "Text", "align": "Sideways"}]})", "unknown text alignment"},
      {R"({"components": [{"sprite": "x"}]})", "without a \"type\""},
      // Numbers beyond a float's range would be infinite sizes, and not numbers once drawn.
      {R"({"size": [100, 1e100]})", "\"size\" must be an array of two numbers"},
      {R"({"rotation": -1e39})", "\"rotation\" must be a number in range"},
      {R"({"components": [{"type": "InputField", "limit": 1e10}]})", "\"limit\" must be a number in range"},
      {R"({"components": [{"type": "Image", "border": [1, 1, 1, "1"]}]})",
       "\"border\" must be [left, top, right, bottom]"},
      {R"({"components": [{"type": "Image", "color": [1, 1, 1e300]}]})", "\"color\": colour must be"},
      {R"({"components": [{"type": "Text", "shadow": "#12345"}]})", "\"shadow\": colour must be"},
      // A missing piece is named with the template that includes it.
      {R"({"children": [{"template": "Prefabs/UI/Parts/NoSuchPiece"}]})", "includes \"Prefabs/UI/Parts/NoSuchPiece\""},
  };
  // A case can end in three ways: the build returns and is reported as a failure, a
  // std::runtime_error has its message checked, or another exception type leaves the loop and
  // fails the whole test. A typing mistake in a JSON literal ends the third way, since the
  // library's parse error is not a std::runtime_error.
  for (const auto& c : cases) {
    try {
      tt::BuildElement(json::parse(c.json), "Prefabs/UI/Broken");
      ADD_FAILURE() << c.json << " built";
    } catch (const std::runtime_error& ex) {
      std::string what = ex.what();
      EXPECT_NE(what.find("Prefabs/UI/Broken"), std::string::npos) << what;
      EXPECT_NE(what.find(c.fault), std::string::npos) << what;
    }
  }
  // A hostile depth ends in an error, not a stack overflow.
  json deep = json::object();
  // Points at the innermost object so far. Each pass gives that object a one-element "children"
  // array and steps into the element, so the root ends up with 200 levels below it. The pointer
  // stays valid because a pass changes only the object it points at, never the arrays above.
  json* at = &deep;
  for (int i = 0; i < 200; ++i) {
    (*at)["children"] = json::array({json::object()});
    at = &(*at)["children"][0];
  }
  EXPECT_THROW(tt::BuildElement(deep, "deep"), std::runtime_error);
  // An unknown path is reported by an exception, not by a null result, so callers need no null
  // check for it.
  EXPECT_THROW(tt::Instantiate("Prefabs/UI/NoSuchTemplate"), std::runtime_error);
  // Nor does a piece that includes itself: included pieces count towards the depth.
  tt::res::RegisterTemplate("Test/Loop", json::parse(R"({"children": [{"template": "Test/Loop"}]})"));
  EXPECT_THROW(tt::Instantiate("Test/Loop"), std::runtime_error);
}

// The error a template reader gives for the template built by build, or what went wrong
// instead: only a std::runtime_error is the named-template error its callers expect.
template <typename Build>
std::string Refusal(Build build) {
  // The order of the handlers matters: std::runtime_error derives from std::exception, so the
  // wider handler must come second or it would take both. The JSON library's own type errors are
  // std::exceptions but not runtime_errors, so one that slips out of a reader lands in the second
  // handler and gets the telling prefix.
  try {
    build();
    // Reached only when nothing was thrown. The word does not begin with "template ", so the
    // callers' starts_with checks fail on it and print it as the reason.
    return "built";
  } catch (const std::runtime_error& ex) {
    return ex.what();
  } catch (const std::exception& ex) {
    return std::string("not the named-template error: ") + ex.what();
  }
}

// Sends each node through both ways of building, first BuildElement with a name given by the
// caller and then Instantiate with a registered path. Either way the message has to open with the
// name of the outermost template.
TEST(TemplateTest, AValueOfTheWrongTypeInAnyFieldIsTheNamedTemplateError) {
  struct Case {
    const char* json;
    const char* fault;  // the key or thing the error names
  };
  const Case cases[] = {
      // The element's own fields: flags, texts, pairs, numbers, lists and maps.
      {R"({"stretch": 1})", "\"stretch\""},
      {R"({"stretch": null})", "\"stretch\""},
      {R"({"stretch": "true"})", "\"stretch\""},
      {R"({"clip": "yes"})", "\"clip\""},
      {R"({"active": 0})", "\"active\""},
      {R"({"rowTemplate": [true]})", "\"rowTemplate\""},
      {R"({"name": 5})", "\"name\""},
      {R"({"template": 7})", "\"template\""},
      {R"({"anchor": "middle"})", "\"anchor\""},
      {R"({"anchorMin": {"x": 0, "y": 0}})", "\"anchorMin\""},
      {R"({"pivot": [0.5, "0.5"]})", "\"pivot\""},
      {R"({"scale": 2})", "\"scale\""},
      {R"({"rotation": "90"})", "\"rotation\""},
      {R"({"children": "none"})", "\"children\""},
      {R"({"children": [5]})", "an element must be a JSON object"},
      {R"({"children": [{"stretch": 1}]})", "\"stretch\""},
      {R"({"components": {"type": "Image"}})", "\"components\""},
      {R"({"components": [5]})", "a component without a \"type\""},
      {R"({"components": [{"type": 5}]})", "a component without a \"type\""},
      {R"({"texts": ["Title"]})", "\"texts\""},
      // A component's fields, each kind in turn.
      {R"({"components": [{"type": "Image", "sprite": 5}]})", "\"sprite\""},
      {R"({"components": [{"type": "Image", "imageType": 1}]})", "\"imageType\""},
      {R"({"components": [{"type": "Image", "pixelsPerUnit": true}]})", "\"pixelsPerUnit\""},
      {R"({"components": [{"type": "Image", "fill": "half"}]})", "\"fill\""},
      {R"({"components": [{"type": "Image", "nativeSize": 1}]})", "\"nativeSize\""},
      {R"({"components": [{"type": "Image", "raycast": "no"}]})", "\"raycast\""},
      {R"({"components": [{"type": "Image", "color": 5}]})", "\"color\""},
      {R"({"components": [{"type": "Image", "color": {"r": 1}}]})", "\"color\""},
      {R"({"components": [{"type": "Image", "border": 4}]})", "\"border\""},
      {R"({"components": [{"type": "Text", "text": 5}]})", "\"text\""},
      {R"({"components": [{"type": "Text", "font": []}]})", "\"font\""},
      {R"({"components": [{"type": "Text", "fontSize": "12"}]})", "\"fontSize\""},
      {R"({"components": [{"type": "Text", "wrap": 1}]})", "\"wrap\""},
      {R"({"components": [{"type": "Text", "align": 1}]})", "\"align\""},
      {R"({"components": [{"type": "Text", "shadowOffset": 1}]})", "\"shadowOffset\""},
      {R"({"components": [{"type": "Button", "interactable": 1}]})", "\"interactable\""},
      {R"({"components": [{"type": "Toggle", "isOn": "on"}]})", "\"isOn\""},
      {R"({"components": [{"type": "Toggle", "onGraphic": true}]})", "\"onGraphic\""},
      {R"({"components": [{"type": "Slider", "min": "0"}]})", "\"min\""},
      {R"({"components": [{"type": "InputField", "limit": true}]})", "\"limit\""},
      {R"({"components": [{"type": "Dropdown", "options": 5}]})", "\"options\""},
      {R"({"components": [{"type": "Dropdown", "options": {"a": {"text": "A"}}}]})", "\"options\""},
      {R"({"components": [{"type": "Dropdown", "options": ["A"]}]})", "a dropdown option"},
      {R"({"components": [{"type": "Dropdown", "options": [{"text": 5}]}]})", "\"text\""},
      {R"({"components": [{"type": "ScrollRect", "content": 1}]})", "\"content\""},
      {R"({"components": [{"type": "SpriteAnimation", "frames": "a"}]})", "\"frames\""},
      {R"({"components": [{"type": "SpriteAnimation", "frames": [1]}]})", "\"frames\""},
      {R"({"components": [{"type": "SpriteAnimation", "loop": 0}]})", "\"loop\""},
      {R"({"components": [{"type": "GridLayout", "columns": "3"}]})", "\"columns\""},
      {R"({"components": [{"type": "GridLayout", "cell": "10"}]})", "\"cell\""},
      {R"({"components": [{"type": "VerticalLayout", "padding": 5}]})", "\"padding\""},
      {R"({"components": [{"type": "VerticalLayout", "spacing": "5"}]})", "\"spacing\""},
      // An included piece with a fault is named with the template that includes it, at
      // the root as well as below it.
      {R"({"template": "Test/WrongType"})", "includes \"Test/WrongType\": template Test/WrongType: \"stretch\""},
      {R"({"children": [{"template": "Test/WrongType"}]})", "template Test/WrongType: \"stretch\""},
  };
  // Registered before the loop because the last two cases include it. Its own fault is a number
  // where "stretch" needs a flag, and that fault has to come through the including template's
  // message.
  tt::res::RegisterTemplate("Test/WrongType", json::parse(R"({"stretch": 1})"));
  for (const auto& c : cases) {
    // Parsed outside Refusal, so that a malformed literal in the table ends the test instead of
    // passing for a template's refusal. The node is kept because it is used twice.
    const json node = json::parse(c.json);
    const std::string what = Refusal([&] { tt::BuildElement(node, "Prefabs/UI/Broken"); });
    // Stricter than a search: the outermost name must come first. For {"template":
    // "Test/WrongType"} the message opens with "template Prefabs/UI/Broken: ", and the included
    // piece and its fault follow later in the same text.
    EXPECT_TRUE(what.starts_with("template Prefabs/UI/Broken: ")) << c.json << ": " << what;
    EXPECT_NE(what.find(c.fault), std::string::npos) << c.json << ": " << what;
    // As the panel manager and the preview build it: by its resource path.
    tt::res::RegisterTemplate("Test/Hostile", node);
    const std::string instantiated = Refusal([] { tt::Instantiate("Test/Hostile"); });
    // On this route the name in the message is the resource path, since no other name is passed
    // in.
    EXPECT_TRUE(instantiated.starts_with("template Test/Hostile: ")) << c.json << ": " << instantiated;
  }
}

// Three widgets are put together by hand in one scene, each with its own listener. Setting a value
// a widget already holds must stay silent, while the child elements must always show the current
// value.
TEST(WidgetTest, ToggleSliderAndDropdownNotifyOnlyOnChange) {
  tt::Scene scene;
  tt::Element* t = scene.root()->CreateChild("Toggle");
  t->CreateChild("On");
  auto* toggle = t->AddComponent<tt::Toggle>();
  toggle->onGraphic = "On";
  int changes = 0;
  toggle->onValueChanged.AddListener([&](bool) { ++changes; });
  // The toggle starts off, so this is a change and counts one. The second call finds it on
  // already, and the WithoutNotify call changes it silently, which leaves the count at 1.
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(changes, 1);
  // A silent change still has to reach the graphic: only the listeners are skipped, not the update
  // of the child named by onGraphic.
  EXPECT_FALSE(t->Find("On")->activeSelf());

  tt::Element* s = scene.root()->CreateChild("Slider");
  s->CreateChild("Fill");
  auto* slider = s->AddComponent<tt::Slider>();
  // The range and the rounding are set before any value, because SetValue applies both to what it
  // is given.
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  // 3.4 rounds to 3 and is reported; 3.2 rounds to 3 again, so nothing is; 99 is cut to the
  // maximum of 10 and reported. Listeners therefore see the value after rounding and clamping, not
  // the one passed in.
  slider->SetValue(3.4f);
  slider->SetValue(3.2f);  // rounds to the same whole number
  slider->SetValue(99);    // clamped
  EXPECT_EQ(values, (std::vector<float>{3, 10}));
  // The fill shows the value through its right anchor: at the maximum it stands at 1, the full
  // width of the parent.
  EXPECT_FLOAT_EQ(s->Find("Fill")->rect.anchorMax.x, 1);

  tt::Element* d = scene.root()->CreateChild("Dropdown");
  d->rect.sizeDelta = {400, 100};
  d->CreateChild("Label")->AddComponent<tt::Text>();
  d->CreateChild("Icon")->AddComponent<tt::Image>();
  auto* dropdown = d->AddComponent<tt::Dropdown>();
  dropdown->AddOptions({{"United States", "Image/NationalFlag/US"}, {"Germany", "Image/NationalFlag/DE"}});
  // Starts at an index no option has, so a listener that was never called cannot look like a pick
  // of the first option.
  int picked = -1;
  dropdown->onValueChanged.AddListener([&](int v) { picked = v; });
  // Has to come before the search for "DropdownList/Item1" below, as the list's rows are looked up
  // and clicked only once it is open.
  dropdown->Show();
  EXPECT_TRUE(dropdown->expanded());
  // Rows are numbered from 0, so Item1 is the second option, Germany. One click has to do four
  // things: report index 1, set the label, set the icon and close the list.
  d->Find("DropdownList/Item1")->Get<tt::Button>()->Click();
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(d->Find("Label")->Get<tt::Text>()->text(), "Germany");
  EXPECT_EQ(d->Find("Icon")->Get<tt::Image>()->sprite(), "Image/NationalFlag/DE");
  EXPECT_FALSE(dropdown->expanded());
}

TEST(WidgetTest, InputFieldCapsHugeTextOnACharacterBoundary) {
  tt::Scene scene;
  tt::Element* f = scene.root()->CreateChild("Field");
  f->CreateChild("Text")->AddComponent<tt::Text>();
  auto* field = f->AddComponent<tt::InputField>();
  field->characterLimit = 5;
  // The literal is split because a \x escape takes in every hex digit that follows: written in one
  // piece, the c and d would become part of the escape instead of text.
  field->InsertText(
      "ab\x01"
      "cd");  // control characters never enter
  EXPECT_EQ(field->text(), "abcd");
  // The limit is counted in bytes here: "abcd" takes 4 of the 5, and the first character needs 3
  // more, which makes 7. The one free byte must stay empty, since filling it would leave a broken
  // UTF-8 sequence at the end.
  field->InsertText("\xe4\xb8\xad\xe6\x96\x87");  // two three-byte characters: only whole ones fit
  EXPECT_EQ(field->text(), "abcd");
  // Zero switches off the field's own limit, but kHardLimit still applies: of the ten million
  // bytes set next, only that many are kept.
  field->characterLimit = 0;
  field->SetText(std::string(10'000'000, 'x'));
  EXPECT_EQ(field->text().size(), tt::InputField::kHardLimit);
  // A full field must remain editable. Each x is a single byte, so deleting one character shortens
  // the text by exactly one.
  field->Backspace();
  EXPECT_EQ(field->text().size(), tt::InputField::kHardLimit - 1);
}

TEST(WidgetTest, ScrollRectDragsItsContentWithinBounds) {
  tt::Scene scene;
  tt::Element* view = scene.root()->CreateChild("List");
  view->rect.sizeDelta = {400, 300};
  tt::Element* content = view->CreateChild("Content");
  // The content is as wide as the view and hangs from its top edge: anchors and pivot both sit at
  // the top, so an anchoredPosition.y of 0 lines up the two top edges and a larger y moves the
  // content up. At 1000 high in a view of 300, it overflows by 700.
  content->rect.anchorMin = {0, 1};
  content->rect.anchorMax = {1, 1};
  content->rect.pivot = {0.5f, 1};
  content->rect.sizeDelta = {0, 1000};
  auto* rowImg = content->AddComponent<tt::Image>();
  (void)rowImg;
  view->AddComponent<tt::Image>();
  view->AddComponent<tt::ScrollRect>();
  view->clipChildren = true;
  scene.PointerDown({0, 0});
  scene.PointerMove({0, 50});
  scene.PointerMove({0, 300});
  scene.PointerUp({0, 300});
  // The pointer went from 0 to 300 in two moves, and the content followed the whole way, the short
  // first move included. 300 is below the limit of 700, so nothing is cut off yet.
  EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, 300);
  // Each pass drags up by 240, from -100 to 140. From 300 the first pass gives 540 and the second
  // would give 780, so it stops at 700, and the remaining passes must not move it further.
  for (int i = 0; i < 5; ++i) {
    scene.PointerDown({0, -100});
    scene.PointerMove({0, 100});
    scene.PointerMove({0, 140});
    scene.PointerUp({0, 140});
  }
  EXPECT_FLOAT_EQ(content->rect.anchoredPosition.y, 700) << "no further than the content overflows";
}

}  // namespace

// A window wider or taller than the canvas shows bars beyond its edges; a button that
// waits there, out of sight, is not hit and takes no press (nor is it recorded as a tap).
TEST(WidgetTest, NothingPastTheCanvasEdgeCanBePressed) {
  tt::Scene scene;
  tt::Element* b = scene.root()->CreateChild("Button");
  b->rect.sizeDelta = {400, 200};
  b->AddComponent<tt::Image>();
  auto* button = b->AddComponent<tt::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // Positions are measured from the centre of the 1080 by 1920 canvas, so its edges lie at 540 and
  // 960 on either side. A point exactly on the edge, x = -540, still counts as inside; one unit
  // further does not.
  struct Case {
    float x, y;
    int clicks;
  } cases[] = {{500, 0, 1}, {539, 0, 1}, {-540, 0, 1}, {541, 0, 0}, {-541, 0, 0}, {0, 961, 0}, {0, -961, 0}};
  // A running total, because clicks is never reset between cases: it goes 1, 2, 3 and then stays
  // at 3 for the four positions outside.
  int want = 0;
  for (const Case& c : cases) {
    // The button is moved so that its centre lies under the pointer each time, which leaves the
    // canvas edge as the only thing that can decide. At x = 541 the button, 400 wide, still
    // reaches back to 341 and is partly in view, yet the press at its centre must not count.
    b->SetLocalPosition({c.x, c.y});
    EXPECT_EQ(scene.HitTest({c.x, c.y}) != nullptr, c.clicks == 1) << "the hit test at " << c.x << "," << c.y;
    scene.PointerDown({c.x, c.y});
    scene.PointerUp({c.x, c.y});
    want += c.clicks;
    EXPECT_EQ(clicks, want) << "a press at " << c.x << "," << c.y;
  }
}
