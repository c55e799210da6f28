/*
 * Shows one daily task in a row and pays its reward, plain or multiplied after an ad. The row
 * keeps a copy in taskInfo, but both claims look up the live task by id, check that it is
 * Claimable and change that one; ShowState copies the live state back. The plain claim redraws and
 * saves by itself, while the ad claim sends GetTaskReward and leaves both to the listener set in
 * Start.
 */
#include "rewards/ItemDailyTask.h"

#include <string>

#include "data/BalanceLedger.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/EventName.h"
#include "platform/log/Log.h"
#include "sdk/AdGates.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void ItemDailyTask::Awake() {
  icon1 = Part<tt::Image>("icon1")->element();
  icon2 = Part<tt::Image>("icon2")->element();
  txtNum = Part<tt::Text>("txtNum");
  txtDetails = Part<tt::Text>("txtDetails");
  taskProgress = Part<tt::Slider>("TaskProgress");
  txtProgress = Part<tt::Text>("TaskProgress/txtProgress");
  btnGet = Part<tt::Button>("BtnGet");
  btnDouble = Part<tt::Button>("BtnDouble");
  imgClaim = Part<tt::Image>("ImgClaim")->element();
  imgComplate = Part<tt::Image>("ImgComplate")->element();
}

void ItemDailyTask::Start() {
  // The event names no task, so a row that hears it rereads its own state by id; one whose task
  // was not paid just redraws.
  Listen(EventName::GetTaskReward, [this] {
    ShowState();
    SaveData::SaveTaskData();
  });
  OnClick("BtnGet", [this] { OnGet(); });
  OnClick(
      btnDouble, [this] { OnDouble(); }, ClickSound::AdGate);
}

// Searches by id at each use instead of keeping the pointer, since a claim can come long after
// SetData.
TaskInfo* ItemDailyTask::LiveTask(int32_t taskId) {
  for (TaskInfo& task : DataManager::Instance().allTaskInfo)
    if (task.id == taskId) return &task;
  return nullptr;
}

void ItemDailyTask::SetData(const TaskInfo& task) {
  taskInfo = task;
  // The icon goes by the exact reward: 50 shows icon1, 150 shows icon2, any other amount shows
  // neither.
  icon1->SetActive(task.coinNum == 50);
  icon2->SetActive(task.coinNum == 150);
  txtNum->SetText(std::to_string(task.coinNum));
  txtDetails->SetText(task.missionDetails);
  taskProgress->minValue = 0;
  // With a range of 0 to 1 the value is the plain fraction: progress 3 of target 4 gives 0.75.
  // Dividing as integers would give 0 until the task is done.
  taskProgress->maxValue = 1;
  // A target of 0 only comes from a damaged save; the bar then reads full.
  taskProgress->SetValueWithoutNotify(
      task.target > 0 ? static_cast<float>(task.progress) / static_cast<float>(task.target) : 1.0f);
  txtProgress->SetText(std::to_string(task.progress) + "/" + std::to_string(task.target));
  ShowState();
}

void ItemDailyTask::ShowState() {
  // A task that is gone from the catalogue keeps the state last copied.
  if (const TaskInfo* live = LiveTask(taskInfo.id)) taskInfo.state = live->state;
  const int32_t state = taskInfo.state;
  // The row's right column holds one of three: the in-progress tag, the two claim
  // buttons, or the "Done" stamp in their place once claimed.
  btnGet->element()->SetActive(state == TaskState::Claimable);
  btnDouble->element()->SetActive(state == TaskState::Claimable);
  btnGet->interactable = state == TaskState::Claimable;
  btnDouble->interactable = state == TaskState::Claimable;
  imgClaim->SetActive(state == TaskState::InProgress);
  imgComplate->SetActive(state == TaskState::Claimed);
}

void ItemDailyTask::OnGet() {
  TaskInfo* task = LiveTask(taskInfo.id);
  // A repeated press ends here: the first claim has set Claimed, so the second only redraws the
  // row.
  if (!task || task->state != TaskState::Claimable) {
    tt::log::Warn("daily task {} is not claimable; nothing is paid", taskInfo.id);
    ShowState();
    return;
  }
  BalanceChange change(BalanceReason::DailyTask, task->id);
  DataManager::Instance().playerData.coin += static_cast<float>(task->coinNum);
  // Set before the events go out, so a listener that reads the task finds it claimed and the coins
  // already added.
  task->state = TaskState::Claimed;
  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  EventManager::DispatchEvent(EventName::OnTaskTipsChange);
  ShowState();
  SaveData::SaveTaskData();
}

void ItemDailyTask::OnDouble() {
  if (!btnDouble->interactable) return;
  // The pay callback captures the id alone and checks the state again when it runs, because the
  // task may have changed between the press and the end of the ad.
  AdGates::RewardedAd(*this, {.ready = [] { QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::ClickDailyTask, "1"); },
                              .pay =
                                  [taskId = taskInfo.id] {
                                    BalanceChange change(BalanceReason::DailyTaskAd, taskId);
                                    TaskInfo* task = LiveTask(taskId);
                                    // The plain claim, or an earlier ad, may have paid it meanwhile.
                                    if (!task || task->state != TaskState::Claimable) {
                                      tt::log::Warn("daily task {} is already claimed; the ad pays nothing more",
                                                    taskId);
                                      return;
                                    }
                                    task->state = TaskState::Claimed;
                                    PlayerData& player = DataManager::Instance().playerData;
                                    // A task of 50 coins adds 2 * 50 = 100 here.
                                    player.coin += static_cast<float>(adMultiple * task->coinNum);
                                    player.AdViewsCoin += 1;
                                    EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
                                    EventManager::MainThreadDispatchEvent(EventName::GetTaskReward);
                                    EventManager::MainThreadDispatchEvent(EventName::OnTaskTipsChange);
                                  }});
}
