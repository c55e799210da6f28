#pragma once
// A row of the daily tasks panel: one task with its reward, its progress and its claim
// buttons (the coins, or twice as many after a rewarded ad).
#include <cstdint>

#include "data/Records.h"
#include "frame/UIPanel.h"

class ItemDailyTask : public UIPanel {
 public:
  const char* TypeName() const override { return "ItemDailyTask"; }
  void Awake() override;
  void Start() override;

  // Binds the row to the task and shows it.
  void SetData(const TaskInfo& task);

  static constexpr int32_t adMultiple = 2;

  // The task of the catalogue with that id, or null: a claim changes the catalogue's
  // task, which the row only shows.
  static TaskInfo* LiveTask(int32_t taskId);

 private:
  void ShowState();
  void OnGet();
  void OnDouble();

  TaskInfo taskInfo;
  tt::Element* icon1 = nullptr;
  tt::Element* icon2 = nullptr;
  tt::Text* txtNum = nullptr;
  tt::Text* txtDetails = nullptr;
  tt::Slider* taskProgress = nullptr;
  tt::Text* txtProgress = nullptr;
  tt::Button* btnGet = nullptr;
  tt::Button* btnDouble = nullptr;
  tt::Element* imgClaim = nullptr;
  tt::Element* imgComplate = nullptr;
};
