// Writes the seed corpus of nrbf_fuzz: our own writer's files for the five graphs.
#include <cstdio>
#include <fstream>
#include <string>

#include "data/SaveCodec.h"

namespace {
// The stream is a temporary, so the file is flushed and closed when the statement ends. Binary
// mode keeps newline bytes in the data untranslated.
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
  // 0.1 has no exact binary form, so this seed carries a rounded float.
  p.coin = 0.1f;
  p.lastSignDate = "2024-03-05-18:07:42";
  p.lastCoinCdTime = "玩家 a@b.cn";
  Put(dir, "player-populated", EncodePlayerData(p));
  SavedList<TaskInfo> tasks;
  for (int i = 0; i < 5; ++i) tasks.Add(TaskInfo(i, 50, "task " + std::to_string(i), 0, i, 10, i % 3));
  Put(dir, "tasks", EncodeList(tasks));
  // Only the capacity changes from the seed before: the same five tasks in a list that states room
  // for 300.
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

  // Shared strings and records, as a load of such a file leaves them: one text in all six
  // members; one task in slots 0, 1 and 3 with its text also in slot 2; one withdrawal
  // twice, its e-mail also in two members of another.
  StringSharing sharing;
  PlayerData one;
  one.createUserDate = one.cumulativeGameTime = one.lastReciveSignDate = one.lastSignDate = one.lastCoinCdTime =
      one.lastPaypalCdTime = "2024-02-29-12:00:00";
  // One slot for each of the six members set above. The number is the index of the first slot with
  // the same text, here 0 for all.
  for (int i = 0; i < 6; ++i) sharing.slots.push_back({one.createUserDate, 0, false});
  Put(dir, "player-onetext", EncodePlayerData(one, kDefaultLibraryName, &sharing));
  SavedList<TaskInfo> shared;
  const TaskInfo a(3, 50, "complete 2 levels", 0, 1, 2, 2);
  shared.Add(a);
  shared.Add(a);
  shared.Add(TaskInfo(4, 60, a.missionDetails, 1, 0, 1, 2));
  shared.Add(a);
  // One text slot per task, replacing the player's six; all four point to slot 0, since the third
  // task reuses the first one's text.
  sharing.slots.assign(4, {a.missionDetails, 0, false});
  // Each entry gives the index where that record first stands: slots 1 and 3 repeat record 0,
  // while the third task is a record of its own and so names itself, 2.
  sharing.elements = {0, 0, 2, 0};
  Put(dir, "tasks-shared", EncodeList(shared, kDefaultLibraryName, &sharing));
  SavedList<WithdrawalRecordInfo> ws;
  const WithdrawalRecordInfo x(0, "2024-05-01-08:00:00", "li.na@example.com", 1.5, 1);
  ws.Add(x);
  ws.Add(WithdrawalRecordInfo(1, x.account, x.account, 2.0, 0));
  ws.Add(x);
  // Two slots per record, time then account. The middle record has the e-mail in both, so slots 2
  // and 3 point back to slot 1, where it first appears; the repeated record's slots 4 and 5 point
  // to 0 and 1.
  sharing.slots = {{x.time, 0, false},    {x.account, 1, false}, {x.account, 1, false},
                   {x.account, 1, false}, {x.time, 0, false},    {x.account, 1, false}};
  // The third entry is the first record again, hence 0.
  sharing.elements = {0, 1, 0};
  Put(dir, "withdrawals-shared", EncodeList(ws, kDefaultLibraryName, &sharing));
  return 0;
}
