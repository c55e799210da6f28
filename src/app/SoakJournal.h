#pragma once
// The soak's journal of saves, soak-journal.log in the data folder: one line per save file
// the save writer has replaced on disk ("S FILE DIGEST"), written on the writer's thread
// with one write(). At the next start every save file on disk must be the one last
// journaled for it. A kill between a save's rename and its journal line leaves one file
// newer than its line; after a kill one such file is taken (and journaled "N FILE").
#include <filesystem>
#include <map>
#include <string>

class SoakJournal {
 public:
  explicit SoakJournal(std::filesystem::path folder);
  ~SoakJournal();
  SoakJournal(const SoakJournal&) = delete;
  SoakJournal& operator=(const SoakJournal&) = delete;

  // Before the game loads: empty when the files on disk are the ones last saved.
  std::string CheckFiles(bool afterKill);
  // From now on each completed save is journaled.
  void Listen();
  // Files taken as newer than their journal line at this start (0 or 1).
  int newerAtStart = 0;

  static unsigned long long Digest(const std::filesystem::path& file);

 private:
  void Append(const std::string& line);
  std::filesystem::path folder;
  std::map<std::string, unsigned long long> lastSaved;
  int fd = -1;
};
