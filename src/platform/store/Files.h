#pragma once
// Save files on disk. A save replaces its file atomically and keeps the previous good copy
// as NAME.bak, so a crash or a kill at any instant leaves a complete file (the old or the
// new one). A file that exists but cannot be read or parsed is moved aside as
// NAME.corrupt (never deleted) and the backup is tried before defaults are used.
//
// These functions report, they don't log: tt_store sits below the log, and each result
// carries the lines for the caller to log.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/store/Checksum.h"

namespace tt::store {

namespace fs = std::filesystem;

struct Status {
  bool ok = true;
  std::string message;  // what failed, with the path and the system's reason
  explicit operator bool() const { return ok; }
  static Status Fail(std::string m) { return {false, std::move(m)}; }
};

// Save files are a few kilobytes; anything larger than this is not one of ours and is
// refused rather than read into memory.
inline constexpr std::uintmax_t kMaxFileSize = 16u << 20;

bool FileExists(const fs::path& path);
// The whole file, or an error (missing, unreadable, larger than kMaxFileSize).
Status ReadFile(const fs::path& path, std::vector<uint8_t>& out);
// Removes the file if present; a missing file is not an error.
Status DeleteFile(const fs::path& path);

// Writes `bytes` to a temporary file in the same folder, flushes it to disk, keeps the
// current file as NAME.bak (a hard link, or a copy where links are not possible), renames
// the temporary file over NAME and flushes the folder. On failure the old file is intact.
// More than kMaxFileSize bytes is a failure: ReadFile would refuse the file.
// NAME.sum (Checksum.h) is kept beside them, so that ReadWithFallback finds a file changed
// on disk; the sums are taken here, on the writing thread. The contents a save of this
// process left in NAME and NAME.bak are remembered, and read back only when the files are
// no longer the ones it left.
Status WriteFileAtomic(const fs::path& path, std::span<const uint8_t> bytes);

// What a failed WriteFileAtomic left of `path`, for the log line: "the previous file is
// kept" only when it is.
std::string AfterFailedWrite(const fs::path& path);

struct Sweep {
  int removed = 0;
  std::vector<std::string> messages;  // the files that could not be removed, for the log
};
// A save writes NAME.tmp-XXXXXX (six letters or digits) first, and a save killed before
// its rename leaves that file behind. Removes the regular files of `folder` so named (not
// those of its subfolders, never a link). For the start of the game, before the first
// save: a save in progress has such a file too.
Sweep RemoveStaleTemporaries(const fs::path& folder);

// The checksums of NAME and NAME.bak, from NAME.sum (`path` is NAME): Missing when there is
// no NAME.sum, Damaged (with the reason) when it cannot be read or is not a checksum file.
Checksums ReadChecksums(const fs::path& path);

fs::path BackupPath(const fs::path& path);   // NAME.bak
fs::path CorruptPath(const fs::path& path);  // NAME.corrupt, or the first free NAME.corrupt.N

struct ReadOutcome {
  enum class Source { File, Backup, Defaults };
  Source source = Source::Defaults;
  bool missing = false;               // no file at all: defaults, nothing to report
  std::vector<std::string> messages;  // one line per step taken, for the log
};

// Reads `path` and hands its bytes to `parse`, which returns "" when it accepted them or
// the reason it did not. A file whose content NAME.sum does not list is not handed over:
// it counts as damaged (a file without a NAME.sum is handed over unchecked). A missing file (and no backup) gives
// Defaults quietly. A file that cannot be read or parsed is moved aside (CorruptPath) and NAME.bak is tried the same
// way; when that fails too the outcome is Defaults. A missing file whose NAME.bak exists
// (moved aside on an earlier start, quit before the next save) loads the backup. Damaged
// files are never deleted, and the backup is never changed here.
ReadOutcome ReadWithFallback(const fs::path& path, const std::function<std::string(std::span<const uint8_t>)>& parse);

}  // namespace tt::store
