#pragma once
// One tab-separated tuning table (Cash, WithdrawalRequirements): the first line names the
// columns, the second is free for a description, every later line is a row. Rows are
// maps from column name to the cell text exactly as written.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class GameConfigData;

using ConfigRow = std::map<std::string, std::string, std::less<>>;
// Column -> required text. A query column the table lacks matches every row.
using ConfigQuery = std::map<std::string, std::string, std::less<>>;

class ConfigData {
 public:
  // tableName is only used to name the table in error lines ("Cash.txt").
  ConfigData(std::string_view text, std::string tableName);

  std::vector<ConfigRow>& getLines() { return lines; }
  const std::vector<ConfigRow>& getLines() const { return lines; }
  // The row at index, or nullptr at or beyond the row count.
  const ConfigRow* getLine(std::size_t index) const;
  // The first row satisfying the query, or nullptr.
  const ConfigRow* findOne(const ConfigQuery& query) const;
  // Every row satisfying the query, in table order (observers into this table).
  std::vector<const ConfigRow*> findAll(const ConfigQuery& query) const;

  // Removes carriage returns at the end of text, then splits it at any of separators.
  static std::vector<std::string> Split(std::string_view text, std::string_view separators);
  // Kept for the table interface; merging tables is not part of the game.
  void Append(const GameConfigData& /*other*/) {}

  const std::string& Name() const { return tableName; }
  const std::vector<std::string>& Columns() const { return columns; }

  static bool Matches(const ConfigRow& row, const ConfigQuery& query);

 private:
  std::string tableName;
  std::vector<std::string> columns;
  std::vector<ConfigRow> lines;

 public:
  // What a table's rows may hold in memory: 64 MiB (the shipped tables need a few KB).
  static constexpr std::size_t maxTableBytes = 64u << 20;
};
