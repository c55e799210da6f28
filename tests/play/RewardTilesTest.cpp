// A reward tile entering the tray opens its bonus panel: the coin tile's for every player,
// the cash tile's for a non-organic player only; the tile gives up its reward either way.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataManager.h"
#include "frame/EventManager.h"
#include "frame/EventName.h"
#include "frame/FrameBehaviours.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "panels/PanelsBehaviours.h"
#include "play/ItemCube.h"
#include "play/PlayBehaviours.h"
#include "play/UIMain.h"
#include "rewards/RewardsBehaviours.h"
#include "support/DataFolderEnvironment.h"

namespace {

// The initializer runs before main, so the environment is registered before gtest starts any test;
// gtest owns and deletes the object, so nothing here may free it.
const auto* const dataFolder = ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

TEST(RewardTiles, ATileInTheTrayOpensItsBonusPanel) {
  RegisterFrameBehaviours();
  RegisterPanelsBehaviours();
  RegisterRewardsBehaviours();
  RegisterPlayBehaviours();
  struct Case {
    int32_t reward;
    bool organic;
    bool coinPanel, cashPanel;
  };
  // Cash appears with both values of organic because its panel depends on the player; the None row
  // uses a non-organic player, so neither panel may open even where cash would.
  for (const Case c : {Case{RewardType::Coin, true, true, false}, Case{RewardType::Coin, false, true, false},
                       Case{RewardType::Cash, true, false, false}, Case{RewardType::Cash, false, false, true},
                       Case{RewardType::None, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "reward " << c.reward << (c.organic ? " organic" : ""));
    PanelTestScene t;
    PanelTestScene::FreshPlayer();
    DataManager::Instance().playerData.isOrganic = c.organic;
    t.manager->OpenUI(UIName::UIMain);
    // Runs just past LayingWait before the board is read and a tile clicked.
    t.Run(UIMain::LayingWait + 0.1f);
    UIMain* main = t.manager->GetUIComponent<UIMain>(UIName::UIMain);
    ASSERT_FALSE(main->BoardCubes().empty());
    ItemCube* tile = main->BoardCubes().back();
    // Overwrites whatever reward the deal gave, so the outcome depends on the case alone.
    tile->ci.rewardType = c.reward;
    EventManager::DispatchEvent(EventName::OnCubeItemClick, tile);
    t.Run(0.1f);
    EXPECT_EQ(t.manager->GetUIActive(UIName::UICoinBonus), c.coinPanel);
    EXPECT_EQ(t.manager->GetUIActive(UIName::UICashBonus), c.cashPanel);
    // For organic cash no panel opens, yet the reward must still go from Cash to None.
    EXPECT_EQ(tile->ci.rewardType, RewardType::None);
  }
}

}  // namespace
