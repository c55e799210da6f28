#pragma once
// The sign-in panel: the seven-day sign-in, claimed once a calendar day (five times the
// coins after a rewarded ad), and the four online-time rewards. A claim opens the receive
// popup inside the panel; its collect or ad button pays the claim, and the coins fly to
// the HUD's counter.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/UIPanel.h"

class UISignIn : public UIPanel {
 public:
  const char* TypeName() const override { return "UISignIn"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // Switches on the online rewards whose time has come. The HUD runs it every second
  // while the panel is shown.
  void SetOnlineBtnOnclick();

  static constexpr int32_t onlineRewardCount = 4;
  static constexpr int32_t dayAdMultiple = 5;

 private:
  struct DayCell {
    std::string path;
    tt::Text* txtDays = nullptr;
    tt::Text* txtCoin = nullptr;
    tt::Element* imgCheck = nullptr;
    tt::Element* imgReceived = nullptr;
    tt::Button* button = nullptr;
  };
  struct OnlineButton {
    std::string path;
    tt::Button* button = nullptr;
    tt::Element* icon = nullptr;
    tt::Element* claimed = nullptr;  // the check over a claimed gift
    bool iconPlaying = false;
  };
  // A claimed gift shows greyed under a check, apart from a gift still waiting.
  void ShowOnlineClaimed();

  void RefreshDays();
  void OnDayPress();
  void OnOnlinePress(int32_t reward);
  void ShowReceivePopup();
  void CloseReceivePopup();
  void OnCollect();
  void OnMultiples();
  // The claim is over: the coins fly in, the popup closes, a day cell shows it claimed.
  void UISignInCoinAnimation();
  void StartIcon(OnlineButton& online);
  void StopIcon(OnlineButton& online);

  std::vector<DayCell> cells;
  std::array<OnlineButton, onlineRewardCount> onlineButtons{};
  tt::Slider* timeSlider = nullptr;
  tt::Text* txtPlayingTime = nullptr;
  tt::Element* uiReceive = nullptr;
  static constexpr const char* receiveBodyPath = "UIReceive/BG";
  tt::Text* txtCoinNum = nullptr;

  // The claim the popup is open for (not saved).
  enum class ReceiveMode : int32_t { None = 0, Day = 1, Online = 2 };
  ReceiveMode receiveMode = ReceiveMode::None;
  int32_t pressedReward = -1;  // its index, and its id
  int32_t pressedRewardId = -1;
  int32_t currentDay = -1;
  // Shared with the ad's payment: set once the open claim has been paid by either button,
  // so that a second ad, or an ad that pays after a collect, pays nothing more.
  std::shared_ptr<bool> claimPaid;
};
