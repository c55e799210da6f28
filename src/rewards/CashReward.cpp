#include "rewards/CashReward.h"

#include <charconv>
#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "data/GameConfigData.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

float ParseDecimal(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return 0;
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0;
  return value;
}

// Base amount B -> the reward: a float drawn between the 32-bit products B * 0.8 and
// B * 1.2 (both possible), rounded at two places on the widened value with halves to the
// even neighbour, narrowed, then times ten in 32 bits. Always whole ten-cent steps.
float RollAmount(float base, tt::Random& random) {
  const float low = base * 0.8f;
  const float high = base * 1.2f;
  return CashRewardFromDraw(random.Value(low, high));
}

void ReadBand(CashCurveState& state, const ConfigRow* row) {
  state.minBalance = ReadCashCell(row, "MinBalance");
  state.maxBalance = ReadCashCell(row, "MaxBalance");
}

void PayBand(CashCurveState& state, const ConfigRow* row, tt::Random& random) {
  state.availableNumerical = ReadCashCell(row, "AvailableNumerical");
  if (state.availableNumerical < 0) {
    // A reward never takes cash away: a negative base is a fault of the table.
    tt::log::Error("Cash.txt: band {} has a negative AvailableNumerical; the reward is 0", state.cashId);
    state.cashReward = 0;
    return;
  }
  state.cashReward = RollAmount(state.availableNumerical, random);
}

}  // namespace

float CashRewardFromDraw(float r) {
  // nearbyint rounds in the default mode, to nearest with ties to even.
  const double cents = std::nearbyint(static_cast<double>(r) * 100.0);
  const float rounded = static_cast<float>(cents / 100.0);
  return rounded * 10.0f;
}

float ReadCashCell(const ConfigRow* row, std::string_view column) {
  if (row == nullptr) return 0;
  const auto cell = row->find(column);
  return cell == row->end() ? 0 : ParseDecimal(cell->second);
}

void RollCashReward(CashCurveState& state, float balance, const GameConfigData& tables, tt::Random& random) {
  const int32_t rowCount = static_cast<int32_t>(tables.GetCashLines().size());
  if (rowCount == 0) {
    tt::log::Error("Cash.txt has no rows; the cash reward is 0");
    state.cashReward = 0;
    return;
  }
  if (state.cashId < 0) state.cashId = 0;
  if (state.cashId >= rowCount) state.cashId = rowCount - 1;

  const int32_t start = state.cashId;
  for (int32_t id = start; id < rowCount; ++id) {
    state.cashId = id;
    tt::log::Debug("cashid = {}", id);
    const ConfigRow* row = tables.GetCashById(std::to_string(id));
    ReadBand(state, row);
    if (state.minBalance <= balance && balance < state.maxBalance) {
      PayBand(state, row, random);
      return;
    }
  }

  // No band from the cursor on holds the balance; the row count bounded the search.
  const ConfigRow* startRow = tables.GetCashById(std::to_string(start));
  const bool belowCursorBand = balance < ReadCashCell(startRow, "MinBalance");
  state.cashId = belowCursorBand ? start : rowCount - 1;
  const ConfigRow* row = belowCursorBand ? startRow : tables.GetCashById(std::to_string(state.cashId));
  tt::log::Warn("the cash balance is in no band from row {} on; paying the band of row {}", start, state.cashId);
  ReadBand(state, row);
  PayBand(state, row, random);
}

void RollCashReward(CashCurveState& state) {
  RollCashReward(state, DataManager::Instance().playerData.paypal, GameConfigData::Instance(), tt::Random::Global());
}
