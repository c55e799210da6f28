#include "data/SaveData.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "data/AnalyticsSink.h"
#include "data/DataManager.h"
#include "data/LevelJson.h"
#include "data/LevelUseFile.h"
#include "data/SaveBounds.h"
#include "data/SaveCodec.h"
#include "data/SavePoints.h"
#include "data/SaveWatcher.h"
#include "frame/DataPath.h"
#include "platform/log/Log.h"
#include "platform/store/AsyncWriter.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"

namespace {

// What a file's next save needs from its last load, and the lock that keeps two saves of
// one file (from the frame loop and from an SDK answer) from interleaving.
struct FileState {
  std::mutex mutex;
  StringSharing sharing;  // which members shared one string object in the file read
  bool hasSharing = false;
};

// The six files by number, in this order everywhere below.
constexpr std::array<std::string_view, 6> kFileNames = {
    SaveData::PlayerDataFile,       SaveData::LevelUseDataFile,         SaveData::TaskDataFile,
    SaveData::OnlineRewardDataFile, SaveData::WithdrawalRecordDataFile, SaveData::SkinDataFile};
constexpr std::size_t kPlayerFile = 0, kLevelUseFile = 1, kTaskFile = 2, kOnlineRewardFile = 3,
                      kWithdrawalRecordFile = 4, kSkinFile = 5;

// The order a frame's saves go to the writer in. The files are replaced one by one, and a
// kill can come between two of them: each file goes before or after the player record so
// that such a kill never pays twice and never takes a player's coins for nothing. A claim
// (a daily task, an online reward) is on disk before its pay: a kill between loses the
// reward in flight but cannot leave it paid and claimable again. A skin is owned before
// its price is taken. A cash-out's record follows the balance it took: a kill between
// cannot give back the coins of a payout that is on its way.
constexpr std::array<std::size_t, 6> kFrameOrder = {kTaskFile,   kOnlineRewardFile,     kSkinFile,
                                                    kPlayerFile, kWithdrawalRecordFile, kLevelUseFile};

std::size_t FileNumber(std::string_view fileName) {
  for (std::size_t i = 0; i < kFileNames.size(); ++i)
    if (kFileNames[i] == fileName) return i;
  return 0;
}

FileState& StateOf(std::string_view fileName) {
  static std::array<FileState, 6> states;
  return states[FileNumber(fileName)];
}

// Frame saving (SaveData.h): whether it is on and on which thread, the files marked in
// the frame, how often each file went to the writer, and what each last gave it.
struct FrameSaves {
  std::atomic<bool> on{false};
  std::atomic<std::thread::id> frameThread{};
  std::array<std::atomic<bool>, 6> marked{};
  std::array<std::atomic<uint64_t>, 6> handedOver{};
  std::mutex watcherMutex;  // saves outside frame saving may come from two threads
  SaveWatcher watcher;
};

FrameSaves& Frames() {
  static FrameSaves frames;
  return frames;
}

void Took(SaveWatcher::File file) {
  std::lock_guard lock(Frames().watcherMutex);
  Frames().watcher.Took(file, DataManager::Instance());
}

bool Differs(SaveWatcher::File file) {
  std::lock_guard lock(Frames().watcherMutex);
  return Frames().watcher.Differs(file, DataManager::Instance());
}

// The save waits for the frame's end when frame saving is on: its file is marked.
bool MarkForFrameEnd(std::size_t file) {
  if (!Frames().on.load()) return false;
  Frames().marked[file] = true;
  return true;
}

// The watcher's name of a file; nullopt for the level-use table, which holds no money.
std::optional<SaveWatcher::File> Watched(std::size_t file) {
  switch (file) {
    case kPlayerFile: return SaveWatcher::File::PlayerData;
    case kTaskFile: return SaveWatcher::File::Tasks;
    case kOnlineRewardFile: return SaveWatcher::File::OnlineRewards;
    case kWithdrawalRecordFile: return SaveWatcher::File::WithdrawalRecords;
    case kSkinFile: return SaveWatcher::File::Skins;
    default: return std::nullopt;
  }
}

// Who is told of each file replaced on disk (a soak's journal); nobody in play.
struct WrittenFiles {
  void Tell(const std::filesystem::path& path) {
    std::lock_guard lock(mutex);
    if (observer) observer(path);
  }
  std::mutex mutex;
  std::function<void(const std::filesystem::path&)> observer;
};

WrittenFiles& WriteObserver() {
  static WrittenFiles observer;
  return observer;
}

tt::store::AsyncWriter& Writer() {
  // The log is made first so that it outlives the writer, whose last flush may report.
  tt::log::Logger();
  static tt::store::AsyncWriter writer([](const std::filesystem::path& path, const tt::store::Status& status) {
    if (!status)
      tt::log::Error("save of {} failed, {}: {}", path.string(), tt::store::AfterFailedWrite(path), status.message);
    else
      WriteObserver().Tell(path);
  });
  return writer;
}

// Keeps the text of each layout's slots between saves of the level-use table.
LevelUseTableWriter& LevelUseWriter() {
  static LevelUseTableWriter writer;
  return writer;
}

// Joins a level-use snapshot into the file's text away from the frame loop (the text is
// most of a megabyte), then hands it to the writer. Only the newest waiting snapshot is
// joined: each replaces the whole file.
class LevelUseAssembler {
 public:
  LevelUseAssembler() : writer(Writer()), thread([this] { Run(); }) {}
  ~LevelUseAssembler() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    wake.notify_all();
    thread.join();
  }

