/*
 * Draws short-lived particles over a parent element: bursts that scatter under gravity, and
 * flights that travel to a target and run a callback on landing. Starting either one enables the
 * clock component, whose Update moves the particles through Advance and switches itself off again
 * when none are left. Particles and landing callbacks sit in two vectors, a flight holding the
 * index of its callback. Draw turns the live particles into a single mesh.
 */
#include "platform/ui/Effects.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"

namespace tt {

namespace {
constexpr int kCells = 4;  // the particle sheet's cells, left to right as ParticleKind
constexpr float kPi = 3.14159265f;
}  // namespace

Effects::Effects() {
  raycastTarget = false;
  // Everything is reserved up front: a running effect draws without allocating.
  particles.reserve(kCapacity);
  landings.reserve(kCapacity);
  verts.reserve(kCapacity * 4);
  indices.reserve(kCapacity * 6);
}

// The low 24 bits scaled to 0..1, both ends included. The seed must not be zero, since xorshift
// would then return zero forever.
float Effects::Rand01() {
  // An own xorshift: effects must not move the game's random numbers.
  seed ^= seed << 13;
  seed ^= seed >> 17;
  seed ^= seed << 5;
  return static_cast<float>(seed & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void Effects::Wake() {
  if (clock) clock->enabled = true;
}

// Angles are in degrees. Particles beyond kCapacity are dropped silently.
void Effects::Burst(const BurstSpec& s) {
  if (!on) return;
  for (int i = 0; i < s.count && particles.size() < kCapacity; ++i) {
    const float a = (s.angleMin + (s.angleMax - s.angleMin) * Rand01()) * kPi / 180;
    const float v = s.speedMin + (s.speedMax - s.speedMin) * Rand01();
    Particle p{};
    p.kind = s.kind;
    p.pos = s.at;
    p.vel = {std::cos(a) * v, std::sin(a) * v};
    p.gravity = s.gravity;
    p.life = s.lifeMin + (s.lifeMax - s.lifeMin) * Rand01();
    p.sizeFrom = s.sizeFrom;
    p.sizeTo = s.sizeTo;
    p.angle = 360 * Rand01();
    // Maps 0..1 to -1..1, so particles turn either way at up to s.spin.
    p.spin = s.spin * (2 * Rand01() - 1);
    // Colours repeat in order: with three of them, particle 4 takes index 1. At least one is
    // needed for the modulo.
    p.color = s.colors[static_cast<size_t>(i) % s.colors.size()];
    p.flight = false;
    p.landing = -1;
    particles.push_back(p);
  }
  Wake();
}

// When effects are off or the layer is full, the landing runs at once, so what hangs on it still
// happens without the picture.
void Effects::Fly(FlightSpec s) {
  if (!on || particles.size() >= kCapacity) {
    if (s.onLand) s.onLand();
    return;
  }
  Particle p{};
  p.kind = s.kind;
  p.from = p.pos = s.from;
  p.to = s.to;
  p.delay = s.delay;
  // Advance and Draw divide by life, so it must stay above zero.
  p.life = std::max(0.01f, s.duration);
  p.bow = s.bow;
  p.sizeFrom = s.sizeFrom;
  p.sizeTo = s.sizeTo;
  p.color = Color::White();
  p.flight = true;
  p.landing = -1;
  if (s.onLand) {
    p.landing = static_cast<int>(landings.size());
    landings.push_back(std::move(s.onLand));
  }
  particles.push_back(p);
  Wake();
}

void Effects::Clear() {
  std::vector<std::function<void()>> due;
  // Pending landings are run now, not dropped. They leave the member first, so a nested Clear
  // cannot run them twice.
  due.swap(landings);
  particles.clear();
  for (auto& f : due)
    if (f) f();
  landings.clear();
}

// Survivors are moved down to `kept`, which never passes `i`, so no unread particle is
// overwritten. The size is read again on each turn, so a flight started by a landing is advanced
// in this same pass.
void Effects::Advance(float dt) {
  if (particles.empty()) return;
  size_t kept = 0;
  for (size_t i = 0; i < particles.size(); ++i) {
    Particle p = particles[i];
    if (p.delay > 0) {
      p.delay -= dt;
      particles[kept++] = p;
      continue;
    }
    p.age += dt;
    if (p.flight) {
      const float t = std::min(1.0f, p.age / p.life);
      // Smoothstep: slow start and stop.
      const float e = t * t * (3 - 2 * t);
      const Vec2 d = p.to - p.from;
      const float len = std::max(1.0f, std::sqrt(d.x * d.x + d.y * d.y));
      const Vec2 side{-d.y / len, d.x / len};
      // A parabola that is zero at both ends and reaches bow halfway. From (0,0) to (100,0) with
      // bow 20, t = 0.5 gives e = 0.5, lift 20 and position (50,20).
      const float lift = p.bow * 4 * e * (1 - e);
      p.pos = p.from + d * e + side * lift;
    } else {
      p.vel.y += p.gravity * dt;
      p.pos = p.pos + p.vel * dt;
      p.angle += p.spin * dt;
    }
    if (p.age >= p.life) {
      if (p.landing >= 0 && landings[static_cast<size_t>(p.landing)]) {
        // Taken out before the call: a landing may start another flight.
        std::function<void()> f = std::move(landings[static_cast<size_t>(p.landing)]);
        landings[static_cast<size_t>(p.landing)] = nullptr;
        f();
      }
      continue;
    }
    particles[kept++] = p;
  }
  particles.resize(kept);
  // Flights refer to landings by index, so the list is emptied only once no particle is left.
  if (particles.empty()) landings.clear();
}

bool Effects::MixDrawState(uint64_t& hash) const {
  // Idle, the layer draws nothing and the frame can be kept; running, it changes each frame.
  MixWord(hash, 0xEFFu);
  return particles.empty();
}

void Effects::Draw(Renderer& r, const Affine& world, const Element&) {
  if (particles.empty()) return;
  const Sprite* sheet = r.GetSprite(kSheet);
  if (!sheet) return;
  verts.clear();
  indices.clear();
  for (const Particle& p : particles) {
    if (p.delay > 0) continue;
    const float t = std::min(1.0f, p.age / p.life);
    const float half = (p.sizeFrom + (p.sizeTo - p.sizeFrom) * t) / 2;
    Color c = p.color;
    // Bursts fade over their last third; flights stay solid to the end.
    if (!p.flight && t > 0.66f) c.a *= (1 - t) / 0.34f;
    const float rad = p.angle * kPi / 180, cs = std::cos(rad) * half, sn = std::sin(rad) * half;
    // One cell of the sheet's width: kind 2 spans 0.5 to 0.75.
    const float u0 = static_cast<float>(p.kind) / kCells, u1 = (static_cast<float>(p.kind) + 1) / kCells;
    const int base = static_cast<int>(verts.size());
    const Vec2 corners[4] = {{-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
    const Vec2 uvs[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
    for (int k = 0; k < 4; ++k) verts.push_back({p.pos + corners[k], c, uvs[k]});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
  }
  r.DrawMesh(sheet, world, verts, indices, color);
}

void EffectsClock::Update(float dt) {
  if (!effects) return;
  effects->Advance(dt);
  // Asleep while idle: the layer costs the frame nothing until something starts.
  if (effects->idle()) enabled = false;
}

Effects* AddEffects(Element* parent, const char* name) {
  Element* e = parent->CreateChild(name);
  e->rect.anchorMin = {0, 0};
  e->rect.anchorMax = {1, 1};
  e->rect.sizeDelta = {0, 0};
  auto* fx = e->AddComponent<Effects>();
  auto* clock = e->AddComponent<EffectsClock>();
  clock->effects = fx;
  fx->clock = clock;
  return fx;
}

}  // namespace tt
