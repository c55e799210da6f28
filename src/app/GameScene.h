#pragma once
// The first scene: the panel manager (root of all panels), the sound player, the save
// store and the start screen, and the frame steps that run before input each frame.
#include <memory>

#include "frame/AudioController.h"
#include "platform/audio/Audio.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Scene.h"

class UIManager;

struct GameScene {
  std::unique_ptr<tt::Audio> audio;
  std::unique_ptr<AudioController> audioController;
  tt::Scene scene;
  UIManager* uiManager = nullptr;
  tt::Element* uiRoot = nullptr;

  // Builds the scene objects; their creation steps run here, their first-frame steps on
  // the first frame. frameLoop receives quit requests (the Back key).
  void Build(tt::FrameLoop& frameLoop, bool headless);
};