  void Submit(std::filesystem::path path, LevelUseSnapshot snapshot) {
    {
      std::lock_guard lock(mutex);
      waiting = Job{std::move(path), std::move(snapshot)};
    }
    wake.notify_all();
  }

  // Returns once every submitted snapshot has reached the writer.
  void Drain() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return !waiting && !busy; });
  }

 private:
  struct Job {
    std::filesystem::path path;
    LevelUseSnapshot snapshot;
  };

  void Run() {
    tt::store::YieldToTheFrame();
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [&] { return stop || waiting; });
      if (!waiting) return;  // stopping with nothing left
      Job job = std::move(*waiting);
      waiting.reset();
      busy = true;
      lock.unlock();
      writer.Write(std::move(job.path), job.snapshot.Assemble());
      lock.lock();
      busy = false;
      idle.notify_all();
    }
  }

  tt::store::AsyncWriter& writer;  // made first, so it outlives this thread
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::optional<Job> waiting;
  bool busy = false;
  bool stop = false;
  std::thread thread;
};

LevelUseAssembler& Assembler() {
  static LevelUseAssembler assembler;
  return assembler;
}

std::optional<std::filesystem::path> PathOrLog(std::string_view fileName) {
  try {
    return SaveData::FilePath(fileName);
  } catch (const std::exception& e) {
    tt::log::Error("{}: the data folder cannot be used: {}", fileName, e.what());
    return std::nullopt;
  }
}

// Hands a file's new bytes to the writer and writes the save line. The line names the
// saved object by its type only: the record holds balances and e-mail addresses.
void HandOver(std::string_view fileName, std::vector<uint8_t> bytes, std::string_view typeName) {
  const auto path = PathOrLog(fileName);
  if (!path) return;
  Writer().Write(*path, std::move(bytes));
  ++Frames().handedOver[FileNumber(fileName)];
  tt::log::Debug("write data：path：{} , data: {}", path->string(), typeName);
}

template <class T>
std::string ListTypeName() {
  return "System.Collections.Generic.List`1[" + std::string(RecordClassName<T>()) + "]";
}

template <class T>
void SaveList(std::string_view fileName, const SavedList<T>& list) {
  FileState& state = StateOf(fileName);
  std::lock_guard lock(state.mutex);
  std::vector<uint8_t> bytes;
  try {
    bytes = EncodeList(list, kDefaultLibraryName, state.hasSharing ? &state.sharing : nullptr);
  } catch (const std::exception& e) {
    tt::log::Error("{} not saved, the previous file is kept: {}", fileName, e.what());
    return;
  }
  HandOver(fileName, std::move(bytes), ListTypeName<T>());
}

