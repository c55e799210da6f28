// The save codecs against files written by Mono's BinaryFormatter (data/, made by the
// peer program in tests/peer): each decodes to what Mono printed for it, and a load
// followed by a save writes the file again byte for byte.
#include <gtest/gtest.h>

#include <cmath>

#include "data/SaveCodec.h"
#include "nrbf/TestBytes.h"

using namespace nrbftest;

namespace {

struct GoldenCase {
  const char* name;
  enum Kind { Player, Tasks, Online, Skins, Withdrawals } kind;
};

const GoldenCase kGolden[] = {
    {"player-defaults", GoldenCase::Player},
    {"player-populated", GoldenCase::Player},
    {"player-shared", GoldenCase::Player},
    {"player-edge", GoldenCase::Player},
    {"tasks-defaults", GoldenCase::Tasks},
    {"tasks-empty", GoldenCase::Tasks},
    {"tasks-populated", GoldenCase::Tasks},
    {"tasks-onenull", GoldenCase::Tasks},
    {"tasks-sparse", GoldenCase::Tasks},
    {"tasks-cleared", GoldenCase::Tasks},
    {"online-defaults", GoldenCase::Online},
    {"online-255", GoldenCase::Online},
    {"skins-grown", GoldenCase::Skins},
    {"skins-256", GoldenCase::Skins},
    {"withdrawals-populated", GoldenCase::Withdrawals},
    {"withdrawals-empty", GoldenCase::Withdrawals},
    // One object in several slots of a list (written once, referred to after), a text in
    // two objects or two members of one, all six texts of the record one string.
    {"player-onetext", GoldenCase::Player},
    {"tasks-shared", GoldenCase::Tasks},
    {"online-shared", GoldenCase::Online},
    {"skins-shared", GoldenCase::Skins},
    {"withdrawals-shared", GoldenCase::Withdrawals},
};

template <typename T>
void CheckList(const Bytes& file, const std::string& expectedText) {
  StringSharing sharing;
  auto list = DecodeList<T>(file, &sharing);
  ASSERT_TRUE(list.ok()) << list.error().Message();
  EXPECT_EQ(CanonicalText(*list, &sharing), expectedText);
  EXPECT_EQ(Hex(EncodeList(*list, kPeerLibrary, &sharing)), Hex(file));
}

class GoldenFile : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenFile, DecodesAsMonoReadItAndSavesTheSameBytes) {
  const GoldenCase& c = GetParam();
  const Bytes file = ReadData(std::string("mono-") + c.name + ".bin");
  const std::string text = ReadText(std::string("mono-") + c.name + ".txt");
  ASSERT_FALSE(file.empty());
  switch (c.kind) {
    case GoldenCase::Player: {
      StringSharing sharing;
      auto p = DecodePlayerData(file, &sharing);
      ASSERT_TRUE(p.ok()) << p.error().Message();
      EXPECT_EQ(CanonicalText(*p, &sharing), text);
      EXPECT_EQ(Hex(EncodePlayerData(*p, kPeerLibrary, &sharing)), Hex(file));
      // The object graph, which the direct reading and writing of these files pass by, agrees.
      StringSharing viaGraph;
      auto g = DecodePlayerDataThroughGraph(file, &viaGraph);
      ASSERT_TRUE(g.ok()) << g.error().Message();
      EXPECT_EQ(CanonicalText(*g, &viaGraph), text);
      EXPECT_EQ(Hex(EncodePlayerDataThroughGraph(*g, kPeerLibrary, &viaGraph)), Hex(file));
      break;
    }
    case GoldenCase::Tasks: CheckList<TaskInfo>(file, text); break;
    case GoldenCase::Online: CheckList<OnlineRewardInfo>(file, text); break;
    case GoldenCase::Skins: CheckList<SkinInfo>(file, text); break;
    case GoldenCase::Withdrawals: CheckList<WithdrawalRecordInfo>(file, text); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Mono, GoldenFile, ::testing::ValuesIn(kGolden), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (ch == '-') ch = '_';
  return n;
});

