#include "rewards/UIMainAllButton.h"

#include <exception>
#include <string>

#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/BalanceTexts.h"
#include "frame/DataPath.h"
#include "frame/EventName.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/core/Calendar.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"
#include "rewards/SignInRules.h"
#include "rewards/UISignIn.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void UIMainAllButton::Awake() {
  btnDailyTask = Find("BtnDailyTask");
  imgTaskTips = Find("BtnDailyTask/ImgTaskTips");
  btnTurntable = Find("BtnTurntable");
  imgTurntableTips = Find("BtnTurntable/ImgTurntableTips");
  btnSignIn = Find("BtnSignIn");
  imgSignInTips = Find("BtnSignIn/ImgSignInTips");
  paypalBg = Find("PaypalBg");
  btnCoin = Find("CoinBg/BtnCoin");
  txtCoin = Part<tt::Text>("CoinBg/txtCoin");
  txtPaypal = Part<tt::Text>("PaypalBg/txtPaypal");
  balances.emplace(*txtCoin, txtPaypal, BalanceTexts::CashDigits::ByBalance);
  bubbleParent = Find("trsBubbleParent");
  bubbleTemplate = Find("trsBubbleParent/btnBubble");
  for (const char* path :
       {"trsUpDailyTask", "trsUpTurntable", "trsUpSignIn", "trsDownDailyTask", "trsDownTurntable", "trsDownSignIn"})
    Find(path);
  bubbleTemplate->SetActive(false);
}

void UIMainAllButton::OnEnable() {
  RefreshTaskTips();
  GetTruntableNowCD();
}

void UIMainAllButton::Start() {
  Listen(EventName::IsOrganic, [this] {
    IsOrganic();
    const PlayerData& player = DataManager::Instance().playerData;
    if (!player.isOrganic && player.isFirstLogin) TryOpenUI(UIName::UINotice);
  });
  Listen(EventName::OnTurntableTipsChange, [this](bool show) { imgTurntableTips->SetActive(show); });
  Listen(EventName::OnTaskTipsChange, [this] { RefreshTaskTips(); });
  Listen(EventName::OnPlayerDataChange, [this] { RefreshBalances(); });
  Listen(EventName::GetTruntableNowCD, [this] { GetTruntableNowCD(); });
  Listen(EventName::OnSignInTipsChange, [this](bool) { RefreshSignInTips(); });
  Listen(EventName::OnOnlineSignInTipsChange, [this] { RefreshSignInTips(); });
  IsOrganic();
  RefreshTaskTips();
  RefreshSignInTips();
  EventManager::DispatchEvent(EventName::OnTurntableTipsChange, DataManager::Instance().playerData.truntableTimes > 0);

  OnClick("BtnDailyTask", [this] { TryOpenUI(UIName::UIDailyTask); });
  OnClick("BtnSignIn", [this] { TryOpenUI(UIName::UISignIn); });
  OnClick("CoinBg/BtnCoin", [this] {
    TryOpenUI(UIName::UIWithdarwCoin);
    PlayerData& player = DataManager::Instance().playerData;
    if (player.isFirstReceiveCoin) {
      player.isFirstReceiveCoin = false;
      SaveData::SavePlayerData();
    }
  });
  OnClick("PaypalBg/BtnPaypal", [this] {
    TryOpenUI(UIName::UIWithdarwPaypal);
    PlayerData& player = DataManager::Instance().playerData;
    if (player.isFirstReceivePaypal) {
      player.isFirstReceivePaypal = false;
      SaveData::SavePlayerData();
    }
  });
  OnClick("BtnTurntable", [this] { OpenTurntable(); });
  // The online rewards count the time the game is played from the moment the HUD is up.
  OnlineTime();
}

void UIMainAllButton::ChangeBtnPos(bool isPlaying) {
  const char* side = isPlaying ? "trsUp" : "trsDown";
  btnDailyTask->SetLocalPosition(Find(std::string(side) + "DailyTask")->LocalPosition());
  btnTurntable->SetLocalPosition(Find(std::string(side) + "Turntable")->LocalPosition());
  btnSignIn->SetLocalPosition(Find(std::string(side) + "SignIn")->LocalPosition());
}

