#pragma once
// The skin in use: the tried-out one while a try-out runs, else the player's own.
#include <cstdint>

#include "data/DataManager.h"

inline int32_t CurrentSkinId() {
  const PlayerData& player = DataManager::Instance().playerData;
  return player.isTryOutSkin ? player.tryOutSkinId : player.skinID;
}