TEST(GoldenSizes, MatchTheKnownSizesOfMonosFiles) {
  // Sizes fixed by the graph alone (no texts of our choosing).
  const struct {
    const char* file;
    std::size_t size;
  } sizes[] = {{"mono-player-defaults.bin", 979},
               {"mono-tasks-empty.bin", 290},
               {"mono-tasks-defaults.bin", 449},
               {"mono-skins-grown.bin", 483}};
  for (const auto& s : sizes) EXPECT_EQ(ReadData(s.file).size(), s.size) << s.file;
  // The two default tasks of tasks-defaults have null texts; we keep them null.
  StringSharing sharing;
  auto tasks = DecodeList<TaskInfo>(ReadData("mono-tasks-defaults.bin"), &sharing);
  ASSERT_TRUE(tasks.ok());
  EXPECT_EQ(EncodeList(*tasks, kPeerLibrary, &sharing).size(), 449u);
  EXPECT_EQ(EncodeList(SavedList<TaskInfo>{}, kPeerLibrary).size(), 290u);
}

TEST(PlayerDataCodec, DefaultRecordIsMonosDefaultFile) {
  const Bytes mono = ReadData("mono-player-defaults.bin");
  const Bytes ours = EncodePlayerData(PlayerData{}, kPeerLibrary);
  EXPECT_EQ(ours.size(), 979u);
  EXPECT_EQ(Hex(ours), Hex(mono));
}

TEST(PlayerDataCodec, LibraryNameIsAParameterAndIgnoredOnRead) {
  PlayerData p;
  p.level = 9;
  const Bytes a = EncodePlayerData(p);  // the default library name
  const std::string def(kDefaultLibraryName);
  EXPECT_NE(std::search(a.begin(), a.end(), def.begin(), def.end()), a.end());
  const Bytes b = EncodePlayerData(p, "Other, Version=1.2.3.4");
  auto back = DecodePlayerData(b);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back->level, 9);
}

TEST(PlayerDataCodec, FieldsSurviveARoundTripExactly) {
  PlayerData p;
  p.level = -5;
  p.coin = 0.1f;
  p.paypal = std::nextafter(140.0f, 200.0f);
  p.lastSignDate = "2024-03-05-18:07:42";
  p.lastReciveSignDate = "2024-03-05-18:07:42";
  p.createUserDate = "玩家 wang@example.cn";
  p.isOrganic = false;
  p.isFinishOffers = true;
  p.tryOutSkinId = 6;
  auto back = DecodePlayerData(EncodePlayerData(p));
  ASSERT_TRUE(back.ok()) << back.error().Message();
  EXPECT_EQ(*back, p);
}

TEST(PlayerDataCodec, FreshTextsAreSeparateObjectsEmptyTextsOneObject) {
  PlayerData p;
  p.lastSignDate = "2024-03-05-18:07:42";
  p.lastReciveSignDate = "2024-03-05-18:07:42";
  const Bytes b = EncodePlayerData(p);
  const std::string date = "2024-03-05-18:07:42";
  int dates = 0;
  for (auto it = b.begin(); (it = std::search(it, b.end(), date.begin(), date.end())) != b.end(); ++it) ++dates;
  EXPECT_EQ(dates, 2);  // equal values made at run time are two objects in the original too
  // Four "" left: one BinaryObjectString of length 0, the rest references to it.
  const Bytes emptyString = {0x06, 0x03, 0x00, 0x00, 0x00, 0x00};
  EXPECT_NE(std::search(b.begin(), b.end(), emptyString.begin(), emptyString.end()), b.end());
}

TEST(PlayerDataCodec, ChangedTextAfterLoadStopsSharing) {
  // player-shared has one date object in three members; change one of them.
  StringSharing sharing;
  auto p = DecodePlayerData(ReadData("mono-player-shared.bin"), &sharing);
  ASSERT_TRUE(p.ok());
  p->lastSignDate = "2024-01-01-00:00:00";
  auto back = DecodePlayerData(EncodePlayerData(*p, kPeerLibrary, &sharing), &sharing);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, *p);
  // lastReciveSignDate and lastPaypalCdTime still share; lastSignDate is its own.
  const auto& s = sharing.slots;
  ASSERT_EQ(s.size(), 6u);
  EXPECT_EQ(s[2].first, 2);  // lastReciveSignDate
  EXPECT_EQ(s[3].first, 3);  // lastSignDate
  EXPECT_EQ(s[5].first, 2);  // lastPaypalCdTime
  EXPECT_TRUE(s[0].null);    // createUserDate stays null while unchanged
}

