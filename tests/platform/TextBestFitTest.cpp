// Best fit at window sizes: a long single line shrinks into its rect at 540x960, at the
// canvas's own 1080x1920 and in a 1280x720 window, where the canvas is drawn at 0.375: there
// the 8-pixel floor of the larger windows, and a whole pixel over, leave it past its rect.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Renderer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

struct WindowCase {
  int width, height;
};

struct LineCase {
  const char* text;
  float width, height, fontSize;
};

// A best-fit line is let a little past its rect (the last pixel of a glyph), never more than
// the text-fit checks allow: 2 canvas units, which is less than an output pixel at 1280x720.
TEST(TextBestFit, ALongLineStaysInItsRectAtEveryWindowSize) {
  const LineCase lines[] = {
      // A dropdown's label: a country name longer than any the publisher sends.
      {"United Kingdom of Great Britain and Northern Ireland", 480, 90, 46},
      // A locked skin's level on its mask.
      {"LEVEL:100", 160, 42, 30},
  };
  for (const WindowCase c : {WindowCase{540, 960}, WindowCase{1080, 1920}, WindowCase{1280, 720}})
    for (const LineCase& line : lines) {
      SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + line.text);
      auto renderer = tt::Renderer::CreateHeadless(c.width, c.height);
      tt::Scene scene;
      tt::Element* e = scene.root()->CreateChild("Label");
      e->SetSize({line.width, line.height});
      auto* text = e->AddComponent<tt::Text>();
      text->fontSize = line.fontSize;
      text->bestFit = true;
      text->wrap = false;
      text->SetText(line.text);
      scene.Draw(*renderer);
      EXPECT_GT(text->drawnSize().x, 0.0f);
      EXPECT_LE(text->drawnSize().x, line.width + 2);
    }
}

TEST(TextBestFit, TheFloorStaysEightPixelsFrom540Up) {
  // No text shrinks below 8 output pixels at 540x960 or larger: past that it is drawn past
  // its rect, for the text-fit checks to catch.
  for (const WindowCase c : {WindowCase{540, 960}, WindowCase{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    auto renderer = tt::Renderer::CreateHeadless(c.width, c.height);
    tt::Scene scene;
    tt::Element* e = scene.root()->CreateChild("Label");
    e->SetSize({60, 90});
    auto* text = e->AddComponent<tt::Text>();
    text->fontSize = 46;
    text->bestFit = true;
    text->wrap = false;
    text->SetText("United Kingdom of Great Britain and Northern Ireland");
    scene.Draw(*renderer);
    EXPECT_GT(text->drawnSize().x, 60.0f);
    EXPECT_GE(text->drawnSize().y * renderer->canvasScale(), 8.0f);
  }
}

}  // namespace
