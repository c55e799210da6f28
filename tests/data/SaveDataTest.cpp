// The save store: first start, save and restart, the level-use table, the ad-view note,
// the Back key and the app events.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <utility>
#include <variant>

#include "SaveStoreSupport.h"
#include "data/RecordFields.h"
#include "platform/core/Calendar.h"

namespace {

// A record in which every field differs from its default.
PlayerData EveryFieldSet() {
  // Walks the field table instead of naming members, so a field added to PlayerDataFields is
  // covered without a change here, as long as it has one of the four types below.
  PlayerData p;
  int i = 0;
  for (const auto& field : PlayerDataFields()) {
    // Counting from 1 gives each number and text its own value, so two fields swapped by the save
    // or the load show up. Bools can only be inverted.
    ++i;
    std::visit(
        [&](auto member) {
          using V = std::remove_reference_t<decltype(p.*member)>;
          // These must be `if constexpr`: the lambda is compiled once per member type, and
          // assigning a number to a string member or a text to a number would be wrong or not
          // compile.
          if constexpr (std::is_same_v<V, int32_t>) p.*member = 1000 + i;
          // The first field would get about 230.6, which has no exact binary form, so a save that
          // rounds through a short decimal text would be noticed.
          if constexpr (std::is_same_v<V, float>) p.*member = 0.1f * static_cast<float>(i) + 230.5f;
          if constexpr (std::is_same_v<V, bool>) p.*member = !(p.*member);
          // The accented letter and the check mark take two and three bytes in UTF-8, so a length
          // counted in characters instead of bytes would break the read.
          if constexpr (std::is_same_v<V, std::string>) p.*member = "2024-03-05-18:07:" + std::to_string(i) + " é✓";
        },
        field.member);
  }
  return p;
}

TEST_F(SaveStoreTest, FirstStartWithNoFiles) {
  SaveData store;
  store.Awake();
  store.Start();
  SaveData::Flush();

  const DataManager& data = DataManager::Instance();
  EXPECT_EQ(data.playerData, PlayerData());
  // Asking for dicLevel() brings in the built table, and its save is handed over only then. That
  // is why a second Flush is needed before the folder is listed.
  const LevelUseTable& table = LevelManager::Instance().dicLevel();
  EXPECT_EQ(table.size(), 135u);
  for (const auto& [number, use] : table) {
    EXPECT_EQ(use.lvUsedTimes, 0) << number;
    EXPECT_FALSE(use.cardDataList.empty()) << number;
  }
  EXPECT_EQ(data.allTaskInfo.size(), 8u);
  EXPECT_EQ(data.allOnlineRewardInfo.size(), 4u);
  EXPECT_EQ(data.allSkinInfo.size(), 7u);
  EXPECT_EQ(data.allPropItem.size(), 3u);
  EXPECT_EQ(data.allTypes.size(), 30u);
  EXPECT_TRUE(data.allWithdrawalRecordInfo.empty());
  SaveData::Flush();  // the built table's save, handed over when the table arrived
  // The task, reward and skin defaults checked above exist in memory only; no file for them
  // appears yet.
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"LevelUseData.txt", "LevelUseData.txt.sum"}))
      << "only the level-use table built at this start is saved before the first save point";
}

// The first frame has the core to itself: the table's thread starts with the second
// frame's update, and a game that quits after one frame builds no table.
TEST_F(SaveStoreTest, TheLevelUseTableIsMadeOnceTheFirstFrameIsDrawn) {
  {
    SaveData store;
    store.Awake();
    store.Start();
    // A single update, after which the store goes out of scope: the game that quits after one
    // frame.
    store.Update(1.0 / 60, false);
  }
  SaveData::Flush();
  EXPECT_FALSE(Exists(SaveData::LevelUseDataFile)) << "no table work before the first frame is drawn";
  SaveData store;
  store.Awake();
  store.Update(1.0 / 60, false);
  store.Update(1.0 / 60, false);
  // Nothing left to take means that the second update has already taken the work of building the
  // table.
  EXPECT_FALSE(LevelManager::Instance().TakeTableMaker()) << "the second frame hands the table to its thread";
  // Asked for before the Flush, because the table has to arrive before its save can be written.
  EXPECT_EQ(LevelManager::Instance().dicLevel().size(), 135u);
  SaveData::Flush();
  EXPECT_TRUE(Exists(SaveData::LevelUseDataFile));
}

