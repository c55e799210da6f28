#pragma once
// The save points DataManager's rules call after they change a saved list (the daily
// tasks, the online-time rewards, the skins). DataManager knows only this interface; the
// save store (data/SaveData.h), which reads DataManager to write the files, implements it
// and hands it to DataManager::SaveThrough when the program is started (the store's file
// installs it before main runs, so every program that holds the store saves through it,
// tests included). Without one, the rules change the lists and save nothing.
class SavePoints {
 public:
  virtual void SaveTaskData() = 0;
  virtual void SaveOnlineRewardData() = 0;
  virtual void SaveSkinData() = 0;

 protected:
  ~SavePoints() = default;
};
