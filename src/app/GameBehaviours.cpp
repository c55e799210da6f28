#include "app/GameBehaviours.h"

#include "frame/FrameBehaviours.h"
#include "panels/PanelsBehaviours.h"

void RegisterGameBehaviours() {
  RegisterFrameBehaviours();
  RegisterPanelsBehaviours();
}
