#pragma once
// What a script line does to the scene, shared by the script runner and the session
// recorder, so that a recorded window session and its replay feed the game the same
// input: a tap at an element's centre, typing into a field as a player does, and the
// path by which a script names an element.
#include <string>

namespace tt {

class Element;
class InputField;
class Scene;

// A pointer down and up at the element's centre, through the real hit test: whatever
// lies on top at that point takes the tap.
void TapAtCentre(Scene& scene, const Element& e);

// Replaces the field's text as a player does: focus it, take back what it holds, type
// (or paste) the text through the scene's text input, leave the field. The field's own
// cap and character filter apply.
void TypeAsPlayer(Scene& scene, InputField& field, const std::string& text);

// The path that names e below root in a script line: each part the element's name when
// that name finds it (it is a single word and the first live child of that name), else
// "#N", its index among the children not being destroyed. Empty when e is not below root.
std::string ScriptPathOf(const Element& e, const Element& root);

}  // namespace tt
