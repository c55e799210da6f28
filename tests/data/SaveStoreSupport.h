/*
 * Gives each save-store test a world of its own: the process-wide data folder and analytics sink
 * are swapped for a temporary folder and a recorder, and put back afterwards. The data holders are
 * emptied on both sides, so tests can run in any order. Helpers then read, write and list files in
 * that folder directly, past the store.
 */
#pragma once
// A save-store test: a data folder of its own, fresh holders, and a recorder of the
// analytics notes the store sends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/AnalyticsSink.h"
#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "data/SaveData.h"
#include "platform/store/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

struct RecordedNote {
  std::string name;
  std::string value;
};

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder = tt::store::DataFolder();
    tt::store::SetDataFolder(folder.Path());
    ResetHolders();
    // The name and value arrive as views, so they are copied into strings that last until the test
    // looks at them.
    previousSink = InstallAnalyticsSink([this](std::string_view name, std::string_view value) {
      notes.push_back({std::string(name), std::string(value)});
    });
  }
  // Reading and writing must be over while the test's folder is still the current one. Only then
  // are the sink and the folder given back, and the holders emptied for the next test.
  void TearDown() override {
    LevelManager::Instance().dicLevel();  // a table still being read reads this folder
    SaveData::Flush();
    InstallAnalyticsSink(std::move(previousSink));
    tt::store::SetDataFolder(previousFolder);
    ResetHolders();
  }

  // As a new start of the app: nothing of the last run is in memory.
  static void ResetHolders() {
    DataManager::ResetForTests();
    LevelManager::Instance().dicLevel().clear();
    LevelManager::Instance().LevelId = 1;
  }

  std::filesystem::path File(std::string_view name) const { return folder.Path() / name; }
  bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }
  // A file that can't be opened gives an empty vector, the same as an empty file; Exists tells the
  // two apart.
  std::vector<uint8_t> FileBytes(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  void Write(std::string_view name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      names.push_back(entry.path().filename().string());
    // A directory is listed in no set order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<RecordedNote> NotesNamed(std::string_view name) const {
    std::vector<RecordedNote> found;
    for (const auto& note : notes)
      if (note.name == name) found.push_back(note);
    return found;
  }

  // Removed with the fixture, which happens after TearDown, so the last writes still find it.
  TempDir folder{"save"};
  std::filesystem::path previousFolder;
  AnalyticsSink previousSink;
  std::vector<RecordedNote> notes;
};
