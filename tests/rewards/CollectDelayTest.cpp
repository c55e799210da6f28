// The collect button of the reward panels shows two seconds after the panel opens; a
// bonus panel hidden early keeps the rest of its wait, the level-passed panel waits anew.
#include <gtest/gtest.h>

#include "platform/ui/Element.h"
#include "rewards/CollectDelay.h"

namespace {

TEST(CollectDelay, ShowsTheButtonOnceTheWaitRunsOut) {
  struct Case {
    const char* what;
    CollectDelay::OnHide onHide;
    float firstShowing;  // seconds shown before the panel hides
    float secondShowing;
    bool shownAtTheEnd;
  };
  for (const Case c : {
           Case{"a full wait", CollectDelay::OnHide::Keep, 0, 2.05f, true},
           Case{"not before two seconds", CollectDelay::OnHide::Keep, 0, 1.95f, false},
           Case{"a bonus panel keeps the rest of its wait", CollectDelay::OnHide::Keep, 1.5f, 0.55f, true},
           Case{"the level-passed panel waits anew", CollectDelay::OnHide::Restart, 1.5f, 0.55f, false},
           Case{"the level-passed panel, its full wait", CollectDelay::OnHide::Restart, 1.5f, 2.05f, true},
           Case{"a wait once run out is whole again", CollectDelay::OnHide::Keep, 2.5f, 1.95f, false},
       }) {
    SCOPED_TRACE(c.what);
    tt::Element button("BtnCollect");
    CollectDelay delay(button, c.onHide);
    auto Showing = [&](float seconds) {
      delay.Shown();
      EXPECT_FALSE(button.activeSelf());
      for (int frame = 0; frame < static_cast<int>(seconds * 20 + 0.5f); ++frame) delay.Update(0.05f);
    };
    if (c.firstShowing > 0) {
      Showing(c.firstShowing);
      delay.Hidden();
    }
    Showing(c.secondShowing);
    EXPECT_EQ(button.activeSelf(), c.shownAtTheEnd);
    EXPECT_EQ(delay.buttonShown, c.shownAtTheEnd);
  }
}

}  // namespace
