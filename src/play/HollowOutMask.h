#pragma once
// The guide's overlay: a mesh that covers its whole rectangle except a rectangular hole
// over one element, and lets taps through only inside that hole. It drives the Mesh
// graphic on its own element (one is added when the element has none).
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"

class HollowOutMask : public tt::Behaviour {
 public:
  struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
  };
  struct MeshData {
    std::vector<tt::MeshVertex> vertices;
    std::vector<int> triangles;
  };

  const char* TypeName() const override { return "HollowOutMask"; }
  void Awake() override;
  void Update(float dt) override;

  // Makes target's rectangle the hole and recomputes it at once.
  void SetTarget(tt::Element* target);
  void RefreshHole();
  void SetHole(Vector3 min, Vector3 max);
  // Rebuilds the mesh now when it is marked for rebuilding.
  void RebuildIfDirty();

  tt::Element* target() const { return _target; }
  Vector3 targetMin() const { return _targetMin; }
  Vector3 targetMax() const { return _targetMax; }
  bool meshDirty() const { return dirty; }
  // The overlay's colour: the Mesh's colour when the overlay is set up (the Mesh itself
  // then draws untinted, so the colour is not applied twice).
  tt::Color color = tt::Color::White();
  // Whether a point of the overlay's local space takes the tap (false inside the hole).
  bool Blocks(tt::Vec2 local) const;

  // The rectangle of size and pivot, less the hole between min and max (both zero: no
  // hole, the whole rectangle), in the overlay's local space.
  static MeshData BuildMesh(tt::Vec2 size, tt::Vec2 pivot, Vector3 min, Vector3 max, tt::Color color);

 private:
  tt::Mesh* Graphic();

  tt::Element* _target = nullptr;
  Vector3 _targetMin, _targetMax;
  bool _canRefresh = true;
  tt::Element* _cacheTrans = nullptr;
  tt::Mesh* mesh = nullptr;
  bool dirty = true;
  tt::Vec2 builtSize{-1, -1};
};
