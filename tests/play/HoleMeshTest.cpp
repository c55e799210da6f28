// The two hole meshes: the guide's overlay (a rectangle less a hole, which lets taps
// through only inside the hole) and the image with a hole (eight quads round it).
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "play/HollowOutMask.h"
#include "play/ImageWithHole.h"

namespace {

using V3 = HollowOutMask::Vector3;

// Reduces a mesh to its positions, in order, so that a whole vertex list can be compared with a
// single ==.
std::vector<tt::Vec2> Positions(const std::vector<tt::MeshVertex>& vs) {
  std::vector<tt::Vec2> out;
  for (const auto& v : vs) out.push_back(v.position);
  return out;
}

// Calls BuildMesh directly, without a scene. The pivot decides where the origin lies: 200 by 100
// runs from -100 to 100 across with a centred pivot, and from 0 to 200 with the pivot at the lower
// left. Two all-zero corners mean no hole, but a single corner at the origin still gives one.
TEST(HollowOutMask, MeshIsTheRectangleLessTheHoleInTheFixedVertexAndTriangleOrder) {
  struct Case {
    const char* what;
    tt::Vec2 size, pivot;
    V3 min, max;
    std::vector<tt::Vec2> vertices;
    std::vector<int> triangles;
  };
  // Vertices 0 to 3 are the outer corners, clockwise from the upper left, and 4 to 7 the hole's
  // corners in the same order. Each side of the frame takes two triangles between them, such as 4,
  // 0, 1 and 4, 1, 5 for the top, so the eight triangles leave the hole empty.
  const std::vector<int> hollow{4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4};
  const Case cases[] = {
      {"no hole: the whole rectangle",
       {200, 100},
       {0.5f, 0.5f},
       {},
       {},
       {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}},
       {0, 1, 2, 2, 3, 0}},
      {"centred pivot",
       {200, 100},
       {0.5f, 0.5f},
       {-20, -10, 0},
       {30, 15, 0},
       {{-100, 50}, {100, 50}, {100, -50}, {-100, -50}, {-20, 15}, {30, 15}, {30, -10}, {-20, -10}},
       hollow},
      {"lower-left pivot",
       {200, 100},
       {0, 0},
       {40, 20, 0},
       {60, 80, 0},
       {{0, 100}, {200, 100}, {200, 0}, {0, 0}, {40, 80}, {60, 80}, {60, 20}, {40, 20}},
       hollow},
      {"one corner at the origin is still a hole",
       {10, 10},
       {0.5f, 0.5f},
       {0, 0, 0},
       {2, 2, 0},
       {{-5, 5}, {5, 5}, {5, -5}, {-5, -5}, {0, 2}, {2, 2}, {2, 0}, {0, 0}},
       hollow},
  };
  const tt::Color colour{0.1f, 0.2f, 0.3f, 0.7f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto mesh = HollowOutMask::BuildMesh(c.size, c.pivot, c.min, c.max, colour);
    EXPECT_EQ(Positions(mesh.vertices), c.vertices);
    EXPECT_EQ(mesh.triangles, c.triangles);
    for (const auto& v : mesh.vertices) EXPECT_EQ(v.color, colour);
  }
}

// An overlay over the whole canvas with a button under it.
struct OverlayScene {
  // The button is created first, so the overlay, a later sibling, lies over it and is hit before
  // it. Anchors from 0 to 1 with no extra size stretch the overlay over the whole canvas, which
  // makes its local coordinates equal to the canvas's. The final tick runs one frame before a test
  // begins.
  OverlayScene() {
    button = scene.root()->CreateChild("Button");
    button->rect.anchoredPosition = {300, -400};
    button->rect.sizeDelta = {120, 120};
    button->AddComponent<tt::Image>();
    overlay = scene.root()->CreateChild("Overlay");
    overlay->rect.anchorMin = {0, 0};
    overlay->rect.anchorMax = {1, 1};
    overlay->rect.sizeDelta = {0, 0};
    overlay->AddComponent<tt::Mesh>()->color = {0, 0, 0, 0.7f};
    mask = overlay->AddComponent<HollowOutMask>();
    scene.Tick(1.0f / 60);
  }
  tt::Scene scene;
  tt::Element* button = nullptr;
  tt::Element* overlay = nullptr;
  HollowOutMask* mask = nullptr;
};

