// `tiletray save show` and `tiletray save import`.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "SaveStoreSupport.h"
#include "data/RecordFields.h"
#include "data/SaveCli.h"

namespace {

// Runs the save command inside the test process and checks its exit code, its two output streams
// and the files it leaves. Cli builds the argument list and returns a CliRun; the fixture's Show
// and Import call it for a given folder. SaveOddState fills the shared DataManager and
// LevelManager and saves them, which gives the tests files with awkward values. Tests of refused
// input take a Snapshot first and compare it afterwards, so a single changed, added or removed
// file fails them. The exit code is 0 for success, 1 when show cannot read a file, and 2 for
// refused input or wrong usage.
struct CliRun {
  int code = 0;
  std::string out, err;
};

// Reserves the full length first, so a million repeats append without growing the string again and
// again. Zero times gives an empty text.
std::string Repeat(std::string_view text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

// Takes the arguments by value because the command wants writable char pointers, which must point
// into strings that live until it returns.
CliRun Cli(std::vector<std::string> args) {
  // Must come before the pointers are collected: inserting at the front moves the strings, and
  // pointers taken earlier could be left dangling.
  args.insert(args.begin(), {"tiletray", "save"});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  CliRun run;
  run.code = RunSaveCommand(static_cast<int>(argv.size()), argv.data());
  // Fetching the text also ends the capture, so what a failing check prints later reaches the real
  // streams.
  run.out = ::testing::internal::GetCapturedStdout();
  run.err = ::testing::internal::GetCapturedStderr();
  return run;
}

// Adds two folders to the one SaveStoreTest provides: other is a second data folder to import
// into, and inputs holds the JSON given to import.
class SaveCliTest : public SaveStoreTest {
 protected:
  CliRun Show(const std::filesystem::path& dir) { return Cli({"show", "--data-dir", dir.string()}); }
  CliRun Import(const std::string& json, const std::filesystem::path& dir) {
    // The input lies outside the data folders; inside one, it would show up in Snapshot as an
    // added file.
    const auto input = inputs.Path() / "input.json";
    // The unnamed stream closes at the end of this statement, so the whole text is in the file
    // before the command opens it.
    std::ofstream(input, std::ios::binary) << json;
    return Cli({"import", input.string(), "--data-dir", dir.string()});
  }
  // Every file of a folder with its bytes.
  static std::map<std::string, std::vector<uint8_t>> Snapshot(const std::filesystem::path& dir) {
    // Sorted by file name, so comparisons and name lists do not depend on the order in which the
    // folder is walked.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] =
          std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
  }
  // A game state with odd values, saved to every file of the test's folder.
  void SaveOddState() {
    DataManager& d = DataManager::Instance();
    d.playerData.coin = 7.038531e-26f;  // through a double this text would read one step off
    d.playerData.paypal = -0.0f;
    d.playerData.level = std::numeric_limits<int32_t>::max();
    // Holds characters that JSON must escape, such as the tab, quotes, backslash and a control
    // character, along with letters of more than one byte.
    d.playerData.createUserDate = "tab\t \"quote\" \\ é✓ \x01 start";
    d.playerData.isOrganic = false;
    d.GetAllTask();
    d.allTaskInfo[3].missionDetails = "\x01mark";
    d.GetAllOnlineReward();
    d.GetAllSkinInfo();
    // Covers the smallest and largest positive doubles. The last amount is 0.1 rounded to a float
    // and widened again, 0.10000000149011612, which differs from the double 0.1.
    for (double amount : {0.1, 5e-324, DBL_MAX, 200.0, static_cast<double>(0.1f)})
      d.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(0, "2024-03-05-18:07:42", "a@b.cd", amount, 0));
    CubeData slot;
    // The x is the smallest positive float, which show is expected to print as 1e-45.
    slot.vc = {FLT_TRUE_MIN, -12345.678f, 1e-7f};
    slot.ids = {4, 5};
    LevelManager::Instance().dicLevel() = {{1, LevelUseData{1, 2, {slot, CubeData{}}}},
                                           {135, LevelUseData{135, 0, {}}}};
    SaveData::SavePlayerData();
    SaveData::SaveTaskData();
    SaveData::SaveOnlineRewardData();
    SaveData::SaveWithdrawalRecordData();
    SaveData::SaveSkinData();
    SaveData::SaveLevelUseData();
    SaveData::Flush();
  }
  TempDir other;
  TempDir inputs;
};

TEST_F(SaveCliTest, ShowPrintsEveryFileByFieldName) {
  // Runs before anything is saved: a folder without save files gives an empty object.
  EXPECT_EQ(Show(folder.Path()).out, "{}\n");
  SaveOddState();
  const CliRun run = Show(folder.Path());
  ASSERT_EQ(run.code, 0) << run.err;
  // The ordered form keeps the keys as printed; the plain json type would sort them and hide a
  // wrong order.
  const auto json = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& [k, v] : json.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"PlayerData", "TaskData", "OnlineRewardData", "WithdrawalRecordData",
                                            "SkinData", "LevelUseData"}));
  std::vector<std::string> fields;
  for (const auto& [k, v] : json["PlayerData"].items()) fields.push_back(k);
  // Stops the test on a wrong count, because the loop below indexes both lists up to 42.
  ASSERT_EQ(fields.size(), 43u);
  for (std::size_t i = 0; i < 43; ++i) EXPECT_EQ(fields[i], PlayerDataFields()[i].name);
  EXPECT_EQ(json["TaskData"].size(), 8u);
  EXPECT_EQ(json["TaskData"][0]["missionDetails"], "Use the item +1");
  EXPECT_EQ(json["SkinData"][0], nlohmann::ordered_json::parse(R"({"id":0,"state":4,"coin":0,"level":0})"));
  EXPECT_EQ(json["LevelUseData"]["1"]["cardDataList"][0]["ids"], nlohmann::json::parse("[4,5]"));
  // Floats print as their shortest text.
  EXPECT_NE(run.out.find("\"coin\": 7.038531e-26"), std::string::npos);
  EXPECT_NE(run.out.find("\"paypal\": -0.0"), std::string::npos);
  EXPECT_NE(run.out.find("\"x\": 1e-45"), std::string::npos);
  EXPECT_NE(run.out.find("\"z\": 1e-07"), std::string::npos);
  // Amounts are doubles, so the widened float needs 17 digits here, while the float fields above
  // get by with far fewer.
  EXPECT_NE(run.out.find("\"amount\": 0.10000000149011612"), std::string::npos);
}

