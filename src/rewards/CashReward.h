#pragma once
// The cash reward curve: the size of every variable cash reward, set by the band of the
// Cash table that holds the player's cash balance. Each of the three panels that pay
// such rewards (UICashBonus, UILevelUpTip, UISpaceShipPaypal) owns one CashCurveState
// and calls RollCashReward on it each time it is shown.
#include <cstdint>
#include <string_view>

#include "data/ConfigData.h"

class GameConfigData;
namespace tt {
class Random;
}

struct CashCurveState {
  // Row cursor: starts at 0 with the panel, only ever moves up, never saved.
  int32_t cashId = 0;
  // The band last read.
  float minBalance = 0;
  float maxBalance = 0;
  float availableNumerical = 0;
  // The amount last rolled, in dollars: what the panel shows and, on claim, credits.
  float cashReward = 0;
};

// Rolls state.cashReward for the current cash balance (DataManager's
// playerData.paypal) on the shipped Cash table, with the game's random source.
void RollCashReward(CashCurveState& state);

// The same on a given balance, table and random source.
//
// When no row from the cursor onward holds the balance, the roll still pays: if the
// balance lies below the cursor's band (a cash-out or a cash purchase lowered it), it
// pays the cursor's band and the cursor stays, since rows below the cursor are not
// consulted again in this run; otherwise (the balance is at or above the bands) it pays
// the last band and the cursor rests on the last row. A table without rows pays 0.
void RollCashReward(CashCurveState& state, float balance, const GameConfigData& tables, tt::Random& random);

// The reward for a draw r: r widened and rounded at two places, halves to the even
// neighbour, narrowed, then times ten in 32 bits.
float CashRewardFromDraw(float r);

// A Cash cell read as a 32-bit float; 0 when the row or the cell is missing or the text
// is not a finite decimal number.
float ReadCashCell(const ConfigRow* row, std::string_view column);
