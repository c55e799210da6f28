// A frame file that includes a header of the data layer above it. It must not compile:
// the layers test builds it and expects the compiler to find no such header.
#include "data/PlayerData.h"
#include "frame/EventManager.h"

int FrameReachesData() { return sizeof(PlayerData) > 0; }
