#include "frame/UIPanel.h"

#include "frame/UIManager.h"
#include "platform/ui/Scene.h"

tt::Element* UIPanel::Find(std::string_view path) const {
  tt::Element* e = element()->Find(path);
  if (!e) throw std::runtime_error(std::string(TypeName()) + ": no element \"" + std::string(path) + "\"");
  return e;
}

void UIPanel::PlayButtonSound() {
  if (auto* audio = UIManager::Instance().audioController) audio->SetPlaySource(AudioSourceType::UniversalButtonSound);
}

void UIPanel::OnClick(std::string_view path, std::function<void()> action) {
  FindButton(path)->onClick.AddListener([action = std::move(action)] {
    PlayButtonSound();
    action();
  });
}

void UIPanel::GrowIn(std::string_view bodyPath) {
  tt::Element* bg = Find(bodyPath);
  auto& tweens = element()->scene()->tweens();
  tweens.Kill(bg, false);
  bg->localScale = {0, 0};
  tweens.Scale(bg, {1, 1}, UIManager::Instance().animatorTime).SetEase(tt::Ease::OutBack);
}

void UIPanel::ShrinkOut(std::function<void()> done, std::string_view bodyPath) {
  tt::Element* bg = Find(bodyPath);
  auto& tweens = element()->scene()->tweens();
  tweens.Kill(bg, false);
  if (!done) done = [this] { Hide(); };
  tweens.Scale(bg, {0, 0}, UIManager::Instance().animatorTime).SetEase(tt::Ease::InQuad).OnComplete(std::move(done));
}
