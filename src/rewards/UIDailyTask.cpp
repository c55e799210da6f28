#include "rewards/UIDailyTask.h"

#include "data/DataManager.h"
#include "platform/log/Log.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

void UIDailyTask::Awake() {
  rows.Attach(Find("BG/Scroll View/Viewport/Content"), "ItemTask");
  Part<tt::Button>("BG/BtnClose");
}

void UIDailyTask::OnEnable() {
  GrowIn();
  QuorvaSDK::QuorvaApp::CustomEvent(CustomEventName::OpenDailyTask, "1");
  // The rows are made on the first frame; later showings bind them again.
  if (rows.size() > 0) BindRows();
}

void UIDailyTask::Start() {
  OnClick("BG/BtnClose", [this] { Close(); });
  tt::log::Debug("daily tasks: {}", DataManager::Instance().allTaskInfo.size());
  BindRows();
}

void UIDailyTask::BindRows() {
  rows.Show(DataManager::Instance().allTaskInfo,
            [](ItemDailyTask& row, const TaskInfo& task, size_t) { row.SetData(task); });
}
