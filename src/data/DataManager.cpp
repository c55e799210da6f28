/*
 * Fills the default lists of tasks, props, online rewards and skins, and applies the rules that
 * later change or query them. A rule walks its list and matches records by id, type or state, so
 * the list must be filled first: an empty one matches nothing. The rules that change tasks,
 * rewards or skins then ask the installed save points to store that list, while the fill methods
 * and the queries save nothing. The deal methods hand over to free functions of the same names.
 */
#include "data/DataManager.h"

#include <memory>

#include "data/LevelDeal.h"
#include "data/SavePoints.h"
#include "frame/Tool.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace {

// Made on first use; a function-local static is made once even when two threads ask.
std::unique_ptr<DataManager>& Holder() {
  // The static is the pointer, not the object itself, so ResetForTests can put a new object in its
  // place.
  static std::unique_ptr<DataManager> holder = std::make_unique<DataManager>();
  return holder;
}

// Constant-initialised, so the store may install itself before main in any order.
SavePoints* savePoints = nullptr;

}  // namespace

DataManager& DataManager::Instance() { return *Holder(); }

// Destroys the old object, so a reference taken from Instance() before this call must not be used
// after it.
void DataManager::ResetForTests() { Holder() = std::make_unique<DataManager>(); }

void DataManager::SaveThrough(SavePoints* points) { savePoints = points; }

void DataManager::SaveTaskList() {
  if (savePoints) savePoints->SaveTaskData();
}

void DataManager::SaveOnlineRewardList() {
  if (savePoints) savePoints->SaveOnlineRewardData();
}

void DataManager::SaveSkinList() {
  if (savePoints) savePoints->SaveSkinData();
}

void DataManager::GetAllTypes() {
  // Appends without clearing: with AllTypeCount at 30 one run gives 1 to 30, and a second run
  // would list each kind twice.
  for (int32_t kind = 1; kind <= AllTypeCount; ++kind) allTypes.push_back(kind);
}

std::vector<CubeInfo> DataManager::GetLevelCubes(const LevelData& levelData) const {
  // The leading :: picks the free function; without it the name would mean this method, which
  // hides the free one.
  return ::GetLevelCubes(levelData, playerData.level, allTypes);
}

std::vector<int32_t> DataManager::PickKinds(int32_t typeCount) const { return ::PickKinds(typeCount, allTypes); }

std::vector<int32_t> DataManager::PickRewardIds(int32_t tileCount) const { return ::PickRewardIds(tileCount); }

void DataManager::GetAllTask() {
  SavedList<TaskInfo> tasks;
  tasks.Add(TaskInfo(0, 50, "Use the item +1", TaskState::InProgress, 0, 1, TaskType::UseProp));
  tasks.Add(TaskInfo(1, 150, "Use the item +10", TaskState::InProgress, 0, 10, TaskType::UseProp));
  tasks.Add(TaskInfo(2, 50, "start the spin +3", TaskState::InProgress, 0, 3, TaskType::SpinWheel));
  tasks.Add(TaskInfo(3, 150, "start the spin +10", TaskState::InProgress, 0, 10, TaskType::SpinWheel));
  tasks.Add(TaskInfo(4, 50, "complete 1 level", TaskState::InProgress, 0, 1, TaskType::PassLevel));
  tasks.Add(TaskInfo(5, 150, "complete 10 level", TaskState::InProgress, 0, 10, TaskType::PassLevel));
  tasks.Add(TaskInfo(6, 50, "complete 20 level", TaskState::InProgress, 0, 20, TaskType::PassLevel));
  tasks.Add(TaskInfo(7, 150, "complete 30 level", TaskState::InProgress, 0, 30, TaskType::PassLevel));
  allTaskInfo = std::move(tasks);
}

void DataManager::TaskProgressChange(int32_t taskType) {
  for (TaskInfo& task : allTaskInfo) {
    if (task.type != taskType) continue;
    // The cap at target lets the next test use equality. A task at 0 with target 3 goes to 1, 2
    // and 3 over three calls and turns claimable on the third; a fourth call leaves it as it is.
    if (task.progress < task.target) ++task.progress;
    // A claimed task stays claimed.
    if (task.progress == task.target && task.state == TaskState::InProgress) task.state = TaskState::Claimable;
  }
  SaveTaskList();
}

bool DataManager::GetTaskCanReceive() const {
  for (const TaskInfo& task : allTaskInfo) {
    if (task.state == TaskState::Claimable) {
      tt::log::Debug("有任务完成");
      return true;
    }
  }
  return false;
}

