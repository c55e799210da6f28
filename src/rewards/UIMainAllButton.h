#pragma once
// The HUD over the title and the play screen: the coin and cash balances, the buttons to
// the daily tasks, sign-in, coin redemption, PayPal cash-out and the lucky wheel with
// their badges, the countdown that gives back the wheel's free spin, the online-time
// counter of the online rewards, and up to three reward bubbles for a non-organic player.
// It is created when loading ends and stays shown for the rest of the run.
#include <cstdint>
#include <optional>
#include <vector>

#include "frame/BalanceTexts.h"
#include "frame/UIPanel.h"

class UIMainAllButton : public UIPanel, public ShowerCounters {
 public:
  const char* TypeName() const override { return "UIMainAllButton"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update(float dt) override;

  // true: the task, wheel and sign-in buttons take their play-screen places; false:
  // their title-screen places.
  void ChangeBtnPos(bool isPlaying);
  void GetTruntableNowCD();
  // Starts the online-time counter: one second later, and every second after, the timer
  // grows by one until it is past 60 hours. Running it again changes nothing.
  void OnlineTime();
  void IsOrganic();
  void RefreshBalances();
  // A reward shower to the coin or cash counter: it rises piece by piece to the record.
  void ShowerStarted(BalanceTexts::Counter which, int pieces) override;
  void ShowerLanded(BalanceTexts::Counter which, int pieces) override;
  void ShowBubble();
  void CheckOnlineRewards();

  static constexpr float turntableSeconds = 14400;
  static constexpr int32_t maxBubbles = 3;
  static constexpr float bubbleSeconds = 20;
  static constexpr int32_t onlineTimeEnd = 216000;

  float turntableCd = 0;
  int32_t bubbleCount = 0;
  float bubbleTimer = bubbleSeconds;

 private:
  void CountDown();
  void OnlineStep();
  void OpenTurntable();
  void OnBubblePress(tt::Element* bubble);
  void RefreshSignInTips();
  void RefreshTaskTips();

  tt::Element* btnDailyTask = nullptr;
  tt::Element* btnTurntable = nullptr;
  tt::Element* btnSignIn = nullptr;
  tt::Element* imgTaskTips = nullptr;
  tt::Element* imgTurntableTips = nullptr;
  tt::Element* imgSignInTips = nullptr;
  tt::Element* paypalBg = nullptr;
  tt::Element* btnCoin = nullptr;
  tt::Text* txtCoin = nullptr;
  tt::Text* txtPaypal = nullptr;
  tt::Element* bubbleParent = nullptr;
  tt::Element* bubbleTemplate = nullptr;
  std::vector<tt::Element*> bubbles;
  std::optional<BalanceTexts> balances;
  int badgeDay = 0;  // the calendar day (yyyymmdd) the sign-in badge was last worked out for
  // The sign-in panel's online-time parts, fetched once from the panel they belong to.
  tt::Watch<tt::Behaviour> onlinePartsOf;
  tt::Watch<tt::Slider> onlineSlider;
  tt::Watch<tt::Text> onlineText;
};
