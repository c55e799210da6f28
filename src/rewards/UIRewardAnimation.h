#pragma once
// The reward fly-in: a reward icon (coins, cash or one of the three props) flies from the
// middle of the screen to the counter that receives it, shrinking on the way, with a sound
// for coins and cash, and a shower of coins or notes along with it. Callers fetch the
// panel by name (which creates and shows it) and then
// call SetIconId; the panel hides itself at the end of each flight.
#include <cstdint>
#include <optional>

#include "frame/AudioSourceType.h"
#include "frame/UIPanel.h"

// What a fly-in icon id stands for: 1 coins, 2 cash, 3 to 5 the props Refresh, Prompt and
// Return (their catalogue ids plus 2); any other id flies the coin icon without a sound.
struct RewardFlyIn {
  const char* iconName;
  const char* anchorPath;
  std::optional<AudioSourceType> arrivalSound;
};
RewardFlyIn RewardFlyInFor(int32_t iconId);

class UIRewardAnimation : public UIPanel {
 public:
  const char* TypeName() const override { return "UIRewardAnimation"; }
  void Awake() override;
  void OnEnable() override;
  // Plays the fly-in for the icon id.
  void SetIconId(int32_t iconId);

  static constexpr float flightSeconds = 1;
  static constexpr int showerPieces = 10;

 private:
  // Coins (or notes for cash) arcing from the middle to the counter beside the icon.
  void Shower(tt::ParticleKind kind, const char* anchorPath);
  tt::Image* imgRewardIcon = nullptr;
  tt::Vec2 startPosition{};
};
