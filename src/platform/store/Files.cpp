#include "platform/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/Checksum.h"

namespace tt::store {
namespace {

std::string Reason(std::string_view what, const fs::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// Closes a descriptor on every way out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int Release() {
    const int f = fd;
    fd = -1;
    return f;
  }
};

Status WriteAll(int fd, std::span<const uint8_t> bytes, const fs::path& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::Fail(Reason("cannot write", path, errno));
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

Status SyncFolder(const fs::path& folder) {
  Fd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd < 0) return Status::Fail(Reason("cannot open folder", folder, errno));
  if (::fsync(dir.fd) != 0 && errno != EINVAL) return Status::Fail(Reason("cannot flush folder", folder, errno));
  return {};
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempSuffix = 6;  // the letters and digits mkostemp puts for XXXXXX

// A new file in `folder` named after `base`, opened for writing; its path in `made`.
int MakeTemp(const fs::path& folder, const std::string& base, fs::path& made) {
  std::string pattern = (folder / (base + std::string(kTempMark) + std::string(kTempSuffix, 'X'))).string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  made = pattern;
  return fd;
}

// Whether `name` is one MakeTemp makes.
bool IsTemporaryName(std::string_view name) {
  const std::size_t tail = kTempMark.size() + kTempSuffix;
  if (name.size() <= tail) return false;  // NAME is never empty
  const std::string_view end = name.substr(name.size() - tail);
  if (!end.starts_with(kTempMark)) return false;
  return std::all_of(end.begin() + kTempMark.size(), end.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// NAME.bak becomes the current NAME: a hard link made under a temporary name and renamed
// over the old backup, so a backup exists at every instant too.
Status KeepBackup(const fs::path& path) {
  const fs::path folder = path.parent_path();
  const fs::path bak = BackupPath(path);
  // A save killed between this step and its own rename leaves NAME.bak a link of NAME.
  // Renaming another link of that file over it would do nothing and leave the staged
  // link behind, and the backup holds NAME already.
  struct stat current, backup;
  if (::stat(path.c_str(), &current) == 0 && ::lstat(bak.c_str(), &backup) == 0 && S_ISREG(backup.st_mode) &&
      current.st_dev == backup.st_dev && current.st_ino == backup.st_ino)
    return {};
  fs::path staged;
  {
    const int fd = MakeTemp(folder, path.filename().string() + ".bak", staged);
    if (fd < 0) return Status::Fail(Reason("cannot create", folder, errno));
    ::close(fd);
    ::unlink(staged.c_str());
  }
  if (::link(path.c_str(), staged.c_str()) != 0) {
    // No hard links here (some file systems): copy instead.
    std::error_code ec;
    fs::copy_file(path, staged, fs::copy_options::overwrite_existing, ec);
    if (ec) return Status::Fail("cannot copy " + path.string() + " to " + staged.string() + ": " + ec.message());
    Fd f{::open(staged.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd >= 0) ::fsync(f.fd);
  }
  if (::rename(staged.c_str(), bak.c_str()) != 0) {
    const int err = errno;
    ::unlink(staged.c_str());
    return Status::Fail(Reason("cannot rename backup to", bak, err));
  }
  return {};
}

// What a save of this process left at a path: the fingerprint of the content and the
// identity of the file that holds it, so that the next save need not read its own files
// back to sum them. The identity is the device, inode, size, link count, and the times of
// the last change of content (mtime) and of the inode (ctime): a write changes both times,
// a file put in its place has another inode or a new ctime, and no call sets a ctime back
// (a restored mtime is still seen). Linking and renaming keep the content but change the
// ctime, so a file's identity is taken after the save's last step that touches it.
//
// A file changed in place within the same tick of the file system's clock as that last
// step, to the same size, goes unseen; the fingerprint then listed is the one of the bytes
// this process wrote, so the changed file is refused as damaged when it is read, as it
// would be anyway unless the change restored an earlier content the sums list. Every read
// still sums what it reads: the cache only spares the writer.
struct Identity {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  nlink_t links = 0;
  timespec mtime{}, ctime{};
};

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool operator==(const Identity& a, const Identity& b) {
  return a.dev == b.dev && a.ino == b.ino && a.size == b.size && a.links == b.links && a.mtime == b.mtime &&
         a.ctime == b.ctime;
}

std::optional<Identity> IdentityOf(const fs::path& file) {
  struct stat st;
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return Identity{st.st_dev, st.st_ino, st.st_size, st.st_nlink, st.st_mtim, st.st_ctim};
}

class KnownContents {
 public:
  // The fingerprint remembered for `file` when the file there is still the one it was
  // taken of. The entry is forgotten either way: a save that fails leaves none behind.
  std::optional<Fingerprint> Take(const fs::path& file) {
    std::optional<Entry> entry;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      const auto it = known_.find(file.string());
      if (it == known_.end()) return std::nullopt;
      entry = it->second;
      known_.erase(it);
    }
    const std::optional<Identity> now = IdentityOf(file);
    if (!now || !(*now == entry->identity) || static_cast<uint64_t>(now->size) != entry->print.size)
      return std::nullopt;
    return entry->print;
  }
  // `file` holds content with this fingerprint now (nullopt: not known).
  void Remember(const fs::path& file, const std::optional<Fingerprint>& print) {
    const std::optional<Identity> now = print ? IdentityOf(file) : std::nullopt;
    std::lock_guard<std::mutex> lock(mutex_);
    if (now)
      known_[file.string()] = {*now, *print};
    else
      known_.erase(file.string());
  }

 private:
  struct Entry {
    Identity identity;
    Fingerprint print;
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> known_;
};

// Never destroyed: a writer thread may still save while static objects are destroyed.
KnownContents& Known() {
  static KnownContents* known = new KnownContents;
  return *known;
}

// Replaces a small file of the store's own (a checksum file) atomically: a temporary file,
// flushed, renamed over it. No backup is kept.
Status ReplaceSmallFile(const fs::path& path, std::string_view text) {
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  fs::path temp;
  Fd f{MakeTemp(folder, path.filename().string(), temp)};
  if (f.fd < 0) return Status::Fail(Reason("cannot create a temporary file in", folder, errno));
  const auto abandon = [&](Status s) {
    ::unlink(temp.c_str());
    return s;
  };
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (Status s = WriteAll(f.fd, bytes, temp); !s) return abandon(s);
  if (::fsync(f.fd) != 0) return abandon(Status::Fail(Reason("cannot flush", temp, errno)));
  ::fchmod(f.fd, 0644);
  if (::close(f.Release()) != 0) return abandon(Status::Fail(Reason("cannot close", temp, errno)));
  if (::rename(temp.c_str(), path.c_str()) != 0)
    return abandon(Status::Fail(Reason("cannot rename over", path, errno)));
  return {};
}

}  // namespace

bool FileExists(const fs::path& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Status ReadFile(const fs::path& path, std::vector<uint8_t>& out) {
  out.clear();
  // Only regular files are opened: opening a named pipe waits for a writer for ever, and a
  // device may act on being opened. The open does not wait either (O_NONBLOCK), and the
  // descriptor is checked again, for whatever was put there after the first look.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Status::Fail(Reason("cannot open", path, errno));
  if (!S_ISREG(st.st_mode)) return Status::Fail(path.string() + " is not a regular file");
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (f.fd < 0) return Status::Fail(Reason("cannot open", path, errno));
  if (::fstat(f.fd, &st) != 0) return Status::Fail(Reason("cannot stat", path, errno));
  if (!S_ISREG(st.st_mode)) return Status::Fail(path.string() + " is not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileSize) {
    return Status::Fail(path.string() + " is " + std::to_string(st.st_size) + " bytes, more than a save file can be");
  }
  out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::read(f.fd, out.data() + done, out.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::Fail(Reason("cannot read", path, errno));
    }
    if (n == 0) break;  // shrank while reading
    done += static_cast<std::size_t>(n);
  }
  out.resize(done);
  return {};
}

Status DeleteFile(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Status::Fail(Reason("cannot delete", path, errno));
  return {};
}

Checksums ReadChecksums(const fs::path& path) {
  Checksums out;
  const fs::path sum = ChecksumPath(path);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(sum, ec))) return out;
  std::vector<uint8_t> bytes;
  if (Status s = ReadFile(sum, bytes); !s) {
    out.state = Checksums::State::Damaged;
    out.problem = s.message;
    return out;
  }
  if (!ParseChecksumText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, out.accepted)) {
    out.state = Checksums::State::Damaged;
    out.accepted.clear();
    out.problem = "the checksum file " + sum.string() + " is damaged";
    return out;
  }
  out.state = Checksums::State::Valid;
  return out;
}

fs::path BackupPath(const fs::path& path) { return fs::path(path.string() + ".bak"); }

fs::path CorruptPath(const fs::path& path) {
  fs::path p(path.string() + ".corrupt");
  for (int n = 1; fs::exists(p) || fs::is_symlink(p); ++n)
    p = fs::path(path.string() + ".corrupt." + std::to_string(n));
  return p;
}

std::string AfterFailedWrite(const fs::path& path) {
  if (FileExists(path)) return "the previous file is kept";
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return "the folder " + folder.string() + " is gone, and no copy of the file is left on disk";
  if (FileExists(BackupPath(path)))
    return "the file is missing, and its backup " + BackupPath(path).string() + " is kept";
  return "no earlier copy of the file exists";
}

Status WriteFileAtomic(const fs::path& path, std::span<const uint8_t> bytes) {
  // A file the reader would refuse is never written: the previous copy stays readable.
  if (bytes.size() > kMaxFileSize)
    return Status::Fail("refusing to write " + path.string() + ": " + std::to_string(bytes.size()) +
                        " bytes is more than the " + std::to_string(kMaxFileSize) + " a save file may hold; " +
                        (FileExists(path) ? "the previous copy is kept" : "no copy of it is on disk"));
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  fs::path temp;
  Fd f{MakeTemp(folder, path.filename().string(), temp)};
  if (f.fd < 0) return Status::Fail(Reason("cannot create a temporary file in", folder, errno));
  const auto abandon = [&](Status s) {
    ::unlink(temp.c_str());
    return s;
  };
  if (Status s = WriteAll(f.fd, bytes, temp); !s) return abandon(s);
  if (::fsync(f.fd) != 0) return abandon(Status::Fail(Reason("cannot flush", temp, errno)));
  ::fchmod(f.fd, 0644);
  if (::close(f.Release()) != 0) return abandon(Status::Fail(Reason("cannot close", temp, errno)));

  // The checksum file accepts, at every instant, the content of NAME and of NAME.bak
  // where they were good: before the renames it lists the new content beside the two
  // present ones, so a kill between any two steps below finds each file listed; after
  // them it lists the new content and the backup's. A file it did not accept before
  // (changed on disk) is never added, and neither is a file it lists nothing for.
  // The contents are known without reading them when this process wrote them and the
  // files are still the ones it left (KnownContents).
  const Fingerprint fresh = FingerprintOf(bytes);
  const Checksums before = ReadChecksums(path);
  const fs::path bak = BackupPath(path);
  const auto goodContent = [&](const fs::path& file) -> std::optional<Fingerprint> {
    std::optional<Fingerprint> print = Known().Take(file);
    if (!print) {
      if (!FileExists(file)) return std::nullopt;
      std::vector<uint8_t> old;
      if (!ReadFile(file, old)) return std::nullopt;
      print = FingerprintOf(old);
    }
    if (!before.Accepts(*print)) return std::nullopt;
    return print;
  };
  const bool hadFile = FileExists(path);
  const std::optional<Fingerprint> current = goodContent(path);
  const std::optional<Fingerprint> backup = goodContent(bak);
  std::vector<Fingerprint> during{fresh};
  for (const auto& print : {current, backup})
    if (print && std::find(during.begin(), during.end(), *print) == during.end()) during.push_back(*print);
  const bool listedAlready =
      before.state == Checksums::State::Valid && std::all_of(during.begin(), during.end(), [&](const Fingerprint& p) {
        return std::find(before.accepted.begin(), before.accepted.end(), p) != before.accepted.end();
      });
  if (!listedAlready) {
    if (Status s = ReplaceSmallFile(ChecksumPath(path), ChecksumText(during)); !s) return abandon(s);
  }

  if (hadFile) {
    if (Status s = KeepBackup(path); !s) return abandon(s);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    return abandon(Status::Fail(Reason("cannot rename over", path, errno)));
  }
  if (Status s = SyncFolder(folder); !s) return s;

  // The backup is now the file's previous content, or, when there was no file, the
  // backup left as it was.
  const std::optional<Fingerprint>& kept = hadFile ? current : backup;
  Known().Remember(path, fresh);
  Known().Remember(bak, kept);
  std::vector<Fingerprint> after{fresh};
  if (kept && *kept != fresh) after.push_back(*kept);
  if (after != (listedAlready ? before.accepted : during)) {
    // A failure here leaves the longer list, which still accepts both files.
    (void)ReplaceSmallFile(ChecksumPath(path), ChecksumText(after));
  }
  return {};
}

Sweep RemoveStaleTemporaries(const fs::path& folder) {
  Sweep out;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (!IsTemporaryName(path.filename().string())) continue;
    // Only files of our own: never a folder, and a link is not followed.
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) {
      ++out.removed;
    } else if (errno != ENOENT) {
      out.messages.push_back(Reason("cannot remove", path, errno));
    }
  }
  if (ec) out.messages.push_back("cannot look for temporary files in " + folder.string() + ": " + ec.message());
  return out;
}

