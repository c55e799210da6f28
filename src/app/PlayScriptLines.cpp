/*
 * Registers the script commands that tap, check, print or play the board, working on the live
 * UIMain panel. Each command looks the panel up afresh through PlayScreen and answers with an
 * empty string on success or an error text. Taps go through the scene's pointer calls and one
 * fixed frame, and a tile counts as taken once it is off the board list. Autoplay repeats one
 * cycle: let the board rest, look for an outcome, clear a bonus panel, then follow the guide or
 * ask GreedyChoice over a LevelSim copy.
 */
#include "app/PlayScriptLines.h"

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/loop/FrameLoop.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Element.h"
#include "play/GreedyPlayer.h"
#include "play/ItemCube.h"
#include "play/LevelSim.h"
#include "play/UIMain.h"

namespace {

// Game time a move may take to land before autoplay gives up on it.
constexpr int SettleFrameLimit = 60 * 10;
// Moves one level may take before autoplay gives up (props and revives add some).
constexpr int MoveLimit = 1000;

// Null both when the panel is not found and when it exists but is hidden, so callers test one
// pointer.
UIMain* PlayScreen() {
  auto* main = dynamic_cast<UIMain*>(UIManager::Instance().FindUI(UIName::UIMain));
  return main && main->element()->activeInHierarchy() ? main : nullptr;
}

// A tap at the element's centre through the real hit test, then one frame.
void TapCentre(tt::FrameLoop& loop, tt::Element* e) {
  // The centre is worked out in the element's own space and then mapped by its world matrix, so a
  // moved or scaled element is still hit in its middle. A corner at -50 with a width of 100 gives
  // a local x of 0.
  tt::Vec2 mn = e->RectMin(), sz = e->size();
  tt::Vec2 centre = e->WorldMatrix().Apply({mn.x + sz.x / 2, mn.y + sz.y / 2});
  loop.scene().PointerDown(centre);
  loop.scene().PointerUp(centre);
  loop.StepFixed();
}

// Compares addresses only and never reads through cube, so it also serves for a tile that has just
// left the board.
bool OnBoard(const UIMain& main, const ItemCube* cube) {
  for (const ItemCube* c : main.BoardCubes())
    if (c == cube) return true;
  return false;
}

std::string TapTile(tt::FrameLoop& loop, UIMain& main, ItemCube* cube) {
  // Copied before the tap, so the error names the tile as it was when tapped, whatever the frame
  // changes in it.
  const int32_t kind = cube->ci.size, slot = cube->slot.id;
  TapCentre(loop, cube->BtnPositive->element());
  if (OnBoard(main, cube))
    return "the tap on the tile of kind " + std::to_string(kind) + " (slot " + std::to_string(slot) + ") was not taken";
  return "";
}

// Kinds joined by single spaces, such as "4 4 9"; expect tray compares its arguments with this
// same form.
std::string TrayText(const UIMain& main) {
  std::string text;
  for (const ItemCube* c : main.TrayCubes()) text += (text.empty() ? "" : " ") + std::to_string(c->ci.size);
  return text.empty() ? "-" : text;
}

// Autoplay takes either panel as success: a failed level counts as played to its end too.
bool OutcomeShown() {
  UIManager& ui = UIManager::Instance();
  return ui.GetUIActive(UIName::UILevelUpTip) || ui.GetUIActive(UIName::UILevelFailde);
}

// Steps frames until nothing on the play screen moves.
bool Settle(tt::FrameLoop& loop, const UIMain& main) {
  // Busy is asked before each step, so a board already at rest costs no frame.
  for (int i = 0; i < SettleFrameLimit; ++i) {
    if (!main.Busy()) return true;
    loop.StepFixed();
  }
  return false;
}

// Searches depth first, e included. An inactive element ends the search of its branch, since
// nothing below it can be active in the hierarchy.
bool ActiveNamed(const tt::Element* e, std::string_view name) {
  if (!e->activeInHierarchy()) return false;
  if (e->name() == name) return true;
  for (std::size_t i = 0; i < e->childCount(); ++i)
    if (ActiveNamed(e->child(i), name)) return true;
  return false;
}

// A reward tile's bonus panel covers the board: the bot declines it, as a player who waits
// for its collect button does, and waits out the interstitial that may follow.
std::string DeclineBonus(tt::FrameLoop& loop) {
  UIManager& ui = UIManager::Instance();
  for (const char* name : {UIName::UICoinBonus, UIName::UICashBonus}) {
    if (!ui.GetUIActive(name)) continue;
    tt::Element* collect = ui.FindUI(name)->element()->Find("BG/BtnCollect");
    // The button may still be hidden when the panel opens, so frames run until it is active, 600
    // at most. A panel without the button skips the wait and meets the error below.
    for (int i = 0; i < SettleFrameLimit && collect && !collect->activeInHierarchy(); ++i) loop.StepFixed();
    if (!collect || !collect->activeInHierarchy())
      return std::string("the collect button of ") + name + " did not show";
    TapCentre(loop, collect);
    for (int i = 0; i < SettleFrameLimit && ui.GetUIActive(name); ++i) loop.StepFixed();
    if (ui.GetUIActive(name)) return std::string(name) + " did not close";
  }
  // Reached with no bonus panel open too, so an ad that is up for another reason is also waited
  // out. Running out of frames here is no error.
  for (int i = 0; i < SettleFrameLimit && ActiveNamed(loop.scene().root(), "SdkAd"); ++i) loop.StepFixed();
  return "";
}

// Returns empty once an outcome panel shows. Passes that follow the guide count towards MoveLimit
// like greedy moves.
std::string Autoplay(tt::FrameLoop& loop) {
  for (int moves = 0; moves < MoveLimit; ++moves) {
    // Looked up again on each pass, as the frames stepped by the last one may have closed or
    // hidden the panel.
    UIMain* main = PlayScreen();
    if (!main) return "autoplay: the play screen is not shown";
    if (!Settle(loop, *main)) return "autoplay: the board did not come to rest";
    // Tested before the bonus and board steps, so no further tap is made once the level has its
    // outcome.
    if (OutcomeShown()) return "";
    if (std::string error = DeclineBonus(loop); !error.empty()) return "autoplay: " + error;
    // A cleared board or a full tray leaves no move. With a capacity of 7, a tray of 7 goes to the
    // wait below and a tray of 6 plays on.
    if (main->BoardCubes().empty() || main->TrayCubes().size() >= main->TrayCapacity()) {
      // The level is over; its panel opens when the last move's animations end.
      for (int i = 0; i < 60 && !OutcomeShown(); ++i) loop.StepFixed();
      return OutcomeShown() ? "" : "autoplay: the level ended but no outcome panel showed";
    }
    // The guide's target takes precedence over the greedy choice. A tile must leave the board when
    // tapped; another target gets a plain tap whose effect is not checked.
    if (tt::Element* pointed = main->Guide().Highlighted()) {
      for (ItemCube* cube : main->BoardCubes())
        if (cube->element() == pointed) {
          if (std::string error = TapTile(loop, *main, cube); !error.empty()) return "autoplay: " + error;
          // Marks the target as tapped, so the button tap after the loop is skipped.
          pointed = nullptr;
          break;
        }
      if (pointed) TapCentre(loop, pointed);  // a prop button
      continue;
    }
    // The copies keep the order of BoardCubes, so the choice is an index into the real board:
    // choice 5 is BoardCubes()[5]. Step no frame between the copy and the tap, or the index could
    // name another tile.
    std::vector<CubeInfo> board, tray;
    for (const ItemCube* c : main->BoardCubes()) board.push_back(c->ci);
    for (const ItemCube* c : main->TrayCubes()) tray.push_back(c->ci);
    LevelSim sim(std::move(board), std::move(tray), main->TrayCapacity());
    std::optional<std::size_t> choice = GreedyChoice(sim);
    if (!choice) return "autoplay: no tile is free to tap";
    if (std::string error = TapTile(loop, *main, main->BoardCubes()[*choice]); !error.empty())
      return "autoplay: " + error;
  }
  return "autoplay: the level did not end";
}

}  // namespace

