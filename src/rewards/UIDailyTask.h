#pragma once
// The daily tasks panel: every task of the catalogue as a row, in catalogue order.
#include "frame/UIPanel.h"
#include "platform/ui/RowList.h"
#include "rewards/ItemDailyTask.h"

class UIDailyTask : public UIPanel {
 public:
  const char* TypeName() const override { return "UIDailyTask"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void BindRows();
  tt::RowList<ItemDailyTask> rows;
};
