/*
 * Replays the journal into a map from file name to the digest last recorded, then compares that
 * map with the disk and goes on journaling. The map is filled in the constructor alone, so
 * CheckFiles judges what earlier processes left and belongs before Listen, whose lines go to the
 * journal but not to the map.
 */
#include "app/SoakJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "data/SaveData.h"

namespace {

constexpr std::string_view kFiles[] = {
    SaveData::PlayerDataFile,       SaveData::LevelUseDataFile,         SaveData::TaskDataFile,
    SaveData::OnlineRewardDataFile, SaveData::WithdrawalRecordDataFile, SaveData::SkinDataFile};

}  // namespace

// A later line for the same file replaces the earlier one: "S x 5" then "N x 9" leaves 9. A line
// without a readable digest is skipped.
SoakJournal::SoakJournal(std::filesystem::path folderPath) : folder(std::move(folderPath)) {
  std::ifstream in(folder / "soak-journal.log");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string tag, name;
    unsigned long long digest = 0;
    if (words >> tag >> name >> digest && (tag == "S" || tag == "N")) lastSaved[name] = digest;
  }
  fd = ::open((folder / "soak-journal.log").c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

SoakJournal::~SoakJournal() {
  // The observer holds this object's pointer, so it is taken out before the object and its
  // descriptor go.
  SaveData::SetWriteObserver({});
  if (fd >= 0) ::close(fd);
}

// A file that cannot be opened gives 0, while an empty one gives the starting value of h, so the
// two differ.
unsigned long long SoakJournal::Digest(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return 0;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unsigned long long h = 1469598103934665603ull;  // FNV-1a
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

void SoakJournal::Append(const std::string& line) {
  if (fd < 0) return;
  const std::string whole = line + "\n";
  (void)!::write(fd, whole.data(), whole.size());
}

std::string SoakJournal::CheckFiles(bool afterKill) {
  std::string differ;
  int newer = 0;
  for (std::string_view name : kFiles) {
    const auto it = lastSaved.find(std::string(name));
    const std::filesystem::path path = folder / name;
    const bool exists = std::filesystem::exists(path);
    if (it == lastSaved.end()) {
      if (!exists) continue;
      // The count goes up only after a kill, so the first newer file in kFiles order is accepted
      // and a second is reported.
      if (afterKill && ++newer == 1) {  // its first save landed as the kill came
        Append("N " + std::string(name) + " " + std::to_string(Digest(path)));
        continue;
      }
      differ += " " + std::string(name) + " is on disk but was never saved;";
      continue;
    }
    const unsigned long long now = exists ? Digest(path) : 0;
    if (now == it->second) continue;
    if (exists && afterKill && ++newer == 1) {
      Append("N " + std::string(name) + " " + std::to_string(now));
      continue;
    }
    differ += " " + std::string(name) + (exists ? " is not the file last saved;" : " is missing;");
  }
  newerAtStart = newer > 1 ? 1 : newer;
  return differ.empty() ? "" : "the save files on disk are not the ones last saved:" + differ;
}

void SoakJournal::Listen() {
  SaveData::SetWriteObserver([this](const std::filesystem::path& file) {
    Append("S " + file.filename().string() + " " + std::to_string(Digest(file)));
  });
}
