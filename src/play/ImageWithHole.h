#pragma once
// An image with a rectangular hole: eight quads frame a Width x Height hole centred on
// Center, in the element's local space. It drives the Mesh graphic on its own element (one
// is added when the element has none); the mesh is rebuilt when a setting changes.
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"

class ImageWithHole : public tt::Behaviour {
 public:
  // What the mesh is made from: the sprite's UV rectangles (lower-left and upper-right
  // corners), its padding in canvas units (left, bottom, right, top), the element's
  // rectangle (x, y, width, height) and the hole's settings.
  struct Source {
    float outer[4] = {0, 0, 0, 0};
    float inner[4] = {0, 0, 0, 0};
    float padding[4] = {0, 0, 0, 0};
    float rect[4] = {0, 0, 0, 0};
    tt::Vec2 center{0, 0};
    float width = 100, height = 200;
    tt::Color color = tt::Color::White();
  };
  struct MeshData {
    std::vector<tt::MeshVertex> vertices;
    std::vector<int> triangles;
  };

  const char* TypeName() const override { return "ImageWithHole"; }
  void Awake() override;
  void Update(float dt) override;

  // Builds the mesh now from the current settings and sprite.
  void Rebuild();
  static MeshData BuildMesh(const Source& s);

  tt::Vec2 Center{0, 0};
  float Height = 200;
  float Width = 100;
  float Radius = 0;
  int32_t TriangleNum = 0;
  // The sprite drawn through the frame, with its nine-slice border in pixels; empty: plain
  // colour.
  std::string sprite;
  tt::Border border;
  float pixelsPerUnit = 1;
  tt::Color color = tt::Color::White();

 private:
  tt::Mesh* Graphic();
  Source Current() const;
  tt::Mesh* mesh = nullptr;
  bool hasBuilt = false;
  Source built;
};
