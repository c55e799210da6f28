// A window session recorded with `--record`, its input pushed into SDL's own event queue
// (SDL's dummy video driver gives the window), and played back headless by the game
// binary with `--script`, leaves the same save files. The window's clock runs unevenly,
// so frames of real time turn into none, one or several fixed steps, as on a busy machine.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "app/SessionStart.h"
#include "data/SaveData.h"
#include "platform/core/Calendar.h"
#include "platform/core/Random.h"
#include "platform/script/SessionRecorder.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"
#include "support/TempDir.h"

namespace {

// Runs a shell command and returns what it printed; the exit code goes to *code.
std::string Output(const std::string& command, int* code) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = ::pclose(pipe);
  *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The player at a window: the frames pass on an uneven clock, and each input is an SDL
// event in the window's queue, read by the frame loop as a real one is.
class Player {
 public:
  explicit Player(GameRun& r) : run(r) {
    run.loop().SetWindowClock([this] { return clock; });
  }

  void Pass() {
    // Frame times of a loaded machine: from none to six steps' worth (a stall's tenth of a
    // second), about two on average.
    static constexpr double kJitter[] = {0.004, 0.0334, 0.07, 0.0, 0.1, 0.042, 0.018};
    clock += kJitter[passes++ % std::size(kJitter)];
    ASSERT_TRUE(run.loop().RunWindowOnce());
  }
  void Passes(int n) {
    for (int i = 0; i < n; ++i) Pass();
  }
  // Passes frames until the element at path (below the panels, or above them) is shown.
  void UntilShown(const std::string& path) {
    for (int i = 0; i < 2000 && !Shown(path); ++i) Pass();
    ASSERT_TRUE(Shown(path)) << path << " never showed";
  }
  // Passes frames until one of the elements shows; returns its path.
  std::string UntilOneShown(std::initializer_list<std::string> paths) {
    for (int i = 0; i < 2000; ++i) {
      for (const std::string& path : paths)
        if (Shown(path)) return path;
      Pass();
    }
    ADD_FAILURE() << "none of " << *paths.begin() << "... showed";
    return *paths.begin();
  }
  void UntilText(const std::string& path, const std::string& text) {
    for (int i = 0; i < 2000 && !(Shown(path) && Find(path)->Get<tt::Text>()->text() == text); ++i) Pass();
    ASSERT_EQ(Find(path)->Get<tt::Text>()->text(), text);
  }

  // A press, held over a few frames, and a release at the element's centre.
  void Click(const std::string& path) {
    tt::Element* e = Find(path);
    ASSERT_TRUE(e && e->activeInHierarchy()) << path;
    const tt::Vec2 mn = e->RectMin(), sz = e->size();
    const tt::Vec2 centre = e->WorldMatrix().Apply({mn.x + sz.x / 2, mn.y + sz.y / 2});
    const tt::Vec2 at = run.loop().renderer().CanvasToScreen(centre);
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    Passes(3);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Passes(2);
  }
  // The Back key on the title screen saves and quits: the frames pass until the game has
  // quit, and the loop ends as the game's window loop does.
  void BackToQuit() {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&ev);
    for (int i = 0; i < 600 && !run.loop().quitting(); ++i) {
      clock += 0.02;
      run.loop().RunWindowOnce();
    }
    ASSERT_TRUE(run.loop().quitting()) << "the Back key did not quit the game";
    run.loop().RunWindow();
  }
  void Type(const std::string& text) {
    for (char c : text) {
      SDL_Event ev{};
      ev.type = SDL_TEXTINPUT;
      ev.text.text[0] = c;
      SDL_PushEvent(&ev);
      Pass();
    }
  }
  void Backspace() {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&ev);
    Pass();
  }

 private:
  tt::Element* Find(const std::string& path) const {
    if (tt::Element* e = run.game().uiRoot->Find(path)) return e;
    return run.game().scene.root()->Find(path);
  }
  bool Shown(const std::string& path) const {
    tt::Element* e = Find(path);
    return e && e->activeInHierarchy();
  }
  void Mouse(Uint32 type, tt::Vec2 at) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = static_cast<int>(at.x);
    ev.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&ev);
  }
  GameRun& run;
  double clock = 0;
  size_t passes = 0;
};