TEST_F(SaveCliTest, ImportOfShowGivesTheSameFilesContent) {
  SaveOddState();
  const CliRun shown = Show(folder.Path());
  ASSERT_EQ(shown.code, 0);
  const CliRun imported = Import(shown.out, other.Path());
  ASSERT_EQ(imported.code, 0) << imported.err;
  // Equal output shows that import lost nothing that show prints; the checks below compare the
  // loaded values themselves.
  EXPECT_EQ(Show(other.Path()).out, shown.out);

  // And the values are the same to the bit.
  tt::store::SetDataFolder(other.Path());
  const PlayerData back = SaveData::LoadPlayerData();
  EXPECT_EQ(std::bit_cast<uint32_t>(back.coin), std::bit_cast<uint32_t>(7.038531e-26f));
  // Plain equality would accept 0 in place of -0, so the sign is checked through the bits.
  EXPECT_EQ(std::bit_cast<uint32_t>(back.paypal), std::bit_cast<uint32_t>(-0.0f));
  // The reference is the state that SaveOddState left in memory.
  EXPECT_EQ(back, DataManager::Instance().playerData);
  SaveData store;
  EXPECT_EQ(store.LoadWithdrawalRecordData().items, DataManager::Instance().allWithdrawalRecordInfo.items);
  EXPECT_EQ(store.LoadLevelUseData(), LevelManager::Instance().dicLevel());
  EXPECT_EQ(store.LoadTaskData().items, DataManager::Instance().allTaskInfo.items);
}

