// The catalogues and their rules.
#include <gtest/gtest.h>

#include <map>

#include "data/DataManager.h"
#include "data/NoteData.h"
#include "platform/core/Calendar.h"
#include "support/LogCapture.h"

namespace {

// Drives the shared DataManager through its public calls, checks the lists it fills against
// literal tables, then checks the rules that move an entry from one state to another.
// DataManager::Instance() is shared between tests, so the fixture resets it before and after each
// one, and a list stays empty until a test calls the matching GetAll method or fills the list by
// hand. The last test needs no manager: it checks the text that NoteData makes from a player
// record.
class DataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { DataManager::ResetForTests(); }
  void TearDown() override {
    // The clock goes back to the system's because a test may have pinned it with Calendar::Set,
    // and that setting would otherwise carry over to later tests in the same process.
    tt::Calendar::UseSystem();
    DataManager::ResetForTests();
  }
  DataManager& dm() { return DataManager::Instance(); }
};

TEST_F(DataManagerTest, FirstUseHoldsDefaultsAndEmptyCatalogues) {
  EXPECT_TRUE(dm().allTypes.empty());
  EXPECT_EQ(dm().playerData, PlayerData());
  EXPECT_EQ(dm().noteData, NoteData());
  EXPECT_TRUE(dm().allTaskInfo.empty());
  EXPECT_TRUE(dm().allPropItem.empty());
  EXPECT_TRUE(dm().allOnlineRewardInfo.empty());
  EXPECT_TRUE(dm().allWithdrawalRecordInfo.empty());
  EXPECT_TRUE(dm().allSkinInfo.empty());
  EXPECT_EQ(dm().AllTypeCount, 30);
  EXPECT_EQ(dm().dtCDTime, (tt::DateTime{1, 1, 1, 0, 0, 0}));
}

