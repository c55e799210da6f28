#include "panels/PanelsBehaviours.h"

#include "panels/UINotice.h"
#include "panels/UISetting.h"
#include "panels/UITips.h"
#include "platform/ui/Template.h"

void RegisterPanelsBehaviours() {
  TT_REGISTER_BEHAVIOUR(UINotice);
  TT_REGISTER_BEHAVIOUR(UISetting);
  TT_REGISTER_BEHAVIOUR(UITips);
}