TEST_F(SaveCliTest, PartialInput) {
  const CliRun run = Import(R"({"PlayerData":{"coin":16777216,"paypal":-0.0,"level":7},
                             "WithdrawalRecordData":[{"amount":0.5},{}]})",
                            other.Path());
  ASSERT_EQ(run.code, 0) << run.err;
  std::vector<std::string> names;
  for (const auto& [name, bytes] : Snapshot(other.Path())) names.push_back(name);
  // Each data file is written together with its .sum file.
  EXPECT_EQ(names, (std::vector<std::string>{"PlayerData.txt", "PlayerData.txt.sum", "WithdrawalRecordData.txt",
                                             "WithdrawalRecordData.txt.sum"}))
      << "files left out are not written";
  tt::store::SetDataFolder(other.Path());
  PlayerData p = SaveData::LoadPlayerData();
  EXPECT_EQ(p.coin, 16777216.0f);
  EXPECT_TRUE(std::signbit(p.paypal));
  EXPECT_EQ(p.level, 7);
  // Puts the three given fields back to their defaults, so one comparison with a new PlayerData
  // covers all the others. The default level is 1.
  p.coin = 0;
  p.paypal = 0;
  p.level = 1;
  EXPECT_EQ(p, PlayerData()) << "fields left out take their defaults";
  const auto records = SaveData().LoadWithdrawalRecordData();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].amount, 0.5);
  EXPECT_EQ(records[1], WithdrawalRecordInfo());
}

