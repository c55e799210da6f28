#include "app/GameRun.h"

#include <stdexcept>

#include "app/GameBehaviours.h"
#include "app/PlayScriptLines.h"
#include "app/ScriptLines.h"
#include "data/GameSettings.h"
#include "data/SaveData.h"
#include "frame/UIManager.h"
#include "platform/core/DeviceId.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/SessionRecorder.h"
#include "sdk/JavaBridge.h"
#include "sdk/SdkAnalytics.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkStartup.h"
#include "sdk/jni/JavaSdkBackend.h"
#include "sdk/standin/StandInSdk.h"

namespace {

// Everything the scene's objects reach for when they are made: the behaviours by name,
// the device id and the SDK, which the panel manager starts once it is created.
QuorvaSDK::StandInSdk* StartSdk(const QuorvaSDK::SdkSettings& sdkSettings, const std::filesystem::path& dataFolder,
                                bool headless) {
  tt::SetDeviceIdFolder(dataFolder);
  RegisterGameBehaviours();
  // The stand-in, unless the SDK's calls go to a JVM (main started it before the window).
  QuorvaSDK::StandInSdk* standIn = nullptr;
  std::string error;
  if (sdkSettings.javaClassPath.empty())
    standIn = QuorvaSDK::InstallStandInSdk(sdkSettings, dataFolder, headless);
  else if (!QuorvaSDK::JavaSdkInstalled() &&
           !QuorvaSDK::InstallJavaSdk(sdkSettings, sdkSettings.javaClassPath, dataFolder, error))
    throw std::runtime_error("--sdk-java " + sdkSettings.javaClassPath + ": " + error);
  QuorvaSDK::ConnectAnalytics();
  UIManager::onCreated = [sdkSettings] { UIManagerSdk::Init(sdkSettings.LoadConfig()); };
  return standIn;
}

}  // namespace

GameRun::GameRun(const QuorvaSDK::SdkSettings& sdkSettings, const std::filesystem::path& dataFolder,
                 std::unique_ptr<tt::Renderer> renderer, bool headless, std::optional<bool> sdkScreensEndThemselves)
    : standIn(StartSdk(sdkSettings, dataFolder, sdkScreensEndThemselves.value_or(headless))),
      gameScene(std::make_unique<GameScene>()),
      frameLoop(gameScene->scene, std::move(renderer)) {
  gameScene->Build(frameLoop, headless);
  // The player's effects switch from the data folder's settings file, before the first frame.
  if (UIManager* manager = UIManager::TryInstance()) manager->SetEffectsSwitch(GameSettings::Load().effects);
  if (standIn) {
    adScreen = std::make_unique<QuorvaSDK::AdScreen>(gameScene->scene.root(), *standIn);
    standIn->SetPresenter(adScreen.get());
  }
  frameLoop.onQuit = [this] { Quit(); };
  // What a frame changes of the player's data is with the save writer by its end.
  frameLoop.onFrameStart = [] { SaveData::BeginFrame(); };
  frameLoop.onFrameEnd = [] { SaveData::EndFrame(); };
}

GameRun::~GameRun() {
  EndFrameSaving();
  if (standIn) standIn->SetPresenter(nullptr);
  gameScene.reset();
  // The stand-in's thread stops in order before the process ends.
  QuorvaSDK::JavaBridge::Install(nullptr);
}

int GameRun::RunScript(const std::string& script) {
  tt::ScriptRunner runner(frameLoop);
  runner.SetPathRoot([this] { return gameScene->uiRoot; });
  runner.SetFallbackRoot([this] { return gameScene->scene.root(); });
  AddGameScriptLines(runner);
  AddPlayScriptLines(runner, frameLoop);
  // A recorded session's start line: the game read it before it started.
  runner.AddCommand("start", [](const std::vector<std::string>&, const std::string&) { return std::string(); });
  frameLoop.StepFixed();  // the first frame: first-frame steps of the scene
  return runner.RunFile(script);
}

std::unique_ptr<tt::SessionRecorder> GameRun::StartRecording(const std::string& path, const std::string& header,
                                                             std::string& error) {
  auto recorder = tt::SessionRecorder::Open(frameLoop, path, header, error);
  if (!recorder) return nullptr;
  // Paths are named from the same roots the replay's runner resolves them from.
  recorder->SetPathRoot([this] { return gameScene->uiRoot; });
  recorder->SetFallbackRoot([this] { return gameScene->scene.root(); });
  return recorder;
}

void GameRun::EndFrameSaving() {
  frameLoop.onFrameStart = nullptr;
  frameLoop.onFrameEnd = nullptr;
  SaveData::EndFrameSaving();
}

void GameRun::Quit() {
  // From here on the save points write at once, as the app's quit notices expect.
  EndFrameSaving();
  gameScene->scene.SendFocus(false);
  QuorvaSDK::BeginQuit();
  gameScene->scene.SendQuit();
}