void UIMainAllButton::RefreshTaskTips() { imgTaskTips->SetActive(DataManager::Instance().GetTaskCanReceive()); }

void UIMainAllButton::RefreshSignInTips() {
  // Today's sign-in or an online reward waits to be claimed.
  imgSignInTips->SetActive(DataManager::Instance().GetOnlineRewardCanReceive());
}

void UIMainAllButton::IsOrganic() {
  const bool organic = DataManager::Instance().playerData.isOrganic;
  paypalBg->SetActive(!organic);
  btnCoin->SetActive(!organic);
  RefreshBalances();
}

void UIMainAllButton::RefreshBalances() {
  balances->CountTo(DataManager::Instance().playerData);
  SaveData::SavePlayerData();
}

void UIMainAllButton::ShowerStarted(BalanceTexts::Counter which, int pieces) { balances->Hold(which, pieces); }

void UIMainAllButton::ShowerLanded(BalanceTexts::Counter which, int pieces) {
  // Looks only: the record was paid by whoever started the fly-in; the text follows it.
  balances->Land(which, pieces, DataManager::Instance().playerData);
}

void UIMainAllButton::GetTruntableNowCD() {
  DataManager& data = DataManager::Instance();
  PlayerData& player = data.playerData;
  if (player.truntableTimes > 0) {
    // Free spins never pile up.
    if (player.truntableTimes > 1) tt::log::Info("{} free wheel spins held; one is kept", player.truntableTimes);
    player.truntableTimes = 1;
    StopTimer("CountDown");
    return;
  }
  const tt::DateTime now = tt::Calendar::Now();
  if (data.dtCDTime.year <= 1) {
    // No play yet this run: the countdown counts from now, so a restart never hands out
    // a free spin.
    data.dtCDTime = now;
  }
  const long long elapsed = tt::Calendar::ToSeconds(now) - tt::Calendar::ToSeconds(data.dtCDTime);
  if (elapsed < 0)
    tt::log::Warn("the wheel countdown's stamp lies {} s ahead of the clock; it counts the full time", -elapsed);
  turntableCd = turntableSeconds - static_cast<float>(elapsed < 0 ? 0 : elapsed);
  StopTimer("CountDown");
  CountDown();
  if (player.truntableTimes == 0) Every("CountDown", 1.0f, [this] { CountDown(); });
}

void UIMainAllButton::CountDown() {
  if (turntableCd > 0) {
    turntableCd -= 1;
    return;
  }
  StopTimer("CountDown");
  DataManager& data = DataManager::Instance();
  data.dtCDTime = tt::Calendar::Now();
  data.playerData.truntableTimes = 1;
  EventManager::DispatchEvent(EventName::OnTurntableTipsChange, true);
  EventManager::DispatchEvent(EventName::OnTurntableImgPlayChange, false);
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  GetTruntableNowCD();
}

void UIMainAllButton::OnlineTime() {
  if (TimerRunning("OnlineTime")) return;
  if (DataManager::Instance().playerData.curOnlineRewardTimer > onlineTimeEnd) return;
  Every("OnlineTime", 1.0f, [this] { OnlineStep(); });
}

void UIMainAllButton::OnlineStep() {
  PlayerData& player = DataManager::Instance().playerData;
  if (player.curOnlineRewardTimer < 0) {
    tt::log::Warn("online timer {} is negative; it counts again from 0", player.curOnlineRewardTimer);
    player.curOnlineRewardTimer = 0;
  }
  player.curOnlineRewardTimer += 1;
  UIManager& manager = UIManager::Instance();
  // The sign-in panel is looked up without being opened: a panel the player has closed
  // stays closed, and one shown stays where it is in front of the others.
  if (manager.GetUIActive(UIName::UISignIn)) {
    if (auto* signIn = dynamic_cast<UISignIn*>(manager.FindUI(UIName::UISignIn))) {
      if (onlinePartsOf.get() != signIn) {
        onlinePartsOf = signIn;
        tt::Element* slider = signIn->element()->Find("OnlineRewards/TimeSlider");
        onlineSlider = slider ? slider->Get<tt::Slider>() : nullptr;
        tt::Element* text = signIn->element()->Find("OnlineRewards/PlayingTime/txtPlayingTime");
        onlineText = text ? text->Get<tt::Text>() : nullptr;
      }
      if (onlineSlider) onlineSlider->SetValue(static_cast<float>(player.curOnlineRewardTimer));
      if (onlineText) onlineText->SetText(signin::PlayingTimeText(player.curOnlineRewardTimer));
      signIn->SetOnlineBtnOnclick();
    }
  }
  CheckOnlineRewards();
  if (player.curOnlineRewardTimer > onlineTimeEnd) StopTimer("OnlineTime");
}

