// tiletray: a tile-matching game. Parses the command line, picks the window or the
// headless backend, builds the first scene and runs the frame loop (or a QA script).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <SDL.h>

#include "app/CommandLine.h"
#include "app/GameBehaviours.h"
#include "app/GameScene.h"
#include "app/PlayScriptLines.h"
#include "app/ScriptLines.h"
#include "data/SaveCli.h"
#include "frame/UIManager.h"
#include "platform/core/DeviceId.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"
#include "platform/script/ScriptRunner.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "sdk/JavaBridge.h"
#include "sdk/SdkAnalytics.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkSettings.h"
#include "sdk/SdkStartup.h"
#include "sdk/standin/AdScreen.h"
#include "sdk/standin/StandInSdk.h"

namespace {

spdlog::level::level_enum LevelOf(const std::string& s) {
  if (s == "debug") return spdlog::level::debug;
  if (s == "warn") return spdlog::level::warn;
  if (s == "error") return spdlog::level::err;
  return spdlog::level::info;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "save") return RunSaveCommand(argc - 1, argv + 1);

  CommandLine cl;
  if (auto error = ParseCommandLine(argc, argv, cl)) {
    std::cerr << "tiletray: " << *error << "\n";
    return 2;
  }
  if (cl.help) {
    std::cout << HelpText();
    return 0;
  }
  tt::log::SetLevel(LevelOf(cl.logLevel));
  if (!cl.dataDir.empty()) tt::store::SetDataFolder(cl.dataDir);
  std::filesystem::path dataFolder;
  try {
    dataFolder = tt::store::DataFolder();
  } catch (const std::exception& ex) {
    std::cerr << "tiletray: the data folder cannot be used: " << ex.what() << "\n";
    return 2;
  }
  // Saves killed before their rename leave their temporary files; none is in use yet.
  const tt::store::Sweep sweep = tt::store::RemoveStaleTemporaries(dataFolder);
  if (sweep.removed > 0)
    tt::log::Info("removed {} temporary files of interrupted saves from {}", sweep.removed, dataFolder.string());
  for (const std::string& message : sweep.messages) tt::log::Warn("{}", message);
  tt::SetDeviceIdFolder(dataFolder);
  if (cl.seed) tt::Random::SeedGlobal(*cl.seed);
  RegisterGameBehaviours();

  // The publisher SDK: on the desktop the stand-in answers in its place.
  QuorvaSDK::SdkSettings sdkSettings;
  if (!cl.sdkConfig.empty()) sdkSettings.configFile = cl.sdkConfig;
  for (const auto& [flag, value] : cl.sdkFlags) {
    std::string error;
    if (!sdkSettings.ParseFlag(flag, value, error)) {
      std::cerr << "tiletray: " << error << "\n";
      return 2;
    }
  }
  QuorvaSDK::StandInSdk* standIn = QuorvaSDK::InstallStandInSdk(sdkSettings, dataFolder, cl.headless);
  QuorvaSDK::ConnectAnalytics();
  UIManager::onCreated = [sdkSettings] { UIManagerSdk::Init(sdkSettings.LoadConfig()); };

  std::unique_ptr<tt::Renderer> renderer;
  if (cl.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    renderer = tt::Renderer::CreateHeadless(cl.windowW, cl.windowH);
  } else {
    std::string error;
    renderer = tt::Renderer::CreateWindowed(cl.windowW, cl.windowH, error);
    if (!renderer) {
      std::cerr << "tiletray: no display to open a window on (" << error << ").\n"
                << "Run it headless instead, e.g.: tiletray --headless --script tests/scripts/settings.tts\n";
      return 3;
    }
  }

  auto game = std::make_unique<GameScene>();
  tt::FrameLoop loop(game->scene, std::move(renderer));
  game->Build(loop, cl.headless);
  QuorvaSDK::AdScreen adScreen(game->scene.root(), *standIn);
  standIn->SetPresenter(&adScreen);
  // Closing the game on the desktop is the app losing focus and then quitting, as a
  // phone's app does when it is put away: the focus loss saves the player record.
  auto quit = [&] {
    game->scene.SendFocus(false);
    QuorvaSDK::BeginQuit();
    game->scene.SendQuit();
  };
  loop.onQuit = quit;

  int code = 0;
  if (!cl.script.empty()) {
    tt::ScriptRunner runner(loop);
    runner.SetPathRoot([&] { return game->uiRoot; });
    runner.SetFallbackRoot([&] { return game->scene.root(); });
    AddGameScriptLines(runner);
    AddPlayScriptLines(runner, loop);
    loop.StepFixed();  // the first frame: first-frame steps of the scene
    code = runner.RunFile(cl.script);
    quit();
  } else if (cl.exitAfterFirstFrame) {
    loop.StepFixed(true);  // start-up measurement: build, run and draw one frame
  } else if (cl.headless) {
    // Headless without a script: run the first second, useful as a smoke test.
    for (int i = 0; i < 60; ++i) loop.StepFixed();
    quit();
  } else {
    code = loop.RunWindow();
  }
  standIn->SetPresenter(nullptr);
  game.reset();
  // The stand-in's thread stops in order before the process ends.
  QuorvaSDK::JavaBridge::Install(nullptr);
  return code;
}
