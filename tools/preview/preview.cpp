// tiletray-preview TEMPLATE OUT.png [--window WxH] [--seconds S]: renders one template
// headless, under a panel manager on the menu background, after its opening animations.
// Nothing is saved to the player's data folder: a fresh folder is made for the run.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <SDL.h>

#include "app/GameBehaviours.h"
#include "frame/AudioController.h"
#include "frame/UIManager.h"
#include "platform/audio/Audio.h"
#include "platform/loop/FrameLoop.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Template.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tiletray-preview TEMPLATE OUT.png [--window WxH] [--seconds S]\n"
                 "  e.g. tiletray-preview Prefabs/UI/UISetting settings.png\n";
    return 2;
  }
  std::string templatePath = argv[1], out = argv[2];
  int w = 540, h = 960;
  float seconds = 1.0f;
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--window") {
      if (std::sscanf(argv[i + 1], "%dx%d", &w, &h) != 2 || w < 90 || h < 160 || w > 8192 || h > 8192) {
        std::cerr << "--window needs WIDTHxHEIGHT\n";
        return 2;
      }
    } else if (a == "--seconds") {
      seconds = std::strtof(argv[i + 1], nullptr);
    }
  }
  // A fresh folder in the system's temporary folder ($TMPDIR), removed at the end.
  std::string tmpl = (std::filesystem::temp_directory_path() / "tiletray-preview-XXXXXX").string();
  const char* folder = mkdtemp(tmpl.data());
  if (folder) tt::store::SetDataFolder(folder);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  RegisterGameBehaviours();

  auto audio = tt::Audio::OpenSilent("preview");
  AudioController controller(*audio);
  tt::Scene scene;
  tt::FrameLoop loop(scene, tt::Renderer::CreateHeadless(w, h));
  tt::Element* backdrop = scene.root()->CreateChild("Backdrop");
  backdrop->rect.anchorMin = {0, 0};
  backdrop->rect.anchorMax = {1, 1};
  backdrop->rect.sizeDelta = {0, 0};
  backdrop->AddComponent<tt::Image>()->SetSprite("Image/UI/bg_menu");
  tt::Element* root = UIManager::CreateUnder(scene.root(), &controller)->element();
  int code = 0;
  try {
    root->AddChild(tt::Instantiate(templatePath));
    for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) loop.StepFixed();
    loop.DrawFrame();
    if (!loop.renderer().SavePng(out)) code = 1;
  } catch (const std::exception& ex) {
    std::cerr << "tiletray-preview: " << ex.what() << "\n";
    code = 1;
  }
  if (folder) std::filesystem::remove_all(folder);
  return code;
}