TEST_F(DataManagerTest, DefaultCataloguesAsTabled) {
  dm().GetAllTask();
  const std::vector<TaskInfo> tasks = {
      {0, 50, "Use the item +1", 0, 0, 1, 0},    {1, 150, "Use the item +10", 0, 0, 10, 0},
      {2, 50, "start the spin +3", 0, 0, 3, 1},  {3, 150, "start the spin +10", 0, 0, 10, 1},
      {4, 50, "complete 1 level", 0, 0, 1, 2},   {5, 150, "complete 10 level", 0, 0, 10, 2},
      {6, 50, "complete 20 level", 0, 0, 20, 2}, {7, 150, "complete 30 level", 0, 0, 30, 2},
  };
  EXPECT_EQ(dm().allTaskInfo.items, tasks);

  dm().GetAllOnlineReward();
  const std::vector<OnlineRewardInfo> online = {
      {0, 20, "x20", 600, 0}, {1, 40, "x40", 1200, 0}, {2, 60, "x60", 3600, 0}, {3, 100, "x100", 5400, 0}};
  EXPECT_EQ(dm().allOnlineRewardInfo.items, online);

  dm().GetAllSkinInfo();
  const std::vector<SkinInfo> skins = {{0, 4, 0, 0},       {1, 1, 10000, 30},  {2, 0, 10000, 100}, {3, 0, 10000, 150},
                                       {4, 0, 10000, 200}, {5, 0, 10000, 250}, {6, 0, 10000, 300}};
  EXPECT_EQ(dm().allSkinInfo.items, skins);

  dm().GetAllChest();
  const std::vector<PropInfo> props = {{1, 1, "Refresh", "refresh the elelments", 200, 1.2f},
                                       {2, 1, "Prompt", "remove one pair", 200, 1.2f},
                                       {3, 1, "Return", "recall the last one", 200, 1.2f}};
  EXPECT_EQ(dm().allPropItem, props);

  dm().GetAllTypes();
  ASSERT_EQ(dm().allTypes.size(), 30u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(dm().allTypes[static_cast<size_t>(i)], i + 1);
}

TEST_F(DataManagerTest, DefaultListsAreBuiltByAddsAsTheSaveFormatCounts) {
  // Each default is added one by one: the saved capacity and version follow from that.
  dm().GetAllTask();
  dm().GetAllOnlineReward();
  dm().GetAllSkinInfo();
  // Each pair is capacity, then version. Seven skins give version 7 but capacity 8, the same room
  // as eight tasks take, while four rewards fill a capacity of 4. A list filled in one step could
  // hold equal items and still fail here.
  EXPECT_EQ(std::make_pair(dm().allTaskInfo.capacity, dm().allTaskInfo.version), std::make_pair(8, 8));
  EXPECT_EQ(std::make_pair(dm().allOnlineRewardInfo.capacity, dm().allOnlineRewardInfo.version), std::make_pair(4, 4));
  EXPECT_EQ(std::make_pair(dm().allSkinInfo.capacity, dm().allSkinInfo.version), std::make_pair(8, 7));
}

TEST_F(DataManagerTest, ResetsReplaceTheListsWithFreshDefaults) {
  dm().GetAllTask();
  // One use of type 0 completes task 0, whose target is 1. If the second GetAllTask kept the old
  // list, progress and state would both still be 1.
  dm().TaskProgressChange(0);
  dm().GetAllTask();
  EXPECT_EQ(dm().allTaskInfo[0].progress, 0);
  EXPECT_EQ(dm().allTaskInfo[0].state, 0);
  dm().GetAllOnlineReward();
  dm().OnlineProgressChange(2);
  dm().GetAllOnlineReward();
  EXPECT_EQ(dm().allOnlineRewardInfo[2].state, 0);
}

TEST_F(DataManagerTest, ThreePropUsesAndTheTasks) {
  dm().GetAllTask();
  // Both tasks of type 0 count the same use. Task 0 has target 1, so the first call makes it
  // claimable and the next two leave its progress at 1; task 1 has target 10 and goes on to 3.
  for (int i = 0; i < 3; ++i) dm().TaskProgressChange(0);
  EXPECT_EQ(dm().allTaskInfo[0].state, 1);
  EXPECT_EQ(dm().allTaskInfo[0].progress, 1);
  EXPECT_EQ(dm().allTaskInfo[1].state, 0);
  EXPECT_EQ(dm().allTaskInfo[1].progress, 3);
  for (size_t i = 2; i < 8; ++i) EXPECT_EQ(dm().allTaskInfo[i].progress, 0);
  dm().TaskProgressChange(0);
  EXPECT_EQ(dm().allTaskInfo[0].progress, 1);
  EXPECT_EQ(dm().allTaskInfo[1].progress, 4);
}

TEST_F(DataManagerTest, TaskStatesWhenTheTargetIsReached) {
  struct Case {
    const char* name;
    int state, progress, target;
    int stateAfter, progressAfter;
  };
  const Case cases[] = {
      {"in progress reaches its target", 0, 9, 10, 1, 10},    {"claimed stays claimed", 2, 9, 10, 2, 10},
      {"claimable stays claimable", 1, 10, 10, 1, 10},        {"progress stops at the target", 0, 10, 10, 1, 10},
      {"below the target stays in progress", 0, 3, 10, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dm().allTaskInfo = SavedList<TaskInfo>();
    dm().allTaskInfo.Add(TaskInfo(0, 50, "t", c.state, c.progress, c.target, 1));
    dm().TaskProgressChange(1);
    // State 0 turns to 1 once progress reaches the target, as 9 of 10 does after one call. State 2
    // also counts up to 10 but stays 2, so a claimed task does not become claimable again.
    EXPECT_EQ(dm().allTaskInfo[0].state, c.stateAfter);
    EXPECT_EQ(dm().allTaskInfo[0].progress, c.progressAfter);
  }
}

TEST_F(DataManagerTest, TaskCanReceiveLogsWhenSomethingIsClaimable) {
  dm().GetAllTask();
  // The capture starts before both calls, so the single matching line at the end also shows that
  // the first call, with nothing claimable, wrote none.
  LogCapture log;
  EXPECT_FALSE(dm().GetTaskCanReceive());
  EXPECT_FALSE(log.Has("有任务完成"));
  dm().TaskProgressChange(2);  // task 4, "complete 1 level"
  EXPECT_TRUE(dm().GetTaskCanReceive());
  EXPECT_EQ(log.Matching("有任务完成").size(), 1u);
}

TEST_F(DataManagerTest, PropById) {
  dm().GetAllChest();
  EXPECT_EQ(dm().GetPropById(2).propName, "Prompt");
  EXPECT_EQ(dm().GetPropById(3).propDescription, "recall the last one");
  // The catalogue holds ids 1 to 3. An id outside it gives a default-built PropInfo and not an
  // error.
  EXPECT_EQ(dm().GetPropById(7), PropInfo());
  EXPECT_EQ(dm().GetPropById(0), PropInfo());
}

TEST_F(DataManagerTest, OnlineRewardReadiness) {
  tt::Calendar::Set(*tt::Calendar::Parse("2024-03-05-18:07:42"));
  dm().GetAllOnlineReward();
  EXPECT_TRUE(dm().GetOnlineRewardCanReceive()) << "a fresh player has today's sign-in to claim";
  // Sign-in goes by calendar day, not by hours passed: midnight of the pinned day counts as signed
  // in, while 23:59:59 on the day before, about eighteen hours earlier, makes the reward due
  // again.
  dm().playerData.lastReciveSignDate = "2024-03-05-00:00:00";
  EXPECT_FALSE(dm().GetOnlineRewardCanReceive());
  dm().playerData.lastReciveSignDate = "2024-03-04-23:59:59";
  EXPECT_TRUE(dm().GetOnlineRewardCanReceive());
  // With today's sign-in taken, the result depends on the online reward states alone.
  dm().playerData.lastReciveSignDate = "2024-03-05-09:00:00";
  dm().OnlineProgressChange(9);
  EXPECT_FALSE(dm().GetOnlineRewardCanReceive()) << "an id that no reward has changes nothing";
  dm().OnlineProgressChange(1);
  EXPECT_EQ(dm().allOnlineRewardInfo[1].state, 1);
  EXPECT_TRUE(dm().GetOnlineRewardCanReceive());
}

TEST_F(DataManagerTest, CheckSkinByID) {
  dm().GetAllSkinInfo();
  dm().playerData.isTryOutSkin = true;
  dm().CheckSkinByID(3);
  // The skin in use goes from 4 to 3 and the chosen one becomes 4, so the two states change
  // together. Skin 1 keeps its state 1.
  EXPECT_EQ(dm().allSkinInfo[0].state, 3);
  EXPECT_EQ(dm().allSkinInfo[3].state, 4);
  EXPECT_EQ(dm().allSkinInfo[1].state, 1);
  EXPECT_EQ(dm().playerData.skinID, 3);
  EXPECT_FALSE(dm().playerData.isTryOutSkin);
  dm().ChangeSkinState(5, 2);
  EXPECT_EQ(dm().allSkinInfo[5].state, 2);
}

TEST_F(DataManagerTest, TryoutSkinPick) {
  struct Case {
    const char* name;
    std::vector<int> states;  // of skins 0..6
    std::set<int> allowed;
  };
  const std::vector<Case> cases = {
      {"all owned", {4, 3, 3, 3, 3, 3, 3}, {-1}},
      {"only skin 2 unlocked, not bought", {4, 3, 2, 3, 3, 3, 3}, {2}},
      {"locked ones come before unlocked ones", {4, 2, 0, 1, 2, 3, 3}, {2, 3}},
      {"fresh catalogue", {4, 1, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dm().GetAllSkinInfo();
    for (size_t i = 0; i < c.states.size(); ++i) dm().allSkinInfo[i].state = c.states[i];
    std::set<int> seen;
    // Comparing whole sets checks both sides: no draw falls outside the allowed ids, and each
    // allowed id turns up. 300 draws make a missed id very unlikely if the pick is even. In the
    // third case skins 2 and 3, with states 0 and 1, are picked while skins 1 and 4, with state 2,
    // are passed over. The result is -1 when no skin is left to try.
    for (int i = 0; i < 300; ++i) seen.insert(dm().GetTryoutSkinId());
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST(NoteDataText, FromThePlayerRecord) {
  PlayerData player;
  player.passLv = 7;
  player.refreshAdViews = 2;
  EXPECT_EQ(NoteData::FromPlayer(player).ToString(), "lv=7&cad=0&pad=0&scad=0&spad=0&tad=0&wad=0&fad=2&pcdAd=0");
  // The constructor takes its values in the order the text prints them: the fifth, 2, comes out as
  // spad and the ninth, 4, as pcdAd.
  EXPECT_EQ(NoteData(12, 3, 1, 0, 2, 5, 1, 0, 4).ToString(),
            "lv=12&cad=3&pad=1&scad=0&spad=2&tad=5&wad=1&fad=0&pcdAd=4");
  // promptAdViews is printed as wad. Neither a negative count nor the largest int is bounded on
  // the way to the text.
  player.promptAdViews = -3;
  player.passLv = 2147483647;
  EXPECT_EQ(NoteData::FromPlayer(player).ToString(),
            "lv=2147483647&cad=0&pad=0&scad=0&spad=0&tad=0&wad=-3&fad=2&pcdAd=0");
}

}  // namespace
