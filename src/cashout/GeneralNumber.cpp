#include "cashout/GeneralNumber.h"

#include <cmath>
#include <cstdio>

namespace cashout {

namespace {

std::string General(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";  // no "-0" for a balance that was spent exactly
  char text[64];
  std::snprintf(text, sizeof text, "%.*G", digits, value);
  return text;
}

}  // namespace

std::string GeneralNumber(float value) { return General(value, 7); }

std::string GeneralNumber(double value) { return General(value, 15); }

}  // namespace cashout