// Reads a file through the store's fallback (file, then NAME.bak, each moved aside as
// NAME.corrupt when it does not decode) and logs every step. nullopt means defaults.
template <class T, class Decode>
std::optional<T> LoadFile(std::string_view fileName, Decode decode) {
  SaveData::Flush();  // a file that was just saved is read as saved
  const auto path = PathOrLog(fileName);
  if (!path) return std::nullopt;
  FileState& state = StateOf(fileName);
  std::lock_guard lock(state.mutex);

  std::optional<T> loaded;
  StringSharing sharing;
  const auto parse = [&](std::span<const uint8_t> bytes) -> std::string {
    StringSharing candidate;
    std::string fault;
    std::optional<T> value = decode(bytes, candidate, fault);
    if (!value) return fault.empty() ? std::string("not readable") : fault;
    loaded = std::move(value);
    sharing = std::move(candidate);
    return {};
  };
  tt::store::ReadOutcome outcome = tt::store::ReadWithFallback(*path, parse);
  for (const std::string& message : outcome.messages) tt::log::Warn("{}", message);

  // A damaged file moved aside in an earlier run leaves only its backup until the next
  // save; that backup is still the player's latest good state.
  const std::filesystem::path backup = tt::store::BackupPath(*path);
  if (outcome.missing && tt::store::FileExists(backup)) {
    tt::log::Warn("{}: the file is missing but its backup exists; loading the backup", fileName);
    outcome = tt::store::ReadWithFallback(backup, parse);
    for (const std::string& message : outcome.messages) tt::log::Warn("{}", message);
    if (outcome.source == tt::store::ReadOutcome::Source::File) outcome.source = tt::store::ReadOutcome::Source::Backup;
  }

  switch (outcome.source) {
    case tt::store::ReadOutcome::Source::File: break;
    case tt::store::ReadOutcome::Source::Backup:
      tt::log::Warn("{}: the file was damaged; its backup was loaded instead", fileName);
      break;
    case tt::store::ReadOutcome::Source::Defaults:
      state.hasSharing = false;
      if (!outcome.missing)
        tt::log::Error("{}: neither the file nor its backup could be read; starting from the defaults", fileName);
      return std::nullopt;
  }
  state.sharing = std::move(sharing);
  state.hasSharing = true;
  return loaded;
}

// A value the game cannot have made reads as the nearest one it can, each with a line.
template <class T>
void KeepInBounds(std::string_view fileName, T& loaded) {
  for (const OutOfBounds& fault : ClampToBounds(loaded))
    tt::log::Warn("{}: {}; read as {}", fileName, fault.Text(), fault.readAs);
}

template <class T>
std::optional<SavedList<T>> LoadList(std::string_view fileName) {
  auto loaded =
      LoadFile<SavedList<T>>(fileName, [](std::span<const uint8_t> bytes, StringSharing& sharing, std::string& fault) {
        auto result = DecodeList<T>(bytes, &sharing);
        if (!result) {
          fault = result.error().Message();
          return std::optional<SavedList<T>>();
        }
        return std::optional<SavedList<T>>(std::move(result.value()));
      });
  if (loaded) KeepInBounds(fileName, *loaded);
  return loaded;
}

LevelUseTable ReadLevelUseFile() {
  auto loaded = LoadFile<LevelUseTable>(
      SaveData::LevelUseDataFile, [](std::span<const uint8_t> bytes, StringSharing&, std::string& fault) {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return LevelUseTableFromJson(text, &fault);
      });
  return loaded ? std::move(*loaded) : LevelUseTable();
}

