// Pictures decoded ahead of their first display: which a template names, decoding at a
// smaller size, the worker's queue, and the renderer's use of what it decoded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/render/Renderer.h"
#include "platform/res/DecodeAhead.h"
#include "platform/res/ResourceRoot.h"

namespace {

using tt::res::DecodeAhead;
using tt::res::DecodedPicture;

// The process-wide worker, on for one test and cleared after it.
struct Ahead {
  Ahead() {
    DecodeAhead::Instance().SetEnabled(true);
    DecodeAhead::Instance().SetScale(1);
  }
  ~Ahead() { DecodeAhead::Instance().SetEnabled(false); }
  DecodeAhead& operator*() { return DecodeAhead::Instance(); }
  DecodeAhead* operator->() { return &DecodeAhead::Instance(); }
};

// A resource folder of its own: templates written here, the pictures copied from the game's.
struct OwnRoot {
  explicit OwnRoot(const char* name)
      : was(tt::res::Root()), dir(std::filesystem::temp_directory_path() / (std::string("tiletray-ahead-") + name)) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Prefabs/Parts");
    std::filesystem::create_directories(dir / "Image");
    for (const char* p : {"btn_green", "btn_close", "white"})
      std::filesystem::copy_file(was / "Image/UI" / (std::string(p) + ".png"),
                                 dir / "Image" / (std::string(p) + ".png"));
    tt::res::SetRoot(dir);
  }
  ~OwnRoot() {
    tt::res::SetRoot(was);
    std::filesystem::remove_all(dir);
  }
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }
  std::filesystem::path was, dir;
};

TEST(DecodeAhead, TemplatePicturesFollowIncludesOnceInOrder) {
  OwnRoot root("template");
  root.Write("Prefabs/Parts/Close.json",
             R"({"name": "Close", "components": [{"type": "Image", "sprite": "Image/btn_close"}]})");
  root.Write("Prefabs/Panel.json", R"({"name": "Panel",
    "components": [{"type": "Image", "sprite": "Image/white"}],
    "children": [
      {"name": "A", "components": [{"type": "Image", "sprite": "Image/btn_green"}, {"type": "Button"}]},
      {"template": "Prefabs/Parts/Close"},
      {"template": "Prefabs/Parts/Missing"},
      {"name": "B", "children": [{"components": [{"type": "Image", "sprite": "Image/white"}]},
                                 {"components": [{"type": "Image", "sprite": ""}]}]}
    ]})");
  root.Write("Prefabs/Broken.json", "{ not json");
  EXPECT_EQ(tt::res::TemplatePictures("Prefabs/Panel"),
            (std::vector<std::string>{"Image/white", "Image/btn_green", "Image/btn_close"}));
  EXPECT_TRUE(tt::res::TemplatePictures("Prefabs/Broken").empty());
  EXPECT_TRUE(tt::res::TemplatePictures("Prefabs/Nowhere").empty());
  EXPECT_EQ(tt::res::FolderPictures("Image"),
            (std::vector<std::string>{"Image/btn_close", "Image/btn_green", "Image/white"}));
  EXPECT_TRUE(tt::res::FolderPictures("../Image").empty());
}

TEST(DecodeAhead, DecodesAtAScaleKeepingThePicturesSize) {
  struct Case {
    const char* path;
    float scale;
    int pixelsW, pixelsH;
  };
  for (const Case& c : {Case{"Image/UI/bg_menu", 1, 1080, 1920}, Case{"Image/UI/bg_menu", 0.5f, 540, 960},
                        Case{"Image/UI/btn_green", 0.3f, 120, 42}, Case{"Image/UI/white", 0.1f, 1, 1}}) {
    DecodedPicture p = tt::res::DecodePicture(c.path, c.scale);
    ASSERT_TRUE(p.pixels) << c.path << ": " << p.error;
    EXPECT_EQ(p.pixels->w, c.pixelsW) << c.path << " at " << c.scale;
    EXPECT_EQ(p.pixels->h, c.pixelsH) << c.path << " at " << c.scale;
    if (p.pixels->w < p.width) {
      EXPECT_EQ(p.pixels->format->format, SDL_PIXELFORMAT_ARGB8888) << c.path;
    }
    EXPECT_EQ(p.scale, c.scale);
    EXPECT_GT(p.width, 0);
    EXPECT_EQ(p.width, tt::res::DecodePicture(c.path).pixels->w) << "the picture's own width";
  }
  EXPECT_TRUE(tt::res::DecodePicture("Image/UI/bg_menu").opaque);
  EXPECT_TRUE(tt::res::DecodePicture("Image/UI/white").solid);
  EXPECT_FALSE(tt::res::DecodePicture("Image/UI/btn_green").solid);
  DecodedPicture none = tt::res::DecodePicture("Image/UI/no_such_picture");
  EXPECT_EQ(none.pixels, nullptr);
  EXPECT_FALSE(none.error.empty());
}