TEST(ListCodec, CapacityAndVersionFollowTheListRules) {
  SavedList<SkinInfo> skins;
  EXPECT_EQ(skins.capacity, 0);
  for (int i = 0; i < 5; ++i) skins.Add(SkinInfo(i, i == 0 ? 4 : 0, 10000, 50 * i));
  EXPECT_EQ(skins.capacity, 8);
  EXPECT_EQ(skins.version, 5);
  // The same Adds in Mono give skins-grown, 483 bytes.
  const Bytes mono = ReadData("mono-skins-grown.bin");
  EXPECT_EQ(Hex(EncodeList(skins, kPeerLibrary)), Hex(mono));
  EXPECT_EQ(mono.size(), 483u);

  SavedList<TaskInfo> tasks;
  for (int i = 0; i < 3; ++i) tasks.Add(TaskInfo(i, i, std::string(1, char('a' + i)), 0, 0, 1, 0));
  tasks.Clear();
  EXPECT_EQ(tasks.capacity, 4);
  EXPECT_EQ(tasks.version, 4);
  EXPECT_EQ(Hex(EncodeList(tasks, kPeerLibrary)), Hex(ReadData("mono-tasks-cleared.bin")));
  tasks.Add(TaskInfo());
  tasks.Add(TaskInfo());
  tasks.RemoveAt(0);
  EXPECT_EQ(tasks.version, 7);
  EXPECT_EQ(tasks.size(), 1u);

  auto copied = SavedList<TaskInfo>::FromVector({TaskInfo(), TaskInfo(), TaskInfo()});
  EXPECT_EQ(copied.capacity, 3);
  EXPECT_EQ(copied.version, 0);
}

TEST(ListCodec, NullRunFormsAtTheArrayEnd) {
  struct Case {
    int32_t capacity;
    int items;
    Bytes tail;  // the records after the last item reference
  } cases[] = {
      {4, 3, {0x0a}},                            // one null
      {4, 2, {0x0d, 0x02}},                      // two
      {257, 2, {0x0d, 0xff}},                    // 255
      {258, 2, {0x0e, 0x00, 0x01, 0x00, 0x00}},  // 256
      {300, 2, {0x0e, 0x2a, 0x01, 0x00, 0x00}},
      {4, 0, {0x0d, 0x04}},  // a cleared list
  };
  for (const Case& c : cases) {
    SavedList<SkinInfo> list;
    for (int i = 0; i < c.items; ++i) list.items.push_back(SkinInfo(i, 0, 0, 0));
    list.capacity = c.capacity;
    const Bytes b = EncodeList(list, kPeerLibrary);
    // Array: ... "SkinInfo" + library id, then the item references, then the run.
    Bytes expected;
    for (int i = 0; i < c.items; ++i) {
      expected.push_back(0x09);
      expected.push_back(static_cast<uint8_t>(4 + i));
      expected.insert(expected.end(), {0, 0, 0});
    }
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    const std::string elem = "SkinInfo";
    auto at = std::search(b.begin(), b.end(), elem.begin(), elem.end());
    ASSERT_NE(at, b.end());
    // Skip "SkinInfo" (first occurrence is in the list's type name; find the array's).
    const Bytes arrayType = {0x04, 0x08, 'S', 'k', 'i', 'n', 'I', 'n', 'f', 'o', 0x02, 0, 0, 0};
    auto arr = std::search(b.begin(), b.end(), arrayType.begin(), arrayType.end());
    ASSERT_NE(arr, b.end()) << "capacity " << c.capacity;
    Bytes after(arr + arrayType.size(), arr + arrayType.size() + expected.size());
    EXPECT_EQ(Hex(after), Hex(expected)) << "capacity " << c.capacity;
    auto back = DecodeList<SkinInfo>(b);
    ASSERT_TRUE(back.ok()) << back.error().Message();
    EXPECT_EQ(back->capacity, c.capacity);
    EXPECT_EQ(back->items, list.items);
  }
}

TEST(ListCodec, WithdrawalRecordsKeepDoublesAndSharedAccounts) {
  SavedList<WithdrawalRecordInfo> list;
  list.Add(WithdrawalRecordInfo(0, "2024-03-05-18:07:42", "a@b.cn", 0.1, 0));
  list.Add(WithdrawalRecordInfo(1, "2024-03-06-18:07:42", "", 200, 1));
  StringSharing sharing;
  auto back = DecodeList<WithdrawalRecordInfo>(EncodeList(list), &sharing);
  ASSERT_TRUE(back.ok()) << back.error().Message();
  EXPECT_EQ(back->items, list.items);
  EXPECT_EQ(back->items[0].amount, 0.1);

  // Appending to a loaded history keeps the old records' bytes.
  auto mono = DecodeList<WithdrawalRecordInfo>(ReadData("mono-withdrawals-populated.bin"), &sharing);
  ASSERT_TRUE(mono.ok());
  mono->Add(WithdrawalRecordInfo(3, "2024-03-08-10:00:00", "x@y.z", 1.5, 0));
  auto again = DecodeList<WithdrawalRecordInfo>(EncodeList(*mono, kPeerLibrary, &sharing));
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again->items, mono->items);
  EXPECT_EQ(again->capacity, 4);
  EXPECT_EQ(again->version, 4);
}

