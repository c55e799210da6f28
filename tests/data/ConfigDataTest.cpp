// The tab-separated table format and its queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigData.h"
#include "data/GameConfigData.h"
#include "support/LogCapture.h"

namespace {

using Cells = std::vector<std::string>;

// Feeds small tab-separated texts to the table parser and checks the rows, the logged error lines
// and the answers of the queries. A text has a header line, a description line that is skipped,
// and data lines whose cells are stored by column name. ParseCase and RowsOf turn parsing into a
// table of expectations, while the query tests build on TenRows or short texts. GameConfigData is
// held to the same answers as a plain ConfigData over the same text, and a last test bounds the
// memory that a table may take.
struct ParseCase {
  const char* name;
  std::string text;
  std::vector<Cells> rows;      // cells in column order
  std::vector<int> errorLines;  // zero-based line indices reported
};

// Rows are maps, so their cells are put back into column order for comparing. A cell that is
// absent becomes "<missing>", which keeps it apart from one that is present but empty.
std::vector<Cells> RowsOf(const ConfigData& table) {
  std::vector<Cells> rows;
  for (const ConfigRow& row : table.getLines()) {
    Cells cells;
    for (const std::string& column : table.Columns()) {
      const auto cell = row.find(column);
      cells.push_back(cell == row.end() ? "<missing>" : cell->second);
    }
    rows.push_back(cells);
  }
  return rows;
}

const std::vector<ParseCase>& ParseCases() {
  // Line indices count the header as 0 and the description as 1, so the first data line is 2. An
  // empty line is reported and skipped, but a line of the wrong width ends the table and keeps the
  // rows before it. A Windows blank line still holds a carriage return and so counts as one empty
  // cell: too few for two columns, a valid row for one. The empty rest after the last line feed is
  // silent.
  static const std::vector<ParseCase> cases = {
      {"header and description only", "A\tB\ndesc", {}, {}},
      {"header and description ending in a line feed", "A\tB\ndesc\n", {}, {}},
      {"empty text", "", {}, {}},
      {"plain line feeds", "A\tB\nd\n1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}, {}},
      {"no line feed at the end", "A\tB\nd\n1\t2", {{"1", "2"}}, {}},
      {"windows line ends", "A\tB\r\nd\r\n1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}, {}},
      {"several carriage returns at a line end", "A\tB\r\r\nd\n1\t2\r\r\n", {{"1", "2"}}, {}},
      {"a carriage return inside a cell is kept", "A\tB\nd\n1\r\t2\n", {{"1\r", "2"}}, {}},
      {"cells are kept exactly as written", "A\tB\nd\n 1 \t\n", {{" 1 ", ""}}, {}},
      {"the description line is never read", "A\tB\n\t\t\t\n1\t2\n", {{"1", "2"}}, {}},
      {"an empty line in the middle is reported and skipped", "A\tB\nd\n1\t2\n\n3\t4\n", {{"1", "2"}, {"3", "4"}}, {3}},
      {"two empty lines at the end: only the last is silent", "A\tB\nd\n1\t2\n\n", {{"1", "2"}}, {3}},
      {"a windows blank line is one cell and stops a wider table",
       "A\tB\r\nd\r\n1\t2\r\n\r\n3\t4\r\n",
       {{"1", "2"}},
       {3}},
      {"a windows blank line is a row of a one-column table", "A\r\nd\r\n1\r\n\r\n2\r\n", {{"1"}, {""}, {"2"}}, {}},
      {"one cell too many stops the table", "A\tB\nd\n1\t2\n3\t4\t5\n6\t7\n", {{"1", "2"}}, {3}},
      {"a too wide first data line leaves no rows", "A\tB\nd\n1\t2\t3\n4\t5\n", {}, {2}},
      {"one cell too few stops the table", "A\tB\nd\n1\t2\n3\n4\t5\n", {{"1", "2"}}, {3}},
      {"a trailing tab is one more, empty cell", "A\tB\nd\n1\t\t\n", {}, {2}},
  };
  return cases;
}

TEST(ConfigDataParse, CasesTable) {
  for (const ParseCase& c : ParseCases()) {
    SCOPED_TRACE(c.name);
    // Must exist before the table, which parses and logs in its constructor. A new one for each
    // case keeps the errors of earlier cases out.
    LogCapture log;
    const ConfigData table(c.text, "T.txt");
    EXPECT_EQ(RowsOf(table), c.rows);
    std::vector<std::string> expected;
    for (int line : c.errorLines) expected.push_back("txt File error:T.txt line:" + std::to_string(line));
    EXPECT_EQ(log.Matching("txt File error:"), expected);
  }
}

TEST(ConfigDataParse, HeaderIsSplitAfterRemovingCarriageReturns) {
  // If the carriage return stayed, the last column would be called "Name\r" and a search for
  // "Name" would not find it.
  const ConfigData table("ID\tName\r\nd\r\n", "T.txt");
  EXPECT_EQ(table.Columns(), (std::vector<std::string>{"ID", "Name"}));
}

TEST(ConfigDataParse, SplitRemovesTrailingCarriageReturnsThenSplitsAtAnySeparator) {
  EXPECT_EQ(ConfigData::Split("a,b;c\r\r", ",;"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ConfigData::Split("a\r,b", ","), (std::vector<std::string>{"a\r", "b"}));
  // Empty text gives one empty cell and not zero cells, which is why a line holding only a
  // carriage return has a width of one.
  EXPECT_EQ(ConfigData::Split("", "\t"), (std::vector<std::string>{""}));
}

// Ten rows with IDs 0 to 9 and a Name column.
std::string TenRows() {
  std::string text = "ID\tName\nrow key\tlabel\n";
  for (int i = 0; i < 10; ++i) text += std::to_string(i) + "\tname" + std::to_string(i) + "\n";
  return text;
}

TEST(ConfigDataQuery, FindOneMatchesOrdinally) {
  const ConfigData table(TenRows(), "T.txt");
  ASSERT_NE(table.findOne({{"ID", "3"}}), nullptr);
  EXPECT_EQ(table.findOne({{"ID", "3"}})->at("Name"), "name3");
  EXPECT_EQ(table.findOne({{"ID", "10"}}), nullptr);
  // Ids are compared as text, so "03" does not find "3", although both are the same number.
  EXPECT_EQ(table.findOne({{"ID", "03"}}), nullptr);
  EXPECT_EQ(table.findOne({{"Name", "NAME3"}}), nullptr);
  EXPECT_EQ(table.findOne({{"ID", "3"}, {"Name", "name4"}}), nullptr);
  // Compares addresses: the result points at the row inside the table and is not a copy. With two
  // conditions both have to match, as the line above shows with name4 for id 3.
  EXPECT_EQ(table.findOne({{"ID", "4"}, {"Name", "name4"}}), &table.getLines()[4]);
}

TEST(ConfigDataQuery, AColumnTheTableLacksMatchesEveryRow) {
  const ConfigData table(TenRows(), "T.txt");
  // A condition on an unknown column is passed over and does not fail, so a misspelt column name
  // yields the first row instead of null. Conditions on known columns still count, as with id 7
  // below.
  EXPECT_EQ(table.findOne({{"Colour", "red"}}), &table.getLines()[0]);
  EXPECT_EQ(table.findAll({{"Colour", "red"}}).size(), 10u);
  EXPECT_EQ(table.findOne({{"Colour", "red"}, {"ID", "7"}}), &table.getLines()[7]);
}

TEST(ConfigDataQuery, FindAllKeepsTableOrderAndGetLineStopsAtTheEnd) {
  const ConfigData table("ID\tKind\nd\n0\ta\n1\tb\n2\ta\n3\ta\n", "T.txt");
  const auto found = table.findAll({{"Kind", "a"}});
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->at("ID"), "0");
  EXPECT_EQ(found[1]->at("ID"), "2");
  EXPECT_EQ(found[2]->at("ID"), "3");
  EXPECT_TRUE(table.findAll({{"Kind", "c"}}).empty());
  EXPECT_EQ(table.getLine(3), &table.getLines()[3]);
  // Four rows have indices 0 to 3, so 4 is the first one past the end and gives null.
  EXPECT_EQ(table.getLine(4), nullptr);
}

TEST(GameConfigDataQuery, ByIdAnswersLikeFindOne) {
  // Plain ids, a repeated id, rows without an ID column and an empty table.
  const std::vector<std::string> tables = {
      TenRows(),
      "ID\tName\nd\n2\tfirst\n2\tsecond\n1\tx\n",
      "Name\nd\nonly\nrows\n",
      "",
  };
  for (const std::string& text : tables) {
    const GameConfigData config(text, text);
    const ConfigData plain(text, "T.txt");
    for (const char* id : {"0", "1", "2", "3", "9", "10", ""}) {
      SCOPED_TRACE(std::string("id ") + id);
      const ConfigRow* expected = plain.findOne({{"ID", id}});
      const ConfigRow* cash = config.GetCashById(id);
      const ConfigRow* gear = config.GetWithdrawalRequirementsById(id);
      // Compared first as null or not null, because the rows are dereferenced below. After that
      // the contents are compared and not the addresses, as each table holds rows of its own.
      ASSERT_EQ(cash == nullptr, expected == nullptr);
      ASSERT_EQ(gear == nullptr, expected == nullptr);
      if (expected) {
        EXPECT_EQ(*cash, *expected);
        EXPECT_EQ(*gear, *expected);
      }
    }
  }
}

TEST(GameConfigDataQuery, TablesAreReportedUnderTheirFileNames) {
  LogCapture log;
  // Both tables break at their first data line, index 2: the first has one cell for two columns,
  // the second three. The file names in the log tell which argument became which table.
  const GameConfigData config("ID\tA\nd\n0\n", "ID\tB\nd\n1\t2\t3\n");
  EXPECT_TRUE(log.Has("txt File error:Cash.txt line:2"));
  EXPECT_TRUE(log.Has("txt File error:WithdrawalRequirements.txt line:2"));
}

}  // namespace

TEST(ConfigDataParse, AHugeHeaderOverManyShortRowsStopsAtTheBudget) {
  // 128 KB of column name over 32k one-cell rows would hold 4 GB of names.
  std::string text = std::string(128 * 1024, 'N') + "\n\n";
  for (int i = 0; i < 32 * 1024; ++i) text += "x\n";
  LogCapture log;
  ConfigData table(text, "Cash");
  // Counts only the column names, 128 KB for each row. The table may pass its budget by at most
  // about one row, hence the extra 128 KB, with 64 bytes for the small rest.
  EXPECT_LT(table.getLines().size() * (128u * 1024), ConfigData::maxTableBytes + 128u * 1024 + 64);
  EXPECT_GT(table.getLines().size(), 0u);
  const auto errors = log.Errors();
  ASSERT_FALSE(errors.empty());
  // The table is named "Cash" here, without the ending, so the message reads "Cash line:" and not
  // "Cash.txt line:".
  EXPECT_TRUE(errors.back().starts_with("txt File error:Cash line:")) << errors.back();
}
