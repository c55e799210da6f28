// Our reader and writer against Mono's BinaryFormatter, both ways, through the peer
// program nrbfpeer.exe: Mono reads what we write and we read what Mono writes, with the
// same text form of the result on both sides, and our bytes are Mono's bytes where the
// two build the same graph.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/SaveCodec.h"
#include "peer/PopulatedPlayer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;
constexpr std::string_view kPeerLibrary = "nrbfpeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

// Runs the peer; its standard output, and its exit code in `code`.
std::string Peer(const std::vector<std::string>& args, int& code) {
  std::string cmd = Quote(TT_MONO) + " " + Quote(TT_PEER_EXE);
  for (const std::string& a : args) cmd += " " + Quote(a);
  cmd += " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  if (!p) {
    code = -1;
    return out;
  }
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int status = ::pclose(p);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

Bytes Load(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}
void Save(const fs::path& p, const Bytes& b) {
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

class MonoPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    // CI must not pass these by having no Mono; a developer without it says so on purpose.
    if (std::string(TT_PEER_EXE).empty() || !fs::exists(TT_PEER_EXE)) {
      const char* allow = std::getenv("TT_ALLOW_NO_MONO");
      if (allow && std::string_view(allow) == "1") {
        GTEST_SKIP() << "the Mono peer is not built and TT_ALLOW_NO_MONO=1: not compared with Mono";
      }
      FAIL() << "the Mono peer is not built (mcs or mono missing; scripts/deps.sh installs mono-devel, "
                "or set TT_ALLOW_NO_MONO=1 to skip on purpose)";
    }
  }
  // Mono's text form of a file.
  std::string MonoRead(const Bytes& b) {
    const fs::path f = dir / "in.bin";
    Save(f, b);
    int code;
    std::string out = Peer({"read", f.string()}, code);
    EXPECT_EQ(code, 0) << out;
    return out;
  }
  Bytes MonoWrite(const std::string& name) {
    const fs::path f = dir / (name + ".bin");
    int code;
    const std::string out = Peer({"write", name, f.string()}, code);
    EXPECT_EQ(code, 0) << out;
    return Load(f);
  }
  Bytes MonoResave(const Bytes& b) {
    const fs::path in = dir / "resave-in.bin", out = dir / "resave-out.bin";
    Save(in, b);
    int code;
    const std::string text = Peer({"resave", in.string(), out.string()}, code);
    EXPECT_EQ(code, 0) << text;
    return Load(out);
  }
  TempDir dir{"peer"};
};

// The cases built on our side the way the peer builds the case of the same name.

SavedList<TaskInfo> OneNull() {
  SavedList<TaskInfo> l;
  for (int i = 0; i < 7; ++i) l.Add(TaskInfo(i, 50 * i, "任务 " + std::to_string(i), i % 3, i, 10, i % 3));
  return l;
}
SavedList<TaskInfo> Sparse() {
  SavedList<TaskInfo> l;
  l.capacity = 300;
  l.Add(TaskInfo(1, 150, "start the spin +3", 0, 2, 3, 1));
  l.Add(TaskInfo(2, 150, "start the spin +10", 0, 2, 10, 1));
  return l;
}
SavedList<OnlineRewardInfo> Online255() {
  SavedList<OnlineRewardInfo> l;
  l.capacity = 256;
  l.Add(OnlineRewardInfo(7, 20, "", 600, 0));
  return l;
}
SavedList<OnlineRewardInfo> OnlineDefaults() {
  SavedList<OnlineRewardInfo> l;
  l.Add(OnlineRewardInfo(0, 20, "x20", 600, 0));
  l.Add(OnlineRewardInfo(1, 40, "x40", 1200, 1));
  l.Add(OnlineRewardInfo(2, 60, "x60", 3600, 2));
  l.Add(OnlineRewardInfo(3, 100, "x100", 5400, 0));
  return l;
}
SavedList<SkinInfo> Skins256() {
  SavedList<SkinInfo> l;
  l.capacity = 259;
  for (int i = 0; i < 3; ++i) l.Add(SkinInfo(i, 3, 0, 0));
  return l;
}
SavedList<SkinInfo> SkinsGrown() {
  SavedList<SkinInfo> l;
  for (int i = 0; i < 5; ++i) l.Add(SkinInfo(i, i == 0 ? 4 : 0, 10000, 50 * i));
  return l;
}
SavedList<WithdrawalRecordInfo> Withdrawals() {
  SavedList<WithdrawalRecordInfo> l;
  l.Add(WithdrawalRecordInfo(0, "2024-03-05-18:07:42", "wang.wei@example.cn", 0.5, 0));
  l.Add(WithdrawalRecordInfo(1, "2024-03-06-09:00:01", "wang.wei@example.cn", 0.1, 1));
  l.Add(WithdrawalRecordInfo(2, "2024-03-07-23:59:59", "", 200, 0));
  return l;
}