// The player's session, on a paid install: the first notice, the settings' sound switch,
// the lucky wheel's free spin and its prize, a spin paid by a rewarded video closed from
// the ad's own button and its prize taken, the coin redemption's e-mail field typed into with a slip put
// right, and the Back key.
void PlaySession(Player& p) {
  p.UntilShown("UILogin/BtnSetting");
  p.UntilShown("UINotice/BG/btnOk");
  p.Passes(10);
  p.Click("UINotice/BG/btnOk");
  p.Passes(15);
  p.Click("UILogin/BtnSetting");
  p.UntilShown("UISetting/BG/ToggleSound");
  p.Passes(15);
  p.Click("UISetting/BG/ToggleSound");
  p.Click("UISetting/BG/BtnClose");
  p.Passes(20);
  p.Click("UIMainAllButton/BtnTurntable");
  p.Passes(20);
  p.Click("UIMainAllButton/UITurntable/BtnStart");
  p.UntilShown("UITurntableProp/BG/BtnClose");
  p.Passes(20);
  p.Click("UITurntableProp/BG/BtnClose");
  p.Passes(30);
  p.Click("UIMainAllButton/UITurntable/BtnStart");
  p.UntilText("SdkAd/Countdown", "Reward earned! Close to collect");
  p.Passes(5);
  p.Click("SdkAd/BtnClose");
  // The paid spin's prize, props or coins, is taken.
  const std::string take = p.UntilOneShown({"UITurntableProp/BG/BtnClose", "UITurntableGift/BG/BtnGet"});
  p.Passes(15);
  p.Click(take);
  p.Passes(30);
  p.Click("UIMainAllButton/UITurntable/BtnClose");
  p.Passes(20);
  p.Click("UIMainAllButton/CoinBg/BtnCoin");
  p.Passes(20);
  p.Click("UIWithdarwCoin/BG/objGoods/Viewport/Content/Good1");
  p.UntilShown("UIWithdarwCoin/goREDEEM/bgREDEEM/inputEmail");
  p.Passes(15);
  p.Click("UIWithdarwCoin/goREDEEM/bgREDEEM/inputEmail");
  p.Type("pl");
  p.Backspace();
  p.Type("ayer@example.com");
  p.Click("UIWithdarwCoin/goREDEEM/bgREDEEM/btnREDEEM");
  p.Passes(30);
  p.BackToQuit();
}

TEST(SessionRecordTest, AWindowSessionReplaysHeadlessToTheSameSaveFiles) {
  TempDir dir("record");
  const auto recorded = dir / "recorded", replayed = dir / "replayed";
  const auto script = dir / "session.tts";
  std::filesystem::create_directories(recorded);
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  {
    // As `tiletray --record` starts: a seed and a start time that the script names.
    const uint64_t seed = 90125;
    const tt::DateTime start{2026, 12, 30, 9, 15, 0};
    tt::store::SetDataFolder(recorded);
    tt::Random::SeedGlobal(seed);
    tt::Calendar::Set(start);
    QuorvaSDK::SdkSettings settings;
    settings.standIn.organic = false;
    std::string error;
    // A small window: its drawing is not what is tested, and costs the least.
    auto window = tt::Renderer::CreateWindowed(90, 160, error);
    ASSERT_TRUE(window) << error;
    GameRun run(settings, recorded, std::move(window), false, false);
    auto recorder = run.StartRecording(script.string(), StartLineOf(seed, start, settings.standIn), error);
    ASSERT_TRUE(recorder) << error;
    Player player(run);
    PlaySession(player);
  }
  SaveData::Flush();
  tt::Calendar::UseSystem();

  const std::string lines = Read(script);
  // The ad above the panels was closed by its own button, and the Back key pressed.
  EXPECT_NE(lines.find("\ntap SdkAd/BtnClose\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("\nkey back\n"), std::string::npos) << lines;
  // Each key typed is a type line with the field's whole text; the slip is taken back.
  EXPECT_NE(lines.find("\ntype UIWithdarwCoin/goREDEEM/bgREDEEM/inputEmail p\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("\ntype UIWithdarwCoin/goREDEEM/bgREDEEM/inputEmail payer@example.com\n"), std::string::npos)
      << lines;

  int code = -1;
  const std::string game = TT_GAME_BINARY;
  const std::string env = "XDG_CONFIG_HOME='" + (dir / "config").string() + "' ";
  Output(env + "'" + game + "' --headless --log error --data-dir '" + replayed.string() + "' --script '" +
             script.string() + "' 2>&1",
         &code);
  ASSERT_EQ(code, 0) << lines;
  const std::string first = Output("'" + game + "' save show --data-dir '" + recorded.string() + "'", &code);
  ASSERT_EQ(code, 0);
  const std::string second = Output("'" + game + "' save show --data-dir '" + replayed.string() + "'", &code);
  ASSERT_EQ(code, 0);
  const auto saved = nlohmann::json::parse(first);
  // The session did what it set out to: the sound is off and the wheel's video paid.
  EXPECT_EQ(saved["PlayerData"]["isOnSound"], false);
  EXPECT_EQ(saved["PlayerData"]["turntableAdViews"], 1);
  EXPECT_EQ(first, second) << lines;
}

}  // namespace
