#pragma once
// The 135 shipped layouts: levels 1 to 35 in a curve of growing size and depth, and the
// endless pool 36 to 135 of varied shapes.
#include "data/LevelData.h"

inline constexpr int PlannedLayoutCount = 135;

// Layout k (1 … PlannedLayoutCount), built the same way every time.
LevelData PlannedLayout(int k);
