#pragma once
// The ad-view note: a one-line summary of the ad counters, sent as the analytics event
// "NoteData". Rebuilt each time it is sent; never saved.
#include <cstdint>
#include <string>

struct PlayerData;

struct NoteData {
  int32_t passLv = 0;
  int32_t coinCardAdViews = 0;
  int32_t paypalCardAdViews = 0;
  int32_t spaceShipCoinAdViews = 0;
  int32_t spaceShipPaypalAdViews = 0;
  int32_t turntableAdViews = 0;
  int32_t wildAdViews = 0;
  int32_t fiveCardAdViews = 0;
  int32_t passRewardDoubleAdViews = 0;

  NoteData() = default;
  NoteData(int32_t passLv, int32_t coinCardAdViews, int32_t paypalCardAdViews, int32_t spaceShipCoinAdViews,
           int32_t spaceShipPaypalAdViews, int32_t turntableAdViews, int32_t wildAdViews, int32_t fiveCardAdViews,
           int32_t passRewardDoubleAdViews)
      : passLv(passLv),
        coinCardAdViews(coinCardAdViews),
        paypalCardAdViews(paypalCardAdViews),
        spaceShipCoinAdViews(spaceShipCoinAdViews),
        spaceShipPaypalAdViews(spaceShipPaypalAdViews),
        turntableAdViews(turntableAdViews),
        wildAdViews(wildAdViews),
        fiveCardAdViews(fiveCardAdViews),
        passRewardDoubleAdViews(passRewardDoubleAdViews) {}

  // The counters of a player record: the Prompt ads count as wild-card ads and the
  // Refresh ads as five-card ads.
  static NoteData FromPlayer(const PlayerData& player);

  // lv=..&cad=..&pad=..&scad=..&spad=..&tad=..&wad=..&fad=..&pcdAd=..
  std::string ToString() const;

  bool operator==(const NoteData&) const = default;
};
