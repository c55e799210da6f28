#pragma once
// The save store: keeps the player's state in six files of the data folder.
//
// Class-level save points (any panel calls them): SavePlayerData, SaveLevelUseData,
// SaveTaskData, SaveOnlineRewardData, SaveWithdrawalRecordData, SaveSkinData.
//
// The scene object's steps, for the scene to attach to its lifecycle:
//   Awake()               creation step: loads the player record and the level-use table
//   Start()               first-frame step: sends the ad-view note, loads or builds the
//                         catalogues
//   Update(dt, backDown)  per-frame step; returns true when the Back key asked to quit
//                         (the record is saved by then)
//   OnDestroy()           the store is destroyed as the app ends
//   OnApplicationQuit(), OnApplicationPause(paused), OnApplicationFocus(focused)
#include <cstdint>

#include "data/PlayerData.h"

class SaveData {
 public:
  // Frames with the Back key down; back to 1 one second after each rise.
  int32_t backPressCount = 1;

  static PlayerData LoadPlayerData();
  static void SavePlayerData();
  static void SaveLevelUseData();
  static void SaveTaskData();
  static void SaveOnlineRewardData();
  static void SaveWithdrawalRecordData();
  static void SaveSkinData();

  void Awake();
  void Start();
  bool Update(double dt, bool backKeyDown);
  void OnDestroy();
  void OnApplicationQuit();
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);

  void SendAdViewNote();
};
