// Every play test runs with a data folder of its own.
#include "support/DataFolderEnvironment.h"

namespace {
const auto* const registered = ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);
}  // namespace
