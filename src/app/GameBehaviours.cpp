#include "app/GameBehaviours.h"

#include "frame/FrameBehaviours.h"
#include "panels/PanelsBehaviours.h"
#include "play/PlayBehaviours.h"

void RegisterGameBehaviours() {
  RegisterFrameBehaviours();
  RegisterPanelsBehaviours();
  RegisterPlayBehaviours();
}