// The start's table: the saved one, or, when none with entries was saved, one built from
// the layouts; with the text of its slots made, so that the save after a level advance
// does not make it inside a frame. A table built here is saved at once: the starts after
// read it instead of building it again (the game saves it itself only past the story
// levels).
LevelUseTable LoadOrBuildLevelUseTable() {
  LevelUseTable table = ReadLevelUseFile();
  const bool built = table.empty();
  if (built) table = BuildLevelUseTableFrom([](int32_t k) { return LoadLevelData(k); });
  std::lock_guard lock(StateOf(SaveData::LevelUseDataFile).mutex);
  LevelUseSnapshot snapshot = LevelUseWriter().Snapshot(table);
  if (built && !table.empty()) {
    if (const auto path = PathOrLog(SaveData::LevelUseDataFile)) {
      Assembler().Submit(*path, std::move(snapshot));
      ++Frames().handedOver[kLevelUseFile];
    }
  }
  return table;
}

// DataManager's rules save through the store's save points: handed over before main, so
// that the process-wide holder saves through them from its first use.
class StoreSavePoints final : public SavePoints {
 public:
  void SaveTaskData() override { SaveData::SaveTaskData(); }
  void SaveOnlineRewardData() override { SaveData::SaveOnlineRewardData(); }
  void SaveSkinData() override { SaveData::SaveSkinData(); }
};

StoreSavePoints storeSavePoints;
[[maybe_unused]] const bool storeSavePointsHandedOver = (DataManager::SaveThrough(&storeSavePoints), true);

}  // namespace

std::filesystem::path SaveData::FilePath(std::string_view fileName) {
  if (fileName == PlayerDataFile) return DataPath::PlayerDataFilePath();
  if (fileName == LevelUseDataFile) return DataPath::LevelUseDataFilePath();
  if (fileName == TaskDataFile) return DataPath::TaskDataFilePath();
  if (fileName == OnlineRewardDataFile) return DataPath::OnlineRewardDataFilePath();
  if (fileName == WithdrawalRecordDataFile) return DataPath::WithdrawalRecordDataFilePath();
  if (fileName == SkinDataFile) return DataPath::SkinDataFilePath();
  return tt::store::DataFile(fileName);
}

void SaveData::Flush() {
  // The marked files are the frame thread's to hand over (a load on another thread waits
  // only for what the writer has).
  if (Frames().on.load() && Frames().frameThread.load() == std::this_thread::get_id()) WriteMarked();
  Assembler().Drain();
  Writer().Flush();
}

// Save points.

PlayerData SaveData::LoadPlayerData() {
  auto loaded = LoadFile<PlayerData>(PlayerDataFile,
                                     [](std::span<const uint8_t> bytes, StringSharing& sharing, std::string& fault) {
                                       auto result = DecodePlayerData(bytes, &sharing);
                                       if (!result) {
                                         fault = result.error().Message();
                                         return std::optional<PlayerData>();
                                       }
                                       return std::optional<PlayerData>(std::move(result.value()));
                                     });
  if (!loaded) return PlayerData();
  KeepInBounds(PlayerDataFile, *loaded);
  return std::move(*loaded);
}

void SaveData::SetWriteObserver(std::function<void(const std::filesystem::path&)> observer) {
  std::lock_guard lock(WriteObserver().mutex);
  WriteObserver().observer = std::move(observer);
}

void SaveData::WritePlayerData() {
  FileState& state = StateOf(PlayerDataFile);
  std::lock_guard lock(state.mutex);
  std::vector<uint8_t> bytes;
  try {
    bytes = EncodePlayerData(DataManager::Instance().playerData, kDefaultLibraryName,
                             state.hasSharing ? &state.sharing : nullptr);
  } catch (const std::exception& e) {
    tt::log::Error("{} not saved, the previous file is kept: {}", PlayerDataFile, e.what());
    return;
  }
  HandOver(PlayerDataFile, std::move(bytes), "PlayerData");
}

void SaveData::WriteLevelUseData() {
  // Taken before the file's lock: a table still on its way takes that lock when it arrives.
  const LevelUseTable& table = LevelManager::Instance().dicLevel();
  FileState& state = StateOf(LevelUseDataFile);
  std::lock_guard lock(state.mutex);
  const auto path = PathOrLog(LevelUseDataFile);
  if (!path) return;
  Assembler().Submit(*path, LevelUseWriter().Snapshot(table));
  ++Frames().handedOver[kLevelUseFile];
  tt::log::Debug("write data：path：{} , data: {}", path->string(),
                 "System.Collections.Generic.Dictionary`2[System.Int32,LevelUseData]");
}

