/*
 * Names the reward panels and rows that templates can create. A new entry needs its class header
 * included above as well as its line in the function. BonusPanel has no entry because it is
 * abstract: only a class that fills in its virtual methods can be created.
 */
#include "rewards/RewardsBehaviours.h"

#include "platform/ui/Template.h"
#include "rewards/ItemDailyTask.h"
#include "rewards/UIBtnBubble.h"
#include "rewards/UICashBonus.h"
#include "rewards/UICoinBonus.h"
#include "rewards/UIDailyTask.h"
#include "rewards/UIMainAllButton.h"
#include "rewards/UIRewardAnimation.h"
#include "rewards/UISignIn.h"
#include "rewards/UISpaceShip.h"
#include "rewards/UISpaceShipCoin.h"
#include "rewards/UISpaceShipPaypal.h"
#include "rewards/UITurntable.h"
#include "rewards/UITurntableGift.h"
#include "rewards/UITurntableProp.h"

void RegisterRewardsBehaviours() {
  TT_REGISTER_BEHAVIOUR(UISpaceShip);
  TT_REGISTER_BEHAVIOUR(UISpaceShipCoin);
  TT_REGISTER_BEHAVIOUR(UISpaceShipPaypal);
  TT_REGISTER_BEHAVIOUR(UISignIn);
  TT_REGISTER_BEHAVIOUR(UIDailyTask);
  // A row inside the daily tasks panel, registered in the same way as a whole panel.
  TT_REGISTER_BEHAVIOUR(ItemDailyTask);
  TT_REGISTER_BEHAVIOUR(UIRewardAnimation);
  TT_REGISTER_BEHAVIOUR(UITurntable);
  TT_REGISTER_BEHAVIOUR(UITurntableGift);
  TT_REGISTER_BEHAVIOUR(UITurntableProp);
  TT_REGISTER_BEHAVIOUR(UICashBonus);
  TT_REGISTER_BEHAVIOUR(UICoinBonus);
  TT_REGISTER_BEHAVIOUR(UIMainAllButton);
  TT_REGISTER_BEHAVIOUR(UIBtnBubble);
}
