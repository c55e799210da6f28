#pragma once
// One tile object: the dealt tile it shows (face, covered look, reward badges), its button,
// and its press feedback. The play screen moves it between the board, the tray and the pool.
#include <functional>
#include <string>
#include <vector>

#include "data/LevelData.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Component.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Math.h"
#include "platform/ui/Widgets.h"

class ItemCube : public tt::Behaviour {
 public:
  const char* TypeName() const override { return "ItemCube"; }
  void Awake() override;
  void Start() override;

  // A fresh empty tile: covered and not tappable.
  void Init();
  void SetCardInfo(const CubeInfo& info);
  void SetPositiveSprite();
  void SetBackActive(bool active);
  void SetBtnInteractable(bool interactable);
  bool Interactable() const { return BtnPositive->interactable; }
  void ReceiveReward();
  void OnPositiveClick();

  // Moves the tile (local position in its parent) over seconds, then runs done. A new move
  // takes the tile over from one still running, whose done still comes at its own time:
  // a tray move ends 0.5 seconds after its tap even when a later tap slides the tile on.
  void MoveTo(tt::Vec2 target, float seconds, std::function<void()> done = nullptr,
              const tt::Component* boundTo = nullptr);
  // Stops the tile's animations without running their ends (the tile goes to the pool).
  void StopMotion();
  bool Moving() const;

  // The face sprite of a kind in a skin.
  static std::string FacePath(int32_t skinId, int32_t kind);

  CubeInfo ci;
  CubeData slot;
  tt::Button* BtnPositive = nullptr;
  tt::Image* ImgBack = nullptr;
  tt::Image* imgRewadCoin = nullptr;
  tt::Image* imgRewadPaypal = nullptr;

 private:
  tt::Tweens& TweensOf() const;
  tt::TweenId moveTween = 0;
  std::vector<tt::TweenId> moveEnds;  // the timers of the moves' ends still to come
  bool wired = false;
};
