/*
 * Calls a function and turns anything it throws into a logged error and a false result, so no
 * exception reaches the caller.
 */
#include "platform/log/RunGuarded.h"

#include <exception>

#include "platform/log/Log.h"

namespace tt {

bool RunGuarded(const char* what, const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& ex) {
    tt::log::Error("{} failed: {}", what, ex.what());
  } catch (...) {
    tt::log::Error("{} failed with an unknown error", what);
  }
  return false;
}

}  // namespace tt
