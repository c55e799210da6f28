#pragma once
// The coin and cash texts of a panel, kept in step with the player's balances: every
// change counts over 0.4 seconds, the coins from the whole number the text shows (written
// without separators), the cash from the value it last reached ("$" and group separators).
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

  static constexpr float seconds = 0.4f;

 private:
  tt::Text* coinText;
  tt::Text* cashText;
  CashDigits digits;
  float shownPaypal = 0;
};
