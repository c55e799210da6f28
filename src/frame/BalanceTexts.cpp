/*
 * Writes the coin and cash texts, either as a timed count or in steps as flying pieces land.
 * CountTo starts a tween on a text's element unless that counter is held; Hold stops the tween and
 * notes the value on screen; Land moves the text on from there and ends the hold with the last
 * piece. The cash value on screen lives in cashOnScreen, which the tween steps and Land both write
 * and Hold reads.
 */
#include "frame/BalanceTexts.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "frame/MoneyText.h"
#include "platform/anim/Tween.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"

namespace {

// The coin text holds the whole number last written; anything else reads as 0.
long long ShownCoins(const std::string& text) {
  long long value = 0;
  // The whole text has to be consumed: "1,200" stops at the comma and reads as 0, as does an empty
  // text.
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
  // Converting a float outside the range of long long is undefined, so both ends are caught first.
  // The maximum rounds up to 2^63 as a float, which is itself out of range, hence >= and not >.
  if (v >= static_cast<float>(Limits::max())) return Limits::max();
  if (v <= static_cast<float>(Limits::min())) return Limits::min();
  return static_cast<long long>(std::floor(v));
}

std::string CashText(float shown, float balance, BalanceTexts::CashDigits digits) {
  return "$" + (digits == BalanceTexts::CashDigits::Two ? money::N2(shown) : money::Cash(shown, balance));
}

}  // namespace

BalanceTexts::BalanceTexts(tt::Text& coin, tt::Text* cash, CashDigits digits)
    : coinText(&coin), cashText(cash), digits(digits) {}

void BalanceTexts::CountTo(float coin, float paypal, bool organic) {
  tt::Tweens& tweens = coinText->element()->scene()->tweens();
  // A count asked for during a hold is dropped, not queued: the balance passed to Land brings the
  // text up to date.
  if (!Held(Counter::Coin)) {
    tweens.Kill(coinText->element());
    const auto from = static_cast<float>(ShownCoins(coinText->text()));
    tt::Text* text = coinText;
    tweens.Value(coinText->element(), from, coin, seconds,
                 [text](float v) { text->SetText(std::to_string(WholeCoins(v))); });
  }
  if (organic || !cashText || Held(Counter::Cash)) return;
  tweens.Kill(cashText->element());
  const float balance = paypal;
  const CashDigits shown = digits;
  tt::Text* cash = cashText;
  // The step captures this shared pointer and the text, not the BalanceTexts object.
  std::shared_ptr<float> onScreen = cashOnScreen;
  tweens.Value(cashText->element(), shownPaypal, balance, seconds, [cash, balance, shown, onScreen](float v) {
    *onScreen = v;
    cash->SetText(CashText(v, balance, shown));
  });
  // Set to the target as the count starts, not when it ends.
  shownPaypal = balance;
}

void BalanceTexts::Hold(Counter which, int pieces) {
  if (pieces <= 0) return;
  HoldState& hold = holds[static_cast<int>(which)];
  tt::Text* text = which == Counter::Coin ? coinText : cashText;
  if (text) text->element()->scene()->tweens().Kill(text->element());
  // Counted again from what is on screen: pieces still in the air share the rest of the way.
  hold.from = which == Counter::Coin ? static_cast<double>(ShownCoins(coinText->text())) : *cashOnScreen;
  // Progress restarts from the new starting value. With 2 of 4 pieces landed on the way from 100
  // to 200 the text shows 150; holding 2 more leaves 4 in the air, and the next landing covers a
  // quarter of the remaining 50, showing 162.
  hold.landed = 0;
  hold.inAir += pieces;
}

void BalanceTexts::Land(Counter which, int pieces, float coin, float paypal, bool organic) {
  HoldState& hold = holds[static_cast<int>(which)];
  if (hold.inAir <= 0 || pieces <= 0) return;
  // Capped so that inAir cannot drop below zero when more landings are reported than were held
  // for.
  const int landing = pieces < hold.inAir ? pieces : hold.inAir;
  hold.landed += landing;
  hold.inAir -= landing;
  const bool last = hold.inAir == 0;
  // At least one piece has landed by now, so the divisor is never zero.
  const double share = static_cast<double>(hold.landed) / (hold.landed + hold.inAir);
  if (which == Counter::Coin) {
    const float shown = last ? coin : static_cast<float>(hold.from + (static_cast<double>(coin) - hold.from) * share);
    coinText->SetText(std::to_string(WholeCoins(shown)));
  } else if (cashText && !organic) {
    const float shown =
        last ? paypal : static_cast<float>(hold.from + (static_cast<double>(paypal) - hold.from) * share);
    *cashOnScreen = shown;
    shownPaypal = paypal;
    cashText->SetText(CashText(shown, paypal, digits));
  }
  // Runs for an organic player or a missing cash text too, so the hold ends even when nothing was
  // written.
  if (last) hold = HoldState{};
}
