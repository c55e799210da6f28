#pragma once
// The skin in use: the tried-out one while a try-out runs, else the player's own.
#include <cstdint>

#include "data/DataManager.h"
#include "platform/log/Log.h"

inline constexpr int32_t DefaultSkinId = 0;

// A skin id the catalogue does not hold (a damaged save) has no pictures: the default
// skin is drawn instead, and the fault is logged once per id rather than once per tile.
inline int32_t CurrentSkinId() {
  const DataManager& data = DataManager::Instance();
  const PlayerData& player = data.playerData;
  const int32_t id = player.isTryOutSkin ? player.tryOutSkinId : player.skinID;
  if (data.allSkinInfo.empty()) return id;
  for (const SkinInfo& skin : data.allSkinInfo)
    if (skin.id == id) return id;
  static int32_t lastLogged = DefaultSkinId;
  if (id != lastLogged) {
    lastLogged = id;
    tt::log::Warn("skin {} is not in the skin list (a damaged save?); the default skin is drawn", id);
  }
  return DefaultSkinId;
}
