#pragma once
// Small builders shared by the layout and play tests.
#include <string>
#include <vector>

#include "data/LevelData.h"

namespace playtest {

inline CubeInfo Tile(int kind, int slotId = 0, std::vector<int32_t> over = {}) {
  CubeInfo c;
  c.size = kind;
  c.cd.id = slotId;
  c.cd.ids.assign(over.begin(), over.end());
  c.lastCd = c.cd;
  return c;
}

// Tiles of the given kinds ('A' is kind 1) on slots 1, 2, … with nothing over them.
inline std::vector<CubeInfo> Tiles(const std::string& kinds, int firstSlot = 1) {
  std::vector<CubeInfo> out;
  for (char k : kinds) out.push_back(Tile(k - 'A' + 1, firstSlot++));
  return out;
}

inline std::string Kinds(const std::vector<CubeInfo>& tiles) {
  std::string s;
  for (const auto& t : tiles) s += static_cast<char>('A' + t.size - 1);
  return s;
}

// A layout of n slots, none covering another.
inline LevelData FlatLayout(int n, int typeCount) {
  LevelData level;
  level.id = 1;
  level.typeCount = typeCount;
  for (int i = 0; i < n; ++i) {
    CubeData s;
    s.id = i + 1;
    s.vc = {static_cast<float>(i), 0, 0};
    level.lstCD.push_back(s);
  }
  return level;
}

}  // namespace playtest