// The handlers keep a reference to loop, so it must outlive the commands in runner.
void AddPlayScriptLines(tt::ScriptRunner& runner, tt::FrameLoop& loop) {
  runner.AddCommand("tapkind", [&loop](const std::vector<std::string>& args, const std::string&) -> std::string {
    if (args.size() != 1) return "usage: tapkind KIND";
    UIMain* main = PlayScreen();
    if (!main) return "tapkind: the play screen is not shown";
    const std::vector<ItemCube*>& board = main->BoardCubes();
    // Kinds are compared as text: 7 matches a tile of kind 7, 07 does not.
    for (auto it = board.rbegin(); it != board.rend(); ++it)
      if (std::to_string((*it)->ci.size) == args[0] && (*it)->Interactable()) return TapTile(loop, *main, *it);
    return "tapkind: no tappable board tile of kind " + args[0];
  });
  runner.AddCommand("expect tray", [](const std::vector<std::string>& args, const std::string&) -> std::string {
    UIMain* main = PlayScreen();
    if (!main) return "expect tray: the play screen is not shown";
    std::string want;
    // Rejoined with single spaces, so the script's spacing does not matter but the order does: 4 9
    // 4 fails on a tray of 4 4 9.
    for (const std::string& k : args) want += (want.empty() ? "" : " ") + k;
    if (want.empty()) return "usage: expect tray K1 K2 ... (or -)";
    std::string seen = TrayText(*main);
    return seen == want ? "" : "expect tray: the tray holds " + seen + ", not " + want;
  });
  runner.AddCommand("expect board", [](const std::vector<std::string>& args, const std::string&) -> std::string {
    if (args.size() != 1) return "usage: expect board N";
    UIMain* main = PlayScreen();
    if (!main) return "expect board: the play screen is not shown";
    // Compared as text as well, so 012 does not match 12 tiles.
    std::string seen = std::to_string(main->BoardCubes().size());
    return seen == args[0] ? "" : "expect board: the board holds " + seen + " tiles, not " + args[0];
  });
  runner.AddCommand("print board", [](const std::vector<std::string>&, const std::string&) -> std::string {
    UIMain* main = PlayScreen();
    if (!main) return "print board: the play screen is not shown";
    std::ostringstream out;
    const std::vector<ItemCube*>& board = main->BoardCubes();
    for (std::size_t i = 0; i < board.size(); ++i)
      out << "board " << i << " slot=" << board[i]->slot.id << " kind=" << board[i]->ci.size
          << " tappable=" << (board[i]->Interactable() ? 1 : 0) << " reward=" << board[i]->ci.rewardType << "\n";
    std::cout << out.str() << std::flush;
    return "";
  });
  runner.AddCommand("print tray", [](const std::vector<std::string>&, const std::string&) -> std::string {
    UIMain* main = PlayScreen();
    if (!main) return "print tray: the play screen is not shown";
    std::cout << "tray " << TrayText(*main) << std::endl;
    return "";
  });
  runner.AddCommand("autoplay", [&loop](const std::vector<std::string>& args, const std::string&) -> std::string {
    if (!args.empty()) return "usage: autoplay";
    // Steps the frames of the whole level inside this one call.
    return Autoplay(loop);
  });
}
