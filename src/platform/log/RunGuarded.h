#pragma once
// Game code run by the toolkit (a behaviour's step, an animation's completion, a timed
// sequence, a click) is run guarded: an exception is logged and ends only that call.
#include <functional>

namespace tt {

// Runs f and logs an exception instead of letting it end the frame; false when it threw.
bool RunGuarded(const char* what, const std::function<void()>& f);

}  // namespace tt