TEST_F(SaveStoreTest, ABuiltLevelUseTableIsSavedForTheNextStart) {
  SaveData store;
  store.Awake();
  // A copy, so that the comparison at the end does not depend on what the manager holds by then.
  const LevelUseTable built = LevelManager::Instance().dicLevel();
  SaveData::Flush();
  ASSERT_EQ(built.size(), 135u);
  ASSERT_TRUE(Exists(SaveData::LevelUseDataFile)) << "saved once built, not first after a level past the story";
  EXPECT_EQ(store.LoadLevelUseData(), built) << "the file the next start reads instead of building";
}

TEST_F(SaveStoreTest, SaveAndRestartRestoresEveryFieldAndListOrder) {
  {
    // The first run fills the lists with their defaults, which the changes below need: they index
    // and remove elements that must exist.
    SaveData store;
    store.Awake();
    store.Start();
  }
  DataManager& data = DataManager::Instance();
  data.playerData = EveryFieldSet();
  for (int i = 0; i < 3; ++i) data.TaskProgressChange(0);
  // Eight default tasks, one added at the end and one removed from the middle, leave eight again.
  // The size alone would not tell a restored list from the defaults; the elements and their order
  // do.
  data.allTaskInfo.Add(TaskInfo(8, 5, "extra", 2, 1, 1, 2));
  data.allTaskInfo.RemoveAt(2);
  data.OnlineProgressChange(1);
  data.allOnlineRewardInfo[3].state = 2;
  data.CheckSkinByID(3);
  data.ChangeSkinState(5, 2);
  data.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(0, "2024-03-05-18:07:42", "a.b@example.com", 0.5, 0));
  data.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(1, "2024-03-06-09:00:00", "", 200.0, 1));
  // 0.1f widened to double is about 0.100000001490116, not 0.1, so the amount only comes back
  // equal if all its bits are kept.
  data.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(2, "2024-03-06-09:00:00", "", static_cast<double>(0.1f), 7));
  LevelUseTable& table = LevelManager::Instance().dicLevel();
  // at() throws for a layout that is not in the table, so a missing layout fails the test instead
  // of being added silently.
  table.at(1).lvUsedTimes = 3;
  table.at(77).lvUsedTimes = 1;
  SaveData::SavePlayerData();
  SaveData::SaveLevelUseData();
  SaveData::SaveTaskData();
  SaveData::SaveOnlineRewardData();
  SaveData::SaveWithdrawalRecordData();
  SaveData::SaveSkinData();
  SaveData::Flush();

  // `data` and `table` refer to the live holders, which ResetHolders is about to clear, so the
  // expected values are copied out first.
  const PlayerData player = data.playerData;
  const auto tasks = data.allTaskInfo;
  const auto online = data.allOnlineRewardInfo;
  const auto skins = data.allSkinInfo;
  const auto withdrawals = data.allWithdrawalRecordInfo;
  const LevelUseTable savedTable = table;
  const auto playerBytes = FileBytes(SaveData::PlayerDataFile);

  ResetHolders();
  SaveData restarted;
  restarted.Awake();
  restarted.Start();
  const DataManager& back = DataManager::Instance();
  EXPECT_EQ(back.playerData, player);
  EXPECT_EQ(back.allTaskInfo, tasks);  // elements in order, capacity and version
  EXPECT_EQ(back.allOnlineRewardInfo, online);
  EXPECT_EQ(back.allSkinInfo, skins);
  EXPECT_EQ(back.allWithdrawalRecordInfo, withdrawals);
  EXPECT_EQ(LevelManager::Instance().dicLevel(), savedTable);

  // A load followed by a save writes the same bytes again.
  SaveData::SavePlayerData();
  SaveData::Flush();
  // Equal bytes also cover what the comparison of the fields cannot see, such as the order and
  // layout in which they are written.
  EXPECT_EQ(FileBytes(SaveData::PlayerDataFile), playerBytes);
}