TEST(ListCodec, ARecordInSeveralSlotsReadsWholeInEachAndSharesWhileUnchanged) {
  // tasks-shared: one record object in slots 0, 1 and 3, its text also in slot 2's record.
  StringSharing sharing;
  auto tasks = DecodeList<TaskInfo>(ReadData("mono-tasks-shared.bin"), &sharing);
  ASSERT_TRUE(tasks.ok()) << tasks.error().Message();
  ASSERT_EQ(tasks->size(), 4u);
  for (const TaskInfo& t : tasks->items) EXPECT_EQ(t.missionDetails, "complete 2 levels");
  EXPECT_EQ(tasks->items[0], tasks->items[1]);
  EXPECT_EQ(tasks->items[0], tasks->items[3]);
  EXPECT_EQ(sharing.elements, (std::vector<int32_t>{0, 0, 2, 0}));

  // A changed slot is a record of its own; the two slots still equal to the first share it.
  tasks->items[1].progress = 2;
  StringSharing again;
  auto back = DecodeList<TaskInfo>(EncodeList(*tasks, kPeerLibrary, &sharing), &again);
  ASSERT_TRUE(back.ok()) << back.error().Message();
  EXPECT_EQ(back->items, tasks->items);
  EXPECT_EQ(again.elements, (std::vector<int32_t>{0, 1, 2, 0}));
  // The text stays one object for all four.
  for (const StringSharing::Slot& s : again.slots) EXPECT_EQ(s.first, 0);

  // A sharing that no longer fits the list (a record removed since) shares only equal records.
  tasks->RemoveAt(0);
  auto shifted = DecodeList<TaskInfo>(EncodeList(*tasks, kPeerLibrary, &sharing));
  ASSERT_TRUE(shifted.ok()) << shifted.error().Message();
  EXPECT_EQ(shifted->items, tasks->items);
}

TEST(ListCodec, SharedRecordsWhoseCopiesHoldTooMuchTextAreRefused) {
  // A few bytes per slot refer to one record with a long text: read whole, each slot would
  // be its own copy of it.
  const std::string text(std::size_t{4} << 20, 'x');
  const auto file = [&](int slots) {
    SavedList<TaskInfo> list;
    StringSharing sharing;
    for (int i = 0; i < slots; ++i) {
      list.Add(TaskInfo(1, 1, text, 0, 0, 1, 0));
      sharing.slots.push_back({text, 0, false});
      sharing.elements.push_back(0);
    }
    return EncodeList(list, kPeerLibrary, &sharing);
  };
  const int fits = static_cast<int>(kMaxListTextBytes / text.size());
  const Bytes small = file(fits), large = file(fits + 1);
  EXPECT_LT(large.size(), text.size() + 1000u);  // one record and its text, the rest references
  auto read = DecodeList<TaskInfo>(small);
  ASSERT_TRUE(read.ok()) << read.error().Message();
  EXPECT_EQ(read->size(), static_cast<std::size_t>(fits));
  EXPECT_EQ(read->items.back().missionDetails, text);
  auto refused = DecodeList<TaskInfo>(large);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().Message().find("texts take more than 64 MiB"), std::string::npos)
      << refused.error().Message();
}

TEST(ListCodec, WrongRootClassIsAnError) {
  const Bytes tasks = EncodeList(SavedList<TaskInfo>{});
  auto asSkins = DecodeList<SkinInfo>(tasks);
  ASSERT_FALSE(asSkins.ok());
  EXPECT_NE(asSkins.error().Message().find("expected a list of SkinInfo"), std::string::npos);
  auto asPlayer = DecodePlayerData(tasks);
  ASSERT_FALSE(asPlayer.ok());
  EXPECT_NE(asPlayer.error().Message().find("expected PlayerData"), std::string::npos);
  auto listAsPlayer = DecodeList<TaskInfo>(EncodePlayerData(PlayerData{}));
  EXPECT_FALSE(listAsPlayer.ok());
}

}  // namespace
