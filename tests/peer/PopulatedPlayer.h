#pragma once
// The populated player record of the peer checks, built the way the peer program builds
// its case of the same name (Chinese text, an e-mail address, dates, 0.1, extremes).
#include "data/PlayerData.h"

inline PlayerData PopulatedPlayer() {
  PlayerData p;
  p.level = 57;
  p.realLv = 23;
  p.coin = 12345.0f;
  p.paypal = 0.1f;
  p.promptNum = 0;
  p.returnNum = 7;
  p.refreshNum = 2147483647;
  p.gameDays = 12;
  p.reciveSignDays = 9;
  p.lastReciveSignDate = "2024-03-05-18:07:42";
  p.lastSignDate = "2024-03-05-18:07:42";
  p.AdViewsCoin = 31;
  p.AdViewsPaypal = 17;
  p.isFirstReceiveCoin = false;
  p.isOrganic = false;
  p.lastCoinCdTime = "玩家 player@example.com ✓";
  p.truntableTimes = 0;
  p.passLv = 56;
  p.coinCardAdViews = 4;
  p.paypalCardAdViews = 5;
  p.spaceShipCoinAdViews = 6;
  p.spaceShipPaypalAdViews = 7;
  p.turntableAdViews = 8;
  p.promptAdViews = 9;
  p.refreshAdViews = 10;
  p.passRewardDoubleAdViews = -11;
  p.isFirstLogin = false;
  p.isOnMusic = false;
  p.curOnlineRewardTimer = 216001;
  p.skinID = 3;
  p.isTryOutSkin = true;
  p.tryOutSkinId = 5;
  p.isFinishOffers = true;
  return p;
}
