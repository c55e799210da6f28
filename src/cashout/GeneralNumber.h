#pragma once
// Amounts in plain general number form, as the cash-out texts show them: no fixed number
// of decimals, no group separators, a dot before the decimals ("230.5", "0.5", "200").
// A 32-bit value keeps seven significant digits and a 64-bit one fifteen, so a balance
// summed from many small rewards reads 30.5 rather than 30.4999981; very large or small
// values switch to an exponent ("1E+20").
#include <string>

namespace cashout {

std::string GeneralNumber(float value);
std::string GeneralNumber(double value);

}  // namespace cashout
