// The floating tip: fully visible for a second, fading while it rises during the next,
// hidden after two; a new message replaces the old and starts the two seconds again.
#include <gtest/gtest.h>

#include "frame/PanelTestScene.h"
#include "panels/UITips.h"

namespace {

TEST(TipsTest, ASecondMessageHalfASecondLaterReplacesTheFirst) {
  PanelTestScene t;
  t.manager->ShowTips("first");
  auto* bg = t.root->Find("UITips/tipBg");
  auto* text = t.root->Find("UITips/tipBg/txtTips")->Get<tt::Text>();
  t.Run(0.5f);
  EXPECT_GT(bg->LocalPosition().y, 0);
  t.manager->ShowTips("second");
  EXPECT_EQ(text->text(), "second");
  EXPECT_FLOAT_EQ(text->color.a, 1);
  EXPECT_FLOAT_EQ(bg->LocalPosition().y, 0) << "back at the start";
  t.Run(1.0f);
  EXPECT_FLOAT_EQ(text->color.a, 1) << "fully visible for the first second";
  t.Run(0.5f);
  EXPECT_NEAR(text->color.a, 0.5f, 0.05f);
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UITips));
  t.Run(0.55f);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UITips)) << "hidden two seconds after the second call";
  EXPECT_FLOAT_EQ(text->color.a, 1) << "reset when hidden";
  EXPECT_FLOAT_EQ(bg->LocalPosition().y, 0);
  t.manager->ShowTips("again");
  EXPECT_TRUE(t.manager->GetUIActive(UIName::UITips));
}

}  // namespace
