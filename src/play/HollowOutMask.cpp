/*
 * Keeps an overlay mesh and its tap filter in line with a target element. Each Update measures the
 * target in the overlay's local space, stores the result as the hole, and rebuilds the mesh only
 * if the hole or the overlay's size changed. SetTarget measures at once but leaves the mesh to the
 * next RebuildIfDirty.
 */
#include "play/HollowOutMask.h"

#include <algorithm>

namespace {

// The corners of an element's rectangle in another element's local space.
void RelativeBounds(const tt::Element& space, const tt::Element& of, tt::Vec2& min, tt::Vec2& max) {
  const tt::Affine toSpace = space.WorldMatrix().Inverse() * of.WorldMatrix();
  const tt::Vec2 lo = of.RectMin(), sz = of.size();
  const tt::Vec2 corners[4] = {lo, {lo.x, lo.y + sz.y}, lo + sz, {lo.x + sz.x, lo.y}};
  min = max = toSpace.Apply(corners[0]);
  // All four corners are needed, since under rotation any of them can be the extreme one; the
  // result is the box around them.
  for (const tt::Vec2& c : corners) {
    const tt::Vec2 p = toSpace.Apply(c);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
}

}  // namespace

tt::Mesh* HollowOutMask::Graphic() {
  // Runs once per mesh: a second pass would read back the white set below and lose the overlay's
  // colour.
  if (!mesh && element()) {
    mesh = element()->Get<tt::Mesh>();
    if (!mesh) mesh = element()->AddComponent<tt::Mesh>();
    color = mesh->color;
    mesh->color = tt::Color::White();
    mesh->hitFilter = [this](tt::Vec2 local) { return Blocks(local); };
  }
  return mesh;
}

void HollowOutMask::Awake() {
  _cacheTrans = element();
  Graphic();
  RebuildIfDirty();
}

void HollowOutMask::Update(float) {
  // Allows one measurement per frame; further RefreshHole calls do nothing until the next Update
  // or SetTarget.
  _canRefresh = true;
  RefreshHole();
  RebuildIfDirty();
}

void HollowOutMask::SetTarget(tt::Element* target) {
  _canRefresh = true;
  _target = target;
  RefreshHole();
}

void HollowOutMask::RefreshHole() {
  if (!_canRefresh) return;
  _canRefresh = false;
  if (!_cacheTrans) _cacheTrans = element();
  if (!_target || !_cacheTrans) {
    SetHole({}, {});
    // Set here as well because SetHole returns early when the hole was already empty.
    dirty = true;
    return;
  }
  tt::Vec2 min, max;
  RelativeBounds(*_cacheTrans, *_target, min, max);
  SetHole({min.x, min.y, 0}, {max.x, max.y, 0});
}

void HollowOutMask::SetHole(Vector3 min, Vector3 max) {
  if (min == _targetMin && max == _targetMax) return;
  _targetMin = min;
  _targetMax = max;
  dirty = true;
}

void HollowOutMask::RebuildIfDirty() {
  tt::Mesh* m = Graphic();
  if (!m) return;
  // A new size (the canvas resized) moves the outer corners as well.
  if (!dirty && builtSize == element()->size()) return;
  builtSize = element()->size();
  MeshData data = BuildMesh(builtSize, element()->rect.pivot, _targetMin, _targetMax, color);
  m->vertices = std::move(data.vertices);
  m->triangles = std::move(data.triangles);
  dirty = false;
}

bool HollowOutMask::Blocks(tt::Vec2 local) const {
  if (!_target || !element()) return true;
  // The target's rectangle where it is on the canvas now, whatever the hole last was.
  const tt::Vec2 p = _target->WorldMatrix().Inverse().Apply(element()->WorldMatrix().Apply(local));
  const tt::Vec2 lo = _target->RectMin(), hi = lo + _target->size();
  const bool inside = p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  return !inside;
}

HollowOutMask::MeshData HollowOutMask::BuildMesh(tt::Vec2 size, tt::Vec2 pivot, Vector3 min, Vector3 max,
                                                 tt::Color color) {
  // Edges are measured from the pivot: a width of 1080 with pivot 0.5 runs from -540 to 540.
  const float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
  const float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
  MeshData m;
  auto add = [&](float x, float y) { m.vertices.push_back({{x, y}, color, {0, 0}}); };
  if (min == Vector3{} && max == Vector3{}) {
    add(left, bottom);
    add(left, top);
    add(right, top);
    add(right, bottom);
    m.triangles = {0, 1, 2, 2, 3, 0};
    return m;
  }
  add(left, top);
  add(right, top);
  add(right, bottom);
  add(left, bottom);
  add(min.x, max.y);
  add(max.x, max.y);
  add(max.x, min.y);
  add(min.x, min.y);
  // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's, both clockwise from top left.
  // Each side of the frame takes two triangles, the top one being 4, 0, 1 and 4, 1, 5.
  m.triangles = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4};
  return m;
}
