#pragma once
// The play screens' behaviours, registered by class name so that each screen's template
// finds its class. The game calls this once at start, through RegisterGameBehaviours; a
// new play screen or component adds its line to it.
void RegisterPlayBehaviours();
