#pragma once
// The loading screen: the first screen of a run. Its bar fills in five seconds, then it
// opens the title screen and the HUD and destroys itself.
#include "frame/UIPanel.h"

class UILoading : public UIPanel {
 public:
  static constexpr float loadingSeconds = 5;
  const char* TypeName() const override { return "UILoading"; }
  void Awake() override;
  void Start() override;

 private:
  void OnLoaded();
  tt::Slider* progress = nullptr;
  tt::Element* logo = nullptr;
};