void UIMainAllButton::CheckOnlineRewards() {
  DataManager& data = DataManager::Instance();
  const int32_t timer = data.playerData.curOnlineRewardTimer;
  for (size_t i = 0; i < data.allOnlineRewardInfo.size() && i < 4; ++i) {
    const OnlineRewardInfo& reward = data.allOnlineRewardInfo[i];
    if (reward.state == OnlineRewardState::Waiting && reward.targetTime < timer) {
      data.OnlineProgressChange(static_cast<int32_t>(i));
      EventManager::DispatchEvent(EventName::OnOnlineSignInTipsChange);
    } else if (reward.state == OnlineRewardState::Claimable) {
      EventManager::DispatchEvent(EventName::OnOnlineSignInTipsChange);
    }
  }
}

void UIMainAllButton::OpenTurntable() {
  UIManager& manager = UIManager::Instance();
  if (tt::Behaviour* wheel = manager.uiTurntable.get()) {
    wheel->element()->SetParent(element());
    wheel->element()->SetActive(true);
    wheel->element()->SetAsLastSibling();
    return;
  }
  try {
    std::string path = DataPath::UIPath;
    path += UIName::UITurntable;
    tt::Element* wheel = element()->AddChild(tt::Instantiate(path));
    wheel->SetActive(true);
    wheel->SetAsLastSibling();
  } catch (const std::exception& e) {
    tt::log::Error("the HUD could not open the wheel: {}", e.what());
  }
}

void UIMainAllButton::Update(float dt) {
  // A new day opens a new sign-in: the badge says so even when no panel has been opened
  // since midnight.
  const tt::DateTime now = tt::Calendar::Now();
  if (const int day = now.year * 10000 + now.month * 100 + now.day; day != badgeDay) {
    badgeDay = day;
    RefreshSignInTips();
  }
  if (DataManager::Instance().playerData.isOrganic || bubbleCount >= maxBubbles) return;
  if (bubbleTimer <= 0) {
    bubbleTimer = bubbleSeconds;
    ShowBubble();
  }
  bubbleTimer -= dt;
}

void UIMainAllButton::ShowBubble() {
  tt::Random& random = tt::Random::Global();
  tt::Element* bubble = nullptr;
  if (bubbles.size() < static_cast<size_t>(maxBubbles)) {
    bubble = bubbleParent->AddChild(tt::InstantiateRow(*bubbleTemplate));
    bubble->SetName("btnBubble" + std::to_string(bubbles.size()));
    bubble->SetActive(true);
    if (auto* button = bubble->Get<tt::Button>()) OnClick(button, [this, bubble] { OnBubblePress(bubble); });
    bubbles.push_back(bubble);
  } else {
    for (tt::Element* hidden : bubbles) {
      if (hidden->activeSelf()) continue;
      bubble = hidden;
      break;
    }
    if (!bubble) return;
    bubble->SetActive(true);
  }
  bubble->SetLocalPosition({static_cast<float>(random.Range(-180, 180)), static_cast<float>(random.Range(-35, 35))});
  bubbleCount += 1;
}

void UIMainAllButton::OnBubblePress(tt::Element* bubble) {
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickBubble, "1");
  AdGates::RewardedAd(*this,
                      {.ready =
                           [this, bubble] {
                             bubble->SetActive(false);
                             bubbleCount -= 1;
                           },
                       .pay =
                           [] {
                             QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::BubbleShowAdsSuccess, "1");
                             EventManager::MainThreadDispatchEvent(EventName::GetSpaceShipPaypalReward);
                           }},
                      {.buttonSound = false});
}
