#pragma once
// The player's one record of progress and wallet. The member order below is the member
// order of PlayerData.txt, and every member (also the ones the game no longer uses) is
// written and read, so nothing may be added, removed or moved here.
//
// Nor renamed: PlayerData.txt names each member it holds, so reciveSignDays,
// lastReciveSignDate and truntableTimes keep their spelling (saves already on players'
// devices hold them so, and `tiletray save show` and the QA scripts' `set player FIELD`
// use the same names).
// README.md, "Names kept as they are spelt", lists every such name of the game.
#include <cstdint>
#include <string>

struct PlayerData {
  int32_t level = 1;
  int32_t realLv = 1;
  float coin = 0;
  float paypal = 0;
  int32_t promptNum = 3;
  int32_t returnNum = 3;
  int32_t refreshNum = 3;
  std::string createUserDate = "";
  std::string cumulativeGameTime = "";
  int32_t gameDays = 0;
  int32_t reciveSignDays = 0;
  std::string lastReciveSignDate = "";  // yyyy-MM-dd-HH:mm:ss, "" = never
  std::string lastSignDate = "";        // yyyy-MM-dd-HH:mm:ss, "" = never
  int32_t AdViewsCoin = 0;
  int32_t AdViewsPaypal = 0;
  bool isFinishedGuide = false;
  bool isFirstReceiveCoin = true;
  bool isFirstReceivePaypal = true;
  bool isOrganic = true;
  int32_t giftCoinReceiveTimes = 0;
  int32_t giftCoinCanReceiveTimes = 5;
  int32_t giftPaypalReceiveTimes = 0;
  int32_t giftPaypalCanReceiveTimes = 5;
  std::string lastCoinCdTime = "";
  std::string lastPaypalCdTime = "";
  int32_t truntableTimes = 1;
  int32_t passLv = 0;
  int32_t coinCardAdViews = 0;
  int32_t paypalCardAdViews = 0;
  int32_t spaceShipCoinAdViews = 0;
  int32_t spaceShipPaypalAdViews = 0;
  int32_t turntableAdViews = 0;
  int32_t promptAdViews = 0;
  int32_t refreshAdViews = 0;
  int32_t passRewardDoubleAdViews = 0;
  bool isFirstLogin = true;
  bool isOnSound = true;
  bool isOnMusic = true;
  int32_t curOnlineRewardTimer = 0;
  int32_t skinID = 0;
  bool isTryOutSkin = false;
  int32_t tryOutSkinId = 0;
  bool isFinishOffers = false;

  bool operator==(const PlayerData&) const = default;
};