TEST(HollowOutMask, WithoutATargetEveryTapOnTheOverlayIsCaught) {
  OverlayScene s;
  // The points are the centre, the middle of the button underneath, and two spots close to
  // opposite corners of the canvas.
  for (tt::Vec2 p : {tt::Vec2{0, 0}, tt::Vec2{300, -400}, tt::Vec2{-530, 950}, tt::Vec2{530, -950}})
    EXPECT_EQ(s.scene.HitTest(p), s.overlay) << p.x << ", " << p.y;
}

TEST(HollowOutMask, WithATargetTheHoleFollowsItAndTapsInsideItReachWhatIsUnder) {
  OverlayScene s;
  s.mask->SetTarget(s.button);
  // SetTarget works out the corners at once, before a tick. The button is 120 square around (300,
  // -400), so 60 to either side gives 240 to 360 across and -460 to -340 up.
  EXPECT_EQ(s.mask->targetMin(), (V3{240, -460, 0}));
  EXPECT_EQ(s.mask->targetMax(), (V3{360, -340, 0}));
  s.scene.Tick(1.0f / 60);
  EXPECT_EQ(s.scene.HitTest({300, -400}), s.button);
  // Just inside the hole's upper right corner, 5 units from each edge; the next point is 20 below
  // its lower edge and is caught.
  EXPECT_EQ(s.scene.HitTest({355, -345}), s.button);
  EXPECT_EQ(s.scene.HitTest({300, -480}), s.overlay);
  EXPECT_EQ(s.scene.HitTest({0, 0}), s.overlay);
  // The button moves: the next frame's hole is over it again.
  s.button->rect.anchoredPosition = {-200, 100};
  // The corners follow a moving target only on a tick. Around (-200, 100) the lower left corner
  // becomes (-260, 40), and the place the button left is closed again.
  s.scene.Tick(1.0f / 60);
  EXPECT_EQ(s.mask->targetMin(), (V3{-260, 40, 0}));
  EXPECT_EQ(s.scene.HitTest({-200, 100}), s.button);
  EXPECT_EQ(s.scene.HitTest({300, -400}), s.overlay);
  // Taken away: the whole overlay catches taps again.
  s.mask->SetTarget(nullptr);
  s.scene.Tick(1.0f / 60);
  // Removing the target puts the corners back to zero, the value BuildMesh takes as no hole.
  EXPECT_EQ(s.mask->targetMin(), V3{});
  EXPECT_EQ(s.scene.HitTest({-200, 100}), s.overlay);
}

TEST(HollowOutMask, SettingTheSameCornersAgainDoesNotRebuildTheMesh) {
  OverlayScene s;
  s.mask->SetHole({-10, -10, 0}, {10, 10, 0});
  EXPECT_TRUE(s.mask->meshDirty());
  // Clears the flag, so that the next SetHole can show whether it sets it again. Equal corners
  // must not; a change of one unit in a single coordinate must.
  s.mask->RebuildIfDirty();
  ASSERT_FALSE(s.mask->meshDirty());
  s.mask->SetHole({-10, -10, 0}, {10, 10, 0});
  EXPECT_FALSE(s.mask->meshDirty());
  s.mask->SetHole({-10, -10, 0}, {10, 11, 0});
  EXPECT_TRUE(s.mask->meshDirty());
}

