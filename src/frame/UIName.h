#pragma once
// Panel names: each is the template's resource name after "Prefabs/UI/" and the
// panel's class name.
//
// The spelling is kept on purpose: UILevelFailde, UIWithdarwCoin and UIWithdarwPaypal
// are the names the templates (resources/Prefabs/UI/UILevelFailde.json, ...), the
// behaviour registry, the QA scripts' paths and the SDK's analytics events go by, so a
// corrected name would open nothing. The other names the game keeps misspelt for the
// same reason (save fields, event and sound names, texts) are listed in README.md,
// "Names kept as they are spelt".
struct UIName {
  static constexpr const char* UICashBonus = "UICashBonus";
  static constexpr const char* UICoinBonus = "UICoinBonus";
  static constexpr const char* UIDailyTask = "UIDailyTask";
  static constexpr const char* UILevelUpTip = "UILevelUpTip";
  static constexpr const char* UILoading = "UILoading";
  static constexpr const char* UILogin = "UILogin";
  static constexpr const char* UIMain = "UIMain";
  static constexpr const char* UIMainAllButton = "UIMainAllButton";
  static constexpr const char* UINotice = "UINotice";
  static constexpr const char* UIPropTips = "UIPropTips";
  static constexpr const char* UIRewardAnimation = "UIRewardAnimation";
  static constexpr const char* UISetting = "UISetting";
  static constexpr const char* UISpaceShip = "UISpaceShip";
  static constexpr const char* UISpaceShipCoin = "UISpaceShipCoin";
  static constexpr const char* UISpaceShipPaypal = "UISpaceShipPaypal";
  static constexpr const char* UITips = "UITips";
  static constexpr const char* UITurntable = "UITurntable";
  static constexpr const char* UITurntableGift = "UITurntableGift";
  static constexpr const char* UITurntableProp = "UITurntableProp";
  static constexpr const char* UIWithdarwCoin = "UIWithdarwCoin";
  static constexpr const char* UIWithdarwPaypal = "UIWithdarwPaypal";
  static constexpr const char* UIPause = "UIPause";
  static constexpr const char* UILevelFailde = "UILevelFailde";
  static constexpr const char* UISignIn = "UISignIn";
  static constexpr const char* UIWithdrawalRecord = "UIWithdrawalRecord";
  static constexpr const char* UISkin = "UISkin";
  static constexpr const char* UITryOutSkin = "UITryOutSkin";
  static constexpr const char* UIOffers = "UIOffers";
  // Ours: the moment after an accepted cash-out or coin redemption.
  static constexpr const char* UICashoutDone = "UICashoutDone";

  static constexpr const char* all[] = {UICashBonus,
                                        UICoinBonus,
                                        UIDailyTask,
                                        UILevelUpTip,
                                        UILoading,
                                        UILogin,
                                        UIMain,
                                        UIMainAllButton,
                                        UINotice,
                                        UIPropTips,
                                        UIRewardAnimation,
                                        UISetting,
                                        UISpaceShip,
                                        UISpaceShipCoin,
                                        UISpaceShipPaypal,
                                        UITips,
                                        UITurntable,
                                        UITurntableGift,
                                        UITurntableProp,
                                        UIWithdarwCoin,
                                        UIWithdarwPaypal,
                                        UIPause,
                                        UILevelFailde,
                                        UISignIn,
                                        UIWithdrawalRecord,
                                        UISkin,
                                        UITryOutSkin,
                                        UIOffers,
                                        UICashoutDone};
};
