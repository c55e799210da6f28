// The tests that build panels from templates start as the game does: with every
// behaviour of the game registered by class name.
#include <gtest/gtest.h>

#include "app/GameBehaviours.h"

namespace {

class GameBehavioursEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { RegisterGameBehaviours(); }
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new GameBehavioursEnvironment);

}  // namespace
