#include "rewards/RewardsBehaviours.h"

#include "platform/ui/Template.h"
#include "rewards/UIRewardAnimation.h"

void RegisterRewardsBehaviours() {
  TT_REGISTER_BEHAVIOUR(UIRewardAnimation);
}
