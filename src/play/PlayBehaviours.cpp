#include "play/PlayBehaviours.h"

#include "platform/ui/Template.h"
#include "play/HollowOutMask.h"
#include "play/ImageWithHole.h"
#include "play/UILoading.h"
#include "play/UILogin.h"

void RegisterPlayBehaviours() {
  TT_REGISTER_BEHAVIOUR(HollowOutMask);
  TT_REGISTER_BEHAVIOUR(ImageWithHole);
  TT_REGISTER_BEHAVIOUR(UILoading);
  TT_REGISTER_BEHAVIOUR(UILogin);
}
