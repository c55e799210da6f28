#pragma once
// A save-store test: a data folder of its own, fresh holders, and a recording SDK bridge
// for the analytics events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/LevelManager.h"
#include "data/SaveData.h"
#include "platform/store/DataFolder.h"
#include "sdk/JavaBridge.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

struct RecordedCall {
  std::string method;
  std::vector<std::string> texts;  // the text arguments, in order
};

class RecordingBridge : public QuorvaSDK::IJavaBridge {
 public:
  explicit RecordingBridge(std::vector<RecordedCall>* calls) : calls(calls) {}
  bool CallStatic(std::string_view, std::string_view method, QuorvaSDK::JavaArgs args) override {
    RecordedCall call{std::string(method), {}};
    for (const auto& arg : args)
      if (const auto* text = std::get_if<std::string>(&arg)) call.texts.push_back(*text);
    calls->push_back(std::move(call));
    return false;
  }

 private:
  std::vector<RecordedCall>* calls;
};

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder = tt::store::DataFolder();
    tt::store::SetDataFolder(folder.Path());
    ResetHolders();
    previousBridge = QuorvaSDK::JavaBridge::Install(std::make_unique<RecordingBridge>(&calls));
  }
  void TearDown() override {
    SaveData::Flush();
    QuorvaSDK::JavaBridge::Install(std::move(previousBridge));
    tt::store::SetDataFolder(previousFolder);
    ResetHolders();
  }

  // As a new start of the app: nothing of the last run is in memory.
  static void ResetHolders() {
    DataManager::ResetForTests();
    LevelManager::Instance().dicLevel.clear();
    LevelManager::Instance().LevelId = 1;
  }

  std::filesystem::path File(std::string_view name) const { return folder.Path() / name; }
  bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }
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
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<RecordedCall> EventsNamed(std::string_view name) const {
    std::vector<RecordedCall> found;
    for (const auto& call : calls)
      if (call.method == "Event" && call.texts.size() == 3 && call.texts[1] == name) found.push_back(call);
    return found;
  }

  TempDir folder{"save"};
  std::filesystem::path previousFolder;
  std::unique_ptr<QuorvaSDK::IJavaBridge> previousBridge;
  std::vector<RecordedCall> calls;
};
