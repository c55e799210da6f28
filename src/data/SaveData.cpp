#include "data/SaveData.h"

#include "data/DataManager.h"
#include "platform/log/Log.h"

// Interim: the file side lands with the save codecs and the store.
PlayerData SaveData::LoadPlayerData() { return PlayerData(); }
void SaveData::SavePlayerData() {}
void SaveData::SaveLevelUseData() {}
void SaveData::SaveTaskData() {}
void SaveData::SaveOnlineRewardData() {}
void SaveData::SaveWithdrawalRecordData() {}
void SaveData::SaveSkinData() {}
void SaveData::Awake() {}
void SaveData::Start() {}
bool SaveData::Update(double, bool) { return false; }
void SaveData::OnDestroy() {}
void SaveData::OnApplicationQuit() {}
void SaveData::OnApplicationPause(bool) {}
void SaveData::OnApplicationFocus(bool) {}
void SaveData::SendAdViewNote() { DataManager::Instance().noteData = NoteData::FromPlayer(DataManager::Instance().playerData); }
