/*
 * Joins each save file's fixed name to the folder tt::store::DataFolder gives at the time of the
 * call; nothing is cached here, so a path a caller keeps does not follow a later change of folder.
 */
#include "frame/DataPath.h"

#include "platform/store/DataFolder.h"

namespace {
std::string InDataFolder(const char* name) { return (tt::store::DataFolder() / name).string(); }
}  // namespace

std::string DataPath::LevelUseDataFilePath() { return InDataFolder("LevelUseData.txt"); }
std::string DataPath::PlayerDataFilePath() { return InDataFolder("PlayerData.txt"); }
std::string DataPath::TaskDataFilePath() { return InDataFolder("TaskData.txt"); }
std::string DataPath::OnlineRewardDataFilePath() { return InDataFolder("OnlineRewardData.txt"); }
std::string DataPath::WithdrawalRecordDataFilePath() { return InDataFolder("WithdrawalRecordData.txt"); }
std::string DataPath::SkinDataFilePath() { return InDataFolder("SkinData.txt"); }
