#pragma once
// The game as it runs, started the same way by the game binary and by the benchmarks:
// the game's behaviours, the publisher SDK (on the desktop the stand-in answers in its
// place, its ads and offer walls shown over every panel) and the first scene on its
// frame loop.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScene.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "sdk/SdkSettings.h"
#include "sdk/standin/AdScreen.h"

namespace QuorvaSDK {
class StandInSdk;
}
namespace tt {
class SessionRecorder;
}

class GameRun {
 public:
  // The stand-in keeps its records, and the device its id, in dataFolder; headless makes
  // the game silent and the stand-in's ads and walls end by themselves, unless
  // sdkScreensEndThemselves says otherwise (a script in a window has nobody to close
  // them; a replayed window session has its taps on their close buttons).
  GameRun(const QuorvaSDK::SdkSettings& sdkSettings, const std::filesystem::path& dataFolder,
          std::unique_ptr<tt::Renderer> renderer, bool headless,
          std::optional<bool> sdkScreensEndThemselves = std::nullopt);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  GameScene& game() { return *gameScene; }
  tt::FrameLoop& loop() { return frameLoop; }

  // Plays a QA script from the first frame on; returns the runner's exit code.
  int RunScript(const std::string& script);
  // Records the window's session from now on as a script at path that starts with header;
  // nullptr with `error` set when it cannot be written. The recorder takes the window's
  // input until it is destroyed, and finishes the script then.
  std::unique_ptr<tt::SessionRecorder> StartRecording(const std::string& path, const std::string& header,
                                                      std::string& error);
  // Closing the game on the desktop is the app losing focus and then quitting, as a
  // phone's app does when it is put away: the focus loss saves the player record.
  void Quit();

 private:
  // The frame's end no longer saves; what the last frames marked is handed over now.
  void EndFrameSaving();
  QuorvaSDK::StandInSdk* standIn;  // owned by the SDK bridge; null on the JNI backend
  std::unique_ptr<GameScene> gameScene;
  tt::FrameLoop frameLoop;
  std::unique_ptr<QuorvaSDK::AdScreen> adScreen;
};
