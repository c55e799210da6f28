/*
 * Keeps three toggles in step with the game's sound, music and effects state. Each showing copies
 * the current state into the toggles, and each change by the player goes the other way. Sound and
 * music go into the player record in memory and onto the audio sources, while effects go through
 * the panel manager and straight into the saved settings.
 */
#include "panels/UISetting.h"

#include "data/DataManager.h"
#include "data/GameSettings.h"
#include "frame/UIManager.h"
#include "platform/core/DeviceId.h"
#include "platform/ui/Template.h"

void UISetting::Awake() {
  toggleSound = Part<tt::Toggle>("BG/ToggleSound");
  toggleMusic = Part<tt::Toggle>("BG/ToggleMusic");
  toggleEffects = Part<tt::Toggle>("BG/ToggleEffects");
  rowEffects = Find("BG/RowEffects");
  txtUserID = Part<tt::Text>("BG/txtUserID");
}

void UISetting::OnEnable() {
  GrowIn();
  const PlayerData& player = DataManager::Instance().playerData;
  // Set without notifying because on later showings the listeners from Start are attached, and
  // filling in the toggles would play the button sound and apply the values as if the player had
  // pressed.
  toggleSound->SetIsOnWithoutNotify(player.isOnSound);
  toggleMusic->SetIsOnWithoutNotify(player.isOnMusic);
  if (const UIManager* manager = UIManager::TryInstance()) {
    toggleEffects->SetIsOnWithoutNotify(manager->effectsOn);
    // Off for the whole run by the command line: shown off and out of reach.
    toggleEffects->interactable = !manager->effectsOffForRun;
    toggleEffects->element()->disabledLook = manager->effectsOffForRun;
    rowEffects->disabledLook = manager->effectsOffForRun;
  }
}

void UISetting::Start() {
  OnClick("BG/BtnClose", [this] { Close(); });
  toggleSound->onValueChanged.AddListener([this](bool on) { OnSoundChanged(on); });
  toggleMusic->onValueChanged.AddListener([this](bool on) { OnMusicChanged(on); });
  toggleEffects->onValueChanged.AddListener([this](bool on) { OnEffectsChanged(on); });
  txtUserID->SetText(tt::DeviceUniqueIdentifier());
}

void UISetting::OnSoundChanged(bool on) {
  PlayButtonSound();
  DataManager::Instance().playerData.isOnSound = on;
  if (auto* audio = UIManager::Instance().audioController)
    audio->OtherAudioSource->SetVolume(on ? AudioController::soundOnVolume : 0.0f);
}

void UISetting::OnMusicChanged(bool on) {
  PlayButtonSound();
  DataManager::Instance().playerData.isOnMusic = on;
  auto* audio = UIManager::Instance().audioController;
  if (!audio) return;
  if (on) {
    audio->BGAudioSource->SetVolume(AudioController::musicOnVolume);
    audio->BGAudioSource->Resume();
  } else {
    audio->BGAudioSource->SetVolume(0);
    audio->BGAudioSource->Pause();
  }
}

void UISetting::OnEffectsChanged(bool on) {
  PlayButtonSound();
  UIManager& manager = UIManager::Instance();
  // The manager works out effectsOn from this switch and the run-wide override: with
  // effectsOffForRun set, on = true still gives effectsOn = false.
  manager.SetEffectsSwitch(on);
  // Kept at once, apart from the player record: the record's fields and form stay as they are.
  GameSettings settings;
  settings.effects = on;
  settings.Save();
}