TEST(ImageWithHole, DefaultSettingsWithoutASpriteFrameA100By200HoleOnTheOrigin) {
  tt::Scene scene;
  tt::Element* e = scene.root()->CreateChild("Frame");
  e->rect.sizeDelta = {400, 600};
  auto* mesh = e->AddComponent<tt::Mesh>();
  e->AddComponent<ImageWithHole>();
  scene.Tick(1.0f / 60);

  // Eight quads with their own four vertices and two triangles each: 32 vertices and 48 indices.
  // Both checks are fatal, because the loops below index into these arrays.
  ASSERT_EQ(mesh->vertices.size(), 32u);
  ASSERT_EQ(mesh->triangles.size(), 48u);
  for (const auto& v : mesh->vertices) EXPECT_EQ(v.uv, (tt::Vec2{0, 0}));
  // Columns left to right, rows bottom to top within each, the middle cell left out.
  const float xs[4] = {-200, -50, 50, 200}, ys[4] = {-300, -100, 100, 300};
  int quad = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Skipped before quad is advanced, so the cells after the hole still find their vertices
      // without a gap: cell (1, 2) is quad 4, starting at vertex 16.
      if (i == 1 && j == 1) continue;
      SCOPED_TRACE(quad);
      const auto* v = &mesh->vertices[quad * 4];
      // Within a quad the corners run clockwise from the lower left: lower left, upper left, upper
      // right, lower right. The triangle indices below depend on this order.
      EXPECT_EQ(v[0].position, (tt::Vec2{xs[i], ys[j]}));
      EXPECT_EQ(v[1].position, (tt::Vec2{xs[i], ys[j + 1]}));
      EXPECT_EQ(v[2].position, (tt::Vec2{xs[i + 1], ys[j + 1]}));
      EXPECT_EQ(v[3].position, (tt::Vec2{xs[i + 1], ys[j]}));
      const int n = quad * 4;
      const std::vector<int> tris(mesh->triangles.begin() + quad * 6, mesh->triangles.begin() + quad * 6 + 6);
      EXPECT_EQ(tris, (std::vector<int>{n, n + 1, n + 2, n + 2, n + 3, n}));
      ++quad;
    }
  EXPECT_FALSE(mesh->HitTest({0, 0}));
  // Close to the hole's corner at (50, 100) but still inside it. The next two points lie in the
  // frame, to the right of the hole and below it.
  EXPECT_FALSE(mesh->HitTest({45, 95}));
  EXPECT_TRUE(mesh->HitTest({60, 0}));
  EXPECT_TRUE(mesh->HitTest({0, -150}));
}

TEST(ImageWithHole, TheHoleSettingsAreLocalAndTheOuterEdgesFollowTheRectangle) {
  ImageWithHole::Source s;
  s.rect[0] = 0, s.rect[1] = 0, s.rect[2] = 300, s.rect[3] = 300;
  // The order is left, bottom, right, top: the outer edges move in to 5, 6, 300 - 7 = 293 and 300
  // - 8 = 292. The hole is not affected by the padding.
  s.padding[0] = 5, s.padding[1] = 6, s.padding[2] = 7, s.padding[3] = 8;
  // The hole is given by centre and size: 150 less and plus 20 makes 130 to 170 across, 120 less
  // and plus 10 makes 110 to 130 up.
  s.center = {150, 120};
  s.width = 40;
  s.height = 20;
  // Read as left u, lower v, right u, upper v, so the lower left corner gets (0, 1) and the upper
  // right (1, 0). The inner four values work the same way at the hole's edges.
  s.outer[0] = 0, s.outer[1] = 1, s.outer[2] = 1, s.outer[3] = 0;
  s.inner[0] = 0.25f, s.inner[1] = 0.75f, s.inner[2] = 0.75f, s.inner[3] = 0.25f;
  const auto mesh = ImageWithHole::BuildMesh(s);
  ASSERT_EQ(mesh.vertices.size(), 32u);
  // First quad: from the padded lower-left corner to the hole's lower-left corner.
  EXPECT_EQ(mesh.vertices[0].position, (tt::Vec2{5, 6}));
  EXPECT_EQ(mesh.vertices[2].position, (tt::Vec2{130, 110}));
  EXPECT_EQ(mesh.vertices[0].uv, (tt::Vec2{0, 1}));
  EXPECT_EQ(mesh.vertices[2].uv, (tt::Vec2{0.25f, 0.75f}));
  // Last quad: from the hole's upper-right corner to the padded upper-right corner.
  EXPECT_EQ(mesh.vertices[28].position, (tt::Vec2{170, 130}));
  EXPECT_EQ(mesh.vertices[30].position, (tt::Vec2{293, 292}));
  EXPECT_EQ(mesh.vertices[30].uv, (tt::Vec2{1, 0}));
}

}  // namespace
