#pragma once
// A headless scene holding a panel manager, for panel tests on a fixed step.
#include <memory>

#include "frame/AudioController.h"
#include "frame/EventManager.h"
#include "frame/UIManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Scene.h"

struct PanelTestScene {
  PanelTestScene() {
    audio = tt::Audio::OpenSilent("test");
    controller = std::make_unique<AudioController>(*audio);
    ApplySceneAudioSettings(*controller);
    scene = std::make_unique<tt::Scene>();
    root = scene->root()->CreateChild("UIManager");
    root->SetActive(false);
    manager = root->AddComponent<UIManager>();
    manager->audioController = controller.get();
    root->SetActive(true);
    Frame();
  }
  ~PanelTestScene() {
    scene.reset();
    EventManager::RemoveAllEvents();
  }
  void Frame(float dt = 1.0f / 60) { scene->Tick(dt); }
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) Frame();
  }
  std::unique_ptr<tt::Audio> audio;
  std::unique_ptr<AudioController> controller;
  std::unique_ptr<tt::Scene> scene;
  tt::Element* root = nullptr;
  UIManager* manager = nullptr;
};
