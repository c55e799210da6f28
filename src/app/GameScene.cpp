#include "app/GameScene.h"

#include "data/SaveData.h"
#include "frame/UIManager.h"
#include "platform/ui/Template.h"
#include "sdk/JavaBridge.h"

namespace {

// The save store as a scene object: its steps follow the scene's lifecycle.
class SaveDataObject : public tt::Behaviour {
 public:
  explicit SaveDataObject(tt::FrameLoop& l) : loop(l) {}
  const char* TypeName() const override { return "SaveData"; }
  void Awake() override { store.Awake(); }
  void Start() override { store.Start(); }
  void Update(float dt) override {
    if (store.Update(dt, element()->scene()->BackPressed())) loop.RequestQuit();
  }
  void OnDestroy() override { store.OnDestroy(); }
  void OnApplicationQuit() override { store.OnApplicationQuit(); }
  void OnApplicationPause(bool paused) override { store.OnApplicationPause(paused); }
  void OnApplicationFocus(bool focused) override { store.OnApplicationFocus(focused); }

 private:
  SaveData store;
  tt::FrameLoop& loop;
};

}  // namespace

void GameScene::Build(tt::FrameLoop& frameLoop, bool headless) {
  audio = headless ? tt::Audio::OpenSilent("--headless") : tt::Audio::Open();
  audioController = std::make_unique<AudioController>(*audio);
  ApplySceneAudioSettings(*audioController);

  // The frame's first step: the SDK's answers (the panel manager adds its event pump after it).
  // BeginFrame moves the SDK's clock on by the frame's time and runs the answers due.
  scene.AddFrameStep("SDK answers", [this] { QuorvaSDK::BeginFrame(scene.lastDeltaTime()); });

  // The save store first, so the player record is loaded before the panels' creation.
  tt::Element* store = scene.root()->CreateChild("SaveData");
  store->AddComponent<SaveDataObject>(frameLoop);

  // The panel manager is the root of every panel; paths start below it.
  uiManager = UIManager::CreateUnder(scene.root(), audioController.get());
  uiRoot = uiManager->element();
  // The run starts on the loading screen, which leads to the title screen.
  uiManager->OpenUI(UIName::UILoading);
}