// Saves the file now: its bytes go to the writer, and the watcher takes what they hold
// (also when the save failed: a failure is logged once, not at every frame's end).
void SaveData::WriteFile(std::size_t file) {
  DataManager& data = DataManager::Instance();
  switch (file) {
    case kPlayerFile: WritePlayerData(); break;
    case kLevelUseFile: WriteLevelUseData(); break;
    case kTaskFile: SaveList(SaveData::TaskDataFile, data.allTaskInfo); break;
    case kOnlineRewardFile: SaveList(SaveData::OnlineRewardDataFile, data.allOnlineRewardInfo); break;
    case kWithdrawalRecordFile: SaveList(SaveData::WithdrawalRecordDataFile, data.allWithdrawalRecordInfo); break;
    case kSkinFile: SaveList(SaveData::SkinDataFile, data.allSkinInfo); break;
    default: return;
  }
  if (const auto watched = Watched(file)) Took(*watched);
}

// Hands the files marked in this frame to the writer, each once.
void SaveData::WriteMarked() {
  for (std::size_t i : kFrameOrder)
    if (Frames().marked[i].exchange(false)) WriteFile(i);
}

// Saves the file now, or marks it for the frame's end under frame saving.
void SaveData::SaveFile(std::size_t file) {
  if (!MarkForFrameEnd(file)) WriteFile(file);
}

void SaveData::SavePlayerData() { SaveFile(kPlayerFile); }
void SaveData::SaveLevelUseData() { SaveFile(kLevelUseFile); }
void SaveData::SaveTaskData() { SaveFile(kTaskFile); }
void SaveData::SaveOnlineRewardData() { SaveFile(kOnlineRewardFile); }
void SaveData::SaveWithdrawalRecordData() { SaveFile(kWithdrawalRecordFile); }
void SaveData::SaveSkinData() { SaveFile(kSkinFile); }

void SaveData::BeginFrame() {
  FrameSaves& frames = Frames();
  frames.frameThread = std::this_thread::get_id();
  frames.on = true;
}

void SaveData::EndFrame() {
  FrameSaves& frames = Frames();
  for (std::size_t i : kFrameOrder) {
    const bool marked = frames.marked[i].exchange(false);
    const auto watched = Watched(i);
    if (marked || (watched && Differs(*watched))) WriteFile(i);
  }
}

void SaveData::EndFrameSaving() {
  Frames().on = false;
  EndFrame();
}

uint64_t SaveData::HandedOver(std::string_view fileName) { return Frames().handedOver[FileNumber(fileName)]; }

// The store's own loads.

LevelUseTable SaveData::LoadLevelUseData() { return ReadLevelUseFile(); }

SavedList<TaskInfo> SaveData::LoadTaskData() {
  return LoadList<TaskInfo>(TaskDataFile).value_or(SavedList<TaskInfo>());
}

SavedList<OnlineRewardInfo> SaveData::LoadOnlineRewardData() {
  return LoadList<OnlineRewardInfo>(OnlineRewardDataFile).value_or(SavedList<OnlineRewardInfo>());
}

SavedList<WithdrawalRecordInfo> SaveData::LoadWithdrawalRecordData() {
  return LoadList<WithdrawalRecordInfo>(WithdrawalRecordDataFile).value_or(SavedList<WithdrawalRecordInfo>());
}

SavedList<SkinInfo> SaveData::LoadSkinData() {
  return LoadList<SkinInfo>(SkinDataFile).value_or(SavedList<SkinInfo>());
}

// Scene steps.

