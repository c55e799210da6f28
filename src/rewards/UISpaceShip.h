#pragma once
// The space ship that crosses the play screen now and then for a non-organic player.
// Pressing it brings it home and opens the ship's cash panel; no new flight starts until
// that panel has been closed or claimed.
#include <cstdint>

#include "platform/anim/Tween.h"
#include "platform/ui/Component.h"
#include "platform/ui/Math.h"

class UIManager;
namespace tt {
class Random;
}

// The wait between two flights: a whole number of seconds, 40 to 80, drawn afresh each
// time a flight ends or the ship is pressed. It runs only for a non-organic player while
// no flight (or cash panel from one) is under way.
struct SpaceShipWait {
  float seconds = 0;

  void Set(tt::Random& random);
  // One frame: true on the frame the wait has dropped below 0, when the flight starts.
  bool Step(float dt, bool organic, bool flightUnderWay);

  static constexpr int shortest = 40;
  static constexpr int longest = 80;
};

class UISpaceShip : public tt::Behaviour {
 public:
  const char* TypeName() const override { return "UISpaceShip"; }
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // The ship's press: the flight ends, the ship goes home and the cash panel opens.
  void StopSpaceShipMove();

  bool flying() const { return flightTween != 0; }
  float wait() const { return shipWait.seconds; }
  tt::Vec2 startPosition() const { return home; }

  static constexpr float flightSeconds = 25;

 private:
  void Fly();
  void LiftAboveHud(UIManager& manager);
  void EndFlight();
  void StopFlight();
  tt::Vec2 home{};
  SpaceShipWait shipWait;
  tt::TweenId flightTween = 0;
};
