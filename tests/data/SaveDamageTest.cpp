// Damaged save files: the game keeps running, the damaged file is kept aside as
// NAME.corrupt, the backup is tried, then the defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "SaveStoreSupport.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Gives the offset of the first match, or npos when the text is absent, which each damage function
// turns into an empty result. The cast matters for bytes from 0x80 up: where char is signed,
// '\xfb' is -5 and would not equal the byte 251.
std::size_t Find(const Bytes& bytes, std::string_view text) {
  const auto it = std::search(bytes.begin(), bytes.end(), text.begin(), text.end(),
                              [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
  return it == bytes.end() ? std::string::npos : static_cast<std::size_t>(it - bytes.begin());
}

// Writes in the byte order of the machine, overwriting four bytes in place. Nothing is checked
// here, so the caller must know that at + 4 lies within the bytes.
void PutInt32(Bytes& bytes, std::size_t at, int32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

Bytes Truncated(Bytes b) {
  b.resize(b.size() / 2);
  return b;
}

// Needs at least one byte. XOR with 0xFF inverts all eight bits, so the result differs whatever
// the byte was: an opening brace 0x7B becomes 0x84, which cannot start a JSON text.
Bytes FirstByteFlipped(Bytes b) {
  b[0] ^= 0xFF;
  return b;
}

// The array of a list file claims two billion slots.
Bytes HugeArrayLength(Bytes b) {
  // The length 10 has to be given: built from the bare literal, the view would end at the first
  // zero byte, after two bytes.
  const std::string_view arrayHeader("\x07\x03\x00\x00\x00\x00\x01\x00\x00\x00", 10);
  const std::size_t at = Find(b, arrayHeader);
  if (at == std::string::npos) return {};
  // The length follows straight after the header. 0x7FFFFFF0 is 2147483632, 15 below the largest
  // int32_t, so it reads as a positive count and no check for negative lengths catches it.
  PutInt32(b, at + arrayHeader.size(), 0x7FFFFFF0);
  return b;
}

// The first Int32 member of the record class is declared a Single instead: the member
// names are followed by the type bytes and then the primitive types, 08 for Int32.
Bytes FirstIntMemberAsSingle(Bytes b, std::string_view lastMemberName, std::size_t memberCount) {
  // The last member name marks the end of the name list. One type byte per member follows it, so
  // for "type" (4 bytes) and 7 members the primitive types start at the match + 4 + 7 = 11.
  const std::size_t at = Find(b, lastMemberName);
  if (at == std::string::npos) return {};
  const std::size_t infos = at + lastMemberName.size() + memberCount;
  // A member added to the record class shifts this position. Unless an Int32 mark is found here
  // the result is empty, so a stale count fails the test instead of damaging some other byte.
  if (infos >= b.size() || b[infos] != 0x08) return {};
  b[infos] = 0x0B;
  return b;
}

// The first `from` replaced by `to` (as long): a value changed on disk that still reads.
Bytes Replaced(Bytes b, std::string_view from, std::string_view to) {
  // Only as many bytes as `to` has are overwritten, and the size stays the same. Given
  // "\x14\0\0\0\x01\0\0\0" and "\x15", the long pattern finds the place and just its first byte
  // changes, 20 to 21. `to` must not reach past the end of the bytes.
  const std::size_t at = Find(b, from);
  if (at == std::string::npos) return {};
  std::copy(to.begin(), to.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
  return b;
}
using namespace std::string_view_literals;

// One row of the table: `damage` gets the saved bytes by value and returns what is written back.
// An empty return means that its pattern was not found, except in the case whose name ends with
// "empty".
struct DamageCase {
  const char* name;
  std::string_view file;
  std::function<Bytes(Bytes)> damage;
};

// The game's state for a file, as text, so that one table covers all six files.
std::string StateOf(std::string_view file) {
  // One value that SaveVersion varies stands for the whole file, so versions 1 and 2 give
  // different texts, such as "level 10" and "level 20". The indexes 1 and 2 below count on a list
  // that is either empty or holds the game's full set.
  const DataManager& d = DataManager::Instance();
  if (file == SaveData::PlayerDataFile) return "level " + std::to_string(d.playerData.level);
  if (file == SaveData::TaskDataFile)
    return d.allTaskInfo.empty() ? "none" : "progress " + std::to_string(d.allTaskInfo[1].progress);
  if (file == SaveData::WithdrawalRecordDataFile) return "records " + std::to_string(d.allWithdrawalRecordInfo.size());
  if (file == SaveData::SkinDataFile)
    return d.allSkinInfo.empty() ? "none" : "skin 2 state " + std::to_string(d.allSkinInfo[2].state);
  if (file == SaveData::LevelUseDataFile) {
    const auto& t = LevelManager::Instance().dicLevel();
    return t.count(1) ? "layout 1 used " + std::to_string(t.at(1).lvUsedTimes) : "no layout 1";
  }
  return "?";
}

// Makes version `v` (1 or 2) of the file's content and saves it.
void SaveVersion(std::string_view file, int v) {
  DataManager& d = DataManager::Instance();
  if (file == SaveData::PlayerDataFile) {
    // Version 2 gives level 20, which is the byte 0x14 that the "level changed" case searches for.
    // Changing these values means changing the patterns in DamageCases too.
    d.playerData.level = 10 * v;
    SaveData::SavePlayerData();
  } else if (file == SaveData::TaskDataFile) {
    // Fills the list first, so that element 1 exists to be changed.
    d.GetAllTask();
    d.allTaskInfo[1].progress = v;
    SaveData::SaveTaskData();
  } else if (file == SaveData::WithdrawalRecordDataFile) {
    // Starts from a new list so that the count is exactly `v` and does not add up over the calls.
    d.allWithdrawalRecordInfo = SavedList<WithdrawalRecordInfo>();
    for (int i = 0; i < v; ++i)
      d.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(i, "2024-01-01-00:00:00", "a@b.cd", 0.5, 0));
    SaveData::SaveWithdrawalRecordData();
  } else if (file == SaveData::SkinDataFile) {
    d.GetAllSkinInfo();
    d.allSkinInfo[2].state = v;
    SaveData::SaveSkinData();
  } else if (file == SaveData::LevelUseDataFile) {
    // Replaces the whole table by two small layouts, so no built table is needed and the count of
    // layout 1 is the only one that is 1 or 2.
    LevelManager::Instance().dicLevel() = {{1, LevelUseData{1, v, {CubeData{}}}}, {2, LevelUseData{2, 0, {}}}};
    SaveData::SaveLevelUseData();
  }
  // Callers read the file's bytes right after this. It also makes each version a write of its own,
  // so that saving version 1 and then 2 leaves version 1 as the backup.
  SaveData::Flush();
}

// Loads as a new start does.
void Load() {
  // What is loaded lives in DataManager and LevelManager, so StateOf still sees it after this
  // store is gone.
  SaveData store;
  store.Awake();
  store.Start();
}

Bytes JsonText(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Both damage tests run through this one table. Patterns with zero bytes carry the sv suffix,
// since a plain literal would end at the first zero. The JSON cases ignore the saved bytes and
// replace the file outright.
const std::vector<DamageCase>& DamageCases() {
  static const std::vector<DamageCase> cases = {
      {"player record truncated", SaveData::PlayerDataFile, Truncated},
      {"player record first byte flipped", SaveData::PlayerDataFile, FirstByteFlipped},
      {"player record with level declared a Single", SaveData::PlayerDataFile,
       [](Bytes b) { return FirstIntMemberAsSingle(b, "isFinishOffers", 43); }},
      {"player record empty", SaveData::PlayerDataFile, [](Bytes) { return Bytes{}; }},
      {"tasks truncated", SaveData::TaskDataFile, Truncated},
      {"tasks first byte flipped", SaveData::TaskDataFile, FirstByteFlipped},
      {"tasks with a huge array length", SaveData::TaskDataFile, HugeArrayLength},
      {"tasks with id declared a Single", SaveData::TaskDataFile,
       [](Bytes b) { return FirstIntMemberAsSingle(b, "type", 7); }},
      {"withdrawals truncated", SaveData::WithdrawalRecordDataFile, Truncated},
      {"withdrawals with a huge array length", SaveData::WithdrawalRecordDataFile, HugeArrayLength},
      {"withdrawals with id declared a Single", SaveData::WithdrawalRecordDataFile,
       [](Bytes b) { return FirstIntMemberAsSingle(b, "state", 5); }},
      {"skins one byte flipped", SaveData::SkinDataFile, FirstByteFlipped},
      {"skins with a huge array length", SaveData::SkinDataFile, HugeArrayLength},
      {"use table truncated", SaveData::LevelUseDataFile, Truncated},
      {"use table first byte flipped", SaveData::LevelUseDataFile, FirstByteFlipped},
      {"use table with a count of the wrong type", SaveData::LevelUseDataFile,
       [](Bytes) { return JsonText(R"({"1":{"id":1,"lvUsedTimes":"many","cardDataList":[]}})"); }},
      {"use table nested a million deep", SaveData::LevelUseDataFile,
       [](Bytes) { return JsonText(std::string(1000000, '[')); }},
      {"use table with a key that is no layout number", SaveData::LevelUseDataFile,
       [](Bytes) { return JsonText(R"({"first":{"id":1}})"); }},
      // Changed values that still read: only the checksum file tells them.
      {"player record with its level changed", SaveData::PlayerDataFile,
       [](Bytes b) { return Replaced(b, "\x14\0\0\0\x01\0\0\0"sv, "\x15"sv); }},
      {"tasks with a letter of a text changed", SaveData::TaskDataFile,
       [](Bytes b) { return Replaced(b, "Use the item", "Use thE item"); }},
      {"tasks with a progress changed", SaveData::TaskDataFile,
       [](Bytes b) { return Replaced(b, "\x02\0\0\0\x0a\0\0\0\0\0\0\0"sv, "\xfb"sv); }},
      {"skins with a state changed", SaveData::SkinDataFile,
       [](Bytes b) { return Replaced(b, "\x02\0\0\0\x10\x27\0\0\x64\0\0\0"sv, "\x03"sv); }},
      {"withdrawals with an amount changed", SaveData::WithdrawalRecordDataFile,
       [](Bytes b) { return Replaced(b, "\0\0\0\0\0\0\xe0\x3f"sv, "\0\0\0\0\0\0\xe0\x40"sv); }},
      {"use table with a count changed", SaveData::LevelUseDataFile,
       [](Bytes b) { return Replaced(b, "\"lvUsedTimes\":2", "\"lvUsedTimes\":7"); }},
  };
  return cases;
}

TEST_F(SaveStoreTest, DamagedFileWithABackupLoadsTheBackup) {
  for (const DamageCase& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    // Without this, a backup or a .corrupt file of the previous case could make this one pass or
    // fail.
    for (const auto& name : FilesInFolder()) std::filesystem::remove(File(name));
    ResetHolders();
    SaveVersion(c.file, 1);
    const std::string first = StateOf(c.file);
    SaveVersion(c.file, 2);
    const Bytes damaged = c.damage(FileBytes(c.file));
    // These two checks stop the test when a damage changed nothing or did not find its pattern;
    // otherwise a case could pass without testing any damage.
    ASSERT_FALSE(damaged == FileBytes(c.file));
    ASSERT_TRUE(!damaged.empty() || std::string_view(c.name).ends_with("empty")) << "the damage applies";
    // Only the file itself is overwritten. The checksum file still belongs to version 2, which is
    // how the changed values that read well are noticed.
    Write(c.file, damaged);

    ResetHolders();
    // Made before Load so that the warnings of the load fall into it.
    LogCapture log;
    Load();
    EXPECT_EQ(StateOf(c.file), first);
    EXPECT_TRUE(log.Has(c.file, spdlog::level::warn)) << "a warning names the damaged file";
    EXPECT_EQ(FileBytes(std::string(c.file) + ".corrupt"), damaged) << "the damaged file is kept aside";
    EXPECT_FALSE(Exists(c.file));

    // The game goes on: the next save writes a good file again.
    SaveVersion(c.file, 2);
    // Version 2 differs from the backup's version 1, so the match below shows that the new file
    // was read and not the backup again.
    const std::string second = StateOf(c.file);
    ResetHolders();
    Load();
    EXPECT_EQ(StateOf(c.file), second);
  }
}

TEST_F(SaveStoreTest, DamagedFileWithoutABackupGivesTheDefaults) {
  for (const DamageCase& c : DamageCases()) {
    SCOPED_TRACE(c.name);
    for (const auto& name : FilesInFolder()) std::filesystem::remove(File(name));
    ResetHolders();
    // Loading from an empty folder tells what the defaults are, so the test does not repeat them
    // for each file.
    Load();
    const std::string defaults = StateOf(c.file);
    // A level-use table built at the start is saved at once: cleared away, so the first
    // version has no copy before it.
    SaveData::Flush();
    for (const auto& name : FilesInFolder()) std::filesystem::remove(File(name));
    // Saved just once, so there is no backup to fall back on. A damage whose pattern is missing
    // from version 1 gives an empty file here, which is a damaged file as well.
    SaveVersion(c.file, 1);
    const Bytes damaged = c.damage(FileBytes(c.file));
    Write(c.file, damaged);

    ResetHolders();
    LogCapture log;
    Load();
    EXPECT_EQ(StateOf(c.file), defaults);
    // The level tells the two outcomes apart: a warning when the backup steps in, an error when
    // only the defaults are left.
    EXPECT_TRUE(log.Has(c.file, spdlog::level::err)) << "an error names the file whose state is lost";
    EXPECT_EQ(FileBytes(std::string(c.file) + ".corrupt"), damaged);
  }
}

TEST_F(SaveStoreTest, AFileWithoutAChecksumFileIsReadAsBefore) {
  // As the .NET game or an older build leaves the folder: no PlayerData.txt.sum.
  SaveVersion(SaveData::PlayerDataFile, 1);
  // The second version puts 20 in the file, which the next step turns into 21 without touching the
  // checksum.
  SaveVersion(SaveData::PlayerDataFile, 2);
  Write(SaveData::PlayerDataFile, Replaced(FileBytes(SaveData::PlayerDataFile), "\x14\0\0\0\x01\0\0\0"sv, "\x15"sv));
  // With the checksum file left in place the changed level would be refused, as in the damage
  // table. Without it there is nothing to compare with, so 21 is taken as it stands and no warning
  // is logged.
  std::filesystem::remove(File("PlayerData.txt.sum"));
  ResetHolders();
  LogCapture log;
  Load();
  EXPECT_EQ(StateOf(SaveData::PlayerDataFile), "level 21");
  EXPECT_FALSE(log.Has(SaveData::PlayerDataFile, spdlog::level::warn));
  // The next save guards the file again, and its backup with it.
  SaveData::SavePlayerData();
  SaveData::Flush();
  EXPECT_TRUE(Exists("PlayerData.txt.sum"));
  // With the file itself moved away, the load can only use the backup, which is the copy that had
  // no checksum when it was written.
  std::filesystem::rename(File(SaveData::PlayerDataFile), File("PlayerData.txt.corrupt"));
  ResetHolders();
  Load();
  EXPECT_EQ(StateOf(SaveData::PlayerDataFile), "level 21") << "the unguarded file, now the backup, still reads";
}

TEST_F(SaveStoreTest, BackupAndFileBothDamagedAreBothKept) {
  SaveVersion(SaveData::SkinDataFile, 1);
  SaveVersion(SaveData::SkinDataFile, 2);
  Write(SaveData::SkinDataFile, {1, 2, 3});
  Write("SkinData.txt.bak", {4, 5, 6});
  ResetHolders();
  Load();
  EXPECT_EQ(DataManager::Instance().allSkinInfo.size(), 7u);
  EXPECT_EQ(FileBytes("SkinData.txt.corrupt"), (Bytes{1, 2, 3}));
  // The damaged backup stays under its own name, so it does not overwrite the .corrupt copy of the
  // file, and both can still be examined.
  EXPECT_EQ(FileBytes("SkinData.txt.bak"), (Bytes{4, 5, 6}));
}

}  // namespace
