#pragma once
// A headless scene holding a panel manager, for panel tests on a fixed step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/DataManager.h"
#include "frame/AudioController.h"
#include "frame/EventManager.h"
#include "frame/UIManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"
#include "sdk/OnRewardListener.h"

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

  // The element at a path below `under` (a panel's name and "/", or nothing for paths
  // from the root); null when there is none.
  tt::Element* At(std::string_view path) const { return root->Find(under + std::string(path)); }
  // Presses the button there, as a tap does.
  void Tap(std::string_view path) const { At(path)->Get<tt::Button>()->Click(); }
  bool Shown(std::string_view path) const { return At(path)->activeInHierarchy(); }
  std::string TextOf(std::string_view path) const { return At(path)->Get<tt::Text>()->text(); }
  std::string under;

  // The data manager's player record, and the same made new for a test case.
  static PlayerData& Player() { return DataManager::Instance().playerData; }
  static PlayerData& FreshPlayer() { return Player() = PlayerData{}; }

  // The SDK reports the reward of the last video the (fake) bridge was asked for; its
  // answer reaches the game at the start of a frame, which this runs.
  template <class Bridge>
  void PayLastAd(Bridge& bridge) {
    auto listener = bridge->template LastListener<QuorvaSDK::OnRewardListener>("ShowRewardVideoAd");
    ASSERT_TRUE(listener);
    listener->Invoke("onReward", {});
    Frame();
  }

  std::unique_ptr<tt::Audio> audio;
  std::unique_ptr<AudioController> controller;
  std::unique_ptr<tt::Scene> scene;
  tt::Element* root = nullptr;
  UIManager* manager = nullptr;
};
