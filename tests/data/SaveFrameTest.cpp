// Frame saving: what a frame changes of the player's data is handed to the writer by the
// frame's end, once per file, whether or not the change called its save point; and the
// watcher's comparison of what a file was last given.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <variant>

#include "SaveStoreSupport.h"
#include "data/BalanceLedger.h"
#include "data/RecordFields.h"
#include "data/SaveWatcher.h"

namespace {

// HandedSince walks this list, so the expected strings in the tests name files in this order,
// whatever order the save calls or the writes had. The sizes of this array and of Counts have to
// stay equal, since one index is used for both.
constexpr std::array<std::string_view, 6> kFiles = {
    SaveData::PlayerDataFile,       SaveData::LevelUseDataFile,         SaveData::TaskDataFile,
    SaveData::OnlineRewardDataFile, SaveData::WithdrawalRecordDataFile, SaveData::SkinDataFile};

using Counts = std::array<uint64_t, 6>;

// The counts are running totals kept by SaveData, not reset between tests, so a test takes one
// snapshot first and looks at differences instead of absolute numbers.
Counts HandedOver() {
  Counts c{};
  for (std::size_t i = 0; i < kFiles.size(); ++i) c[i] = SaveData::HandedOver(kFiles[i]);
  return c;
}

// The files handed over since `before`, each with how many times.
std::string HandedSince(const Counts& before) {
  const Counts now = HandedOver();
  std::string s;
  // Files whose count stayed the same are left out. Counts going from 3, 0, 5 to 4, 0, 6 for the
  // first three files give "PlayerData.txtx1 TaskData.txtx1", where the last x1 is the number of
  // times and not part of the file name. The subtraction is unsigned, so `before` must be the
  // older snapshot.
  for (std::size_t i = 0; i < kFiles.size(); ++i)
    if (now[i] != before[i])
      s += (s.empty() ? "" : " ") + std::string(kFiles[i]) + "x" + std::to_string(now[i] - before[i]);
  return s.empty() ? "none" : s;
}

class SaveFrameTest : public SaveStoreTest {
 protected:
  // The base goes first because it points the store at the test's own folder and empties the
  // holders; started earlier, the store would work on the previous folder. The closing Flush gets
  // what start-up left for the writer out of the way, so it can't show up in a test's first count.
  void SetUp() override {
    SaveStoreTest::SetUp();
    store.Awake();
    store.Start();
    LevelManager::Instance().dicLevel();
    SaveData::Flush();
  }
  // Frame saving is static state that outlives the fixture's store. A test that called BeginFrame
  // has to leave that mode here, or the save points of the next test would only mark files instead
  // of writing at once.
  void TearDown() override {
    SaveData::EndFrameSaving();
    SaveStoreTest::TearDown();
  }
  SaveData store;
};

// No case calls a save function: the change is made straight in the DataManager, and the frame's
// end has to find it by comparing the data with what each file was last given.
TEST_F(SaveFrameTest, AFrameEndSavesEachChangedFileOnceWithoutItsSavePoint) {
  struct Case {
    const char* change;
    std::function<void(DataManager&)> apply;
    const char* saved;                      // the files handed over at the frame's end
    std::function<bool(SaveData&)> onDisk;  // the change read back from the files
  };
  // Values read back rest on a new player's record: coin goes from 0 to 120 and promptNum from 3
  // to 2. The online timer case expects "none" and a stored 0, because a clock that ticks all the
  // time would otherwise cause a save at the end of frame after frame.
  const Case cases[] = {
      {"coins paid", [](DataManager& d) { d.playerData.coin += 120; }, "PlayerData.txtx1",
       [](SaveData&) { return SaveData::LoadPlayerData().coin == 120; }},
      {"a prop used", [](DataManager& d) { d.playerData.promptNum -= 1; }, "PlayerData.txtx1",
       [](SaveData&) { return SaveData::LoadPlayerData().promptNum == 2; }},
      {"an ad view counted", [](DataManager& d) { d.playerData.spaceShipPaypalAdViews += 1; }, "PlayerData.txtx1",
       [](SaveData&) { return SaveData::LoadPlayerData().spaceShipPaypalAdViews == 1; }},
      {"the sign-in claimed",
       [](DataManager& d) {
         d.playerData.reciveSignDays = 1;
         d.playerData.lastReciveSignDate = "2026-01-01-09:00:00";
       },
       "PlayerData.txtx1",
       [](SaveData&) { return SaveData::LoadPlayerData().lastReciveSignDate == "2026-01-01-09:00:00"; }},
      {"a gift taken", [](DataManager& d) { d.playerData.giftCoinReceiveTimes += 1; }, "PlayerData.txtx1",
       [](SaveData&) { return SaveData::LoadPlayerData().giftCoinReceiveTimes == 1; }},
      {"a free spin used", [](DataManager& d) { d.playerData.truntableTimes = 0; }, "PlayerData.txtx1",
       [](SaveData&) { return SaveData::LoadPlayerData().truntableTimes == 0; }},
      {"a skin tried out",
       [](DataManager& d) {
         // Three members of one record change together, and the file still goes to the writer
         // once, as the comparison is made per file and not per member.
         d.playerData.isTryOutSkin = true;
         d.playerData.tryOutSkinId = 4;
         d.playerData.skinID = 4;
       },
       "PlayerData.txtx1",
       [](SaveData&) {
         const PlayerData p = SaveData::LoadPlayerData();
         return p.isTryOutSkin && p.tryOutSkinId == 4 && p.skinID == 4;
       }},
      {"a daily task claimed", [](DataManager& d) { d.allTaskInfo[0].state = 2; }, "TaskData.txtx1",
       [](SaveData& s) { return s.LoadTaskData()[0].state == 2; }},
      {"an online reward claimed", [](DataManager& d) { d.allOnlineRewardInfo[1].state = 2; }, "OnlineRewardData.txtx1",
       [](SaveData& s) { return s.LoadOnlineRewardData()[1].state == 2; }},
      {"a cash-out recorded",
       [](DataManager& d) {
         d.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(0, "2026-01-01-09:00:00", "", 200.0, 0));
       },
       "WithdrawalRecordData.txtx1", [](SaveData& s) { return s.LoadWithdrawalRecordData().size() == 1; }},
      {"a skin bought", [](DataManager& d) { d.allSkinInfo[2].state = 3; }, "SkinData.txtx1",
       [](SaveData& s) { return s.LoadSkinData()[2].state == 3; }},
      {"a paid change and a claim in one frame",
       [](DataManager& d) {
         // Changes in two files of one frame are both handed over, each once; the read-back looks
         // at the task list only.
         d.playerData.coin += 5;
         d.allTaskInfo[1].state = 2;
       },
       "PlayerData.txtx1 TaskData.txtx1", [](SaveData& s) { return s.LoadTaskData()[1].state == 2; }},
      {"the online timer ticked", [](DataManager& d) { d.playerData.curOnlineRewardTimer += 1; }, "none",
       [](SaveData&) { return SaveData::LoadPlayerData().curOnlineRewardTimer == 0; }},
      {"nothing", [](DataManager&) {}, "none", [](SaveData&) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Each case from a fresh start on an empty folder.
    SaveData::EndFrameSaving();
    // Writes still under way have to finish before the files are removed, or a late one would put
    // a file of the last case back into the folder.
    SaveData::Flush();
    for (std::string_view name : kFiles) {
      std::filesystem::remove(File(name));
      // The .bak copy goes as well, so that nothing of the last case is left on disk for the new
      // start to find.
      std::filesystem::remove(File(std::string(name) + ".bak"));
    }
    // Memory is emptied before the new store starts, otherwise the last case's coins and states
    // would be carried into this one.
    ResetHolders();
    SaveData restarted;
    restarted.Awake();
    restarted.Start();
    LevelManager::Instance().dicLevel();

    SaveData::BeginFrame();
    // Taken after the start-up and after BeginFrame, so that what follows in the count comes from
    // this case's change.
    const Counts before = HandedOver();
    c.apply(DataManager::Instance());
    EXPECT_EQ(HandedSince(before), "none") << "nothing goes to the writer before the frame's end";
    SaveData::EndFrame();
    EXPECT_EQ(HandedSince(before), c.saved);
    // EndFrame hands the data to the writer, which may still be busy with it; the read-back needs
    // the finished file.
    SaveData::Flush();
    EXPECT_TRUE(c.onDisk(restarted));
    // The next frame has nothing more to save.
    const Counts after = HandedOver();
    // A frame without changes shows that the hand-over also moved the state compared against. Were
    // it still the old one, the same change would be saved again at each frame's end.
    SaveData::BeginFrame();
    SaveData::EndFrame();
    EXPECT_EQ(HandedSince(after), "none");
  }
}

// Inside a frame a save point only marks its file, so repeated calls fold into one hand-over. The
// test itself changes nothing in the level-use data: a save point is enough to get a file written
// even where no difference is made here.
TEST_F(SaveFrameTest, SavePointsInAFrameWriteEachFileOnceAtItsEnd) {
  SaveData::BeginFrame();
  const Counts before = HandedOver();
  DataManager& data = DataManager::Instance();
  data.playerData.coin = 50;
  SaveData::SavePlayerData();
  data.TaskProgressChange(TaskType::UseProp);  // saves the task list
  SaveData::SaveTaskData();
  data.playerData.coin = 60;
  SaveData::SavePlayerData();
  SaveData::SaveLevelUseData();
  SaveData::SaveLevelUseData();
  EXPECT_EQ(HandedSince(before), "none");
  SaveData::EndFrame();
  EXPECT_EQ(HandedSince(before), "PlayerData.txtx1 LevelUseData.txtx1 TaskData.txtx1");
  SaveData::Flush();
  // The first save point was called at 50 coins and the last at 60. Reading 60 back shows that the
  // data is taken at the frame's end and not when a save point is called.
  EXPECT_EQ(SaveData::LoadPlayerData().coin, 60.0f) << "the frame's last state";
  EXPECT_EQ(store.LoadTaskData(), data.allTaskInfo);
}

TEST_F(SaveFrameTest, OutsideFrameSavingASavePointWritesAtOnceAndFlushWritesWhatIsMarked) {
  const Counts before = HandedOver();
  // BeginFrame has not been called since the fixture was set up, so this save goes to the writer
  // inside the call.
  SaveData::SaveSkinData();
  EXPECT_EQ(HandedSince(before), "SkinData.txtx1") << "tests and the save tool write at once";

  SaveData::BeginFrame();
  DataManager::Instance().playerData.level = 7;
  SaveData::SavePlayerData();
  const Counts marked = HandedOver();
  SaveData::Flush();  // a quit path in the middle of a frame
  EXPECT_EQ(HandedSince(marked), "PlayerData.txtx1");
  EXPECT_EQ(SaveData::LoadPlayerData().level, 7);
  // Flush has used up the mark and handed over the level of 7, so the frame's own end must find
  // nothing left to do and not write the same record again.
  const Counts flushed = HandedOver();
  SaveData::EndFrame();
  EXPECT_EQ(HandedSince(flushed), "none");

  // Once frame saving ends (the game quits), what was marked goes, and saves write at once.
  DataManager::Instance().playerData.level = 8;
  // No new BeginFrame is needed for this to be a mere mark: the mode lasts from the first
  // BeginFrame until EndFrameSaving, also between two frames. That is why the count taken on the
  // next line doesn't include this save yet.
  SaveData::SavePlayerData();
  const Counts last = HandedOver();
  SaveData::EndFrameSaving();
  EXPECT_EQ(HandedSince(last), "PlayerData.txtx1");
  SaveData::SaveTaskData();
  // Both are counted from the same snapshot: the player record from EndFrameSaving, the task list
  // from the direct save after it.
  EXPECT_EQ(HandedSince(last), "PlayerData.txtx1 TaskData.txtx1");
}

// Losing focus must not wait for EndFrame. The skin change has no save point and is found by
// comparison, while the player record is handed over although the test changes nothing in it.
TEST_F(SaveFrameTest, FocusLostHandsTheFramesSavesOverAtOnce) {
  SaveData::BeginFrame();
  DataManager::Instance().allSkinInfo[1].state = 3;
  const Counts before = HandedOver();
  store.OnApplicationFocus(false);
  EXPECT_EQ(HandedSince(before), "PlayerData.txtx1 SkinData.txtx1") << "the app may be put away before the frame ends";
}

// A ledger that notes, as each change is reported, how often the player record had gone
// to the writer.
class NotingLedger : public BalanceLedger {
 public:
  // The record's count is read at the moment of the report, which lets the test tell afterwards
  // whether the save came before or after it.
  void Changed(BalanceReason, int32_t, const PlayerData&, const PlayerData&) override {
    handedAtReport.push_back(SaveData::HandedOver(SaveData::PlayerDataFile));
  }
  std::vector<uint64_t> handedAtReport;
};

TEST_F(SaveFrameTest, ASaveInsideAChangesScopeReachesTheWriterAfterTheChangeIsReported) {
  // A prop bought with coins saves the record (through the HUD) before its scope closes:
  // were the file on disk before the ledger heard of the change, a kill between would
  // leave a record that matches no point of the ledger.
  NotingLedger ledger;
  DataManager& data = DataManager::Instance();
  data.balanceLedger = &ledger;
  SaveData::BeginFrame();
  const uint64_t before = SaveData::HandedOver(SaveData::PlayerDataFile);
  {
    // The report is made when this object's scope closes, so the save point below runs while the
    // change is still open.
    BalanceChange change(BalanceReason::PropBought, 2);
    data.playerData.coin = 100;
    data.playerData.promptNum += 1;
    SaveData::SavePlayerData();
  }
  SaveData::EndFrame();
  // The DataManager outlives this test and holds a plain pointer to a local. It is cleared before
  // the ASSERT, which leaves the function when it fails.
  data.balanceLedger = nullptr;
  ASSERT_EQ(ledger.handedAtReport.size(), 1u);
  // An equal count means that the save had only marked the file when the ledger was told; the one
  // hand-over, before + 1, came with EndFrame.
  EXPECT_EQ(ledger.handedAtReport[0], before) << "handed over inside the change's scope";
  EXPECT_EQ(SaveData::HandedOver(SaveData::PlayerDataFile), before + 1);
}

// The members come from PlayerDataFields, so one added to that list is tested without a new line
// here. A further clock would have to be named in the condition below.
TEST(SaveWatcher, EveryMemberButThePlayTimeClocksIsAChange) {
  for (const auto& field : PlayerDataFields()) {
    SCOPED_TRACE(field.name);
    PlayerData changed;
    // A new record is changed in just one member, by a step that suits its type. A bool is flipped
    // because adding 1 to true would leave it true and show no difference.
    std::visit(
        [&](auto member) {
          using V = std::remove_reference_t<decltype(changed.*member)>;
          if constexpr (std::is_same_v<V, bool>)
            changed.*member = !(changed.*member);
          else if constexpr (std::is_same_v<V, std::string>)
            changed.*member += "x";
          else
            changed.*member += 1;
        },
        field.member);
    const bool clock =
        std::string_view(field.name) == "curOnlineRewardTimer" || std::string_view(field.name) == "cumulativeGameTime";
    EXPECT_EQ(SaveWatcher::SameBesidesClocks(PlayerData(), changed), clock);
  }
}

TEST(SaveWatcher, FloatsCompareAsTheFileHoldsThem) {
  struct Case {
    float was, now;
    bool same;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {nan, nan, true},  // a damaged balance is not saved again at every frame's end
      {0.0f, -0.0f, false},
      {100000.0f, 100000.0f, true},
      {100000.0f, 100000.0078125f, false},
  };
  for (const Case& c : cases) {
    PlayerData a, b;
    a.paypal = c.was;
    b.paypal = c.now;
    EXPECT_EQ(SaveWatcher::SameBesidesClocks(a, b), c.same) << c.was << " -> " << c.now;
  }
  DataManager data;
  data.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(0, "t", "", std::nan(""), 0));
  SaveWatcher watcher;
  // Took notes the list as what the file was last given. The NaN amount must then compare as
  // equal, while the state changed afterwards still has to be noticed with the NaN in the same
  // record.
  watcher.Took(SaveWatcher::File::WithdrawalRecords, data);
  EXPECT_FALSE(watcher.Differs(SaveWatcher::File::WithdrawalRecords, data));
  data.allWithdrawalRecordInfo[0].state = 1;
  EXPECT_TRUE(watcher.Differs(SaveWatcher::File::WithdrawalRecords, data));
}

}  // namespace

