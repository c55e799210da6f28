/*
 * Carries out the lookups, button wiring, timers and show and hide animations that panels share.
 * Services come from the panel itself or the nearest panel above that has some, and are looked up
 * afresh at each use. Closing runs through ShrinkOut, whose completion hides or destroys the
 * panel; isClosing marks that stretch, and GrowIn, GrowInParts and CallOffClose can end it early.
 */
#include "frame/UIPanel.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "frame/AudioController.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"

tt::Element* UIPanel::Find(std::string_view path) const {
  tt::Element* e = element()->Find(path);
  if (!e) throw std::runtime_error(std::string(TypeName()) + ": no element \"" + std::string(path) + "\"");
  return e;
}

std::string UIPanel::KindName(const std::type_info& kind) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free must release it; if it fails, the raw
  // type name is returned instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : kind.name();
}

void UIPanel::UseServices(const PanelServices& given) { services = given; }

const PanelServices& UIPanel::Services() const {
  if (services) return *services;
  return ServicesAt(element()->parent());
}

// The walk starts at element itself and passes over panels that were handed no services, so
// Services can begin at the parent once its own are known to be empty.
const PanelServices& UIPanel::ServicesAt(const tt::Element* element) {
  for (const tt::Element* e = element; e; e = e->parent())
    for (const auto& component : e->allComponents())
      if (const auto* panel = dynamic_cast<const UIPanel*>(component.get()); panel && panel->services)
        return *panel->services;
  static const PanelServices none;
  return none;
}

void UIPanel::PlayButtonSound() const {
  if (AudioController* audio = Services().audio) audio->SetPlaySource(AudioSourceType::UniversalButtonSound);
}

tt::Button* UIPanel::OnClick(std::string_view path, std::function<void()> action, ClickSound sound) {
  return OnClick(Part<tt::Button>(path), std::move(action), sound);
}

tt::Button* UIPanel::OnClick(tt::Button* button, std::function<void()> action, ClickSound sound) {
  if (sound == ClickSound::Button) {
    button->onClick.AddListener([button, action = std::move(action)] {
      // Looked up at the press, not at the wiring, so services handed over in between still count.
      if (AudioController* audio = ServicesAt(button->element()).audio)
        audio->SetPlaySource(AudioSourceType::UniversalButtonSound);
      if (action) action();
    });
  } else {
    button->onClick.AddListener([action = std::move(action)] {
      if (action) action();
    });
  }
  return button;
}

void UIPanel::Every(std::string name, float interval, std::function<void()> fn, int count) {
  element()->scene()->sequences().Repeat(this, std::move(name), interval, std::move(fn), count);
}

void UIPanel::After(std::string name, float seconds, std::function<void()> fn) {
  element()->scene()->sequences().Wait(this, std::move(name), seconds, std::move(fn));
}

void UIPanel::StopTimer(const std::string& name) { element()->scene()->sequences().Stop(this, name); }

bool UIPanel::TimerRunning(const std::string& name) const {
  return element()->scene()->sequences().IsRunning(this, name);
}

void UIPanel::GrowIn(std::string_view bodyPath, std::optional<float> seconds) {
  isClosing = false;
  tt::Element* bg = Find(bodyPath);
  auto& tweens = element()->scene()->tweens();
  tweens.Kill(bg, false);
  bg->localScale = {0, 0};
  tweens.Scale(bg, {1, 1}, seconds.value_or(Services().animatorTime)).SetEase(tt::Ease::OutBack);
}

