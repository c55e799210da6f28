#pragma once
// The frame's behaviours (the panel manager), registered by class name for the templates
// that name them. The game calls this once at start, through RegisterGameBehaviours.
void RegisterFrameBehaviours();
