#pragma once
// Amounts as the panels write them, in the invariant culture: a dot before the decimals
// and a comma between each group of three digits ("{0:N2}", "{0:N3}").
#include <string>

namespace money {

// Two decimals with group separators: 140 gives 140.00, 1234.5 gives 1,234.50.
std::string N2(double amount);
// Three decimals with group separators: 140.5 gives 140.500.
std::string N3(double amount);
// A cash balance, or a value animated towards it: three decimals while the balance is
// above 140, two otherwise. The balance chooses, not the value shown.
std::string Cash(double shown, double balance);

// Plain general number form: no fixed number of decimals, no group separators ("230.5",
// "0.5", "200"). A 32-bit value keeps seven significant digits and a 64-bit one fifteen,
// so a balance summed from many small rewards reads 30.5 rather than 30.4999981; very
// large or small values switch to an exponent ("1E+20").
std::string General(float value);
std::string General(double value);

}  // namespace money
