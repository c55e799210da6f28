#include "rewards/RewardsBehaviours.h"

#include "platform/ui/Template.h"

void RegisterRewardsBehaviours() {
}
