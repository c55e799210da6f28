// Values the game never makes, read from its files: each reads as the nearest value it
// can make, with a warning naming the file and the field; values at the edges stay.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "SaveStoreSupport.h"
#include "data/SaveBounds.h"

namespace {

// Takes single field values through a save and a load, and checks both what comes back and what is
// logged. Each case sets a value in the DataManager, SaveAll writes the files, and a new SaveData
// loads them through Awake and Start. The holders are reset between saving and loading, so that
// the case's check sees the loaded value and not the one it set.
constexpr float Nan = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// One row of the table. Both functions take the whole DataManager, so a case can reach a field of
// any of the five files. The warning is matched as part of a logged line, so "refreshNum -3" is
// enough.
struct BoundsCase {
  const char* name;
  std::function<void(DataManager&)> set;         // before the save
  std::function<bool(const DataManager&)> read;  // after the load
  const char* warning;                           // the words of the warning, or nullptr when the value stays
};

// Writes all five files whichever one the case changed. Flush comes after the last save and before
// the test loads anything.
void SaveAll() {
  SaveData::SavePlayerData();
  SaveData::SaveTaskData();
  SaveData::SaveOnlineRewardData();
  SaveData::SaveWithdrawalRecordData();
  SaveData::SaveSkinData();
  SaveData::Flush();
}

const std::vector<BoundsCase>& Cases() {
  using D = DataManager;
  // A value below its range reads as the lower end and one above it as the upper end: coins of -5
  // become 0, and 4294967296 becomes 2^24, or 16777216. The lower end is not 0 everywhere, as
  // level starts at 1. NaN has no nearest value and reads as 0.
  static const std::vector<BoundsCase> cases = {
      {"negative coins", [](D& d) { d.playerData.coin = -5; }, [](const D& d) { return d.playerData.coin == 0; },
       "PlayerData.txt: coin -5 is outside 0 to 16777216; read as 0"},
      {"coins past 2^24", [](D& d) { d.playerData.coin = 4294967296.0f; },
       [](const D& d) { return d.playerData.coin == MaxExactCoin; }, "coin 4294967296 is outside"},
      {"coins not a number", [](D& d) { d.playerData.coin = Nan; }, [](const D& d) { return d.playerData.coin == 0; },
       "coin NaN is outside"},
      {"cash -infinite", [](D& d) { d.playerData.paypal = -Inf; }, [](const D& d) { return d.playerData.paypal == 0; },
       "paypal -Infinity is outside"},
      {"level -2^31", [](D& d) { d.playerData.level = std::numeric_limits<int32_t>::min(); },
       [](const D& d) { return d.playerData.level == 1; }, "level -2147483648 is outside 1 to 2147483647; read as 1"},
      {"negative props", [](D& d) { d.playerData.refreshNum = -3; },
       [](const D& d) { return d.playerData.refreshNum == 0; }, "refreshNum -3"},
      {"a negative never-used counter", [](D& d) { d.playerData.giftPaypalCanReceiveTimes = -16777211; },
       [](const D& d) { return d.playerData.giftPaypalCanReceiveTimes == 0; }, "giftPaypalCanReceiveTimes -16777211"},
      {"negative ad views", [](D& d) { d.playerData.passRewardDoubleAdViews = -1; },
       [](const D& d) { return d.playerData.passRewardDoubleAdViews == 0; }, "passRewardDoubleAdViews -1"},
      {"negative play time", [](D& d) { d.playerData.curOnlineRewardTimer = -60; },
       [](const D& d) { return d.playerData.curOnlineRewardTimer == 0; }, "curOnlineRewardTimer -60"},
      {"a task past claimed", [](D& d) { d.allTaskInfo[3].state = 9; },
       [](const D& d) { return d.allTaskInfo[3].state == 2; },
       "TaskData.txt: [3].state 9 is outside 0 to 2; read as 2"},
      {"a task paying negative coins", [](D& d) { d.allTaskInfo[0].coinNum = -50; },
       [](const D& d) { return d.allTaskInfo[0].coinNum == 0; }, "[0].coinNum -50"},
      {"a task with negative progress", [](D& d) { d.allTaskInfo[1].progress = -4; },
       [](const D& d) { return d.allTaskInfo[1].progress == 0; }, "[1].progress -4"},
      {"an online reward before waiting", [](D& d) { d.allOnlineRewardInfo[2].state = -1; },
       [](const D& d) { return d.allOnlineRewardInfo[2].state == 0; }, "OnlineRewardData.txt: [2].state -1"},
      {"a skin of negative price", [](D& d) { d.allSkinInfo[1].coin = -10000; },
       [](const D& d) { return d.allSkinInfo[1].coin == 0; }, "SkinData.txt: [1].coin -10000"},
      {"a skin past in use", [](D& d) { d.allSkinInfo[5].state = 5; },
       [](const D& d) { return d.allSkinInfo[5].state == 4; }, "[5].state 5 is outside 0 to 4"},
      {"a cash-out of no amount", [](D& d) { d.allWithdrawalRecordInfo[0].amount = std::nan(""); },
       [](const D& d) { return d.allWithdrawalRecordInfo[0].amount == 0; }, "WithdrawalRecordData.txt: [0].amount NaN"},
      // The edges are values the game makes.
      {"coins at 2^24", [](D& d) { d.playerData.coin = MaxExactCoin; },
       [](const D& d) { return d.playerData.coin == MaxExactCoin; }, nullptr},
      {"cash -0", [](D& d) { d.playerData.paypal = -0.0f; },
       [](const D& d) { return d.playerData.paypal == 0 && std::signbit(d.playerData.paypal); }, nullptr},
      {"level 1, no props, no spin",
       [](D& d) {
         d.playerData.level = 1;
         d.playerData.promptNum = 0;
         // The check below does not look at this field, but a warning about it would still fail
         // the case, since none is expected.
         d.playerData.truntableTimes = 0;
       },
       [](const D& d) { return d.playerData.level == 1 && d.playerData.promptNum == 0; }, nullptr},
      {"a claimed task, an owned skin in use",
       [](D& d) {
         // 2 is the highest state of a task and 4 the highest of a skin, so both sit on the upper
         // edge.
         d.allTaskInfo[0].state = 2;
         d.allSkinInfo[0].state = 4;
       },
       [](const D& d) { return d.allTaskInfo[0].state == 2 && d.allSkinInfo[0].state == 4; }, nullptr},
      // Left alone: the game reads them safely whatever they hold.
      {"a skin id the list does not hold", [](D& d) { d.playerData.skinID = -7; },
       [](const D& d) { return d.playerData.skinID == -7; }, nullptr},
  };
  return cases;
}

TEST_F(SaveStoreTest, ValuesOutOfRangeReadAsTheNearestWithAWarning) {
  for (const BoundsCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Starts each case afresh, so a bad value set by the case before cannot add a second warning.
    ResetHolders();
    DataManager& d = DataManager::Instance();
    // The lists are filled before the case runs, because its set function indexes straight into
    // them, up to allSkinInfo[5].
    d.GetAllTask();
    d.GetAllOnlineReward();
    d.GetAllSkinInfo();
    // The cash-out case changes record 0, so one must exist. Its amount of 0.5 is in range and
    // causes no warning in the other cases.
    d.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(0, "2024-01-01-00:00:00", "a@b.cd", 0.5, 0));
    c.set(d);
    SaveAll();  // a save writes what it holds; only a load reads values into range

    ResetHolders();
    // Capturing starts after the save, so the messages counted below come from the load.
    LogCapture log;
    SaveData store;
    store.Awake();
    store.Start();
    EXPECT_TRUE(c.read(DataManager::Instance()));
    if (c.warning) {
      EXPECT_TRUE(log.Has(c.warning, spdlog::level::warn)) << ::testing::PrintToString(log.Warnings());
      // Exactly one warning: the changed field is reported once, and the fields left at their
      // usual values are not reported.
      EXPECT_EQ(log.Count("is outside"), 1);
    } else {
      EXPECT_FALSE(log.Has("is outside")) << ::testing::PrintToString(log.Warnings());
    }
  }
}

}  // namespace
