// The withdrawal records: one row per record in record order, brought up to date at every
// show, texts that stay inside their row, and a history that survives a restart and a
// damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "cashout/ItemWithdrawalRecord.h"
#include "cashout/UIWithdrawalRecord.h"
#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/PanelTestScene.h"
#include "frame/UIName.h"
#include "support/LogCapture.h"

namespace {

// Checks the withdrawal record panel against the record list in DataManager, which the panel and
// the save code share and which is emptied before each test. Tests add records first and then call
// Open, because rows are made and refreshed when the panel is shown; RowText reads a row back by
// its index. The cutting of long accounts is also tested directly, without a panel. The last test
// leaves the panel out and takes the list through a save, a load and a damaged file.
class WithdrawalRecords : public testing::Test {
 protected:
  void SetUp() override { Records() = {}; }

  // Hands out the shared list itself, so an assignment or Add through it changes what the panel
  // and SaveData work on.
  SavedList<WithdrawalRecordInfo>& Records() { return DataManager::Instance().allWithdrawalRecordInfo; }
  UIWithdrawalRecord* Open() {
    auto* panel = t.manager->GetUIComponent<UIWithdrawalRecord>(UIName::UIWithdrawalRecord);
    t.Run(0.4f);
    return panel;
  }
  std::string RowText(size_t row, std::string_view part) {
    const std::string path =
        "UIWithdrawalRecord/BG/GridScroll/trsGrid/ItemRecord" + std::to_string(row) + "/" + std::string(part);
    tt::Element* e = t.root->Find(path);
    // A missing row or part gives a text that names its path, so the comparison fails with a
    // readable message and no null pointer is followed.
    return e ? e->Get<tt::Text>()->text() : "(no " + path + ")";
  }

  PanelTestScene t;
};

TEST_F(WithdrawalRecords, EachRecordIsARowInRecordOrder) {
  struct Case {
    WithdrawalRecordInfo record;
    const char* amount;
    const char* state;
  };
  // Of these states only 1 reads "in review"; 0, 7 and -1 share the other text. Amounts drop
  // needless decimals (200 gives "200$") but are otherwise written in full, as 1234567.25 shows.
  const Case cases[] = {{{0, "2026-03-01-09:15:00", "me@example.com", 0.5, 0}, "0.5$", "Apporved"},
                        {{1, "2026-03-02-10:00:00", "", 200, 1}, "200$", "in review"},
                        {{2, "2026-03-03-11:45:30", "", 300, 7}, "300$", "Apporved"},
                        {{3, "2026-03-04-12:00:00", "you@example.org", 1234567.25, -1}, "1234567.25$", "Apporved"}};
  for (const Case& c : cases) Records().Add(c.record);
  UIWithdrawalRecord* panel = Open();
  // Stops the test if the number of rows is off, since the loop below reads one row for each case.
  ASSERT_EQ(panel->rowCount(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(RowText(i, "txtWithdrawalTime"), cases[i].record.time);
    EXPECT_EQ(RowText(i, "txtPaypalAccount"), cases[i].record.account) << "empty for a PayPal cash-out";
    EXPECT_EQ(RowText(i, "txtAmount"), cases[i].amount);
    EXPECT_EQ(RowText(i, "txtState"), cases[i].state);
  }
  // ItemRecord without a number is the template the rows are made from, so it must not appear as a
  // row of its own.
  EXPECT_FALSE(t.root->Find("UIWithdrawalRecord/BG/GridScroll/trsGrid/ItemRecord")->activeSelf());
}

TEST_F(WithdrawalRecords, ARecordMadeWhileHiddenIsTheLastRowAtTheNextShow) {
  Records().Add({0, "2026-03-01-09:15:00", "me@example.com", 5, 1});
  Open();
  t.root->Find("UIWithdrawalRecord/BG/btnClose")->Get<tt::Button>()->Click();
  t.Run(0.4f);
  EXPECT_FALSE(t.manager->GetUIActive(UIName::UIWithdrawalRecord)) << "closed by its button";
  Records().Add({1, "2026-03-04-12:30:05", "", 200, 0});
  // Changes the list in place while the panel is hidden. Row 0 already exists with "in review", so
  // its new text proves that a show refreshes old rows as well as adding new ones.
  Records()[0].state = 0;  // the first was approved meanwhile
  UIWithdrawalRecord* panel = Open();
  EXPECT_EQ(panel->rowCount(), 2u);
  EXPECT_EQ(RowText(0, "txtState"), "Apporved") << "rows made before are brought up to date";
  EXPECT_EQ(RowText(1, "txtWithdrawalTime"), "2026-03-04-12:30:05");
  EXPECT_EQ(RowText(1, "txtAmount"), "200$");
  EXPECT_EQ(t.root->Find("UIWithdrawalRecord/BG")->localScale.x, 1) << "grown in";
}

TEST_F(WithdrawalRecords, AnEndlessAccountIsCutBehindAnEllipsis) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // Texts joined by append: gcc 12 warns falsely on long strings joined with +.
  const auto repeat = [](size_t n, char letter, std::string_view tail) { return std::string(n, letter).append(tail); };
  const size_t max = ItemWithdrawalRecord::maxAccountChars;
  const std::string longMail = repeat(1 << 20, 'a', "@example.com");
  const std::string longMailShown = repeat(max, 'a', "\u2026");
  for (const Case& c :
       {Case{"me@example.com", "me@example.com"}, Case{repeat(max, 'x', ""), repeat(max, 'x', "")},
        Case{longMail, longMailShown}, Case{repeat(max - 1, 'b', "\u00e9\u00e9"), repeat(max - 1, 'b', "\u00e9\u2026")},
        Case{"", ""}}) {
    EXPECT_EQ(ItemWithdrawalRecord::CutToFit(c.text, max), c.shown);
  }
  Records().Add({0, "2026-03-01-09:15:00", longMail, 0.5, 0});
  Open();
  EXPECT_EQ(RowText(0, "txtPaypalAccount"), longMailShown);
  t.Run(0.1f);  // drawn without trouble
}

TEST_F(WithdrawalRecords, TheHistorySurvivesARestartAndADamagedFileStartsEmptyWithALogLine) {
  Records().Add({0, "2026-03-01-09:15:00", "me@example.com", 0.5, 0});
  Records().Add({1, "2026-03-04-12:30:05", "", 200, 1});
  SaveData::SaveWithdrawalRecordData();
  SaveData::Flush();
  // Has to be a copy, because Records() returns the shared list and the next line empties it.
  const SavedList<WithdrawalRecordInfo> saved = Records();
  Records() = {};
  SaveData store;
  store.Start();  // the first frame of the next run
  EXPECT_EQ(Records(), saved);

  const std::filesystem::path file = SaveData::FilePath(SaveData::WithdrawalRecordDataFile);
  // Without its backup the damaged file has nothing beside it to restore the history from, so the
  // load has to start empty.
  std::filesystem::remove(file.string() + ".bak");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a record list";
  LogCapture log;
  Records() = {};
  store.Start();
  EXPECT_TRUE(Records().empty());
  EXPECT_TRUE(log.Has("WithdrawalRecordData.txt", spdlog::level::warn)) << "said, not silent";
  // Only the start of the name is compared, the file's own name followed by ".corrupt", so
  // whatever comes after that does not matter.
  bool keptAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    keptAside |= entry.path().filename().string().starts_with(file.filename().string() + ".corrupt");
  EXPECT_TRUE(keptAside) << "kept aside, not lost";
}

}  // namespace
