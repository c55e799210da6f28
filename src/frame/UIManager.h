#pragma once
// The panel manager: the root under which every panel lives. It creates panels from
// their templates by name, keeps them in a registry, shows, hides and destroys them and
// keeps the newest shown on top; it owns the objects all panels share and drains the
// event bus's queue once a frame.
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "frame/UIName.h"

#include "frame/AudioController.h"
#include "platform/ui/Component.h"

// Panels that the manager calls by operation; the panels implement these so the manager
// needs no knowledge of them.
class TipsPanel {
 public:
  virtual ~TipsPanel() = default;
  virtual void SetTips(const std::string& text) = 0;
};
class PropTipsPanel {
 public:
  virtual ~PropTipsPanel() = default;
  virtual void SetData(int propId) = 0;
};
class OffersRewardPanel {
 public:
  virtual ~OffersRewardPanel() = default;
  virtual void OnReceiveOffersReward(int32_t coins) = 0;
};

class UIManager : public tt::Behaviour {
 public:
  const char* TypeName() const override { return "UIManager"; }
  UIManager();
  ~UIManager() override;

  // The single panel manager. The first one made is kept; any other is destroyed with
  // its tree when Instance is first asked for.
  static UIManager& Instance();
  static UIManager* TryInstance();
  // A panel manager on a new child "UIManager" of parent, stretched over it, its sound
  // player wired before its creation step runs.
  static UIManager* CreateUnder(tt::Element* parent, AudioController* audioController);

  // Shows the panel on top, creating it from its template the first time. A template that
  // is missing or names no panel object is a programming error (thrown); a panel whose
  // creation or first show throws is logged and removed, and nothing is opened.
  void OpenUI(std::string_view name);
  // Has the panel's pictures decoded ahead, off the frame (where pictures are decoded ahead).
  static void DecodeAhead(std::string_view name);
  // The panel's object, opened first; throws when it cannot be opened.
  tt::Behaviour* GetUIComponent(std::string_view name);
  template <typename T>
  T* GetUIComponent(std::string_view name) {
    auto* panel = dynamic_cast<T*>(GetUIComponent(name));
    if (!panel) throw std::runtime_error("panel " + std::string(name) + " is not of the class asked for");
    return panel;
  }
  // The panel's object if it exists now (shown or hidden), else nullptr; opens nothing.
  tt::Behaviour* FindUI(std::string_view name) const;
  bool GetUIIsOpened(std::string_view name) const;
  // Opens a panel for code that is no panel or outlives the one that asked (the log
  // line of a failure names openedBy); see UIPanel::TryOpenUI.
  static bool TryOpenUI(std::string_view name, std::string_view openedBy);
  bool GetUIActive(std::string_view name) const;
  void CloseUI(std::string_view name, bool destroy);
  void ShowTips(const std::string& text);
  void ShowPropTips(int propId);

  // The registry: panels by name. An entry whose panel has been destroyed, by CloseUI or
  // by the panel itself, counts as absent and goes at the next look-up.
  std::map<std::string, tt::Watch<tt::Behaviour>, std::less<>> uis;
  AudioController* audioController = nullptr;
  tt::Watch<TipsPanel> uiTips;
  tt::Watch<tt::Behaviour> uiTurntable;
  tt::Watch<PropTipsPanel> uiPropTips;
  bool isCanSpaceShipMove = false;
  float animatorTime = 0.3f;
  // The celebration effects play: what the panels read. It follows the player's switch
  // on the settings panel (kept in the data folder, data/GameSettings.h) unless
  // --no-effects turned the effects off for the whole run, which wins.
  bool effectsOn = true;
  bool effectsSwitch = true;
  bool effectsOffForRun = false;
  void SetEffectsSwitch(bool on) {
    effectsSwitch = on;
    effectsOn = effectsSwitch && !effectsOffForRun;
  }
  void TurnEffectsOffForRun() {
    effectsOffForRun = true;
    effectsOn = false;
  }
  int32_t offerCoinTotal = 0;

  // The frame loop's pump of the event bus: at most five queued names a frame.
  void FrameStep();

  // Lifecycle: creation starts the SDK; the first frame starts the music and listens
  // for offer rewards.
  void Awake() override;
  void Start() override;

  // Set by the scene: what creation and the first frame call beyond the panel work
  // (starting the SDK), so tests can build a manager without one.
  static inline std::function<void()> onCreated;

 private:
  tt::Behaviour* Alive(std::string_view name) const;
  void OnOpenOffersReward();
};
