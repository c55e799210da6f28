#pragma once
// The save store: keeps the player's state in six files of the data folder.
//
//   PlayerData.txt            DataManager::playerData                MS-NRBF
//   LevelUseData.txt          LevelManager::dicLevel                 JSON (LevelUseFile.h)
//   TaskData.txt              DataManager::allTaskInfo               MS-NRBF
//   OnlineRewardData.txt      DataManager::allOnlineRewardInfo       MS-NRBF
//   WithdrawalRecordData.txt  DataManager::allWithdrawalRecordInfo   MS-NRBF
//   SkinData.txt              DataManager::allSkinInfo               MS-NRBF
//
// Save points (class-level, any panel calls them): SavePlayerData, SaveLevelUseData,
// SaveTaskData, SaveOnlineRewardData, SaveWithdrawalRecordData, SaveSkinData. A save
// makes the file's bytes at once and hands them to a background writer, which replaces
// the file atomically and keeps the previous copy as NAME.bak; Flush() waits for it.
//
// Frame saving: while the frame loop runs (BeginFrame up to EndFrameSaving), a save
// point's call only marks its file, and the end of each frame (EndFrame, after the SDK's
// answers, sequences and animations of the frame ran) hands each marked file to the
// writer once, together with each file whose content changed since it was last handed
// over although nobody called its save point (SaveWatcher.h): every change of a balance,
// a prop count, an ad-view count, a claim or a try-out is with the writer by the end of
// the frame it was made in, one write per file and frame. An input handled between two
// frames belongs to the frame after it. Outside frame saving (tests, the save tool, the
// quit path) a save point hands its file over at once; Flush() hands the marked files
// over first.
//
// A load reads a file that exists; one that cannot be read or decoded is moved aside as
// NAME.corrupt, then NAME.bak is tried, then the defaults are used, each step logged.
//
// The scene object's steps, for the scene to attach to its lifecycle:
//   Awake()               creation step: loads the player record, and starts loading the
//                         level-use table on a thread of its own (building it from the
//                         layouts when none was saved); LevelManager::dicLevel() waits
//                         for it, and so does the store's destruction
//   Start()               first frame: sends the ad-view note, loads or builds the task,
//                         online-reward, skin, prop, tile-kind and withdrawal catalogues
//   Update(dt, backDown)  every frame, with the frame time and whether the Back key is
//                         down: returns true when the app is to quit (the player record
//                         is saved and on disk by then)
//   OnDestroy()           the store is destroyed as the app ends: saves, sends the note
//   OnApplicationQuit()   the app is about to quit: sends the note, waits for the writes
//   OnApplicationPause(p) to the background (true) or back (false): sends the note
//   OnApplicationFocus(f) focus lost (false): saves the player record, sends the note
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "data/LevelManager.h"
#include "data/PlayerData.h"
#include "data/Records.h"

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

  // Waits until every save handed to the background writer is on disk (the files marked
  // in this frame are handed over first).
  static void Flush();

  // The frame loop's hooks (see the top of this file). BeginFrame starts frame saving;
  // EndFrame hands the frame's saves to the writer; EndFrameSaving does so and makes the
  // save points write at once again (the game is quitting).
  static void BeginFrame();
  static void EndFrame();
  static void EndFrameSaving();
  // How many times the file's bytes were handed to the writer in this process.
  static uint64_t HandedOver(std::string_view fileName);
  // Calls observer on the writer's thread after each file it has replaced on disk (a
  // soak journals what was saved); an empty one stops that.
  static void SetWriteObserver(std::function<void(const std::filesystem::path& file)> observer);

  // The files' names, and their full paths (the DataPath entries).
  static constexpr std::string_view PlayerDataFile = "PlayerData.txt";
  static constexpr std::string_view LevelUseDataFile = "LevelUseData.txt";
  static constexpr std::string_view TaskDataFile = "TaskData.txt";
  static constexpr std::string_view OnlineRewardDataFile = "OnlineRewardData.txt";
  static constexpr std::string_view WithdrawalRecordDataFile = "WithdrawalRecordData.txt";
  static constexpr std::string_view SkinDataFile = "SkinData.txt";
  static std::filesystem::path FilePath(std::string_view fileName);

  SaveData() = default;
  SaveData(const SaveData&) = delete;
  SaveData& operator=(const SaveData&) = delete;
  ~SaveData();

  void Awake();
  void Start();
  bool Update(double dt, bool backKeyDown);
  // Hands the level-use table's reading or building to a thread of its own (the second
  // frame's update does, once the first frame is drawn).
  static void StartLevelUseTable();
  void OnDestroy();
  void OnApplicationQuit();
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);

  // Builds the ad-view note from the player record, keeps it as DataManager::noteData
  // and sends it as the analytics event "NoteData".
  void SendAdViewNote();

  // The loads of the store's own steps: a file's content, or an empty table or list when
  // there is no readable file (LoadPlayerData gives a default record instead).
  LevelUseTable LoadLevelUseData();
  SavedList<TaskInfo> LoadTaskData();
  SavedList<OnlineRewardInfo> LoadOnlineRewardData();
  SavedList<WithdrawalRecordInfo> LoadWithdrawalRecordData();
  SavedList<SkinInfo> LoadSkinData();

 private:
  // A save point: the file (by its number in the table above) is handed to the writer at
  // once, or marked for the frame's end.
  static void SaveFile(std::size_t file);
  static void WriteFile(std::size_t file);
  static void WriteMarked();
  static void WritePlayerData();
  static void WriteLevelUseData();

  // The one-second reset of backPressCount (the resetTimes sequence); < 0 when idle.
  void resetTimes();
  double resetTimesLeft = -1;
  int64_t updates = 0;  // frames updated; the second starts the level-use table
};
