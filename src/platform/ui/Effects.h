#pragma once
// The effects layer: bursts of sparks and confetti and sprites that fly along an arc to
// a point, all drawn from one particle sheet (Image/Effects/particles) in one batch. It
// lives on an element of the panel that starts it, so its particles die with the panel;
// the frame clock moves them (EffectsClock, on the same element). Idle, it draws nothing
// and its clock sleeps. Effects are looks only: they draw no random number of the game's
// and change no game state; a flight's landing callback is for looks as well (a counter
// that counts up), never for what the player is owed.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/ui/Component.h"
#include "platform/ui/Math.h"

namespace tt {

class Element;
class EffectsClock;
class Effects;
// Makes an effects layer on a new last child of parent, covering it, and its clock.
Effects* AddEffects(Element* parent, const char* name = "Effects");

enum class ParticleKind : uint8_t { Spark, Coin, Note, Confetti };

// A burst: count particles thrown out from at (the layer's local space).
struct BurstSpec {
  ParticleKind kind = ParticleKind::Spark;
  int count = 12;
  Vec2 at{};
  float speedMin = 300, speedMax = 700;  // canvas units per second
  float angleMin = 0, angleMax = 360;    // degrees, counter-clockwise from +x
  float gravity = -900;                  // canvas units per second squared (y up)
  float lifeMin = 0.35f, lifeMax = 0.6f;
  float sizeFrom = 48, sizeTo = 8;
  float spin = 0;  // most degrees per second either way
  std::array<Color, 4> colors{Color::White(), Color::White(), Color::White(), Color::White()};
};

// The confetti of a celebration: paper in four party colours that tumbles and falls. The
// caller sets where, how many, how fast, which way and how long.
inline BurstSpec PartyConfetti() {
  BurstSpec confetti;
  confetti.kind = ParticleKind::Confetti;
  confetti.gravity = -1500;
  confetti.sizeFrom = 34;
  confetti.sizeTo = 22;
  confetti.spin = 720;
  confetti.colors = {Color{1, 0.36f, 0.42f, 1}, Color{1, 0.82f, 0.25f, 1}, Color{0.25f, 0.76f, 0.95f, 1},
                     Color{0.48f, 0.83f, 0.54f, 1}};
  return confetti;
}

// A flight: one sprite from `from` to `to` (local space) along an arc bowed sideways by
// bow, after delay; onLand runs when it arrives (or at once when the layer is cleared).
struct FlightSpec {
  ParticleKind kind = ParticleKind::Coin;
  Vec2 from{}, to{};
  float delay = 0, duration = 0.7f;
  float bow = 200;
  float sizeFrom = 72, sizeTo = 44;
  std::function<void()> onLand;
};

class Effects : public Graphic {
 public:
  static constexpr int kCapacity = 256;
  static constexpr const char* kSheet = "Image/Effects/particles";
  Effects();
  const char* TypeName() const override { return "Effects"; }
  void Draw(Renderer& r, const Affine& world, const Element& e) override;
  bool MixDrawState(uint64_t& hash) const override;

  void Burst(const BurstSpec& spec);
  void Fly(FlightSpec spec);
  // Drops every particle; flights still in the air land at once.
  void Clear();
  void Advance(float dt);
  bool idle() const { return particles.empty(); }
  size_t live() const { return particles.size(); }

  // Off: bursts are dropped and flights land at once (players who prefer less motion).
  bool on = true;

 private:
  friend class EffectsClock;
  friend Effects* AddEffects(Element* parent, const char* name);
  struct Particle {
    ParticleKind kind;
    Vec2 pos, vel, from, to;
    float gravity, age, life, delay, sizeFrom, sizeTo, angle, spin, bow;
    Color color;
    bool flight;
    int landing;  // index into landings, or -1
  };
  float Rand01();
  void Wake();
  std::vector<Particle> particles;
  std::vector<std::function<void()>> landings;
  std::vector<MeshVertex> verts;
  std::vector<int> indices;
  uint32_t seed = 0x9E3779B9u;
  EffectsClock* clock = nullptr;
};

// Moves the element's Effects on every frame while they have particles.
class EffectsClock : public Behaviour {
 public:
  const char* TypeName() const override { return "EffectsClock"; }
  void Update(float dt) override;
  // Wakes for the next showing: asleep, the element's showing would pass the clock by.
  void OnDisable() override { enabled = true; }
  Effects* effects = nullptr;
};

}  // namespace tt