TEST_F(SaveCliTest, ImportRefusesValuesTheGameNeverHolds) {
  SaveOddState();
  const auto before = Snapshot(folder.Path());
  // The coin limit is tried with 16777218 because 16777217 has no float of its own and would round
  // to 16777216, which is allowed. JSON has no number for NaN or infinity, so these are given as
  // texts.
  struct Case {
    const char* json;
    const char* fault;
  } cases[] = {
      {R"({"PlayerData":{"coin":-1}})", "PlayerData.coin -1 is outside 0 to 16777216"},
      {R"({"PlayerData":{"coin":16777218}})", "PlayerData.coin 16777218 is outside"},
      {R"({"PlayerData":{"coin":"NaN"}})", "PlayerData.coin NaN is outside"},
      {R"({"PlayerData":{"paypal":"-Infinity"}})", "PlayerData.paypal -Infinity is outside"},
      {R"({"PlayerData":{"level":-2147483648}})", "PlayerData.level -2147483648 is outside 1 to 2147483647"},
      {R"({"PlayerData":{"level":0}})", "PlayerData.level 0"},
      {R"({"PlayerData":{"returnNum":-1}})", "PlayerData.returnNum -1"},
      {R"({"PlayerData":{"truntableTimes":-1}})", "PlayerData.truntableTimes -1"},
      {R"({"TaskData":[{},{"state":3}]})", "TaskData[1].state 3 is outside 0 to 2"},
      {R"({"TaskData":[{"coinNum":-50}]})", "TaskData[0].coinNum -50"},
      {R"({"OnlineRewardData":[{"targetTime":-1}]})", "OnlineRewardData[0].targetTime -1"},
      {R"({"SkinData":[{"coin":-10000}]})", "SkinData[0].coin -10000"},
      {R"({"SkinData":[{"state":-1}]})", "SkinData[0].state -1"},
      {R"({"WithdrawalRecordData":[{"amount":"Infinity"}]})", "WithdrawalRecordData[0].amount Infinity"},
      {R"({"WithdrawalRecordData":[{"amount":-0.5}]})", "WithdrawalRecordData[0].amount -0.5"},
      // Good files beside the bad one are not written either.
      {R"({"SkinData":[],"PlayerData":{"coin":-1,"refreshNum":-2},"TaskData":[]})",
       "PlayerData.coin -1 is outside 0 to 16777216; PlayerData.refreshNum -2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const CliRun run = Import(c.json, folder.Path());
    EXPECT_EQ(run.code, 2);
    // The last case expects two faults joined by a semicolon: import lists the bad values of a
    // file together and does not stop at the first.
    EXPECT_NE(run.err.find(c.fault), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no file was changed"), std::string::npos) << run.err;
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

TEST_F(SaveCliTest, MalformedInputChangesNoFile) {
  SaveOddState();
  const auto before = Snapshot(folder.Path());
  struct Case {
    const char* name;
    std::string json;
    const char* fault;
  };
  // Several numbers lie just past a limit: 2147483648 is one more than an int32 can hold, and 1e39
  // is above the largest float, about 3.4e38. The last input lists 1,000,001 empty tasks in about
  // 3 MB, yet the file made from it would be too large.
  const std::vector<Case> cases = {
      {"not JSON", "{\"PlayerData\":", "not valid JSON"},
      {"not an object", "[1]", "not an object"},
      {"unknown file", R"({"Other":{}})", "not a save file"},
      {"unknown field", R"({"PlayerData":{"levle":3}})", "no such field"},
      {"int of the wrong type", R"({"PlayerData":{"level":"3"}})", "PlayerData.level"},
      {"fractional int", R"({"PlayerData":{"level":3.5}})", "not a whole number"},
      {"int out of range", R"({"PlayerData":{"level":2147483648}})", "32-bit"},
      {"float out of range", R"({"PlayerData":{"coin":1e39}})", "out of range"},
      {"bool of the wrong type", R"({"PlayerData":{"isOrganic":1}})", "true or false"},
      {"text of the wrong type", R"({"PlayerData":{"lastSignDate":5}})", "not a text"},
      {"repeated key", R"({"PlayerData":{"level":1,"level":2}})", "repeated"},
      {"list not an array", R"({"TaskData":{}})", "not an array"},
      {"bad list item, after good files", R"({"PlayerData":{},"SkinData":[{"id":1},{"id":"x"}]})", "SkinData[1].id"},
      {"layout key", R"({"LevelUseData":{"01":{}}})", "layout number"},
      {"slot coordinate", R"({"LevelUseData":{"1":{"cardDataList":[{"vc":{"x":1e9}}]}}})", "range"},
      {"too deep", std::string(50, '[') + std::string(50, ']'), "deeper"},
      // A small input for a file larger than the game reads.
      {"file too large", R"({"PlayerData":{},"TaskData":[{})" + Repeat(",{}", 1'000'000) + "]}",
       "TaskData.txt would be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = Import(c.json, folder.Path());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find(c.fault), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no file was changed"), std::string::npos);
    // In the list item case PlayerData is valid and comes first, so this holds only if nothing is
    // written until the whole input has been checked.
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

TEST_F(SaveCliTest, ShowNamesAFileItCannotReadAndPrintsTheOthers) {
  SaveOddState();
  // With its checksum file removed below, this content gets as far as being decoded, and the
  // message names an offset. With the checksum file in place, it could be refused for its checksum
  // instead.
  Write(SaveData::TaskDataFile, {0, 1, 2});
  std::filesystem::remove(File("TaskData.txt.sum"));  // as the .NET game leaves it: read unchecked
  // A byte changed in a file its checksum file guards.
  std::vector<uint8_t> skins = FileBytes(SaveData::SkinDataFile);
  // Flipping one bit always changes the byte but keeps the file's length, so only the content
  // differs from what the checksum file records.
  skins.back() ^= 0x01;
  Write(SaveData::SkinDataFile, skins);
  const auto before = Snapshot(folder.Path());
  const CliRun run = Show(folder.Path());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find(File(SaveData::TaskDataFile).string() + ": "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("offset"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(File(SaveData::SkinDataFile).string() + ": its content is not the one"), std::string::npos)
      << run.err;
  // Although the exit code is 1, the output is still one complete JSON document, with the
  // unreadable files left out.
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_FALSE(json.contains("TaskData"));
  EXPECT_FALSE(json.contains("SkinData"));
  EXPECT_TRUE(json.contains("PlayerData"));
  EXPECT_TRUE(json.contains("LevelUseData"));
  EXPECT_EQ(Snapshot(folder.Path()), before) << "show moves nothing aside";
}

TEST_F(SaveCliTest, Usage) {
  // In order: no subcommand, an unknown one, import without its input file, show with an argument
  // too many, and an option without its value.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"list"}, {"import"}, {"show", "extra"}, {"show", "--data-dir"}}) {
    const CliRun run = Cli(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("usage"), std::string::npos);
  }
  // The arguments are well formed here but the input file does not exist; that gives the same exit
  // code as wrong usage.
  const CliRun missing = Cli({"import", (other.Path() / "none.json").string(), "--data-dir", other.Path().string()});
  EXPECT_EQ(missing.code, 2);
}

}  // namespace
