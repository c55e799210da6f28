#include "rewards/RewardsBehaviours.h"

#include "platform/ui/Template.h"
#include "rewards/UICashBonus.h"
#include "rewards/UICoinBonus.h"
#include "rewards/UIRewardAnimation.h"

void RegisterRewardsBehaviours() {
  TT_REGISTER_BEHAVIOUR(UICashBonus);
  TT_REGISTER_BEHAVIOUR(UICoinBonus);
  TT_REGISTER_BEHAVIOUR(UIRewardAnimation);
}