void SaveData::Awake() {
  DataManager::Instance().playerData = LoadPlayerData();
  // What the file holds (or the first-use record, which is first written by a change).
  Took(SaveWatcher::File::PlayerData);
  // The table is first needed when a level past 35 is dealt or the table is saved, never
  // on the first frame: it is read or built on a thread of its own once the first frame
  // is drawn (Update), so that frame has the core to itself.
  LevelManager::Instance().TableLater([] { return LoadOrBuildLevelUseTable(); });
}

void SaveData::StartLevelUseTable() {
  auto make = LevelManager::Instance().TakeTableMaker();
  if (!make) return;
  LevelManager::Instance().TableOnItsWay(std::async(std::launch::async, [make = std::move(make)] {
    // Work for later frames: on a single core the frame thread, and the pictures it waits
    // for, go first (a nice of 10 leaves this thread about a tenth of the core beside them).
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    return make();
  }));
}

void SaveData::Start() {
  SendAdViewNote();
  DataManager& data = DataManager::Instance();

  if (SavedList<TaskInfo> tasks = LoadTaskData(); !tasks.empty())
    data.allTaskInfo = std::move(tasks);
  else
    data.GetAllTask();

  if (SavedList<OnlineRewardInfo> rewards = LoadOnlineRewardData(); !rewards.empty())
    data.allOnlineRewardInfo = std::move(rewards);
  else
    data.GetAllOnlineReward();

  if (SavedList<SkinInfo> skins = LoadSkinData(); !skins.empty())
    data.allSkinInfo = std::move(skins);
  else
    data.GetAllSkinInfo();

  data.GetAllChest();
  data.GetAllTypes();
  data.allWithdrawalRecordInfo = LoadWithdrawalRecordData();
  // The lists as loaded or first built: a default list is written by its first change.
  for (SaveWatcher::File file : {SaveWatcher::File::Tasks, SaveWatcher::File::OnlineRewards,
                                 SaveWatcher::File::WithdrawalRecords, SaveWatcher::File::Skins})
    Took(file);
}

void SaveData::resetTimes() { resetTimesLeft = 1.0; }

bool SaveData::Update(double dt, bool backKeyDown) {
  // The second frame's update comes after the first frame was drawn.
  if (++updates == 2) StartLevelUseTable();
  if (resetTimesLeft >= 0) {
    resetTimesLeft -= dt;
    if (resetTimesLeft <= 0) {
      resetTimesLeft = -1;
      backPressCount = 1;
    }
  }
  if (!backKeyDown) return false;
  ++backPressCount;
  resetTimes();
  // The count starts at 1, so the first frame with the key down already quits.
  if (backPressCount <= 1) return false;
  // Handed to the writer at this frame's end; the quit that follows the last frame waits
  // for it to be on disk (OnApplicationQuit), so this frame does not wait for the disk.
  SavePlayerData();
  return true;
}

SaveData::~SaveData() {
  // A thread reading the table uses the store's statics, so it ends before they can. A
  // table whose thread never started is not made now: it stays to be made by whoever asks
  // for it, and a game that quits first reads or builds it at its next start.
  LevelManager& levels = LevelManager::Instance();
  auto make = levels.TakeTableMaker();
  levels.dicLevel();
  if (make) levels.TableLater(std::move(make));
}

void SaveData::OnDestroy() {
  SavePlayerData();
  SendAdViewNote();
  Flush();
}

void SaveData::OnApplicationQuit() {
  tt::log::Debug("OnApplicationQuit");
  SendAdViewNote();
  Flush();
}

void SaveData::OnApplicationPause(bool paused) {
  tt::log::Debug("OnApplicationPause: {}", paused);
  SendAdViewNote();
}

void SaveData::OnApplicationFocus(bool focused) {
  if (focused) return;
  SavePlayerData();
  // The app may be put away before the next frame ends: the frame's saves go now.
  if (Frames().on.load()) EndFrame();
  SendAdViewNote();
}

void SaveData::SendAdViewNote() {
  DataManager& data = DataManager::Instance();
  data.noteData = NoteData::FromPlayer(data.playerData);
  SendAnalyticsNote("NoteData", data.noteData.ToString());
}