void UIPanel::GrowInParts(std::initializer_list<std::string_view> paths, std::optional<float> seconds) {
  isClosing = false;
  // Their places at rest are taken once: a second showing may come while they still grow.
  if (partsAtRest.empty())
    for (std::string_view path : paths) {
      tt::Element* part = Find(path);
      partsAtRest.push_back({part, part->rect.anchoredPosition, part->localScale});
    }
  // With a part at local x 150 and anchoredPosition x 50, anchor is 100. At k = 0.5 the new
  // anchoredPosition is (100 + 50) * 0.5 - 100 = -25, which puts the part at local x 75, halfway
  // to the centre; at k = 0 it is -100, the centre itself. OutBack runs k slightly past 1 before
  // it settles.
  auto place = [rest = partsAtRest](float k) {
    for (const PartAtRest& p : rest) {
      // The part's place from the root's centre, shrunk by k, through its own anchors.
      const tt::Vec2 anchor = p.part->LocalPosition() - p.part->rect.anchoredPosition;
      p.part->rect.anchoredPosition = (anchor + p.anchoredPosition) * k - anchor;
      p.part->localScale = p.scale * k;
    }
  };
  auto& tweens = element()->scene()->tweens();
  tweens.Kill(element(), false);
  place(0);
  tweens.Value(element(), 0, 1, seconds.value_or(Services().animatorTime), place)
      .SetEase(tt::Ease::OutBack)
      .BoundTo(*this)
      .OnComplete([rest = partsAtRest] {
        for (const PartAtRest& p : rest) {
          p.part->rect.anchoredPosition = p.anchoredPosition;
          p.part->localScale = p.scale;
        }
      });
}

void UIPanel::ShrinkOut(std::function<void()> done, std::string_view bodyPath, std::optional<float> seconds) {
  tt::Element* bg = Find(bodyPath);
  auto& tweens = element()->scene()->tweens();
  tweens.Kill(bg, false);
  // Filled in here because a default argument cannot capture this.
  if (!done) done = [this] { Hide(); };
  tweens.Scale(bg, {0, 0}, seconds.value_or(Services().animatorTime))
      .SetEase(tt::Ease::InQuad)
      .BoundTo(*this)
      .OnComplete(std::move(done));
}

void UIPanel::Close() {
  if (isClosing) return;
  isClosing = true;
  closingBody = Find("BG");
  ShrinkOut([this] {
    // Cleared before hiding because the panel lives on and must accept another Close once it is
    // shown again. CloseAndDestroy leaves it set, as the panel is going away.
    isClosing = false;
    Hide();
  });
}

void UIPanel::CloseAndDestroy() {
  if (isClosing) return;
  isClosing = true;
  closingBody = Find("BG");
  ShrinkOut([this] { element()->Destroy(); });
}

void UIPanel::CallOffClose() {
  if (!isClosing) return;
  isClosing = false;
  // The shrink has to stop before the scale is set, or its next step would overwrite the full size
  // and its end would still hide or destroy the panel.
  element()->scene()->tweens().Kill(closingBody, false);
  closingBody->localScale = {1, 1};
  Hide();
}

// ---- Reaching beyond the panel

bool UIPanel::TryOpenUI(std::string_view name, std::string_view openedBy,
                        const std::function<bool(std::string_view)>& open) {
  if (!open) {
    tt::log::Error("{}: cannot open {}: no panel manager", openedBy, name);
    return false;
  }
  try {
    return open(name);
  } catch (const std::exception& e) {
    tt::log::Error("{}: cannot open {}: {}", openedBy, name, e.what());
    return false;
  }
}

PanelTweens UIPanel::Tweens() { return PanelTweens(element()->scene()->tweens(), *this); }

tt::Effects* UIPanel::EffectsLayer() {
  if (!effects) effects = tt::AddEffects(element());
  // Repeated on each call, since children added after the layer was made would otherwise draw over
  // it.
  effects->element()->SetAsLastSibling();
  const bool* on = Services().effectsOn;
  // A null switch counts as on. The value is copied at each call, so a changed switch reaches the
  // layer the next time it is asked for.
  effects->on = !on || *on;
  return effects;
}

tt::Vec2 UIPanel::EffectsPoint(tt::Vec2 world) {
  return EffectsLayer()->element()->WorldMatrix().Inverse().Apply(world);
}
