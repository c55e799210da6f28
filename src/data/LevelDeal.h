#pragma once
// The deal: which kind each slot of a layout shows and which three tiles pay a reward.
// DataManager's GetLevelCubes hands its player level and kind list to these.
#include <cstdint>
#include <vector>

#include "data/LevelData.h"
#include "data/PlayShuffle.h"

// t distinct kinds drawn from allTypes: t times, shuffle the remaining kinds and take the
// last. Asking for more kinds than there are gives all of them.
std::vector<int32_t> PickKinds(int32_t t, const std::vector<int32_t>& allTypes, const PlayRandom& random = {});

// The three reward positions for n tiles, one in each third: (r0, r1, r2) with r0 in
// [0, n/3), r1 in [n/3, 2n/3), r2 in [2n/3, n). Empty for fewer than 3 tiles.
std::vector<int32_t> PickRewardIds(int32_t n, const PlayRandom& random = {});

// One CubeInfo per slot, in slot order, dealt for the given player level. Empty (with the
// game's log line) when the slot count is not a multiple of 3 or the layout asks for more
// kinds than it has triples. A typeCount below 1 deals one kind, and one above the kinds
// there are deals all of them; both are logged.
std::vector<CubeInfo> GetLevelCubes(const LevelData& levelData, int32_t level, const std::vector<int32_t>& allTypes,
                                    const PlayRandom& random = {});

// Whether GetLevelCubes deals this layout at all (the test that also decides whether a
// layout enters the level-use table): a slot count that is a positive multiple of 3 and
// no more kinds than triples.
bool IsDealable(const LevelData& levelData);
