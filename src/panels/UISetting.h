#pragma once
// Settings: switches for sound effects and music, and the user id.
#include "frame/UIPanel.h"

class UISetting : public UIPanel {
 public:
  const char* TypeName() const override { return "UISetting"; }
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void OnSoundChanged(bool on);
  void OnMusicChanged(bool on);
  tt::Toggle* toggleSound = nullptr;
  tt::Toggle* toggleMusic = nullptr;
  tt::Text* txtUserID = nullptr;
};
