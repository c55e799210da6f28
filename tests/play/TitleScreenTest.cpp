// The title screen writes the next level on its play button and puts the layout back to
// the player's own each time it shows, so a player beyond the story levels who comes back
// from the play screen goes on with the same layout.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "frame/EventName.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "platform/ui/Graphics.h"

namespace {

TEST(TitleScreen, EachShowingWritesTheLevelAndTakesTheLayoutFromTheRecord) {
  PanelTestScene t;
  PlayerData& player = PanelTestScene::FreshPlayer();
  player.level = 40;
  player.realLv = 17;
  LevelManager::Instance().LevelId = 3;
  t.manager->OpenUI(UIName::UILogin);
  t.Run(0.2f);
  tt::Element* title = t.manager->FindUI(UIName::UILogin)->element();
  tt::Text* txtLevel = title->Find("Bottom/BtnPlay/txtLevel")->Get<tt::Text>();
  EXPECT_EQ(txtLevel->text(), "PLAY LEVEL:40");
  EXPECT_EQ(LevelManager::Instance().LevelId, 17);

  // Play drew another layout into LevelId; back on the title screen it is the record's again.
  LevelManager::Instance().LevelId = 9;
  t.manager->CloseUI(UIName::UILogin, false);
  t.Run(0.1f);
  t.manager->OpenUI(UIName::UILogin);
  EXPECT_EQ(LevelManager::Instance().LevelId, 17);

  // A change of the record while play runs redraws the text and leaves the layout alone.
  LevelManager::Instance().LevelId = 9;
  player.level = 41;
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  EXPECT_EQ(txtLevel->text(), "PLAY LEVEL:41");
  EXPECT_EQ(LevelManager::Instance().LevelId, 9);
  PanelTestScene::FreshPlayer();
}

}  // namespace