ReadOutcome ReadWithFallback(const fs::path& path, const std::function<std::string(std::span<const uint8_t>)>& parse) {
  ReadOutcome out;
  const fs::path bak = BackupPath(path);
  const bool mainMissing = !FileExists(path) && !fs::is_symlink(path) && !fs::exists(path);
  if (mainMissing && !FileExists(bak)) {
    out.missing = true;
    out.source = ReadOutcome::Source::Defaults;
    return out;
  }
  // One checksum file covers the file and its backup.
  const Checksums sums = ReadChecksums(path);
  if (sums.state == Checksums::State::Damaged)
    out.messages.push_back(sums.problem + "; " + path.string() + " and its backup are read unchecked");
  // Tries one file; on failure moves it aside. Returns whether it was accepted.
  const auto attempt = [&](const fs::path& file, bool moveAside) {
    std::vector<uint8_t> bytes;
    std::string problem;
    if (Status s = ReadFile(file, bytes); !s) {
      problem = s.message;
    } else if (!sums.Accepts(FingerprintOf(bytes))) {
      problem =
          file.string() + " is damaged: its content is not the one " + ChecksumPath(path).string() + " lists for it";
    } else {
      problem = parse(bytes);
      if (problem.empty()) return true;
      problem = file.string() + " is damaged: " + problem;
    }
    out.messages.push_back(problem);
    if (moveAside) {
      const fs::path aside = CorruptPath(file);
      std::error_code ec;
      fs::rename(file, aside, ec);
      out.messages.push_back(ec ? "could not move " + file.string() + " aside: " + ec.message()
                                : "moved " + file.string() + " aside as " + aside.string());
    }
    return false;
  };
  // A backup without its file: the file was moved aside on an earlier start, whose
  // backup was loaded but never saved again. The backup still holds the data.
  if (mainMissing) {
    out.messages.push_back(path.string() + " is missing but its backup exists");
  } else if (attempt(path, true)) {
    out.source = ReadOutcome::Source::File;
    return out;
  }
  if (FileExists(bak)) {
    out.messages.push_back("trying the backup " + bak.string());
    if (attempt(bak, false)) {
      out.messages.push_back("loaded the backup " + bak.string());
      out.source = ReadOutcome::Source::Backup;
      return out;
    }
  } else {
    out.messages.push_back("no backup " + bak.string());
  }
  out.messages.push_back("using defaults for " + path.string());
  out.source = ReadOutcome::Source::Defaults;
  return out;
}

}  // namespace tt::store
