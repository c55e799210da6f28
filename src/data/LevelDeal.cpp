/*
 * Turns a layout into the tiles of one level. GetLevelCubes turns away layouts that do not split
 * into enough triples, draws kinds with PickKinds and reward positions with PickRewardIds, and
 * binds tiles to slots last. The random source is used in a fixed order, kinds, rewards, shuffle,
 * so reordering these steps changes what a given source deals.
 */
#include "data/LevelDeal.h"

#include <algorithm>

#include "platform/log/Log.h"

std::vector<int32_t> PickKinds(int32_t t, const std::vector<int32_t>& allTypes, const PlayRandom& random) {
  std::vector<int32_t> remaining = allTypes;
  std::vector<int32_t> drawn;
  for (int32_t i = 0; i < t && !remaining.empty(); ++i) {
    remaining = random.Shuffle(remaining);
    drawn.push_back(remaining.back());
    remaining.pop_back();
  }
  return drawn;
}

std::vector<int32_t> PickRewardIds(int32_t n, const PlayRandom& random) {
  const int32_t third = n / 3;
  if (third < 1) return {};
  int32_t r0 = random.Range(0, third);
  int32_t r1 = random.Range(third, 2 * third);
  int32_t r2 = random.Range(2 * third, n);
  return {r0, r1, r2};
}

bool IsDealable(const LevelData& levelData) {
  const auto n = static_cast<int64_t>(levelData.lstCD.size());
  return n > 0 && n % 3 == 0 && n / 3 >= levelData.typeCount;
}

std::vector<CubeInfo> GetLevelCubes(const LevelData& levelData, int32_t level, const std::vector<int32_t>& allTypes,
                                    const PlayRandom& random) {
  const auto n = static_cast<int32_t>(levelData.lstCD.size());
  if (n % 3 != 0) {
    tt::log::Warn("关卡item数量不对，不是3的倍数");
    return {};
  }
  int32_t t = levelData.typeCount;
  if (n / 3 < t) {
    tt::log::Warn("关卡item数量不对，可设置type数量不足");
    return {};
  }
  if (n == 0) {
    tt::log::Warn("layout {} has no slots; nothing is dealt", levelData.id);
    return {};
  }
  if (allTypes.empty()) {
    tt::log::Error("no tile kinds are loaded; nothing is dealt");
    return {};
  }
  if (t < 1) {
    tt::log::Warn("layout {}: typeCount {} is below 1; dealing one kind", levelData.id, t);
    t = 1;
  }
  if (t > static_cast<int32_t>(allTypes.size())) {
    tt::log::Warn("layout {}: typeCount {} is more than the {} kinds there are; dealing all of them", levelData.id, t,
                  allTypes.size());
    t = static_cast<int32_t>(allTypes.size());
  }

  std::vector<int32_t> kinds = PickKinds(t, allTypes, random);
  // n is a positive multiple of 3 here, so the list has its three entries and rewards[0] to
  // rewards[2] exist.
  std::vector<int32_t> rewards = PickRewardIds(n, random);
  const bool paying = level > 1;

  std::vector<CubeInfo> cubes(static_cast<std::size_t>(n));
  for (int32_t j = 0; j < n; ++j) {
    CubeInfo& cube = cubes[static_cast<std::size_t>(j)];
    cube.id = j;
    // Three neighbours share a kind, so each kind comes in a multiple of three. With n = 12 and t
    // = 3, tiles 0-2, 3-5 and 6-8 take kinds 0, 1 and 2, and 9-11 wrap to kind 0.
    cube.size = kinds[static_cast<std::size_t>((j / 3) % t)];
    if (paying) {
      if (j == rewards[0] || j == rewards[2])
        cube.rewardType = RewardType::Cash;
      else if (j == rewards[1])
        cube.rewardType = RewardType::Coin;
    }
  }
  // Level 1 keeps its triples in slot order and pays nothing. Slots are bound after the shuffle,
  // so entry j still lies on slot j.
  if (paying) cubes = random.Shuffle(cubes);
  for (int32_t j = 0; j < n; ++j) {
    cubes[static_cast<std::size_t>(j)].cd = levelData.lstCD[static_cast<std::size_t>(j)];
    cubes[static_cast<std::size_t>(j)].lastCd = levelData.lstCD[static_cast<std::size_t>(j)];
  }
  return cubes;
}
