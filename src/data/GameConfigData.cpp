#include "data/GameConfigData.h"

#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"

GameConfigData& GameConfigData::Instance() {
  static GameConfigData instance(LoadTableText("Config/Cash"), LoadTableText("Config/WithdrawalRequirements"));
  return instance;
}

GameConfigData::GameConfigData(std::string cashTextIn, std::string withdrawalTextIn)
    : cashText(std::move(cashTextIn)),
      withdrawalRequirementsText(std::move(withdrawalTextIn)),
      cash(cashText, "Cash.txt"),
      withdrawalRequirements(withdrawalRequirementsText, "WithdrawalRequirements.txt") {
  cashIndex.Build(cash);
  withdrawalRequirementsIndex.Build(withdrawalRequirements);
}

std::string GameConfigData::LoadTableText(std::string_view resourcePath) {
  const auto path = tt::res::Find(resourcePath, {".txt"});
  if (!path) {
    tt::log::Error("config table {} not found; it has no rows", resourcePath);
    return {};
  }
  std::ifstream in(*path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    tt::log::Error("config table {} could not be read; it has no rows", resourcePath);
    return {};
  }
  // A text resource is decoded as text: an editor's UTF-8 byte-order mark is not part of
  // the first column's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

void GameConfigData::IdIndex::Build(const ConfigData& table) {
  const auto& rows = table.getLines();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto cell = rows[i].find("ID");
    if (cell == rows[i].end()) {
      if (firstWithoutId > i) firstWithoutId = i;
    } else {
      firstById.emplace(cell->second, i);  // keeps the first row of a repeated id
    }
  }
}

const ConfigRow* GameConfigData::IdIndex::Find(const ConfigData& table, std::string_view id) const {
  // A row without an "ID" cell satisfies every id query, so it wins when it comes first.
  std::size_t best = firstWithoutId;
  if (const auto it = firstById.find(id); it != firstById.end() && it->second < best) best = it->second;
  return table.getLine(best);
}

const ConfigRow* GameConfigData::GetCashById(std::string_view id) const { return cashIndex.Find(cash, id); }

const ConfigRow* GameConfigData::GetWithdrawalRequirementsById(std::string_view id) const {
  return withdrawalRequirementsIndex.Find(withdrawalRequirements, id);
}
