#include "app/GameBehaviours.h"

#include "frame/FrameBehaviours.h"
#include "panels/PanelsBehaviours.h"
#include "play/PlayBehaviours.h"
#include "rewards/RewardsBehaviours.h"

void RegisterGameBehaviours() {
  RegisterFrameBehaviours();
  RegisterPanelsBehaviours();
  RegisterPlayBehaviours();
  RegisterRewardsBehaviours();
}
