#pragma once
// The process-wide holder of the two shipped tuning tables: Cash (the bands of the cash
// reward curve) and WithdrawalRequirements (the PayPal cash-out gears). Read-only.
#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigData.h"

class GameConfigData {
 public:
  // Created on first use, with both tables parsed from "Config/Cash" and
  // "Config/WithdrawalRequirements".
  static GameConfigData& Instance();

  // Tables from given texts: for tests and tools that try other tables.
  GameConfigData(std::string cashText, std::string withdrawalRequirementsText);

  // Makes sure the tables are loaded; the title screen calls it when it first starts.
  void Init() {}

  const ConfigRow* GetCashById(std::string_view id) const;
  const std::vector<ConfigRow>& GetCashLines() const { return cash.getLines(); }
  const ConfigRow* GetWithdrawalRequirementsById(std::string_view id) const;
  const std::vector<ConfigRow>& GetWithdrawalRequirementsLines() const { return withdrawalRequirements.getLines(); }

  const ConfigData& Cash() const { return cash; }
  const ConfigData& WithdrawalRequirements() const { return withdrawalRequirements; }

  // The text of a shipped table resource ("Config/Cash"), or "" with an error line when
  // it is missing or unreadable.
  static std::string LoadTableText(std::string_view resourcePath);

 private:
  // The answer of findOne({"ID": id}) for every id, worked out once: the tables never
  // change, and the cash curve asks by id on every roll.
  struct IdIndex {
    std::map<std::string, std::size_t, std::less<>> firstById;
    std::size_t firstWithoutId = std::numeric_limits<std::size_t>::max();
    void Build(const ConfigData& table);
    const ConfigRow* Find(const ConfigData& table, std::string_view id) const;
  };

  std::string cashText;
  std::string withdrawalRequirementsText;
  ConfigData cash;
  ConfigData withdrawalRequirements;
  IdIndex cashIndex;
  IdIndex withdrawalRequirementsIndex;
};
