#pragma once
// What the panel kit (frame/UIPanel.h) uses of the panel manager's shared objects, handed
// to each panel as the manager creates it, so that a panel never asks for the manager.
#include <functional>
#include <string_view>

class AudioController;

struct PanelServices {
  // Plays the button sound; none: the panel's buttons are silent.
  AudioController* audio = nullptr;
  // Seconds the body takes to grow in or shrink out.
  float animatorTime = 0.3f;
  // Opens the panel of that name and tells whether it is open afterwards (what the
  // opening throws goes through); none: no panel can be opened (a panel tested alone).
  std::function<bool(std::string_view name)> openUI;
  // Whether the celebration effects play (the game's switch, read when an effect starts);
  // none: they play.
  const bool* effectsOn = nullptr;
};