TEST_F(SaveStoreTest, EmptySavedListsAndTables) {
  // Valid JSON without a single layout, written by hand and therefore without a checksum file.
  Write(SaveData::LevelUseDataFile, {'{', '}'});
  // Adding and then clearing gives a list that is empty after use, in contrast to the withdrawal
  // list, which was never filled.
  DataManager::Instance().allTaskInfo.Add(TaskInfo(1, 1, "x", 0, 0, 1, 0));
  DataManager::Instance().allTaskInfo.Clear();
  SaveData::SaveTaskData();
  SaveData::SaveWithdrawalRecordData();
  SaveData::Flush();

  ResetHolders();
  SaveData store;
  store.Awake();
  store.Start();
  EXPECT_EQ(LevelManager::Instance().dicLevel().size(), 135u) << "a saved table without entries is rebuilt";
  EXPECT_EQ(DataManager::Instance().allTaskInfo.size(), 8u) << "an empty task list is replaced by the defaults";
  // Having no withdrawals is a normal state, so this list stays empty where the other two are
  // filled again.
  EXPECT_TRUE(DataManager::Instance().allWithdrawalRecordInfo.empty());
}

TEST_F(SaveStoreTest, UseCountsSurviveARestart) {
  SaveData store;
  store.Awake();
  int32_t realLv = 1, threshold = 0;
  // Levels 36 to 45 make ten calls. Each should raise the use count of one layout by one, which is
  // the sum of 10 checked at the end. Which layouts are chosen does not matter here.
  for (int level = 36; level < 46; ++level) LevelManager::Instance().CountLevelUse(level, realLv, threshold);
  SaveData::SaveLevelUseData();
  SaveData::Flush();
  const LevelUseTable counted = LevelManager::Instance().dicLevel();

  ResetHolders();
  SaveData restarted;
  restarted.Awake();
  EXPECT_EQ(LevelManager::Instance().dicLevel(), counted);
  int uses = 0;
  for (const auto& [number, use] : counted) uses += use.lvUsedTimes;
  EXPECT_EQ(uses, 10);
}

TEST_F(SaveStoreTest, AdViewNoteIsKeptAndSent) {
  DataManager::Instance().playerData.passLv = 7;
  DataManager::Instance().playerData.refreshAdViews = 2;
  SaveData store;
  store.SendAdViewNote();
  // Two different values, 7 in the first place and 2 in the eighth of nine, show that each lands
  // under its own key: lv=7 and fad=2 in the text below.
  EXPECT_EQ(DataManager::Instance().noteData, NoteData(7, 0, 0, 0, 0, 0, 0, 2, 0));
  const auto sent = NotesNamed("NoteData");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].value, "lv=7&cad=0&pad=0&scad=0&spad=0&tad=0&wad=0&fad=2&pcdAd=0");
}

TEST_F(SaveStoreTest, BackKeyOnceSavesAndQuits) {
  SaveData store;
  DataManager::Instance().playerData.coin = 1234;
  EXPECT_FALSE(store.Update(0.016, false));
  EXPECT_FALSE(Exists(SaveData::PlayerDataFile));
  EXPECT_TRUE(store.Update(0.016, true));
  // The count rests at 1, so a single press makes it 2, and the update that saw the press already
  // returns true to end the game.
  EXPECT_EQ(store.backPressCount, 2);
  // Quitting does not itself save the player record, as AppEvents shows, so the file found below
  // comes from the save made at the press.
  store.OnApplicationQuit();  // the quit after the last frame
  ASSERT_TRUE(Exists(SaveData::PlayerDataFile)) << "on disk once the game has quit";
  EXPECT_EQ(SaveData::LoadPlayerData().coin, 1234.0f);

  // One second after the press the count is back at 1.
  for (int frame = 0; frame < 59; ++frame) store.Update(1.0 / 60, false);
  EXPECT_EQ(store.backPressCount, 2);
  store.Update(1.0 / 60, false);
  store.Update(1.0 / 60, false);
  EXPECT_EQ(store.backPressCount, 1);
}

