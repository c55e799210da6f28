#pragma once
// A row of the withdrawal records: when a cash-out was accepted, to which account, how
// much and whether it is still in review.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/Records.h"
#include "frame/UIPanel.h"

class ItemWithdrawalRecord : public UIPanel {
 public:
  const char* TypeName() const override { return "ItemWithdrawalRecord"; }
  void Awake() override;

  void SetData(const WithdrawalRecordInfo& record);
  const WithdrawalRecordInfo& record() const { return shown; }

  // A state of 1 is in review; 0, and anything a damaged file holds, reads as approved.
  static std::string StateText(int32_t state);
  // At most maxChars characters of text, the rest cut off behind an ellipsis, so that a
  // hand-edited file's endless account stays inside its row. Never splits a character.
  static std::string CutToFit(std::string_view text, std::size_t maxChars);

  static constexpr std::size_t maxAccountChars = 32;
  static constexpr std::size_t maxTimeChars = 24;

 private:
  // A row made while its panel is being shown is bound before its own Awake has run.
  void FindParts();
  WithdrawalRecordInfo shown;
  tt::Text* txtWithdrawalTime = nullptr;
  tt::Text* txtPaypalAccount = nullptr;
  tt::Text* txtAmount = nullptr;
  tt::Text* txtState = nullptr;
};
