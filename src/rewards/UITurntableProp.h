#pragma once
// The wheel's prop prize: the prop and its count, and a button that flies the prop to its
// counter and credits it. Closing the panel collects the prize too.
#include <string>

#include "rewards/TurntablePrizePanel.h"

class UITurntableProp : public TurntablePrizePanel {
 public:
  const char* TypeName() const override { return "UITurntableProp"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  tt::Vec2 flightTarget;

 protected:
  bool ShowsPrizeType(const std::string& type) const override { return type != "Coin"; }

 private:
  void Collect();
  tt::Text* txtCount = nullptr;
  tt::Image* imgIcon = nullptr;
};
