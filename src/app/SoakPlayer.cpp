#include "app/SoakPlayer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "cashout/PaypalGear.h"
#include "data/DataManager.h"
#include "data/GameConfigData.h"
#include "frame/UIManager.h"
#include "frame/UIName.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"
#include "play/GreedyPlayer.h"
#include "play/ItemCube.h"
#include "play/LevelSim.h"
#include "play/UIMain.h"
#include "rewards/SignInRules.h"

namespace {

// Frames a move may take to land before the player goes on anyway.
constexpr int SettleFrameLimit = 60 * 10;

// How a button meets the player's choices.
enum class Role { Ad, Decline, Claim, Play, Other };

struct Named {
  std::string_view panel, button;  // "" panel: on any panel
  Role role;
};

// The buttons that start a rewarded ad, the ones that go on without it, and the free claims.
constexpr Named kRoles[] = {
    {UIName::UILevelUpTip, "BtnGet", Role::Ad},
    {UIName::UICashBonus, "BtnGet", Role::Ad},
    {UIName::UICoinBonus, "BtnGet", Role::Ad},
    {"", "btnRevive", Role::Ad},
    {"", "BtnDouble", Role::Ad},
    {"", "BtnMultiples", Role::Ad},
    {UIName::UISpaceShipCoin, "BtnFree", Role::Ad},
    {UIName::UIPropTips, "btnPlay", Role::Ad},
    {"", "BtnCollect", Role::Decline},
    {UIName::UILevelFailde, "btnReturn", Role::Decline},
    {"", "btnNoThanks", Role::Decline},
    {"", "btnClose", Role::Decline},
    {"", "BtnClose", Role::Decline},
    {"", "BGClose", Role::Decline},
    {"", "btnContinue", Role::Decline},
    {"", "btnOk", Role::Decline},
    {"", "BtnGet", Role::Claim},
    {"", "BtnFree", Role::Claim},
    {UIName::UILogin, "BtnPlay", Role::Play},
};

UIMain* PlayScreen() {
  auto* main = dynamic_cast<UIMain*>(UIManager::Instance().FindUI(UIName::UIMain));
  return main && main->element()->activeInHierarchy() ? main : nullptr;
}

tt::Vec2 Centre(const tt::Element* e) {
  tt::Vec2 mn = e->RectMin(), sz = e->size();
  return e->WorldMatrix().Apply({mn.x + sz.x / 2, mn.y + sz.y / 2});
}

// The component a press on the element would reach: a button, toggle or input field
// that takes presses now.
bool Pressable(const tt::Element* e) {
  for (const auto& c : e->allComponents()) {
    if (!c->enabled) continue;
    if (auto* b = dynamic_cast<const tt::Button*>(c.get())) return b->interactable;
    if (auto* t = dynamic_cast<const tt::Toggle*>(c.get())) return t->interactable;
    if (dynamic_cast<const tt::InputField*>(c.get())) return true;
    if (auto* d = dynamic_cast<const tt::Dropdown*>(c.get())) return d->interactable;
  }
  return false;
}

bool HasHandler(const tt::Element* e) {
  for (const auto& c : e->allComponents())
    if (c->enabled && dynamic_cast<const tt::PointerHandler*>(c.get())) return true;
  return false;
}

// Whether a press at the element's centre reaches it: the hit test finds nothing past the
// canvas's edges (where the space ship waits), and no panel in front may take it.
bool Reachable(const tt::Scene& scene, const tt::Element* e) {
  for (const tt::Element* hit = scene.HitTest(Centre(e)); hit; hit = hit->parent())
    if (HasHandler(hit)) return hit == e;
  return false;
}

// The whole number a text shows, nullopt when it shows none.
std::optional<long long> NumberIn(const tt::Element* e) {
  const tt::Text* text = e ? e->Get<tt::Text>() : nullptr;
  if (!text || text->text().empty()) return std::nullopt;
  long long n = 0;
  for (char c : text->text()) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

struct SoakPlayer::Target {
  tt::Element* element;
  std::string panel;
  Role role;
  bool input;
};

namespace {

void CollectTargets(const tt::Scene& scene, tt::Element* e, const std::string& panel,
                    const std::vector<tt::Element*>& tiles, std::vector<SoakPlayer::Target>& out);

}  // namespace

SoakPlayer::SoakPlayer(tt::FrameLoop& loop, tt::Element* uiRoot, std::function<void()> step, SoakOptions::Player kind,
                       uint64_t seed)
    : loop(loop), uiRoot(uiRoot), step(std::move(step)), kind(kind), rng(seed) {}

void SoakPlayer::Frames(int n) {
  for (int i = 0; i < n && !loop.quitting(); ++i) step();
}

template <class F>
void SoakPlayer::Input(F&& send) {
  const auto t0 = std::chrono::steady_clock::now();
  send(loop.scene());
  inputMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void SoakPlayer::Tap(tt::Element* e) {
  const tt::Vec2 c = Centre(e);
  Input([&](tt::Scene& s) {
    s.PointerDown(c);
    s.PointerUp(c);
  });
  step();
}

bool SoakPlayer::TakeAd() {
  switch (kind) {
    case SoakOptions::Player::AllAds: return true;
    case SoakOptions::Player::NoAds: return false;
    case SoakOptions::Player::HalfAds:
    case SoakOptions::Player::Random: break;
  }
  return std::uniform_int_distribution<int>(0, 1)(rng) == 1;
}

// The day or online reward the sign-in panel has to claim now, by the record; nullptr
// when there is none or its popup is already up.
tt::Element* SoakPlayer::SignInClaim() {
  UIManager& ui = UIManager::Instance();
  if (!ui.GetUIActive(UIName::UISignIn)) return nullptr;
  tt::Element* panel = ui.FindUI(UIName::UISignIn)->element();
  if (tt::Element* popup = panel->Find("UIReceive"); popup && popup->activeInHierarchy()) return nullptr;
  const DataManager& data = DataManager::Instance();
  if (signin::CanClaimDay(data.playerData.lastReciveSignDate))
    return panel->Find("ItemGrid/Day" + std::to_string(signin::CurrentDayIndex(data.playerData.reciveSignDays) + 1));
  for (std::size_t i = 0; i < data.allOnlineRewardInfo.size(); ++i)
    if (data.allOnlineRewardInfo[i].state == OnlineRewardState::Claimable)
      return panel->Find("OnlineRewards/TimeSlider/Reward" + std::to_string(i));
  return nullptr;
}

// A finished task's row may lie below the task list's fold: the player drags the list up.
std::string SoakPlayer::ScrollToClaim() {
  UIManager& ui = UIManager::Instance();
  if (!ui.GetUIActive(UIName::UIDailyTask) || !DataManager::Instance().GetTaskCanReceive()) return "";
  tt::Element* list = ui.FindUI(UIName::UIDailyTask)->element()->Find("BG/Scroll View");
  if (!list) return "";
  for (tt::Element* row = list->Find("Viewport/Content"); row;) {
    for (std::size_t i = 0; i < row->childCount(); ++i)
      if (tt::Element* get = row->child(i)->Find("BtnGet"); get && Pressable(get) && Reachable(loop.scene(), get))
        return "";
    break;
  }
  const tt::Vec2 c = Centre(list);
  const float way = scrolledDown ? 120.0f : -120.0f;  // canvas units per move
  Input([&](tt::Scene& s) { s.PointerDown(c); });
  for (int i = 1; i <= 4; ++i) {
    Input([&](tt::Scene& s) { s.PointerMove({c.x, c.y + way * static_cast<float>(i)}); });
    step();
  }
  Input([&](tt::Scene& s) { s.PointerUp({c.x, c.y + way * 4}); });
  step();
  Frames(20);
  scrolledDown = !scrolledDown;
  return "dragged the task list";
}

std::string SoakPlayer::PlayMove() {
  UIMain* main = PlayScreen();
  for (int i = 0; i < SettleFrameLimit && main->Busy(); ++i) step();
  if (main->BoardCubes().empty()) {
    Frames(6);
    return "waited for the level's end";
  }
  if (main->TrayCubes().size() >= main->TrayCapacity()) {
    // A failed board left under the title screen comes back with its full tray: the way
    // on is the pause panel's restart.
    tt::Element* pause = uiRoot->Find("UIMain/TOP/btnPause");
    if (!pause || !pause->activeInHierarchy()) {
      Frames(30);
      return "waited on a full tray";
    }
    Tap(pause);
    Frames(40);
    tt::Element* restart = uiRoot->Find("UIPause/BG/BtnRestart");
    if (restart && restart->activeInHierarchy()) {
      Tap(restart);
      Frames(40);
    }
    return "restarted a level with a full tray";
  }
  ItemCube* cube = nullptr;
  if (tt::Element* pointed = main->Guide().Highlighted()) {
    for (ItemCube* c : main->BoardCubes())
      if (c->element() == pointed) cube = c;
    if (!cube) {
      Tap(pointed);
      Frames(30);
      return "tapped the prop the guide points at";
    }
  } else {
    std::vector<CubeInfo> board, tray;
    for (const ItemCube* c : main->BoardCubes()) board.push_back(c->ci);
    for (const ItemCube* c : main->TrayCubes()) tray.push_back(c->ci);
    LevelSim sim(std::move(board), std::move(tray), main->TrayCapacity());
    if (std::optional<std::size_t> choice = GreedyChoice(sim)) cube = main->BoardCubes()[*choice];
  }
  if (!cube) {
    Frames(30);
    return "found no free tile";
  }
  const int32_t kind = cube->ci.size;
  Tap(cube->BtnPositive->element());
  for (int i = 0; i < SettleFrameLimit && main->Busy(); ++i) step();
  return "tapped a tile of kind " + std::to_string(kind);
}

void SoakPlayer::TypeInto(tt::Element* field, const std::string& text) {
  Tap(field);
  // What the field held is wiped first: typing after it would make any address a wrong one.
  if (const auto* input = field->Get<tt::InputField>())
    for (std::size_t guard = input->text().size(); !input->text().empty() && guard > 0; --guard)
      Input([](tt::Scene& s) { s.TypeBackspace(); });
  Input([&](tt::Scene& s) { s.TypeText(text); });
  step();
}

std::string SoakPlayer::Press(const Target& t) {
  const std::string path = t.element->PathFrom(uiRoot);
  if (t.input) {
    // A player types an address into the field, now and then a wrong one.
    const bool good = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
    TypeInto(t.element, good ? kAddress : "not an address");
  } else {
    Tap(t.element);
  }
  Frames(std::uniform_int_distribution<int>(6, 45)(rng));
  return "tapped " + path;
}

// The coin goods are listed by country: a player whose coins buy a good of another
// country opens the country chooser and picks that one.
std::string SoakPlayer::ChooseCountry(tt::Element* chooser) {
  tt::Dropdown* dropdown = chooser ? chooser->Get<tt::Dropdown>() : nullptr;
  if (!dropdown) return "";
  const DataManager& data = DataManager::Instance();
  const auto affordable = [&](const std::string& country) {
    return std::any_of(data.listCashOutData.begin(), data.listCashOutData.end(), [&](const QuorvaSDK::CashOutData& c) {
      return c.country == country && data.playerData.isFinishOffers &&
             data.playerData.coin >= static_cast<float>(c.gold);
    });
  };
  if (!dropdown->expanded()) {
    bool any = false;
    for (const auto& option : dropdown->options()) any = any || affordable(option.text);
    if (!any || !InReach(chooser)) return "";
    Tap(chooser);
    Frames(10);
    return "opened the country chooser";
  }
  for (std::size_t i = 0; i < dropdown->options().size(); ++i) {
    tt::Element* row = chooser->Find("DropdownList/Item" + std::to_string(i));
    if (!affordable(dropdown->options()[i].text) || !InReach(row)) continue;
    Tap(row);
    Frames(10);
    return "chose " + dropdown->options()[i].text;
  }
  return "";
}

bool SoakPlayer::InReach(tt::Element* e) const {
  return e && e->activeInHierarchy() && Pressable(e) && Reachable(loop.scene(), e);
}

// A player who wants the money goes for it when a request can pass the panel's guards:
// the dearest coin good the balance buys (with an offer-wall task done), or a cash-out
// gear whose requirements are met. Most of the time it does something else, so the
// panels' refusals stay as often met as before.
std::string SoakPlayer::SeekMoney() {
  std::uniform_real_distribution<double> chance(0, 1);
  if (chance(rng) >= 0.5) return "";
  UIManager& ui = UIManager::Instance();
  const PlayerData& player = DataManager::Instance().playerData;
  const auto afford = [&](long long price) {
    return player.isFinishOffers && player.coin >= static_cast<float>(price);
  };

  if (ui.GetUIActive(UIName::UIWithdarwCoin)) {
    tt::Element* panel = ui.FindUI(UIName::UIWithdarwCoin)->element();
    if (tt::Element* redeem = panel->Find("goREDEEM"); redeem && redeem->activeInHierarchy()) {
      const std::optional<long long> price = NumberIn(panel->Find("goREDEEM/bgREDEEM/bgCoin/txtRedeemCoin"));
      tt::Element* email = panel->Find("goREDEEM/bgREDEEM/inputEmail");
      tt::Element* confirm = panel->Find("goREDEEM/bgREDEEM/inputConfirmEmail");
      tt::Element* send = panel->Find("goREDEEM/bgREDEEM/btnREDEEM");
      if (!price || !afford(*price) || !InReach(email) || !InReach(confirm) || !InReach(send)) return "";
      TypeInto(email, kAddress);
      TypeInto(confirm, kAddress);
      Tap(send);
      Frames(30);
      return "typed an address twice and asked to redeem " + std::to_string(*price) + " coins";
    }
    tt::Element* goods = panel->Find("BG/objGoods/Viewport/Content");
    tt::Element* best = nullptr;
    long long bestPrice = 0;
    for (std::size_t i = 0; goods && i < goods->childCount(); ++i) {
      tt::Element* row = goods->child(i);
      if (row->childCount() < 2 || row->child(1)->childCount() < 1 || !InReach(row)) continue;
      const std::optional<long long> price = NumberIn(row->child(1)->child(0));
      if (price && afford(*price) && *price > bestPrice) {
        best = row;
        bestPrice = *price;
      }
    }
    if (!best) return ChooseCountry(panel->Find("BG/Dropdown"));
    const std::string path = best->PathFrom(uiRoot);
    Tap(best);
    Frames(20);
    return "chose " + path + " for " + std::to_string(bestPrice) + " coins";
  }

  // The cash-out gears a request would pass now, by their tab's "$amount".
  std::vector<std::string> passing;
  const std::vector<ConfigRow>& gears = GameConfigData::Instance().GetWithdrawalRequirementsLines();
  for (std::size_t i = 0; i < gears.size(); ++i)
    if (std::optional<paypal::Gear> gear = paypal::ReadGear(static_cast<int32_t>(i + 1), gears[i]);
        gear && paypal::CheckRequest(*gear, player) == paypal::RequestCheck::Send)
      passing.push_back("$" + gear->gearText);

  if (ui.GetUIActive(UIName::UIWithdarwPaypal)) {
    if (passing.empty()) return "";
    tt::Element* panel = ui.FindUI(UIName::UIWithdarwPaypal)->element();
    tt::Element* task = panel->Find("goTask");
    if (task && task->activeInHierarchy()) {
      tt::Element* amount = panel->Find("goTask/bgTask/ImgPaypal/txtTaskPaypal");
      tt::Element* send = panel->Find("goTask/bgTask/btnTaskCashOut");
      const tt::Text* shown = amount ? amount->Get<tt::Text>() : nullptr;
      if (!shown || std::find(passing.begin(), passing.end(), shown->text()) == passing.end() || !InReach(send))
        return "";
      Tap(send);
      Frames(30);
      return "asked to cash out " + shown->text();
    }
    tt::Element* grid = panel->Find("BG/goTab/TabScrollRect/trsTabItemGrid");
    for (std::size_t i = 0; grid && i < grid->childCount(); ++i) {
      tt::Element* tab = grid->child(i);
      const tt::Element* label = tab->Find("txtPaypal");
      const tt::Text* text = label ? label->Get<tt::Text>() : nullptr;
      if (!text || !InReach(tab) || std::find(passing.begin(), passing.end(), text->text()) == passing.end()) continue;
      Tap(tab);
      Frames(20);
      return "chose the " + text->text() + " cash-out";
    }
    return "";
  }

  // On the title screen's balances: the panel that can pay.
  const bool coinsEnough =
      std::any_of(DataManager::Instance().listCashOutData.begin(), DataManager::Instance().listCashOutData.end(),
                  [&](const QuorvaSDK::CashOutData& c) { return afford(c.gold); });
  if (!ui.GetUIActive(UIName::UIMainAllButton)) return "";
  tt::Element* hud = ui.FindUI(UIName::UIMainAllButton)->element();
  for (const char* path : {"CoinBg/BtnCoin", "PaypalBg/BtnPaypal"}) {
    const bool wanted = std::string_view(path).ends_with("BtnCoin") ? coinsEnough : !passing.empty();
    tt::Element* button = hud->Find(path);
    if (!wanted || !InReach(button)) continue;
    Tap(button);
    Frames(30);
    return "tapped " + button->PathFrom(uiRoot);
  }
  return "";
}

std::string SoakPlayer::Describe() {
  std::string text;
  std::vector<tt::Element*> tiles;
  if (UIMain* main = PlayScreen()) {
    int free = 0, reachable = 0;
    for (ItemCube* c : main->BoardCubes()) {
      tiles.push_back(c->BtnPositive->element());
      free += c->Interactable() ? 1 : 0;
      reachable += Reachable(loop.scene(), c->BtnPositive->element()) ? 1 : 0;
    }
    text = "board " + std::to_string(main->BoardCubes().size()) + " (" + std::to_string(free) + " free, " +
           std::to_string(reachable) + " in reach), tray " + std::to_string(main->TrayCubes().size()) +
           (main->Busy() ? ", busy" : "") + "; ";
  }
  std::vector<Target> targets;
  CollectTargets(loop.scene(), loop.scene().root(), "", tiles, targets);
  text += "buttons in reach:";
  for (const Target& t : targets) text += " " + t.element->PathFrom(loop.scene().root());
  return text;
}

std::string SoakPlayer::Act() {
  std::vector<Target> targets;
  std::vector<tt::Element*> tiles;
  UIMain* main = PlayScreen();
  if (main)
    for (ItemCube* c : main->BoardCubes()) tiles.push_back(c->BtnPositive->element());
  CollectTargets(loop.scene(), loop.scene().root(), "", tiles, targets);
  // A tile takes a press when no panel stands in front of the board.
  bool playing = false;
  if (main)
    for (tt::Element* tile : tiles)
      if (Reachable(loop.scene(), tile)) playing = true;
  if (main && main->Busy() && targets.empty()) playing = true;
  // The guide's hole in its mask lets only what it points at take a press.
  if (main && main->Guide().Highlighted()) {
    tt::Element* pointed = main->Guide().Highlighted();
    if (Reachable(loop.scene(), pointed) || std::find(tiles.begin(), tiles.end(), pointed) != tiles.end())
      playing = true;
  }

  std::uniform_real_distribution<double> chance(0, 1);
  const bool random = kind == SoakOptions::Player::Random;
  if (random) {
    const double r = chance(rng);
    if (r < 0.0005) {
      Input([](tt::Scene& s) { s.PressBack(); });  // closes the game, as on a phone
      step();
      Frames(20);
      return "pressed Back";
    }
    if (r < 0.03 || targets.empty()) {
      Frames(std::uniform_int_distribution<int>(10, 240)(rng));
      return "waited";
    }
    if (std::string sought = SeekMoney(); !sought.empty()) return sought;
    if (playing && chance(rng) < 0.9) return PlayMove();
    // Any button in reach, the title screen's play button and the ways on more often, and
    // a rewarded ad most often of all: this player wants the money, and the cash rewards
    // shrink as the balance nears a cash-out, so only a player who watches most ads gets there.
    // For the same reason it seldom pays for a prop with its coins or cash.
    std::vector<double> weights;
    for (const Target& t : targets) {
      const std::string& name = t.element->name();
      const bool spends = t.panel == UIName::UIPropTips && (name == "btnSpendByCoin" || name == "btnSpendByPaypal");
      weights.push_back(spends                  ? 0.1
                        : t.role == Role::Play  ? 8
                        : t.role == Role::Ad    ? 6
                        : t.role == Role::Other ? 1
                                                : 2);
    }
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    return Press(targets[pick(rng)]);
  }

  // The diligent player watches an ad to its end.
  for (const Target& t : targets)
    if (t.panel.empty()) {
      Frames(30);
      return "watched the ad";
    }
  auto press = [&](const Target& t) { return Press(t); };
  auto any = [&](Role role) -> const Target* {
    std::vector<const Target*> found;
    for (const Target& t : targets)
      if (t.role == role) found.push_back(&t);
    if (found.empty()) return nullptr;
    return found[std::uniform_int_distribution<std::size_t>(0, found.size() - 1)(rng)];
  };
  if (tt::Element* cell = SignInClaim(); cell && Reachable(loop.scene(), cell)) {
    const std::string path = cell->PathFrom(uiRoot);
    Tap(cell);
    Frames(40);
    return "tapped " + path;
  }
  if (const std::string scrolled = ScrollToClaim(); !scrolled.empty()) return scrolled;
  const Target* ad = any(Role::Ad);
  const Target* decline = any(Role::Decline);
  const Target* claim = any(Role::Claim);
  // A panel offering an ad or a way on without it.
  if (ad && (decline || claim)) return press(TakeAd() ? *ad : claim ? *claim : *decline);
  if (claim) return press(*claim);
  if (ad && TakeAd()) return press(*ad);
  // Between levels and moves the diligent player opens the panels that have something to claim.
  DataManager& data = DataManager::Instance();
  for (const Target& t : targets) {
    const std::string& name = t.element->name();
    if ((name == "BtnSignIn" && data.GetOnlineRewardCanReceive()) ||
        (name == "BtnDailyTask" && data.GetTaskCanReceive()) ||
        (name == "BtnTurntable" && data.playerData.truntableTimes > 0))
      return press(t);
  }
  if (playing) return PlayMove();
  if (const Target* play = any(Role::Play)) return press(*play);
  if (decline) return press(*decline);
  // Nothing left for this player here (the Back key would quit the game): what is under
  // way goes on.
  Frames(30);
  return "waited";
}

namespace {

bool IsPanelName(const std::string& name) {
  for (const char* n : UIName::all)
    if (name == n) return true;
  return false;
}

Role RoleOf(const std::string& panel, const std::string& name) {
  for (const Named& n : kRoles)
    if (n.button == name && (n.panel.empty() || n.panel == panel)) {
      return n.role;
    }
  // The wheel's start button spins free while a free spin is held; a spin paid by an ad
  // can be had at any time, so only the random player asks for one.
  if (panel == UIName::UITurntable && name == "BtnStart")
    return DataManager::Instance().playerData.truntableTimes > 0 ? Role::Claim : Role::Other;
  return Role::Other;
}

void CollectTargets(const tt::Scene& scene, tt::Element* e, const std::string& panel,
                    const std::vector<tt::Element*>& tiles, std::vector<SoakPlayer::Target>& out) {
  if (!e->activeInHierarchy()) return;
  // The nearest panel around the element (the wheel opens inside the HUD).
  const std::string& owner = IsPanelName(e->name()) ? e->name() : panel;
  if (std::find(tiles.begin(), tiles.end(), e) != tiles.end()) return;  // the board is the greedy player's
  if (Pressable(e) && Reachable(scene, e)) {
    bool input = false;
    for (const auto& c : e->allComponents())
      if (dynamic_cast<const tt::InputField*>(c.get())) input = true;
    out.push_back({e, owner, RoleOf(owner, e->name()), input});
  }
  for (std::size_t i = 0; i < e->childCount(); ++i) CollectTargets(scene, e->child(i), owner, tiles, out);
}

}  // namespace