TEST_F(SaveStoreTest, TheBackKeysFrameDoesNotWaitForTheDisk) {
  // The writer is held inside a write of the record: a frame that waited for the disk
  // would wait for as long as it is held.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Counted on the writer's thread and read by the loop below, hence atomic.
  std::atomic<int> writes{0};
  SaveData::SetWriteObserver([&](const std::filesystem::path&) {
    // Only the first write is held. Later writes pass, so the record with the new coins can reach
    // the disk once the first is released.
    if (writes++ == 0) released.wait();
  });
  SaveData store;
  SaveData::SavePlayerData();
  while (writes.load() == 0) std::this_thread::yield();

  DataManager::Instance().playerData.coin = 4321;
  SaveData::BeginFrame();
  // Runs on a thread of its own so that a frame that blocks can be timed out instead of hanging
  // the test.
  auto frame = std::async(std::launch::async, [&] { return store.Update(0.016, true); });
  const bool done = frame.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  // Must come before frame.get(): if the frame does wait for the writer, it can only finish after
  // this, and the test would hang instead of reporting the failure. For the same reason the
  // timeout is checked with EXPECT and not ASSERT.
  release.set_value();
  EXPECT_TRUE(done) << "the Back key's frame waited for the writer";
  EXPECT_TRUE(frame.get());
  SaveData::EndFrame();
  SaveData::EndFrameSaving();
  store.OnApplicationQuit();
  // The observer refers to locals of this test, so it has to be removed before they go out of
  // scope.
  SaveData::SetWriteObserver(nullptr);
  // The held write carried the record from before the change, so 4321 proves that the later save
  // was written too.
  EXPECT_EQ(SaveData::LoadPlayerData().coin, 4321.0f) << "the quit leaves the record on disk";
}

TEST_F(SaveStoreTest, AppEvents) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*event)(SaveData&);
    bool savesPlayer;
    bool sendsNote;
  };
  // Only losing the focus and being destroyed save the player record, while all events but
  // regaining the focus send the note.
  const Case cases[] = {
      {"focus lost", [](SaveData& s) { s.OnApplicationFocus(false); }, true, true},
      {"focus regained", [](SaveData& s) { s.OnApplicationFocus(true); }, false, false},
      {"to the background", [](SaveData& s) { s.OnApplicationPause(true); }, false, true},
      {"back from the background", [](SaveData& s) { s.OnApplicationPause(false); }, false, true},
      {"about to quit", [](SaveData& s) { s.OnApplicationQuit(); }, false, true},
      {"destroyed as the app ends", [](SaveData& s) { s.OnDestroy(); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file and its backup are both removed, so a file found afterwards was written by this
    // event and not by an earlier case.
    std::filesystem::remove(File(SaveData::PlayerDataFile));
    std::filesystem::remove(File(std::string(SaveData::PlayerDataFile) + ".bak"));
    notes.clear();
    SaveData store;
    c.event(store);
    SaveData::Flush();
    EXPECT_EQ(Exists(SaveData::PlayerDataFile), c.savesPlayer);
    EXPECT_EQ(NotesNamed("NoteData").size(), c.sendsNote ? 1u : 0u);
  }
}

TEST_F(SaveStoreTest, SaveLineNamesThePathAndTheTypeOnly) {
  // An amount and an address that occur nowhere else in the log, so that finding either means a
  // save line has printed the player's data.
  DataManager::Instance().playerData.paypal = 187.25f;
  DataManager::Instance().allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(0, "t", "someone@example.com", 0.5, 0));
  LogCapture log;
  SaveData::SavePlayerData();
  SaveData::SaveWithdrawalRecordData();
  SaveData::Flush();
  const auto lines = log.Matching("write data");
  ASSERT_EQ(lines.size(), 2u);
  // The wide colons are part of the expected text and must stay as they are.
  EXPECT_EQ(lines[0], "write data：path：" + File(SaveData::PlayerDataFile).string() + " , data: PlayerData");
  EXPECT_EQ(lines[1], "write data：path：" + File(SaveData::WithdrawalRecordDataFile).string() +
                          " , data: System.Collections.Generic.List`1[WithdrawalRecordInfo]");
  // Looks at every captured line and not just the two above, so that private values cannot slip in
  // through some other message.
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.find("187.25"), std::string::npos) << line;
    EXPECT_EQ(line.find("someone@"), std::string::npos) << line;
  }
}

