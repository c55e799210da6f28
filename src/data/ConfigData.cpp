#include "data/ConfigData.h"

#include "platform/log/Log.h"

namespace {

std::string_view TrimTrailingCarriageReturns(std::string_view s) {
  while (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  return s;
}

// Splits at any separator; n separators always give n + 1 cells, empty ones included.
std::vector<std::string> SplitCells(std::string_view s, std::string_view separators) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = s.find_first_of(separators, start);
    if (at == std::string_view::npos) {
      cells.emplace_back(s.substr(start));
      return cells;
    }
    cells.emplace_back(s.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

ConfigData::ConfigData(std::string_view text, std::string name) : tableName(std::move(name)) {
  std::vector<std::string_view> rawLines;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find('\n', start);
    if (at == std::string_view::npos) {
      rawLines.push_back(text.substr(start));
      break;
    }
    rawLines.push_back(text.substr(start, at - start));
    start = at + 1;
  }

  columns = SplitCells(TrimTrailingCarriageReturns(rawLines[0]), "\t");
  if (rawLines.size() < 3) return;

  // Every row holds its own copy of the column names; a hostile header repeated over many
  // short rows would make a small file cost gigabytes, so a table's rows are held to a
  // budget far above any real table.
  std::size_t headerBytes = 0;
  for (const std::string& c : columns) headerBytes += c.size() + 64;
  std::size_t held = 0;
  for (std::size_t i = 2; i < rawLines.size(); ++i) {
    const std::string_view line = rawLines[i];
    held += headerBytes + line.size();
    if (held > maxTableBytes) {
      tt::log::Error("txt File error:{} line:{} (the table is too large; the rows from here on are not read)",
                     tableName, i);
      return;
    }
    if (line.empty()) {
      // A text ending with a line feed leaves one empty last line; that one is fine.
      if (i + 1 == rawLines.size()) continue;
      tt::log::Error("txt File error:{} line:{}", tableName, i);
      continue;
    }
    std::vector<std::string> cells = SplitCells(TrimTrailingCarriageReturns(line), "\t");
    if (cells.size() != columns.size()) {
      // A row of the wrong width means the file is out of step from here on.
      tt::log::Error("txt File error:{} line:{}", tableName, i);
      return;
    }
    ConfigRow row;
    for (std::size_t c = 0; c < cells.size(); ++c) row.emplace(columns[c], std::move(cells[c]));
    lines.push_back(std::move(row));
  }
}

const ConfigRow* ConfigData::getLine(std::size_t index) const { return index < lines.size() ? &lines[index] : nullptr; }

bool ConfigData::Matches(const ConfigRow& row, const ConfigQuery& query) {
  for (const auto& [column, text] : query) {
    const auto cell = row.find(column);
    if (cell != row.end() && cell->second != text) return false;
  }
  return true;
}

const ConfigRow* ConfigData::findOne(const ConfigQuery& query) const {
  for (const ConfigRow& row : lines)
    if (Matches(row, query)) return &row;
  return nullptr;
}

std::vector<const ConfigRow*> ConfigData::findAll(const ConfigQuery& query) const {
  std::vector<const ConfigRow*> found;
  for (const ConfigRow& row : lines)
    if (Matches(row, query)) found.push_back(&row);
  return found;
}

std::vector<std::string> ConfigData::Split(std::string_view text, std::string_view separators) {
  return SplitCells(TrimTrailingCarriageReturns(text), separators);
}
