#pragma once
// The coin and cash texts of a panel, kept in step with the player's balances: every
// change counts over 0.4 seconds, the coins from the whole number the text shows (written
// without separators), the cash from the value it last reached ("$" and group separators).
// A counter may be held for a shower of pieces flying to it: it then stands still, counts
// asked for wait, and each landing moves it a share of the way to the balance, the last
// one onto it exactly.
#include <memory>

namespace tt {
class Text;
}

class BalanceTexts {
 public:
  // How many decimals the cash shows: always two ("{0:N2}"), or three while the balance
  // is above 140 and two otherwise.
  enum class CashDigits { Two, ByBalance };

  // The texts must outlive this object (both belong to the panel that holds it); `cash`
  // may be null for a panel that shows coins only.
  BalanceTexts(tt::Text& coin, tt::Text* cash, CashDigits digits);

  // Counts the coin text to `coin` and, for a non-organic player, the cash text to
  // `paypal`; an organic player has no cash to show. A count under way is replaced.
  void CountTo(float coin, float paypal, bool organic);
  // The same for a player record (its coin, paypal and isOrganic).
  template <class Player>
  void CountTo(const Player& player) {
    CountTo(player.coin, player.paypal, player.isOrganic);
  }

  float ShownPaypal() const { return shownPaypal; }

  enum class Counter { Coin, Cash };
  // `pieces` more are flying to the counter: a count under way stops where it is, and the
  // counter moves only as they land. A hold already on adds the pieces to those in the air.
  void Hold(Counter which, int pieces);
  // `pieces` of those held for have landed (or will never land): the counter shows its share
  // of the way from where the hold began to the balance given; once none is left in the
  // air, the balance itself, and counts go on as before.
  void Land(Counter which, int pieces, float coin, float paypal, bool organic);
  template <class Player>
  void Land(Counter which, int pieces, const Player& player) {
    Land(which, pieces, player.coin, player.paypal, player.isOrganic);
  }
  bool Held(Counter which) const { return holds[static_cast<int>(which)].inAir > 0; }

  static constexpr float seconds = 0.4f;

 private:
  tt::Text* coinText;
  tt::Text* cashText;
  CashDigits digits;
  float shownPaypal = 0;
  // The cash value on screen now, moved by the count's steps.
  std::shared_ptr<float> cashOnScreen = std::make_shared<float>(0.0f);
  struct HoldState {
    int landed = 0, inAir = 0;
    double from = 0;  // the value shown when the hold began
  };
  HoldState holds[2];
};

// A panel whose balance counters reward showers fly to (the HUD): the fly-in tells it of
// a shower's start and of each piece that lands, and the counter follows.
class ShowerCounters {
 public:
  virtual ~ShowerCounters() = default;
  // `pieces` are on their way to the counter: it holds still until they land.
  virtual void ShowerStarted(BalanceTexts::Counter which, int pieces) = 0;
  // `pieces` of them landed (or were dropped on the way): it rises towards the record.
  virtual void ShowerLanded(BalanceTexts::Counter which, int pieces) = 0;
};
