#include "frame/MoneyText.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

// The decimals are rounded from the amount's exact binary value, halves to even, as the
// C library prints them; a value that rounds to zero is written without a sign.
std::string Grouped(double amount, int decimals) {
  if (!std::isfinite(amount)) amount = 0;
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(amount));
  const std::string_view printed(digits);
  const std::string_view whole = printed.substr(0, printed.find('.'));
  std::string text;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) text += ',';
    text += whole[i];
  }
  const std::string_view fraction = printed.substr(whole.size());
  text += fraction;
  const bool zero = printed.find_first_not_of("0.") == std::string_view::npos;
  return amount < 0 && !zero ? "-" + text : text;
}

std::string GeneralForm(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";  // no "-0" for a balance that was spent exactly
  char text[64];
  std::snprintf(text, sizeof text, "%.*G", digits, value);
  return text;
}

}  // namespace

namespace money {

std::string N2(double amount) { return Grouped(amount, 2); }

std::string N3(double amount) { return Grouped(amount, 3); }

std::string Cash(double shown, double balance) { return balance > 140 ? N3(shown) : N2(shown); }

std::string General(float value) { return GeneralForm(value, 7); }

std::string General(double value) { return GeneralForm(value, 15); }

}  // namespace money
