#pragma once
// The moment after an accepted cash-out or coin redemption: a card with the amount asked
// for and the state the withdrawal records show for the new record, a sound and a little
// confetti. It takes no tap itself, so play goes on under it; any tap puts it away, and it
// puts itself away after shownSeconds. Looks only: it pays, charges and saves nothing.
// The PayPal panel shows it once it has closed; coin redemption, whose view stays open,
// shows it at the answer.
#include <string>

#include "data/Records.h"
#include "frame/UIPanel.h"

class UICashoutDone : public UIPanel {
 public:
  const char* TypeName() const override { return "UICashoutDone"; }
  void Awake() override;
  void OnDisable() override;

  // Shows the moment for a record just written, over every panel; without a panel
  // manager (a rule tested alone) nothing is shown.
  static void Show(const WithdrawalRecordInfo& record);
  // Fills the card for the record and starts the moment again.
  void Present(const WithdrawalRecordInfo& record);
  // The amount as the other panels write cash: $5, $0.5, $200.
  static std::string AmountText(double amount);
  // The card's heading: a PayPal cash-out, or a coin redemption, whose record names its e-mail.
  static const char* TitleText(const WithdrawalRecordInfo& record);

  // How long the card stays before it shrinks away by itself.
  static constexpr float shownSeconds = 1.5f;

 private:
  void Celebrate();
  void Dismiss();
  tt::Text* txtAmount = nullptr;
  tt::Text* txtState = nullptr;
  tt::Text* txtTitle = nullptr;
  tt::Element* ribbon = nullptr;
  tt::Element* amount = nullptr;
  bool presented = false;  // the effects layer exists once a moment has been shown
};
