// Feeds arbitrary bytes as a tuning table (Cash.txt, WithdrawalRequirements.txt) and asks
// it what the game asks. Rows must hold the table's columns and no others, the queries must
// agree with each other, and the by-id index of GameConfigData must answer as findOne does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "data/ConfigData.h"
#include "data/GameConfigData.h"

using fuzz::Check;

namespace {

void Queries(const ConfigData& table, const ConfigQuery& query) {
  const std::vector<const ConfigRow*> all = table.findAll(query);
  const ConfigRow* one = table.findOne(query);
  Check(all.empty() ? one == nullptr : one == all.front(), "findOne is not the first row findAll gives");
  std::size_t matching = 0;
  for (const ConfigRow& row : table.getLines()) {
    if (!ConfigData::Matches(row, query)) continue;
    Check(matching < all.size() && all[matching] == &row, "findAll leaves out a matching row or has it out of order");
    ++matching;
  }
  Check(matching == all.size(), "findAll gives a row that does not match");
}

void Table(std::string_view text) {
  const ConfigData table(text, "fuzz.txt");
  const auto& columns = table.Columns();
  Check(!columns.empty(), "a table without columns");
  const std::set<std::string, std::less<>> names(columns.begin(), columns.end());
  const std::size_t lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  const auto& rows = table.getLines();
  Check(rows.size() + 2 <= std::max<std::size_t>(lineCount, 2), "more rows than lines");
  for (const ConfigRow& row : rows) {
    Check(row.size() == names.size(), "a row without a cell for every column");
    for (const auto& [column, cell] : row) Check(names.contains(column), "a row with a cell of no column");
  }
  for (std::size_t i = 0; i <= rows.size(); ++i)
    Check(table.getLine(i) == (i < rows.size() ? &rows[i] : nullptr), "getLine is not the row at its index");

  // A tab can be in no column name, so such a query column matches every row.
  Queries(table, ConfigQuery{{"\t", "x"}});
  Check(table.findAll(ConfigQuery{{"\t", "x"}}).size() == rows.size(),
        "a missing query column does not match every row");
  Queries(table, ConfigQuery{});
  // What the game asks ("ID" of a band or gear), and the first rows' own cells.
  for (std::string_view id : {"0", "1", "2", ""}) Queries(table, ConfigQuery{{"ID", std::string(id)}});
  for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), 4); ++i) {
    ConfigQuery both;
    std::size_t asked = 0;
    for (const auto& [column, cell] : rows[i]) {
      if (asked++ == 8) break;
      Queries(table, ConfigQuery{{column, cell}});
      if (both.size() < 2) both.emplace(column, cell);
    }
    Queries(table, both);
    Check(table.findOne(both) != nullptr, "a row's own cells do not find a row");
  }

  // ConfigData::Split: n separators give n + 1 cells.
  std::string_view trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\r') trimmed.remove_suffix(1);
  const auto cells = ConfigData::Split(text, "\t,");
  Check(cells.size() == static_cast<std::size_t>(std::count_if(trimmed.begin(), trimmed.end(),
                                                               [](char c) { return c == '\t' || c == ','; })) +
                            1,
        "Split gives another number of cells than separators plus one");
}

// Both tables from the input: the by-id index must agree with findOne on "ID".
void Tables(std::string_view text) {
  const GameConfigData tables{std::string(text), std::string(text)};
  std::vector<std::string> ids{"0", "1", "2", "3", "", "x"};
  for (std::size_t i = 0; i < std::min<std::size_t>(tables.GetCashLines().size(), 8); ++i)
    if (const auto cell = tables.GetCashLines()[i].find("ID"); cell != tables.GetCashLines()[i].end())
      ids.push_back(cell->second);
  for (const std::string& id : ids) {
    const ConfigQuery query{{"ID", id}};
    Check(tables.GetCashById(id) == tables.Cash().findOne(query), "GetCashById is not findOne on ID");
    Check(tables.GetWithdrawalRequirementsById(id) == tables.WithdrawalRequirements().findOne(query),
          "GetWithdrawalRequirementsById is not findOne on ID");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Table(text);
  Tables(text);
  return 0;
}
