/*
 * Turns script actions into scene input and names elements by path. The tap and typing helpers go
 * through the scene's own pointer and text calls, while ScriptPathOf climbs from an element to
 * root and puts each part in front.
 */
#include "platform/script/ScriptInput.h"

#include "platform/ui/Element.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"

namespace tt {

void TapAtCentre(Scene& scene, const Element& e) {
  const Vec2 mn = e.RectMin(), sz = e.size();
  const Vec2 centre = e.WorldMatrix().Apply({mn.x + sz.x / 2, mn.y + sz.y / 2});
  scene.PointerDown(centre);
  scene.PointerUp(centre);
}

void TypeAsPlayer(Scene& scene, InputField& field, const std::string& text) {
  field.SetFocused(true);
  // The byte count at the start caps the backspaces, so a field that refuses them cannot hold the
  // loop forever.
  for (size_t left = field.text().size(); !field.text().empty() && left > 0; --left) scene.TypeBackspace();
  scene.TypeText(text);
  field.SetFocused(false);
}

namespace {

// A name a path part can carry: a word of its own that reads as no child index.
bool NameableAsPart(const std::string& name) {
  return !name.empty() && name[0] != '#' && name.find_first_of("/ \t\r\n") == std::string::npos;
}

}  // namespace

std::string ScriptPathOf(const Element& e, const Element& root) {
  std::string path;
  for (const Element* at = &e; at != &root; at = at->parent()) {
    const Element* parent = at->parent();
    if (!parent) return "";
    std::string part;
    if (NameableAsPart(at->name()) && parent->Find(at->name()) == at) {
      part = at->name();
    } else {
      // Destroyed siblings are left out: with children A (destroyed), B and C, C becomes #1.
      size_t live = 0;
      for (size_t i = 0; i < parent->childCount() && parent->child(i) != at; ++i)
        live += !parent->child(i)->isDestroyed();
      part = "#" + std::to_string(live);
    }
    path = path.empty() ? part : part + "/" + path;
  }
  return path;
}

}  // namespace tt
