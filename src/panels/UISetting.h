#pragma once
// Settings: switches for sound effects, music and the celebration effects (for players
// who prefer less motion), and the user id. The effects switch is kept in the data
// folder's settings file, written at once; --no-effects turns the effects off for a run
// whatever it says, and then shows it off and out of reach.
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
  void OnEffectsChanged(bool on);
  tt::Toggle* toggleSound = nullptr;
  tt::Toggle* toggleMusic = nullptr;
  tt::Toggle* toggleEffects = nullptr;
  tt::Element* rowEffects = nullptr;
  tt::Text* txtUserID = nullptr;
};
