/*
 * Lists the withdrawal records: Awake attaches the rows to their grid, and OnEnable passes
 * DataManager's whole list to them at each show, filling every row through SetData.
 */
#include "cashout/UIWithdrawalRecord.h"

#include "data/DataManager.h"

void UIWithdrawalRecord::Awake() {
  rows.Attach(Find("BG/GridScroll/trsGrid"), "ItemRecord");
  Part<tt::Button>("BG/btnClose");
}

void UIWithdrawalRecord::OnEnable() {
  GrowIn();
  ShowRecords();
}

void UIWithdrawalRecord::Start() {
  OnClick("BG/btnClose", [this] { Close(); });
}

void UIWithdrawalRecord::ShowRecords() {
  rows.Show(DataManager::Instance().allWithdrawalRecordInfo,
            [](ItemWithdrawalRecord& row, const WithdrawalRecordInfo& record, size_t) { row.SetData(record); });
}
