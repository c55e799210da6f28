#pragma once
// The withdrawal records: every accepted cash-out, coin redemption or PayPal, one row
// each in the order they were made. Opened by name from both cash-out panels while at
// least one record exists; kept hidden between uses, and brought up to date at every
// show, so a cash-out accepted meanwhile is listed last.
#include "cashout/ItemWithdrawalRecord.h"
#include "frame/UIPanel.h"
#include "platform/ui/RowList.h"

class UIWithdrawalRecord : public UIPanel {
 public:
  const char* TypeName() const override { return "UIWithdrawalRecord"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  size_t rowCount() const { return rows.size(); }

 private:
  void ShowRecords();
  tt::RowList<ItemWithdrawalRecord> rows;
};
