/*
 * Turns argv into a CommandLine in one left-to-right pass: the first problem ends it with an error
 * text, and nullopt means success. Flags with values take the argument after them, while the soak
 * and SDK flags are recognised by their owners' IsFlag functions. Rules between flags wait until
 * the loop is done, so their order on the line does not matter. The help text is built apart from
 * the parser, so a flag added to one must be added to the other by hand, except for the lines
 * SdkSettings supplies.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <sstream>

#include "sdk/SdkSettings.h"
#include "sdk/standin/StandInSettings.h"

namespace {

// Each number must end exactly at the x or at the end of the text, so "540x960" gives 540 and 960
// but "540x960px" and "540x" fail. The numbers go straight into w and h before the range check:
// "80x960" returns false yet leaves 80 and 960 behind, so callers must not use them after a
// failure.
bool ParseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  auto a = std::from_chars(s.data(), s.data() + x, w);
  auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
  return a.ec == std::errc() && b.ec == std::errc() && a.ptr == s.data() + x && b.ptr == s.data() + s.size() &&
         w >= 90 && h >= 160 && w <= 8192 && h <= 8192;
}

}  // namespace

// On an error, out keeps whatever the earlier arguments set. A repeated flag overwrites its
// earlier value, except the SDK pairs, which pile up in order.
std::optional<std::string> ParseCommandLine(int argc, char** argv, CommandLine& out) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i past the value so the loop does not read it as a flag. The next argument is taken
    // whatever it looks like: "--script --headless" makes "--headless" the script's name.
    auto value = [&](std::string& v) -> bool {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so "--help --bogus" still returns an error.
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--exit-after-first-frame") {
      out.exitAfterFirstFrame = true;
    } else if (a == "--seed") {
      if (!value(v)) return "--seed needs a number";
      uint64_t s = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), s);
      // from_chars stops quietly at the first character that is no digit, so the end pointer is
      // what refuses "12abc". Empty text, "-1" and numbers beyond 64 bits come back as an error
      // code.
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return "--seed needs a whole number, not " + v;
      out.seed = s;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir) || out.dataDir.empty()) return "--data-dir needs a folder";
    } else if (a == "--script") {
      if (!value(out.script)) return "--script needs a file";
    } else if (a == "--record") {
      // An empty name is refused because an empty record means "not given" to the check after the
      // loop.
      if (!value(out.record) || out.record.empty()) return "--record needs a file";
    } else if (a == "--frame-log") {
      if (!value(out.frameLog) || out.frameLog.empty()) return "--frame-log needs a file";
    } else if (a == "--draw-all") {
      out.drawAll = true;
    } else if (a == "--no-effects") {
      out.noEffects = true;
    } else if (a == "--window") {
      if (!value(v) || !ParseSize(v, out.windowW, out.windowH)) return "--window needs WIDTHxHEIGHT, e.g. 540x960";
      out.windowGiven = true;
    } else if (a == "--log") {
      // Any text passes here; the level's name is not checked in this function.
      if (!value(out.logLevel)) return "--log needs a level";
    } else if (a == "--sdk-config") {
      if (!value(out.sdkConfig) || out.sdkConfig.empty()) return "--sdk-config needs a file";
    } else if (a == "--sdk-java") {
      if (!value(out.sdkJava) || out.sdkJava.empty()) return "--sdk-java needs a class path";
    } else if (a == "--soak") {
      int n = 0;
      if (!value(v)) return "--soak needs a number of levels";
      auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      // A minus sign parses for an int, so the lower bound is what refuses "-3" as well as "0".
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1)
        return "--soak needs a number of levels, 1 or more";
      out.soak.levels = n;
    } else if (SoakOptions::IsFlag(a)) {
      std::string error;
      if (!value(v)) return a + " needs a value";
      if (!out.soak.ParseFlag(a, v, error)) return error;
    } else if (QuorvaSDK::StandInSettings::IsFlag(a)) {
      if (!value(v)) return a + " needs a value";
      // Kept as unparsed pairs, so a bad value gives no error here.
      out.sdkFlags.emplace_back(a, v);
    } else {
      return "unknown argument " + a + " (see --help)";
    }
  }
  if (!out.record.empty() && (out.headless || !out.script.empty()))
    return "--record records a window session: it goes with neither --headless nor --script";
  if (out.drawAll && !out.headless) return "--draw-all goes with --headless: a window draws every frame already";
  return std::nullopt;
}

std::string HelpText() {
  std::ostringstream s;
  s << "tiletray: tap tiles into the tray; three of a kind vanish.\n\n"
       "usage: tiletray [options]\n"
       "       tiletray save show [--data-dir DIR]\n"
       "       tiletray save import FILE.json [--data-dir DIR]\n\n"
       "options:\n"
       "  --help               this text\n"
       "  --data-dir DIR       keep the save files in DIR (default: $XDG_DATA_HOME/tiletray)\n"
       "  --seed N             seed the random source, so a run replays\n"
       "  --headless           run without a window (no display needed)\n"
       "  --window WxH         window size, or the screenshot size when headless (default 540x960)\n"
       "  --script FILE        play a QA script on a fixed 1/60 s step, headless or drawn in the window;\n"
       "                       exits 0 when it passes\n"
       "  --record FILE        record the window session as a script that --script replays\n"
       "  --frame-log FILE     write one CSV line a frame: frame, game time, logic, draw and present ms,\n"
       "                       and what the frame opened or decoded (in a window and headless)\n"
       "  --draw-all           with --headless: draw every step as a window would (frame costs without a display)\n"
       "  --no-effects         no bursts, coin showers or confetti, for players who prefer less motion\n"
       "                       (for this run, whatever the settings panel's Effects switch says)\n"
       "  --exit-after-first-frame  draw one frame and quit (start-up measurements)\n"
       "  --log LEVEL          debug, info, warn or error (default info)\n"
       "  --soak LEVELS        with --headless: play LEVELS levels with an automatic player, restarting\n"
       "                       and killing the game at random, checking the game's invariants after every step\n"
       "  --soak-player random|all-ads|half-ads|no-ads  how the soak's player meets rewarded ads (default random)\n"
       "  --soak-sdk random|steady  the SDK's answers at random, or always ready, paid and accepted with\n"
       "                       no restarts (default random)\n"
       "  --soak-day-minutes M steady soak: the next day starts after M minutes of game time\n"
       "  --soak-organic yes|no  the soak's install kind (default drawn from the seed)\n"
       "  --soak-trace FILE    the soak writes one CSV line per level ended\n"
       "  --soak-draw N        the soak's frames drawn headless: 1 every frame (default), N every Nth and\n"
       "                       each panel's first three, 0 none\n";
  // The SDK flags' help comes from SdkSettings, between the fixed options and the script lines.
  for (const auto& line : QuorvaSDK::SdkSettings::HelpLines()) s << line << "\n";
  s << "\nscript lines: wait SECONDS | tap PATH | expect PATH PROPERTY VALUE | screenshot FILE.png |\n"
       "  now yyyy-MM-dd-HH:mm:ss | key back | open PANEL | sdk ... | quit | # comment\n"
       "  (expect properties: exists, active, interactable, disabledlook, text, toggle, slider, childcount,\n"
       "  fits)\n";
  return s.str();
}