// The shared cases: the records as the peer builds them, and the sharing a load of the
// peer's file gives (which slots were one record object, which members one string), built
// by hand so that our writer makes the same graph without reading Mono's file first.
StringSharing Shared(std::vector<std::pair<std::string, int32_t>> strings, std::vector<int32_t> elements) {
  StringSharing s;
  for (auto& [text, first] : strings) s.slots.push_back({std::move(text), first, false});
  s.elements = std::move(elements);
  return s;
}
PlayerData OneText() {
  PlayerData p;
  p.createUserDate = p.cumulativeGameTime = p.lastReciveSignDate = p.lastSignDate = p.lastCoinCdTime =
      p.lastPaypalCdTime = "2024-02-29-12:00:00";
  return p;
}
StringSharing OneTextSharing() {
  return Shared(std::vector<std::pair<std::string, int32_t>>(6, {"2024-02-29-12:00:00", 0}), {});
}
SavedList<TaskInfo> TasksShared() {
  SavedList<TaskInfo> l;
  const TaskInfo a(3, 50, "complete 2 levels", 0, 1, 2, 2);
  l.Add(a);
  l.Add(a);
  l.Add(TaskInfo(4, 60, "complete 2 levels", 1, 0, 1, 2));
  l.Add(a);
  return l;
}
StringSharing TasksSharedSharing() {
  return Shared(std::vector<std::pair<std::string, int32_t>>(4, {"complete 2 levels", 0}), {0, 0, 2, 0});
}
SavedList<OnlineRewardInfo> OnlineShared() {
  SavedList<OnlineRewardInfo> l;
  const OnlineRewardInfo r(1, 40, "x40", 1200, 1);
  l.Add(OnlineRewardInfo(0, 20, "x20", 600, 0));
  l.Add(r);
  l.Add(r);
  l.Add(OnlineRewardInfo(2, 60, "x40", 3600, 2));
  l.Add(r);
  return l;
}
StringSharing OnlineSharedSharing() {
  return Shared({{"x20", 0}, {"x40", 1}, {"x40", 1}, {"x40", 1}, {"x40", 1}}, {0, 1, 1, 3, 1});
}
SavedList<SkinInfo> SkinsShared() {
  SavedList<SkinInfo> l;
  const SkinInfo s(1, 3, 500, 20);
  l.Add(SkinInfo(0, 4, 0, 0));
  l.Add(s);
  l.Add(SkinInfo(2, 0, 10000, 100));
  l.Add(s);
  return l;
}
SavedList<WithdrawalRecordInfo> WithdrawalsShared() {
  SavedList<WithdrawalRecordInfo> l;
  const WithdrawalRecordInfo w(0, "2024-05-01-08:00:00", "li.na@example.com", 1.5, 1);
  l.Add(w);
  l.Add(WithdrawalRecordInfo(1, "li.na@example.com", "li.na@example.com", 2.0, 0));
  l.Add(w);
  return l;
}
StringSharing WithdrawalsSharedSharing() {
  const std::string date = "2024-05-01-08:00:00", mail = "li.na@example.com";
  return Shared({{date, 0}, {mail, 1}, {mail, 1}, {mail, 1}, {date, 0}, {mail, 1}}, {0, 1, 0});
}

struct OurCase {
  const char* peerCase;  // the peer's case built the same way, or nullptr
  bool sameBytes;        // the two graphs share strings alike, so the bytes must match
  std::string text;
  Bytes bytes;
  const char* label = nullptr;  // for a case of ours alone
};

