/*
 * Copies the ad counters out of a player record and joins them into one line of key=value pairs
 * parted by '&'.
 */
#include "data/NoteData.h"

#include "data/PlayerData.h"

NoteData NoteData::FromPlayer(const PlayerData& p) {
  // Arguments go by position and share one type, so a swapped pair would still compile.
  return NoteData(p.passLv, p.coinCardAdViews, p.paypalCardAdViews, p.spaceShipCoinAdViews, p.spaceShipPaypalAdViews,
                  p.turntableAdViews, p.promptAdViews, p.refreshAdViews, p.passRewardDoubleAdViews);
}

std::string NoteData::ToString() const {
  std::string s;
  // The keys take 47 characters, which leaves 49 for the nine numbers; longer numbers just make
  // the string grow.
  s.reserve(96);
  s += "lv=" + std::to_string(passLv);
  s += "&cad=" + std::to_string(coinCardAdViews);
  s += "&pad=" + std::to_string(paypalCardAdViews);
  s += "&scad=" + std::to_string(spaceShipCoinAdViews);
  s += "&spad=" + std::to_string(spaceShipPaypalAdViews);
  s += "&tad=" + std::to_string(turntableAdViews);
  s += "&wad=" + std::to_string(wildAdViews);
  s += "&fad=" + std::to_string(fiveCardAdViews);
  s += "&pcdAd=" + std::to_string(passRewardDoubleAdViews);
  return s;
}
