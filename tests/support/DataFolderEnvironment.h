#pragma once
// Gives a test binary a data folder of its own, so that no test writes to the folder of
// the person running them: ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment).
#include <gtest/gtest.h>

#include <memory>

#include "data/SaveData.h"
#include "platform/store/DataFolder.h"
#include "support/TempDir.h"

class DataFolderEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    folder = std::make_unique<TempDir>();
    tt::store::SetDataFolder(folder->Path());
  }
  void TearDown() override {
    SaveData::Flush();
    folder.reset();
  }

 private:
  std::unique_ptr<TempDir> folder;
};
