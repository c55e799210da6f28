#include "sdk/standin/AdScreen.h"

#include <algorithm>
#include <string>

#include "platform/ui/Graphics.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Widgets.h"
#include "sdk/standin/StandInSdk.h"

namespace QuorvaSDK {
namespace {

tt::Element* Child(tt::Element* parent, const std::string& name, tt::Vec2 pos, tt::Vec2 size) {
  tt::Element* e = parent->CreateChild(name);
  e->rect.anchoredPosition = pos;
  e->rect.sizeDelta = size;
  return e;
}

tt::Element* FullScreen(tt::Element* parent, const std::string& name) {
  tt::Element* e = parent->CreateChild(name);
  e->rect.anchorMin = {0, 0};
  e->rect.anchorMax = {1, 1};
  e->rect.sizeDelta = {0, 0};
  return e;
}

tt::Text* Label(tt::Element* parent, const std::string& name, tt::Vec2 pos, tt::Vec2 size, const std::string& text,
                float fontSize, tt::Color color = tt::Color::White()) {
  auto* t = Child(parent, name, pos, size)->AddComponent<tt::Text>();
  t->SetText(text);
  t->fontSize = fontSize;
  t->color = color;
  t->bestFit = true;
  t->shadowColor = {0, 0, 0, 0.35f};
  return t;
}

tt::Image* Picture(tt::Element* e, const std::string& sprite, tt::Color color = tt::Color::White()) {
  auto* img = e->AddComponent<tt::Image>();
  img->SetSprite(sprite);
  img->color = color;
  return img;
}

tt::Button* GreenButton(tt::Element* parent, const std::string& name, tt::Vec2 pos, tt::Vec2 size,
                        const std::string& text, const char* sprite = "Image/UI/btn_green") {
  tt::Element* e = Child(parent, name, pos, size);
  auto* img = Picture(e, sprite);
  img->type = tt::Image::Type::Sliced;
  img->border = {62, 58, 62, 62};
  auto* b = e->AddComponent<tt::Button>();
  tt::Element* label = FullScreen(e, "Label");
  label->rect.sizeDelta = {-40, -30};
  label->rect.anchoredPosition = {0, 6};
  auto* t = label->AddComponent<tt::Text>();
  t->SetText(text);
  t->fontSize = size.y * 0.4f;
  t->bestFit = true;
  t->shadowColor = {0, 0, 0, 0.3f};
  return b;
}

}  // namespace

AdScreen::AdScreen(tt::Element* c, StandInSdk& s) : canvas(c), sdk(s) {}

tt::Element* AdScreen::BuildAd() {
  tt::Element* root = FullScreen(canvas, "SdkAd");
  // A full-screen ad takes every tap: nothing behind it can be pressed.
  Picture(root, "Image/UI/white", {0.09f, 0.06f, 0.18f, 1});
  Picture(FullScreen(root, "Backdrop"), "Image/UI/bg_menu", {1, 1, 1, 0.35f})->raycastTarget = false;
  Label(root, "Sponsor", {0, 700}, {900, 90}, "Sponsored", 56, {1, 0.85f, 0.4f, 1});
  tt::Element* stage = Child(root, "Stage", {0, 120}, {700, 700});
  auto& tweens = root->scene()->tweens();
  // A little show of coins and cash, so the screen reads as an ad, not a hang.
  const char* icons[] = {"Image/UI/icon_coin", "Image/UI/icon_cash", "Image/RewardIcon/Coin", "Image/UI/icon_gift"};
  for (int i = 0; i < 8; ++i) {
    tt::Element* icon =
        Child(stage, "Icon" + std::to_string(i),
              {static_cast<float>((i % 4) * 160 - 240), static_cast<float>((i / 4) * 220 - 110)}, {140, 140});
    Picture(icon, icons[i % 4])->raycastTarget = false;
    tweens.MoveLocal(icon, icon->LocalPosition() + tt::Vec2{0, 40}, 0.6f + 0.1f * (i % 3))
        .Loops(-1, true)
        .SetEase(tt::Ease::InOutSine);
    tweens.Rotate(icon, i % 2 ? 12.0f : -12.0f, 0.9f).Loops(-1, true).SetEase(tt::Ease::InOutSine);
  }
  Label(root, "Title", {0, -360}, {900, 100}, "", 64);
  Label(root, "Countdown", {0, -480}, {900, 80}, "", 48, {0.85f, 0.9f, 1, 1});
  tt::Element* close = Child(root, "BtnClose", {420, 830}, {110, 110});
  Picture(close, "Image/UI/btn_close");
  close->AddComponent<tt::Button>()->onClick.AddListener([this] { sdk.CloseAd(); });
  return root;
}

void AdScreen::ShowAd(const AdView& view) {
  if (!ad) ad = BuildAd();
  ad->SetActive(true);
  ad->SetAsLastSibling();
  bool rewarded = view.kind == AdKind::RewardedVideo;
  ad->Find("Title")->Get<tt::Text>()->SetText(rewarded ? "Watch to earn your reward" : "A word from our sponsor");
  std::string countdown;
  if (view.wholeSecondsLeft > 0)
    countdown = (rewarded ? "Reward in " : "Close in ") + std::to_string(view.wholeSecondsLeft) + " s";
  else
    countdown =
        rewarded ? (view.rewarded ? "Reward earned! Close to collect" : "Close to go on") : "Thanks for watching";
  ad->Find("Countdown")->Get<tt::Text>()->SetText(countdown);
  ad->Find("BtnClose")->SetActive(view.closeEnabled);
}

void AdScreen::HideAd() {
  if (ad) ad->SetActive(false);
}

void AdScreen::ShowOfferwall(const OfferwallView& view) {
  if (wall) {
    wall->Destroy();
    wall = nullptr;
  }
  wall = FullScreen(canvas, "SdkOfferwall");
  wall->SetAsLastSibling();
  Picture(wall, "Image/UI/white", {0.1f, 0.06f, 0.18f, 0.85f});
  size_t shown = std::min<size_t>(view.offers.size(), 8);
  float height = std::max(700.0f, 440.0f + 150.0f * static_cast<float>(shown));
  float top = height / 2;
  tt::Element* body = Child(wall, "BG", {0, 0}, {940, height});
  auto* panel = Picture(body, "Image/UI/panel");
  panel->type = tt::Image::Type::Sliced;
  panel->border = {100, 100, 100, 110};
  tt::Element* header = Child(body, "Header", {0, top - 6}, {640, 150});
  header->rect.anchorMin = header->rect.anchorMax = {0.5f, 0.5f};
  auto* hImg = Picture(header, "Image/UI/panel_header");
  hImg->type = tt::Image::Type::Sliced;
  hImg->border = {120, 60, 120, 60};
  hImg->raycastTarget = false;
  Label(header, "Title", {0, 10}, {520, 100}, view.title + " offers", 56);
  Label(body, "Hint", {0, top - 150}, {800, 70}, "Complete an offer to earn coins", 38, {0.42f, 0.23f, 0.12f, 1})
      ->shadowColor.a = 0;
  for (size_t i = 0; i < shown; ++i) {
    const OfferView& o = view.offers[i];
    float y = top - 280 - static_cast<float>(i) * 150;
    tt::Element* row = Child(body, "Offer" + std::to_string(i), {0, y}, {820, 130});
    auto* rImg = Picture(row, "Image/UI/row");
    rImg->type = tt::Image::Type::Sliced;
    rImg->border = {44, 40, 44, 48};
    Picture(Child(row, "Icon", {-340, 4}, {84, 84}), "Image/UI/icon_coin")->raycastTarget = false;
    auto* title = Label(row, "Title", {-90, 22}, {400, 56}, o.title, 36, {0.42f, 0.23f, 0.12f, 1});
    title->alignment = tt::TextAlign::MiddleLeft;
    title->shadowColor.a = 0;
    auto* coins = Label(row, "Coins", {-90, -28}, {400, 50}, "+" + std::to_string(o.coins) + " coins", 34,
                        {0.2f, 0.55f, 0.15f, 1});
    coins->alignment = tt::TextAlign::MiddleLeft;
    coins->shadowColor.a = 0;
    auto* go = GreenButton(row, "BtnGo", {290, 4}, {200, 100}, o.completed ? "Done" : "Go",
                           o.completed ? "Image/UI/btn_grey" : "Image/UI/btn_green");
    go->interactable = !o.completed;
    go->onClick.AddListener([this, i] { sdk.CompleteOffer(i); });
  }
  tt::Element* close = Child(body, "BtnClose", {430, top - 40}, {110, 110});
  Picture(close, "Image/UI/btn_close");
  close->AddComponent<tt::Button>()->onClick.AddListener([this] { sdk.CloseOfferwall(); });
}

void AdScreen::HideOfferwall() {
  if (wall) {
    wall->Destroy();
    wall = nullptr;
  }
}

}  // namespace QuorvaSDK
