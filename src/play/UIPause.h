#pragma once
// The pause panel: continue, restart the level with a new deal, or go back to the title
// screen with the board kept as it is. Nothing behind it stops.
#include "play/OutcomePanel.h"

class UIPause : public OutcomePanel {
 public:
  const char* TypeName() const override { return "UIPause"; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  tt::Text* txtLevel = nullptr;
};
