// What an input field keeps of what is typed or set, and what Backspace takes.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"

namespace {

TEST(InputFieldText, KeepsValidPrintableUtf8AndBackspaceTakesOneCharacter) {
  struct Case {
    const char* label;
    std::string typed;
    std::string kept;
    std::string afterBackspace;
  };
  const std::string x255(255, 'x'), x254(254, 'x');
  const Case cases[] = {
      {"plain", "ab", "ab", "a"},
      {"stray byte", "ab\x80", "ab", "a"},
      {"invalid bytes inside",
       "a\xff"
       "b\xc3(c",
       "ab(c", "ab("},
      {"cut sequence at the end", "a\xe4\xb8", "a", ""},
      {"overlong form", "a\xc0\xaf", "a", ""},
      {"surrogate", "a\xed\xa0\x80", "a", ""},
      {"beyond U+10FFFF", "a\xf4\x90\x80\x80", "a", ""},
      {"C0 and DEL", "a\tb\nc\x7f\x1b", "abc", "ab"},
      {"C1",
       "a\xc2\x80"
       "b\xc2\x9f",
       "ab", "a"},
      {"no-break space stays", "a\xc2\xa0", "a\xc2\xa0", "a"},
      {"override",
       "pay\xe2\x80\xae"
       "lap",
       "paylap", "payla"},
      {"embeddings and overrides",
       "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad"
       "a",
       "a", ""},
      {"isolates",
       "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9"
       "a",
       "a", ""},
      {"neighbours of the overrides stay", "\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
       "\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa", "\xe2\x80\xaf\xe2\x81\xa5"},
      {"direction marks stay", "a\xe2\x80\x8e\xe2\x80\x8f", "a\xe2\x80\x8e\xe2\x80\x8f", "a\xe2\x80\x8e"},
      {"three-byte character", "a\xe4\xb8\xad", "a\xe4\xb8\xad", "a"},
      {"four-byte character", "a\xf0\x9f\x98\x80", "a\xf0\x9f\x98\x80", "a"},
      {"combining mark is a character", "e\xcc\x81", "e\xcc\x81", "e"},
      {"cap: a whole character fits", x254 + "\xc3\xa9", x254 + "\xc3\xa9", x254},
      {"cap: a character that does not fit",
       x255 + "\xc3\xa9"
              "y",
       x255, std::string(254, 'x')},
      {"dropped bytes take no room", std::string(300, '\xff') + "ok", "ok", "o"},
  };
  for (const Case& c : cases) {
    for (const bool typing : {true, false}) {
      SCOPED_TRACE(std::string(c.label) + (typing ? ", typed" : ", set"));
      tt::Scene scene;
      tt::Element* f = scene.root()->CreateChild("Field");
      f->CreateChild("Text")->AddComponent<tt::Text>();
      auto* field = f->AddComponent<tt::InputField>();
      if (typing) {
        field->InsertText(c.typed);
      } else {
        field->SetText(c.typed);
      }
      EXPECT_EQ(field->text(), c.kept);
      field->Backspace();
      EXPECT_EQ(field->text(), c.afterBackspace);
    }
  }
}

}  // namespace

// A long address stays at a readable size in a best-fit field: it runs past the field's
// width, cut at the edge, instead of shrinking until it fits (about 7 px on a phone).
TEST(InputFieldText, ALongAddressKeepsAReadableSizeAndIsCutAtTheEdge) {
  auto renderer = tt::Renderer::CreateHeadless(540, 960);
  tt::Scene scene;
  tt::Element* f = scene.root()->CreateChild("Field");
  f->SetSize({760, 110});
  tt::Element* t = f->CreateChild("Text");
  t->SetSize({610, 90});
  auto* text = t->AddComponent<tt::Text>();
  text->fontSize = 40;
  text->bestFit = true;
  text->wrap = false;
  text->alignment = tt::TextAlign::MiddleLeft;
  auto* field = f->AddComponent<tt::InputField>();
  field->SetFocused(true);
  field->SetText("a.very.long.name.with.many.parts@subdomain.example-company.com");
  scene.Draw(*renderer);
  // Its line is at least three quarters of the font's size tall, so it is wider than the
  // field and cut there, its end (the caret) in view while typing.
  EXPECT_GE(text->drawnSize().y, 30.0f);
  EXPECT_GT(text->drawnSize().x, 610.0f);
  EXPECT_TRUE(text->clipOverflow);
  EXPECT_TRUE(text->keepEnd);
  EXPECT_EQ(text->text().back(), '|');
  // Left, the field shows the address's start.
  field->SetFocused(false);
  scene.Draw(*renderer);
  EXPECT_FALSE(text->keepEnd);
  EXPECT_GE(text->drawnSize().y, 30.0f);
  // A short address still fits at the full size.
  field->SetText("a@b.co");
  scene.Draw(*renderer);
  EXPECT_LT(text->drawnSize().x, 610.0f);
}
