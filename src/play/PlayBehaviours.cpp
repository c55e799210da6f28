#include "play/PlayBehaviours.h"

#include "platform/ui/Template.h"

void RegisterPlayBehaviours() {
}
