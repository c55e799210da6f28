/*
 * Gathers the game's five groups of behaviours into one call, which GameRun makes before it
 * creates its GameScene.
 */
#include "app/GameBehaviours.h"

#include "cashout/CashoutBehaviours.h"
#include "frame/FrameBehaviours.h"
#include "panels/PanelsBehaviours.h"
#include "play/PlayBehaviours.h"
#include "rewards/RewardsBehaviours.h"

void RegisterGameBehaviours() {
  RegisterCashoutBehaviours();
  RegisterFrameBehaviours();
  RegisterPanelsBehaviours();
  RegisterPlayBehaviours();
  RegisterRewardsBehaviours();
}