std::vector<OurCase> OurCases() {
  std::vector<OurCase> c;
  const auto add = [&](const char* name, bool same, const auto& value, Bytes bytes) {
    c.push_back({name, same, CanonicalText(value), std::move(bytes)});
  };
  add("player-defaults", true, PlayerData{}, EncodePlayerData(PlayerData{}, kPeerLibrary));
  add("player-populated", true, PopulatedPlayer(), EncodePlayerData(PopulatedPlayer(), kPeerLibrary));
  add("tasks-empty", true, SavedList<TaskInfo>{}, EncodeList(SavedList<TaskInfo>{}, kPeerLibrary));
  add("tasks-onenull", true, OneNull(), EncodeList(OneNull(), kPeerLibrary));
  add("tasks-sparse", true, Sparse(), EncodeList(Sparse(), kPeerLibrary));
  add("online-255", true, Online255(), EncodeList(Online255(), kPeerLibrary));
  add("online-defaults", true, OnlineDefaults(), EncodeList(OnlineDefaults(), kPeerLibrary));
  add("skins-256", true, Skins256(), EncodeList(Skins256(), kPeerLibrary));
  add("skins-grown", true, SkinsGrown(), EncodeList(SkinsGrown(), kPeerLibrary));
  // The peer shares one e-mail object between two records; ours are two objects.
  add("withdrawals-populated", false, Withdrawals(), EncodeList(Withdrawals(), kPeerLibrary));
  add("withdrawals-empty", true, SavedList<WithdrawalRecordInfo>{},
      EncodeList(SavedList<WithdrawalRecordInfo>{}, kPeerLibrary));
  // Our default library name, which Mono's binder must ignore.
  add(nullptr, false, PopulatedPlayer(), EncodePlayerData(PopulatedPlayer()));
  c.back().label = "default library name";
  // One string in several members or records, one record in several slots.
  const StringSharing oneText = OneTextSharing(), tasks = TasksSharedSharing(), online = OnlineSharedSharing(),
                      skins = Shared({}, {0, 1, 2, 1}), withdrawals = WithdrawalsSharedSharing();
  add("player-onetext", true, OneText(), EncodePlayerData(OneText(), kPeerLibrary, &oneText));
  add("tasks-shared", true, TasksShared(), EncodeList(TasksShared(), kPeerLibrary, &tasks));
  add("online-shared", true, OnlineShared(), EncodeList(OnlineShared(), kPeerLibrary, &online));
  add("skins-shared", true, SkinsShared(), EncodeList(SkinsShared(), kPeerLibrary, &skins));
  add("withdrawals-shared", true, WithdrawalsShared(), EncodeList(WithdrawalsShared(), kPeerLibrary, &withdrawals));
  // A slot changed since the load is a record object of its own; the others still share.
  SavedList<TaskInfo> changed = TasksShared();
  changed.items[1].progress = 2;
  add(nullptr, false, changed, EncodeList(changed, kPeerLibrary, &tasks));
  c.back().label = "tasks-shared, slot 1 changed";
  return c;
}

TEST_F(MonoPeer, MonoReadsOurFilesAsWeMeantThem) {
  for (const OurCase& c : OurCases()) {
    const std::string label = c.peerCase ? c.peerCase : c.label;
    EXPECT_EQ(MonoRead(c.bytes), c.text) << label;
    if (c.peerCase && c.sameBytes) {
      const Bytes mono = MonoWrite(c.peerCase);
      EXPECT_EQ(c.bytes, mono) << label << ": our bytes differ from Mono's (" << c.bytes.size() << " vs " << mono.size()
                               << ")";
    }
    // Mono's load and save of our file gives our file back.
    if (c.peerCase) {
      EXPECT_EQ(MonoResave(c.bytes), c.bytes) << label;
    }
  }
}

TEST_F(MonoPeer, DefaultPlayerDataIsByteIdentical) {
  const Bytes mono = MonoWrite("player-defaults");
  EXPECT_EQ(mono.size(), 979u);
  EXPECT_EQ(EncodePlayerData(PlayerData{}, kPeerLibrary), mono);
}

TEST_F(MonoPeer, WeReadEveryMonoCaseAndSaveItBackUnchanged) {
  int code;
  const std::string list = Peer({"cases"}, code);
  ASSERT_EQ(code, 0) << list;
  int cases = 0;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    const std::string name = list.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    ++cases;
    const Bytes file = MonoWrite(name);
    const std::string monoText = MonoRead(file);
    StringSharing sharing;
    std::string ours;
    Bytes again;
    if (name.rfind("player", 0) == 0) {
      auto p = DecodePlayerData(file, &sharing);
      ASSERT_TRUE(p.ok()) << name << ": " << p.error().Message();
      ours = CanonicalText(*p, &sharing);
      again = EncodePlayerData(*p, kPeerLibrary, &sharing);
    } else if (name.rfind("tasks", 0) == 0) {
      auto l = DecodeList<TaskInfo>(file, &sharing);
      ASSERT_TRUE(l.ok()) << name << ": " << l.error().Message();
      ours = CanonicalText(*l, &sharing);
      again = EncodeList(*l, kPeerLibrary, &sharing);
    } else if (name.rfind("online", 0) == 0) {
      auto l = DecodeList<OnlineRewardInfo>(file, &sharing);
      ASSERT_TRUE(l.ok()) << name << ": " << l.error().Message();
      ours = CanonicalText(*l, &sharing);
      again = EncodeList(*l, kPeerLibrary, &sharing);
    } else if (name.rfind("skins", 0) == 0) {
      auto l = DecodeList<SkinInfo>(file, &sharing);
      ASSERT_TRUE(l.ok()) << name << ": " << l.error().Message();
      ours = CanonicalText(*l, &sharing);
      again = EncodeList(*l, kPeerLibrary, &sharing);
    } else {
      auto l = DecodeList<WithdrawalRecordInfo>(file, &sharing);
      ASSERT_TRUE(l.ok()) << name << ": " << l.error().Message();
      ours = CanonicalText(*l, &sharing);
      again = EncodeList(*l, kPeerLibrary, &sharing);
    }
    EXPECT_EQ(ours, monoText) << name;
    EXPECT_EQ(again, file) << name << ": load + save changed the file";
  }
  EXPECT_GE(cases, 10);
}

}  // namespace