TEST(DecodeAhead, WorkerHandsEachWantedPictureOverOnce) {
  Ahead ahead;
  ahead->Want("Image/UI/btn_green");
  ahead->Want("Image/UI/btn_green");
  ahead->Want("Image/UI/logo");
  ahead->WaitWorker(5000);
  std::vector<std::string> got;
  while (auto next = ahead->Next()) {
    EXPECT_TRUE(next->second.pixels) << next->first;
    got.push_back(next->first);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"Image/UI/btn_green", "Image/UI/logo"}));
  // Handed over: wanted again, it is not decoded again.
  ahead->Want("Image/UI/logo");
  EXPECT_TRUE(ahead->Idle());

  // Taken by the frame thread: a decoded one comes from the worker; the rest the caller decodes.
  ahead->Want("Image/UI/btn_close");
  ahead->WaitWorker(5000);
  auto taken = ahead->Take("Image/UI/btn_close");
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->pixels);
  EXPECT_FALSE(ahead->Take("Image/UI/panel"));
  ahead->Want("Image/UI/panel");  // taken already
  EXPECT_TRUE(ahead->Idle());
}

TEST(DecodeAhead, TemplateWantedQueuesItsPicturesInItsPlace) {
  OwnRoot root("queue");
  root.Write("Prefabs/Panel.json", R"({"name": "Panel", "children": [
      {"components": [{"type": "Image", "sprite": "Image/btn_green"}]},
      {"components": [{"type": "Image", "sprite": "Image/white"}]}]})");
  Ahead ahead;
  ahead->WantTemplate("Prefabs/Panel");
  ahead->Want("Image/btn_close");
  ahead->WaitWorker(5000);
  std::vector<std::string> got;
  while (auto next = ahead->Next()) got.push_back(next->first);
  EXPECT_EQ(got, (std::vector<std::string>{"Image/btn_green", "Image/white", "Image/btn_close"}));
}

TEST(DecodeAhead, OffItDecodesNothing) {
  DecodeAhead::Instance().SetEnabled(false);
  DecodeAhead::Instance().Want("Image/UI/btn_green");
  EXPECT_TRUE(DecodeAhead::Instance().Idle());
  EXPECT_FALSE(DecodeAhead::Instance().Take("Image/UI/btn_green"));
}

// The output's pixels as an array, to compare two drawings.
std::vector<uint32_t> Drawn(tt::Renderer& r, const char* sprite) {
  r.BeginFrame();
  r.DrawRect(r.GetSprite(sprite), tt::Affine{}, {-540, -960}, {1080, 1920}, tt::Color{1, 1, 1, 1});
  std::vector<uint32_t> pixels(static_cast<size_t>(r.width() * r.height()));
  SDL_RenderReadPixels(r.sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), r.width() * 4);
  return pixels;
}

TEST(DecodeAhead, HeadlessDrawsWhatItDecodedAheadAsItsOwn) {
  std::vector<uint32_t> own, early;
  {
    auto r = tt::Renderer::CreateHeadless(54, 96);
    own = Drawn(*r, "Image/UI/logo");
  }
  Ahead ahead;
  auto r = tt::Renderer::CreateHeadless(54, 96);
  EXPECT_EQ(r->decodeScale(), 1) << "headless pictures keep their size";
  for (const char* p : {"Image/UI/logo", "Image/UI/btn_green", "Image/UI/btn_close"}) ahead->Want(p);
  ahead->WaitWorker(5000);
  // No time to spend: one picture a frame all the same.
  r->AdoptDecoded(0);
  EXPECT_FALSE(ahead->Idle()) << "two left for the next frames";
  r->AdoptDecoded(0);
  r->AdoptDecoded(0);
  EXPECT_TRUE(ahead->Idle());
  const tt::Sprite* logo = r->GetSprite("Image/UI/logo");
  ASSERT_TRUE(logo);
  EXPECT_EQ(logo->width, 820);
  early = Drawn(*r, "Image/UI/logo");
  EXPECT_EQ(own, early);
}

TEST(DecodeAhead, SmallWindowDecodesAtItsSize) {
  // The dummy video driver: a window of plain memory, no graphics library loaded for it.
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  if (driver && std::string_view(driver) != "dummy") SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_InitSubSystem(SDL_INIT_VIDEO);
  std::string error;
  auto r = tt::Renderer::CreateWindowed(540, 960, error);
  if (!r) GTEST_SKIP() << "no window here: " << error;
  Ahead ahead;
  r->Resize(540, 960);
  EXPECT_FLOAT_EQ(r->decodeScale(), 0.5f);
  const tt::Sprite* bg = r->GetSprite("Image/UI/bg_menu");
  ASSERT_TRUE(bg);
  int w = 0, h = 0;
  SDL_QueryTexture(bg->texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(bg->width, 1080) << "the picture's size stays its own";
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  EXPECT_FLOAT_EQ(bg->texScale, 0.5f);
}

}  // namespace
