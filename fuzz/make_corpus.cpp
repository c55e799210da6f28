// Writes the seed corpus of nrbf_fuzz: our own writer's files for the five graphs.
#include <cstdio>
#include <fstream>
#include <string>

#include "data/SaveCodec.h"

namespace {
void Put(const std::string& folder, const std::string& name, const std::vector<uint8_t>& b) {
  std::ofstream(folder + "/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_corpus FOLDER\n");
    return 2;
  }
  const std::string dir = argv[1];
  PlayerData p;
  Put(dir, "player-defaults", EncodePlayerData(p));
  p.level = 57;
  p.coin = 0.1f;
  p.lastSignDate = "2024-03-05-18:07:42";
  p.lastCoinCdTime = "玩家 a@b.cn";
  Put(dir, "player-populated", EncodePlayerData(p));
  SavedList<TaskInfo> tasks;
  for (int i = 0; i < 5; ++i) tasks.Add(TaskInfo(i, 50, "task " + std::to_string(i), 0, i, 10, i % 3));
  Put(dir, "tasks", EncodeList(tasks));
  tasks.capacity = 300;
  Put(dir, "tasks-sparse", EncodeList(tasks));
  SavedList<OnlineRewardInfo> online;
  online.Add(OnlineRewardInfo(0, 20, "x20", 600, 0));
  online.Add(OnlineRewardInfo(1, 40, "", 1200, 1));
  Put(dir, "online", EncodeList(online));
  SavedList<SkinInfo> skins;
  for (int i = 0; i < 3; ++i) skins.Add(SkinInfo(i, 3, 10000, 30 * i));
  Put(dir, "skins", EncodeList(skins));
  SavedList<WithdrawalRecordInfo> w;
  w.Add(WithdrawalRecordInfo(0, "2024-03-05-18:07:42", "a@b.cn", 0.5, 0));
  w.Add(WithdrawalRecordInfo(1, "2024-03-06-18:07:42", "", 200, 1));
  Put(dir, "withdrawals", EncodeList(w));
  Put(dir, "empty-list", EncodeList(SavedList<SkinInfo>{}));
  return 0;
}
