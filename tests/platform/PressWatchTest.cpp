// Watching presses: the watcher hears every press after it has gone to what it hit, and
// stops hearing them once its behaviour is hidden or destroyed.
#include <gtest/gtest.h>

#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"

namespace {

class Watcher : public tt::Behaviour {
 public:
  const char* TypeName() const override { return "Watcher"; }
};

TEST(PressWatch, HearsEveryPressAfterItsTargetAndEndsWithItsBehaviour) {
  tt::Scene scene;
  tt::Element* buttonElement = scene.root()->CreateChild("button");
  buttonElement->SetSize({200, 200});
  buttonElement->AddComponent<tt::Image>();
  auto* button = buttonElement->AddComponent<tt::Button>();
  int clicks = 0, heard = 0;
  button->onClick.AddListener([&] { ++clicks; });
  tt::Element* watcherElement = scene.root()->CreateChild("watcher");
  auto* watcher = watcherElement->AddComponent<Watcher>();
  scene.Tick(1.0f / 60);

  scene.WatchPresses(watcher, [&] { ++heard; });
  for (tt::Vec2 at : {tt::Vec2{0, 0}, tt::Vec2{400, 700}}) {  // on the button, then on nothing
    scene.PointerDown(at);
    scene.PointerUp(at);
  }
  EXPECT_EQ(clicks, 1) << "the watch takes no press from the button";
  EXPECT_EQ(heard, 2) << "a press on nothing is heard as well";

  // A watcher that ends its own watch at the press hears it once.
  scene.WatchPresses(watcher, [&] {
    ++heard;
    scene.StopWatchingPresses(watcher);
  });
  scene.PointerDown({0, 0});
  scene.PointerDown({0, 0});
  EXPECT_EQ(heard, 3);

  scene.WatchPresses(watcher, [&] { ++heard; });
  watcherElement->SetActive(false);
  scene.PointerDown({0, 0});
  EXPECT_EQ(heard, 3) << "hidden, the watcher hears nothing";
  watcherElement->SetActive(true);
  scene.PointerDown({0, 0});
  EXPECT_EQ(heard, 3) << "shown again, it watches only when it asks again";

  scene.WatchPresses(watcher, [&] { ++heard; });
  watcherElement->Destroy();
  scene.Tick(1.0f / 60);
  scene.PointerDown({0, 0});
  EXPECT_EQ(heard, 3) << "destroyed, it is forgotten";
}

}  // namespace
