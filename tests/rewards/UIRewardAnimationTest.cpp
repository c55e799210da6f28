// The reward fly-in carries each icon to the counter that receives it, shrinking on the
// way, and is ready for the next reward once it has hidden.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "frame/PanelTestScene.h"
#include "rewards/UIRewardAnimation.h"
#include "tests/support/LogCapture.h"

namespace {

// Ids outside 1 to 5 fall back to the coin's icon and counter but stay silent, so an unknown id is
// not mistaken for a real coin reward. The cases 0, 6 and -1 cover both ends.
TEST(RewardFlyInTable, EachIdFliesItsIconToItsCounter) {
  struct Case {
    int32_t id;
    std::string_view icon, anchor;
    std::optional<AudioSourceType> sound;
  };
  for (const Case c :
       {Case{1, "Coin", "trsCoinPoint", AudioSourceType::GetCoin},
        Case{2, "Paypal", "trsPaypalPoint", AudioSourceType::GetPaypal},
        Case{3, "Refresh", "trsRefreshPoint", std::nullopt}, Case{4, "Prompt", "trsPromptPoint", std::nullopt},
        Case{5, "Return", "trsReturnPoint", std::nullopt}, Case{0, "Coin", "trsCoinPoint", std::nullopt},
        Case{6, "Coin", "trsCoinPoint", std::nullopt}, Case{-1, "Coin", "trsCoinPoint", std::nullopt}}) {
    SCOPED_TRACE(c.id);
    const RewardFlyIn flyIn = RewardFlyInFor(c.id);
    EXPECT_EQ(flyIn.iconName, c.icon);
    EXPECT_EQ(flyIn.anchorPath, c.anchor);
    EXPECT_EQ(flyIn.arrivalSound, c.sound);
  }
}

TEST(RewardFlyIn, TheFlyInShrinksTheIconOntoItsCounterAndHides) {
  PanelTestScene t;
  auto At = [&t](std::string_view path) { return t.root->Find(path); };
  auto* flyIn = t.manager->GetUIComponent<UIRewardAnimation>(UIName::UIRewardAnimation);
  tt::Element* icon = At("UIRewardAnimation/imgRewardIcon");
  // Kept from before the flight, because the icon is moved and must return exactly here when the
  // panel is shown again.
  const tt::Vec2 start = icon->WorldPosition();
  EXPECT_FALSE(icon->activeSelf());
  flyIn->SetIconId(4);
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_EQ(icon->Get<tt::Image>()->sprite(), "Image/RewardIcon/Prompt");
  // Half a second in, the icon is still on its way and already smaller than full size. The next
  // 0.6 s bring the total to 1.1 s, by which time the panel has hidden itself.
  t.Run(0.5f);
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UIRewardAnimation));
  EXPECT_LT(icon->localScale.x, 1);
  t.Run(0.6f);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UIRewardAnimation));
  // The anchor is read in world space, as the icon is, so the two can be compared whatever their
  // parents are.
  const tt::Vec2 target = At("UIRewardAnimation/trsPromptPoint")->WorldPosition();
  EXPECT_NEAR(icon->WorldPosition().x, target.x, 0.5f);
  EXPECT_NEAR(icon->WorldPosition().y, target.y, 0.5f);
  // Shown again, the icon is back at the middle, whole and hidden until given an id.
  t.manager->GetUIComponent<UIRewardAnimation>(UIName::UIRewardAnimation);
  EXPECT_EQ(icon->WorldPosition(), start);
  EXPECT_EQ(icon->localScale, (tt::Vec2{1, 1}));
  EXPECT_FALSE(icon->activeSelf());
}

// The same panel flies five rewards in a row, so each case also depends on the one before having
// hidden and reset properly.
TEST(RewardFlyIn, OnlyCoinsAndCashSoundAndOnlyOnLanding) {
  struct Case {
    int32_t id;
    const char* sound;  // the sound's name, or null for none
    bool warned;
  };
  PanelTestScene t;
  for (const Case c : {Case{1, "GetCoin", false}, Case{2, "GetPaypal", false}, Case{3, nullptr, false},
                       Case{5, nullptr, false}, Case{9, nullptr, true}}) {
    SCOPED_TRACE(c.id);
    // A new capture for each case starts the counts at zero, so an earlier case's sound or warning
    // cannot satisfy this one.
    LogCapture log;
    t.manager->GetUIComponent<UIRewardAnimation>(UIName::UIRewardAnimation)->SetIconId(c.id);
    // Checked at 0.9 s and again at 1.1 s, on either side of the landing.
    t.Run(0.9f);
    EXPECT_EQ(log.Count("音效"), 0) << "nothing sounds in the air";
    t.Run(0.2f);
    EXPECT_FALSE(t.manager->GetUIActive(UIName::UIRewardAnimation));
    EXPECT_EQ(log.Count("音效"), c.sound ? 1 : 0);
    if (c.sound) {
      // The first count finds any sound line. This one looks for the sound's own name, so a coin
      // sound on a cash reward would fail.
      EXPECT_EQ(log.Count(std::string("播放") + c.sound + "音效"), 1);
    }
    // Id 9 has no entry of its own. It still flies and hides like the others, but leaves a warning
    // in the log.
    EXPECT_EQ(!log.Warnings().empty(), c.warned);
  }
}

}  // namespace
