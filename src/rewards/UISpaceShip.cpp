#include "rewards/UISpaceShip.h"

#include <exception>
#include <random>

#include "data/DataManager.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "frame/UIPanel.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/ui/Element.h"
#include "platform/ui/Scene.h"

namespace {

// The ship's own draws, seeded from a copy of the game's random source: the same seed
// replays the same flights, and the ship takes no draw from the deals of the levels.
tt::Random& ShipRandom() {
  static tt::Random random([] {
    std::mt19937_64 copy = tt::Random::Global().Engine();
    return copy();
  }());
  return random;
}

}  // namespace

void SpaceShipWait::Set(tt::Random& random) { seconds = static_cast<float>(random.Range(shortest, longest + 1)); }

bool SpaceShipWait::Step(float dt, bool organic, bool flightUnderWay) {
  if (organic || flightUnderWay) return false;
  if (seconds >= 0) seconds -= dt;
  return seconds < 0;
}

void UISpaceShip::Start() {
  home = element()->LocalPosition();
  shipWait.Set(ShipRandom());
}

void UISpaceShip::Update(float dt) {
  UIManager* manager = UIManager::TryInstance();
  if (!manager) return;
  LiftAboveHud(*manager);
  const bool organic = DataManager::Instance().playerData.isOrganic;
  if (!shipWait.Step(dt, organic, manager->isCanSpaceShipMove)) return;
  manager->isCanSpaceShipMove = true;
  // The flag was cleared while the ship was still out (a cash panel opened by a bubble
  // and closed mid-flight): the flight goes on rather than starting over at 25 seconds.
  if (!flying()) Fly();
}

void UISpaceShip::Fly() {
  tt::log::Debug("space ship takes off, {} seconds across", flightSeconds);
  element()->SetAsLastSibling();
  const tt::Vec2 to{-home.x, element()->LocalPosition().y};
  flightTween = element()
                    ->scene()
                    ->tweens()
                    .MoveLocal(element(), to, flightSeconds)
                    .SetEase(tt::Ease::Linear)
                    .OnComplete([this] { EndFlight(); })
                    .id();
}

// The HUD's balance pills lie across the ship's way, and the HUD is shown over the play
// screen: while it is the panel shown next above the play screen, the ship is drawn, and
// pressed, above it. A panel shown over both (pause, prizes, the ship's own) still
// covers the ship, and the ship stays in the play screen and goes with it.
void UISpaceShip::LiftAboveHud(UIManager& manager) {
  tt::Element* panels = manager.element();
  tt::Element* screen = element();
  while (screen && screen->parent() != panels) screen = screen->parent();
  tt::Element* above = nullptr;
  if (screen) {
    tt::Behaviour* hud = manager.FindUI(UIName::UIMainAllButton);
    for (size_t i = static_cast<size_t>(screen->SiblingIndex()) + 1; i < panels->childCount(); ++i) {
      tt::Element* next = panels->child(i);
      if (!next->activeSelf() || next->isDestroyed()) continue;
      if (hud && next == hud->element()) above = next;
      break;
    }
  }
  tt::Scene* scene = element()->scene();
  if (scene->DrawnAbove(element()) != above) scene->DrawAbove(element(), above);
}

void UISpaceShip::EndFlight() {
  flightTween = 0;
  element()->SetLocalPosition(home);
  shipWait.Set(ShipRandom());
  if (UIManager* manager = UIManager::TryInstance()) manager->isCanSpaceShipMove = false;
}

void UISpaceShip::StopFlight() {
  if (flightTween == 0) return;
  if (tt::Scene* scene = element()->scene()) scene->tweens().Kill(flightTween);
  flightTween = 0;
}

void UISpaceShip::StopSpaceShipMove() {
  StopFlight();
  element()->SetLocalPosition(home);
  shipWait.Set(ShipRandom());
  // The flag stays as it is: the cash panel clears it when it closes.
  UIManager::TryOpenUI(UIName::UISpaceShipPaypal, "the space ship");
}

// The play screen goes with its ship: a flight under way must not leave the next play
// screen's ship waiting for ever.
void UISpaceShip::OnDestroy() {
  if (!flying()) return;
  flightTween = 0;
  if (UIManager* manager = UIManager::TryInstance()) manager->isCanSpaceShipMove = false;
}
