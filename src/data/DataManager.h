#pragma once
// The process-wide holder of the game's live data: the player record, the ad-view note
// and the catalogues (tasks, online-time rewards, props, skins, tile kinds, cash-out
// options, withdrawal history), with the small rules that work on them. Created with its
// defaults on first use; the save store then installs what it loaded.
#include <cstdint>
#include <vector>

#include "data/CashOutData.h"
#include "data/LevelData.h"
#include "data/NoteData.h"
#include "data/PlayerData.h"
#include "data/Records.h"
#include "platform/core/Calendar.h"

class BalanceLedger;
class SavePoints;

// Task types of TaskInfo::type, the argument of TaskProgressChange.
namespace TaskType {
inline constexpr int32_t UseProp = 0;
inline constexpr int32_t SpinWheel = 1;
inline constexpr int32_t PassLevel = 2;
}  // namespace TaskType

class DataManager {
 public:
  static DataManager& Instance();

  // The tile kinds a deal may draw from: 1 .. AllTypeCount once GetAllTypes has run.
  std::vector<int32_t> allTypes;
  // The one player record; every part of the game changes it in place.
  PlayerData playerData;
  // The last ad-view note sent.
  NoteData noteData;
  // Cash-out options of the publisher's server, as the SDK last delivered them.
  std::vector<QuorvaSDK::CashOutData> listCashOutData;
  SavedList<TaskInfo> allTaskInfo;
  std::vector<PropInfo> allPropItem;
  // Origin of the lucky-wheel countdown; not saved. "Zero" is the first day of year 1.
  tt::DateTime dtCDTime{1, 1, 1, 0, 0, 0};
  int32_t AllTypeCount = 30;
  SavedList<OnlineRewardInfo> allOnlineRewardInfo;
  SavedList<WithdrawalRecordInfo> allWithdrawalRecordInfo;
  SavedList<SkinInfo> allSkinInfo;
  // Told of every change of the wallet, the props and the ad-view counts (see
  // BalanceLedger.h); none outside a soak. Not owned.
  BalanceLedger* balanceLedger = nullptr;

  // Appends 1 .. AllTypeCount to allTypes (called once, at start).
  void GetAllTypes();
  // The deal of a level for the player's level from allTypes (rules in play/LevelDeal.h).
  std::vector<CubeInfo> GetLevelCubes(const LevelData& levelData) const;
  std::vector<int32_t> PickKinds(int32_t typeCount) const;
  std::vector<int32_t> PickRewardIds(int32_t tileCount) const;

  // Replaces allTaskInfo with the default daily tasks. Does not save.
  void GetAllTask();
  // Advances every task of that type, then saves the task list (also when none matched).
  void TaskProgressChange(int32_t taskType);
  // Whether any task is done and not yet claimed.
  bool GetTaskCanReceive() const;

  // Replaces allPropItem with the three props.
  void GetAllChest();
  // The first prop with that id, or an empty prop.
  PropInfo GetPropById(int32_t propId) const;

  // Replaces allOnlineRewardInfo with the default online-time rewards. Does not save.
  void GetAllOnlineReward();
  // Makes every online reward of that id claimable, saving the list once per such reward.
  void OnlineProgressChange(int32_t rewardId);
  // Whether the sign-in panel has something to claim: an online reward, or today's sign-in.
  bool GetOnlineRewardCanReceive() const;

  // Replaces allSkinInfo with the default skins. Does not save.
  void GetAllSkinInfo();
  // Puts that skin in use (the one in use before becomes owned), records it in the
  // player record (not saved here) and saves the skin list.
  void CheckSkinByID(int32_t skinId);
  // Sets the state of every skin of that id, then saves the skin list.
  void ChangeSkinState(int32_t skinId, int32_t state);
  // A skin to offer for trying out: a random one not yet unlocked, else a random one
  // unlocked but not bought, else -1.
  int32_t GetTryoutSkinId() const;

  // A fresh holder with the first-use contents (tests start from one).
  DataManager() = default;
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;
  // Puts the process-wide holder back to its first-use contents (tests only).
  static void ResetForTests();

  // The save points the rules above call after a change (data/SavePoints.h); kept across
  // ResetForTests. Not owned; null saves nothing.
  static void SaveThrough(SavePoints* points);

 private:
  static void SaveTaskList();
  static void SaveOnlineRewardList();
  static void SaveSkinList();
};
