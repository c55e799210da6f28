#include "frame/BalanceTexts.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "frame/MoneyText.h"
#include "platform/anim/Tween.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Graphics.h"

namespace {

// The coin text holds the whole number last written; anything else reads as 0.
long long ShownCoins(const std::string& text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) {
    tt::log::Warn("coin text \"{}\" is no whole number; its count starts from 0", text);
    return 0;
  }
  return value;
}

// The whole coins of a value counted towards: a damaged record may hold NaN or a value
// past what a whole number holds, which the text shows as 0 or the nearest whole number it can hold.
long long WholeCoins(float v) {
  using Limits = std::numeric_limits<long long>;
  if (std::isnan(v)) return 0;
  if (v >= static_cast<float>(Limits::max())) return Limits::max();
  if (v <= static_cast<float>(Limits::min())) return Limits::min();
  return static_cast<long long>(std::floor(v));
}

}  // namespace

BalanceTexts::BalanceTexts(tt::Text& coin, tt::Text* cash, CashDigits digits)
    : coinText(&coin), cashText(cash), digits(digits) {}

void BalanceTexts::CountTo(float coin, float paypal, bool organic) {
  tt::Tweens& tweens = coinText->element()->scene()->tweens();
  tweens.Kill(coinText->element());
  const auto from = static_cast<float>(ShownCoins(coinText->text()));
  tt::Text* text = coinText;
  tweens.Value(coinText->element(), from, coin, seconds,
               [text](float v) { text->SetText(std::to_string(WholeCoins(v))); });
  if (organic || !cashText) return;
  tweens.Kill(cashText->element());
  const float balance = paypal;
  const CashDigits shown = digits;
  tt::Text* cash = cashText;
  tweens.Value(cashText->element(), shownPaypal, balance, seconds, [cash, balance, shown](float v) {
    cash->SetText("$" + (shown == CashDigits::Two ? money::N2(v) : money::Cash(v, balance)));
  });
  shownPaypal = balance;
}
