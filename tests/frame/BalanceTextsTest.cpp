// The coin and cash texts counted towards the balances, as every panel with balances
// shows them.
#include "frame/BalanceTexts.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "support/LogCapture.h"

namespace {

struct Balances {
  tt::Scene scene;
  tt::Text* coin = scene.root()->CreateChild("coin")->AddComponent<tt::Text>();
  tt::Text* cash = scene.root()->CreateChild("cash")->AddComponent<tt::Text>();
  void CountTo(BalanceTexts& texts, float coins, std::optional<float> paypal) {
    texts.CountTo(coins, paypal.value_or(0), !paypal);
    for (int i = 0; i < 30; ++i) scene.Tick(1.0f / 60);  // past the 0.4 s count
  }
};

TEST(BalanceTexts, CountsToTheBalancesInTheirFormats) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* label;
    BalanceTexts::CashDigits digits;
    float coins;
    std::optional<float> paypal;
    const char* coinText;
    const char* cashText;  // unchanged "" when no cash is counted
  } cases[] = {
      {"two decimals", BalanceTexts::CashDigits::Two, 1234.9f, 140.5f, "1234", "$140.50"},
      {"three above 140", BalanceTexts::CashDigits::ByBalance, 7, 140.5f, "7", "$140.500"},
      {"two at 140", BalanceTexts::CashDigits::ByBalance, 7, 140, "7", "$140.00"},
      {"thousands", BalanceTexts::CashDigits::Two, 0, 1234.5f, "0", "$1,234.50"},
      {"organic: coins only", BalanceTexts::CashDigits::Two, 5, std::nullopt, "5", ""},
      // A damaged record: the texts stay whole numbers instead of whatever a cast gives.
      {"NaN coins", BalanceTexts::CashDigits::Two, nan, 1, "0", "$1.00"},
      {"huge coins", BalanceTexts::CashDigits::Two, 1e30f, 1, "9223372036854775807", "$1.00"},
      {"negative huge", BalanceTexts::CashDigits::Two, -1e30f, 1, "-9223372036854775808", "$1.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Balances b;
    b.coin->SetText("0");
    BalanceTexts texts(*b.coin, b.cash, c.digits);
    b.CountTo(texts, c.coins, c.paypal);
    EXPECT_EQ(b.coin->text(), c.coinText);
    EXPECT_EQ(b.cash->text(), c.cashText);
  }
}

TEST(BalanceTexts, EachCountStartsWhereTheLastEnded) {
  Balances b;
  b.coin->SetText("not a number");
  BalanceTexts texts(*b.coin, b.cash, BalanceTexts::CashDigits::Two);
  LogCapture log;
  texts.CountTo(100, 10.0f, false);
  EXPECT_TRUE(log.Has("no whole number", spdlog::level::warn));
  b.scene.Tick(0.2f);  // half way: from 0 towards 100, from $0 towards $10
  const int halfway = std::stoi(b.coin->text());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 100);
  for (int i = 0; i < 30; ++i) b.scene.Tick(1.0f / 60);
  EXPECT_EQ(b.coin->text(), "100");
  EXPECT_FLOAT_EQ(texts.ShownPaypal(), 10);
  // The next count runs from $10, not from $0: one step in, it is already above $10.
  texts.CountTo(100, 20.0f, false);
  b.scene.Tick(1.0f / 60);
  EXPECT_GT(std::stod(b.cash->text().substr(1)), 10.0);
}

TEST(BalanceTexts, AHeldCounterMovesOnlyAsItsPiecesLand) {
  Balances b;
  b.coin->SetText("0");
  BalanceTexts texts(*b.coin, b.cash, BalanceTexts::CashDigits::ByBalance);
  b.CountTo(texts, 100, 130.0f);
  using C = BalanceTexts::Counter;
  texts.Hold(C::Coin, 4);
  texts.Hold(C::Cash, 2);
  b.CountTo(texts, 500, 140.5f);  // asked for while held: waits
  EXPECT_EQ(b.coin->text(), "100");
  EXPECT_EQ(b.cash->text(), "$130.00");
  texts.Land(C::Coin, 1, 500, 140.5f, false);
  EXPECT_EQ(b.coin->text(), "200");
  // A second shower while pieces are in the air shares the rest of the way among all five.
  texts.Hold(C::Coin, 2);
  for (const char* expected : {"260", "320", "380"}) {
    texts.Land(C::Coin, 1, 500, 140.5f, false);
    EXPECT_EQ(b.coin->text(), expected);
  }
  texts.Land(C::Coin, 9, 500, 140.5f, false);  // the rest never landed: shown as landed
  EXPECT_EQ(b.coin->text(), "500");
  EXPECT_FALSE(texts.Held(C::Coin));
  texts.Land(C::Cash, 1, 500, 140.5f, false);
  EXPECT_EQ(b.cash->text(), "$135.250");
  texts.Land(C::Cash, 1, 500, 140.5f, false);
  EXPECT_EQ(b.cash->text(), "$140.500");
  EXPECT_FLOAT_EQ(texts.ShownPaypal(), 140.5f);
  // Released, counts run again, from where the landings left the texts.
  b.CountTo(texts, 7, 1.0f);
  EXPECT_EQ(b.coin->text(), "7");
  EXPECT_EQ(b.cash->text(), "$1.00");
  texts.Land(C::Coin, 1, 99, 1, false);  // no hold: nothing moves
  EXPECT_EQ(b.coin->text(), "7");
}

}  // namespace
