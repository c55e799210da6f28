#pragma once
// The game as it runs, started the same way by the game binary and by the benchmarks:
// the game's behaviours, the publisher SDK (on the desktop the stand-in answers in its
// place, its ads and offer walls shown over every panel) and the first scene on its
// frame loop.
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameScene.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "sdk/SdkSettings.h"
#include "sdk/standin/AdScreen.h"

namespace QuorvaSDK {
class StandInSdk;
}

class GameRun {
 public:
  // The stand-in keeps its records, and the device its id, in dataFolder; headless makes
  // the game silent and the stand-in's ads and walls end by themselves.
  GameRun(const QuorvaSDK::SdkSettings& sdkSettings, const std::filesystem::path& dataFolder,
              std::unique_ptr<tt::Renderer> renderer, bool headless);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  GameScene& game() { return *gameScene; }
  tt::FrameLoop& loop() { return frameLoop; }

  // Plays a QA script from the first frame on; returns the runner's exit code.
  int RunScript(const std::string& script);
  // Closing the game on the desktop is the app losing focus and then quitting, as a
  // phone's app does when it is put away: the focus loss saves the player record.
  void Quit();

 private:
  QuorvaSDK::StandInSdk* standIn;  // owned by the SDK bridge
  std::unique_ptr<GameScene> gameScene;
  tt::FrameLoop frameLoop;
  std::unique_ptr<QuorvaSDK::AdScreen> adScreen;
};
