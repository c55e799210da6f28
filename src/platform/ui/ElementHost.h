#pragma once
// What the element tree tells the scene it hangs in: a behaviour enabled or disabled, an
// element queued for destroying or freed. The scene implements it (Scene.h); an element
// and the widgets know only this, so the tree is built and read without the scene's
// animations, timers and drawing.
namespace tt {

class Behaviour;
class Element;
class InputField;
class Scene;

// The canvas in canvas units: the root element's size, and the rect a parentless element
// lays itself out in.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

class ElementHost {
 public:
  ElementHost(const ElementHost&) = delete;
  ElementHost& operator=(const ElementHost&) = delete;

  // The scene that is this host (Element::scene()).
  Scene* scene() const { return self; }

  // The input field that typed text goes to, or nullptr; an input field takes the focus
  // here and gives it back.
  InputField* focusedInput = nullptr;

  virtual void OnBehaviourEnabled(Behaviour* b) = 0;
  virtual void OnBehaviourDisabled(Behaviour* b) = 0;
  // Destroy at the end of the frame.
  virtual void QueueDestroy(Element* e) = 0;
  // The element is being freed: nothing of the scene may point at it or its components.
  virtual void ForgetElement(Element* e) = 0;

 protected:
  explicit ElementHost(Scene* scene) : self(scene) {}
  ~ElementHost() = default;

 private:
  Scene* self;
};

}  // namespace tt
