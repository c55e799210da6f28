#pragma once
// Resource paths and save-file paths. The save-file paths are the data folder plus the
// file name; they are made when asked for, so --data-dir (and a test's folder) applies.
#include <string>

struct DataPath {
  static constexpr const char* ImagePath = "Image/";
  static constexpr const char* SkinPath = "Image/Skins/";
  static constexpr const char* SkinIconPath = "Image/SkinItems/";
  static constexpr const char* TryOutSKinIconPath = "Image/TryOutSkin/";
  static constexpr const char* PrefabPath = "Prefabs";
  static constexpr const char* CubePrefab = "Prefabs/Cube";
  static constexpr const char* UIPath = "Prefabs/UI/";
  static constexpr const char* FlyCoinPath = "Image/UIMain/";
  static constexpr const char* LevelFilePath = "DataFile/LEVEL_";
  static constexpr const char* NoviceLevelFilePath = "DataFile/FixedLevel-";

  static std::string LevelUseDataFilePath();
  static std::string PlayerDataFilePath();
  static std::string TaskDataFilePath();
  static std::string OnlineRewardDataFilePath();
  static std::string WithdrawalRecordDataFilePath();
  static std::string SkinDataFilePath();
};