void DataManager::GetAllChest() {
  // The props are appended in place, so without this a second call would leave six of them.
  allPropItem.clear();
  allPropItem.emplace_back(PropId::Refresh, 1, "Refresh", "refresh the elelments", 200, 1.2f);
  allPropItem.emplace_back(PropId::Prompt, 1, "Prompt", "remove one pair", 200, 1.2f);
  allPropItem.emplace_back(PropId::Return, 1, "Return", "recall the last one", 200, 1.2f);
}

PropInfo DataManager::GetPropById(int32_t propId) const {
  for (const PropInfo& prop : allPropItem)
    if (prop.id == propId) return prop;
  return PropInfo();
}

void DataManager::GetAllOnlineReward() {
  tt::log::Debug("GetAllOnlineReward");
  SavedList<OnlineRewardInfo> rewards;
  rewards.Add(OnlineRewardInfo(0, 20, "x20", 600, OnlineRewardState::Waiting));
  rewards.Add(OnlineRewardInfo(1, 40, "x40", 1200, OnlineRewardState::Waiting));
  rewards.Add(OnlineRewardInfo(2, 60, "x60", 3600, OnlineRewardState::Waiting));
  rewards.Add(OnlineRewardInfo(3, 100, "x100", 5400, OnlineRewardState::Waiting));
  allOnlineRewardInfo = std::move(rewards);
}

void DataManager::OnlineProgressChange(int32_t rewardId) {
  for (OnlineRewardInfo& reward : allOnlineRewardInfo) {
    if (reward.id != rewardId) continue;
    // Set whatever the state was before, so the caller decides when the reward is due. An unknown
    // id changes and saves nothing.
    reward.state = OnlineRewardState::Claimable;
    SaveOnlineRewardList();
  }
}

bool DataManager::GetOnlineRewardCanReceive() const {
  for (const OnlineRewardInfo& reward : allOnlineRewardInfo)
    if (reward.state == OnlineRewardState::Claimable) return true;
  // Reached when no reward is claimable; the sign-in then counts as open unless the last one was
  // today.
  return !Tool::IsToday(playerData.lastReciveSignDate);
}

void DataManager::GetAllSkinInfo() {
  SavedList<SkinInfo> skins;
  skins.Add(SkinInfo(0, SkinState::InUse, 0, 0));
  skins.Add(SkinInfo(1, SkinState::LockedNext, 10000, 30));
  skins.Add(SkinInfo(2, SkinState::Locked, 10000, 100));
  skins.Add(SkinInfo(3, SkinState::Locked, 10000, 150));
  skins.Add(SkinInfo(4, SkinState::Locked, 10000, 200));
  skins.Add(SkinInfo(5, SkinState::Locked, 10000, 250));
  skins.Add(SkinInfo(6, SkinState::Locked, 10000, 300));
  allSkinInfo = std::move(skins);
}

void DataManager::CheckSkinByID(int32_t skinId) {
  for (SkinInfo& skin : allSkinInfo) {
    // The id is tested first, so choosing the skin already in use keeps it in use. From the
    // default list, skin 1 becomes InUse and skin 0 goes from InUse to Owned.
    if (skin.id == skinId)
      skin.state = SkinState::InUse;
    else if (skin.state == SkinState::InUse)
      skin.state = SkinState::Owned;
  }
  // Recorded even when no skin in the list has this id, so callers should pass an id the list
  // holds.
  playerData.skinID = skinId;
  playerData.isTryOutSkin = false;
  SaveSkinList();
}

void DataManager::ChangeSkinState(int32_t skinId, int32_t state) {
  for (SkinInfo& skin : allSkinInfo)
    if (skin.id == skinId) skin.state = state;
  SaveSkinList();
}

int32_t DataManager::GetTryoutSkinId() const {
  // From the default list this gathers 1 to 6, as skin 0 is in use.
  std::vector<int32_t> candidates;
  for (const SkinInfo& skin : allSkinInfo)
    if (skin.state == SkinState::Locked || skin.state == SkinState::LockedNext) candidates.push_back(skin.id);
  if (candidates.empty()) {
    for (const SkinInfo& skin : allSkinInfo)
      if (skin.state == SkinState::ForSale) candidates.push_back(skin.id);
  }
  // Answered before the draw, since an empty list has no index to pick.
  if (candidates.empty()) return -1;
  return candidates[static_cast<std::size_t>(tt::Random::Global().Range(0, static_cast<int>(candidates.size())))];
}
