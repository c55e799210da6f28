/*
 * Keeps the geometry of a framed image in step with its settings. Each frame a snapshot of the
 * element's rectangle, the hole, the colour and the texture coordinates is gathered and compared
 * with the one behind the current mesh, and a difference leads to a rebuild. The geometry is
 * computed from the snapshot alone, then moved into the mesh component, which is found or added on
 * first use.
 */
#include "play/ImageWithHole.h"

#include <cstring>

#include "platform/res/Resources.h"

namespace {

// The arrays are compared byte by byte, so 0 and -0 count as different, which costs no more than
// an extra rebuild.
bool Same(const ImageWithHole::Source& a, const ImageWithHole::Source& b) {
  return std::memcmp(a.outer, b.outer, sizeof a.outer) == 0 && std::memcmp(a.inner, b.inner, sizeof a.inner) == 0 &&
         std::memcmp(a.padding, b.padding, sizeof a.padding) == 0 && std::memcmp(a.rect, b.rect, sizeof a.rect) == 0 &&
         a.center == b.center && a.width == b.width && a.height == b.height && a.color == b.color;
}

}  // namespace

tt::Mesh* ImageWithHole::Graphic() {
  if (!mesh && element()) {
    mesh = element()->Get<tt::Mesh>();
    if (!mesh) mesh = element()->AddComponent<tt::Mesh>();
    // Done once, when the mesh is first fetched: its colour replaces whatever the field held
    // before.
    color = mesh->color;
    mesh->color = tt::Color::White();  // the vertices carry the colour
  }
  return mesh;
}

void ImageWithHole::Awake() { Rebuild(); }

void ImageWithHole::Update(float) {
  // hasBuilt stays false while there is no mesh to fill, so the build is tried again on each frame
  // until it succeeds.
  if (!hasBuilt || !Same(built, Current())) Rebuild();
}

ImageWithHole::Source ImageWithHole::Current() const {
  Source s;
  if (!sprite.empty()) {
    // Texture coordinates run down from the picture's top, so its lower-left corner is
    // (0, 1); the inner rectangle is the one inside the nine-slice border.
    s.outer[0] = 0, s.outer[1] = 1, s.outer[2] = 1, s.outer[3] = 0;
    std::copy(std::begin(s.outer), std::end(s.outer), s.inner);
    // With an unknown or zero size the inner rectangle stays equal to the outer one, which also
    // avoids a division by zero.
    if (auto px = tt::res::ImageSize(sprite); px && px->x > 0 && px->y > 0) {
      // For a 100 x 200 picture with a left border of 10 and a bottom border of 20, the inner
      // lower-left corner is (0.1, 0.9).
      s.inner[0] = border.left / px->x;
      s.inner[1] = 1 - border.bottom / px->y;
      s.inner[2] = 1 - border.right / px->x;
      s.inner[3] = border.top / px->y;
    }
  }
  if (element()) {
    const tt::Vec2 lo = element()->RectMin(), sz = element()->size();
    s.rect[0] = lo.x, s.rect[1] = lo.y, s.rect[2] = sz.x, s.rect[3] = sz.y;
  }
  s.center = Center;
  s.width = Width;
  s.height = Height;
  s.color = color;
  return s;
}

void ImageWithHole::Rebuild() {
  tt::Mesh* m = Graphic();
  if (!m) return;
  // Taken after Graphic(), whose first call may change color; the other order would build with the
  // old colour.
  built = Current();
  hasBuilt = true;
  MeshData data = BuildMesh(built);
  m->vertices = std::move(data.vertices);
  m->triangles = std::move(data.triangles);
  m->texture = sprite;
}

ImageWithHole::MeshData ImageWithHole::BuildMesh(const Source& s) {
  // The four points run from the outer lower-left corner over the hole's two corners to the outer
  // upper-right one, giving four grid lines on each axis. A 200 x 300 rectangle from (-100, -150)
  // with a 100 x 200 hole at the origin has x lines -100, -50, 50, 100 and y lines -150, -100,
  // 100, 150.
  const tt::Vec2 v[4] = {{s.rect[0] + s.padding[0], s.rect[1] + s.padding[1]},
                         {s.center.x - s.width / 2, s.center.y - s.height / 2},
                         {s.center.x + s.width / 2, s.center.y + s.height / 2},
                         {s.rect[0] + s.rect[2] - s.padding[2], s.rect[1] + s.rect[3] - s.padding[3]}};
  const tt::Vec2 u[4] = {
      {s.outer[0], s.outer[1]}, {s.inner[0], s.inner[1]}, {s.inner[2], s.inner[3]}, {s.outer[2], s.outer[3]}};
  MeshData m;
  auto quad = [&](tt::Vec2 a, tt::Vec2 b, tt::Vec2 ua, tt::Vec2 ub) {
    const int n = static_cast<int>(m.vertices.size());
    m.vertices.push_back({{a.x, a.y}, s.color, {ua.x, ua.y}});
    m.vertices.push_back({{a.x, b.y}, s.color, {ua.x, ub.y}});
    m.vertices.push_back({{b.x, b.y}, s.color, {ub.x, ub.y}});
    m.vertices.push_back({{b.x, a.y}, s.color, {ub.x, ua.y}});
    // Both triangles share the diagonal from n to n + 2; n offsets the indices past the quads
    // already added.
    m.triangles.insert(m.triangles.end(), {n, n + 1, n + 2, n + 2, n + 3, n});
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The middle cell of the 3 x 3 grid is the hole.
      if (i == 1 && j == 1) continue;
      quad({v[i].x, v[j].y}, {v[i + 1].x, v[j + 1].y}, {u[i].x, u[j].y}, {u[i + 1].x, u[j + 1].y});
    }
  return m;
}
