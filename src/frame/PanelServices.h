#pragma once
// What the panel kit (frame/UIPanel.h) uses of the panel manager's shared objects, handed
// to each panel as the manager creates it, so that a panel never asks for the manager.
class AudioController;

struct PanelServices {
  // Plays the button sound; none: the panel's buttons are silent.
  AudioController* audio = nullptr;
  // Seconds the body takes to grow in or shrink out.
  float animatorTime = 0.3f;
};
