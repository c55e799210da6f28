#include "cashout/ItemWithdrawalRecord.h"

#include "frame/MoneyText.h"

void ItemWithdrawalRecord::Awake() { FindParts(); }

void ItemWithdrawalRecord::FindParts() {
  if (txtState) return;
  txtWithdrawalTime = Part<tt::Text>("txtWithdrawalTime");
  txtPaypalAccount = Part<tt::Text>("txtPaypalAccount");
  txtAmount = Part<tt::Text>("txtAmount");
  txtState = Part<tt::Text>("txtState");
}

void ItemWithdrawalRecord::SetData(const WithdrawalRecordInfo& record) {
  FindParts();
  shown = record;
  txtWithdrawalTime->SetText(CutToFit(record.time, maxTimeChars));
  txtPaypalAccount->SetText(CutToFit(record.account, maxAccountChars));
  txtAmount->SetText(money::General(record.amount) + "$");
  txtState->SetText(StateText(record.state));
}

std::string ItemWithdrawalRecord::StateText(int32_t state) {
  return state == WithdrawalState::InReview ? "in review" : "Apporved";
}

std::string ItemWithdrawalRecord::CutToFit(std::string_view text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (chars == maxChars) return std::string(text.substr(0, at)) + "\u2026";
    ++chars;
  }
  return std::string(text);
}
