#pragma once
// The one-time notice to a non-organic player about the data a cash-out needs. It marks
// the player as having seen it when it first shows, and destroys itself when closed.
#include "frame/UIPanel.h"

class UINotice : public UIPanel {
 public:
  static constexpr const char* noticeText =
      "We might collect the data necessary for you to cash out. Please input your Paypal account after you achieve $200.";
  const char* TypeName() const override { return "UINotice"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  tt::Text* txtNotice = nullptr;
};