TEST_F(SaveStoreTest, AFolderGoneBeforeTheWriteIsReportedAsSuch) {
  // Puts a good file in the folder first, so that the failure below is about a folder that
  // disappeared and not one that never held the record.
  SaveData::SavePlayerData();
  SaveData::Flush();
  // The writer is held after its next file while the folder goes away under the one after.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> holding;
  bool first = true;
  SaveData::SetWriteObserver([&](const std::filesystem::path&) {
    // Later calls return here. Without this, a second call would set `holding` again, which
    // throws.
    if (!std::exchange(first, false)) return;
    holding.set_value();
    released.wait();
  });
  LogCapture log;
  DataManager::Instance().GetAllTask();
  SaveData::SaveTaskData();
  // Once this returns, the writer is known to be held, so the player save below is still waiting
  // when the folder is removed. Without the wait it could be written first and no error would
  // appear.
  holding.get_future().wait();
  SaveData::SavePlayerData();
  std::filesystem::remove_all(folder.Path());
  // Lets the writer go on, and it has to come before Flush, which would otherwise wait for a
  // writer that is itself waiting.
  release.set_value();
  SaveData::Flush();
  SaveData::SetWriteObserver({});
  const auto lines = log.Matching("save of " + File(SaveData::PlayerDataFile).string() + " failed", spdlog::level::err);
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(log.Lines());
  // The message must not promise a copy that was kept, since the folder took the file and its
  // backup with it.
  EXPECT_EQ(lines[0].find("kept"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("is gone, and no copy of the file is left on disk"), std::string::npos) << lines[0];
  std::filesystem::create_directories(folder.Path());
}

TEST_F(SaveStoreTest, SavesKeepThePreviousCopy) {
  DataManager::Instance().playerData.level = 5;
  SaveData::SavePlayerData();
  // The Flush between the saves makes them two separate writes, so level 5 becomes the backup when
  // level 6 is written.
  SaveData::Flush();
  DataManager::Instance().playerData.level = 6;
  SaveData::SavePlayerData();
  SaveData::Flush();
  // There is one checksum file beside the file and its backup, and none with a name of its own for
  // the backup.
  EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"PlayerData.txt", "PlayerData.txt.bak", "PlayerData.txt.sum"}));
  EXPECT_EQ(SaveData::LoadPlayerData().level, 6);
  // A file moved aside in an earlier run leaves its backup as the latest good state.
  std::filesystem::rename(File(SaveData::PlayerDataFile), File("PlayerData.txt.corrupt"));
  // A missing file is handled like a damaged one: the load goes on to the backup, here level 5,
  // instead of giving the defaults.
  EXPECT_EQ(SaveData::LoadPlayerData().level, 5);
}

}  // namespace

namespace {

TEST_F(SaveStoreTest, SavesOfOneFileFromTwoThreadsDoNotInterleave) {
  // Both lists are filled before the threads start and not changed until the end, so the threads
  // only share them for reading and the final comparison has a fixed target.
  DataManager::Instance().GetAllTask();
  DataManager::Instance().allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(0, "t", "a@b.cd", 1.5, 0));
  // As a cash-out answer would on the SDK's thread, beside the frame loop's saves.
  std::thread sdk([] {
    for (int i = 0; i < 100; ++i) {
      SaveData::SaveTaskData();
      SaveData::SaveWithdrawalRecordData();
    }
  });
  for (int i = 0; i < 100; ++i) {
    // The task list is the file that both threads save, 100 times each. The withdrawal and player
    // saves mix other files into the same stream of writes.
    SaveData::SaveTaskData();
    SaveData::SavePlayerData();
  }
  // Joined before the Flush, so that all the saves of the other thread have been handed over when
  // the writer is waited for.
  sdk.join();
  SaveData::Flush();
  SaveData store;
  // Two writes mixed into one file would not read back as the same list.
  EXPECT_EQ(store.LoadTaskData(), DataManager::Instance().allTaskInfo);
  EXPECT_EQ(store.LoadWithdrawalRecordData(), DataManager::Instance().allWithdrawalRecordInfo);
}

}  // namespace