namespace {

TEST_F(SaveFrameTest, AFramesFilesGoSoThatAKillBetweenTwoNeverPaysTwice) {
  // A daily task claimed (its coins and its state), a skin bought and a redemption
  // recorded, all in one frame.
  std::vector<std::string> written;
  std::mutex mutex;
  // The observer may be called on the writer's thread, hence the lock. It refers to locals of this
  // test, so it is taken out again before they end, and only after Flush has let the last write
  // through.
  SaveData::SetWriteObserver([&](const std::filesystem::path& file) {
    std::lock_guard lock(mutex);
    written.push_back(file.filename().string());
  });
  DataManager& data = DataManager::Instance();
  SaveData::BeginFrame();
  data.playerData.coin += 50;
  data.allTaskInfo[0].state = 2;
  SaveData::SavePlayerData();
  SaveData::SaveTaskData();
  data.allSkinInfo[3].state = 3;
  data.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(0, "2026-01-01-09:00:00", "a@b.cd", 1.0, 0));
  data.allOnlineRewardInfo[0].state = 2;
  SaveData::SaveWithdrawalRecordData();
  SaveData::EndFrame();
  SaveData::Flush();
  SaveData::SetWriteObserver({});
  // The order is not that of the calls: SavePlayerData came first and its file goes fourth. Files
  // found by comparison alone, here the online rewards and the skins, take their fixed place among
  // the marked ones.
  EXPECT_EQ(written, (std::vector<std::string>{"TaskData.txt", "OnlineRewardData.txt", "SkinData.txt", "PlayerData.txt",
                                               "WithdrawalRecordData.txt"}));
}

}  // namespace
