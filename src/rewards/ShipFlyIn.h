#pragma once
// The reward fly-in as the space ship's panels start it: 1 coins, 2 cash.
#include <cstdint>

void PlayShipRewardFlyIn(int32_t iconId);
